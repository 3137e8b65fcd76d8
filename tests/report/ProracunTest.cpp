// The report of whole calculations: the two-way default slab, a one-way strip, each
// reinforcement kind, and a slab that fails only in deflection.
#include "Pomoc.h"
#include "report/ZopraIzvjestaj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

using namespace zopra;
using namespace std::chrono_literals;
using namespace zopra::test;

namespace {

// Input, result and report of one run stay together, so a test can compare the report with the
// very result it was built from.
struct TProracun {
  TUlaz u;
  TRezultat r;
  TIzvjestaj iz;
};

template <typename F>
TProracun Izracunaj(F mijenjaj) {
  // The order matters: the built-in mesh catalogue comes back first, whatever an earlier test left
  // in it; then the defaults are set, so that mijenjaj states only what differs; the report is
  // written last, from the finished result and with a fixed date.
  UgradeneMreze();
  TProracun p;
  ZadaniUlaz(p.u);
  mijenjaj(p.u);
  Proracunaj(p.u, p.r);
  IzvjestajProracuna(p.u, p.r, p.iz, 2025y / 6 / 30);
  return p;
}

// Matches a prefix, so a number alone, as in "7.3 ", finds the section under whatever title. The
// space after it keeps 7.1 from matching 7.10.
bool ImaOdjeljak(const TIzvjestaj& iz, const std::string& pocetak) {
  const auto o = Tekstovi(iz, TVrstaBloka::Odjeljak);
  return std::any_of(o.begin(), o.end(),
                     [&](const std::string& t) { return t.starts_with(pocetak); });
}

// The first cells of the data rows of the first table after the heading.
TRedovi PrveCelije(const TIzvjestaj& iz, const std::string& naslov) {
  auto b = std::find_if(iz.Blokovi.begin(), iz.Blokovi.end(),
                        [&](const TBlok& x) { return x.Tekst == naslov; });
  // Starts at the heading and does not stop at the next one, so a heading without its own table
  // yields the rows of a later table. A missing heading leaves b at the end, the second search
  // then covers an empty range, and the list comes back empty.
  b = std::find_if(b, iz.Blokovi.end(),
                   [](const TBlok& x) { return x.Vrsta == TVrstaBloka::Tablica; });
  TRedovi prve, celije;
  if (b == iz.Blokovi.end()) return prve;
  // Row 0 holds the column titles, so counting starts at 1 and the sizes the tests compare are
  // those of data rows only.
  for (std::size_t i = 1; i < b->Redovi.size(); ++i) {
    RastaviRed(b->Redovi[i], celije);
    prve.push_back(celije[0]);
  }
  return prve;
}

// Every report: nine headings, no sentence recommending corner steel that may not be there, no
// number that is not one, CR LF lines.
void ProvjeriOkvir(const TProracun& p) {
  EXPECT_EQ(Tekstovi(p.iz, TVrstaBloka::Poglavlje).size(), 9U);
  for (const std::string& n : Tekstovi(p.iz, TVrstaBloka::Napomena))
    EXPECT_FALSE(n.starts_with("Napomena: u kutovima")) << n;
  const std::string tekst = IzvjestajUTekst(p.iz);
  EXPECT_FALSE(std::regex_search(tekst, std::regex(R"(\b(nan|inf)\b)", std::regex::icase)));
  EXPECT_EQ(tekst.find("%%c"), std::string::npos);
  EXPECT_TRUE(tekst.ends_with("\r\n"));
  EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\n'),
            std::count(tekst.begin(), tekst.end(), '\r'));
}

const char* const Zadovoljava =
    "Zopra zadovoljava sve provedene provjere GSN i GSU uz odabranu armaturu.";
// The conclusion: the paragraph after its heading.
std::string Zakljucak(const TIzvjestaj& iz) {
  const auto z = std::find_if(iz.Blokovi.begin(), iz.Blokovi.end(),
                              [](const TBlok& b) { return b.Tekst == "8. ZAKLJUČAK"; });
  return z != iz.Blokovi.end() && z + 1 != iz.Blokovi.end() ? (z + 1)->Tekst : std::string();
}
// A failing design's conclusion begins so and names what fails.
bool NeZadovoljava(const TIzvjestaj& iz, std::string_view pala) {
  const std::string z = Zakljucak(iz);
  return z.starts_with("Zopra " + std::string(StatusNeZaIzvedbu) + ". Ne zadovoljava: ") &&
         z.find(pala) != std::string::npos;
}

}  // namespace

