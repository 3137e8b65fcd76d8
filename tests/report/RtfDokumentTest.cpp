// Whole RTF documents: a small report byte for byte, and the report of the default slab.
#include "core/ZopraTekst.h"
#include "report/ZopraRTF.h"
#include "zajednicko/PrivremenaMapa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <string>

using namespace zopra;
using namespace std::chrono_literals;

namespace {

// Shared by both byte-exact tests. The colour table begins with an empty entry, so \cf1 is black,
// \cf3 the red 200,0,0 and \clcbpat4 the pale header shading. The page is 11906 twips wide; less
// two margins of 1134 that leaves 9638, the last \cellx of the table below.
const std::string Okvir =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\r\n"
    "{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}{\\f1\\fmodern\\fcharset238 Courier New;}}\r\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green60\\blue140;\\red200\\green0\\blue0;"
    "\\red225\\green232\\blue242;\\red90\\green90\\blue90;}\r\n"
    "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1000\\headery567"
    "\\footery500\r\n";

std::string Podnozje() {
  return "{\\footer\\pard\\plain\\f0\\qc\\fs16\\cf5 Stranica {\\field{\\*\\fldinst PAGE}{\\fldrslt "
         "1}} / {\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}\\par}\r\n";
}

// The braces that open and close groups balance, escaped ones aside.
bool GrupeUravnotezene(const std::string& rtf) {
  int dubina = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    // A backslash takes the next character with it, so an escaped brace is not counted. After two
    // backslashes a brace does count, and a control word merely loses its first letter.
    if (rtf[i] == '\\') {
      ++i;
    } else if (rtf[i] == '{') {
      ++dubina;
    } else if (rtf[i] == '}' && --dubina < 0) {
      // The condition has already lowered the depth. Below zero a group closed before it opened,
      // as in }{, which a final sum of zero would hide.
      return false;
    }
  }
  return dubina == 0;
}

std::size_t Broj(const std::string& tekst, const std::string& uzorak) {
  std::size_t n = 0;
  for (auto p = tekst.find(uzorak); p != std::string::npos; p = tekst.find(uzorak, p + 1)) ++n;
  return n;
}

// The default slab calculated on construction: input, result and report, each filled before the
// next step reads it. The fixed date keeps the report equal to one saved with the same date.
struct TZadanaZopra {
  TUlaz u;
  TRezultat r;
  TIzvjestaj iz;
  TZadanaZopra() {
    UgradeneMreze();
    ZadaniUlaz(u);
    Proracunaj(u, r);
    IzvjestajProracuna(u, r, iz, 2025y / 6 / 30);
  }
};

}  // namespace

