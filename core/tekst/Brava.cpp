// The folder lock that keeps two runs from committing into one folder at once.
#include "core/ZopraTekst.h"
#include "core/ZopraTypes.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace zopra {

namespace fs = std::filesystem;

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
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      // The folder may have been taken away (a floor removing a slab's folder) while this run
      // waited: a lock on a folder no longer at its name keeps no one out, so the run starts
      // again on the folder now there.
      struct stat drzan {
      }, naImenu{};
      if (datoteka || (::fstat(fd_, &drzan) == 0 && ::stat(mapa.c_str(), &naImenu) == 0 &&
                       drzan.st_dev == naImenu.st_dev && drzan.st_ino == naImenu.st_ino))
        return;
      ::close(fd_);
      std::error_code ec;
      fs::create_directories(mapa, ec);
      fd_ = ::open(mapa.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (fd_ < 0) throw nemoguce(errno);
      continue;
    }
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