TEST(IzvjestajOProracunu, DvosmjernaZopraSaSipkama) {
  const auto p = Izracunaj([](TUlaz& u) {
    u.Lx = 6.0;
    u.Ly = 4.0;
  });
  ProvjeriOkvir(p);
  ASSERT_FALSE(p.r.JedanSmjer);
  const auto tekstovi = Tekstovi(p.iz, TVrstaBloka::Tekst);
  EXPECT_TRUE(std::any_of(tekstovi.begin(), tekstovi.end(), [](const std::string& t) {
    return t.starts_with("Omjer stranica nije veći od 2") &&
           t.find(", mreža 46 x 30 polja. ") != std::string::npos;
  }));
  EXPECT_EQ(PrveCelije(p.iz, "3.1 Momenti savijanja (M = k x p)"),
            (TRedovi{"Polje, donja zona, smjer x", "Polje, donja zona, smjer y"}));
  EXPECT_EQ(PrveCelije(p.iz, "3.2 Poprečne sile / reakcije (V = k x p)").size(), 4U);
  EXPECT_TRUE(Ima(p.iz, "Vrsta armiranja: Šipke."));
  EXPECT_TRUE(ImaOdjeljak(p.iz, "7.1 Iskaz armature - šipke"));
  EXPECT_TRUE(ImaOdjeljak(p.iz, "7.2 Rekapitulacija šipki"));
  EXPECT_FALSE(ImaOdjeljak(p.iz, "7.4 "));
  const auto materijal = PrveCelije(p.iz, "7.3 Iskaz materijala");
  EXPECT_EQ(std::count(materijal.begin(), materijal.end(), "Armatura B500B - mreže"), 0);
  EXPECT_EQ(std::count(materijal.begin(), materijal.end(), "Armatura B500B - šipke"), 1);
  EXPECT_TRUE(p.r.ProjektOK ? Zakljucak(p.iz) == Zadovoljava : NeZadovoljava(p.iz, ""))
      << Zakljucak(p.iz);
}

TEST(IzvjestajOProracunu, JednosmjernaTrakaURazdjelnomSmjeruINosivimRubovima) {
  const auto p = Izracunaj([](TUlaz& u) {
    u.Lx = 4.5;
    u.Ly = 10.0;
  });
  ProvjeriOkvir(p);
  ASSERT_TRUE(p.r.JedanSmjer);
  const auto tekstovi = Tekstovi(p.iz, TVrstaBloka::Tekst);
  EXPECT_TRUE(std::any_of(tekstovi.begin(), tekstovi.end(), [](const std::string& t) {
    return t.starts_with(
        "Omjer stranica je veći od 2 - zopra je nosiva u JEDNOM smjeru (smjer x, "
        "raspon L = 4,50 m).");
  }));
  EXPECT_TRUE(std::none_of(tekstovi.begin(), tekstovi.end(), [](const std::string& t) {
    return t.starts_with("Omjer stranica nije veći od 2");
  }));
  // The ends are designed from the plate, and the report says which part was designed how.
  EXPECT_TRUE(std::any_of(tekstovi.begin(), tekstovi.end(), [](const std::string& t) {
    return t.starts_with("Krajnje zone (HRN EN 1992-1-1, 5.3.1(5)): zopra nosi kao traka samo ");
  }));
  const auto zone = std::find_if(p.iz.Blokovi.begin(), p.iz.Blokovi.end(), [](const TBlok& x) {
    return x.Vrsta == TVrstaBloka::Tablica && !x.Redovi.empty() &&
           x.Redovi[0] == "Mjesto|k traka [m2]|k* ploča [m2]|Dimenzionirano";
  });
  ASSERT_NE(zone, p.iz.Blokovi.end());
  ASSERT_EQ(zone->Redovi.size(), 5u);  // header, two field directions, the two short edges
  EXPECT_TRUE(zone->Redovi[2].ends_with("|prema ploči, najmanje 20 % glavne"));
  EXPECT_TRUE(zone->Redovi[3].ends_with("|-|konstruktivno")) << zone->Redovi[3];
  // The longer direction has the plate's design moment; the short edges carry the plate's shear.
  const auto momenti = PrveCelije(p.iz, "3.1 Momenti savijanja (M = k x p)");
  EXPECT_EQ(std::count(momenti.begin(), momenti.end(), "Polje, donja zona, smjer y"), 1);
  const auto savijanje = PrveCelije(p.iz, "4.1 Savijanje");
  EXPECT_EQ(
      std::count(savijanje.begin(), savijanje.end(), "Polje, donja zona, smjer y (razdjelna 20%)"),
      1);
  const TRedovi rubovi{"lijevi (x=0)", "desni (x=Lx)", "donji (y=0)", "gornji (y=Ly)"};
  EXPECT_EQ(PrveCelije(p.iz, "3.2 Poprečne sile / reakcije (V = k x p)"), rubovi);
  EXPECT_EQ(PrveCelije(p.iz, "4.2 Poprečna sila (bez poprečne armature, EN 1992-1-1, 6.2.2)"),
            rubovi);
  const auto napomene = Tekstovi(p.iz, TVrstaBloka::Napomena);
  ASSERT_GE(napomene.size(), 2U);
  EXPECT_EQ(napomene.back(),
            "Omjer stranica 2,22 > 2 - ploča odstupa od trake nosive u jednom smjeru više od 5 % "
            "po cijeloj zopri: svaka veličina uzeta je veća od trake i ploče.");
}

