#include "ProracunPomoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using namespace zopra;
using namespace zopra::test;

TEST(Savijanje, MomentNosivostiPravokutnogBloka) {
  TRezultat r;
  r.fyd = 500 / 1.15;
  r.fcd = 25 / 1.5;
  // F = 200 x 434,78 = 86 957 N; x = F / (0,8 x 1000 x 16,667) = 6,52 mm;
  // MRd = 86 957 x (150 - 0,4 x 6,52) = 12,817 kNm/m.
  EXPECT_NEAR(MomentNosivosti(r, 2.0, 150), 12.817, 1e-3);
  EXPECT_EQ(MomentNosivosti(r, 0, 150), 0);
}

TEST(OdaberiSipke, NajmanjaDovoljnaPovrsinaRazmakIPromjer) {
  const struct {
    const char* opis;
    int od, doo;
    double sMax, as;
    bool nadjeno;
    double fi, razmak;
  } slucajevi[] = {
      // 8/150 = 3,351; 10/225 = 3,491; 12/250 = 4,524; 14/250 = 6,158
      {"najmanja površina", 8, 14, 250, 3.2, true, 8, 150},
      {"nula: najmanji promjer na s0", 8, 14, 250, 0, true, 8, 250},
      {"s0 iz sMax 180", 8, 14, 180, 0, true, 8, 175},
      {"s0 najmanje 75", 8, 14, 60, 0, true, 8, 75},
      // 6/75 and 12/300 give the same area: the larger spacing wins
      {"jednaka površina, veći razmak", 6, 14, 300, AsSipki(6, 75), true, 12, 300},
      {"tolerancija 1e-6", 8, 8, 150, AsSipki(8, 150) + 0.5e-6, true, 8, 150},
      {"preko tolerancije", 8, 8, 150, AsSipki(8, 150) + 2e-6, true, 8, 125},
      {"nema: najveći promjer na 75", 8, 10, 250, 50, false, 10, 75},
      {"raspon bez promjera", 7, 7, 250, 1, false, 7, 75},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    const TOdabirSipki o = OdaberiSipke(s.od, s.doo, s.sMax, s.as);
    EXPECT_EQ(o.Nadjeno, s.nadjeno);
    EXPECT_EQ(o.Fi, s.fi);
    EXPECT_EQ(o.Razmak, s.razmak);
  }
}

TEST(PostaviArmaturu, PovrsineEkvivalentniPromjerITekst) {
  UgradeneMreze();
  const int q335 = 6, r257 = 17;
  ASSERT_EQ(MrezaKataloga(Mreze, q335).Naziv, "Q-335");
  ASSERT_EQ(MrezaKataloga(Mreze, r257).Naziv, "R-257");
  const struct {
    int mreza;
    bool uzduzne;
    double fi, razmak;
    const char* opis;
    double asStv, fiEkv;
  } slucajevi[] = {
      {-1, true, 10, 150, "%%c10/15", AsSipki(10, 150), 10},
      {-1, true, 8, 175, "%%c8/17,5", AsSipki(8, 175), 8},
      {q335, true, 10, 200, "Q-335 + %%c10/20", AsSipki(8, 150) + AsSipki(10, 200),
       (64 * 1000 / 150.0 + 100 * 1000 / 200.0) / (8 * 1000 / 150.0 + 10 * 1000 / 200.0)},
      {r257, false, 0, 0, "R-257 (poprečne)", AsSipki(4.2, 250), 4.2},
      {-1, true, 0, 0, "-", 0, 0},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TLokacija l;
    PostaviArmaturu(l, s.mreza, s.uzduzne, s.fi, s.razmak);
    EXPECT_EQ(l.Opis, s.opis);
    EXPECT_EQ(OpisArmature(l), s.opis);
    EXPECT_NEAR(l.AsStv, s.asStv, 1e-12);
    EXPECT_NEAR(l.FiEkv, s.fiEkv, 1e-12);
  }
}

