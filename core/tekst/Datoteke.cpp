#include "core/ZopraTekst.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace zopra {

namespace fs = std::filesystem;

std::string CitajDatoteku(const fs::path& p) {
  std::error_code ec;
  std::ifstream ulaz(p, std::ios::binary);
  // A folder opens as a stream on Linux and reads as empty: it is no file to read.
  if (!ulaz || fs::is_directory(p, ec))
    throw std::runtime_error("Datoteku \"" + p.string() + "\" nije moguće otvoriti.");
  std::string sadrzaj((std::istreambuf_iterator<char>(ulaz)), std::istreambuf_iterator<char>());
  if (ulaz.bad())
    throw std::runtime_error("Datoteku \"" + p.string() + "\" nije moguće pročitati.");
  return sadrzaj;
}

void PisiDatoteku(const fs::path& p, std::string_view bajtovi) {
  const fs::path mapa = p.has_parent_path() ? p.parent_path() : fs::path(".");
  std::random_device izvor;
  const fs::path privremena =
      mapa / ("." + p.filename().string() + "." + std::to_string(izvor()) + ".tmp");
  const std::string greska = "Datoteku \"" + p.string() + "\" nije moguće spremiti.";
  {
    std::ofstream izlaz(privremena, std::ios::binary | std::ios::trunc);
    if (!izlaz) throw std::runtime_error(greska);
    izlaz.write(bajtovi.data(), static_cast<std::streamsize>(bajtovi.size()));
    izlaz.flush();
    if (!izlaz) {
      izlaz.close();
      std::error_code ec;
      fs::remove(privremena, ec);
      throw std::runtime_error(greska);
    }
  }
  std::error_code ec;
  fs::rename(privremena, p, ec);
  if (ec) {
    std::error_code ec2;
    fs::remove(privremena, ec2);
    throw std::runtime_error(greska);
  }
}

}  // namespace zopra
