// The report document model and its fixed-pitch text rendering, on small hand-made reports.
#include "report/ZopraIzvjestaj.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zopra;

namespace {

// The lines of a rendering, each of which must end in CR LF.
std::vector<std::string> Linije(const std::string& tekst) {
  std::vector<std::string> linije;
  std::size_t p = 0;
  for (auto kraj = tekst.find("\r\n"); kraj != std::string::npos; kraj = tekst.find("\r\n", p)) {
    linije.push_back(tekst.substr(p, kraj - p));
    p = kraj + 2;
  }
  EXPECT_EQ(p, tekst.size()) << "text after the last CR LF";
  return linije;
}

std::vector<std::string> TablicaULinije(const std::vector<std::string>& redovi) {
  TIzvjestaj iz;
  DodajTablicu(iz, redovi.front(), "1");
  for (std::size_t i = 1; i < redovi.size(); ++i) DodajRed(iz, redovi[i]);
  return Linije(IzvjestajUTekst(iz));
}

}  // namespace

TEST(RastaviRed, PrazneCelijeSeBroje) {
  const struct {
    const char* red;
    std::vector<std::string> celije;
  } slucajevi[] = {
      {"Rub|Oslanjanje|Susjedno polje", {"Rub", "Oslanjanje", "Susjedno polje"}},
      {"a||b", {"a", "", "b"}},
      {"UKUPNO|||12,50", {"UKUPNO", "", "", "12,50"}},
      {"a|", {"a", ""}},
      {"|", {"", ""}},
      {"bez crte", {"bez crte"}},
      {"", {""}},
  };
  std::vector<std::string> celije{"ostatak"};
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.red);
    EXPECT_EQ(RastaviRed(s.red, celije), static_cast<int>(s.celije.size()));
    EXPECT_EQ(celije, s.celije);
  }
}

TEST(StatusTekst, DvijeRijeci) {
  EXPECT_EQ(StatusTekst(true), "zadovoljava");
  EXPECT_EQ(StatusTekst(false), "NE ZADOVOLJAVA");
}

TEST(StatusProracuna, MasaSamoKadProjektZadovoljava) {
  TRezultat r;
  r.Zadovoljava = true;
  r.ProjektOK = true;
  r.MasaSipki = 150.04;
  r.MasaMreza = 49.36;
  EXPECT_EQ(StatusProracuna(r), "  Proračun završen - zopra zadovoljava.  Armatura: 199,4 kg");
  r.ProjektOK = false;  // a serviceability warning alone keeps the verdict but not the status
  EXPECT_EQ(StatusProracuna(r),
            "  Proračun završen - ZOPRA NE ZADOVOLJAVA SVE PROVJERE (vidi napomene na kraju "
            "proračuna).");
}

TEST(TIzvjestaj, GradnjaDodajeBlokPoBlok) {
  TIzvjestaj iz;
  DodajPoglavlje(iz, "1. ULAZNI PODACI");
  DodajSliku(iz, 2, "Slika 3. Plan armature zopre");
  DodajTablicu(iz, "Rub|Oslanjanje", "2|2");
  DodajRed(iz, "lijevi (x=0)|upet");
  DodajPrijelom(iz);

  ASSERT_EQ(iz.Blokovi.size(), 4U);
  EXPECT_EQ(iz.Blokovi[0].Vrsta, TVrstaBloka::Poglavlje);
  EXPECT_EQ(iz.Blokovi[0].BrojSlike, -1);
  EXPECT_EQ(iz.Blokovi[1].Vrsta, TVrstaBloka::Slika);
  EXPECT_EQ(iz.Blokovi[1].BrojSlike, 2);
  EXPECT_EQ(iz.Blokovi[1].Tekst, "Slika 3. Plan armature zopre");
  const TBlok& t = iz.Blokovi[2];
  EXPECT_EQ(t.Vrsta, TVrstaBloka::Tablica);
  EXPECT_EQ(t.Tekst, "");
  EXPECT_EQ(t.Stupci, "2|2");
  EXPECT_EQ(t.Redovi, (std::vector<std::string>{"Rub|Oslanjanje", "lijevi (x=0)|upet"}));
  EXPECT_EQ(t.BrojSlike, -1);
  EXPECT_EQ(iz.Blokovi[3].Vrsta, TVrstaBloka::Prijelom);
  EXPECT_EQ(iz.Blokovi[3].Tekst, "");
}

TEST(IzvjestajUTekst, PrazanIzvjestajJePrazanTekst) {
  EXPECT_EQ(IzvjestajUTekst(TIzvjestaj{}), "");
}

