#include "app/cli/Izlazi.h"

#include "app/cli/Podproces.h"

#include "core/ZopraTypes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

fs::path MapaPrograma() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

namespace {

// The longest wait or time limit taken from the environment [s]: one day.
constexpr double NajviseSekundi = 86400;

// A number of seconds from the environment, or zadano when the variable is not set. A value
// that is no number or lies outside 0 < s <= one day is refused naming the variable: a wait of
// "inf" or "0" means nothing a user could have wanted.
std::chrono::milliseconds Sekundi(const char* varijabla, int zadano) {
  const char* v = std::getenv(varijabla);
  if (!v) return std::chrono::seconds(zadano);
  const double s = zopra::CitajBroj(v, std::numeric_limits<double>::quiet_NaN());
  if (!(s > 0 && s <= NajviseSekundi))
    throw std::runtime_error("Varijabla okoline " + std::string(varijabla) + "=\"" +
                             zopra::VidljiviUtf8(std::string_view(v).substr(0, 40)) +
                             "\" nije broj sekundi veći od 0 i najviše 86400 (jedan dan).");
  return std::chrono::milliseconds(std::max<long long>(1, std::llround(s * 1000)));
}

}  // namespace

fs::path ProgramZaSlike() { return MapaPrograma() / "zopra-png"; }

std::chrono::milliseconds CekanjeBrave() { return Sekundi("ZOPRA_CEKANJE", 60); }
std::chrono::milliseconds RokSlika() { return Sekundi("ZOPRA_ROK_PNG", 120); }

void IspisiUpozorenja(std::ostream& greske, const std::string& uvod,
                      const std::vector<std::string>& upozorenja) {
  for (const std::string& w : zopra::OgraniceneNapomene(upozorenja)) greske << uvod << w << "\n";
}

void NapraviMapu(const fs::path& mapa) {
  std::error_code ec;
  if (mapa.empty()) ec = std::make_error_code(std::errc::invalid_argument);
  if (!ec) fs::create_directories(mapa, ec);
  if (ec)
    throw std::runtime_error("Mapu \"" + mapa.string() +
                             "\" nije moguće napraviti: " + zopra::RazlogGreske(ec.value()) + ".");
}

TIzlaziRada::TIzlaziRada(fs::path mapa)
    : mapa_((NapraviMapu(mapa), std::move(mapa))), brava_(mapa_, CekanjeBrave()), skup_(mapa_) {
  zopra::PospremiMapu(mapa_);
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

void TIzlaziRada::DodajPdf(const std::string& imeEmf, const std::string& imePdf, double sirinaMm,
                           double visinaMm, double mjerilo) {
  pdf_.push_back({imeEmf, imePdf, sirinaMm, visinaMm, mjerilo});
}

fs::path TIzlaziRada::PrivremenaEmf(const std::string& imeEmf) const {
  const auto emf = std::find_if(zapisi_.begin(), zapisi_.end(),
                                [&](const TZapis& z) { return z.Cilj == mapa_ / imeEmf; });
  return emf == zapisi_.end() ? fs::path() : emf->Privremena;
}

// One run of the renderer for all pictures: the GUI libraries load once.
void TIzlaziRada::NapraviSlike(double pikselaPoMm, std::ostream& izvjesce) {
  if (png_.empty() && pdf_.empty()) return;
  const fs::path program = ProgramZaSlike();
  std::error_code ec;
  if (!fs::exists(program, ec)) {
    // A PDF asked for is an output of the run: without it the run fails and writes nothing.
    if (!pdf_.empty())
      throw std::runtime_error(
          "PDF nacrta nije moguće napraviti: uz program nema programa za slike zopra-png.");
    izvjesce << "Slike PNG nisu napravljene: uz program nema programa za slike zopra-png.\n";
    return;
  }
  std::vector<std::string> argumenti{program.string(), std::to_string(pikselaPoMm)};
  for (const auto& [imeEmf, imePng] : png_) {
    const fs::path emf = PrivremenaEmf(imeEmf);
    if (emf.empty()) continue;
    argumenti.push_back(emf.string());
    const fs::path cilj = Cilj("Slika", imePng);
    zapisi_.back().Privremena = skup_.Privremena(cilj);
    argumenti.push_back(zapisi_.back().Privremena.string());
  }
  for (const TPdf& p : pdf_) {
    const fs::path emf = PrivremenaEmf(p.Emf);
    if (emf.empty()) continue;
    argumenti.insert(argumenti.end(), {"--pdf", zopra::FmtTocka(2, p.Sirina),
                                       zopra::FmtTocka(2, p.Visina), emf.string()});
    const fs::path cilj = Cilj("Nacrt PDF", p.Pdf);
    zapisi_.back().Privremena = skup_.Privremena(cilj);
    zapisi_.back().Napomena = " (mjerilo 1:" + zopra::FmtZarez(0, p.Mjerilo) + " na listu " +
                              zopra::FmtZarez(0, p.Sirina) + " x " + zopra::FmtZarez(0, p.Visina) +
                              " mm)";
    argumenti.push_back(zapisi_.back().Privremena.string());
  }
  izvjesce.flush();
  const std::string neuspjeh = (pdf_.empty() ? "Slike PNG" : "Slike i PDF") +
                               std::string(" u mapi \"") + mapa_.string() +
                               "\" nije moguće napraviti: program za slike ";
  const int status = PokreniSRokom(std::move(argumenti), RokSlika(), false,
                                   neuspjeh + program.string() + " ", neuspjeh, "");
  if (WIFSIGNALED(status))
    throw std::runtime_error(neuspjeh + "prekinut je signalom " + std::to_string(WTERMSIG(status)) +
                             ".");
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
    throw std::runtime_error(neuspjeh + program.string() + " nije moguće pokrenuti.");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(neuspjeh + "završio je s greškom (izlazni kod " +
                             std::to_string(WEXITSTATUS(status)) + ").");
}

void TIzlaziRada::Potvrdi(double pikselaPoMm, std::ostream& izvjesce,
                          const std::vector<std::string>& imenaSkupa) {
  NapraviSlike(pikselaPoMm, izvjesce);
  for (const TZapis& z : zapisi_) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(z.Privremena, ec)))
      throw std::runtime_error("Datoteku \"" + z.Cilj.string() +
                               "\" nije moguće spremiti: program za slike nije napravio datoteku.");
  }
  std::vector<fs::path> stari;
  for (const std::string& ime : imenaSkupa) {
    const fs::path p = mapa_ / ime;
    std::error_code ec;
    const bool pise = std::ranges::any_of(zapisi_, [&](const TZapis& z) { return z.Cilj == p; });
    const fs::file_status st = fs::symlink_status(p, ec);
    if (pise || !fs::exists(st)) continue;
    // Only a file can be an output of ours: a folder (or a link) of that name is the user's.
    if (!fs::is_regular_file(st)) {
      izvjesce << "Nije uklonjeno: " << zopra::ImeZaPrikaz(p.native())
               << " (nije datoteka ovog programa)\n";
      continue;
    }
    skup_.Ukloni(p);
    stari.push_back(p);
  }
  skup_.Potvrdi();
  for (const TZapis& z : zapisi_)
    izvjesce << z.Oznaka << ": " << zopra::ImeZaPrikaz(z.Cilj.native()) << z.Napomena << "\n";
  for (const fs::path& p : stari)
    izvjesce << "Uklonjeno: " << zopra::ImeZaPrikaz(p.native()) << " (od ranijeg pokretanja)\n";
}
