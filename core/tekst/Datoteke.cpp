#include "core/ZopraTekst.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <stdexcept>
#include <system_error>

namespace zopra {

namespace fs = std::filesystem;

namespace {

std::string OpisVelicine(std::size_t bajtova) {
  if (bajtova % (std::size_t{1} << 20) == 0) return std::to_string(bajtova >> 20) + " MiB";
  return std::to_string(bajtova) + " bajtova";
}

[[noreturn]] void Prevelika(const fs::path& p, std::size_t najvise) {
  throw TOdbijenaDatoteka("Datoteka \"" + p.string() + "\" je veća od " + OpisVelicine(najvise) +
                          " i nije učitana.");
}

}  // namespace

std::string RazlogGreske(int broj) {
  switch (broj) {
    case ENOSPC:
      return "na disku nema mjesta";
#ifdef EDQUOT
    case EDQUOT:
      return "prekoračena je kvota diska";
#endif
    case EFBIG:
      return "datoteka bi bila veća od dopuštene veličine";
    case EACCES:
    case EPERM:
      return "nema dozvole pristupa";
    case EROFS:
      return "disk je samo za čitanje";
    case EISDIR:
      return "na tom mjestu je mapa";
    case ENOENT:
      return "mapa ne postoji";
    case ENOTDIR:
    case EEXIST:
      return "na putu je datoteka gdje treba biti mapa";
    case ENAMETOOLONG:
      return "ime je predugo";
    case EIO:
      return "greška ulaza/izlaza na disku";
    case EMFILE:
    case ENFILE:
      return "otvoreno je previše datoteka";
    case ELOOP:
      return "simboličke veze čine petlju";
    case EINVAL:
      return "ime ili vrijednost nije valjana";
    case EBADF:
      return "izlaz nije otvoren";
    case EPIPE:
      return "druga strana cijevi je zatvorena";
    case ENOTEMPTY:
      return "mapa nije prazna";
    case EXDEV:
      return "cilj je na drugom disku";
    case EMLINK:
      return "previše je veza na datoteku";
    case EBUSY:
    case ETXTBSY:
      return "datoteka je zauzeta";
    case ENOMEM:
      return "nema dovoljno memorije";
    case ENXIO:
    case ENODEV:
      return "uređaj ne postoji";
    case ETIMEDOUT:
      return "isteklo je vrijeme čekanja";
    case EAGAIN:
      return "sredstvo je privremeno nedostupno";
    default:
      return "greška sustava " + std::to_string(broj);
  }
}

std::string PorukaPisanja(const fs::path& p, int broj) {
  return "Datoteku \"" + ImeZaPrikaz(p.native()) +
         "\" nije moguće spremiti: " + RazlogGreske(broj) + ".";
}

std::string CitajDatoteku(const fs::path& p, std::size_t najvise) {
  // Opened without waiting: a pipe would otherwise block the open until a writer comes.
  const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int greska = errno;
    throw std::runtime_error("Datoteku \"" + p.string() +
                             "\" nije moguće otvoriti: " + RazlogGreske(greska) + ".");
  }
  struct Zatvori {
    int fd;
    ~Zatvori() { ::close(fd); }
  } zatvori{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int greska = errno;
    throw std::runtime_error("Datoteku \"" + p.string() +
                             "\" nije moguće otvoriti: " + RazlogGreske(greska) + ".");
  }
  if (S_ISDIR(st.st_mode))  // a folder is no file to read
    throw std::runtime_error("Datoteku \"" + p.string() +
                             "\" nije moguće otvoriti: " + RazlogGreske(EISDIR) + ".");
  if (!S_ISREG(st.st_mode))
    throw TOdbijenaDatoteka("Datoteka \"" + p.string() +
                            "\" nije obična datoteka (cijev, uređaj ili utičnica) i nije učitana.");
  if (static_cast<std::uint64_t>(st.st_size) > najvise) Prevelika(p, najvise);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // Read at most one byte past the bound: the file may grow while it is read.
  std::string sadrzaj;
  char komad[16384];
  for (;;) {
    const ssize_t n = ::read(fd, komad, sizeof komad);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int greska = errno;
      throw std::runtime_error("Datoteku \"" + p.string() +
                               "\" nije moguće pročitati: " + RazlogGreske(greska) + ".");
    }
    sadrzaj.append(komad, static_cast<std::size_t>(n));
    if (sadrzaj.size() > najvise) Prevelika(p, najvise);
  }
  return sadrzaj;
}

std::string VidljiviUtf8(std::string_view bajtovi) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string izlaz;
  izlaz.reserve(bajtovi.size());
  std::size_t i = 0;
  while (i < bajtovi.size()) {
    // The longest well-formed sequence that starts here (1 to 4 bytes), or one stray byte.
    std::size_t duljina = 1;
    for (std::size_t n = 1; n <= 4 && i + n <= bajtovi.size(); ++n) {
      if (JeValjaniUtf8(bajtovi.substr(i, n))) {
        duljina = n;
        break;
      }
    }
    const std::string_view dio = bajtovi.substr(i, duljina);
    if (duljina == 1 && static_cast<unsigned char>(dio[0]) >= 0x80) {
      const auto b = static_cast<unsigned char>(dio[0]);
      izlaz += "\\x";
      izlaz += Hex[b >> 4];
      izlaz += Hex[b & 15];
    } else {
      izlaz.append(dio);
    }
    i += duljina;
  }
  return izlaz;
}

