#include "core/ZopraIdentitet.h"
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
// Conditions of the concrete for creep and shrinkage, after the exposure class.
constexpr TRealniKljuc KljuceviUvjetaBetona[] = {
    {"Materijal", "VlaznostRH", &TUlaz::VlaznostRH, 1},
    {"Materijal", "StarostOpterecenja", &TUlaz::StarostOpterecenja, 1},
    {"Materijal", "Skupljanje", &TUlaz::Skupljanje, 3},
    {"Materijal", "StarostPregrada", &TUlaz::StarostPregrada, 1}};
// The non-combustible floor finish counted in the fire resistance's thickness; older files 0.
constexpr TRealniKljuc KljuceviObloge[] = {
    {"Materijal", "NegorivaObloga", &TUlaz::NegorivaObloga, 0}};
constexpr const char* NaziviCementa[] = {"S", "N", "R"};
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
                                                 {"Datum", &TPodaciProjekta::Datum},
                                                 {"Tvrtka", &TPodaciProjekta::Tvrtka},
                                                 {"AdresaTvrtke", &TPodaciProjekta::AdresaTvrtke},
                                                 {"Sadrzaj", &TPodaciProjekta::Sadrzaj},
                                                 {"BrojZOP", &TPodaciProjekta::BrojZOP},
                                                 {"Faza", &TPodaciProjekta::Faza},
                                                 {"List", &TPodaciProjekta::List},
                                                 {"Listova", &TPodaciProjekta::Listova},
                                                 {"Status", &TPodaciProjekta::Status},
                                                 {"Ovlastenje", &TPodaciProjekta::Ovlastenje},
                                                 {"Odobrio", &TPodaciProjekta::Odobrio},
                                                 {"Identifikator", &TPodaciProjekta::Identifikator},
                                                 {"Etaza", &TPodaciProjekta::Etaza},
                                                 {"KotaEtaze", &TPodaciProjekta::KotaEtaze}};
// The revision table's rows: keys Izmjena1, Izmjena2, ... of section Projekt.
std::string KljucIzmjene(std::size_t i) { return "Izmjena" + std::to_string(i + 1); }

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
  // A value with no default that is safe to design with: the file is not loaded.
  void Odbij(std::string poruka) const { odbijanja_.push_back(std::move(poruka)); }
  const std::vector<std::string>& Odbijanja() const { return odbijanja_; }
  // Call when every key has been asked for: each line the reader did not take, with its
  // number and text, becomes a warning (the known keys are the ones asked for above).
  void UpozoriNaPreskocene() const {
    for (std::string& p : ini_.Preskoceni()) Upozori(std::move(p));
  }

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
  mutable std::vector<std::string> odbijanja_;
};

// An edge's support: 0 simply supported, 1 clamped. Another number is refused, not folded: a
// clamped edge taken as simply supported loses its top bars, a simply supported one taken as
// clamped has its span moment underestimated; neither guess is safe.
std::uint8_t TipRuba(const TCitac& c, const std::string& sekcija) {
  const std::int32_t v = c.Cijeli(sekcija.c_str(), "Tip", 0);
  if (v == 0 || v == 1) return static_cast<std::uint8_t>(v);
  c.Odbij("Ključ Tip u odjeljku [" + sekcija + "]: vrijednost " + std::to_string(v) +
          " nije vrsta oslonca (0 slobodno oslonjen, 1 upet); projekt nije učitan.");
  return 0;
}

