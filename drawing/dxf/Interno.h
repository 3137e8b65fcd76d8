// Primitives of the DXF writer, shared by its sections; nothing outside drawing/dxf and its tests
// includes this header.
#pragma once

#include "drawing/ZopraCrtez.h"

#include "core/ZopraTekst.h"

#include <string>
#include <string_view>

namespace zopra::dxf {

// One group: the code right-aligned in three characters, then the value, each line ending in
// CR LF. Grupa(d, 0, "SECTION") appends "  0\r\nSECTION\r\n".
void Grupa(std::string& d, int kod, std::string_view vrijednost);
// A real value with 4 decimals and a decimal point: "200.0000", "-0.3000".
void GrupaReal(std::string& d, int kod, double vrijednost);
void GrupaCijeli(std::string& d, int kod, long vrijednost);
// A point as the groups kod, kod + 10, kod + 20 (x, y and z = 0).
void GrupaTocka(std::string& d, int kod, const TTocka& t);

// A UTF-8 text as DXF bytes in code page 1250: a character the code page lacks becomes \U+XXXX
// (beyond U+FFFF '?'), a control character a blank.
std::string Cp1250Dxf(std::string_view utf8);

// The DXF name of a drawing layer; an element without a layer goes on the standard layer "0".
std::string ImeSloja(std::string_view sloj);

// Where the DXF text goes. It gathers in Tekst; with a file it is handed on whenever a piece
// has gathered, so that a plan of many megabytes is never held whole.
struct TIzlaz {
  std::string Tekst;
  TIzlaznaDatoteka* Datoteka = nullptr;

  // Hands the gathered text to the file once it holds a piece (or at all, when sve).
  void Predaj(bool sve = false);
};

// The ENTITIES section: one entry per element in drawing order (a filled polygon of other than
// 3 or 4 points and an unknown kind write nothing), handed on element by element.
// The elements of the drawing's enlarged views are not among them: each view is one INSERT of its
// block, at its first element's place.
void Entiteti(TIzlaz& izlaz, const TCrtez& crtez);
// The BLOCKS section: one block per enlarged view, its elements at true size about the view's
// origin and a text saying so; nothing for a drawing without such views.
void Blokovi(TIzlaz& izlaz, const TCrtez& crtez);

}  // namespace zopra::dxf
