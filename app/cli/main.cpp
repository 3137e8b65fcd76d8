// zopra-cli: the calculation without a window. Loads the mesh catalogue and the project (the
// default slab without one), validates, calculates, and prints JSON or writes the outputs.
#include "cli/CrtezeIzlaz.h"
#include "cli/Json.h"
#include "core/ZopraCalc.h"
#include "core/ZopraKatalog.h"
#include "core/ZopraProjekt.h"
#include "core/ZopraTekst.h"
#include "ifc/ZopraIFC.h"
#include "report/ZopraIzvjestaj.h"
#include "report/ZopraRTF.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;
using namespace zopra;

namespace {

constexpr const char* kUporaba =
    "Uporaba: zopra-cli [PROJEKT.zpr] [--izlaz MAPA] [--json] [--matrices] [--png] "
    "[--mreze KATALOG]\n"
    "  bez projekta proračunava zadanu zopru; --json ispisuje ulaz i rezultat kao JSON,\n"
    "  inače se izvještaj i crteži spremaju u MAPU (zadano: ./izlaz).\n";

struct TOpcije {
  std::optional<fs::path> projekt;
  std::optional<fs::path> izlaz;
  std::optional<fs::path> mreze;
  bool json = false;
  bool matrice = false;
  bool png = false;
};

// Throws std::invalid_argument with a message for the user on an unknown or incomplete option.
TOpcije CitajOpcije(int argc, char** argv) {
  TOpcije o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto vrijednost = [&]() -> fs::path {
      if (i + 1 >= argc) throw std::invalid_argument("Opcija " + a + " traži vrijednost.");
      return fs::path(argv[++i]);
    };
    if (a == "--json") {
      o.json = true;
    } else if (a == "--matrices") {
      o.matrice = true;
    } else if (a == "--png") {
      o.png = true;
    } else if (a == "--izlaz") {
      o.izlaz = vrijednost();
    } else if (a == "--mreze") {
      o.mreze = vrijednost();
    } else if (a == "-h" || a == "--help") {
      throw std::invalid_argument("");
    } else if (a.starts_with("-") || o.projekt) {
      throw std::invalid_argument("Nepoznata opcija: " + a);
    } else {
      o.projekt = fs::path(a);
    }
  }
  return o;
}

fs::path MapaPrograma() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

// The catalogue named, or the one the window would use: the user's, beside the program, installed.
void UcitajKatalog(const TOpcije& o) {
  UgradeneMreze();
  if (o.mreze) {
    if (!fs::exists(*o.mreze))
      throw std::runtime_error("Katalog mreža \"" + o.mreze->string() + "\" ne postoji.");
    if (!UcitajMreze(*o.mreze))
      std::cerr << "Katalog \"" << o.mreze->string()
                << "\" ne sadrži nijednu mrežu; koristi se ugrađeni katalog.\n";
    return;
  }
  if (const auto datoteka = DatotekaKatalogaMreza(MapaPrograma())) UcitajMreze(*datoteka);
}

TUlaz UcitajUlaz(const TOpcije& o) {
  if (!o.projekt) {
    TUlaz u;
    ZadaniUlaz(u);
    return u;
  }
  if (!fs::exists(*o.projekt))
    throw std::runtime_error("Projekt \"" + o.projekt->string() + "\" ne postoji.");
  return UcitajProjekt(*o.projekt);
}

void PisiIzlaze(const TUlaz& u, const TRezultat& r, const fs::path& mapa, bool png) {
  fs::create_directories(mapa);
  const fs::path json = mapa / "rezultat.json";
  PisiDatoteku(
      json,
      nlohmann::ordered_json{{"Ulaz", UlazUJson(u)}, {"Rezultat", RezultatUJson(r, false)}}.dump(
          1) +
          "\n");
  std::cout << "Rezultat: " << json.string() << "\n";

  TIzvjestaj izvjestaj;
  IzvjestajProracuna(u, r, izvjestaj);
  const fs::path tekst = mapa / "izvjestaj.txt";
  PisiDatoteku(tekst, IzvjestajUTekst(izvjestaj));
  std::cout << "Izvještaj: " << tekst.string() << "\n";
  const fs::path rtf = mapa / "izvjestaj.rtf";
  SpremiRtf(u, r, rtf);
  std::cout << "Izvještaj RTF: " << rtf.string() << "\n";
  PisiCrteze(u, r, mapa, png, std::cout);

  const fs::path ifc = mapa / "zopra.ifc";
  SpremiIfc(u, r, ifc);
  std::cout << "IFC: " << ifc.string() << "\n";
}

int Pokreni(const TOpcije& o) {
  UcitajKatalog(o);
  const TUlaz ulaz = UcitajUlaz(o);
  if (const auto greska = PrvaGreskaUlaza(ulaz)) {
    std::cerr << *greska << "\n";
    return 2;
  }
  TRezultat rez;
  Proracunaj(ulaz, rez);
  if (o.json) {
    const nlohmann::ordered_json j{{"Ulaz", UlazUJson(ulaz)},
                                   {"Rezultat", RezultatUJson(rez, o.matrice)}};
    std::cout << j.dump(1) << "\n";
    if (!o.izlaz) return 0;
  }
  PisiIzlaze(ulaz, rez, o.izlaz.value_or(fs::path("izlaz")), o.png);
  std::cout << StatusProracuna(rez).substr(2) << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  TOpcije opcije;
  try {
    opcije = CitajOpcije(argc, argv);
  } catch (const std::invalid_argument& e) {
    if (*e.what()) std::cerr << e.what() << "\n";
    std::cerr << kUporaba;
    return *e.what() ? 1 : 0;
  }
  try {
    return Pokreni(opcije);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
}
