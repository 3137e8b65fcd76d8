// Small helpers shared by the files of the main window; nothing outside app/glavna includes it.
#pragma once

#include <QApplication>
#include <QFile>
#include <QString>

#include <filesystem>
#include <string_view>

namespace zopra::glavna {

// The hourglass for the life of the object: restored on every path, errors included.
class TPjescaniSat {
 public:
  TPjescaniSat() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TPjescaniSat() { QApplication::restoreOverrideCursor(); }
  TPjescaniSat(const TPjescaniSat&) = delete;
  TPjescaniSat& operator=(const TPjescaniSat&) = delete;
};

inline std::filesystem::path Put(const QString& s) {
  return std::filesystem::path(QFile::encodeName(s).toStdString());
}

inline QString Qt8(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace zopra::glavna