TEST(RtfDokument, MaliIzvjestajTocnoPoBajtovima) {
  TIzvjestaj iz;
  iz.Naslov = "Pozicija {1}";
  // The first chapter goes out as the title, centred at \fs36, with the status under it centred in
  // red; the later chapters are set at \fs26.
  DodajPoglavlje(iz, "PRORAČUN");
  DodajTekst(iz, std::string(StatusNeZaIzvedbu));
  DodajPoglavlje(iz, "1. ULAZ");
  DodajOdjeljak(iz, "1.1 Šipke");
  // The letter ž has a byte in code page 1250 and goes out as \'9e. The diameter code becomes Ø,
  // which that page lacks, so it is written as Unicode 216 with ? as the fallback.
  DodajTekst(iz, "Mreže i %%c10");
  DodajFormulu(iz, "a\\b");
  DodajNapomenu(iz, "Napomena: x");
  DodajPrijelom(iz);
  // Equal weights 1|1 split the 9638 twips into two cells of 4819, so the right edges stand at
  // 4819 and 9638.
  DodajTablicu(iz, "Rub|Status", "1|1");
  DodajRed(iz, "lijevi|zadovoljava");
  DodajPrijelom(iz);
  DodajPoglavlje(iz, "2. SLIKE");
  DodajSliku(iz, 0, "Slika 1. Statički sustav");
  // Slot 2 gets no bytes below, so this picture leaves its caption alone.
  DodajSliku(iz, 2, "Slika 3. Nacrt");
  TSlikeRtf slike;
  // Sizes are in millimetres: 25.4 gives \picw2540 in hundredths and \picwgoal1440 in twips, one
  // inch. The bytes go out as lower-case hex.
  slike[0] = {std::string("\x01\x02\xff", 3), {25.4, 12.7}};

  // The name in the header is escaped to 7-bit, while the fixed tail after it keeps its raw \xe8
  // bytes.
  const std::string ocekivano =
      Okvir + "{\\info{\\title Pozicija \\{1\\}}{\\author Zopra}}\r\n\\f0\\fs20\r\n" +
      "{\\header\\pard\\plain\\f0\\qr\\brdrb\\brdrs\\brdrw10\\brsp20\\fs16\\cf5 Plo\\'e8a \\{P\\} "
      "- stati\xe8ki prora\xe8un AB zopre\\par}\r\n" +
      Podnozje() +
      "\\pard\\qc\\sb1800\\sa480\\keepn\\b\\fs36\\cf2 PRORA\\'c8UN\\cf1\\b0\\fs20\\par\r\n"
      "\\pard\\qc\\sa200\\b\\fs24\\cf3 NE ZADOVOLJAVA \\'96 NIJE ZA IZVEDBU\\cf1\\b0\\fs20\\par\r\n"
      "\\pard\\sb300\\sa120\\keepn\\b\\fs26\\cf2 1. ULAZ\\cf1\\b0\\fs20\\par\r\n"
      "\\pard\\sb200\\sa80\\keepn\\b\\fs22 1.1 \\'8aipke\\b0\\fs20\\par\r\n"
      "\\pard\\qj\\sa100\\fs20 Mre\\'9ee i \\u216?10\\par\r\n"
      "\\pard\\li567\\sa60\\fs20\\i a\\\\b\\i0\\par\r\n"
      "\\pard\\li284\\sa60\\fs17\\cf5 Napomena: x\\cf1\\fs20\\par\r\n"
      // A page break writes no paragraph before it: a table's is its own paragraph after it.
      "\\pard\\pagebb\\sa0\\fs2\\par\r\n"
      "\\trowd\\trgaph57\\trleft0\\trqc\\trhdr"
      "\\clcbpat4\\clbrdrt\\brdrs\\brdrw8\\clbrdrl\\brdrs\\brdrw8\\clbrdrb\\brdrs\\brdrw8"
      "\\clbrdrr\\brdrs\\brdrw8\\clvertalc\\cellx4819"
      "\\clcbpat4\\clbrdrt\\brdrs\\brdrw8\\clbrdrl\\brdrs\\brdrw8\\clbrdrb\\brdrs\\brdrw8"
      "\\clbrdrr\\brdrs\\brdrw8\\clvertalc\\cellx9638\r\n"
      "\\pard\\intbl\\ql\\fs18\\b Rub\\b0\\cell\\pard\\intbl\\qc\\fs18\\b Status\\b0\\cell\\row\r\n"
      "\\trowd\\trgaph57\\trleft0\\trqc"
      "\\clbrdrt\\brdrs\\brdrw8\\clbrdrl\\brdrs\\brdrw8\\clbrdrb\\brdrs\\brdrw8"
      "\\clbrdrr\\brdrs\\brdrw8\\clvertalc\\cellx4819"
      "\\clbrdrt\\brdrs\\brdrw8\\clbrdrl\\brdrs\\brdrw8\\clbrdrb\\brdrs\\brdrw8"
      "\\clbrdrr\\brdrs\\brdrw8\\clvertalc\\cellx9638\r\n"
      "\\pard\\intbl\\ql\\fs18 lijevi\\cell\\pard\\intbl\\qc\\fs18 zadovoljava\\cell\\row\r\n"
      // the table's closing paragraph gives way to the heading on the next page
      "\\pard\\pagebb\\sb300\\sa120\\keepn\\b\\fs26\\cf2 2. SLIKE\\cf1\\b0\\fs20\\par\r\n"
      "\\pard\\qc\\sb120\\keepn\r\n"
      "{\\pict\\emfblip\\picw2540\\pich1270\\picwgoal1440\\pichgoal720\r\n"
      "0102ff\r\n"
      "}\r\n"
      "\\par\r\n"
      "\\pard\\qc\\sa200\\i\\fs18 Slika 1. Stati\\'e8ki sustav\\i0\\fs20\\par\r\n"
      "\\pard\\qc\\sa200\\i\\fs18 Slika 3. Nacrt\\i0\\fs20\\par\r\n"
      "}\r\n";
  EXPECT_EQ(RtfIzvjestaja(iz, "Ploča {P}", slike), ocekivano);
}

TEST(RtfDokument, PrazanIzvjestajJeSamoOkvir) {
  const std::string rtf = RtfIzvjestaja(TIzvjestaj{}, "", {});
  EXPECT_EQ(rtf, Okvir + "{\\info{\\title }{\\author Zopra}}\r\n\\f0\\fs20\r\n" +
                     "{\\header\\pard\\plain\\f0\\qr\\brdrb\\brdrs\\brdrw10\\brsp20\\fs16\\cf5 "
                     " - stati\xe8ki prora\xe8un AB zopre\\par}\r\n" +
                     Podnozje() + "}\r\n");
}

