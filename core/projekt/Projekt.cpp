#include "core/ZopraProjekt.h"
#include "core/ZopraTekst.h"
#include "core/projekt/Ini.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace zopra {

namespace {

// A real-valued key of the file with the number of decimals it is written with.
struct TRealniKljuc {
  const char* sekcija;
  const char* kljuc;
  double TUlaz::*polje;
  int decimala;
};

struct TCijeliKljuc {
  const char* sekcija;
  const char* kljuc;
  std::int32_t TUlaz::*polje;
};

// File order within each section; GamaBet sits with the loads and cnom with the geometry.
constexpr TRealniKljuc KljuceviGeometrije[] = {{"Geometrija", "Lx", &TUlaz::Lx, 3},
                                               {"Geometrija", "Ly", &TUlaz::Ly, 3},
                                               {"Geometrija", "h", &TUlaz::h, 3},
                                               {"Geometrija", "t", &TUlaz::t, 3},
                                               {"Geometrija", "cnom", &TUlaz::cnom, 1}};
constexpr TRealniKljuc KljuceviOpterecenja[] = {
    {"Opterecenje", "gDod", &TUlaz::gDod, 3},       {"Opterecenje", "q", &TUlaz::q, 3},
    {"Opterecenje", "GamaBet", &TUlaz::GamaBet, 2}, {"Opterecenje", "GamaG", &TUlaz::GamaG, 3},
    {"Opterecenje", "GamaQ", &TUlaz::GamaQ, 3},     {"Opterecenje", "Psi2", &TUlaz::Psi2, 3}};
constexpr TRealniKljuc KljuceviMaterijala[] = {{"Materijal", "fyk", &TUlaz::fyk, 1},
                                               {"Materijal", "AlfaCC", &TUlaz::AlfaCC, 3},
                                               {"Materijal", "Puzanje", &TUlaz::Puzanje, 3},
                                               {"Materijal", "wk", &TUlaz::wk, 3},
                                               {"Materijal", "Progib", &TUlaz::Progib, 0}};
constexpr TCijeliKljuc KljuceviPromjera[] = {{"Armatura", "FiMin", &TUlaz::FiMin},
                                             {"Armatura", "FiMax", &TUlaz::FiMax}};
constexpr TRealniKljuc KljuceviMreze[] = {{"Armatura", "MrezaL", &TUlaz::MrezaL, 3},
                                          {"Armatura", "MrezaB", &TUlaz::MrezaB, 3},
                                          {"Armatura", "Preklop", &TUlaz::Preklop, 3}};
constexpr TCijeliKljuc KljuceviFiU[] = {{"Armatura", "FiU", &TUlaz::FiU}};
constexpr TRealniKljuc KljuceviUSipkiIJahaca[] = {{"Armatura", "RazmakU", &TUlaz::RazmakU, 0},
                                                  {"Armatura", "Jahaci", &TUlaz::Jahaci, 2}};
constexpr TCijeliKljuc KljuceviFiJahaca[] = {{"Armatura", "FiJahaca", &TUlaz::FiJahaca}};
// A file older than the stock length reads the default, 12 m.
constexpr TRealniKljuc KljuceviDuljineSipke[] = {
    {"Armatura", "DuljinaSipke", &TUlaz::DuljinaSipke, 2}};

// The title block's fields, section Projekt, in file order. Optional: a file without them (or
// written before them) loads with the fields empty, and a reader that does not know the section
// passes over it.
struct TTekstualniKljuc {
  const char* kljuc;
  std::string TPodaciProjekta::*polje;
};
constexpr TTekstualniKljuc KljuceviProjekta[] = {{"Investitor", &TPodaciProjekta::Investitor},
                                                 {"Gradjevina", &TPodaciProjekta::Gradjevina},
                                                 {"Lokacija", &TPodaciProjekta::Lokacija},
                                                 {"Projektant", &TPodaciProjekta::Projektant},
                                                 {"Kontrolirao", &TPodaciProjekta::Kontrolirao},
                                                 {"BrojProjekta", &TPodaciProjekta::BrojProjekta},
                                                 {"BrojNacrta", &TPodaciProjekta::BrojNacrta},
                                                 {"Revizija", &TPodaciProjekta::Revizija},
                                                 {"Datum", &TPodaciProjekta::Datum}};

// ---- Writing ----

class TPisac {
 public:
  void Sekcija(std::string_view ime) {
    if (!tekst_.empty()) tekst_ += "\r\n";
    tekst_ += '[';
    tekst_ += ime;
    tekst_ += "]\r\n";
  }
  void Red(std::string_view kljuc, std::string_view vrijednost) {
    tekst_ += std::string(kljuc) + "=" + std::string(vrijednost) + "\r\n";
  }
  template <std::size_t N>
  void Realni(const TUlaz& u, const TRealniKljuc (&kljucevi)[N]) {
    for (const auto& k : kljucevi) Red(k.kljuc, FmtTocka(k.decimala, u.*k.polje));
  }
  template <std::size_t N>
  void Cijeli(const TUlaz& u, const TCijeliKljuc (&kljucevi)[N]) {
    for (const auto& k : kljucevi) Red(k.kljuc, std::to_string(u.*k.polje));
  }
  const std::string& Tekst() const { return tekst_; }

