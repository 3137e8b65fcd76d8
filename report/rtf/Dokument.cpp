// The RTF document: frame (header, font and colour tables, page set-up, running header and
// footer), one fixed paragraph style per block kind, and the file writer.
#include "report/ZopraRTF.h"

#include "core/ZopraTekst.h"
#include "report/rtf/Interno.h"

namespace zopra {
namespace {

using Redovi = std::vector<std::string>;

void PisiOkvir(Redovi& r, const TIzvjestaj& iz, std::string_view naziv) {
  r.emplace_back("{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1");
  r.emplace_back(
      "{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}{\\f1\\fmodern\\fcharset238 Courier New;}}");
  r.emplace_back(
      "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green60\\blue140;\\red200\\green0\\blue0;"
      "\\red225\\green232\\blue242;\\red90\\green90\\blue90;}");
  r.emplace_back(
      "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1000\\headery567"
      "\\footery500");
  r.push_back("{\\info{\\title " + RtfTekst(iz.Naslov) + "}{\\author Zopra}}");
  r.emplace_back("\\f0\\fs20");
  // The fixed tail of the running header goes out as raw code-page-1250 bytes.
  r.push_back("{\\header\\pard\\plain\\f0\\qr\\brdrb\\brdrs\\brdrw10\\brsp20\\fs16\\cf5 " +
              RtfTekst(naziv) + Utf8U1250(" - statički proračun AB zopre") + "\\par}");
  r.emplace_back(
      "{\\footer\\pard\\plain\\f0\\qc\\fs16\\cf5 Stranica {\\field{\\*\\fldinst PAGE}{\\fldrslt "
      "1}} / {\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}\\par}");
}

// A figure: the centred picture and its caption; without a picture only the caption.
void PisiSliku(Redovi& r, const TBlok& b, const TSlikeRtf& slike) {
  const bool nacrt = b.BrojSlike != 0 && b.BrojSlike != 1;
  const TEmfSlika& slika = slike[nacrt ? 2 : static_cast<std::size_t>(b.BrojSlike)];
  if (!slika.Bajtovi.empty()) {
    r.emplace_back(nacrt ? "\\pard\\qc\\sb60\\keepn" : "\\pard\\qc\\sb120\\keepn");
    RtfSlika(r, slika);
    r.emplace_back("\\par");
  }
  r.push_back("\\pard\\qc\\sa200\\i\\fs18 " + RtfTekst(b.Tekst) + "\\i0\\fs20\\par");
}

void PisiBlok(Redovi& r, const TBlok& b, bool prvi, const TSlikeRtf& slike) {
  const std::string t = RtfTekst(b.Tekst);
  switch (b.Vrsta) {
    case TVrstaBloka::Poglavlje:
      r.push_back((prvi ? "\\pard\\qc\\sb1800\\sa480\\keepn\\b\\fs36\\cf2 "
                        : "\\pard\\sb300\\sa120\\keepn\\b\\fs26\\cf2 ") +
                  t + "\\cf1\\b0\\fs20\\par");
      return;
    case TVrstaBloka::Odjeljak:
      r.push_back("\\pard\\sb200\\sa80\\keepn\\b\\fs22 " + t + "\\b0\\fs20\\par");
      return;
    case TVrstaBloka::Tekst:
      // A failing design's verdict under the title: centred, bold and red, as on the sheet.
      if (b.Tekst == StatusNeZaIzvedbu) {
        r.push_back("\\pard\\qc\\sa200\\b\\fs24\\cf3 " + t + "\\cf1\\b0\\fs20\\par");
        return;
      }
      r.push_back("\\pard\\qj\\sa100\\fs20 " + t + "\\par");
      return;
    case TVrstaBloka::Formula:
      r.push_back("\\pard\\li567\\sa60\\fs20\\i " + RtfFormula(b.Tekst) + "\\i0\\par");
      return;
    case TVrstaBloka::Tablica:
      rtf::PisiTablicu(r, b);
      return;
    case TVrstaBloka::Slika:
      PisiSliku(r, b, slike);
      return;
    case TVrstaBloka::Napomena:
      r.push_back("\\pard\\li284\\sa60\\fs17\\cf5 " + t + "\\cf1\\fs20\\par");
      return;
    case TVrstaBloka::Prijelom:
      return;  // RtfIzvjestaja sets the next block on a new page
  }
}

}  // namespace

std::string RtfIzvjestaja(const TIzvjestaj& iz, std::string_view naziv, const TSlikeRtf& slike) {
  Redovi r;
  PisiOkvir(r, iz, TekstZaIspis(naziv));
  // A page break starts the next block's first paragraph on a new page (\pagebb) and writes no
  // paragraph of its own: an empty paragraph at a page's foot, which a full page pushes over,
  // would leave a blank page behind.
  bool naNovuStranu = false;
  for (std::size_t i = 0; i < iz.Blokovi.size(); ++i) {
    const TBlok& b = iz.Blokovi[i];
    if (b.Vrsta == TVrstaBloka::Prijelom) {
      naNovuStranu = i > 0;
      // A table ends in an empty paragraph; before a break the next block's paragraph ends it.
      if (naNovuStranu && r.back() == rtf::KrajTablice) r.pop_back();
      continue;
    }
    const std::size_t prvi = r.size();
    PisiBlok(r, b, i == 0, slike);
    if (naNovuStranu && prvi < r.size()) {
      if (r[prvi].starts_with("\\pard")) {
        r[prvi].insert(5, "\\pagebb");
      } else {  // a table's row: a paragraph of its own, on the new page, before it
        r.insert(r.begin() + static_cast<std::ptrdiff_t>(prvi), "\\pard\\pagebb\\sa0\\fs2\\par");
      }
    }
    naNovuStranu = false;
  }
  r.emplace_back("}");

  std::size_t velicina = 0;
  for (const std::string& red : r) velicina += red.size() + 2;
  std::string dokument;
  dokument.reserve(velicina);
  for (const std::string& red : r) {
    dokument += red;
    dokument += "\r\n";
  }
  return dokument;
}

void SpremiRtf(const TUlaz& ulaz, const TRezultat& rez, const std::filesystem::path& datoteka,
               std::chrono::year_month_day datum, const TKatalogMreza& katalog) {
  SpremiRtf(ulaz, rez, SlikeIzvjestaja(ulaz, rez, katalog), datoteka, datum, katalog);
}

void SpremiRtf(const TUlaz& ulaz, const TRezultat& rez, const TSlikeRtf& slike,
               const std::filesystem::path& datoteka, std::chrono::year_month_day datum,
               const TKatalogMreza& katalog) {
  TIzvjestaj iz;
  IzvjestajProracuna(ulaz, rez, iz, datum, katalog);
  PisiDatoteku(datoteka, RtfIzvjestaja(iz, ulaz.Naziv, slike));
}

}  // namespace zopra