std::string Prikaz(const fs::path& p) { return VidljiviUtf8(p.native()); }

std::string ImeZaPrikaz(std::string_view bajtovi) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string s;
  std::size_t i = 0;
  while (i < bajtovi.size()) {
    const std::size_t pocetak = i;
    const char32_t z = SljedeciZnak(bajtovi, i);
    const bool zalutao = z == 0xFFFD && i - pocetak == 1;
    if (zalutao || z < 0x20 || (z >= 0x7F && z <= 0x9F) || z == '\\') {
      for (std::size_t k = pocetak; k < i; ++k) {
        const auto b = static_cast<unsigned char>(bajtovi[k]);
        s += "\\x";
        s += Hex[b >> 4];
        s += Hex[b & 15];
      }
    } else {
      s.append(bajtovi.substr(pocetak, i - pocetak));
    }
  }
  return s;
}

void PisiDatoteku(const fs::path& p, std::string_view bajtovi) {
  TSkupDatoteka skup;
  skup.Pisi(p, bajtovi);
  skup.Potvrdi();
}

// ---- TIzlaznaDatoteka ----

TIzlaznaDatoteka::TIzlaznaDatoteka(const fs::path& put, const fs::path& prikaz)
    : put_(put), prikaz_(prikaz) {
  errno = 0;
  f_ = std::fopen(put.c_str(), "wb");
  if (!f_) throw std::runtime_error(PorukaPisanja(prikaz_, errno));
}

TIzlaznaDatoteka::TIzlaznaDatoteka(TIzlaznaDatoteka&& d) noexcept
    : f_(d.f_), put_(std::move(d.put_)), prikaz_(std::move(d.prikaz_)) {
  d.f_ = nullptr;
}

TIzlaznaDatoteka::~TIzlaznaDatoteka() {
  if (f_) std::fclose(f_);
}

void TIzlaznaDatoteka::Pisi(std::string_view bajtovi) {
  if (!f_) throw std::runtime_error(PorukaPisanja(prikaz_, EBADF));
  errno = 0;
  if (std::fwrite(bajtovi.data(), 1, bajtovi.size(), f_) != bajtovi.size())
    throw std::runtime_error(PorukaPisanja(prikaz_, errno));
}

void TIzlaznaDatoteka::Zatvori() {
  if (!f_) return;
  errno = 0;
  const bool ispravno = std::fflush(f_) == 0 && !std::ferror(f_);
  const int greska = errno;
  const bool zatvorena = std::fclose(f_) == 0;
  f_ = nullptr;
  if (!ispravno || !zatvorena)
    throw std::runtime_error(PorukaPisanja(prikaz_, greska ? greska : errno));
}

namespace {

// A warning's kind: its text without numbers and without what stands in double quotes.
std::string VrstaNapomene(std::string_view n) {
  std::string v;
  bool uNavodnicima = false;
  for (const char c : n) {
    if (c == '"') {
      uNavodnicima = !uNavodnicima;
      v += c;
    } else if (!uNavodnicima && (c < '0' || c > '9')) {
      v += c;
    }
  }
  return v;
}

}  // namespace

std::vector<std::string> OgraniceneNapomene(const std::vector<std::string>& napomene,
                                            std::size_t poVrsti, std::size_t ukupno) {
  struct TVrsta {
    std::size_t pokazano = 0, izostavljeno = 0, mjesto = 0;  // mjesto: of its "i još" line
  };
  std::map<std::string, TVrsta> vrste;
  std::vector<std::string> izlaz;
  for (const std::string& n : napomene) {
    TVrsta& v = vrste[VrstaNapomene(n)];
    if (v.pokazano < poVrsti) {
      ++v.pokazano;
      izlaz.push_back(n);
    } else if (v.izostavljeno++ == 0) {
      v.mjesto = izlaz.size();
      izlaz.emplace_back();
    }
  }
  for (const auto& [_, v] : vrste)
    if (v.izostavljeno > 0)
      izlaz[v.mjesto] = "… i još " + std::to_string(v.izostavljeno) + " takvih napomena.";
  // Many kinds at once (a file of another format read as a project): a bound in all.
  if (izlaz.size() > ukupno) {
    const std::size_t ostatak = izlaz.size() - ukupno;
    izlaz.resize(ukupno);
    izlaz.push_back("… i još " + std::to_string(ostatak) + " redaka napomena.");
  }
  return izlaz;
}

std::string TekstZaIspis(std::string_view utf8) {
  std::string izlaz;
  izlaz.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t pocetak = i;
    const char32_t z = SljedeciZnak(utf8, i);
    if (z < 0x20 || (z >= 0x7F && z <= 0x9F))
      izlaz += ' ';
    else
      izlaz.append(utf8.substr(pocetak, i - pocetak));  // a stray byte stays for the writer
  }
  return izlaz;
}

}  // namespace zopra