 private:
  std::string tekst_;
};

// A text value stays on its line: a line break typed into the title would otherwise start a
// new key or section of the file.
std::string JedanRed(std::string s) {
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

// ---- Reading ----

// A decimal integer, or hexadecimal after "0x"; anything else, or a value outside 32 bits, is
// unreadable.
std::optional<std::int32_t> CitajCijeli(std::string_view s) {
  int baza = 10;
  std::string_view znamenke = s;
  bool negativan = false;
  if (!znamenke.empty() && (znamenke.front() == '-' || znamenke.front() == '+')) {
    negativan = znamenke.front() == '-';
    znamenke.remove_prefix(1);
  }
  if (znamenke.size() > 2 && znamenke[0] == '0' && (znamenke[1] == 'x' || znamenke[1] == 'X')) {
    baza = 16;
    znamenke.remove_prefix(2);
  }
  if (znamenke.empty() || znamenke.front() == '-' || znamenke.front() == '+') return std::nullopt;
  std::int64_t v = 0;
  const auto [kraj, ec] =
      std::from_chars(znamenke.data(), znamenke.data() + znamenke.size(), v, baza);
  if (ec != std::errc() || kraj != znamenke.data() + znamenke.size()) return std::nullopt;
  if (negativan) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

// A value as a warning shows it: control characters and stray bytes visible, at most 40 bytes.
std::string PrikazVrijednosti(std::string_view v) {
  std::string s;
  for (const char c : v.substr(0, 40)) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) {
      static constexpr char Hex[] = "0123456789ABCDEF";
      s += "\\x";
      s += Hex[b >> 4];
      s += Hex[b & 15];
    } else {
      s += c;
    }
  }
  return VidljiviUtf8(s) + (v.size() > 40 ? "…" : "");
}

// A class of the table, letter case aside (as FckRazreda matches it).
bool JeRazredBetona(std::string_view beton) {
  return std::ranges::any_of(RazrediBetona, [&](const auto& r) {
    return r.Naziv.size() == beton.size() &&
           std::equal(beton.begin(), beton.end(), r.Naziv.begin(), [](char x, char y) {
             return std::tolower(static_cast<unsigned char>(x)) ==
                    std::tolower(static_cast<unsigned char>(y));
           });
  });
}

// Reads the keys; a value present but unreadable keeps the default and is named in a warning.
class TCitac {
 public:
  explicit TCitac(std::string_view utf8) : ini_(utf8) {
    for (const std::string& p : ini_.Ponavljanja()) Upozori(p);
  }

  std::string Tekst(const char* sekcija, const char* kljuc, const std::string& zadano) const {
    return Vrijednost(sekcija, kljuc).value_or(zadano);
  }
  double Realni(const char* sekcija, const char* kljuc, double zadano, int decimala = 3) const {
    const auto v = Vrijednost(sekcija, kljuc);
    if (!v) return zadano;
    const double x = CitajBroj(*v, std::numeric_limits<double>::quiet_NaN());
    if (!std::isnan(x)) return x;
    Necitljiva(sekcija, kljuc, *v, FmtZarez(decimala, zadano));
    return zadano;
  }
  std::int32_t Cijeli(const char* sekcija, const char* kljuc, std::int32_t zadano) const {
    const auto v = Vrijednost(sekcija, kljuc);
    if (!v) return zadano;
    if (const auto x = CitajCijeli(*v)) return *x;
    Necitljiva(sekcija, kljuc, *v, std::to_string(zadano));
    return zadano;
  }
  // How many keys of a project the text held, readable or not.
  int Poznatih() const { return poznatih_; }
  template <std::size_t N>
  void Realni(TUlaz& u, const TRealniKljuc (&kljucevi)[N]) const {
    for (const auto& k : kljucevi) u.*k.polje = Realni(k.sekcija, k.kljuc, u.*k.polje, k.decimala);
  }
  template <std::size_t N>
  void Cijeli(TUlaz& u, const TCijeliKljuc (&kljucevi)[N]) const {
    for (const auto& k : kljucevi) u.*k.polje = Cijeli(k.sekcija, k.kljuc, u.*k.polje);
  }
  void Upozori(std::string poruka) const { upozorenja_.push_back(std::move(poruka)); }
  std::vector<std::string> Upozorenja() const { return upozorenja_; }