TEST(PostaviArmaturu, AsOKSTolerancijom) {
  TLokacija l;
  l.AsPotr = AsSipki(10, 150) + 0.5e-6;
  PostaviArmaturu(l, -1, true, 10, 150);
  EXPECT_TRUE(l.AsOK);
  l.AsPotr = AsSipki(10, 150) + 2e-6;
  PostaviArmaturu(l, -1, true, 10, 150);
  EXPECT_FALSE(l.AsOK);
}

namespace {

// Section of the default slab (C25/30, B500) with effective depth d [mm] and moment MEd.
TLokacija Presjek(double d, double med, TRezultat& r) {
  const TUlaz u = ZadanaZopra();
  r = Izracunaj(u);
  TLokacija l;
  l.d = d;
  l.MEd = med;
  ProracunSavijanja(u, r, l);
  return l;
}

}  // namespace

TEST(ProracunSavijanja, BezMomentaKrakJe095dIMinimalnaArmatura) {
  TRezultat r;
  const TLokacija l = Presjek(150, 0, r);
  EXPECT_TRUE(l.SavijanjeOK);
  EXPECT_EQ(l.MiEd, 0.0);
  EXPECT_EQ(l.As1, 0.0);
  EXPECT_DOUBLE_EQ(l.z, 142.5);
  // 0,26 fctm / fyk b d = 2,0007 cm2/m governs over 0,0013 b d = 1,95
  EXPECT_NEAR(l.AsMin, 0.26 * 0.30 * std::pow(25.0, 2.0 / 3) / 500 * 150 * 1000 / 100, 1e-9);
  EXPECT_DOUBLE_EQ(l.AsMax, 72.0);  // 4 % of 1000 x 180 mm
}

TEST(ProracunSavijanja, PravokutniBlokIPrekoracenjeMiLim) {
  TRezultat r;
  const TLokacija l = Presjek(150, 30, r);
  const double mi = 30e6 / (1000 * 150 * 150 * (25 / 1.5));
  const double omega = 1 - std::sqrt(1 - 2 * mi);
  EXPECT_NEAR(l.MiEd, mi, 1e-12);
  EXPECT_NEAR(l.Ksi, omega / 0.8, 1e-12);
  EXPECT_NEAR(l.As1, 30e6 / (150 * (1 - omega / 2) * (500 / 1.15)) / 100, 1e-9);

  const TLokacija p = Presjek(100, 60, r);  // mi,Ed = 0,36 > 0,2952
  EXPECT_FALSE(p.SavijanjeOK);
  EXPECT_NEAR(p.MiEd, 60e6 / (1000 * 100 * 100 * (25 / 1.5)), 1e-12);
  const double omegaLim = 1 - std::sqrt(1 - 2 * 0.2952);
  EXPECT_NEAR(p.Omega, omegaLim, 1e-12);
  EXPECT_NEAR(p.As1, omegaLim * 1000 * 100 * (25 / 1.5) / (500 / 1.15) / 100, 1e-9);
}

TEST(Savijanje, ZadanaZopraStatickeVisineIArmatura) {
  const TRezultat r = Izracunaj(ZadanaZopra());
  // 180 - 20 - 8/2 for the outer x layer; the y layer lies on the 8 mm x bars
  EXPECT_DOUBLE_EQ(r.Lok[0].d, 156);
  EXPECT_DOUBLE_EQ(r.Lok[1].d, 148);
  EXPECT_NEAR(r.Lok[0].As1, 2.770, 0.0005);
  EXPECT_EQ(r.Lok[0].Opis, "%%c8/17,5");
  EXPECT_EQ(r.Lok[1].Opis, "%%c8/22,5");
  EXPECT_EQ(r.MrezaDonja, -1);
  // Structural top bars: a quarter of the bottom bars of the same direction
  EXPECT_DOUBLE_EQ(r.Lok[2].AsPotr, 0.25 * r.Lok[0].AsStv);
  EXPECT_DOUBLE_EQ(r.Lok[4].AsPotr, 0.25 * r.Lok[1].AsStv);
  // Distribution bars under top bars: at least 8 mm, at most 250 mm apart
  EXPECT_EQ(r.Lok[2].FiRazdjelne, 8);
  EXPECT_EQ(r.Lok[2].RazmakRazdjelne, 250);
  EXPECT_TRUE(r.Poruke.empty());
  EXPECT_TRUE(r.Zadovoljava);
}

