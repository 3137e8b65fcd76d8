#include "app/glavna/CitanjePolja.h"

#include "core/ZopraTypes.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QVariant>

#include <cmath>
#include <limits>

namespace zopra {
namespace {

QString JedinstvenaJedinica(QString j) {
  j.replace(QChar(0x00B2), '2').replace(QChar(0x00B3), '3');
  j.remove(' ');
  return j.toLower();
}

// The characters a number may be written with; the unit is what follows them.
bool ZnakBroja(QChar c) {
  return c.isDigit() || c == '.' || c == ',' || c == '+' || c == '-' || c == 'e' || c == 'E';
}

}  // namespace

TCitanjePolja CitajPolje(const QString& tekst, const QString& naziv, const QString& jedinica) {
  const QString polje = QString::fromUtf8("„%1“").arg(naziv);
  QString t = tekst.trimmed();
  t.replace(QChar(0x2212), '-');  // the typographic minus
  if (t.isEmpty()) return {std::nullopt, "Polje " + polje + " je prazno."};

  qsizetype kraj = 0;
  while (kraj < t.size() && ZnakBroja(t[kraj])) ++kraj;
  // No unit of the panel begins with an "e", so a letter e belongs to the number's exponent.
  const QString broj = t.left(kraj), upisanaJedinica = t.mid(kraj).trimmed();
  const double x = broj.isEmpty()
                       ? std::numeric_limits<double>::quiet_NaN()
                       : CitajBroj(broj.toStdString(), std::numeric_limits<double>::quiet_NaN());
  if (std::isnan(x)) {
    // "1e999" is written as a number but names none a double can hold.
    static const QRegularExpression zapisBroja(R"(^[+-]?(\d+[.,]?\d*|[.,]\d+)([eE][+-]?\d+)?$)");
    if (zapisBroja.match(broj).hasMatch() && upisanaJedinica.isEmpty())
      return {
          std::nullopt,
          QString::fromUtf8("Broj u polju %1 je izvan dosega: „%2“.").arg(polje, tekst.trimmed())};
    return {std::nullopt,
            QString::fromUtf8("U polju %1 nije broj: „%2“.").arg(polje, tekst.trimmed())};
  }
  if (!upisanaJedinica.isEmpty()) {
    if (jedinica.isEmpty())
      return {std::nullopt,
              QString::fromUtf8("Polje %1 nema jedinicu, upišite samo broj (upisano „%2“).")
                  .arg(polje, tekst.trimmed())};
    if (JedinstvenaJedinica(upisanaJedinica) != JedinstvenaJedinica(jedinica))
      return {std::nullopt, QString::fromUtf8("U polju %1 jedinica „%2“ nije jedinica polja (%3).")
                                .arg(polje, upisanaJedinica, jedinica)};
  }
  return {x, {}};
}

TCitanjePolja CitajPolje(const QLineEdit* polje) {
  return CitajPolje(polje->text(), polje->property("naziv").toString(),
                    polje->property("jedinica").toString());
}

bool JeBrojcanoPolje(const QLineEdit* polje) { return polje->property("jedinica").isValid(); }

}  // namespace zopra
