// Committing a set of output files: temporaries renamed into place all or none, with a journal
// that lets the next run undo a commit cut short by the process dying; and the folder lock that
// keeps two runs from committing into one folder at once.
#include "core/ZopraTekst.h"
#include "core/ZopraTypes.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace zopra {

namespace fs = std::filesystem;

namespace {

// ---- Names ----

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

// ".<name>.<digits>.tmp" or ".old": a temporary or a backup this program made.
bool JeNasOstatak(const std::string& ime) {
  if (ime.size() < 8 || ime.front() != '.') return false;
  if (!ime.ends_with(".tmp") && !ime.ends_with(".old")) return false;
  const std::string_view bez = std::string_view(ime).substr(0, ime.size() - 4);
  const std::size_t tocka = bez.rfind('.');
  if (tocka == std::string_view::npos || tocka < 2) return false;
  const std::string_view broj = bez.substr(tocka + 1);
  return !broj.empty() && broj.size() <= 9 &&
         broj.find_first_not_of("0123456789") == std::string_view::npos;
}

bool Postoji(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));  // a dangling link is there as well
}

void UkloniTiho(const fs::path& p) {
  std::error_code ec;
  if (!p.empty()) fs::remove_all(p, ec);
}

// ---- Test hooks: documented test-only variables; no user sets them ----

// ZOPRA_TEST_ODGODA_MS: a pause before each step of a commit, as on a slow network disk.
// ZOPRA_TEST_PAD=K: the process dies (SIGKILL) just before step K, counted over all commits of
// the run; a commit's steps are its renames in order, then the removal of the journal, then the
// removal of the backups.
struct TKuke {
  int odgodaMs = 0;
  int pad = 0;
  int korak = 0;
};

TKuke& Kuke() {
  static TKuke k = [] {
    TKuke t;
    if (const char* v = std::getenv("ZOPRA_TEST_ODGODA_MS")) t.odgodaMs = std::atoi(v);
    if (const char* v = std::getenv("ZOPRA_TEST_PAD")) t.pad = std::atoi(v);
    return t;
  }();
  return k;
}

void Korak() {
  TKuke& k = Kuke();
  ++k.korak;
  if (k.odgodaMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(k.odgodaMs));
  if (k.pad == k.korak) std::raise(SIGKILL);
}

// ---- The journal ----

// A name on one journal line: bytes below '!', '%' and DEL as %XX; "%" alone is no name.
std::string Kodiraj(const fs::path& p) {
  if (p.empty()) return "%";
  static constexpr char Hex[] = "0123456789ABCDEF";
  const std::string ime = p.filename().native();
  std::string s;
  for (const char c : ime) {
    const auto b = static_cast<unsigned char>(c);
    if (b <= ' ' || b == '%' || b == 0x7F) {
      s += '%';
      s += Hex[b >> 4];
      s += Hex[b & 15];
    } else {
      s += c;
    }
  }
  return s;
}

bool Dekodiraj(std::string_view s, const fs::path& mapa, fs::path& p) {
  if (s == "%") {
    p.clear();
    return true;
  }
  std::string ime;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      ime += s[i];
      continue;
    }
    if (i + 2 >= s.size()) return false;
    const std::string dvije(s.substr(i + 1, 2));
    char* kraj = nullptr;
    const long b = std::strtol(dvije.c_str(), &kraj, 16);
    if (kraj != dvije.c_str() + 2) return false;
    ime += static_cast<char>(b);
    i += 2;
  }
  if (ime.empty() || ime == "." || ime == ".." || ime.find('/') != std::string::npos) return false;
  p = mapa / ime;
  return true;
}

constexpr std::string_view ZaglavljeDnevnika = "zopra-dnevnik 1\n", KrajDnevnika = "kraj\n";

std::string TekstDnevnika(const std::vector<fs::path>& cilj, const std::vector<fs::path>& nova,
                          const std::vector<fs::path>& stara) {
  std::string t(ZaglavljeDnevnika);
  for (std::size_t i = 0; i < cilj.size(); ++i)
    t += Kodiraj(cilj[i]) + " " + Kodiraj(nova[i]) + " " + Kodiraj(stara[i]) + "\n";
  return t + std::string(KrajDnevnika);
}

