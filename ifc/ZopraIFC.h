// IFC export: the STEP physical-file primitives (ISO 10303-21 clear text) and the IFC2X3 model of
// the slab with every bar, chair and mesh sheet. Lengths in metres, z up from the slab's bottom.
#pragma once

#include "core/ZopraCalc.h"
#include "core/ZopraTekst.h"
#include "core/ZopraTypes.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zopra {

// ---- STEP primitives ----

// Writes the entity lines of one file in their final order, numbering the instances #1, #2, …
// without gaps. With a file the text goes to it in large pieces as it is made; without one it
// collects the whole text (Tekst()).
class TIfcPisac {
 public:
  TIfcPisac() = default;
  explicit TIfcPisac(TIzlaznaDatoteka& datoteka) : datoteka_(&datoteka) {}

  std::int32_t BrojEntiteta = 0;  // number of the last entity written

  // Appends "#n=<tekst>;" as the next instance and returns n.
  std::int32_t DodajEntitet(std::string_view tekst);
  // Appends a line that is no instance (the header and the end of the file).
  void DodajLiniju(std::string_view linija);
  // The text not yet handed to the file: without a file, everything written so far.
  const std::string& Tekst() const { return tekst_; }
  std::string UzmiTekst() { return std::move(tekst_); }
  // Hands the text collected so far to the file.
  void Isprazni();

 private:
  void Kraj();  // ends a line; hands a full buffer to the file
  std::string tekst_;
  TIzlaznaDatoteka* datoteka_ = nullptr;
};

// "#n": a reference to entity n.
std::string Ref(std::int32_t n);

using TGuidBajtovi = std::array<std::uint8_t, 16>;
// Source of the 16 bytes of a new GUID; the real one draws random bytes.
using TIzvorGuida = std::function<TGuidBajtovi()>;

// The 22 digits of the IFC GlobalId compression of a GUID, without quotes: sixteen zero bytes give
// "0000000000000000000000", bytes 0, 1, …, 15 give "000G8310K61mW92WiC3GuF".
std::string KodirajGuid(const TGuidBajtovi& bajtovi);
// 16 random bytes of a version-4 GUID.
TGuidBajtovi SlucajniGuid();
// A new GlobalId with its single quotes, e.g. "'3$$$$$$$$$$$$$$$$$$$$$'".
std::string NoviGuid(const TIzvorGuida& izvor = SlucajniGuid);

// The STEP string literal of a UTF-8 text, quotes included: "''" and "\\" for an apostrophe and a
// backslash, characters outside printable ASCII in \X2\…\X0\ runs of UTF-16 code units, "%%c" as
// Ø: "Etaža" -> "'Eta\X2\017E\X0\a'". The result is plain ASCII.
std::string IfcTekst(std::string_view utf8);
// A length with five decimals and a point, locale-independent: 4.5 -> "4.50000".
std::string IfcBroj(double x);

// IFCCARTESIANPOINT of a point in m; returns its number.
std::int32_t DodajTocku(TIfcPisac& p, double x, double y, double z);
// A straight bar piece from (x1,y1,z1) to (x2,y2,z2) with radius r [m]: two points, the polyline,
// and the swept disk solid, whose number is returned.
std::int32_t DodajSegment(TIfcPisac& p, double x1, double y1, double z1, double x2, double y2,
                          double z2, double r);
// A new local placement of one element, relative to the storey, with the world axes.
std::int32_t DodajPostavljanje(TIfcPisac& p, std::int32_t postavljanjeKata,
                               std::int32_t osiSvijeta);
// IFCPROPERTYSINGLEVALUE with an IFCLABEL value.
std::int32_t DodajSvojstvo(TIfcPisac& p, std::string_view naziv, std::string_view vrijednost);

// ---- The model of the slab ----

// The bodies of the reinforcement as the model holds them: every bar, chair and mesh wire is a
// disk of radius R [m] swept along a polyline through its points (plan x, y and z up from the
// slab's bottom face, m). The writer draws exactly these, so anything that checks the model's
// geometry reads them here instead of from the file's text.
struct TTocka3 {
  double X = 0, Y = 0, Z = 0;
};
struct TSrednjaLinija {
  std::int32_t Pozicija = 0;  // schedule number; 0 for a mesh wire
  std::int32_t List = -1;     // index of the laid sheet piece of a mesh wire, else -1
  double R = 0;
  std::vector<TTocka3> Tocke;
};
// Every bar of position poz (a chair at each of rez.JahaciTocke), in the order of the model.
std::vector<TSrednjaLinija> LinijePozicije(const TPozicija& poz, const TRezultat& rez);
// Every wire of laid sheet piece `list` (index into rez.Listovi): the longitudinal ones first.
std::vector<TSrednjaLinija> ZiceLista(const TRezultat& rez, std::size_t list,
                                      const TKatalogMreza& katalog);

// The moment of an export: the UTC instant (the owner history's time stamp) and the local wall
// clock of the same instant (the header's date), both in whole seconds.
struct TVrijemeIzvoza {
  std::chrono::sys_seconds Utc;
  std::chrono::local_seconds Lokalno;
};
// Now, rounded to the nearest second (ties to even), with the local time of the machine.
TVrijemeIzvoza SadasnjeVrijeme();

// The schema a model is written in: IFC2X3 (the default, coordination view) or IFC4, where each
// bar position is an IfcReinforcingBarType with its bending shape code and parameters and its
// bars are mapped items of the type's body.
enum class TShemaIfc { Ifc2x3, Ifc4 };

// The whole IFC2X3 file of a calculated slab, lines ended by CR LF. imeDatoteke (without folders)
// goes into the header. Every GlobalId is derived from the project's identifier and what the
// entity is, so two exports of the same input differ only in their time stamps; a test may pass
// its own source of GUIDs in guid. The sheets' meshes come from katalog, the one the result was
// calculated with.
std::string IfcModel(const TUlaz& ulaz, const TRezultat& rez, std::string_view imeDatoteke,
                     const TVrijemeIzvoza& vrijeme, const TIzvorGuida& guid = {},
                     const TKatalogMreza& katalog = Mreze, TShemaIfc shema = TShemaIfc::Ifc2x3);
// The same file written into datoteka as it is made, never held whole in memory; a failed
// write throws std::runtime_error naming the file and the reason.
void PisiIfc(const TUlaz& ulaz, const TRezultat& rez, TIzlaznaDatoteka& datoteka,
             std::string_view imeDatoteke, const TVrijemeIzvoza& vrijeme = SadasnjeVrijeme(),
             const TIzvorGuida& guid = {}, const TKatalogMreza& katalog = Mreze,
             TShemaIfc shema = TShemaIfc::Ifc2x3);

// Writes the model to the named file, replacing it only when the whole file was written;
// throws std::runtime_error naming the file.
void SpremiIfc(const TUlaz& ulaz, const TRezultat& rez, const std::filesystem::path& datoteka,
               const TVrijemeIzvoza& vrijeme = SadasnjeVrijeme(), const TIzvorGuida& guid = {},
               const TKatalogMreza& katalog = Mreze, TShemaIfc shema = TShemaIfc::Ifc2x3);

}  // namespace zopra
