// zopra-cli: the calculation without a window. Loads the mesh catalogue and the project (the
// default slab without one), validates, calculates, and prints JSON or writes the outputs.
#include "cli/CrtezeIzlaz.h"
#include "cli/Docx.h"
#include "cli/Izlazi.h"
#include "cli/Json.h"
#include "cli/Optimizacija.h"
#include "cli/Pregled.h"
#include "core/ZopraCalc.h"
#include "core/ZopraKatalog.h"
#include "core/ZopraProjekt.h"
#include "core/ZopraTekst.h"
#include "ifc/ZopraBVBS.h"
#include "ifc/ZopraIFC.h"
#include "report/ZopraIzvjestaj.h"
#include "report/ZopraRTF.h"

#include <fcntl.h>
#include <malloc.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace zopra;

namespace {

constexpr const char* Uporaba =
    "Uporaba: zopra-cli [PROJEKT.zpr ...|MAPA_PROJEKATA] [--izlaz MAPA] [--json] [--matrices] "
    "[--png] [--pdf] [--docx] [--bvbs] [--ifc4] [-j N] [--mreze KATALOG] "
    "[--najmanja-debljina [--korak CM]] [--usporedi-vrste]\n"
    "  bez projekta proračunava zadanu zopru; --json ispisuje ulaz i rezultat kao JSON,\n"
    "  inače se izvještaj i crteži spremaju u MAPU (zadano: ./izlaz); --pdf dodaje nacrt\n"
    "  armature kao PDF u mjerilu nacrta (1:50, sitna zopra 1:20) na listu njegova formata\n"
    "  (treba program zopra-png); --docx dodaje izvještaj kao DOCX (treba LibreOffice);\n"
    "  --bvbs dodaje popis šipki za strojeve za savijanje (zopra.abs, BVBS); --ifc4\n"
    "  zapisuje model zopra.ifc u IFC4 umjesto IFC2X3.\n"
    "  Više projekata ili mapa projekata: svaka zopra u svoju podmapu MAPE, a pregled svih\n"
    "  u pregled.csv i pregled.json; -j N: najviše N zopra istodobno (zadano: sve jezgre\n"
    "  koje program smije koristiti).\n"
    "  --najmanja-debljina: najmanja debljina koja zadovoljava sve provjere, za sve tri vrste\n"
    "  armature (korak 1 ili 0,5 cm); --usporedi-vrste: tri vrste armature pri upisanoj\n"
    "  debljini. Tablice se ispisuju, s --json kao JSON.\n";

// The processors this process may run on (a taskset or a container's limit counts), at least 1.
int DostupneJezgre() {
  cpu_set_t skup;
  CPU_ZERO(&skup);
  if (sched_getaffinity(0, sizeof skup, &skup) == 0) return std::max(1, CPU_COUNT(&skup));
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

struct TOpcije {
  std::vector<fs::path> projekti;
  std::optional<fs::path> izlaz;
  std::optional<fs::path> mreze;
  bool json = false;
  bool matrice = false;
  bool png = false;
  bool pdf = false;
  bool docx = false;
  bool bvbs = false;  // the bar list for bending machines, zopra.abs
  bool ifc4 = false;  // the model in IFC4 instead of IFC2X3
  bool najmanjaDebljina = false;
  bool usporediVrste = false;
  int korakMm = 10;
  int poslova = DostupneJezgre();
};

// The thickness step of the search, typed in cm: 1 or 0,5.
int KorakMm(const std::string& cm) {
  const double k = CitajBroj(cm, 0);
  if (k == 1.0) return 10;
  if (k == 0.5) return 5;
  throw std::invalid_argument("Korak debljine može biti 1 ili 0,5 cm.");
}

// The number of slabs a floor run calculates at once, typed after -j: a whole number from 1 on.
int BrojPoslova(const std::string& tekst) {
  int n = 0;
  const auto [kraj, greska] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), n);
  if (greska != std::errc() || kraj != tekst.data() + tekst.size() || n < 1)
    throw std::invalid_argument(
        "Opcija -j traži cijeli broj zopra koje se računaju istodobno "
        "(najmanje 1), a ne \"" +
        tekst + "\".");
  return n;
}

