// The Word document of the report, made from its RTF by LibreOffice running headless.
#pragma once

#include <QString>

namespace zopra {

struct TPretvorba {
  bool Uspjelo = false;
  bool ImaPrograma = false;  // LibreOffice was found
  QString Poruka;            // why it failed, for the user
};

// The LibreOffice program on PATH ("soffice", else "libreoffice"); empty when there is none.
QString NadjiLibreOffice();

// Converts the RTF file to format "docx" or "doc" and puts the document at cilj. LibreOffice
// works on a copy in a temporary folder with a profile of its own (so that an instance the user
// has open does not swallow the job) and is stopped after sekundi seconds. The document replaces
// an existing file at cilj whole, and only once the conversion has succeeded.
TPretvorba PretvoriRtf(const QString& rtf, const QString& cilj, const QString& format,
                       int sekundi = 180);

}  // namespace zopra
