#include "core/projekt/Ini.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace zopra::projekt {

namespace {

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

}  // namespace

TIni::TIni(std::string_view tekst) {
  std::string sekcija;
  bool uSekciji = false;
  std::map<std::string, int> prvi;  // "sekcija]kljuc" in small letters -> its first line
  for (int brojReda = 1; !tekst.empty(); ++brojReda) {
    const std::size_t kraj = tekst.find('\n');
    const std::string_view red = Obrezi(tekst.substr(0, kraj));
    tekst = kraj == std::string_view::npos ? std::string_view{} : tekst.substr(kraj + 1);
    if (red.empty() || red.front() == ';') continue;
    if (red.front() == '[') {
      const std::size_t zatvori = red.find(']');
      uSekciji = zatvori != std::string_view::npos;
      if (uSekciji) sekcija = std::string(Obrezi(red.substr(1, zatvori - 1)));
      continue;
    }
    const std::size_t jednako = red.find('=');
    if (!uSekciji || jednako == std::string_view::npos) continue;
    unosi_.push_back({sekcija, std::string(Obrezi(red.substr(0, jednako))),
                      std::string(Obrezi(red.substr(jednako + 1))), brojReda});
    const TUnos& u = unosi_.back();
    const auto [mjesto, novi] = prvi.emplace(MalimSlovima(u.sekcija + "]" + u.kljuc), brojReda);
    if (!novi)
      ponavljanja_.push_back("Ključ " + Kratko(u.kljuc) + " u odjeljku [" + Kratko(u.sekcija) +
                             "] ponavlja se u retku " + std::to_string(brojReda) +
                             "; vrijedi prvi, iz retka " + std::to_string(mjesto->second) + ".");
  }
}

std::optional<std::string> TIni::Vrijednost(std::string_view sekcija,
                                            std::string_view kljuc) const {
  for (const TUnos& u : unosi_)
    if (JednakoBezVelicine(u.sekcija, sekcija) && JednakoBezVelicine(u.kljuc, kljuc))
      return u.vrijednost;
  return std::nullopt;
}

}  // namespace zopra::projekt