// Throws std::invalid_argument with a message for the user on an unknown or incomplete option.
TOpcije CitajOpcije(int argc, char** argv) {
  TOpcije o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto vrijednost = [&]() -> fs::path {
      if (i + 1 >= argc || !*argv[i + 1])
        throw std::invalid_argument("Opcija " + a + " traži vrijednost.");
      return fs::path(argv[++i]);
    };
    if (a == "--json") {
      o.json = true;
    } else if (a == "--matrices") {
      o.matrice = true;
    } else if (a == "--png") {
      o.png = true;
    } else if (a == "--pdf") {
      o.pdf = true;
    } else if (a == "--docx") {
      o.docx = true;
    } else if (a == "--bvbs") {
      o.bvbs = true;
    } else if (a == "--ifc4") {
      o.ifc4 = true;
    } else if (a == "--izlaz") {
      o.izlaz = vrijednost();
    } else if (a == "--mreze") {
      o.mreze = vrijednost();
    } else if (a == "--najmanja-debljina") {
      o.najmanjaDebljina = true;
    } else if (a == "--usporedi-vrste") {
      o.usporediVrste = true;
    } else if (a == "-j") {
      o.poslova = BrojPoslova(vrijednost().string());
    } else if (a == "--korak") {
      o.korakMm = KorakMm(vrijednost().string());
    } else if (a == "-h" || a == "--help") {
      throw std::invalid_argument("");
    } else if (a.starts_with("-")) {
      throw std::invalid_argument("Nepoznata opcija: " + a);
    } else {
      o.projekti.emplace_back(a);
    }
  }
  if ((o.najmanjaDebljina || o.usporediVrste) && o.projekti.size() > 1)
    throw std::invalid_argument("Tablice optimizacije rade s jednim projektom.");
  return o;
}

// The catalogue named, or the one the window would use: the user's, beside the program, installed.
// Lines of the catalogue that were skipped are told on the error output. A catalogue that
// cannot be used is a failure to read (exit code 1), whatever the reason.
void UcitajKatalog(const TOpcije& o) {
  UgradeneMreze();
  std::vector<std::string> napomene;
  try {
    if (o.mreze) {
      std::error_code ec;
      if (!fs::exists(*o.mreze, ec))
        throw std::runtime_error(
            "Katalog mreža \"" + o.mreze->string() + "\" ne postoji" +
            (ec && ec.value() != ENOENT ? ": " + RazlogGreske(ec.value()) : std::string()) + ".");
      const bool ucitan = UcitajMreze(*o.mreze, &napomene);
      IspisiUpozorenja(std::cerr, "", napomene);
      if (!ucitan)
        std::cerr << "Katalog \"" << o.mreze->string()
                  << "\" ne sadrži nijednu mrežu; koristi se ugrađeni katalog.\n";
      return;
    }
    if (const auto datoteka = DatotekaKatalogaMreza(MapaPrograma()))
      UcitajMreze(*datoteka, &napomene);
    IspisiUpozorenja(std::cerr, "", napomene);
  } catch (const TOdbijenaDatoteka& e) {
    throw std::runtime_error(e.what());
  }
}

// The project named, or the default slab; warnings of loading go to the error output.
TUlaz UcitajUlaz(const TOpcije& o) {
  if (o.projekti.empty()) {
    TUlaz u;
    ZadaniUlaz(u);
    return u;
  }
  const fs::path& projekt = o.projekti.front();
  std::vector<std::string> upozorenja;
  TUlaz u = UcitajProjekt(projekt, &upozorenja);  // a name not there: exit code 1
  IspisiUpozorenja(std::cerr, ImeZaPrikaz(projekt.native()) + ": ", upozorenja);
  return u;
}

// Every output of the run, in the order they are listed; all appear together or none.
void PisiIzlaze(const TUlaz& u, const TRezultat& r, const fs::path& mapa, bool png, bool pdf,
                bool docx, bool bvbs, bool ifc4, std::ostream& izvjesce) {
  TIzlaziRada izlazi(mapa);
  izlazi.Pisi(
      "Rezultat", "rezultat.json",
      nlohmann::ordered_json{{"Ulaz", UlazUJson(u)}, {"Rezultat", RezultatUJson(r, false)}}.dump(
          1) +
          "\n");
  TIzvjestaj izvjestaj;
  IzvjestajProracuna(u, r, izvjestaj);
  izlazi.Pisi("Izvještaj", "izvjestaj.txt", IzvjestajUTekst(izvjestaj));
  const std::string rtf = RtfIzvjestaja(izvjestaj, u.Naziv, SlikeIzvjestaja(u, r));
  izlazi.Pisi("Izvještaj RTF", "izvjestaj.rtf", rtf);
  if (docx) izlazi.Pisi("Izvještaj DOCX", "izvjestaj.docx", RtfUDocx(rtf));
  PisiCrteze(u, r, izlazi, png, pdf);
  {
    TIzlaznaDatoteka ifc = izlazi.Otvori("IFC", "zopra.ifc");
    PisiIfc(u, r, ifc, "zopra.ifc", SadasnjeVrijeme(), {}, Mreze,
            ifc4 ? TShemaIfc::Ifc4 : TShemaIfc::Ifc2x3);
    ifc.Zatvori();
  }
  if (bvbs) izlazi.Pisi("BVBS", "zopra.abs", BvbsTekst(u, r));
  izlazi.Potvrdi(PikselaPoMm, izvjesce, ImenaIzlazaZopre);
}

