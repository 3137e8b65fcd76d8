// No byte sequence may make the EMF reader read outside the bytes, hang or crash; a file it
// accepts is tiled by its records from the header to EMR_EOF, a refused one has a message.
#include "drawing/ZopraEmfCitac.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bajtovi(reinterpret_cast<const char*>(data), size);
  const zopra::TEmfCitanje emf = zopra::CitajEmf(bajtovi);
  if (!emf.Uspjelo()) {
    if (!emf.Zapisi.empty()) std::abort();
    return 0;
  }
  std::size_t pomak = 0;
  for (const zopra::TEmfZapis& z : emf.Zapisi) {
    if (z.Pomak != pomak || z.Velicina < 8 || z.Velicina % 4 != 0) std::abort();
    pomak += z.Velicina;
    if (const auto* t = std::get_if<zopra::TEmfTekst>(&z.Sadrzaj)) {
      if (t->Znakovi.size() != t->Pomaci.size()) std::abort();
    }
  }
  if (pomak != size || emf.Zapisi.front().Tip != zopra::EMR_HEADER ||
      emf.Zapisi.back().Tip != zopra::EMR_EOF) {
    std::abort();
  }
  return 0;
}
