// Any bytes as a project file: reading, validation and, for a slab that passes, the whole design
// end in a message or in a result whose every number is finite; never a crash, hang or NaN.
#include "KonacniRezultat.h"
#include "core/ZopraCalc.h"
#include "core/ZopraProjekt.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// The plate solution for unit load depends only on the spans and the support of the edges, and
// most mutations of a project change other keys. The last few solutions are handed to the design
// as a caller that designs one slab many times over does; a geometry not among them is solved
// anew. The numbers are the same either way, and the plate solver (most of a design's time under
// the sanitizers) no longer takes the time from the readers and the validation.
class TZadnjePloce {
 public:
  // The solution for u's plate, or nullptr for a one-way slab (designed as a strip).
  const zopra::TRezFD* Za(const zopra::TUlaz& u) {
    for (const zopra::TRezFD& p : ploce_)
      if (zopra::PlocaPripadaUlazu(p, u)) return &p;
    zopra::TRezFD nova = zopra::PlocaUlaza(u);
    if (nova.W.empty()) return nullptr;
    zopra::TRezFD& mjesto = ploce_[sljedeca_];
    sljedeca_ = (sljedeca_ + 1) % ploce_.size();
    mjesto = std::move(nova);
    return &mjesto;
  }

 private:
  std::array<zopra::TRezFD, 8> ploce_;
  std::size_t sljedeca_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TZadnjePloce ploce;
  const std::string_view bajtovi(reinterpret_cast<const char*>(data), size);
  const zopra::TUlaz u = zopra::ProjektIzTeksta(bajtovi);
  if (const auto greska = zopra::PrvaGreskaUlaza(u)) {
    if (greska->empty()) std::abort();  // a refusal always says why
    return 0;
  }
  zopra::TRezultat r;
  zopra::Proracunaj(u, r, ploce.Za(u));
  if (const auto nekonacan = zopra::test::TProvjeraKonacnosti().Prvi(r)) {
    std::fprintf(stderr, "Broj koji nije konačan: %s\n", nekonacan->c_str());
    std::abort();
  }
  return 0;
}