TEST(Savijanje, RazdjelnaArmaturaSmijeTanjuSipkuOdNajmanje) {
  TUlaz u = ZadanaZopra();
  u.Ly = 10;
  u.FiMin = 12;
  const TRezultat r = Izracunaj(u);
  ASSERT_TRUE(r.Lok[1].Razdjelna);
  // The plate's moment along the longer side asks more than a fifth of the main steel.
  EXPECT_GT(r.Lok[1].As1, 0.2 * r.Lok[0].AsStv);
  EXPECT_DOUBLE_EQ(r.Lok[1].AsPotr, r.Lok[1].As1);
  EXPECT_LT(r.Lok[1].Fi, 12);
  EXPECT_GE(r.Lok[0].Fi, 12);
}

TEST(Savijanje, NemoguciOdabirUpozoravaJednomIRusiOcjenu) {
  TUlaz u = ZadanaZopra();
  u.Lx = u.Ly = 6;
  u.h = 0.12;
  u.q = 10;
  u.FiMax = 10;
  const TRezultat r = Izracunaj(u);
  EXPECT_FALSE(r.Lok[1].AsOK);
  EXPECT_EQ(r.Lok[1].Fi, 10);
  EXPECT_EQ(r.Lok[1].Razmak, 75);
  EXPECT_FALSE(r.Zadovoljava);
  ASSERT_FALSE(r.Poruke.empty());
  EXPECT_EQ(r.Poruke[0],
            "Upozorenje: za \"Polje, donja zona, smjer y\" nije moguće odabrati šipke (As,potr = " +
                FmtZarez(2, r.Lok[1].AsPotr) +
                " cm2/m). Povećajte debljinu zopre ili najveći promjer.");
  int upozorenja = 0;
  for (const auto& p : r.Poruke) upozorenja += p.find("nije moguće odabrati") != std::string::npos;
  EXPECT_EQ(upozorenja, 1);
}

TEST(OdmakSloja, VanjskiIUnutarnjiSlojPremaSipkamaIMrezama) {
  UgradeneMreze();
  const int r257 = 17, r335 = 19;  // 7/150 + 4,2/250 and 8/150 + 5/250
  ASSERT_EQ(MrezaKataloga(Mreze, r257).Naziv, "R-257");
  ASSERT_EQ(MrezaKataloga(Mreze, r335).Naziv, "R-335");
  struct TSloj {
    bool aktivna;
    double fi;
    int mreza;
    bool uzduzne;
  };
  const struct {
    const char* opis;
    int a, b;
    TSloj la, lb;
    double vanjski, unutarnji;  // OdmakSloja(a, b, a) and OdmakSloja(a, b, b), mm
  } slucajevi[] = {
      {"šipke 10 i 8", 0, 1, {true, 10, -1, true}, {true, 8, -1, true}, 5, 10 + 4},
      {"mreža: uzdužne van", 0, 1, {true, 0, r335, true}, {true, 0, r335, false}, 4, 8 + 2.5},
      {"mreža: poprečne van", 0, 1, {true, 0, r335, false}, {true, 0, r335, true}, 8 + 2.5, 4},
      // bars lie on the mesh: 13 mm of wires under both bar layers
      {"mreža + šipke", 0, 1, {true, 10, r335, true}, {true, 8, r335, false}, 5 + 13, 10 + 13 + 4},
      {"mreža samo unutra", 0, 1, {true, 10, -1, true}, {true, 0, r257, false}, 5 + 11.2, 7 + 2.1},
      {"neaktivni vanjski ne diže", 0, 1, {false, 10, -1, true}, {true, 8, -1, true}, 5, 4},
      {"bez armature: 5 mm", 0, 1, {true, 0, -1, true}, {true, 0, -1, true}, 5, 5},
      {"unutra bez armature", 0, 1, {true, 12, -1, true}, {true, 0, -1, true}, 6, 12 + 5},
      {"y van", 1, 0, {true, 12, -1, true}, {true, 8, -1, true}, 6, 12 + 4},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TRezultat r;
    for (const auto& [indeks, sloj] : {std::pair{s.a, s.la}, std::pair{s.b, s.lb}}) {
      TLokacija& l = r.Lok[static_cast<std::size_t>(indeks)];
      l.Aktivna = sloj.aktivna;
      l.Fi = sloj.fi;
      l.Mreza = sloj.mreza;
      l.MrezaUzduzne = sloj.uzduzne;
    }
    EXPECT_NEAR(OdmakSloja(r, s.a, s.b, s.a), s.vanjski, 1e-12);
    EXPECT_NEAR(OdmakSloja(r, s.a, s.b, s.b), s.unutarnji, 1e-12);
  }
}

