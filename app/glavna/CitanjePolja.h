// Reading a number field of the input panel: a number with a decimal comma or point and, where
// the field has a unit, optionally that unit after it. Anything else is refused with its reason;
// no text is ever read as a default the user did not type.
#pragma once

#include <QString>

#include <optional>

class QLineEdit;

namespace zopra {

struct TCitanjePolja {
  std::optional<double> Vrijednost;  // absent when the text is refused
  QString Razlog;                    // why it was refused, a Croatian sentence naming the field
};

// tekst as typed; naziv is the field's label (for the reason), jedinica its unit ("m", "kN/m2",
// empty for a pure number). "5,5", "5.5", "5,5 m", "5,5m" read in an m field; "5,5 mm", "abc",
// "", "1e999" do not. The unit is compared ignoring letter case, with "²"/"³" equal to "2"/"3".
TCitanjePolja CitajPolje(const QString& tekst, const QString& naziv, const QString& jedinica);

// The same for a field of the input panel: its label and unit are the field's properties
// "naziv" and "jedinica" (set when the row is made).
TCitanjePolja CitajPolje(const QLineEdit* polje);

// A line edit of the panel holds a number (it carries the "jedinica" property).
bool JeBrojcanoPolje(const QLineEdit* polje);

}  // namespace zopra