// The reinforcement kind: 0 bars, 1 meshes, 2 meshes with bars. Another number takes bars with
// a warning naming it: any kind is designed and checked in full, and the kind is on every output.
std::uint8_t TipArmature(const TCitac& c) {
  const std::int32_t v = c.Cijeli("Armatura", "Tip", 0);
  if (v >= 0 && v < 3) return static_cast<std::uint8_t>(v);
  c.Upozori("Ključ Tip u odjeljku [Armatura]: vrijednost " + std::to_string(v) +
            " nije vrsta armature (0, 1 ili 2); uzeta je vrsta 0 (" +
            std::string(NaziviArmiranja[0]) + ").");
  return 0;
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
    p.Red("DaljnjiUpet", u.Rub[i].DaljnjiRubUpet ? "1" : "0");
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
  p.Realni(u, KljuceviUvjetaBetona);
  p.Red("Cement", NaziviCementa[u.RazredCementa <= 2 ? u.RazredCementa : 1]);
  p.Red("SusenjeObaLica", u.SusenjeObaLica ? "1" : "0");
  p.Red("PuzanjeUpisano", u.PuzanjeUpisano ? "1" : "0");
  p.Red("SkupljanjeUpisano", u.SkupljanjeUpisano ? "1" : "0");
  p.Red("Pozar", NaziviPozara[u.Pozar < NaziviPozara.size() ? u.Pozar : 0]);
  p.Red("PozarOdvaja", u.PozarOdvaja ? "1" : "0");
  p.Realni(u, KljuceviObloge);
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
  for (std::size_t i = 0; i < u.Projekt.Izmjene.size(); ++i)
    p.Red(KljucIzmjene(i).c_str(), JedanRed(u.Projekt.Izmjene[i]));
  return Utf8U1250(p.Tekst());
}

