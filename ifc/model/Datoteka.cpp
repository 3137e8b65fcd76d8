// The IFC file: the model in writing order inside the ISO 10303-21 frame, and its saving.
#include "core/ZopraTekst.h"
#include "ifc/model/Interno.h"

#include <cstdio>
#include <ctime>

namespace zopra {
namespace {

// "2024-03-05T14:07:09": the header's local date and time.
std::string FmtVrijeme(std::chrono::local_seconds t) {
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

std::vector<std::string> Zaglavlje(std::string_view imeDatoteke, std::chrono::local_seconds t) {
  return {"ISO-10303-21;",
          "HEADER;",
          "FILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');",
          "FILE_NAME(" + IfcTekst(imeDatoteke) + ",'" + FmtVrijeme(t) +
              "',(''),(''),'Zopra','Zopra 1.0','');",
          "FILE_SCHEMA(('IFC2X3'));",
          "ENDSEC;",
          "DATA;"};
}

// Steel to every bar and sheet, and every element into the storey.
void PisiVeze(ifc::TIzvoz& iz, std::int32_t celik) {
  std::vector<std::int32_t> armatura = iz.Sipke;
  armatura.insert(armatura.end(), iz.Listovi.begin(), iz.Listovi.end());
  if (!armatura.empty())
    iz.Pisac.DodajEntitet("IFCRELASSOCIATESMATERIAL(" + iz.Korijen() + ",$,$," +
                          ifc::ListaRef(armatura) + "," + Ref(celik) + ")");
  iz.Pisac.DodajEntitet("IFCRELCONTAINEDINSPATIALSTRUCTURE(" + iz.Korijen() + ",$,$," +
                        ifc::ListaRef(iz.Elementi) + "," + Ref(ifc::Kat) + ")");
}

}  // namespace

TVrijemeIzvoza SadasnjeVrijeme() {
  using namespace std::chrono;
  const sys_seconds utc = round<seconds>(system_clock::now());  // ties to even
  const std::time_t t = system_clock::to_time_t(utc);
  std::tm lokalno{};
  localtime_r(&t, &lokalno);
  const local_days dan{year{lokalno.tm_year + 1900} /
                       month{static_cast<unsigned>(lokalno.tm_mon + 1)} /
                       day{static_cast<unsigned>(lokalno.tm_mday)}};
  return {utc, dan + hours{lokalno.tm_hour} + minutes{lokalno.tm_min} + seconds{lokalno.tm_sec}};
}

std::string IfcModel(const TUlaz& ulaz, const TRezultat& rez, std::string_view imeDatoteke,
                     const TVrijemeIzvoza& vrijeme, const TIzvorGuida& guid,
                     const TKatalogMreza& katalog) {
  ifc::TIzvoz iz{.Pisac = {}, .Guid = guid, .Elementi = {}, .Sipke = {}, .Listovi = {}};
  ifc::PisiGlavu(iz, ulaz, vrijeme.Utc);
  const std::int32_t celik = ifc::PisiSvojstva(iz, ulaz, rez);
  ifc::PisiSipke(iz, rez);
  ifc::PisiListove(iz, rez, katalog);
  PisiVeze(iz, celik);

  std::vector<std::string>& linije = iz.Pisac.Linije;
  const std::vector<std::string> zaglavlje = Zaglavlje(imeDatoteke, vrijeme.Lokalno);
  linije.insert(linije.begin(), zaglavlje.begin(), zaglavlje.end());
  linije.push_back("ENDSEC;");
  linije.push_back("END-ISO-10303-21;");
  std::string tekst;
  for (const std::string& l : linije) tekst += l + "\r\n";
  return tekst;
}

void SpremiIfc(const TUlaz& ulaz, const TRezultat& rez, const std::filesystem::path& datoteka,
               const TVrijemeIzvoza& vrijeme, const TIzvorGuida& guid,
               const TKatalogMreza& katalog) {
  PisiDatoteku(datoteka, IfcModel(ulaz, rez, datoteka.filename().string(), vrijeme, guid, katalog));
}

}  // namespace zopra
