// Every field of the project data filled, with the letters of Croatian names, as an office
// issues a drawing: the tests that follow them from the project file to every document share it.
#pragma once

#include "core/ZopraTypes.h"

namespace zopra::test {

inline TPodaciProjekta PuniPodaciProjekta() {
  TPodaciProjekta p;
  p.Investitor = "Grad Šibenik";
  p.Gradjevina = "Dječji vrtić Sunce";
  p.Lokacija = "k.č. 1234/5, k.o. Šibenik";
  p.Projektant = "Ivana Đurić, dipl. ing. građ.";
  p.Kontrolirao = "Marko Čačić, dipl. ing. građ.";
  p.BrojProjekta = "TD 17/26";
  p.BrojNacrta = "K-101";
  p.Revizija = "B";
  p.Datum = "16. 12. 2026.";
  p.Tvrtka = "Statika Žužić d.o.o.";
  p.AdresaTvrtke = "Ulica Ivana Gundulića 7, 22000 Šibenik";
  p.Sadrzaj = "Nacrt armature stropne ploče POZ 101";
  p.BrojZOP = "ZOP 44-26";
  p.Faza = "izvedbeni projekt";
  p.List = "3";
  p.Listova = "12";
  p.Status = "za izvedbu – 2. izdanje";
  p.Ovlastenje = "G 4321";
  p.Odobrio = "Petra Šoić, dipl. ing. građ.";
  p.Izmjene = {"A; 01. 12. 2026.; prvo izdanje", "B; 16. 12. 2026.; armatura ruba 2", "", ""};
  return p;
}

}  // namespace zopra::test
