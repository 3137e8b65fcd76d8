#include "core/ZopraTekst.h"
#include "core/ZopraTypes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unordered_set>

namespace zopra {

TKatalogMreza Mreze;

const TMreza& MrezaKataloga(const TKatalogMreza& katalog, int indeks) {
  if (indeks < 0 || static_cast<std::size_t>(indeks) >= katalog.size())
    throw std::out_of_range("Mreža " + std::to_string(indeks) + " nije u katalogu od " +
                            std::to_string(katalog.size()) + " mreža.");
  return katalog[static_cast<std::size_t>(indeks)];
}

namespace {

// The built-in catalogue: square (Q) meshes, then rectangular (R) ones, in mm.
const TMreza Ugradene[] = {
    {"Q-131", 5, 150, 5, 150},     {"Q-188", 6, 150, 6, 150},     {"Q-196", 5, 100, 5, 100},
    {"Q-221", 6.5, 150, 6.5, 150}, {"Q-257", 7, 150, 7, 150},     {"Q-283", 6, 100, 6, 100},
    {"Q-335", 8, 150, 8, 150},     {"Q-385", 7, 100, 7, 100},     {"Q-424", 9, 150, 9, 150},
    {"Q-503", 8, 100, 8, 100},     {"Q-524", 10, 150, 10, 150},   {"Q-636", 9, 100, 9, 100},
    {"Q-785", 10, 100, 10, 100},   {"R-131", 5, 150, 4.2, 250},   {"R-188", 6, 150, 4.2, 250},
    {"R-196", 5, 100, 4.2, 250},   {"R-221", 6.5, 150, 4.2, 250}, {"R-257", 7, 150, 4.2, 250},
    {"R-283", 6, 100, 4.2, 250},   {"R-335", 8, 150, 5, 250},     {"R-385", 7, 100, 5, 250},
    {"R-424", 9, 150, 5, 250},     {"R-503", 8, 100, 6, 250},     {"R-524", 10, 150, 6, 250},
    {"R-636", 9, 100, 6, 250},     {"R-785", 10, 100, 6, 250}};

// The longest mesh name read [characters]: real names are a handful ("Q-131", "R-785 B500B"),
// and each name is repeated in every schedule, label and report line that lists the mesh.
constexpr std::size_t NajduziNazivMreze = 40;

// A name in a note: stray bytes visible, at most 40 bytes.
std::string NazivZaNapomenu(std::string_view naziv) {
  std::string s = VidljiviUtf8(naziv.substr(0, 40));
  return naziv.size() > 40 ? s + "…" : s;
}

// One catalogue line: fields separated by ';', blanks at the start of a field skipped, empty
// fields dropped so the following ones move forward. Returns why the line is no mesh, or an
// empty text: fewer than five fields, a name too long, a number that cannot be read.
std::string CitajRedMreze(std::string_view red, TMreza& m) {
  std::vector<std::string_view> polja;
  std::size_t pocetak = 0;
  while (pocetak <= red.size()) {
    std::size_t kraj = red.find(';', pocetak);
    if (kraj == std::string_view::npos) kraj = red.size();
    std::string_view polje = red.substr(pocetak, kraj - pocetak);
    while (!polje.empty() && (polje.front() == ' ' || polje.front() == '\t'))
      polje.remove_prefix(1);
    if (!polje.empty()) polja.push_back(polje);
    pocetak = kraj + 1;
  }
  if (!polja.empty()) m.Naziv = std::string(polja[0]);
  if (polja.size() < 5) return "redak ima manje od pet polja";
  if (BrojZnakova(m.Naziv) > NajduziNazivMreze)
    return "oznaka je duža od " + std::to_string(NajduziNazivMreze) + " znakova";
  const struct {
    double TMreza::*polje;
    const char* ime;
  } brojevi[] = {{&TMreza::FiUzduzne, "promjer uzdužnih žica"},
                 {&TMreza::RazmakUzduzne, "razmak uzdužnih žica"},
                 {&TMreza::FiPoprecne, "promjer poprečnih žica"},
                 {&TMreza::RazmakPoprecne, "razmak poprečnih žica"}};
  for (std::size_t i = 0; i < 4; ++i) {
    m.*brojevi[i].polje = CitajBroj(polja[i + 1], std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(m.*brojevi[i].polje))
      return std::string(brojevi[i].ime) + " \"" + NazivZaNapomenu(polja[i + 1]) + "\" nije broj";
  }
  return {};
}

// Physical range of the wires of a welded mesh [mm]. A number outside it, or one that is not
// finite, is a slip in the file: as a mesh it would give absurd or infinite areas.
constexpr double NajmanjiPromjer = 3, NajveciPromjer = 20;
constexpr double NajmanjiRazmak = 50, NajveciRazmak = 500;

// Why mesh m cannot be used, or an empty text.
std::string ZastoNijeMreza(const TMreza& m) {
  const struct {
    double vrijednost;
    const char* ime;
    bool promjer;
  } polja[] = {{m.FiUzduzne, "promjer uzdužnih žica", true},
               {m.RazmakUzduzne, "razmak uzdužnih žica", false},
               {m.FiPoprecne, "promjer poprečnih žica", true},
               {m.RazmakPoprecne, "razmak poprečnih žica", false}};
  for (const auto& p : polja) {
    const double od = p.promjer ? NajmanjiPromjer : NajmanjiRazmak;
    const double dO = p.promjer ? NajveciPromjer : NajveciRazmak;
    if (!(p.vrijednost >= od && p.vrijednost <= dO)) {
      return std::string(p.ime) + " mora biti između " + FmtZarez(0, od) + " i " + FmtZarez(0, dO) +
             " mm";
    }
  }
  return {};
}

}  // namespace

void DodajMrezu(std::string naziv, double fiUzduzne, double razmakUzduzne, double fiPoprecne,
                double razmakPoprecne) {
  Mreze.push_back({std::move(naziv), fiUzduzne, razmakUzduzne, fiPoprecne, razmakPoprecne});
}

TKatalogMreza UgradeniKatalog() { return {std::begin(Ugradene), std::end(Ugradene)}; }

void UgradeneMreze() { Mreze = UgradeniKatalog(); }

// A text of two bytes a character (a byte-order mark, or a zero byte beside most ASCII letters):
// read byte by byte it would be nothing but bad lines.
bool JeUtf16(std::string_view b) {
  if (b.starts_with("\xFF\xFE") || b.starts_with("\xFE\xFF")) return true;
  const std::size_t n = std::min<std::size_t>(b.size(), 256);
  const auto nula = std::count(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n), '\0');
  return n >= 8 && static_cast<std::size_t>(nula) * 3 >= n;
}

