// zopra: the desktop program. One window; the mesh catalogue is read from mreze.txt beside the
// program when that file exists.
#include "app/glavna/Glavna.h"
#include "app/glavna/Interno.h"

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

  zopra::UcitajKatalogPrograma(zopra::glavna::Put(zopra::MapaPrograma()));
  zopra::TfrmGlavna prozor;
  prozor.show();
  return QApplication::exec();
}