TEST(IzvjestajOProracunu, SamoMrezeBezSipkiNemaIskazaSipki) {
  const auto p = Izracunaj([](TUlaz& u) {
    u.TipArmature = 1;
    u.Jahaci = 0;
    for (int k = 1; k <= 4; ++k) u.Rub[k] = TRub{1, 4.0};  // no U-bars along clamped edges
  });
  ProvjeriOkvir(p);
  ASSERT_TRUE(p.r.Pozicije.empty()) << "the case needs a slab without any bar";
  EXPECT_TRUE(Ima(p.iz, "Vrsta armiranja: Mreže."));
  EXPECT_TRUE(ImaOdjeljak(p.iz, "7.1 Iskaz mreža"));
  EXPECT_TRUE(ImaOdjeljak(p.iz, "7.2 Iskaz materijala"));
  EXPECT_FALSE(ImaOdjeljak(p.iz, "7.3 "));
  EXPECT_TRUE(Ima(p.iz,
                  "Preklopi mreža navedeni su u poglavlju 6 (najmanje 30 cm). Broj listova "
                  "uključuje rezanje."));
  EXPECT_TRUE(PrveCelije(p.iz, "6.1 Sidrenje i preklopi (EN 1992-1-1, 8.4 i 8.7)").empty());
  // No simply supported edge to anchor in: the laps of the bottom mesh and the four strips,
  // two wire directions each, follow the anchorage table.
  EXPECT_EQ(PrveCelije(p.iz, "6.2 Preklopi mreža (EN 1992-1-1, 8.7.5)").size(), 5 * 2u);
  EXPECT_EQ(PrveCelije(p.iz, "7.1 Iskaz mreža (B500B)").size(), p.r.MrezeRekap.size() + 1);
}

TEST(IzvjestajOProracunu, MrezeISipkeImajuObaIskaza) {
  const auto p = Izracunaj([](TUlaz& u) { u.TipArmature = 2; });
  ProvjeriOkvir(p);
  EXPECT_TRUE(Ima(p.iz, "Vrsta armiranja: Mreže + šipke."));
  EXPECT_TRUE(ImaOdjeljak(p.iz, "7.1 "));
  EXPECT_TRUE(ImaOdjeljak(p.iz, "7.3 "));
  const auto materijal = PrveCelije(p.iz, "7.4 Iskaz materijala");
  EXPECT_EQ(std::count(materijal.begin(), materijal.end(), "Armatura B500B - mreže"), 1);
  // Every simply supported edge has its U-bar location.
  const auto armatura = PrveCelije(p.iz, "6. ODABRANA ARMATURA");
  EXPECT_EQ(std::count_if(armatura.begin(), armatura.end(),
                          [](const std::string& m) { return m.ends_with("gornja zona + U"); }),
            4);
}

TEST(IzvjestajOProracunu, SamoProgibNeZadovoljava) {
  const auto p = Izracunaj([](TUlaz& u) { u.Progib = 2000; });  // limit L/2000
  ProvjeriOkvir(p);
  ASSERT_TRUE(p.r.Zadovoljava);
  ASSERT_FALSE(p.r.ProgibOK);
  EXPECT_TRUE(NeZadovoljava(p.iz, "progib")) << Zakljucak(p.iz);
  const auto napomene = Tekstovi(p.iz, TVrstaBloka::Napomena);
  EXPECT_TRUE(napomene.back().starts_with("Upozorenje: progib w = "));
  const auto formule = Tekstovi(p.iz, TVrstaBloka::Formula);
  EXPECT_TRUE(std::any_of(formule.begin(), formule.end(), [](const std::string& f) {
    return f.starts_with("w = zeta wII") && f.ends_with("L/2000 = 2,25 mm  ->  NE ZADOVOLJAVA");
  }));
}

