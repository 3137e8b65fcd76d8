#include "core/ZopraCalc.h"
#include "core/calc/Interno.h"

#include <gtest/gtest.h>

using namespace zopra;

TEST(Kolicine, RekapitulacijaPoPromjeruUzlazno) {
  TUlaz u;
  ZadaniUlaz(u);
  TRezultat r;
  const auto pozicija = [](double fi, double duljina, int komada) {
    TPozicija p;
    p.Fi = fi, p.Duljina = duljina, p.Komada = komada, p.KukaA = 0.1, p.KukaB = 0.1;
    return p;
  };
  r.Pozicije = {pozicija(12, 3.0, 10), pozicija(10, 2.0, 5), pozicija(8, 1.0, 4),
                pozicija(10.001, 1.0, 10)};
  r.MrezeRekap = {{5, false, 4, 229.0}, {13, true, 4, 75.5}};
  calc::Kolicine(u, r);

  ASSERT_EQ(r.SipkeRekap.size(), 3u);
  EXPECT_EQ(r.SipkeRekap[0].Fi, 8);
  EXPECT_EQ(r.SipkeRekap[1].Fi, 10);  // both 10 mm positions in one line
  EXPECT_EQ(r.SipkeRekap[2].Fi, 12);
  EXPECT_NEAR(r.SipkeRekap[1].Duljina, 5 * 2.2 + 10 * 1.2, 1e-12);
  EXPECT_NEAR(r.SipkeRekap[1].Masa, MasaSipke(10) * 11 + MasaSipke(10.001) * 12, 1e-12);
  double masa = 0;
  for (const TSipkaStavka& s : r.SipkeRekap) masa += s.Masa;
  EXPECT_NEAR(r.MasaSipki, masa, 1e-12);
  EXPECT_NEAR(r.MasaMreza, 304.5, 1e-12);
  EXPECT_NEAR(r.VBetona, 4.75 * 6.25 * 0.18, 1e-12);
  EXPECT_NEAR(r.AOplate, 4.25 * 5.75, 1e-12);
}

TEST(Kolicine, ZadanaZopraUSipkama) {
  UgradeneMreze();
  TUlaz u;
  ZadaniUlaz(u);
  TRezultat r;
  Proracunaj(u, r);
  ASSERT_EQ(r.SipkeRekap.size(), 1u);  // everything in 8 mm
  double duljina = 0;
  for (const TPozicija& p : r.Pozicije) duljina += DuljinaSipke(p) * p.Komada;
  EXPECT_NEAR(r.SipkeRekap[0].Duljina, duljina, 1e-9);
  EXPECT_NEAR(r.MasaSipki, MasaSipke(8) * duljina, 1e-9);
  EXPECT_EQ(r.MasaMreza, 0);
}
