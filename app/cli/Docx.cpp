// --docx: the RTF report converted by LibreOffice, which reads and writes Word's formats; the
// conversion runs before the outputs are committed, so a failure writes nothing.
#include "app/cli/Docx.h"

#include "app/cli/Podproces.h"

#include "core/ZopraTekst.h"
#include "core/ZopraTypes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A folder of its own under the system's temporary folder, removed with everything in it.
class TPrivremenaMapa {
 public:
  TPrivremenaMapa() {
    std::string uzorak = (fs::temp_directory_path() / "zopra-docx-XXXXXX").string();
    if (!mkdtemp(uzorak.data())) {
      const int e = errno;
      throw std::runtime_error("Privremenu mapu za pretvorbu u DOCX nije moguće napraviti: " +
                               zopra::RazlogGreske(e) + ".");
    }
    put_ = uzorak;
  }
  ~TPrivremenaMapa() {
    std::error_code ec;
    fs::remove_all(put_, ec);
  }
  TPrivremenaMapa(const TPrivremenaMapa&) = delete;
  TPrivremenaMapa& operator=(const TPrivremenaMapa&) = delete;
  const fs::path& Put() const { return put_; }

 private:
  fs::path put_;
};

std::chrono::seconds RokDocx() {
  const char* v = std::getenv("ZOPRA_ROK_DOCX");
  const double s = v ? zopra::CitajBroj(v, 180) : 180;
  return std::chrono::seconds(s >= 1 && s <= 3600 ? static_cast<long long>(s) : 180);
}

}  // namespace

fs::path LibreOffice() {
  const char* put = std::getenv("PATH");
  std::string mape = put ? put : "";
  for (const char* ime : {"soffice", "libreoffice"}) {
    std::size_t od = 0;
    while (od <= mape.size()) {
      const std::size_t kraj = std::min(mape.find(':', od), mape.size());
      const fs::path p = fs::path(mape.substr(od, kraj - od)) / ime;
      if (kraj > od && access(p.c_str(), X_OK) == 0) return p;
      od = kraj + 1;
    }
  }
  return {};
}

std::string RtfUDocx(std::string_view rtf) {
  const fs::path program = LibreOffice();
  if (program.empty())
    throw std::runtime_error(
        "Opcija --docx traži LibreOffice (program soffice), koji nije pronađen; ništa nije "
        "zapisano. Izvještaj u RTF-u otvara i Word.");
  const TPrivremenaMapa mapa;
  const fs::path ulaz = mapa.Put() / "izvjestaj.rtf", izlaz = mapa.Put() / "izvjestaj.docx";
  zopra::PisiDatoteku(ulaz, rtf);
  std::vector<std::string> argumenti{
      program.string(), "-env:UserInstallation=file://" + (mapa.Put() / "profil").string(),
      "--headless",     "--norestore",
      "--convert-to",   "docx:MS Word 2007 XML",
      "--outdir",       mapa.Put().string(),
      ulaz.string()};
  const std::string neuspjeh = "Izvještaj DOCX nije moguće napraviti: LibreOffice ";
  // LibreOffice's messages go nowhere.
  const int status = PokreniSRokom(std::move(argumenti), RokDocx(), true, neuspjeh, neuspjeh,
                                   "; ništa nije zapisano");
  std::error_code ec;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !fs::is_regular_file(izlaz, ec) ||
      fs::file_size(izlaz, ec) == 0)
    throw std::runtime_error(neuspjeh + "nije napravio dokument; ništa nije zapisano.");
  // The document holds the report's pictures: far beyond a project file's bound.
  return zopra::CitajDatoteku(izlaz, std::size_t{1} << 30);
}
