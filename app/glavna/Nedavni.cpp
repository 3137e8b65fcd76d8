// The recent projects list.
#include "app/glavna/Nedavni.h"

#include <QDir>
#include <QFileInfo>

namespace zopra {
namespace {

// Works on the text of the path, so the file need not exist: "/a/b/../x.zpr" becomes "/a/x.zpr".
QString Cisti(const QString& put) { return QDir::cleanPath(QFileInfo(put).absoluteFilePath()); }

}  // namespace

QStringList DodajNedavni(const QStringList& popis, const QString& put) {
  if (put.isEmpty()) return popis;
  const QString novi = Cisti(put);
  QStringList rezultat{novi};
  for (const QString& p : popis) {
    // The new head already counts towards the limit, so at most five older entries follow it.
    if (rezultat.size() >= NajviseNedavnih) break;
    if (!p.isEmpty() && Cisti(p) != novi) rezultat << p;
  }
  return rezultat;
}

QStringList SamoPostojeci(const QStringList& popis,
                          const std::function<bool(const QString&)>& postoji) {
  QStringList rezultat;
  for (const QString& p : popis)
    if (!p.isEmpty() && postoji(p)) rezultat << p;
  return rezultat;
}

}  // namespace zopra