 private:
  std::optional<std::string> Vrijednost(const char* sekcija, const char* kljuc) const {
    auto v = ini_.Vrijednost(sekcija, kljuc);
    if (v) ++poznatih_;
    return v;
  }
  void Necitljiva(const char* sekcija, const char* kljuc, std::string_view v,
                  const std::string& zadano) const {
    Upozori("Ključ " + std::string(kljuc) + " u odjeljku [" + sekcija + "]: vrijednost \"" +
            PrikazVrijednosti(v) + "\" nije čitljiva; uzeta je zadana vrijednost " + zadano + ".");
  }

  projekt::TIni ini_;
  mutable int poznatih_ = 0;
  mutable std::vector<std::string> upozorenja_;
};

// The remainder of a stored kind number; a negative number in a hand-edited file keeps the default.
std::uint8_t Ostatak(std::int32_t v, std::int32_t djelitelj) {
  return static_cast<std::uint8_t>(v < 0 ? 0 : v % djelitelj);
}

}  // namespace

std::string ProjektUTekst(const TUlaz& u) {
  TPisac p;
  p.Sekcija("Opce");
  p.Red("Naziv", JedanRed(u.Naziv));
  p.Sekcija("Geometrija");
  p.Realni(u, KljuceviGeometrije);
  for (int i = 1; i <= 4; ++i) {
    p.Sekcija("Rub" + std::to_string(i));
    p.Red("Tip", std::to_string(u.Rub[i].TipRuba));
    p.Red("LSusjed", FmtTocka(3, u.Rub[i].LSusjed));
  }
  p.Sekcija("Opterecenje");
  p.Realni(u, KljuceviOpterecenja);
  p.Sekcija("Materijal");
  p.Red("Beton", JedanRed(u.Beton));
  p.Realni(u, KljuceviMaterijala);
  p.Red("PregradniZidovi", u.PregradniZidovi ? "1" : "0");
  p.Red(
      "Izlozenost",
      NaziviIzlozenosti[u.RazredIzlozenosti < NaziviIzlozenosti.size() ? u.RazredIzlozenosti : 1]);
  p.Sekcija("Armatura");
  p.Red("Tip", std::to_string(u.TipArmature));
  p.Cijeli(u, KljuceviPromjera);
  p.Red("Konstruktivna", u.Konstruktivna ? "1" : "0");
  p.Realni(u, KljuceviMreze);
  p.Cijeli(u, KljuceviFiU);
  p.Realni(u, KljuceviUSipkiIJahaca);
  p.Cijeli(u, KljuceviFiJahaca);
  p.Realni(u, KljuceviDuljineSipke);
  p.Sekcija("Projekt");
  for (const auto& k : KljuceviProjekta) p.Red(k.kljuc, JedanRed(u.Projekt.*k.polje));
  return Utf8U1250(p.Tekst());
}

void SpremiProjekt(const TUlaz& u, const std::filesystem::path& p) {
  PisiDatoteku(p, ProjektUTekst(u));
}

