// DXF files read back by ezdxf, a reader we did not write: version, code page, audit, layers,
// entity counts per type and layer, coordinates and Croatian texts.
#include "core/ZopraCalc.h"
#include "core/ZopraTypes.h"
#include "drawing/ZopraDXF.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace zopra {
namespace {

using TRed = std::vector<std::string>;
constexpr int BezEzdxf = 3;  // exit code of the script when ezdxf cannot be imported

// The facts ezdxf reports about a DXF file, or nothing when /usr/bin/python3 or ezdxf is missing.
std::optional<std::vector<TRed>> CitajEzdxfom(const std::filesystem::path& dxf) {
  if (!std::filesystem::exists("/usr/bin/python3")) return std::nullopt;
  const std::filesystem::path izlaz = dxf.string() + ".txt";
  const std::string naredba = "/usr/bin/python3 '" ZOPRA_IZVOR "/tests/drawing/dxf_citaj.py' '" +
                              dxf.string() + "' > '" + izlaz.string() + "'";
  const int status = std::system(naredba.c_str());
  if (WIFEXITED(status) && WEXITSTATUS(status) == BezEzdxf) return std::nullopt;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << naredba;
  std::ifstream f(izlaz);
  std::vector<TRed> redovi;
  for (std::string linija; std::getline(f, linija);) {
    TRed red;
    std::istringstream polja(linija);
    for (std::string polje; std::getline(polja, polje, '\t');) red.push_back(polje);
    redovi.push_back(red);
  }
  return redovi;
}

std::vector<TRed> RedoviVrste(const std::vector<TRed>& redovi, std::string_view vrsta) {
  std::vector<TRed> odabrani;
  for (const TRed& r : redovi) {
    if (!r.empty() && r[0] == vrsta) odabrani.emplace_back(r.begin() + 1, r.end());
  }
  return odabrani;
}

// Entities per (type, layer) as ezdxf counted them.
std::map<std::pair<std::string, std::string>, int> Brojevi(const std::vector<TRed>& redovi) {
  std::map<std::pair<std::string, std::string>, int> b;
  for (const TRed& r : RedoviVrste(redovi, "BROJ")) b[{r[0], r[1]}] = std::stoi(r[2]);
  return b;
}

// The entity type each element should become; empty for an element the DXF leaves out.
std::string OcekivaniEntitet(const TElement& e) {
  switch (e.Vrsta) {
    case veLinija:
      return "LINE";
    case vePolilinija:
      if (!e.Ispunjeno) return "POLYLINE";
      return e.Tocke.size() == 3 || e.Tocke.size() == 4 ? "SOLID" : "";
    case veNatpis:
      return "TEXT";
    case veKrug:
      return e.Ispunjeno ? "POLYLINE" : "CIRCLE";
    default:
      return "";
  }
}

// The entities an element of an enlarged view becomes in its block: a polyline its lines, a disc
// seven SOLID quadrilaterals, all else as in model space.
std::vector<std::string> OcekivaniEntitetiUBloku(const TElement& e) {
  if (e.Vrsta == vePolilinija && !e.Ispunjeno) {
    const std::size_t n = e.Zatvoreno && e.Tocke.size() > 2 ? e.Tocke.size() : e.Tocke.size() - 1;
    return std::vector<std::string>(n, "LINE");
  }
  if (e.Vrsta == veKrug && e.Ispunjeno) return std::vector<std::string>(7, "SOLID");
  const std::string entitet = OcekivaniEntitet(e);
  return entitet.empty() ? std::vector<std::string>{} : std::vector<std::string>{entitet};
}

bool UPogledu(const TCrtez& c, std::size_t i) {
  return std::ranges::any_of(c.Pogledi,
                             [&](const TUvecaniPogled& p) { return p.Od <= i && i < p.Do; });
}

class DxfEzdxf : public ::testing::Test {
 protected:
  void SetUp() override {
    mapa_ = std::filesystem::temp_directory_path() /
            (std::string("zopra-ezdxf-") +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
             std::to_string(::getpid()));
    std::filesystem::remove_all(mapa_);
    std::filesystem::create_directories(mapa_);
  }
  void TearDown() override { std::filesystem::remove_all(mapa_); }