std::vector<TMreza> CitajMrezeIzTeksta(std::string_view bajtovi,
                                       std::vector<std::string>* napomene) {
  if (JeUtf16(bajtovi)) {
    if (napomene)
      napomene->push_back(
          "Katalog mreža zapisan je u kodiranju UTF-16 i nije pročitan; spremite ga kao UTF-8 "
          "ili Windows-1250.");
    return {};
  }
  const std::string tekst = TekstDatotekeUUtf8(bajtovi);
  std::vector<TMreza> mreze;
  std::unordered_set<std::string> nazivi;
  std::string_view ostatak = tekst;
  for (int brojReda = 1; !ostatak.empty(); ++brojReda) {
    const std::size_t kraj = ostatak.find('\n');
    std::string_view red = ostatak.substr(0, kraj);
    ostatak = kraj == std::string_view::npos ? std::string_view{} : ostatak.substr(kraj + 1);
    while (!red.empty() && static_cast<unsigned char>(red.back()) <= ' ') red.remove_suffix(1);
    while (!red.empty() && static_cast<unsigned char>(red.front()) <= ' ') red.remove_prefix(1);
    if (red.empty() || red.front() == '#') continue;
    TMreza m;
    std::string zasto = CitajRedMreze(red, m);
    if (zasto.empty()) zasto = ZastoNijeMreza(m);
    // A name names one mesh in the schedules and drawings: the first line of a name holds.
    if (zasto.empty() && !nazivi.insert(m.Naziv).second)
      zasto = "oznaka se ponavlja (vrijedi prvi redak s njom)";
    if (zasto.empty()) {
      mreze.push_back(std::move(m));
    } else if (napomene) {
      const std::string naziv = m.Naziv.empty() ? "" : " (" + NazivZaNapomenu(m.Naziv) + ")";
      napomene->push_back("Katalog mreža, redak " + std::to_string(brojReda) + naziv + ": " +
                          zasto + " - redak je preskočen.");
    }
  }
  return mreze;
}

bool UcitajMreze(const std::filesystem::path& datoteka, std::vector<std::string>* napomene) {
  std::error_code ec;
  if (!std::filesystem::exists(datoteka, ec)) return false;
  std::vector<TMreza> mreze = CitajMrezeIzTeksta(CitajDatoteku(datoteka), napomene);
  if (mreze.empty()) {
    UgradeneMreze();
    return false;
  }
  Mreze = std::move(mreze);
  return true;
}

// UTF-8 with LF, as the desktop's text editors show and keep it; reading still takes the
// older code page 1250 files with CR LF.
std::string MrezeUTekst(const std::vector<TMreza>& mreze) {
  std::string t =
      "# Katalog mreža: OZNAKA;FiUzdužne[mm];razmak[mm];FiPoprečne[mm];razmak[mm]\n"
      "# Provjerite podatke prema katalogu proizvođača!\n";
  for (const TMreza& m : mreze) {
    t += m.Naziv + ";" + FmtTocka(1, m.FiUzduzne) + ";" + FmtTocka(0, m.RazmakUzduzne) + ";" +
         FmtTocka(1, m.FiPoprecne) + ";" + FmtTocka(0, m.RazmakPoprecne) + "\n";
  }
  return t;
}

void SpremiMreze(const std::filesystem::path& datoteka) {
  PisiDatoteku(datoteka, MrezeUTekst(Mreze));
}

}  // namespace zopra
