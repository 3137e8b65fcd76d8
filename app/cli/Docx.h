// The report as a Word document: LibreOffice, where it is installed, converts the RTF.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// LibreOffice's program on PATH ("soffice", else "libreoffice"); empty when there is none.
std::filesystem::path LibreOffice();

// The DOCX bytes of an RTF document, converted by LibreOffice running headless in a temporary
// folder with a profile of its own (an instance the user has open does not take the job), stopped
// after ZOPRA_ROK_DOCX seconds (180 when unset). Throws std::runtime_error with a message for the
// user when LibreOffice is missing, fails or takes too long.
std::string RtfUDocx(std::string_view rtf);