// Several projects, or a folder of them: the floor in one run.
bool JePregled(const TOpcije& o) {
  std::error_code ec;
  return o.projekti.size() > 1 || (o.projekti.size() == 1 && fs::is_directory(o.projekti[0], ec));
}

int Pokreni(const TOpcije& o) {
  // The bounds taken from the environment are read before anything is done.
  CekanjeBrave();
  RokSlika();
  // The PDF is drawn by the renderer beside the program: without it nothing is calculated or
  // written.
  if (o.pdf) {
    std::error_code ec;
    if (!fs::exists(ProgramZaSlike(), ec))
      throw std::runtime_error("Opcija --pdf traži program za slike zopra-png uz zopra-cli (" +
                               ProgramZaSlike().string() + "); ništa nije zapisano.");
  }
  // The same for the Word document: without LibreOffice nothing is calculated or written.
  if (o.docx && LibreOffice().empty())
    throw std::runtime_error(
        "Opcija --docx traži LibreOffice (program soffice ili libreoffice na putu PATH), koji "
        "nije pronađen; ništa nije zapisano. Izvještaj u RTF-u (bez --docx) otvara i Word.");
  UcitajKatalog(o);
  if (JePregled(o) && !o.najmanjaDebljina && !o.usporediVrste) {
    if (o.json)
      throw std::runtime_error(
          "Opcija --json ispisuje jednu zopru; pregled više zopra zapisuje se u pregled.json.");
    return PokreniPregled(
        ProjektiPregleda(o.projekti), o.izlaz.value_or(fs::path("izlaz")),
        [&o](const TUlaz& u, const TRezultat& r, const fs::path& mapa, std::ostream& izvjesce) {
          PisiIzlaze(u, r, mapa, o.png, o.pdf, o.docx, o.bvbs, o.ifc4, izvjesce);
        },
        std::cout, std::cerr, o.poslova);
  }
  TUlaz ulaz = UcitajUlaz(o);
  if (o.najmanjaDebljina || o.usporediVrste)
    return IspisiOptimizaciju(ulaz, o.najmanjaDebljina, o.usporediVrste, o.korakMm, o.json,
                              std::cout, std::cerr);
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
  PisiIzlaze(ulaz, rez, o.izlaz.value_or(fs::path("izlaz")), o.png, o.pdf, o.docx, o.bvbs, o.ifc4,
             std::cout);
  std::cout << StatusProracuna(rez).substr(2) << "\n";
  return 0;
}

}  // namespace

namespace {

// A standard stream the caller closed: its number would go to the next file opened (a lock, a
// temporary), and the result with it. /dev/null opened for reading takes the place, so that
// every write to it fails as a write to a closed stream does.
void ZatvoreniTokovi() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int novi = open("/dev/null", O_RDONLY);
    if (novi >= 0 && novi != fd) {
      dup2(novi, fd);
      close(novi);
    }
  }
}

// The standard output through a buffer of our own that keeps the reason of its first failed
// write: the printed result is an output as much as the files, and a write that failed (a full
// disk, a closed stream) makes a failed run with its reason.
class TStandardniIzlaz : public std::streambuf {
 public:
  TStandardniIzlaz() { setp(spremnik_, spremnik_ + sizeof spremnik_); }
  int Greska() const { return greska_; }

