// The mesh catalogue as the window uses it: the file it was read from is watched, so that every
// calculation takes the catalogue as it is on disk; lines that could not be read are listed; the
// "Katalog mreža" command opens the file in the desktop's editor or says where it is.
#include "app/glavna/Glavna.h"
#include "app/glavna/Interno.h"
#include "core/ZopraKatalog.h"

#include <filesystem>
#include <system_error>

namespace zopra {

using glavna::Put;
using glavna::Qt8;

namespace {

// At most this many skipped lines are listed in the message; the rest are counted.
constexpr std::size_t NajviseNapomena = 15;

QString PutTekst(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

TfrmGlavna::TOtisakKataloga TfrmGlavna::OtisakKataloga(const std::filesystem::path& datoteka) {
  std::error_code ec;
  TOtisakKataloga o;
  o.Postoji = std::filesystem::exists(datoteka, ec);
  if (!o.Postoji) return o;
  o.Vrijeme = std::filesystem::last_write_time(datoteka, ec);
  o.Velicina = std::filesystem::file_size(datoteka, ec);
  return o;
}

void TfrmGlavna::PratiKatalog(const std::filesystem::path& datoteka) {
  DatotekaKataloga_ = datoteka;
  UcitajKatalog();
}

void TfrmGlavna::UcitajKatalog() {
  if (!DatotekaKataloga_) return;
  const std::filesystem::path& datoteka = *DatotekaKataloga_;
  OtisakKataloga_ = OtisakKataloga(datoteka);
  // The last result names meshes by their place in the old catalogue: it no longer holds.
  Izracunato_ = false;
  std::vector<std::string> napomene;
  if (!OtisakKataloga_.Postoji) {
    UgradeneMreze();
    Sucelje_.Upozorenje("Katalog mreža više ne postoji:\n" + PutTekst(datoteka) +
                        "\nkoristi se ugrađeni katalog.");
    return;
  }
  if (!UcitajMreze(datoteka, &napomene)) {
    Sucelje_.Upozorenje("Katalog mreža u datoteci:\n" + PutTekst(datoteka) +
                        "\nne sadrži nijednu mrežu; koristi se ugrađeni katalog.");
    return;
  }
  if (napomene.empty()) return;
  QString tekst = QString::fromUtf8(
                      "Katalog mreža učitan je iz datoteke:\n%1\nuz %2 preskočenih "
                      "redaka:\n")
                      .arg(PutTekst(datoteka))
                      .arg(napomene.size());
  for (std::size_t i = 0; i < napomene.size() && i < NajviseNapomena; ++i)
    tekst += "\n" + Qt8(napomene[i]);
  if (napomene.size() > NajviseNapomena)
    tekst += QString::fromUtf8("\n… i još %1.").arg(napomene.size() - NajviseNapomena);
  Sucelje_.Upozorenje(tekst);
}

void TfrmGlavna::OsvjeziKatalog() {
  if (!DatotekaKataloga_) return;
  const TOtisakKataloga sada = OtisakKataloga(*DatotekaKataloga_);
  if (sada.Postoji != OtisakKataloga_.Postoji || sada.Vrijeme != OtisakKataloga_.Vrijeme ||
      sada.Velicina != OtisakKataloga_.Velicina) {
    UcitajKatalog();
    OsvjeziZastarjelost();
  }
}

void TfrmGlavna::KatalogMreza() {
  // The user's own catalogue, which the program reads first at start: the program's folder is
  // not writable once the program is installed.
  const auto korisnicki = KorisnickiKatalogMreza(OkolinaProcesa());
  const std::filesystem::path datoteka =
      korisnicki ? *korisnicki : Put(MapaPrograma()) / "mreze.txt";
  const QString put = PutTekst(datoteka);
  Naredba([&] {
    if (!std::filesystem::exists(datoteka)) {
      std::filesystem::create_directories(datoteka.parent_path());
      SpremiMreze(datoteka);
    }
    if (!Sucelje_.Pitanje("Katalog mreža nalazi se u datoteci:\n" + put +
                          "\n\nOtvoriti ga za uređivanje? (svaki proračun uzima katalog kakav je "
                          "spremljen u datoteci)"))
      return;
    // From now on this file is the catalogue, the one F9 reads.
    if (DatotekaKataloga_ != datoteka) PratiKatalog(datoteka);
    if (!Sucelje_.OtvoriDokument(put)) {
      Sucelje_.Upozorenje(
          QString::fromUtf8("Nije moguće pokrenuti program za uređivanje teksta. "
                            "Otvorite datoteku kataloga sami:\n") +
          put + QString::fromUtf8("\n\nPromjene se uzimaju pri sljedećem proračunu (F9)."));
      return;
    }
    Sucelje_.Obavijest(QString::fromUtf8(
        "Kliknite OK nakon što spremite promjene u katalogu; i kasnije spremljene promjene "
        "uzima sljedeći proračun (F9)."));
    OsvjeziKatalog();
  });
  OsvjeziZastarjelost();
}

}  // namespace zopra