TEST(ProracunSavijanja, GranicaMiLimIMomentBezVrijednosti) {
  // fcd = 1 MPa and d = 100 mm make mi,Ed = MEd / 10 exactly.
  TUlaz u = ZadanaZopra();
  TRezultat r;
  r.fcd = 1;
  r.fyd = 400;
  r.fctm = 2.5;
  r.MiLim = 0.25;
  const struct {
    const char* opis;
    double med;
    bool ok;
  } slucajevi[] = {
      {"mi,Ed = mi,lim prolazi", 2.5, true},
      {"iznad mi,lim", 2.5000001, false},
      {"negativni moment: bez proračuna", -1, true},
      {"moment bez vrijednosti pada", std::nan(""), false},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TLokacija l;
    l.d = 100;
    l.MEd = s.med;
    ProracunSavijanja(u, r, l);
    EXPECT_EQ(l.SavijanjeOK, s.ok);
    EXPECT_TRUE(std::isfinite(l.As1));
    if (!s.ok) {  // the area at mi,lim: omega,lim b d fcd / fyd
      EXPECT_NEAR(l.As1, (1 - std::sqrt(0.5)) * 1000 * 100 / 400 / 100, 1e-12);
    }
  }
}

TEST(Savijanje, StatickeVisineKadJeYGlavniSmjer) {
  // 6 x 4,5 m, edge 1 clamped, q = 10: y bars are the outer bottom and the upper top layer.
  TUlaz u = ZadanaZopra();
  u.Lx = 6;
  u.Ly = 4.5;
  u.q = 10;
  PostaviRubove(u, "1000");
  const TRezultat r = Izracunaj(u);
  ASSERT_FALSE(r.XKraci);
  const char* opisi[] = {"%%c10/20", "%%c10/17,5", "%%c14/17,5", "%%c8/40", "%%c8/40", "%%c8/40"};
  // bottom: 160 - 10/2 for y, 160 - 10 - 10/2 for x; top: y bars at 160 - 8/2, x bars under
  // the 8 mm y layer (not under their own 14 mm bars): 160 - 8 - 14/2 and 160 - 8 - 8/2
  const double d[] = {145, 155, 145, 148, 156, 156};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r.Lok[static_cast<std::size_t>(i)].Opis, opisi[i]);
    EXPECT_DOUBLE_EQ(r.Lok[static_cast<std::size_t>(i)].d, d[i]);
  }
  // structural top bars: a quarter of the bottom bars of their own direction
  EXPECT_DOUBLE_EQ(r.Lok[3].AsPotr, 0.25 * r.Lok[0].AsStv);
  EXPECT_DOUBLE_EQ(r.Lok[4].AsPotr, 0.25 * r.Lok[1].AsStv);
}

