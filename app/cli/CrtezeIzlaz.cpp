#include "app/cli/CrtezeIzlaz.h"

#if ZOPRA_PNG
#include "app/emf/EmfIgrac.h"
#endif
#include "core/ZopraTekst.h"
#include "drawing/ZopraCrtez.h"
#include "drawing/ZopraDXF.h"
#include "drawing/ZopraEMF.h"

#include <string>

namespace {

constexpr double PikselaPoMm = 8;

void PisiCrtez(const zopra::TCrtez& crtez, const std::filesystem::path& mapa,
               const std::string& ime, double sirinaMm, double visinaMm, bool png,
               std::ostream& izvjesce) {
  const auto emf = mapa / (ime + ".emf");
  const zopra::TEmfSlika slika = zopra::EmfSlika(crtez, sirinaMm, visinaMm);
  zopra::PisiDatoteku(emf, slika.Bajtovi);
  izvjesce << "Crtež: " << emf.string() << "\n";
  if (!png) return;
#if ZOPRA_PNG
  const auto slikaPng = mapa / (ime + ".png");
  zopra::SpremiEmfKaoPng(slika.Bajtovi, PikselaPoMm, slikaPng);
  izvjesce << "Slika: " << slikaPng.string() << "\n";
#else
  izvjesce << "Slika " << ime << ".png nije napravljena: program je izgrađen bez Qt-a.\n";
#endif
}

}  // namespace

void PisiCrteze(const zopra::TUlaz& ulaz, const zopra::TRezultat& rez,
                const std::filesystem::path& mapa, bool png, std::ostream& izvjesce) {
  zopra::TCrtez crtez(50);
  zopra::CrtajStatickiSustav(ulaz, rez, crtez);
  PisiCrtez(crtez, mapa, "staticki_sustav", 200, 200, png, izvjesce);
  zopra::CrtajMomente(ulaz, rez, crtez);
  PisiCrtez(crtez, mapa, "momenti", 300, 160, png, izvjesce);
  // The sheet with its schedules, as the window shows it and the DXF export writes it.
  zopra::CrtajNacrtArmature(ulaz, rez, crtez, true);
  PisiCrtez(crtez, mapa, "nacrt_armature", 297, 420, png, izvjesce);
  const auto dxf = mapa / "nacrt_armature.dxf";
  zopra::CrtezUDxf(crtez, dxf);
  izvjesce << "Crtež: " << dxf.string() << " (model u mm, za ispis u mjerilu 1:50)\n";
}