  // Writes the drawing and reads it back; skips the test without ezdxf.
  std::vector<TRed> ProcitajNatrag(const TCrtez& c) {
    const auto p = mapa_ / "crtez.dxf";
    CrtezUDxf(c, p);
    auto redovi = CitajEzdxfom(p);
    if (!redovi) {
      preskoci_ = true;
      return {};
    }
    EXPECT_EQ(RedoviVrste(*redovi, "VERZIJA"), std::vector<TRed>{{"AC1009"}});
    EXPECT_EQ(RedoviVrste(*redovi, "KODIRANJE"), std::vector<TRed>{{"cp1250"}});
    EXPECT_EQ(RedoviVrste(*redovi, "AUDIT"), (std::vector<TRed>{{"0", "0"}}));
    return *redovi;
  }

  std::filesystem::path mapa_;
  bool preskoci_ = false;
};

#define PRESKOCI_BEZ_EZDXF()                                                       \
  if (preskoci_)                                                                   \
  GTEST_SKIP() << "/usr/bin/python3 ne može uvesti ezdxf (paket python3-ezdxf); " \
                  "čitanje DXF-a neovisnim čitačem preskočeno"

TEST_F(DxfEzdxf, RucniCrtezSvakeVrsteElementa) {
  TCrtez c(50);
  c.DodajLiniju("tekst", BojaCrna, 0, 0, 10, 10, 0.5, true);
  c.DodajNatpis("Širina čćžđ ø %%c10", 1, 5, 5, 125, 90, SlojTekst, BojaCrvena);
  c.DodajNatpis("A-A", 0, -50, 7.25, 100, 0, SlojPresjek, BojaCrna);
  c.DodajPoliliniju({1, 1, 5, 1, 5, 3, 1, 3}, SlojIspuna, BojaPloce, 0, true, true);
  c.DodajPoliliniju({0, 0, 4, 0, 5, 2, 2, 4, -1, 2}, SlojIspuna, BojaPloce, 0, true, true);
  c.DodajPravokutnik(SlojOslonci, BojaOslonaca, 0, 0, 2, 1, 0.25, true, false);
  c.DodajPoliliniju({0, 0, 3, 4, 6, 0}, SlojZopra, BojaCrna, 0.5, false, false);
  c.DodajKrug(SlojJahaci, BojaKota, 10, 20, 40, 0.25, true);
  c.DodajKrug(SlojPozicije, BojaGornjih, -10, 20, 106.25, 0.25, false);
  const auto r = ProcitajNatrag(c);
  PRESKOCI_BEZ_EZDXF();

  EXPECT_EQ(RedoviVrste(r, "LTSCALE"), std::vector<TRed>{{"200.0000"}});
  const TGranice g = c.Granice();
  EXPECT_EQ(RedoviVrste(r, "EXTMIN"),
            (std::vector<TRed>{{FmtTocka(4, g.MinX), FmtTocka(4, g.MinY)}}));
  EXPECT_EQ(RedoviVrste(r, "EXTMAX"),
            (std::vector<TRed>{{FmtTocka(4, g.MaxX), FmtTocka(4, g.MaxY)}}));
  std::set<std::string> vrsteLinija;
  for (const TRed& v : RedoviVrste(r, "VRSTA_LINIJE")) vrsteLinija.insert(v[0]);
  EXPECT_TRUE(vrsteLinija.contains("CONTINUOUS") && vrsteLinija.contains("DASHED"));
  const auto slojevi = RedoviVrste(r, "SLOJ");
  const std::vector<TRed> ocekivaniSlojevi = {
      {"0", "7", "CONTINUOUS"},        {"ISPUNA", "9", "CONTINUOUS"},
      {"JAHACI", "8", "CONTINUOUS"},   {"OSLONCI", "8", "CONTINUOUS"},
      {"POZICIJE", "5", "CONTINUOUS"}, {"PRESJEK", "7", "CONTINUOUS"},
      {"tekst", "7", "CONTINUOUS"},    {"ZOPRA", "7", "CONTINUOUS"}};
  // ezdxf adds its own "Defpoints" after ours.
  ASSERT_GE(slojevi.size(), ocekivaniSlojevi.size());
  EXPECT_EQ(std::vector<TRed>(slojevi.begin(), slojevi.begin() + 8), ocekivaniSlojevi);

  using K = std::pair<std::string, std::string>;
  EXPECT_EQ(Brojevi(r), (std::map<K, int>{{{"LINE", "tekst"}, 1},
                                          {{"TEXT", "TEKST"}, 1},
                                          {{"TEXT", "PRESJEK"}, 1},
                                          {{"SOLID", "ISPUNA"}, 1},
                                          {{"POLYLINE", "OSLONCI"}, 1},
                                          {{"POLYLINE", "ZOPRA"}, 1},
                                          {{"POLYLINE", "JAHACI"}, 1},
                                          {{"CIRCLE", "POZICIJE"}, 1}}));
  EXPECT_EQ(
      RedoviVrste(r, "LINE"),
      (std::vector<TRed>{{"tekst", "7", "DASHED", "0.0000", "0.0000", "10.0000", "10.0000"}}));
  // Croatian letters come back from code page 1250; ø, which it lacks, stays escaped; the
  // diameter code stays "%%c".
  EXPECT_EQ(RedoviVrste(r, "TEXT"),
            (std::vector<TRed>{
                {"TEKST", "1", "5.0000", "5.0000", "125.0000", "90.0000", "1",
                 "Širina čćžđ \\U+00F8 %%c10"},
                {"PRESJEK", "7", "-50.0000", "7.2500", "100.0000", "0.0000", "0", "A-A"}}));
  // ezdxf gives the SOLID's corners back in the drawing's order.
  EXPECT_EQ(RedoviVrste(r, "SOLID"),
            (std::vector<TRed>{{"ISPUNA", "9", "1.0000", "1.0000", "5.0000", "1.0000", "5.0000",
                                "3.0000", "1.0000", "3.0000"}}));
  EXPECT_EQ(
      RedoviVrste(r, "POLYLINE"),
      (std::vector<TRed>{
          {"OSLONCI", "8", "DASHED", "4", "1", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000"},
          {"ZOPRA", "7", "BYLAYER", "3", "0", "0.0000", "0.0000", "0.0000", "0.0000"},
          {"JAHACI", "8", "BYLAYER", "2", "1", "40.0000", "1.0000", "1.0000"}}));
  EXPECT_EQ(RedoviVrste(r, "CIRCLE"),
            (std::vector<TRed>{{"POZICIJE", "5", "-10.0000", "20.0000", "106.2500"}}));
}

TEST_F(DxfEzdxf, PrazanCrtez) {
  const auto r = ProcitajNatrag(TCrtez(50));
  PRESKOCI_BEZ_EZDXF();
  EXPECT_TRUE(Brojevi(r).empty());
  EXPECT_EQ(RedoviVrste(r, "EXTMIN"), (std::vector<TRed>{{"0.0000", "0.0000"}}));
  EXPECT_EQ(RedoviVrste(r, "EXTMAX"), (std::vector<TRed>{{"1.0000", "1.0000"}}));
  EXPECT_EQ(RedoviVrste(r, "SLOJ").front(), (TRed{"0", "7", "CONTINUOUS"}));
}

// Every element of a real drawing arrives as its entity on its layer, every text unchanged.
void ProvjeriCrtez(const TCrtez& c, const std::vector<TRed>& r) {
  std::map<std::pair<std::string, std::string>, int> ocekivano;
  std::vector<std::string> tekstovi;
  std::set<std::string> slojevi{"0"};
  for (std::size_t i = 0; i < c.Elementi.size(); ++i) {
    const TElement& e = c.Elementi[i];
    slojevi.insert(e.Sloj);
    if (UPogledu(c, i)) {
      for (const std::string& entitet : OcekivaniEntitetiUBloku(e)) ++ocekivano[{entitet, e.Sloj}];
    } else if (const std::string entitet = OcekivaniEntitet(e); !entitet.empty()) {
      ++ocekivano[{entitet, e.Sloj}];
    }
    if (e.Vrsta == veNatpis) tekstovi.push_back(e.Tekst);
  }
  ASSERT_FALSE(tekstovi.empty());
  EXPECT_EQ(Brojevi(r), ocekivano);
  std::vector<std::string> procitani;
  for (const TRed& t : RedoviVrste(r, "TEXT")) procitani.push_back(t.back());
  EXPECT_EQ(procitani, tekstovi);
  std::set<std::string> procitaniSlojevi;
  for (const TRed& s : RedoviVrste(r, "SLOJ")) {
    if (s[0] != "Defpoints") procitaniSlojevi.insert(s[0]);
  }
  EXPECT_EQ(procitaniSlojevi, slojevi);
  const TGranice g = c.Granice();
  EXPECT_EQ(RedoviVrste(r, "EXTMAX"),
            (std::vector<TRed>{{FmtTocka(4, g.MaxX), FmtTocka(4, g.MaxY)}}));
  EXPECT_EQ(RedoviVrste(r, "LTSCALE"), std::vector<TRed>{{FmtTocka(4, 4 * c.Mjerilo)}});
}

TEST_F(DxfEzdxf, StatickiSustavIMomentiZadanePloce) {
  TUlaz u;
  ZadaniUlaz(u);
  TRezultat rez;
  Proracunaj(u, rez);
  TCrtez c(50);
  CrtajStatickiSustav(u, rez, c);
  {
    SCOPED_TRACE("staticki sustav");
    const auto r = ProcitajNatrag(c);
    PRESKOCI_BEZ_EZDXF();
    ProvjeriCrtez(c, r);
  }
  CrtajMomente(u, rez, c);
  {
    SCOPED_TRACE("momenti");
    ProvjeriCrtez(c, ProcitajNatrag(c));
  }
}

// The reinforcement plan with its schedules, as the DXF export writes it, for each kind of
// reinforcement: no audit error, every entity on its layer, every text with its Croatian letters.
TEST_F(DxfEzdxf, NacrtArmatureSvakeVrsteArmiranja) {
  UgradeneMreze();
  for (const std::uint8_t vrsta : {0, 1, 2}) {
    SCOPED_TRACE(static_cast<int>(vrsta));
    TUlaz u;
    ZadaniUlaz(u);
    u.TipArmature = vrsta;
    TRezultat rez;
    Proracunaj(u, rez);
    TCrtez c(50);
    CrtajNacrtArmature(u, rez, c, true);
    const auto r = ProcitajNatrag(c);
    PRESKOCI_BEZ_EZDXF();
    ProvjeriCrtez(c, r);
    std::set<std::string> tekstovi;
    for (const TRed& t : RedoviVrste(r, "TEXT")) tekstovi.insert(t.back());
    EXPECT_TRUE(tekstovi.contains("ISKAZ MATERIJALA"));
    EXPECT_TRUE(
        tekstovi.contains(vrsta == 1 ? "ISKAZ MREŽA B500B" : "ISKAZ ARMATURE - ŠIPKE B500B"));
  }
}

// The plans' dimensions are DIMENSION entities: a CAD reader measures each between its points,
// and a length in metres measures what its text says (the plans are at true size); those of the
// section stay lines and text in its block.
TEST_F(DxfEzdxf, KoteSuDimenzijeKojeMjereSvojTekst) {
  UgradeneMreze();
  for (const std::uint8_t vrsta : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(vrsta));
    TUlaz u;
    ZadaniUlaz(u);
    u.TipArmature = vrsta;
    TRezultat rez;
    Proracunaj(u, rez);
    TCrtez c(50);
    CrtajNacrtArmature(u, rez, c, true);
    const auto r = ProcitajNatrag(c);
    PRESKOCI_BEZ_EZDXF();
    const auto kote = RedoviVrste(r, "DIMENSION");
    ASSERT_GE(kote.size(), 8u);
    int uMetrima = 0;
    for (const TRed& k : kote) {
      EXPECT_EQ(k[0], SlojKote);
      std::string tekst = k[1];
      if (tekst.starts_with("l0=")) tekst = tekst.substr(3);
      if (tekst.find(',') == std::string::npos) continue;
      EXPECT_EQ(FmtDuljina(std::stod(k[2]) / 1000), tekst) << k[1];
      ++uMetrima;
    }
    EXPECT_GE(uMetrima, 8);
  }
}

// Section A-A is drawn larger than the plans; in the DXF it is a block at true size, inserted
// scaled by the enlargement it is drawn at: its slab outline measures the slab's true length
// (span plus support width) and thickness, the INSERT states the factor and the block's note the
// scale it prints at. A 1:50 sheet (section 1:20), its thin mesh variant and a small slab drawn
// at 1:20 (section 1:10).
TEST_F(DxfEzdxf, PresjekUPravojVeliciniUBloku) {
  UgradeneMreze();
  struct TSlucaj {
    double Lx, Ly, h;
    std::uint8_t Vrsta;
    const char* Uvecanje;
    const char* Mjerilo;
  };
  for (const TSlucaj& s :
       {TSlucaj{4.5, 6.0, 0.18, 0, "2.5000", "1:20"}, TSlucaj{3.5, 4.0, 0.12, 1, "2.5000", "1:20"},
        TSlucaj{1.2, 1.5, 0.12, 0, "2.0000", "1:10"}}) {
    SCOPED_TRACE(s.h);
    TUlaz u;
    ZadaniUlaz(u);
    u.Lx = s.Lx, u.Ly = s.Ly, u.h = s.h, u.TipArmature = s.Vrsta;
    TRezultat rez;
    Proracunaj(u, rez);
    TCrtez c(50);
    CrtajNacrtArmature(u, rez, c, true);
    const auto r = ProcitajNatrag(c);
    PRESKOCI_BEZ_EZDXF();
    const TRed obris{"PRESJEK_A-A", SlojZopra.data(), FmtTocka(4, Mm(u.Lx + u.t)),
                     FmtTocka(4, Mm(u.h))};
    const auto okviri = RedoviVrste(r, "BLOK_OKVIR");
    EXPECT_NE(std::ranges::find(okviri, obris), okviri.end()) << ::testing::PrintToString(okviri);
    // A slab up to 0,16 m has its edge detail at twice the section's scale, a block of its own:
    // the support's width and 0,6 m of the span, the thickness true.
    const bool detalj = u.h <= 0.16;
    const TRed obrisDetalja{"DETALJ_RUBA_1", SlojZopra.data(), FmtTocka(4, Mm(u.t + 0.6)),
                            FmtTocka(4, Mm(u.h))};
    EXPECT_EQ(std::ranges::find(okviri, obrisDetalja) != okviri.end(), detalj);
    const auto umetnuti = RedoviVrste(r, "INSERT");
    ASSERT_EQ(umetnuti.size(), detalj ? 2u : 1u);
    EXPECT_EQ(umetnuti[0][0], "PRESJEK_A-A");
    EXPECT_EQ(umetnuti[0][4], s.Uvecanje);
    EXPECT_EQ(umetnuti[0][5], s.Uvecanje);
    const auto napomene = RedoviVrste(r, "NAPOMENA_BLOKA");
    ASSERT_EQ(napomene.size(), umetnuti.size());
    EXPECT_NE(napomene[0][0].find(std::string("mjeri ") + s.Mjerilo), std::string::npos)
        << napomene[0][0];
    if (detalj) {
      EXPECT_EQ(umetnuti[1][0], "DETALJ_RUBA_1");
      EXPECT_EQ(umetnuti[1][4], FmtTocka(4, 2 * std::stod(s.Uvecanje)));
    }
    ProvjeriCrtez(c, r);
  }
}

}  // namespace
}  // namespace zopra
