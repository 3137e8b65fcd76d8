// The outputs of one run of zopra-cli: each written to a temporary in the output folder and all
// renamed into place together, so that a failed run leaves the previous set of files whole. One
// run at a time writes a folder; a run that died there is cleaned up by the next.
#pragma once

#include "core/ZopraTekst.h"

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The folder of the running program: the mesh catalogue and the PNG renderer live there.
std::filesystem::path MapaPrograma();

// How long a run waits for another run writing the same folder: ZOPRA_CEKANJE seconds when
// set, else 60 s.
std::chrono::milliseconds CekanjeBrave();
// The renderer of PNG pictures and PDF sheets beside the program (it links the GUI library
// zopra-cli does without).
std::filesystem::path ProgramZaSlike();

// How long the PNG renderer may take: ZOPRA_ROK_PNG seconds when set, else 120 s.
std::chrono::milliseconds RokSlika();

// Warnings on the error output, each led by uvod (the file they are about), bounded per kind.
void IspisiUpozorenja(std::ostream& greske, const std::string& uvod,
                      const std::vector<std::string>& upozorenja);

// Creates the folder when it is missing; throws std::runtime_error with the reason.
void NapraviMapu(const std::filesystem::path& mapa);

class TIzlaziRada {
 public:
  // Creates the folder when it is missing, takes its lock (waiting at most CekanjeBrave) and
  // clears what a run that died there left; throws std::runtime_error with the reason.
  explicit TIzlaziRada(std::filesystem::path mapa);

  // One whole output, named in the list printed after the commit under oznaka ("Izvještaj"),
  // with the note after its path.
  void Pisi(std::string_view oznaka, const std::string& ime, std::string_view bajtovi,
            std::string_view napomena = {});
  // An output written piece by piece (the IFC model, the plan's DXF); close it before Potvrdi.
  zopra::TIzlaznaDatoteka Otvori(std::string_view oznaka, const std::string& ime,
                                 std::string_view napomena = {});
  // A PNG of an EMF picture of this run (written before by Pisi), rendered at Potvrdi.
  void DodajPng(const std::string& imeEmf, const std::string& imePng);
  // A one-page PDF of sirinaMm x visinaMm of an EMF sheet of this run drawn at 1:mjerilo, rendered
  // at Potvrdi; without the renderer Potvrdi fails.
  void DodajPdf(const std::string& imeEmf, const std::string& imePdf, double sirinaMm,
                double visinaMm, double mjerilo);

  // Renders the PNG pictures, renames every output into place and names each on izvjesce. The
  // set owns imenaSkupa: one of them this run does not write leaves with the same commit (a
  // picture of an earlier run must not pass for this slab's). Throws std::runtime_error naming
  // the file and the reason; then nothing new appears and nothing leaves.
  void Potvrdi(double pikselaPoMm, std::ostream& izvjesce,
               const std::vector<std::string>& imenaSkupa = {});

 private:
  std::filesystem::path Cilj(std::string_view oznaka, const std::string& ime);
  void NapraviSlike(double pikselaPoMm, std::ostream& izvjesce);
  std::filesystem::path PrivremenaEmf(const std::string& imeEmf) const;

  struct TZapis {
    std::string Oznaka;
    std::filesystem::path Cilj, Privremena;
    std::string Napomena;
  };
  std::filesystem::path mapa_;
  zopra::TBravaMape brava_;
  zopra::TSkupDatoteka skup_;
  std::vector<TZapis> zapisi_;
  std::vector<std::pair<std::string, std::string>> png_;  // EMF name, PNG name
  struct TPdf {
    std::string Emf, Pdf;
    double Sirina = 0, Visina = 0;  // page, mm
    double Mjerilo = 50;            // the sheet's scale denominator
  };
  std::vector<TPdf> pdf_;
};