TEST(Savijanje, JedanSmjerSUpetimKracimRubovima) {
  // 4,5 x 10 m strip in x; the short edges 3 and 4 clamped, structural bars off.
  TUlaz u = ZadanaZopra();
  u.Ly = 10;
  u.Konstruktivna = false;
  PostaviRubove(u, "0011");
  const TRezultat r = Izracunaj(u);
  ASSERT_TRUE(r.JedanSmjer);
  // The main direction keeps the strip: MEd = 4,5^2/8 x 13,275 = 33,6 kNm/m on d = 155:
  // As1 = 5,215 -> 10/15 (5,236)
  EXPECT_NEAR(r.Lok[0].As1, 5.215, 0.0005);
  // The longer direction and the short edges take the plate's moments: the distribution bars
  // 10/40 for As1 = 1,875 (more than a fifth of 5,236 = 1,047), the clamped short edges 10/15
  // for their hogging; the inactive x top layer takes no room above the y top bars.
  const struct {
    int lok;
    const char* opis;
    double d;
  } aktivne[] = {
      {0, "%%c10/15", 155}, {1, "%%c10/40", 145}, {4, "%%c10/15", 155}, {5, "%%c10/15", 155}};
  for (const auto& a : aktivne) {
    SCOPED_TRACE(a.lok);
    const TLokacija& l = r.Lok[static_cast<std::size_t>(a.lok)];
    EXPECT_TRUE(l.Aktivna);
    EXPECT_EQ(l.Opis, a.opis);
    EXPECT_DOUBLE_EQ(l.d, a.d);
  }
  EXPECT_FALSE(r.Lok[2].Aktivna || r.Lok[3].Aktivna);
  for (int i : {4, 5}) {
    const TLokacija& l = r.Lok[static_cast<std::size_t>(i)];
    EXPECT_FALSE(l.Konstruktivna);
    EXPECT_NEAR(l.MEd, std::fabs(r.FD.MRub[i - 1]) * r.pEd, 1e-9);
    EXPECT_GE(l.AsPotr, l.As1);
  }
  EXPECT_NEAR(r.Lok[1].AsPotr, 1.87456, 5e-6);
  EXPECT_DOUBLE_EQ(r.Lok[1].AsPotr, r.Lok[1].As1);
}