// The strip continuous at one end and at both short edges: the report names all three (the
// plate hogs over the short edges), gives both field coefficients of the strip and keeps one for
// the support at the strip's end.
TEST(IzvjestajOProracunu, SahovskiRasporedKontinuiraneTrake) {
  const auto p = Izracunaj([](TUlaz& u) {
    u.Lx = 4.5;
    u.Ly = 10.0;
    u.Rub[1] = {1, 4.0};
    u.Rub[3] = u.Rub[4] = {1, 5.0};
  });
  ProvjeriOkvir(p);
  ASSERT_TRUE(p.r.SahovskiRaspored);
  const std::string naslov =
      "3.1 Momenti savijanja (M = k x p; u polju šahovski raspored uporabnog opterećenja)";
  const auto odjeljci = Tekstovi(p.iz, TVrstaBloka::Odjeljak);
  EXPECT_EQ(std::count(odjeljci.begin(), odjeljci.end(), naslov), 1);
  EXPECT_EQ(std::count(odjeljci.begin(), odjeljci.end(), "3.1 Momenti savijanja (M = k x p)"), 0);
  const auto tekstovi = Tekstovi(p.iz, TVrstaBloka::Tekst);
  EXPECT_TRUE(std::any_of(tekstovi.begin(), tekstovi.end(), [](const std::string& t) {
    return t.starts_with(
        "Kontinuirani rubovi (susjedno polje): lijevi (x=0), donji (y=0), gornji (y=Ly). ");
  }));
  EXPECT_TRUE(Ima(p.iz, "M,polje = k x (p - q/2) + max(k; k') x q/2"));
  // gk = 6,5, qk = 3: pEd = 13,275 and q/2 = 2,25 kN/m2 in the ultimate combination.
  EXPECT_TRUE(Ima(p.iz,
                  "GSN:  q/2 = gamaQ x qk / 2 = 1,50 x 3,00 / 2 = 2,25 kN/m2;  "
                  "p - q/2 = 13,28 - 2,25 = 11,03 kN/m2"));
  EXPECT_TRUE(Ima(p.iz,
                  "GSU nazovistalna:  q/2 = psi2 x qk / 2 = 0,30 x 3,00 / 2 = 0,45 kN/m2;  "
                  "p - q/2 = 7,40 - 0,45 = 6,95 kN/m2"));
  const auto b = std::find_if(p.iz.Blokovi.begin(), p.iz.Blokovi.end(), [&](const TBlok& x) {
    return x.Vrsta == TVrstaBloka::Tablica && !x.Redovi.empty() &&
           x.Redovi[0].starts_with("Mjesto|k [m2]|k' [m2]|");
  });
  ASSERT_NE(b, p.iz.Blokovi.end());
  // Field 9/128 L2 as entered (edge 2 simply supported), L2/8 with edge 1 released; the
  // support over edge 1 keeps L2/8 of the full load.
  // MEd = 1,4238 x 11,025 + 2,5313 x 2,25 = 21,39 kNm/m; Mk = 1,4238 x 8 + 2,5313 x 1,5.
  // The longer direction and the short edges from the plate: its bottom Wood–Armer moment along
  // y with the short edges clamped and released, and their hogging 0,081 L2 under the full load.
  EXPECT_EQ(b->Redovi, (TRedovi{"Mjesto|k [m2]|k' [m2]|MEd [kNm/m]|Mk [kNm/m]|Mqp [kNm/m]",
                                "Polje, donja zona, smjer x|1,4238|2,5313|21,39|15,19|11,03",
                                "Polje, donja zona, smjer y|0,5812|1,1010|8,89|6,30|4,53",
                                "Ležaj lijevi (x=0), gornja zona|2,5313|-|-33,60|-24,05|-18,73",
                                "Ležaj donji (y=0), gornja zona|1,6391|-|-21,76|-15,57|-12,13",
                                "Ležaj gornji (y=Ly), gornja zona|1,6391|-|-21,76|-15,57|-12,13"}));
}
