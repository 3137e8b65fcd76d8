// The IFC file: the model in writing order inside the ISO 10303-21 frame, and its saving.
#include "core/ZopraTekst.h"
#include "ifc/model/Interno.h"

#include <cstdio>
#include <ctime>

namespace zopra {
namespace {

// "2024-03-05T14:07:09": the header's local date and time.
std::string FmtVrijeme(std::chrono::local_seconds t) {
  // Flooring to whole days gives local midnight, so t - dan stays between 0 and 86399 seconds even
  // for dates before 1970, where a truncating cast would make it negative.
  const auto dan = std::chrono::floor<std::chrono::days>(t);
  const std::chrono::year_month_day datum{dan};
  const std::chrono::hh_mm_ss sat{t - dan};
  char tekst[32];
  std::snprintf(tekst, sizeof tekst, "%04d-%02u-%02uT%02d:%02d:%02d",
                static_cast<int>(datum.year()), static_cast<unsigned>(datum.month()),
                static_cast<unsigned>(datum.day()), static_cast<int>(sat.hours().count()),
                static_cast<int>(sat.minutes().count()), static_cast<int>(sat.seconds().count()));
  return tekst;
}

// FILE_NAME's author and organisation: the designer and the design office as entered, or an
// empty name.
std::string ListaImena(std::string_view ime) {
  std::string s(1, '(');
  s += IfcTekst(ime);
  s += ')';
  return s;
}

void PisiZaglavlje(TIfcPisac& p, std::string_view imeDatoteke, std::chrono::local_seconds t,
                   const TPodaciProjekta& projekt, bool ifc4) {
  p.DodajLiniju("ISO-10303-21;");
  p.DodajLiniju("HEADER;");
  p.DodajLiniju(ifc4 ? "FILE_DESCRIPTION(('ViewDefinition [DesignTransferView_V1.0]'),'2;1');"
                     : "FILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');");
  p.DodajLiniju("FILE_NAME(" + IfcTekst(imeDatoteke) + ",'" + FmtVrijeme(t) + "'," +
                ListaImena(projekt.Projektant) + "," + ListaImena(projekt.Tvrtka) +
                ",'Zopra','Zopra 1.0','');");
  p.DodajLiniju(ifc4 ? "FILE_SCHEMA(('IFC4'));" : "FILE_SCHEMA(('IFC2X3'));");
  p.DodajLiniju("ENDSEC;");
  p.DodajLiniju("DATA;");
}

// Steel to every bar and sheet; the reinforcement to the slab it reinforces; every element into
// the storey. The reinforcement is assigned to its slab (IfcRelAssignsToProduct): an aggregation
// would make the slab an assembly of its bars and take them out of the storey, a void is an
// opening; the assignment says which product the bars serve and leaves both in the storey.
void PisiVeze(ifc::TIzvoz& iz, std::int32_t celik) {
  std::vector<std::int32_t> armatura = iz.Sipke;
  armatura.insert(armatura.end(), iz.Listovi.begin(), iz.Listovi.end());
  if (!armatura.empty()) {
    iz.Pisac.DodajEntitet("IFCRELASSOCIATESMATERIAL(" + iz.Korijen("celik-armature") + ",$,$," +
                          ifc::ListaRef(armatura) + "," + Ref(celik) + ")");
    iz.Pisac.DodajEntitet("IFCRELASSIGNSTOPRODUCT(" + iz.Korijen("armatura-ploce") +
                          ",'Armatura',$," + ifc::ListaRef(armatura) + ",$," + Ref(ifc::Ploca) +
                          ")");
  }
  iz.Pisac.DodajEntitet("IFCRELCONTAINEDINSPATIALSTRUCTURE(" + iz.Korijen("sadrzaj-etaze") +
                        ",$,$," + ifc::ListaRef(iz.Elementi) + "," + Ref(ifc::Kat) + ")");
}

}  // namespace

TVrijemeIzvoza SadasnjeVrijeme() {
  using namespace std::chrono;
  // Rounding comes before the conversion, so both returned times name the same second: 10.5 s
  // becomes 10 and 11.5 s becomes 12.
  const sys_seconds utc = round<seconds>(system_clock::now());  // ties to even
  const std::time_t t = system_clock::to_time_t(utc);
  std::tm lokalno{};
  localtime_r(&t, &lokalno);
  // tm counts years from 1900 and months from 0: 124 and 2 stand for March 2024.
  const local_days dan{year{lokalno.tm_year + 1900} /
                       month{static_cast<unsigned>(lokalno.tm_mon + 1)} /
                       day{static_cast<unsigned>(lokalno.tm_mday)}};
  return {utc, dan + hours{lokalno.tm_hour} + minutes{lokalno.tm_min} + seconds{lokalno.tm_sec}};
}

namespace {

// The header, the model in writing order and the end of the file.
void PisiModel(TIfcPisac& p, const TUlaz& ulaz, const TRezultat& rez, std::string_view imeDatoteke,
               const TVrijemeIzvoza& vrijeme, const TIzvorGuida& guid, const TKatalogMreza& katalog,
               TShemaIfc shema) {
  const bool ifc4 = shema == TShemaIfc::Ifc4;
  PisiZaglavlje(p, imeDatoteke, vrijeme.Lokalno, ulaz.Projekt, ifc4);
  ifc::TIzvoz iz{.Pisac = p,
                 .Guid = guid,
                 .Projekt = IdentifikatorProjekta(ulaz),
                 .Ifc4 = ifc4,
                 .Elementi = {},
                 .Sipke = {},
                 .Listovi = {}};
  ifc::PisiGlavu(iz, ulaz, vrijeme.Utc);
  const std::int32_t celik = ifc::PisiSvojstva(iz, ulaz, rez);
  ifc::PisiSipke(iz, ulaz, rez);
  ifc::PisiListove(iz, ulaz, rez, katalog);
  PisiVeze(iz, celik);
  p.DodajLiniju("ENDSEC;");
  p.DodajLiniju("END-ISO-10303-21;");
}

}  // namespace

std::string IfcModel(const TUlaz& ulaz, const TRezultat& rez, std::string_view imeDatoteke,
                     const TVrijemeIzvoza& vrijeme, const TIzvorGuida& guid,
                     const TKatalogMreza& katalog, TShemaIfc shema) {
  TIfcPisac p;
  PisiModel(p, ulaz, rez, imeDatoteke, vrijeme, guid, katalog, shema);
  return p.UzmiTekst();
}

void PisiIfc(const TUlaz& ulaz, const TRezultat& rez, TIzlaznaDatoteka& datoteka,
             std::string_view imeDatoteke, const TVrijemeIzvoza& vrijeme, const TIzvorGuida& guid,
             const TKatalogMreza& katalog, TShemaIfc shema) {
  TIfcPisac p(datoteka);
  PisiModel(p, ulaz, rez, imeDatoteke, vrijeme, guid, katalog, shema);
  p.Isprazni();
}

void SpremiIfc(const TUlaz& ulaz, const TRezultat& rez, const std::filesystem::path& datoteka,
               const TVrijemeIzvoza& vrijeme, const TIzvorGuida& guid, const TKatalogMreza& katalog,
               TShemaIfc shema) {
  TSkupDatoteka skup;
  TIzlaznaDatoteka izlaz = skup.Otvori(datoteka);
  PisiIfc(ulaz, rez, izlaz, datoteka.filename().string(), vrijeme, guid, katalog, shema);
  izlaz.Zatvori();
  skup.Potvrdi();
}

}  // namespace zopra
