// zopra-png: renders EMF pictures of our writer to PNG. A program of its own so that zopra-cli
// loads no GUI library: it is started only when PNG previews are asked for.
//   zopra-png PIKSELA_PO_MM SLIKA.emf SLIKA.png [SLIKA.emf SLIKA.png ...]
#include "app/emf/EmfIgrac.h"
#include "core/ZopraTekst.h"
#include "core/ZopraTypes.h"

#include <csignal>
#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 4 || (argc - 2) % 2 != 0) {
    std::cerr << "Uporaba: zopra-png PIKSELA_PO_MM SLIKA.emf SLIKA.png [SLIKA.emf SLIKA.png ...]\n";
    return 1;
  }
  std::signal(SIGXFSZ, SIG_IGN);  // a file-size limit fails the write with a message
  const double pikselaPoMm = zopra::CitajBroj(argv[1], 0);
  if (!(pikselaPoMm > 0 && pikselaPoMm <= 100)) {
    std::cerr << "Gustoća slike mora biti između 0 i 100 piksela po milimetru.\n";
    return 1;
  }
  try {
    for (int i = 2; i + 1 < argc; i += 2)
      zopra::SpremiEmfKaoPng(zopra::CitajDatoteku(argv[i], std::size_t{64} << 20), pikselaPoMm,
                             argv[i + 1]);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