namespace {

// The longest title kept [characters]: two full lines of a report heading; a longer one would
// only multiply the size of every output that repeats it. The title block's fields keep as many.
constexpr std::size_t NajduziNaziv = 200;

// A text of the file cut to NajduziNaziv characters; true when it was longer.
bool Skrati(std::string& s) {
  if (BrojZnakova(s) <= NajduziNaziv) return false;
  std::size_t i = 0;
  for (std::size_t n = 0; n < NajduziNaziv; ++n) SljedeciZnak(s, i);
  s.resize(i);
  return true;
}

// A title block field as the sheet shows it: on one line (control characters blanked), without
// blanks around it, at most NajduziNaziv characters.
std::string PoljeProjekta(const TCitac& c, const char* kljuc) {
  std::string s = TekstZaIspis(c.Tekst("Projekt", kljuc, ""));
  const auto prvi = s.find_first_not_of(' ');
  s = prvi == std::string::npos ? std::string()
                                : s.substr(prvi, s.find_last_not_of(' ') - prvi + 1);
  if (Skrati(s))
    c.Upozori("Ključ " + std::string(kljuc) + " u odjeljku [Projekt] duži je od " +
              std::to_string(NajduziNaziv) + " znakova i skraćen je.");
  return s;
}

TUlaz Procitaj(std::string_view bajtovi, int& poznatih, std::vector<std::string>* upozorenja) {
  TUlaz u;
  ZadaniUlaz(u);
  const TCitac c(TekstDatotekeUUtf8(bajtovi));
  u.Naziv = c.Tekst("Opce", "Naziv", u.Naziv);
  if (Skrati(u.Naziv))
    c.Upozori("Naziv je duži od " + std::to_string(NajduziNaziv) + " znakova i skraćen je.");
  c.Realni(u, KljuceviGeometrije);
  for (int i = 1; i <= 4; ++i) {
    const std::string sekcija = "Rub" + std::to_string(i);
    u.Rub[i].TipRuba = Ostatak(c.Cijeli(sekcija.c_str(), "Tip", 0), 2);
    u.Rub[i].LSusjed = c.Realni(sekcija.c_str(), "LSusjed", 0.0, 3);
  }
  c.Realni(u, KljuceviOpterecenja);
  const std::string beton = c.Tekst("Materijal", "Beton", u.Beton);
  if (JeRazredBetona(beton))
    u.Beton = beton;
  else
    c.Upozori("Ključ Beton u odjeljku [Materijal]: razred \"" + PrikazVrijednosti(beton) +
              "\" nije poznat; uzet je zadani razred " + u.Beton + ".");
  u.fck = FckRazreda(u.Beton);
  c.Realni(u, KljuceviMaterijala);
  // Files older than these two keys read the defaults: partitions present, class XC1.
  u.PregradniZidovi = c.Cijeli("Materijal", "PregradniZidovi", 1) != 0;
  const int izlozenost = IndeksIzlozenosti(c.Tekst("Materijal", "Izlozenost", ""));
  if (izlozenost >= 0) u.RazredIzlozenosti = static_cast<std::uint8_t>(izlozenost);
  u.TipArmature = Ostatak(c.Cijeli("Armatura", "Tip", 0), 3);
  c.Cijeli(u, KljuceviPromjera);
  u.Konstruktivna = c.Cijeli("Armatura", "Konstruktivna", 1) != 0;
  c.Realni(u, KljuceviMreze);
  c.Cijeli(u, KljuceviFiU);
  c.Realni(u, KljuceviUSipkiIJahaca);
  c.Cijeli(u, KljuceviFiJahaca);
  c.Realni(u, KljuceviDuljineSipke);
  for (const auto& k : KljuceviProjekta) u.Projekt.*k.polje = PoljeProjekta(c, k.kljuc);
  poznatih = c.Poznatih();
  if (upozorenja) *upozorenja = c.Upozorenja();
  return u;
}

}  // namespace

TUlaz ProjektIzTeksta(std::string_view bajtovi, std::vector<std::string>* upozorenja) {
  int poznatih = 0;
  return Procitaj(bajtovi, poznatih, upozorenja);
}

TUlaz UcitajProjekt(const std::filesystem::path& p, std::vector<std::string>* upozorenja) {
  std::error_code ec;
  // Only a name that surely is not there means the default slab; a loop of links or a folder
  // that cannot be searched goes on to be read and fails with its reason.
  if (!std::filesystem::exists(p, ec) && !ec) {
    TUlaz u;
    ZadaniUlaz(u);
    return u;
  }
  int poznatih = 0;
  std::vector<std::string> procitana;
  TUlaz u = Procitaj(CitajDatoteku(p), poznatih, &procitana);
  // Forgiving about what is missing, but an empty file, random bytes or another format is
  // no project: designing the default slab in its place would pass for a result.
  if (poznatih == 0)
    throw TOdbijenaDatoteka(
        "Datoteka \"" + p.string() +
        "\" nije projekt zopre: u njoj nema nijednog odjeljka s ključem projekta.");
  if (upozorenja) *upozorenja = std::move(procitana);
  return u;
}

}  // namespace zopra