[[noreturn]] void OstecenDnevnik(const fs::path& dnevnik) {
  throw std::runtime_error("Dnevnik prekinutog spremanja \"" + dnevnik.string() +
                           "\" je oštećen; provjerite datoteke u mapi i uklonite ga.");
}

}  // namespace

// ---- TSkupDatoteka ----

TSkupDatoteka::TSkupDatoteka(fs::path mapaDnevnika) : mapaDnevnika_(std::move(mapaDnevnika)) {}

TSkupDatoteka::~TSkupDatoteka() {
  if (potvrdjen_) return;
  for (const TStavka& s : stavke_) UkloniTiho(s.Privremena);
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

void TSkupDatoteka::Ukloni(const fs::path& cilj) { stavke_.push_back({cilj, {}, {}}); }

// Undoes the first koraka steps of the commit: each new file moved in goes, each previous one
// comes back from its backup.
void TSkupDatoteka::Vrati(std::size_t koraka) {
  for (std::size_t k = koraka; k-- > 0;) {
    TStavka& s = stavke_[k / 2];
    std::error_code ec;
    if (k % 2 == 1 && !s.Privremena.empty()) fs::rename(s.Cilj, s.Privremena, ec);
    if (k % 2 == 0 && !s.Prethodna.empty()) fs::rename(s.Prethodna, s.Cilj, ec);
  }
}

void TSkupDatoteka::Potvrdi() {
  std::error_code ec;
  // Everything that can be checked is checked before the first rename.
  for (const TStavka& s : stavke_) {
    if (s.Privremena.empty()) continue;
    if (fs::is_directory(fs::symlink_status(s.Cilj, ec)))
      throw std::runtime_error(PorukaPisanja(s.Cilj, EISDIR));
    if (!Postoji(s.Privremena)) throw std::runtime_error(PorukaPisanja(s.Cilj, ENOENT));
  }
  // One file alone needs no journal: a rename over the target is atomic.
  if (mapaDnevnika_.empty() && stavke_.size() == 1 && !stavke_[0].Privremena.empty()) {
    fs::rename(stavke_[0].Privremena, stavke_[0].Cilj, ec);
    if (ec) throw std::runtime_error(PorukaPisanja(stavke_[0].Cilj, ec.value()));
    potvrdjen_ = true;
    return;
  }
  for (TStavka& s : stavke_)
    if (Postoji(s.Cilj)) s.Prethodna = PrivremenoIme(s.Cilj, ".old");
  const fs::path dnevnik = mapaDnevnika_.empty() ? fs::path() : mapaDnevnika_ / ImeDnevnika;
  if (!dnevnik.empty()) {
    std::vector<fs::path> cilj, nova, stara;
    for (const TStavka& s : stavke_) {
      cilj.push_back(s.Cilj);
      nova.push_back(s.Privremena);
      stara.push_back(s.Prethodna);
    }
    PisiDatoteku(dnevnik, TekstDnevnika(cilj, nova, stara));
  }
  // Step 2i moves the previous file aside, step 2i + 1 moves the new one in.
  for (std::size_t k = 0; k < 2 * stavke_.size(); ++k) {
    const TStavka& s = stavke_[k / 2];
    const bool uklanjanje = k % 2 == 0;
    if (uklanjanje ? s.Prethodna.empty() : s.Privremena.empty()) continue;
    Korak();
    if (uklanjanje)
      fs::rename(s.Cilj, s.Prethodna, ec);
    else
      fs::rename(s.Privremena, s.Cilj, ec);
    if (!ec) continue;
    const int greska = ec.value();
    Vrati(k);
    UkloniTiho(dnevnik);
    throw std::runtime_error(PorukaPisanja(s.Cilj, greska));
  }
  Korak();
  if (!dnevnik.empty() && !fs::remove(dnevnik, ec)) {  // the instant of the commit
    const int greska = ec ? ec.value() : ENOENT;
    Vrati(2 * stavke_.size());
    UkloniTiho(dnevnik);
    throw std::runtime_error(PorukaPisanja(dnevnik, greska));
  }
  potvrdjen_ = true;
  Korak();
  for (const TStavka& s : stavke_) UkloniTiho(s.Prethodna);
}

// ---- Leftovers ----

void PospremiMapu(const fs::path& mapa) {
  const fs::path dnevnik = mapa / ImeDnevnika;
  if (Postoji(dnevnik)) {
    std::string tekst;
    try {
      tekst = CitajDatoteku(dnevnik);
    } catch (const std::runtime_error&) {
      OstecenDnevnik(dnevnik);
    }
    if (!tekst.starts_with(ZaglavljeDnevnika) || !tekst.ends_with(KrajDnevnika))
      OstecenDnevnik(dnevnik);
    struct TRed {
      fs::path cilj, nova, stara;
    };
    std::vector<TRed> redovi;
    std::string_view ostatak = std::string_view(tekst).substr(ZaglavljeDnevnika.size());
    ostatak.remove_suffix(KrajDnevnika.size());
    while (!ostatak.empty()) {
      const std::size_t kraj = ostatak.find('\n');
      if (kraj == std::string_view::npos) OstecenDnevnik(dnevnik);
      const std::string_view red = ostatak.substr(0, kraj);
      ostatak.remove_prefix(kraj + 1);
      const std::size_t a = red.find(' '), b = red.rfind(' ');
      TRed r;
      if (a == b || !Dekodiraj(red.substr(0, a), mapa, r.cilj) || r.cilj.empty() ||
          !Dekodiraj(red.substr(a + 1, b - a - 1), mapa, r.nova) ||
          !Dekodiraj(red.substr(b + 1), mapa, r.stara))
        OstecenDnevnik(dnevnik);
      redovi.push_back(std::move(r));
    }
    // Back to the previous set: a new file already in place (its temporary gone) leaves, a
    // previous file moved aside returns.
    for (auto r = redovi.rbegin(); r != redovi.rend(); ++r) {
      std::error_code ec;
      if (!r->nova.empty() && !Postoji(r->nova) && Postoji(r->cilj)) fs::remove_all(r->cilj, ec);
      if (!ec && !r->stara.empty() && Postoji(r->stara)) {
        if (Postoji(r->cilj)) fs::remove_all(r->cilj, ec);
        if (!ec) fs::rename(r->stara, r->cilj, ec);
      }
      if (ec)
        throw std::runtime_error("Prekinuto spremanje u mapi \"" + mapa.string() +
                                 "\" nije moguće vratiti: \"" + r->cilj.string() +
                                 "\": " + RazlogGreske(ec.value()) + ".");
    }
    std::error_code ec;
    fs::remove(dnevnik, ec);
    if (ec) throw std::runtime_error(PorukaPisanja(dnevnik, ec.value()));
  }
  std::error_code ec;
  for (fs::directory_iterator i(mapa, ec), kraj; !ec && i != kraj; i.increment(ec))
    if (JeNasOstatak(i->path().filename().string())) UkloniTiho(i->path());
  if (ec)
    throw std::runtime_error("Mapu \"" + mapa.string() +
                             "\" nije moguće pročitati: " + RazlogGreske(ec.value()) + ".");
}

// ---- TBravaMape ----

TBravaMape::TBravaMape(const fs::path& mapa, std::chrono::milliseconds cekanje) {
  const auto rok = std::chrono::steady_clock::now() + cekanje;
  auto nemoguce = [&](int greska) {
    return std::runtime_error("Mapu \"" + mapa.string() + "\" nije moguće zaključati za pisanje: " +
                              RazlogGreske(greska) + ".");
  };
  fd_ = ::open(mapa.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) throw nemoguce(errno);
  bool datoteka = false;
  for (;;) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    const int greska = errno;
    if (greska == EINTR) continue;
    if (greska != EWOULDBLOCK) {
      // A network file system may lock only files opened for writing.
      if (datoteka) {
        ::close(fd_);
        fd_ = -1;
        throw nemoguce(greska);
      }
      ::close(fd_);
      fd_ = ::open((mapa / ".zopra-brava").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
      if (fd_ < 0) throw nemoguce(errno);
      datoteka = true;
      continue;
    }
    if (std::chrono::steady_clock::now() >= rok) {
      ::close(fd_);
      fd_ = -1;
      const auto ms = cekanje.count();
      throw std::runtime_error("U mapu \"" + mapa.string() +
                               "\" upravo sprema drugo pokretanje programa; nakon " +
                               FmtZarez(ms % 1000 ? 1 : 0, static_cast<double>(ms) / 1000) +
                               " s čekanja ovo odustaje. Pokrenite ga ponovno kad ono završi.");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

TBravaMape::~TBravaMape() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace zopra