TEST(Savijanje, JedanSmjerUYUpetoSlobodnoINenosivUpetiRub) {
  // 8,5 x 4 m strip in y (ratio 2,125), edge 3 clamped and 4 simply supported; short edge 1
  // clamped, short edge 2 simply supported, structural bars off; h = 0,16, q = 5:
  // pEd = 1,35 x 6 + 1,5 x 5 = 15,6. The short edge and the longer direction from the plate.
  TUlaz u = ZadanaZopra();
  u.Lx = 8.5;
  u.Ly = 4;
  u.h = 0.16;
  u.q = 5;
  u.FiMin = 10;
  u.FiMax = 16;
  u.Konstruktivna = false;
  PostaviRubove(u, "1010");
  const TRezultat r = Izracunaj(u);
  ASSERT_TRUE(r.JedanSmjer);
  ASSERT_FALSE(r.XKraci);
  const struct {
    int lok;
    bool aktivna;
    double k, d, asPotr, sMax;
    const char* opis;
    double fiRazdjelne, razmakRazdjelne;
  } slucajevi[] = {
      // distribution: the plate's bottom moment along x, k = 0,0363 Lmin^2, asks more than a
      // fifth of 10/25 (0,628): As1 = 1,684 -> 8 mm (below FiMin) at 3h capped 400
      {0, true, 0.580904872679710, 126, 1.68353630289761, 400, "%%c8/27,5", 0, 0},
      // field 9/128 x 4^2 = 1,125: MEd = 17,55 on d = 160 - 20 - 10/2, As1 = 3,0818
      {1, true, 1.125, 135, 3.08176087015270, 250, "%%c10/25", 0, 0},
      // clamped short edge: the plate's hogging k = 0,081 Lmin^2, under the 14 mm y top layer
      {2, true, 1.29562100167942, 121, 4.01572558910099, 250, "%%c10/17,5", 8, 250},
      {3, false, 0, 121, 0, 250, "", 0, 0},
      // support 4^2/8 = 2: MEd = 31,2 on d = 160 - 20 - 14/2, As1 = 5,7159 -> 14/25 (6,158)
      {4, true, 2, 133, 5.71590268195024, 250, "%%c14/25", 8, 250},
      {5, false, 0, 135, 0, 250, "", 0, 0},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.lok);
    const TLokacija& l = r.Lok[static_cast<std::size_t>(s.lok)];
    EXPECT_EQ(l.Aktivna, s.aktivna);
    // The plate is solved along its shorter side: the last bits follow the order of elimination.
    EXPECT_NEAR(l.k, s.k, 1e-10);
    EXPECT_NEAR(l.MEd, s.k * 15.6, 1e-9);
    EXPECT_DOUBLE_EQ(l.d, s.d);
    EXPECT_NEAR(l.AsPotr, s.asPotr, 1e-9);
    EXPECT_DOUBLE_EQ(l.sMax, s.sMax);
    EXPECT_EQ(l.Opis, s.opis);
    EXPECT_EQ(l.FiRazdjelne, s.fiRazdjelne);
    EXPECT_EQ(l.RazmakRazdjelne, s.razmakRazdjelne);
  }
  EXPECT_FALSE(r.Lok[2].Konstruktivna);
  EXPECT_TRUE(r.Lok[0].Razdjelna);
  // the ratio 2,125 is an exact half and rounds away from zero; the structural top steel over the
  // simply supported edge 4 is off
  const std::vector<std::string> ocekivano = {
      "Upozorenje: progib nakon izvedbe pregradnih zidova w = 10,3 mm > L/500 = 8,0 mm.",
      "Upozorenje: konstruktivna gornja armatura nad slobodno oslonjenim rubovima (desni (x=Lx), "
      "gornji (y=Ly), EN 1992-1-1, 9.3.1.2(2)) izostavljena je po izboru korisnika; kutna "
      "armatura ostaje.",
      "Omjer stranica 2,13 > 2 - ploča odstupa od trake nosive u jednom smjeru više od 5 % po "
      "cijeloj zopri: svaka veličina uzeta je veća od trake i ploče."};
  EXPECT_EQ(r.Poruke, ocekivano);
  EXPECT_TRUE(r.Zadovoljava);
}

TEST(ProracunSavijanja, MinimalnaArmaturaZaPukotineGlavnihLokacija) {
  // As,min,w = 0,4 k fctm (b h / 2) / fyk; the default slab: fctm = 2,564964 MPa, fyk = 500 MPa.
  const struct {
    double h;  // m
    double k;
  } debljine[] = {{0.08, 1.0}, {0.3, 1.0}, {0.55, 0.825}, {0.8, 0.65}, {1.0, 0.65}};
  for (const auto& s : debljine) {
    SCOPED_TRACE(s.h);
    EXPECT_DOUBLE_EQ(KoeficijentKPukotina(1000 * s.h), s.k);
    TUlaz u = ZadanaZopra();
    u.h = s.h;
    const TRezultat r = Izracunaj(u);
    EXPECT_NEAR(AsMinPukotina(u, r), 0.4 * s.k * 2.564964 * 500 * 1000 * s.h / 500 / 100, 1e-6);
  }
  TRezultat r;
  TLokacija l = Presjek(150, 10, r);
  EXPECT_NEAR(l.AsMinPuk, 1.8468, 1e-4);  // h = 180 mm: 0,4 x 2,564964 x 90 000 / 500
  // structural and distribution reinforcement are not sized for crack control
  const TUlaz u = ZadanaZopra();
  l.Konstruktivna = true;
  ProracunSavijanja(u, r, l);
  EXPECT_EQ(l.AsMinPuk, 0.0);
  l.Konstruktivna = false;
  l.Razdjelna = true;
  ProracunSavijanja(u, r, l);
  EXPECT_EQ(l.AsMinPuk, 0.0);
}

