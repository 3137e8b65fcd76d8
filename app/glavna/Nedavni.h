// The list of recent projects behind the "Nedavni projekti" menu: newest first, each file once,
// a few entries only. Pure functions; where the list is kept is the window seam's business.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace zopra {

inline constexpr int NajviseNedavnih = 6;

// The list with put at its head: an earlier entry for the same file (the same clean absolute
// path) leaves, and entries past NajviseNedavnih drop off the end.
QStringList DodajNedavni(const QStringList& popis, const QString& put);

// The entries whose file still exists (postoji is the test of a path), in their order.
QStringList SamoPostojeci(const QStringList& popis,
                          const std::function<bool(const QString&)>& postoji);

}  // namespace zopra
