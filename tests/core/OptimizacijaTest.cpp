// The thinnest slab and the kinds compared, checked against the ordinary calculation run afresh
// for the same input with only the thickness or the kind changed.
#include "ProracunPomoc.h"
#include "core/ZopraOptimizacija.h"
#include "core/ZopraProjekt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace zopra;
using namespace zopra::test;

namespace {

TUlaz SDebljinom(TUlaz u, double h, int tip) {
  u.h = h;
  u.TipArmature = static_cast<std::uint8_t>(tip);
  return u;
}

// A thickness as the search reaches it: whole millimetres.
double Mm(double h) { return std::round(h * 1000); }

bool Sadrzi(const std::vector<TProvjera>& v, TProvjera p) { return std::ranges::count(v, p) > 0; }

// The ordinary calculation (its own plate solve) at thickness h and kind tip: what it fails.
TIshodDebljine Svjeze(const TUlaz& u, double h, int tip) {
  const TUlaz v = SDebljinom(u, h, tip);
  TIshodDebljine i;
  i.h = h;
  i.GreskaUlaza = PrvaGreskaUlaza(v);
  if (!i.GreskaUlaza) i.Neispunjene = NeispunjeneProvjere(Izracunaj(v));
  return i;
}

// What every answer of the search must satisfy: the reported thickness passes the ordinary
// calculation with its masses and volume, every thinner one of the grid fails it, and the
// governing thickness fails exactly as reported.
void ProvjeriOdgovor(const TUlaz& u, const TNajmanjeDebljine& n) {
  ASSERT_FALSE(n.GreskaUlaza);
  for (int tip = 0; tip < 3; ++tip) {
    SCOPED_TRACE(tip);
    const TNajmanjaDebljina& v = n.Vrste[static_cast<std::size_t>(tip)];
    EXPECT_EQ(v.TipArmature, tip);
    const double gornja = v.Nadjena ? v.h : 1.0 + 1e-9;
    for (int mm = 80; mm / 1000.0 < gornja - 1e-9; mm += n.KorakMm)
      EXPECT_FALSE(Svjeze(u, mm / 1000.0, tip).Prolazi()) << mm << " mm";
    if (v.Nadjena) {
      const TRezultat r = Izracunaj(SDebljinom(u, v.h, tip));
      EXPECT_TRUE(NeispunjeneProvjere(r).empty());
      EXPECT_TRUE(r.ProjektOK);
      EXPECT_EQ(v.MasaSipki, r.MasaSipki);
      EXPECT_EQ(v.MasaMreza, r.MasaMreza);
      EXPECT_EQ(v.VBetona, r.VBetona);
      if (Mm(v.h) == 80) {
        EXPECT_FALSE(v.Mjerodavna);
        continue;
      }
    }
    ASSERT_TRUE(v.Mjerodavna);
    EXPECT_EQ(Mm(v.Mjerodavna->h), v.Nadjena ? Mm(v.h) - n.KorakMm : 1000.0);
    const TIshodDebljine svjeze = Svjeze(u, v.Mjerodavna->h, tip);
    EXPECT_EQ(v.Mjerodavna->GreskaUlaza, svjeze.GreskaUlaza);
    EXPECT_EQ(v.Mjerodavna->Neispunjene, svjeze.Neispunjene);
    EXPECT_FALSE(v.Mjerodavna->Prolazi());
  }
}

}  // namespace

