#include "app/cli/Izlazi.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>

extern char** environ;

namespace fs = std::filesystem;

fs::path MapaPrograma() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

TIzlaziRada::TIzlaziRada(fs::path mapa) : mapa_(std::move(mapa)) {
  std::error_code ec;
  fs::create_directories(mapa_, ec);
  if (ec)
    throw std::runtime_error("Mapu \"" + mapa_.string() +
                             "\" nije moguće napraviti: " + zopra::RazlogGreske(ec.value()) + ".");
}

fs::path TIzlaziRada::Cilj(std::string_view oznaka, const std::string& ime) {
  const fs::path cilj = mapa_ / ime;
  zapisi_.push_back({std::string(oznaka), cilj, {}, {}});
  return cilj;
}

void TIzlaziRada::Pisi(std::string_view oznaka, const std::string& ime, std::string_view bajtovi,
                       std::string_view napomena) {
  const fs::path cilj = Cilj(oznaka, ime);
  zapisi_.back().Privremena = skup_.Pisi(cilj, bajtovi);
  zapisi_.back().Napomena = napomena;
}

zopra::TIzlaznaDatoteka TIzlaziRada::Otvori(std::string_view oznaka, const std::string& ime,
                                            std::string_view napomena) {
  const fs::path cilj = Cilj(oznaka, ime);
  zopra::TIzlaznaDatoteka d = skup_.Otvori(cilj);
  zapisi_.back().Privremena = d.Put();
  zapisi_.back().Napomena = napomena;
  return d;
}

void TIzlaziRada::DodajPng(const std::string& imeEmf, const std::string& imePng) {
  png_.emplace_back(imeEmf, imePng);
}

// One run of the renderer for all pictures: the GUI libraries load once.
void TIzlaziRada::NapraviPng(double pikselaPoMm, std::ostream& izvjesce) {
  if (png_.empty()) return;
  const fs::path program = MapaPrograma() / "zopra-png";
  std::error_code ec;
  if (!fs::exists(program, ec)) {
    izvjesce << "Slike PNG nisu napravljene: uz program nema programa za slike zopra-png.\n";
    return;
  }
  std::vector<std::string> argumenti{program.string(), std::to_string(pikselaPoMm)};
  for (const auto& [imeEmf, imePng] : png_) {
    const auto emf = std::find_if(zapisi_.begin(), zapisi_.end(),
                                  [&](const TZapis& z) { return z.Cilj == mapa_ / imeEmf; });
    if (emf == zapisi_.end()) continue;
    argumenti.push_back(emf->Privremena.string());
    const fs::path cilj = Cilj("Slika", imePng);
    zapisi_.back().Privremena = skup_.Privremena(cilj);
    argumenti.push_back(zapisi_.back().Privremena.string());
  }
  std::vector<char*> argv;
  for (std::string& a : argumenti) argv.push_back(a.data());
  argv.push_back(nullptr);
  izvjesce.flush();
  pid_t pid = 0;
  int status = 0;
  const int greska = posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  const bool uspjelo = greska == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
                       WEXITSTATUS(status) == 0;
  if (!uspjelo)
    throw std::runtime_error("Slike PNG u mapi \"" + mapa_.string() +
                             "\" nije moguće napraviti: program za slike zopra-png nije uspio.");
}

void TIzlaziRada::Potvrdi(double pikselaPoMm, std::ostream& izvjesce) {
  NapraviPng(pikselaPoMm, izvjesce);
  skup_.Potvrdi();
  for (const TZapis& z : zapisi_)
    izvjesce << z.Oznaka << ": " << z.Cilj.string() << z.Napomena << "\n";
}