 protected:
  int_type overflow(int_type znak) override {
    if (!Isprazni()) return traits_type::eof();
    if (!traits_type::eq_int_type(znak, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(znak);
      pbump(1);
    }
    return traits_type::not_eof(znak);
  }
  int sync() override { return Isprazni() ? 0 : -1; }

 private:
  bool Isprazni() {
    const char* p = pbase();
    while (greska_ == 0 && p < pptr()) {
      const ssize_t n = ::write(STDOUT_FILENO, p, static_cast<std::size_t>(pptr() - p));
      if (n > 0)
        p += n;
      else if (n < 0 && errno != EINTR)
        greska_ = errno;
      else if (n == 0)
        greska_ = EIO;
    }
    setp(spremnik_, spremnik_ + sizeof spremnik_);
    return greska_ == 0;
  }
  char spremnik_[1 << 16];
  int greska_ = 0;
};

TStandardniIzlaz StandardniIzlaz;

bool IspisUspio() {
  std::cout.flush();
  if (StandardniIzlaz.Greska() == 0 && std::cout) return true;
  std::cerr << "Ispis na standardni izlaz nije uspio: "
            << RazlogGreske(StandardniIzlaz.Greska() ? StandardniIzlaz.Greska() : EIO) << ".\n";
  return false;
}

int Izvedi(const TOpcije& opcije) {
  try {
    return Pokreni(opcije);
  } catch (const TOdbijenaDatoteka& e) {  // not a project, too big, no regular file
    std::cerr << e.what() << "\n";
    return 2;
  } catch (const fs::filesystem_error& e) {
    std::cerr << "Greška datotečnog sustava";
    if (!e.path1().empty()) std::cerr << " kod \"" << e.path1().string() << "\"";
    std::cerr << ": " << RazlogGreske(e.code().value()) << ".\n";
  } catch (const std::bad_alloc&) {
    std::cerr << "Nema dovoljno memorije; proračun je prekinut.\n";
  } catch (const std::system_error& e) {
    std::cerr << "Greška sustava: " << RazlogGreske(e.code().value()) << ".\n";
  } catch (const nlohmann::json::exception&) {
    std::cerr << "Rezultat nije moguće zapisati kao JSON (unutarnja greška programa).\n";
  } catch (const std::runtime_error& e) {  // the program's own messages
    std::cerr << e.what() << "\n";
  } catch (const std::exception&) {
    std::cerr << "Unutarnja greška programa; proračun je prekinut.\n";
  }
  return 1;
}

// The end of a run that could not go on by an exception: memory running out where nothing can
// be thrown (a JSON value freeing its nodes while another exception unwinds) still gives the
// Croatian message and exit code 1, never an abort. Nothing here allocates.
[[noreturn]] void Zavrsi() {
  bool memorija = false;
  if (const std::exception_ptr p = std::current_exception()) {
    try {
      std::rethrow_exception(p);
    } catch (const std::bad_alloc&) {
      memorija = true;
    } catch (...) {
    }
  }
  static constexpr char NemaMemorije[] = "Nema dovoljno memorije; proračun je prekinut.\n";
  static constexpr char Unutarnja[] = "Unutarnja greška programa; proračun je prekinut.\n";
  const char* poruka = memorija ? NemaMemorije : Unutarnja;
  const std::size_t duljina = memorija ? sizeof NemaMemorije - 1 : sizeof Unutarnja - 1;
  if (::write(STDERR_FILENO, poruka, duljina) < 0) {
    // nothing more can be told
  }
  ::_exit(1);
}

int Glavni(int argc, char** argv) {
  std::set_terminate(Zavrsi);
  // Under a file-size limit a write must fail with EFBIG and its message, not kill the process.
  std::signal(SIGXFSZ, SIG_IGN);
  // A run is short and allocates in waves (the plate's factor, then the drawings, then the
  // report texts): freed memory is kept for the next wave instead of going back to the system
  // and being faulted in afresh, page by page, which costs more than the work on a cold start.
  // Blocks up to 32 MiB (the most the C library takes) come from the heap, which never shrinks.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  TOpcije opcije;
  try {
    opcije = CitajOpcije(argc, argv);
  } catch (const std::invalid_argument& e) {
    if (*e.what()) std::cerr << e.what() << "\n";
    std::cerr << Uporaba;
    if (!*e.what()) return IspisUspio() ? 0 : 1;
    return 1;
  }
  const int kod = Izvedi(opcije);
  return IspisUspio() ? kod : 1;
}

}  // namespace

int main(int argc, char** argv) {
  ZatvoreniTokovi();
  std::streambuf* const stari = std::cout.rdbuf(&StandardniIzlaz);
  const int kod = Glavni(argc, argv);
  std::cout.rdbuf(stari);  // the buffer above is gone before the library's own at exit
  return kod;
}