// Each slab is chosen so that one check plainly governs; the answer must also agree with the
// ordinary calculation at and below it.
TEST(NajmanjaDebljina, OdgovorProlaziATanjaPadaNaMjerodavnojProvjeri) {
  const struct {
    const char* opis;
    void (*mijenjaj)(TUlaz&);
    TProvjera mjerodavna;  // expected among the failures of the governing thickness, all kinds
  } slucajevi[] = {
      // 7 m spans under a light load: stiffness, not strength, sets the thickness.
      {"7 x 7 m, lagano", [](TUlaz& u) { u.Lx = u.Ly = 7, u.q = 2; }, TProvjera::Progib},
      // Clamped all round in C50/60 under a heavy load over 3 m: the edge shear of a stiff short
      // slab outgrows the concrete's shear resistance long before its bending capacity.
      {"3 x 3 m upeta, C50/60, q = 60",
       [](TUlaz& u) {
         u.Lx = u.Ly = 3, u.q = 60, u.Beton = "C50/60", u.fck = 50;
         PostaviRubove(u, "1111");
       },
       TProvjera::Posmik},
      // The whole imposed load quasi-permanent and a 0,1 mm crack limit.
      {"wk = 0,1 mm, psi2 = 1", [](TUlaz& u) { u.wk = 0.1, u.Psi2 = 1.0, u.q = 10; },
       TProvjera::Pukotine},
      // 60 mm covers: up to 0,12 m they fill the section (validation), and above that the chairs
      // and bent bars need room before the design can be built.
      {"1 x 1 m, zaštitni sloj 60 mm",
       [](TUlaz& u) { u.Lx = u.Ly = 1, u.t = 0.2, u.q = 2, u.gDod = 1, u.cnom = 60; },
       TProvjera::Armiranje},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TUlaz u = ZadanaZopra();
    s.mijenjaj(u);
    const TNajmanjeDebljine n = NajmanjaDebljina(u);
    ProvjeriOdgovor(u, n);
    for (const TNajmanjaDebljina& v : n.Vrste) {
      ASSERT_TRUE(v.Nadjena);
      ASSERT_TRUE(v.Mjerodavna);
      EXPECT_TRUE(Sadrzi(v.Mjerodavna->Neispunjene, s.mjerodavna))
          << OpisIshoda(*v.Mjerodavna) << " na " << v.Mjerodavna->h;
    }
  }
}

TEST(NajmanjaDebljina, NevaljaneDebljinePreskaceIImenujeGreskuUlaza) {
  TUlaz u = ZadanaZopra();
  u.Lx = u.Ly = 1, u.t = 0.2, u.q = 2, u.gDod = 1, u.cnom = 60, u.Jahaci = 0;
  const TNajmanjeDebljine n = NajmanjaDebljina(u);
  ProvjeriOdgovor(u, n);
  // Below 0,13 m the two 60 mm covers leave no concrete: none of those thicknesses is calculated.
  for (const TNajmanjaDebljina& v : n.Vrste) EXPECT_GE(Mm(v.h), 130);
  EXPECT_EQ(Svjeze(u, 0.12, 0).GreskaUlaza,
            "Zaštitni slojevi gornje i donje armature zauzimaju cijelu debljinu zopre.");
}

TEST(NajmanjaDebljina, MalaLaganaZopraProlaziNaNajmanjojDebljini) {
  TUlaz u = ZadanaZopra();
  u.Lx = u.Ly = 1, u.t = 0.2, u.q = 2, u.gDod = 1, u.Jahaci = 0;
  const TNajmanjeDebljine n = NajmanjaDebljina(u);
  ProvjeriOdgovor(u, n);
  // Bars need 0,10 m: the corner bars under the top bars leave a 0,08 m slab no room, and at
  // 0,08 m the structural top bars have no room for their hook either. The mesh kinds need 0,12 m
  // for their 8 mm U-bars to keep the 40 mm of their bend, nested among the mesh wires: at 0,11 m
  // they have 3 cm (stacked on and under the meshes they needed 0,14 m).
  for (const TNajmanjaDebljina& v : n.Vrste) {
    SCOPED_TRACE(static_cast<int>(v.TipArmature));
    EXPECT_TRUE(v.Nadjena);
    EXPECT_EQ(v.h, v.TipArmature == 0 ? 0.09 : 0.12);
    EXPECT_TRUE(v.Mjerodavna.has_value());
  }
  EXPECT_EQ(n.Proracuna, 12);
}

TEST(NajmanjaDebljina, ZopraKojaNeProlaziNiNaJednomMetruToKaze) {
  // 300 kN/m2 on 1,5 m: the edge shear grows with the self weight as fast as the resistance
  // grows with the depth.
  TUlaz u = ZadanaZopra();
  u.Lx = u.Ly = 1.5, u.q = 300;
  const TNajmanjeDebljine n = NajmanjaDebljina(u);
  ProvjeriOdgovor(u, n);
  for (const TNajmanjaDebljina& v : n.Vrste) {
    EXPECT_FALSE(v.Nadjena);
    EXPECT_EQ(v.h, 0);
    ASSERT_TRUE(v.Mjerodavna);
    EXPECT_EQ(v.Mjerodavna->h, 1.0);
    EXPECT_TRUE(Sadrzi(v.Mjerodavna->Neispunjene, TProvjera::Posmik));
  }
  EXPECT_EQ(n.Proracuna, 3 * 93);
}