TEST(Savijanje, TankaZopraArmiraSeZaPukotineUSvimVrstama) {
  // h = 120 mm, C50/60: As,min,w = 0,4 x 4,0716 x 60 000 / 500 / 100 = 1,9544 cm2/m is more
  // than As,min = 0,26 x 4,0716 / 500 x 1000 d (1,821 cm2/m at d = 86 mm) and than As1. The mesh
  // kinds have their edges clamped: U-bars round both meshes would not have the 5 diameters their
  // bend needs in so thin a slab.
  for (std::uint8_t tip = 0; tip <= 2; ++tip) {
    SCOPED_TRACE(static_cast<int>(tip));
    TUlaz u = ZadanaZopra();
    u.Lx = u.Ly = 2.0;
    u.h = 0.12;
    if (tip > 0) PostaviRubove(u, "1111");
    u.cnom = 30;
    u.Beton = "C50/60";
    u.fck = 50;
    u.gDod = 0.5;
    u.q = 0;
    u.Jahaci = 0;  // no room for chairs between the layers of so thin a slab
    u.TipArmature = tip;
    const TRezultat r = Izracunaj(u);
    for (int i : {0, 1}) {
      const TLokacija& l = r.Lok[static_cast<std::size_t>(i)];
      EXPECT_NEAR(l.AsMinPuk, 1.9544, 1e-4);
      EXPECT_GT(l.AsMinPuk, l.AsMin);
      EXPECT_GT(l.AsMinPuk, l.As1);
      EXPECT_DOUBLE_EQ(l.AsPotr, l.AsMinPuk);
      EXPECT_GE(l.AsStv, l.AsMinPuk - 1e-6);
    }
    EXPECT_TRUE(r.Zadovoljava) << (r.Poruke.empty() ? "" : r.Poruke.front());
  }
}

TEST(Savijanje, SporednaArmaturaUPoljuINadUpetimRubom) {
  // A one-way slab over 3 m: the distribution bars lie in the field, where the moment is
  // largest, at most min(3 h; 400 mm) apart; transverse bars under the top bars over a clamped
  // edge likewise (below 250 mm only for h < 84 mm).
  const struct {
    double h;
    std::uint8_t tip;
    double sMax;
  } slucajevi[] = {{0.08, 0, 240}, {0.12, 0, 360}, {0.16, 0, 400}, {0.25, 0, 400},
                   {0.12, 1, 360}, {0.16, 1, 400}, {0.16, 2, 400}};
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(std::to_string(s.h) + " vrsta " + std::to_string(s.tip));
    TUlaz u = ZadanaZopra();
    u.Lx = 3.0;
    u.Ly = 8.0;
    u.h = s.h;
    u.cnom = 15;
    u.TipArmature = s.tip;
    PostaviRubove(u, "1100");
    const TRezultat r = Izracunaj(u);
    const TLokacija& e = r.Lok[1];
    ASSERT_TRUE(e.Razdjelna);
    EXPECT_EQ(e.sMax, s.sMax);
    if (e.Mreza >= 0) {
      EXPECT_LE(MrezaKataloga(Mreze, e.Mreza).RazmakPoprecne, s.sMax);
    } else {
      EXPECT_LE(e.Razmak, s.sMax);
    }
    for (int i : {2, 3}) {
      const TLokacija& g = r.Lok[static_cast<std::size_t>(i)];
      ASSERT_TRUE(g.Aktivna && !g.Konstruktivna);
      if (g.Mreza >= 0) {
        EXPECT_LE(MrezaKataloga(Mreze, g.Mreza).RazmakPoprecne, s.sMax);
      } else {
        EXPECT_LE(g.RazmakRazdjelne, s.sMax);
      }
    }
  }
}
