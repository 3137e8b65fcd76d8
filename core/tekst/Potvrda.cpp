// Committing a set of output files: temporaries renamed into place all or none, with a journal
// that lets the next run bring back one whole set after a commit cut short by the process dying.
#include "core/ZopraTekst.h"
#include "core/ZopraTypes.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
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
// the run; a commit's steps are its renames in order, then the marking of the journal as
// committed, then the removal of the backups.
// ZOPRA_TEST_PAD_OPORAVKA=K: the same for the steps of recovering a folder (its renames and
// removals, counted apart from the commits'): a second crash during a recovery.
// The steps are counted over every commit of the run, whichever thread of a floor run makes it;
// whether a thread is recovering a folder is its own.
struct TKuke {
  TKuke() {
    if (const char* v = std::getenv("ZOPRA_TEST_ODGODA_MS")) odgodaMs = std::atoi(v);
    if (const char* v = std::getenv("ZOPRA_TEST_PAD")) pad = std::atoi(v);
    if (const char* v = std::getenv("ZOPRA_TEST_PAD_OPORAVKA")) padOporavka = std::atoi(v);
  }
  int odgodaMs = 0;
  int pad = 0, padOporavka = 0;
  std::atomic<int> korak{0}, korakOporavka{0};
};

TKuke& Kuke() {
  static TKuke k;
  return k;
}

thread_local bool UOporavku = false;

void Korak() {
  TKuke& k = Kuke();
  if (k.odgodaMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(k.odgodaMs));
  if (UOporavku ? k.padOporavka == ++k.korakOporavka : k.pad == ++k.korak) std::raise(SIGKILL);
}

// Marks the steps made while it lives as steps of a recovery.
struct TOporavak {
  TOporavak() { UOporavku = true; }
  ~TOporavak() { UOporavku = false; }
  TOporavak(const TOporavak&) = delete;
  TOporavak& operator=(const TOporavak&) = delete;
};

// ---- Identity and durability ----

// Which file a name holds (device and inode, not followed through a link): a rename keeps it,
// so the journal can tell the previous file from the new one wherever either stands now.
struct TId {
  bool Postoji = false;
  dev_t Uredjaj = 0;
  ino_t Cvor = 0;
};

TId Id(const fs::path& p) {
  struct stat st {};
  if (p.empty() || ::lstat(p.c_str(), &st) != 0) return {};
  return {true, st.st_dev, st.st_ino};
}

// True when p holds exactly the file id names.
bool Na(const fs::path& p, const TId& id) {
  if (!id.Postoji) return false;
  const TId sad = Id(p);
  return sad.Postoji && sad.Uredjaj == id.Uredjaj && sad.Cvor == id.Cvor;
}