TEST(NajmanjaDebljina, PolaCentimetraNalaziIstuIliTanjuDebljinu) {
  const TUlaz u = ZadanaZopra();
  const TNajmanjeDebljine cm = NajmanjaDebljina(u, 10), pola = NajmanjaDebljina(u, 5);
  EXPECT_EQ(pola.KorakMm, 5);
  ProvjeriOdgovor(u, pola);
  for (int tip = 0; tip < 3; ++tip) {
    const auto& a = cm.Vrste[static_cast<std::size_t>(tip)];
    const auto& b = pola.Vrste[static_cast<std::size_t>(tip)];
    ASSERT_TRUE(a.Nadjena && b.Nadjena);
    EXPECT_LE(b.h, a.h);
    EXPECT_GE(Mm(b.h), Mm(a.h) - 5);
  }
  EXPECT_THROW(NajmanjaDebljina(u, 7), std::invalid_argument);
}

TEST(NajmanjaDebljina, UlazKojiDebljinaNePopravljaNijeProracunat) {
  TUlaz u = ZadanaZopra();
  u.Lx = 30;
  const TNajmanjeDebljine n = NajmanjaDebljina(u);
  EXPECT_EQ(n.GreskaUlaza, "Raspon Lx mora biti između 0,5 i 20 m.");
  EXPECT_EQ(n.Proracuna, 0);
  // The bounds of the search are those of the validation.
  EXPECT_FALSE(PrvaGreskaUlaza(SDebljinom(ZadanaZopra(), NajmanjaDebljinaPretrage, 0)));
  EXPECT_TRUE(PrvaGreskaUlaza(SDebljinom(ZadanaZopra(), NajmanjaDebljinaPretrage - 0.001, 0)));
  EXPECT_FALSE(PrvaGreskaUlaza(SDebljinom(ZadanaZopra(), NajvecaDebljinaPretrage, 0)));
  EXPECT_TRUE(PrvaGreskaUlaza(SDebljinom(ZadanaZopra(), NajvecaDebljinaPretrage + 0.001, 0)));
}

namespace {

void ProvjeriUsporedbu(const TUlaz& u) {
  const TUsporedbaVrsta t = UsporediVrste(u);
  ASSERT_FALSE(t.GreskaUlaza);
  for (int tip = 0; tip < 3; ++tip) {
    SCOPED_TRACE(tip);
    const TRezultat r = Izracunaj(SDebljinom(u, u.h, tip));
    const TVrstaArmiranja& v = t.Vrste[static_cast<std::size_t>(tip)];
    EXPECT_EQ(v.TipArmature, tip);
    EXPECT_FALSE(v.GreskaUlaza);
    EXPECT_EQ(v.Zadovoljava, r.Zadovoljava);
    EXPECT_EQ(v.ProgibOK, r.ProgibOK);
    EXPECT_EQ(v.ProjektOK, r.ProjektOK);
    EXPECT_EQ(v.Neispunjene, NeispunjeneProvjere(r));
    EXPECT_EQ(v.MasaSipki, r.MasaSipki);
    EXPECT_EQ(v.MasaMreza, r.MasaMreza);
    EXPECT_DOUBLE_EQ(v.MasaPoM2, (r.MasaSipki + r.MasaMreza) / (4.75 * 6.25));
    EXPECT_EQ(v.BrojPozicija, static_cast<int>(r.Pozicije.size()));
    EXPECT_EQ(v.KomadaMreza, static_cast<int>(r.Listovi.size()));
    int listova = 0;
    for (const TMrezaStavka& s : r.MrezeRekap) listova += s.Listova;
    EXPECT_EQ(v.ListovaMreza, listova);
  }
  // Bars only in the bars kind, meshes in the other two.
  EXPECT_EQ(t.Vrste[0].MasaMreza, 0);
  EXPECT_EQ(t.Vrste[0].KomadaMreza, 0);
  EXPECT_GT(t.Vrste[1].KomadaMreza, 0);
  EXPECT_GT(t.Vrste[2].KomadaMreza, 0);
}

}  // namespace