void SpremiProjekt(const TUlaz& u, const std::filesystem::path& p) {
  UkloniOstatkeSpremanja(p);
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

TUlaz Procitaj(std::string_view bajtovi, int& poznatih, std::vector<std::string>& odbijanja,
               std::vector<std::string>* upozorenja) {
  TUlaz u;
  ZadaniUlaz(u);
  const TCitac c(TekstDatotekeUUtf8(bajtovi));
  u.Naziv = c.Tekst("Opce", "Naziv", u.Naziv);
  if (Skrati(u.Naziv))
    c.Upozori("Naziv je duži od " + std::to_string(NajduziNaziv) + " znakova i skraćen je.");
  c.Realni(u, KljuceviGeometrije);
  for (int i = 1; i <= 4; ++i) {
    const std::string sekcija = "Rub" + std::to_string(i);
    u.Rub[i].TipRuba = TipRuba(c, sekcija);
    u.Rub[i].LSusjed = c.Realni(sekcija.c_str(), "LSusjed", 0.0, 3);
    // Files older than this key read the neighbour's far edge as simply supported.
    u.Rub[i].DaljnjiRubUpet = c.Cijeli(sekcija.c_str(), "DaljnjiUpet", 0) != 0;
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
  // An unknown class is refused: the default XC1 is the mildest, and taking it would drop the
  // stress limit k1 fck and the crack width limit that a harsher class asks for.
  const std::string razred = c.Tekst("Materijal", "Izlozenost", "");
  const int izlozenost = IndeksIzlozenosti(razred);
  if (izlozenost >= 0)
    u.RazredIzlozenosti = static_cast<std::uint8_t>(izlozenost);
  else if (!razred.empty())
    c.Odbij("Ključ Izlozenost u odjeljku [Materijal]: razred izloženosti \"" +
            PrikazVrijednosti(razred) + "\" nije poznat; projekt nije učitan.");
  // A file older than the concrete's conditions keeps the creep coefficient it was designed with
  // (typed); its shrinkage, which was never entered, is computed from the default conditions.
  c.Realni(u, KljuceviUvjetaBetona);
  const std::string cement = c.Tekst("Materijal", "Cement", "N");
  bool cementPoznat = false;
  for (std::uint8_t i = 0; i < 3; ++i)
    if (cement.size() == 1 &&
        std::toupper(static_cast<unsigned char>(cement[0])) == NaziviCementa[i][0]) {
      u.RazredCementa = i;
      cementPoznat = true;
    }
  if (!cementPoznat)
    c.Upozori("Ključ Cement u odjeljku [Materijal]: razred cementa \"" + PrikazVrijednosti(cement) +
              "\" nije poznat (S, N ili R); uzet je razred " +
              std::string(NaziviCementa[u.RazredCementa]) + ".");
  u.SusenjeObaLica = c.Cijeli("Materijal", "SusenjeObaLica", 1) != 0;
  u.PuzanjeUpisano = c.Cijeli("Materijal", "PuzanjeUpisano", 1) != 0;
  u.SkupljanjeUpisano = c.Cijeli("Materijal", "SkupljanjeUpisano", 0) != 0;
  // A file older than the fire resistance asks for none. An unknown requirement is refused:
  // taking none would drop the check the designer asked for.
  const std::string pozar = c.Tekst("Materijal", "Pozar", "");
  const int indeksPozara = IndeksPozara(pozar);
  if (indeksPozara >= 0)
    u.Pozar = static_cast<std::uint8_t>(indeksPozara);
  else if (!pozar.empty())
    c.Odbij("Ključ Pozar u odjeljku [Materijal]: otpornost na požar \"" + PrikazVrijednosti(pozar) +
            "\" nije poznata; projekt nije učitan.");
  u.PozarOdvaja = c.Cijeli("Materijal", "PozarOdvaja", 1) != 0;
  c.Realni(u, KljuceviObloge);
  u.TipArmature = TipArmature(c);
  c.Cijeli(u, KljuceviPromjera);
  u.Konstruktivna = c.Cijeli("Armatura", "Konstruktivna", 1) != 0;
  c.Realni(u, KljuceviMreze);
  c.Cijeli(u, KljuceviFiU);
  c.Realni(u, KljuceviUSipkiIJahaca);
  c.Cijeli(u, KljuceviFiJahaca);
  c.Realni(u, KljuceviDuljineSipke);
  for (const auto& k : KljuceviProjekta) u.Projekt.*k.polje = PoljeProjekta(c, k.kljuc);
  for (std::size_t i = 0; i < u.Projekt.Izmjene.size(); ++i)
    u.Projekt.Izmjene[i] = PoljeProjekta(c, KljucIzmjene(i).c_str());
  if (!u.Projekt.Identifikator.empty() && !CitajUuid(u.Projekt.Identifikator)) {
    c.Upozori(
        "Identifikator projekta u odjeljku [Projekt] nije ispravan; projekt dobiva novi "
        "pri sljedećem spremanju.");
    u.Projekt.Identifikator.clear();
  }
  // Keys read above this line are the known ones.
  c.UpozoriNaPreskocene();
  poznatih = c.Poznatih();
  odbijanja = c.Odbijanja();
  if (upozorenja) *upozorenja = c.Upozorenja();
  return u;
}

}  // namespace

TUlaz ProjektIzTeksta(std::string_view bajtovi, std::vector<std::string>* upozorenja) {
  int poznatih = 0;
  std::vector<std::string> odbijanja;
  TUlaz u = Procitaj(bajtovi, poznatih, odbijanja, upozorenja);
  if (upozorenja) upozorenja->insert(upozorenja->begin(), odbijanja.begin(), odbijanja.end());
  return u;
}

TUlaz UcitajProjekt(const std::filesystem::path& p, std::vector<std::string>* upozorenja) {
  std::error_code ec;
  // A name that is not there (a typo, a dangling link) is no project: designing the default
  // slab under its name would pass for a result. A loop of links or a folder that cannot be
  // searched goes on to be read and fails with its reason.
  if (!std::filesystem::exists(p, ec) && !ec)
    throw std::runtime_error("Datoteka ne postoji: " + Prikaz(p));
  int poznatih = 0;
  std::vector<std::string> procitana, odbijanja;
  TUlaz u = Procitaj(CitajDatoteku(p), poznatih, odbijanja, &procitana);
  // Forgiving about what is missing, but an empty file, random bytes or another format is
  // no project: designing the default slab in its place would pass for a result.
  if (poznatih == 0)
    throw TOdbijenaDatoteka(
        "Datoteka \"" + p.string() +
        "\" nije projekt zopre: u njoj nema nijednog odjeljka s ključem projekta.");
  if (!odbijanja.empty())
    throw TOdbijenaDatoteka("Datoteka \"" + p.string() + "\": " + odbijanja.front());
  if (upozorenja) *upozorenja = std::move(procitana);
  return u;
}

}  // namespace zopra
