#include "core/projekt/Ini.h"

#include "core/ZopraTekst.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace zopra::projekt {

namespace {

// Blanks around a name: space, tab and the CR of a CR LF file. Any other byte (a control
// character, a no-break space) stays part of the name, so that the key is not taken for a
// known one and its line is named.
std::string_view ObreziRazmake(std::string_view s) {
  auto razmak = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && razmak(s.front())) s.remove_prefix(1);
  while (!s.empty() && razmak(s.back())) s.remove_suffix(1);
  return s;
}

// Around a value every control character goes too (a value's reader names what is left).
std::string_view Obrezi(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

bool JednakoBezVelicine(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string MalimSlovima(std::string_view s) {
  std::string m(s);
  for (char& c : m) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return m;
}

// A name as a message shows it: at most 40 bytes, cut before a UTF-8 continuation byte.
std::string Kratko(std::string_view s) {
  if (s.size() <= 40) return std::string(s);
  std::size_t n = 40;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return std::string(s.substr(0, n)) + "…";
}

std::string Redak(int red, std::string_view tekst) {
  return "Redak " + std::to_string(red) + " (\"" + PrikazReda(tekst) + "\"): ";
}

}  // namespace

std::string PrikazReda(std::string_view utf8) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string s;
  std::size_t i = 0;
  while (i < utf8.size() && s.size() < 60) {
    const std::size_t pocetak = i;
    const char32_t z = SljedeciZnak(utf8, i);
    if (z < 0x20 || z == 0x7F) {
      s += "\\x";
      s += Hex[z >> 4];
      s += Hex[z & 15];
    } else if ((z >= 0x80 && z <= 0xA0) || z == 0xAD || (z >= 0x2000 && z <= 0x200F) ||
               z == 0x2028 || z == 0x2029 || z == 0x202F || z == 0x2060 || z == 0xFEFF) {
      s += "\\u{";
      for (int k = 12; k >= 0; k -= 4) s += Hex[(z >> k) & 15];
      s += '}';
    } else {
      s.append(utf8.substr(pocetak, i - pocetak));
    }
  }
  return i < utf8.size() ? s + "…" : s;
}

TIni::TIni(std::string_view tekst) {
  std::string sekcija;
  int redSekcije = 0;
  bool uSekciji = false;
  std::map<std::string, int> prvi;  // "sekcija]kljuc" in small letters -> its first line
  for (int brojReda = 1; !tekst.empty(); ++brojReda) {
    const std::size_t kraj = tekst.find('\n');
    const std::string_view sirovi = tekst.substr(0, kraj);
    const std::string_view red = ObreziRazmake(sirovi);
    tekst = kraj == std::string_view::npos ? std::string_view{} : tekst.substr(kraj + 1);
    if (red.empty() || red.front() == ';') continue;
    if (red.front() == '[') {
      const std::size_t zatvori = red.find(']');
      uSekciji = zatvori != std::string_view::npos;
      if (!uSekciji) {
        losi_.push_back({brojReda, std::string(red),
                         "naslov odjeljka nije zatvoren znakom ] pa su njegovi ključevi "
                         "preskočeni."});
        continue;
      }
      sekcija = std::string(ObreziRazmake(red.substr(1, zatvori - 1)));
      redSekcije = brojReda;
      sekcije_.push_back({brojReda, std::string(red), sekcija});
      if (!ObreziRazmake(red.substr(zatvori + 1)).empty())
        losi_.push_back({brojReda, std::string(red), "tekst iza ] je zanemaren."});
      continue;
    }
    const std::size_t jednako = red.find('=');
    if (jednako == std::string_view::npos) {
      losi_.push_back(
          {brojReda, std::string(red), "redak nije oblika ključ=vrijednost i preskočen je."});
      continue;
    }
    if (!uSekciji) {
      losi_.push_back({brojReda, std::string(red),
                       "ključ nije ni u jednom odjeljku (ili je njegov odjeljak neispravan) i "
                       "preskočen je."});
      continue;
    }
    unosi_.push_back({sekcija, std::string(ObreziRazmake(red.substr(0, jednako))),
                      std::string(Obrezi(red.substr(jednako + 1))), brojReda, std::string(red),
                      redSekcije});
    TUnos& u = unosi_.back();
    const auto [mjesto, novi] = prvi.emplace(MalimSlovima(u.sekcija + "]" + u.kljuc), brojReda);
    if (!novi) {
      u.ponovljen = true;
      ponavljanja_.push_back("Ključ " + Kratko(u.kljuc) + " u odjeljku [" + Kratko(u.sekcija) +
                             "] ponavlja se u retku " + std::to_string(brojReda) +
                             "; vrijedi prvi, iz retka " + std::to_string(mjesto->second) + ".");
    }
  }
}

std::optional<std::string> TIni::Vrijednost(std::string_view sekcija,
                                            std::string_view kljuc) const {
  if (std::ranges::none_of(trazeneSekcije_,
                           [&](const std::string& s) { return JednakoBezVelicine(s, sekcija); }))
    trazeneSekcije_.emplace_back(sekcija);
  std::optional<std::string> nadjena;
  for (const TUnos& u : unosi_)
    if (JednakoBezVelicine(u.sekcija, sekcija) && JednakoBezVelicine(u.kljuc, kljuc)) {
      u.trazen = true;
      if (!nadjena) nadjena = u.vrijednost;
    }
  return nadjena;
}

std::vector<std::string> TIni::Preskoceni() const {
  auto poznata = [&](const std::string& sekcija) {
    return std::ranges::any_of(
        trazeneSekcije_, [&](const std::string& s) { return JednakoBezVelicine(s, sekcija); });
  };
  struct TPoruka {
    int red;
    std::string tekst;
  };
  std::vector<TPoruka> poruke;
  for (const TRed& r : losi_) poruke.push_back({r.red, Redak(r.red, r.tekst) + r.razlog});
  for (const TRed& s : sekcije_)
    if (!poznata(s.razlog))
      poruke.push_back({s.red, Redak(s.red, s.tekst) +
                                   "odjeljak nije poznat pa su njegovi ključevi preskočeni."});
  for (const TUnos& u : unosi_)
    if (!u.trazen && !u.ponovljen && poznata(u.sekcija))
      poruke.push_back({u.red, Redak(u.red, u.tekst) + "ključ nije poznat i preskočen je."});
  std::ranges::stable_sort(poruke, {}, &TPoruka::red);
  std::vector<std::string> izlaz;
  for (TPoruka& p : poruke) izlaz.push_back(std::move(p.tekst));
  return izlaz;
}

}  // namespace zopra::projekt