// Also with a continuous edge, whose released plate the comparison solves once for all kinds.
TEST(UsporediVrste, SlazeSeSTriZasebnaProracuna) {
  for (const TRub desni : {TRub{0, 0.0}, TRub{1, 5.0}}) {
    SCOPED_TRACE(desni.LSusjed);
    TUlaz u = ZadanaZopra();
    u.h = 0.14;  // thin enough that some kinds fail
    u.Rub[2] = desni;
    ProvjeriUsporedbu(u);
  }
}

TEST(UsporediVrste, NevaljaniUlazNijeProracunat) {
  TUlaz u = ZadanaZopra();
  u.cnom = 5;
  const TUsporedbaVrsta t = UsporediVrste(u);
  EXPECT_EQ(t.GreskaUlaza, "Zaštitni sloj mora biti između 10 i 80 mm.");
  for (const TVrstaArmiranja& v : t.Vrste) EXPECT_EQ(v.Masa(), 0);
}

TEST(NeispunjeneProvjere, CitaZastavicePorukeIBrojeve) {
  const TRezultat zadani = Izracunaj(ZadanaZopra());
  ASSERT_TRUE(NeispunjeneProvjere(zadani).empty());
  const struct {
    const char* opis;
    void (*mijenjaj)(TRezultat&);
    std::vector<TProvjera> ocekivano;
  } slucajevi[] = {
      {"progib i vitkost",
       [](TRezultat& r) { r.ProgibOK = r.VitkostOK = false; },
       {TProvjera::Progib, TProvjera::Vitkost}},
      {"pukotine na dvije lokacije su jedna provjera",
       [](TRezultat& r) { r.Lok[0].PukotineOK = r.Lok[1].PukotineOK = false; },
       {TProvjera::Pukotine}},
      {"neaktivna lokacija se ne gleda",
       [](TRezultat& r) {
         r.Lok[2].Aktivna = false;
         r.Lok[2].SavijanjeOK = r.Lok[2].AsOK = false;
         r.Lok[2].MEd = std::numeric_limits<double>::quiet_NaN();
       },
       {}},
      {"posmik na rubu 3", [](TRezultat& r) { r.PosmikOK[3] = false; }, {TProvjera::Posmik}},
      // The corner zones are design locations like the six: their failures are the design's.
      {"savijanje i pukotine u kutu",
       [](TRezultat& r) {
         r.Kutovi.resize(1);
         r.Kutovi[0].Lok[1] = r.Lok[0];
         r.Kutovi[0].Lok[1].SavijanjeOK = r.Kutovi[0].Lok[1].PukotineOK = false;
       },
       {TProvjera::Savijanje, TProvjera::Pukotine}},
      {"NaN u kutu",
       [](TRezultat& r) {
         r.Kutovi.resize(1);
         r.Kutovi[0].Lok[0] = r.Lok[0];
         r.Kutovi[0].Lok[0].wk = std::numeric_limits<double>::quiet_NaN();
       },
       {TProvjera::Racun}},
      {"As > As,max",
       [](TRezultat& r) { r.Lok[0].AsMax = r.Lok[0].AsStv / 2; },
       {TProvjera::Armiranje}},
      {"bez statičke visine", [](TRezultat& r) { r.Lok[1].d = -3; }, {TProvjera::Armiranje}},
      // A NaN deflection compares false both ways: the flag set from it must not count as a pass.
      {"NaN progib uz zastavicu koja prolazi",
       [](TRezultat& r) { r.w = std::numeric_limits<double>::quiet_NaN(); },
       {TProvjera::Racun}},
      {"detalji bez mjesta",
       [](TRezultat& r) { r.Zadovoljava = r.DetaljiOK = false; },
       {TProvjera::Armiranje}},
      // The messages are for the user: a text alone decides nothing, a flag alone does.
      {"poruka bez zastavice",
       [](TRezultat& r) {
         r.Poruke.push_back(
             "GREŠKA: između donje i gornje armature nema mjesta za jahače - povećajte debljinu "
             "zopre.");
       },
       {}},
      {"presuda bez razloga je armiranje",
       [](TRezultat& r) { r.Zadovoljava = false; },
       {TProvjera::Armiranje}},
      {"savijanje uz svoju poruku",
       [](TRezultat& r) {
         r.Zadovoljava = false;
         r.Lok[0].SavijanjeOK = false;
         r.Poruke.push_back("GREŠKA: " + r.Lok[0].Naziv +
                            " - mi,Ed = 0,300 > mi,lim = 0,295. Potrebna je veća debljina zopre.");
       },
       {TProvjera::Savijanje}},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TRezultat r = zadani;
    s.mijenjaj(r);
    EXPECT_EQ(NeispunjeneProvjere(r), s.ocekivano);
  }
  EXPECT_EQ(NaziviProvjera({TProvjera::Posmik, TProvjera::Progib}), "poprečna sila, progib");
  EXPECT_EQ(NaziviProvjera({}), "-");
}

