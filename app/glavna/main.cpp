// zopra: the desktop program. One window; the mesh catalogue is the first catalogue file found
// (the user's own, beside the program, installed with it). A project named on the command line
// (the file manager opening a .zpr) is opened and calculated at once.
#include "app/glavna/Glavna.h"
#include "app/glavna/Interno.h"
#include "core/ZopraKatalog.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Zopra");
  // Qt's own dialog texts (file dialog, message-box buttons) in Croatian where installed.
  QTranslator prijevod;
  if (prijevod.load(QLocale(QLocale::Croatian), "qtbase", "_",
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&prijevod);

  zopra::UgradeneMreze();
  zopra::TfrmGlavna prozor;
  prozor.show();
  // The catalogue file found first is watched: every calculation reads it again once it changed.
  if (const auto katalog = zopra::DatotekaKatalogaMreza(zopra::glavna::Put(zopra::MapaPrograma())))
    prozor.PratiKatalog(*katalog);
  const QStringList argumenti = QApplication::arguments();
  if (argumenti.size() > 1) prozor.OtvoriDatoteku(argumenti.at(1));
  return QApplication::exec();
}
