// Shared by the parts of the IFC model export; nothing outside ifc/model includes it.
#pragma once

#include "ifc/ZopraIFC.h"

namespace zopra::ifc {

// Entities of the fixed head: the same numbers in every file.
constexpr std::int32_t PovijestVlasnika = 5;
constexpr std::int32_t OsiSvijeta = 14;
constexpr std::int32_t Kontekst = 15;
constexpr std::int32_t PostavljanjeKata = 21;
constexpr std::int32_t Kat = 22;
constexpr std::int32_t Ploca = 33;

// One export: the writer and the working lists of entity numbers.
struct TIzvoz {
  TIfcPisac& Pisac;
  const TIzvorGuida& Guid;
  std::vector<std::int32_t> Elementi;  // contained in the storey: the slab, bars, sheets
  std::vector<std::int32_t> Sipke;
  std::vector<std::int32_t> Listovi;

  // A new GlobalId, quoted, then the owner history: how every rooted entity begins.
  std::string Korijen() const { return NoviGuid(Guid) + "," + Ref(PovijestVlasnika); }
};

// Entities #1 to #35: people, units, axes, the spatial structure and the slab with its concrete.
void PisiGlavu(TIzvoz& iz, const TUlaz& ulaz, std::chrono::sys_seconds utc);
// The slab's design data as a property set; returns the steel material written after it.
std::int32_t PisiSvojstva(TIzvoz& iz, const TUlaz& ulaz, const TRezultat& rez);
// Every bar of the schedule, chairs included.
void PisiSipke(TIzvoz& iz, const TRezultat& rez);
// Every laid mesh sheet piece with all its wires.
void PisiListove(TIzvoz& iz, const TRezultat& rez, const TKatalogMreza& katalog);
// "(#a,#b,…)": a STEP list of references.
std::string ListaRef(const std::vector<std::int32_t>& brojevi);

// Where a bar or a sheet sits: its body representation and its own placement in the storey.
struct TSmjestaj {
  std::int32_t Oblik = 0;         // IFCPRODUCTDEFINITIONSHAPE
  std::int32_t Postavljanje = 0;  // IFCLOCALPLACEMENT
};
// The swept solids as the 'Body' of an element, then a new placement for it.
TSmjestaj DodajSmjestaj(TIfcPisac& p, const std::vector<std::int32_t>& tijela);

}  // namespace zopra::ifc
