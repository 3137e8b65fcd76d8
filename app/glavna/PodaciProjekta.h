// The "Podaci projekta" dialog: the title block's fields of the project.
#pragma once

#include "core/ZopraTypes.h"

#include <QString>

#include <optional>
#include <string>

class QWidget;

namespace zopra {

// The fields as the user left them (each on one line, without blanks around it, at most 200
// characters, as the project file keeps them); nothing when the dialog is cancelled.
std::optional<TPodaciProjekta> UrediPodatkeProjekta(QWidget* roditelj, const TPodaciProjekta& p);

// A field as typed, fit for the sheet and the project file.
std::string OcisceniPodatak(const QString& tekst);

}  // namespace zopra