// The file's bytes on the disk before it is renamed into place: after a power loss a name
// never points at a file whose content was still in memory. Throws naming the target.
void SinkronizirajDatoteku(const fs::path& put, const fs::path& prikaz) {
  const int fd = ::open(put.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  const int greska = fd < 0 ? errno : (::fsync(fd) == 0 ? 0 : errno);
  if (fd >= 0) ::close(fd);
  if (greska != 0 && greska != EINVAL) throw std::runtime_error(PorukaPisanja(prikaz, greska));
}

// The folder's names on the disk: the renames made so far survive a power loss. A file system
// that cannot sync a folder (EINVAL) keeps its own order of writes.
void SinkronizirajMapu(const fs::path& mapa) {
  const int fd = ::open(mapa.empty() ? "." : mapa.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

fs::path MapaOd(const fs::path& cilj) {
  return cilj.has_parent_path() ? cilj.parent_path() : fs::path(".");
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

bool Dekodiraj(std::string_view s, std::string& ime) {
  ime.clear();
  if (s == "%") return true;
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
  return !ime.empty() && ime != "." && ime != ".." && ime.find('/') == std::string::npos &&
         ime.find('\0') == std::string::npos;
}

std::string KodirajId(const TId& id) {
  if (!id.Postoji) return "%";
  return std::to_string(id.Uredjaj) + ":" + std::to_string(id.Cvor);
}

bool DekodirajId(std::string_view s, TId& id) {
  id = {};
  if (s == "%") return true;
  const std::size_t dvotocka = s.find(':');
  if (dvotocka == std::string_view::npos) return false;
  unsigned long long u = 0, c = 0;
  const std::string_view a = s.substr(0, dvotocka), b = s.substr(dvotocka + 1);
  const auto ra = std::from_chars(a.data(), a.data() + a.size(), u);
  const auto rb = std::from_chars(b.data(), b.data() + b.size(), c);
  if (a.empty() || b.empty() || ra.ec != std::errc() || ra.ptr != a.data() + a.size() ||
      rb.ec != std::errc() || rb.ptr != b.data() + b.size())
    return false;
  id = {true, static_cast<dev_t>(u), static_cast<ino_t>(c)};
  return true;
}

// A temporary or a backup of cilj exactly as PrivremenoIme names it: ".<cilj>.<digits><ext>".
bool JeNaseImeZa(const std::string& ime, const std::string& cilj, std::string_view nastavak) {
  const std::string pocetak = "." + cilj + ".";
  if (!ime.starts_with(pocetak) || !ime.ends_with(nastavak)) return false;
  const std::string_view broj =
      std::string_view(ime).substr(pocetak.size(), ime.size() - pocetak.size() - nastavak.size());
  return !broj.empty() && broj.size() <= 9 &&
         broj.find_first_not_of("0123456789") == std::string_view::npos;
}

constexpr std::string_view ZaglavljePripreme = "zopra-dnevnik 2 priprema\n",
                           ZaglavljePotvrde = "zopra-dnevnik 2 potvrdjeno\n",
                           KrajDnevnika = "kraj\n";

[[noreturn]] void OstecenDnevnik(const fs::path& dnevnik) {
  throw std::runtime_error("Dnevnik prekinutog spremanja \"" + Prikaz(dnevnik) +
                           "\" je oštećen ili ga nije napisao ovaj program; ništa u mapi nije "
                           "dirano. Provjerite datoteke u mapi i uklonite ga.");
}

}  // namespace

// One target of a commit: its name, the temporary holding its new content and the backup name
// its previous file moves to, with the identity of each file so that neither is ever taken for
// the other.
struct TSkupDatoteka::TStavka {
  fs::path Cilj, Privremena, Prethodna;
  TId NovaId, StaraId;
};

namespace {

using TStavka = TSkupDatoteka::TStavka;

std::string TekstDnevnika(const std::vector<TStavka>& stavke, bool potvrdjeno) {
  std::string t(potvrdjeno ? ZaglavljePotvrde : ZaglavljePripreme);
  for (const TStavka& s : stavke)
    t += Kodiraj(s.Cilj) + " " + Kodiraj(s.Privremena) + " " + Kodiraj(s.Prethodna) + " " +
         KodirajId(s.NovaId) + " " + KodirajId(s.StaraId) + "\n";
  return t + std::string(KrajDnevnika);
}

// The journal of mapa, refused unless it is a regular file of the running user that names only
// targets in this folder and their temporaries and backups of this program's naming.
std::vector<TStavka> CitajDnevnik(const fs::path& mapa, const fs::path& dnevnik, bool& potvrdjeno) {
  struct stat st {};
  if (::lstat(dnevnik.c_str(), &st) != 0) OstecenDnevnik(dnevnik);
  if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
    throw std::runtime_error("Dnevnik prekinutog spremanja \"" + Prikaz(dnevnik) +
                             "\" nije napisao ovaj korisnik" +
                             (S_ISREG(st.st_mode) ? "" : " (nije obična datoteka)") +
                             "; ništa u mapi nije dirano. Provjerite tko piše u mapu i uklonite "
                             "ga.");
  std::string tekst;
  try {
    tekst = CitajDatoteku(dnevnik);
  } catch (const std::runtime_error&) {
    OstecenDnevnik(dnevnik);
  }
  potvrdjeno = tekst.starts_with(ZaglavljePotvrde);
  if ((!potvrdjeno && !tekst.starts_with(ZaglavljePripreme)) || !tekst.ends_with(KrajDnevnika))
    OstecenDnevnik(dnevnik);
  std::string_view ostatak =
      std::string_view(tekst).substr((potvrdjeno ? ZaglavljePotvrde : ZaglavljePripreme).size());
  ostatak.remove_suffix(KrajDnevnika.size());
  std::vector<TStavka> stavke;
  while (!ostatak.empty()) {
    const std::size_t kraj = ostatak.find('\n');
    if (kraj == std::string_view::npos) OstecenDnevnik(dnevnik);
    std::string_view red = ostatak.substr(0, kraj);
    ostatak.remove_prefix(kraj + 1);
    std::string_view polja[5];
    for (int i = 0; i < 5; ++i) {
      const std::size_t razmak = i < 4 ? red.find(' ') : red.size();
      if (razmak == std::string_view::npos) OstecenDnevnik(dnevnik);
      polja[i] = red.substr(0, razmak);
      red.remove_prefix(i < 4 ? razmak + 1 : razmak);
    }
    std::string cilj, nova, stara;
    TStavka s;
    if (!Dekodiraj(polja[0], cilj) || !Dekodiraj(polja[1], nova) || !Dekodiraj(polja[2], stara) ||
        !DekodirajId(polja[3], s.NovaId) || !DekodirajId(polja[4], s.StaraId))
      OstecenDnevnik(dnevnik);
    // Only a visible name of the folder is an output; its temporary and backup are ours by
    // name, and a name is recorded exactly when its file's identity is.
    if (cilj.empty() || cilj.front() == '.' || nova.empty() == s.NovaId.Postoji ||
        stara.empty() == s.StaraId.Postoji || (!nova.empty() && !JeNaseImeZa(nova, cilj, ".tmp")) ||
        (!stara.empty() && !JeNaseImeZa(stara, cilj, ".old")))
      OstecenDnevnik(dnevnik);
    s.Cilj = mapa / cilj;
    if (!nova.empty()) s.Privremena = mapa / nova;
    if (!stara.empty()) s.Prethodna = mapa / stara;
    stavke.push_back(std::move(s));
  }
  return stavke;
}

[[noreturn]] void NijeMoguceVratiti(const fs::path& mapa, const fs::path& cilj, int greska) {
  throw std::runtime_error("Prekinuto spremanje u mapi \"" + Prikaz(mapa) +
                           "\" nije moguće vratiti: \"" + Prikaz(cilj) +
                           "\": " + RazlogGreske(greska) + ".");
}

void Preimenuj(const fs::path& mapa, const fs::path& iz, const fs::path& u, const fs::path& cilj) {
  Korak();
  if (::rename(iz.c_str(), u.c_str()) != 0) NijeMoguceVratiti(mapa, cilj, errno);
}

// Brings a folder whose commit was cut short (by a failed rename, or by the process dying) back
// to one whole set, the journal telling which file is which.
//
// The invariant, at every instant of a commit and of this recovery, a second one cut short
// included: the names of the set hold the whole previous set or the whole new one, each file
// being at its name or at its temporary or backup name, where the journal finds it by identity.
// Hence:
// - before the commit instant (the journal marked "potvrdjeno") the previous set comes back when
//   every previous file is found; a previous file is never removed then, a new file only when
//   its identity proves it new;
// - when a previous file is gone (someone removed our backup) the new set is completed instead,
//   provided every new file is found, and the journal is marked committed before anything of
//   the previous set is removed;
// - when neither set is whole, or a name holds a file that is neither, nothing is touched.
// Each step is a rename or a removal that a repetition finds done, so this may be cut short and
// run again any number of times.
void Oporavi(const fs::path& mapa, std::vector<TStavka>& stavke, bool& potvrdjeno,
             const fs::path& dnevnik) {
  if (!potvrdjeno) {
    for (const TStavka& s : stavke)
      if (Postoji(s.Cilj) && !Na(s.Cilj, s.StaraId) && !Na(s.Cilj, s.NovaId))
        throw std::runtime_error("Prekinuto spremanje u mapi \"" + Prikaz(mapa) +
                                 "\" nije moguće vratiti: na mjestu \"" + Prikaz(s.Cilj) +
                                 "\" je datoteka koja nije ni prethodna ni nova; ništa nije "
                                 "dirano. Provjerite datoteke u mapi i uklonite dnevnik.");
    const bool natrag = std::ranges::all_of(stavke, [](const TStavka& s) {
      return !s.StaraId.Postoji || Na(s.Cilj, s.StaraId) || Na(s.Prethodna, s.StaraId);
    });
    if (natrag) {
      for (auto s = stavke.rbegin(); s != stavke.rend(); ++s) {
        if (Na(s->Prethodna, s->StaraId)) {
          Preimenuj(mapa, s->Prethodna, s->Cilj, s->Cilj);
        } else if (!s->StaraId.Postoji && Na(s->Cilj, s->NovaId)) {
          Korak();
          if (::unlink(s->Cilj.c_str()) != 0) NijeMoguceVratiti(mapa, s->Cilj, errno);
        }
      }
      SinkronizirajMapu(mapa);
      for (const TStavka& s : stavke) {
        if (!Na(s.Privremena, s.NovaId)) continue;
        Korak();
        ::unlink(s.Privremena.c_str());
      }
      return;
    }
    const auto nedostaje = std::ranges::find_if(stavke, [](const TStavka& s) {
      return s.NovaId.Postoji && !Na(s.Cilj, s.NovaId) && !Na(s.Privremena, s.NovaId);
    });
    if (nedostaje != stavke.end() || dnevnik.empty())
      throw std::runtime_error(
          "Prekinuto spremanje u mapi \"" + Prikaz(mapa) +
          "\" nije moguće ni vratiti ni dovršiti: nedostaju i prethodne i nove datoteke (uklonio "
          "ih je netko drugi); ništa nije dirano. Provjerite datoteke u mapi i uklonite dnevnik.");
    for (const TStavka& s : stavke) {
      if (Na(s.Privremena, s.NovaId))
        Preimenuj(mapa, s.Privremena, s.Cilj, s.Cilj);
      else if (!s.NovaId.Postoji && Na(s.Cilj, s.StaraId))
        Preimenuj(mapa, s.Cilj, s.Prethodna, s.Cilj);
    }
    SinkronizirajMapu(mapa);
    Korak();
    PisiDatoteku(dnevnik, TekstDnevnika(stavke, true));
    potvrdjeno = true;
  }
  Korak();
  for (const TStavka& s : stavke) {
    std::error_code ec;
    if (Na(s.Prethodna, s.StaraId)) fs::remove_all(s.Prethodna, ec);
  }
}

}  // namespace

// ---- TSkupDatoteka ----

TSkupDatoteka::TSkupDatoteka() = default;
TSkupDatoteka::TSkupDatoteka(fs::path mapaDnevnika) : mapaDnevnika_(std::move(mapaDnevnika)) {}

TSkupDatoteka::~TSkupDatoteka() {
  if (potvrdjen_) return;
  for (const TStavka& s : stavke_) UkloniTiho(s.Privremena);
}

fs::path TSkupDatoteka::Privremena(const fs::path& cilj) {
  stavke_.push_back({cilj, PrivremenoIme(cilj, ".tmp"), {}, {}, {}});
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

void TSkupDatoteka::Ukloni(const fs::path& cilj) { stavke_.push_back({cilj, {}, {}, {}, {}}); }

void TSkupDatoteka::Potvrdi() {
  // Everything that can be checked is checked before the first rename.
  for (TStavka& s : stavke_) {
    if (s.Privremena.empty()) continue;
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(s.Cilj, ec)))
      throw std::runtime_error(PorukaPisanja(s.Cilj, EISDIR));
    s.NovaId = Id(s.Privremena);
    if (!s.NovaId.Postoji) throw std::runtime_error(PorukaPisanja(s.Cilj, ENOENT));
    SinkronizirajDatoteku(s.Privremena, s.Cilj);
  }
  // One file alone needs no journal: a rename over the target is atomic.
  if (mapaDnevnika_.empty() && stavke_.size() == 1 && !stavke_[0].Privremena.empty()) {
    if (::rename(stavke_[0].Privremena.c_str(), stavke_[0].Cilj.c_str()) != 0)
      throw std::runtime_error(PorukaPisanja(stavke_[0].Cilj, errno));
    potvrdjen_ = true;
    SinkronizirajMapu(MapaOd(stavke_[0].Cilj));
    return;
  }
  for (TStavka& s : stavke_) {
    s.StaraId = Id(s.Cilj);
    if (s.StaraId.Postoji) s.Prethodna = PrivremenoIme(s.Cilj, ".old");
  }
  const fs::path dnevnik = mapaDnevnika_.empty() ? fs::path() : mapaDnevnika_ / ImeDnevnika;
  if (!dnevnik.empty()) PisiDatoteku(dnevnik, TekstDnevnika(stavke_, false));
  // Step 2i moves the previous file aside, step 2i + 1 moves the new one in.
  for (std::size_t k = 0; k < 2 * stavke_.size(); ++k) {
    const TStavka& s = stavke_[k / 2];
    const bool uklanjanje = k % 2 == 0;
    if (uklanjanje ? s.Prethodna.empty() : s.Privremena.empty()) continue;
    Korak();
    const int uspjeh = uklanjanje ? ::rename(s.Cilj.c_str(), s.Prethodna.c_str())
                                  : ::rename(s.Privremena.c_str(), s.Cilj.c_str());
    if (uspjeh == 0) continue;
    const int greska = errno;
    bool potvrdjeno = false;
    Oporavi(MapaOd(s.Cilj), stavke_, potvrdjeno, {});
    UkloniTiho(dnevnik);
    throw std::runtime_error(PorukaPisanja(s.Cilj, greska));
  }
  const fs::path mapa = MapaOd(stavke_.front().Cilj);
  SinkronizirajMapu(mapa);
  Korak();
  if (!dnevnik.empty()) {
    try {
      PisiDatoteku(dnevnik, TekstDnevnika(stavke_, true));  // the instant of the commit
    } catch (const std::runtime_error&) {
      bool potvrdjeno = false;
      Oporavi(mapa, stavke_, potvrdjeno, {});
      UkloniTiho(dnevnik);
      throw;
    }
  }
  potvrdjen_ = true;
  bool potvrdjeno = true;
  Oporavi(mapa, stavke_, potvrdjeno, dnevnik);  // the backups go
  UkloniTiho(dnevnik);
  SinkronizirajMapu(mapa);
}

// ---- Leftovers ----

void PospremiMapu(const fs::path& mapa) {
  const fs::path dnevnik = mapa / ImeDnevnika;
  if (Postoji(dnevnik)) {
    bool potvrdjeno = false;
    std::vector<TStavka> stavke = CitajDnevnik(mapa, dnevnik, potvrdjeno);
    const TOporavak oporavak;
    Oporavi(mapa, stavke, potvrdjeno, dnevnik);
    Korak();
    if (::unlink(dnevnik.c_str()) != 0 && errno != ENOENT)
      throw std::runtime_error(PorukaPisanja(dnevnik, errno));
    SinkronizirajMapu(mapa);
  }
  // Temporaries and backups a dead run left: regular files of ours only, never a folder.
  std::error_code ec;
  for (fs::directory_iterator i(mapa, ec), kraj; !ec && i != kraj; i.increment(ec)) {
    if (!JeNasOstatak(i->path().filename().string())) continue;
    struct stat st {};
    if (::lstat(i->path().c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
      ::unlink(i->path().c_str());
  }
  if (ec)
    throw std::runtime_error("Mapu \"" + mapa.string() +
                             "\" nije moguće pročitati: " + RazlogGreske(ec.value()) + ".");
}

void UkloniOstatkeSpremanja(const fs::path& cilj) {
  const fs::path mapa = MapaOd(cilj);
  // Appended piece by piece: GCC 12's optimiser warns of an overlap in a chain of operator+.
  std::string pocetak = ".";
  pocetak += cilj.filename().string();
  pocetak += '.';
  const auto granica = fs::file_time_type::clock::now() - std::chrono::minutes(1);
  std::error_code ec;
  for (fs::directory_iterator i(mapa, ec), kraj; !ec && i != kraj; i.increment(ec)) {
    const std::string ime = i->path().filename().string();
    if (!ime.starts_with(pocetak) || !JeNasOstatak(ime) || !ime.ends_with(".tmp")) continue;
    struct stat st {};
    std::error_code ec2;
    if (::lstat(i->path().c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        fs::last_write_time(i->path(), ec2) < granica && !ec2)
      ::unlink(i->path().c_str());
  }
}

}  // namespace zopra