TEST(IzvjestajUTekst, SvakaVrstaBlokaSvojimRedovima) {
  TIzvjestaj iz;
  DodajPoglavlje(iz, "2. ANALIZA OPTEREĆENJA");  // 22 characters, 23 bytes
  DodajOdjeljak(iz, "1.1 Geometrija");
  DodajTekst(iz, "Vrsta armiranja: Šipke.");
  DodajFormulu(iz, "pk = gk + qk");
  DodajSliku(iz, 0, "Slika 1. Statički sustav zopre");
  DodajNapomenu(iz, "Skupljanje nije uključeno.");
  DodajPrijelom(iz);

  EXPECT_EQ(Linije(IzvjestajUTekst(iz)),
            (std::vector<std::string>{
                "",
                "2. ANALIZA OPTEREĆENJA",
                std::string(22, '='),
                "",
                "1.1 Geometrija",
                std::string(14, '-'),
                "Vrsta armiranja: Šipke.",
                "   pk = gk + qk",
                "   [Slika 1. Statički sustav zopre - vidi karticu nacrta]",
                "  * Skupljanje nije uključeno.",
                "",
            }));
}

TEST(IzvjestajUTekst, TablicaPoravnataZaJednakuSirinuZnakova) {
  EXPECT_EQ(TablicaULinije({"Rub|Oslanjanje|Susjedno polje", "lijevi (x=0)|upet|L = 4,50 m"}),
            (std::vector<std::string>{
                "  Rub          | Oslanjanje | Susjedno polje",
                "  " + std::string(42, '-'),
                "  lijevi (x=0) |       upet |     L = 4,50 m",
            }));
}

TEST(IzvjestajUTekst, SirinaStupcaBrojiZnakoveANeBajtove) {
  EXPECT_EQ(TablicaULinije({"Veličina|Vrijednost", "h|18,0", "Širina|čžćđš"}),
            (std::vector<std::string>{
                "  Veličina | Vrijednost",
                "  " + std::string(21, '-'),
                "  h        |       18,0",
                "  Širina   |      čžćđš",
            }));
}

TEST(IzvjestajUTekst, TablicaSamoSaZaglavljem) {
  EXPECT_EQ(TablicaULinije({"Poz|Opis"}),
            (std::vector<std::string>{"  Poz | Opis", "  " + std::string(10, '-')}));
}

TEST(IzvjestajUTekst, RedoviSViseIliManjeCelija) {
  // Extra columns are measured over the rows that have them; the header and its rule do not
  // extend over them, and a short row ends after its last cell (the first one still padded).
  EXPECT_EQ(TablicaULinije({"A|B", "x|yy|zzz", "dugo", "UKUPNO|||1,5"}),
            (std::vector<std::string>{
                "  A      |  B",
                "  " + std::string(11, '-'),
                "  x      | yy | zzz",
                "  dugo  ",
                "  UKUPNO |    |     | 1,5",
            }));
}

TEST(IzvjestajUTekst, ZnakPromjeraPostajeFiPrijeMjerenja) {
  // Widths are those of the printed text: "%%c [mm]" prints as "fi [mm]", seven characters, so
  // the rule is as long as the header and the columns stay aligned with cells holding the code.
  TIzvjestaj iz;
  DodajOdjeljak(iz, "Šipke %%c8");
  DodajTablicu(iz, "%%c [mm]|Masa [kg]", "1|1");
  DodajRed(iz, "8|1,23");
  DodajRed(iz, "%%c10/15|0,5");
  DodajNapomenu(iz, "U-šipke %%c8/15 i %%c10, %%C ostaje");  // only the lower-case code
  EXPECT_EQ(Linije(IzvjestajUTekst(iz)), (std::vector<std::string>{
                                             "",
                                             "Šipke fi8",
                                             "---------",
                                             "  fi [mm] | Masa [kg]",
                                             "  " + std::string(19, '-'),
                                             "  8       |      1,23",
                                             "  fi10/15 |       0,5",
                                             "  * U-šipke fi8/15 i fi10, %%C ostaje",
                                         }));
}

TEST(IzvjestajUTekst, ViseTablicaMjereSeZasebnoIRenderSeMozePonoviti) {
  TIzvjestaj iz;
  DodajTablicu(iz, "Dugačko zaglavlje|X", "1|1");
  DodajTablicu(iz, "a|b", "1|1");
  DodajRed(iz, "cc|d");
  const std::string prvi = IzvjestajUTekst(iz);
  EXPECT_EQ(Linije(prvi), (std::vector<std::string>{
                              "  Dugačko zaglavlje | X",
                              "  " + std::string(21, '-'),
                              "  a  | b",
                              "  " + std::string(6, '-'),
                              "  cc | d",
                          }));
  EXPECT_EQ(IzvjestajUTekst(iz), prvi);
}