TEST(RtfDokument, SlikaBezBrojaTriIliBezBajtovaPokazujeNacrtIliSamoNaslov) {
  TIzvjestaj iz;
  DodajPoglavlje(iz, "N");
  DodajSliku(iz, 7, "Nacrt");
  DodajSliku(iz, 1, "Momenti");
  TSlikeRtf slike;
  // Only slot 2, the plan, has bytes, and picture number 7 must fall back to it. 10 mm is 10 /
  // 25.4 x 1440 = 567 twips.
  slike[2] = {"\x10", {10, 10}};
  const std::string rtf = RtfIzvjestaja(iz, "", slike);
  EXPECT_NE(rtf.find("\\pard\\qc\\sb60\\keepn\r\n{\\pict\\emfblip\\picw1000\\pich1000\\picwgoal567"
                     "\\pichgoal567\r\n10\r\n}\r\n\\par\r\n\\pard\\qc\\sa200\\i\\fs18 Nacrt"),
            std::string::npos);
  // The pattern starts with the end of the previous paragraph, so nothing may stand between it and
  // this caption: the empty slot 1 leaves no picture paragraph.
  EXPECT_NE(rtf.find("\\fs20\\par\r\n\\pard\\qc\\sa200\\i\\fs18 Momenti"), std::string::npos);
  EXPECT_EQ(Broj(rtf, "\\pict"), 1u);
}

TEST(RtfDokument, ZadanaZopraSSlikamaIIspravnomStrukturom) {
  const TZadanaZopra z;
  const TSlikeRtf slike = SlikeIzvjestaja(z.u, z.r);
  ASSERT_FALSE(slike[0].Bajtovi.empty());
  ASSERT_FALSE(slike[1].Bajtovi.empty());
  ASSERT_FALSE(slike[2].Bajtovi.empty());
  EXPECT_LE(slike[0].Velicina.Sirina, 120.0);
  EXPECT_LE(slike[1].Velicina.Visina, 90.0);
  // The text width of 9638 twips is 170 mm, so the plan may fill the line but not pass it.
  EXPECT_LE(slike[2].Velicina.Sirina, 170.0);
  EXPECT_LE(slike[2].Velicina.Visina, 240.0);  // the printable page less the caption
  // The plan without its schedules: the report prints them as tables of its own.
  const auto utf16 = [](std::string_view ascii) {
    std::string s;
    // The initializer list keeps the zero byte, at which a string literal would end. The result is
    // UTF-16LE, the form in which EMF stores text, and holds for ASCII input only.
    for (const char c : ascii) s += {c, '\0'};
    return s;
  };
  // Finding this heading shows that the search can see the plan's text; without it the missing
  // ISKAZ would prove nothing.
  EXPECT_NE(slike[2].Bajtovi.find(utf16("GORNJA ZONA")), std::string::npos);
  EXPECT_EQ(slike[2].Bajtovi.find(utf16("ISKAZ")), std::string::npos);

  const std::string rtf = RtfIzvjestaja(z.iz, z.u.Naziv, slike);
  EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\ansicpg1250"));
  EXPECT_TRUE(rtf.ends_with("\\par\r\n}\r\n"));
  EXPECT_TRUE(GrupeUravnotezene(rtf));
  const auto slikeUIzvjestaju =
      std::count_if(z.iz.Blokovi.begin(), z.iz.Blokovi.end(),
                    [](const TBlok& b) { return b.Vrsta == TVrstaBloka::Slika; });
  EXPECT_EQ(Broj(rtf, "{\\pict\\emfblip"), static_cast<std::size_t>(slikeUIzvjestaju));
  // A table row, header included, opens with its own \trowd, so a lost or doubled row changes the
  // count.
  EXPECT_EQ(Broj(rtf, "\\trowd"), [&] {
    std::size_t n = 0;
    for (const auto& b : z.iz.Blokovi) n += b.Redovi.size();
    return n;
  }());
  // Only the running header's fixed tail is raw code page 1250; everything else is 7-bit.
  const std::string bezZaglavlja = rtf.substr(rtf.find("\\par}\r\n"));
  // The cast matters where char is signed: there \xe8 is -24 and would pass as less than 128.
  EXPECT_TRUE(std::all_of(bezZaglavlja.begin(), bezZaglavlja.end(),
                          [](char c) { return static_cast<unsigned char>(c) < 128; }));
  EXPECT_EQ(rtf.find("%%c"), std::string::npos);
  // No number went out as nan or inf (the words of a line are not numbers).
  EXPECT_FALSE(std::regex_search(rtf, std::regex("(^|[^A-Za-z])(nan|inf)([^A-Za-z]|$)")));
}

TEST(RtfDokument, SpremiRtfPiseIstiTekstIJaviGreskuSDatotekom) {
  const TZadanaZopra z;
  const test::TPrivremenaMapa mapa;
  const auto datoteka = mapa / "izvjestaj.rtf";
  SpremiRtf(z.u, z.r, datoteka, 2025y / 6 / 30);
  EXPECT_EQ(CitajDatoteku(datoteka), RtfIzvjestaja(z.iz, z.u.Naziv, SlikeIzvjestaja(z.u, z.r)));

  // The folder nema was not created, so the file cannot be opened, and the failure must reach the
  // caller as an exception.
  EXPECT_THROW(SpremiRtf(z.u, z.r, mapa / "nema" / "x.rtf", 2025y / 6 / 30), std::runtime_error);
}
