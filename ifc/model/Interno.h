// Shared by the parts of the IFC model export; nothing outside ifc/model includes it.
#pragma once

#include "core/ZopraIdentitet.h"
#include "ifc/ZopraIFC.h"

namespace zopra::ifc {

// Entities of the fixed head: the same numbers in every file.
constexpr std::int32_t PovijestVlasnika = 6;
constexpr std::int32_t Ishodiste = 14;
constexpr std::int32_t SmjerZ = 15;
constexpr std::int32_t OsiSvijeta = 17;
constexpr std::int32_t Kontekst = 18;
constexpr std::int32_t PostavljanjeKata = 26;
constexpr std::int32_t Kat = 27;
constexpr std::int32_t Ploca = 38;
constexpr std::int32_t EntitetaGlave = 40;

// One export: the writer, the project's identifier and the working lists of entity numbers.
struct TIzvoz {
  TIfcPisac& Pisac;
  const TIzvorGuida& Guid;  // a test's source of GUIDs; empty: derived from the project
  TUuid Projekt{};
  bool Ifc4 = false;                   // the schema: IFC4, else IFC2X3
  std::vector<std::int32_t> Elementi;  // contained in the storey: the slab, bars, sheets
  std::vector<std::int32_t> Sipke;
  std::vector<std::int32_t> Listovi;

  // The GlobalId of the entity with the given role in the project, quoted, then the owner
  // history: how every rooted entity begins. The role names what the entity is ("ploca",
  // "sipka|…"), never where it falls in the file, so a re-export gives the same GlobalId.
  std::string Korijen(std::string_view uloga) const {
    const std::string guid =
        Guid ? NoviGuid(Guid) : '\'' + KodirajGuid(UuidIzImena(Projekt, uloga)) + '\'';
    return guid + "," + Ref(PovijestVlasnika);
  }
};

// Entities #1 to #39: people, units, axes, the spatial structure and the slab with its concrete.
void PisiGlavu(TIzvoz& iz, const TUlaz& ulaz, std::chrono::sys_seconds utc);
// The slab's common properties, its quantities and its design data; returns the steel material
// written after them.
std::int32_t PisiSvojstva(TIzvoz& iz, const TUlaz& ulaz, const TRezultat& rez);
// Every bar of the schedule, chairs included, with the property sets of its position.
void PisiSipke(TIzvoz& iz, const TUlaz& ulaz, const TRezultat& rez);
// Every laid mesh sheet piece with all its wires and its property set.
void PisiListove(TIzvoz& iz, const TUlaz& ulaz, const TRezultat& rez, const TKatalogMreza& katalog);
// "(#a,#b,…)": a STEP list of references.
std::string ListaRef(const std::vector<std::int32_t>& brojevi);

// Where a bar or a sheet sits: its body representation and its own placement in the storey.
struct TSmjestaj {
  std::int32_t Oblik = 0;         // IFCPRODUCTDEFINITIONSHAPE
  std::int32_t Postavljanje = 0;  // IFCLOCALPLACEMENT
};
// The swept solids as the 'Body' of an element, then a new placement for it.
TSmjestaj DodajSmjestaj(TIfcPisac& p, const std::vector<std::int32_t>& tijela);

// A property of a typed value: IFCPROPERTYSINGLEVALUE(name,$,<tip>(<vrijednost>),$), e.g.
// DodajMjeru(p, "Debljina", "IFCPOSITIVELENGTHMEASURE", IfcBroj(0.18)).
std::int32_t DodajMjeru(TIfcPisac& p, std::string_view naziv, std::string_view tip,
                        std::string_view vrijednost);
// A property set of the given properties and its relation to the objects; nothing for no
// properties or no objects. The roles give the two GlobalIds.
void DodajSkupSvojstava(TIzvoz& iz, std::string_view uloga, std::string_view naziv,
                        const std::vector<std::int32_t>& svojstva,
                        const std::vector<std::int32_t>& objekti);
// IFCMATERIAL of a name: IFC4 adds a description and a category.
std::string Materijal(const TIzvoz& iz, std::string_view naziv);
// "IFCBOOLEAN" text of a truth value.
inline std::string IfcIstina(bool b) { return b ? ".T." : ".F."; }

// The slab's mark that prefixes every bar and sheet mark in the model: its title up to a
// " - " or " – " ("POZ 101 - Zopra" gives "POZ 101"); empty for an untitled slab.
std::string OznakaPloce(const TUlaz& ulaz);
// "POZ 101-3": a schedule's short mark under the slab's mark.
std::string OznakaUModelu(const TUlaz& ulaz, std::string_view kratka);

}  // namespace zopra::ifc