// The stored verdicts are those the flags give, and the whole design passes exactly when no check
// fails: a failure of serviceability or of the detailing fails it while Zadovoljava holds.
TEST(Ocjene, ProjektOKJeSveProvjereIZadovoljavaOstajeNosivost) {
  const struct {
    const char* opis;
    void (*mijenjaj)(TUlaz&);
    bool projekt, zadovoljava, detalji;
  } slucajevi[] = {
      {"zadana", [](TUlaz&) {}, true, true, true},
      {"tanka: progib", [](TUlaz& u) { u.h = 0.15; }, false, true, true},
      {"wk = 0,1 mm", [](TUlaz& u) { u.wk = 0.1, u.Psi2 = 1.0, u.q = 10; }, false, true, true},
      {"bez mjesta za jahače",
       [](TUlaz& u) { u.Lx = u.Ly = 1, u.t = 0.2, u.q = 2, u.gDod = 1, u.cnom = 60, u.h = 0.13; },
       false, false, false},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TUlaz u = ZadanaZopra();
    s.mijenjaj(u);
    const TRezultat r = Izracunaj(u);
    EXPECT_EQ(r.Ocjene, OcijeniRezultat(r));
    EXPECT_EQ(r.ProjektOK, s.projekt);
    EXPECT_EQ(r.ProjektOK, NeispunjeneProvjere(r).empty());
    EXPECT_EQ(r.Zadovoljava, s.zadovoljava);
    EXPECT_EQ(r.DetaljiOK, s.detalji);
    EXPECT_EQ(r.Ocjene.ArmiranjeOK, s.detalji || s.zadovoljava);
  }
}

TEST(Proracunaj, GotovaPlocaDajeIstiRezultatATudaSeZanemaruje) {
  TUlaz u = ZadanaZopra();
  PostaviRubove(u, "1010");
  const TRezultat svjez = Izracunaj(u);
  const TRezFD ploca = PlocaUlaza(u);
  ASSERT_TRUE(PlocaPripadaUlazu(ploca, u));
  TUlaz drugi = u;
  drugi.Lx = 5;
  const TRezFD tuda = PlocaUlaza(drugi);
  EXPECT_FALSE(PlocaPripadaUlazu(tuda, u));
  TUlaz drugiRubovi = u;
  PostaviRubove(drugiRubovi, "1000");
  EXPECT_FALSE(PlocaPripadaUlazu(ploca, drugiRubovi));
  for (const TRezFD* p : {&ploca, &tuda}) {
    TRezultat r;
    Proracunaj(u, r, p);
    EXPECT_EQ(r.FD.W, svjez.FD.W);
    EXPECT_EQ(r.kMx, svjez.kMx);
    EXPECT_EQ(r.kW, svjez.kW);
    EXPECT_EQ(r.Poruke, svjez.Poruke);
    EXPECT_EQ(r.MasaSipki, svjez.MasaSipki);
    EXPECT_EQ(r.w, svjez.w);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(r.Lok[i].Opis, svjez.Lok[i].Opis);
  }
  // A one-way slab's plate is solved too (its ends and corners take it), and a given one is used.
  TUlaz traka = u;
  traka.Ly = 12;
  const TRezFD plocaTrake = PlocaUlaza(traka);
  EXPECT_TRUE(PlocaPripadaUlazu(plocaTrake, traka));
  TRezultat sPlocom, bez;
  Proracunaj(traka, sPlocom, &plocaTrake);
  Proracunaj(traka, bez);
  EXPECT_EQ(sPlocom.FD.W, bez.FD.W);
  EXPECT_EQ(sPlocom.MasaSipki, bez.MasaSipki);
}
