// zopra-png: renders EMF pictures of our writer to PNG, and a sheet to a PDF page at its scale. A
// program of its own so that zopra-cli loads no GUI library: it is started only when PNG
// previews or PDF sheets are asked for.
//   zopra-png PIKSELA_PO_MM SLIKA.emf SLIKA.png [SLIKA.emf SLIKA.png ...]
//             [--pdf SIRINA_MM VISINA_MM LIST.emf LIST.pdf ...]
#include "app/emf/EmfIgrac.h"
#include "core/ZopraTekst.h"
#include "core/ZopraTypes.h"
#include "drawing/ZopraEMF.h"  // JedinicaPoMm
#include "drawing/ZopraEmfCitac.h"

#include <algorithm>
#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr const char* Uporaba =
    "Uporaba: zopra-png PIKSELA_PO_MM SLIKA.emf SLIKA.png [SLIKA.emf SLIKA.png ...]\n"
    "                   [--pdf SIRINA_MM VISINA_MM LIST.emf LIST.pdf ...]\n";

// A preview, not a print: its longest side at most this many pixels. A sheet drawn at its
// scale may be a lengthened A0 (2,5 m): at 8 pixels per mm most of a gigabyte of image.
constexpr double NajviseUPregledu = 8000;

double GustocaPregleda(std::string_view emf, double pikselaPoMm) {
  const zopra::TEmfCitanje c = zopra::CitajEmf(emf);
  if (!c.Uspjelo()) return pikselaPoMm;  // the renderer reports what is wrong with it
  const double dulja = std::max(static_cast<double>(c.Granice.Desno) - c.Granice.Lijevo,
                                static_cast<double>(c.Granice.Dolje) - c.Granice.Gore) /
                       zopra::JedinicaPoMm;
  return dulja > 0 ? std::min(pikselaPoMm, NajviseUPregledu / dulja) : pikselaPoMm;
}

// A message as the user should read it: a temporary zopra-cli handed over
// (".<name>.<number>.tmp" in the output folder) is named by the output it becomes.
std::string BezPrivremenih(std::string poruka, int argc, char** argv) {
  for (int i = 2; i < argc; ++i) {
    const std::string put = argv[i];
    const std::size_t kosa = put.rfind('/');
    const std::string mapa = kosa == std::string::npos ? "" : put.substr(0, kosa + 1);
    const std::string ime = put.substr(mapa.size());
    if (ime.size() < 7 || ime.front() != '.' || !ime.ends_with(".tmp")) continue;
    const std::string bez = ime.substr(1, ime.size() - 5);  // "<name>.<number>"
    const std::size_t tocka = bez.rfind('.');
    if (tocka == std::string::npos || tocka == 0) continue;
    const std::string cilj = mapa + bez.substr(0, tocka);
    for (std::size_t m = poruka.find(put); m != std::string::npos;
         m = poruka.find(put, m + cilj.size()))
      poruka.replace(m, put.size(), cilj);
  }
  return poruka;
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGXFSZ, SIG_IGN);  // a file-size limit fails the write with a message
  if (argc < 2) {
    std::cerr << Uporaba;
    return 1;
  }
  const double pikselaPoMm = zopra::CitajBroj(argv[1], 0);
  if (!(pikselaPoMm > 0 && pikselaPoMm <= 100)) {
    std::cerr << "Gustoća slike mora biti između 0 i 100 piksela po milimetru.\n";
    return 1;
  }
  // Every argument checked before the first file is written.
  for (int i = 2; i < argc;) {
    if (std::string_view(argv[i]) == "--pdf") {
      if (i + 4 >= argc || !(zopra::CitajBroj(argv[i + 1], 0) > 0) ||
          !(zopra::CitajBroj(argv[i + 2], 0) > 0)) {
        std::cerr << Uporaba;
        return 1;
      }
      i += 5;
    } else {
      if (i + 1 >= argc) {
        std::cerr << Uporaba;
        return 1;
      }
      i += 2;
    }
  }
  try {
    for (int i = 2; i < argc;) {
      if (std::string_view(argv[i]) == "--pdf") {
        zopra::SpremiEmfKaoPdf(zopra::CitajDatoteku(argv[i + 3], std::size_t{64} << 20),
                               zopra::CitajBroj(argv[i + 1], 0), zopra::CitajBroj(argv[i + 2], 0),
                               argv[i + 4]);
        i += 5;
      } else {
        const std::string emf = zopra::CitajDatoteku(argv[i], std::size_t{64} << 20);
        zopra::SpremiEmfKaoPng(emf, GustocaPregleda(emf, pikselaPoMm), argv[i + 1]);
        i += 2;
      }
    }
  } catch (const std::exception& e) {
    std::cerr << BezPrivremenih(e.what(), argc, argv) << "\n";
    return 1;
  }
  return 0;
}
