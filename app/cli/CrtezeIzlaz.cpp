#include "app/cli/CrtezeIzlaz.h"

#include "drawing/ZopraCrtez.h"
#include "drawing/ZopraDXF.h"
#include "drawing/ZopraEMF.h"

#include <string>

namespace {

void PisiCrtez(const zopra::TCrtez& crtez, TIzlaziRada& izlazi, const std::string& ime,
               double sirinaMm, double visinaMm, bool png) {
  izlazi.Pisi("Crtež", ime + ".emf", zopra::EmfSlika(crtez, sirinaMm, visinaMm).Bajtovi);
  if (png) izlazi.DodajPng(ime + ".emf", ime + ".png");
}

}  // namespace

void PisiCrteze(const zopra::TUlaz& ulaz, const zopra::TRezultat& rez, TIzlaziRada& izlazi,
                bool png, bool pdf) {
  zopra::TCrtez crtez(50);
  zopra::CrtajStatickiSustav(ulaz, rez, crtez);
  PisiCrtez(crtez, izlazi, "staticki_sustav", 200, 200, png);
  zopra::CrtajMomente(ulaz, rez, crtez);
  PisiCrtez(crtez, izlazi, "momenti", 300, 160, png);
  // The sheet with its schedules, as the window shows it and the DXF export writes it.
  zopra::CrtajNacrtArmature(ulaz, rez, crtez, true);
  // The sheet at its scale: 2 mm blank around it make the picture's box.
  const zopra::TFormatLista& list = crtez.Format;
  PisiCrtez(crtez, izlazi, "nacrt_armature", list.Sirina + 4, list.Visina + 4, png);
  if (pdf)
    izlazi.DodajPdf("nacrt_armature.emf", "nacrt_armature.pdf", list.Sirina, list.Visina,
                    crtez.Mjerilo);
  zopra::TIzlaznaDatoteka dxf = izlazi.Otvori(
      "Crtež", "nacrt_armature.dxf",
      " (model u mm, za ispis u mjerilu 1:" + zopra::FmtZarez(0, crtez.Mjerilo) + ")");
  zopra::PisiDxf(crtez, dxf);
  dxf.Zatvori();
}
