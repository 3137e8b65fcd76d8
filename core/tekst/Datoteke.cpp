#include "core/ZopraTekst.h"

#include <cerrno>
#include <fstream>
#include <random>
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
  throw std::runtime_error("Datoteka \"" + p.string() + "\" je veća od " + OpisVelicine(najvise) +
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
    default:
      return "greška sustava " + std::to_string(broj);
  }
}

std::string PorukaPisanja(const fs::path& p, int broj) {
  return "Datoteku \"" + p.string() + "\" nije moguće spremiti: " + RazlogGreske(broj) + ".";
}

std::string CitajDatoteku(const fs::path& p, std::size_t najvise) {
  std::error_code ec;
  // A folder opens as a stream on Linux and reads as empty: it is no file to read.
  const bool mapa = fs::is_directory(p, ec);
  std::ifstream ulaz;
  if (!mapa) ulaz.open(p, std::ios::binary);
  if (mapa || !ulaz)
    throw std::runtime_error("Datoteku \"" + p.string() + "\" nije moguće otvoriti.");
  if (fs::is_regular_file(p, ec) && fs::file_size(p, ec) > najvise && !ec) Prevelika(p, najvise);
  // Read at most one byte past the bound: a device or a pipe has no size to ask beforehand.
  std::string sadrzaj;
  char komad[16384];
  while (ulaz) {
    ulaz.read(komad, sizeof komad);
    sadrzaj.append(komad, static_cast<std::size_t>(ulaz.gcount()));
    if (sadrzaj.size() > najvise) Prevelika(p, najvise);
  }
  if (ulaz.bad())
    throw std::runtime_error("Datoteku \"" + p.string() + "\" nije moguće pročitati.");
  return sadrzaj;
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

// ---- TSkupDatoteka ----

namespace {

fs::path PrivremenoIme(const fs::path& cilj, std::string_view nastavak) {
  thread_local std::mt19937_64 brojevi{std::random_device{}()};
  const fs::path mapa = cilj.has_parent_path() ? cilj.parent_path() : fs::path(".");
  std::string ime = ".";
  ime += cilj.filename().string();
  ime += '.';
  ime += std::to_string(brojevi() % 1000000000);
  ime += nastavak;
  return mapa / ime;
}

void Ukloni(const fs::path& p) {
  std::error_code ec;
  if (!p.empty()) fs::remove(p, ec);
}

}  // namespace

TSkupDatoteka::~TSkupDatoteka() {
  if (potvrdjen_) return;
  for (const TStavka& s : stavke_) Ukloni(s.Privremena);
}

fs::path TSkupDatoteka::Privremena(const fs::path& cilj) {
  stavke_.push_back({cilj, PrivremenoIme(cilj, ".tmp"), {}});
  return stavke_.back().Privremena;
}

TIzlaznaDatoteka TSkupDatoteka::Otvori(const fs::path& cilj) {
  return TIzlaznaDatoteka(Privremena(cilj), cilj);
}

fs::path TSkupDatoteka::Pisi(const fs::path& cilj, std::string_view bajtovi) {
  TIzlaznaDatoteka d = Otvori(cilj);
  d.Pisi(bajtovi);
  d.Zatvori();
  return d.Put();
}

void TSkupDatoteka::Potvrdi() {
  std::error_code ec;
  // Everything that can be checked is checked before the first rename.
  for (const TStavka& s : stavke_)
    if (fs::is_directory(s.Cilj, ec)) throw std::runtime_error(PorukaPisanja(s.Cilj, EISDIR));
  // A second name for each previous file, so that a failed rename can put it back.
  for (TStavka& s : stavke_) {
    s.Postojala = fs::exists(s.Cilj, ec);
    if (!s.Postojala) continue;
    const fs::path veza = PrivremenoIme(s.Cilj, ".old");
    fs::create_hard_link(s.Cilj, veza, ec);
    if (!ec) s.Prethodna = veza;
  }
  for (std::size_t i = 0; i < stavke_.size(); ++i) {
    fs::rename(stavke_[i].Privremena, stavke_[i].Cilj, ec);
    if (!ec) continue;
    const int greska = ec.value();
    for (std::size_t k = 0; k < i; ++k) {  // undo the renames already made
      std::error_code ec2;
      // A previous file without a second name (no hard links on that disk) cannot come back;
      // the new one then stays rather than leaving nothing.
      if (!stavke_[k].Prethodna.empty())
        fs::rename(stavke_[k].Prethodna, stavke_[k].Cilj, ec2);
      else if (!stavke_[k].Postojala)
        Ukloni(stavke_[k].Cilj);
    }
    for (const TStavka& s : stavke_) Ukloni(s.Prethodna);
    throw std::runtime_error(PorukaPisanja(stavke_[i].Cilj, greska));
  }
  potvrdjen_ = true;
  for (const TStavka& s : stavke_) Ukloni(s.Prethodna);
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
