#include "ProracunPomoc.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zopra;
using namespace zopra::test;

TEST(Proracunaj, ZadaniMaterijaliIOpterecenja) {
  const TRezultat r = Izracunaj(ZadanaZopra());
  EXPECT_NEAR(r.fcd, 16.667, 0.0005);
  EXPECT_NEAR(r.fyd, 434.78, 0.005);
  EXPECT_NEAR(r.fctm, 2.565, 0.0005);
  EXPECT_NEAR(r.fctk005, 0.7 * r.fctm, 1e-12);
  EXPECT_NEAR(r.fctd, 0.7 * r.fctm / 1.5, 1e-12);
  EXPECT_NEAR(r.Ecm, 31476, 0.5);
  // Creep from the default conditions (Annex B): RH 50 %, h0 = h = 180 mm, cement N, t0 = 28 d.
  EXPECT_NEAR(r.Puzanje, 2.693, 0.0005);
  EXPECT_EQ(r.Puzanje, r.PuzanjeIzracunato);
  EXPECT_NEAR(r.EcEff, r.Ecm / (1 + r.Puzanje), 1e-9);
  EXPECT_EQ(r.Es, 200000);
  EXPECT_NEAR(r.AlfaE, 200000 / r.Ecm, 1e-12);
  EXPECT_EQ(r.MiLim, 0.2952);
  EXPECT_DOUBLE_EQ(r.gVl, 4.5);
  EXPECT_DOUBLE_EQ(r.gk, 6.5);
  EXPECT_DOUBLE_EQ(r.pEd, 13.275);
  EXPECT_DOUBLE_EQ(r.pk, 9.5);
  EXPECT_DOUBLE_EQ(r.pqp, 7.4);
}

TEST(Proracunaj, VlacnaCvrstocaPotencijomDoC50ALogaritmomIznad) {
  TUlaz u = ZadanaZopra();
  u.fck = 50;
  EXPECT_NEAR(Izracunaj(u).fctm, 4.07, 0.005);
  u.fck = 55;
  EXPECT_NEAR(Izracunaj(u).fctm, 2.12 * std::log(1 + 6.3), 1e-12);
}

TEST(Proracunaj, OmjerStranicaOdlucujeSmjerNosenja) {
  const struct {
    double lx, ly;
    bool xKraci, jedanSmjer;
    double omjer;
  } slucajevi[] = {
      {4, 4, true, false, 1},
      {3, 6, true, false, 2},
      {6, 3, false, false, 2},
      {3, 6.01, true, true, 6.01 / 3},
      {9.5, 4.5, false, true, 9.5 / 4.5},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.ly);
    TUlaz u = ZadanaZopra();
    u.Lx = s.lx;
    u.Ly = s.ly;
    const TRezultat r = Izracunaj(u);
    EXPECT_EQ(r.XKraci, s.xKraci);
    EXPECT_EQ(r.JedanSmjer, s.jedanSmjer);
    EXPECT_DOUBLE_EQ(r.Omjer, s.omjer);
    EXPECT_EQ(r.Lmin, std::min(s.lx, s.ly));
    const std::string napomena = "Omjer stranica " + FmtZarez(2, s.omjer) + " > 2 - ";
    if (s.jedanSmjer) {
      ASSERT_FALSE(r.Poruke.empty());
      EXPECT_EQ(r.Poruke.back().rfind(napomena, 0), 0u) << r.Poruke.back();
    } else {
      EXPECT_TRUE(r.Poruke.empty());
    }
  }
}

TEST(Proracunaj, NoviProracunNeNasljedujeNista) {
  TUlaz u = ZadanaZopra();
  u.Ly = 10;
  TRezultat r;
  Proracunaj(u, r);
  Proracunaj(ZadanaZopra(), r);
  EXPECT_TRUE(r.Poruke.empty());
  EXPECT_FALSE(r.JedanSmjer);
  EXPECT_TRUE(r.Zadovoljava);
}

// Whole calculations that fail in several ways, with the complete message list in its order.
TEST(Proracunaj, PorukeSipkeDvaSmjeraTankaUpetaPloca) {
  TUlaz u = ZadanaZopra();
  u.Lx = u.Ly = 6;
  u.h = 0.12;
  u.q = 25;
  u.FiMax = 25;
  PostaviRubove(u, "1100");
  const TRezultat r = Izracunaj(u);
  const std::vector<std::string> ocekivano = {
      "GREŠKA: Polje, donja zona, smjer x - mi,Ed = 0,365 > mi,lim = 0,295. Potrebna je veća "
      "debljina zopre.",
      "GREŠKA: Polje, donja zona, smjer y - mi,Ed = 0,428 > mi,lim = 0,295. Potrebna je veća "
      "debljina zopre.",
      "GREŠKA: Ležaj lijevi (x=0), gornja zona - mi,Ed = 0,802 > mi,lim = 0,295. Potrebna je veća "
      "debljina zopre.",
      "GREŠKA: Ležaj desni (x=Lx), gornja zona - mi,Ed = 0,802 > mi,lim = 0,295. Potrebna je veća "
      "debljina zopre.",
      "Upozorenje: Ležaj lijevi (x=0), gornja zona - prekoračena granična naprezanja u GSU.",
      "Upozorenje: Ležaj desni (x=Lx), gornja zona - prekoračena granična naprezanja u GSU.",
      "Upozorenje: progib w = 45,4 mm > L/250 = 24,0 mm.",
      "Upozorenje: progib nakon izvedbe pregradnih zidova w = 41,0 mm > L/500 = 12,0 mm.",
      // Shear is checked once the bars are laid: rho,l counts only the steel anchored.
      "GREŠKA: poprečna sila uz rub lijevi (x=0) VEd = 136,8 kN/m > VRd,c = 71,4 kN/m.",
      "GREŠKA: poprečna sila uz rub desni (x=Lx) VEd = 136,8 kN/m > VRd,c = 71,4 kN/m.",
      // The y bars end in the 0,25 m support, short of lbd + d beyond its face: rho,l = 0 and
      // vmin = 0,035 x 2^1,5 x 25^0,5 = 0,495 MPa over d = 73 mm gives 36,1 kN/m.
      "GREŠKA: poprečna sila uz rub donji (y=0) VEd = 93,1 kN/m > VRd,c = 36,1 kN/m.",
      "GREŠKA: poprečna sila uz rub gornji (y=Ly) VEd = 93,1 kN/m > VRd,c = 36,1 kN/m.",
      // The corners beside the clamped edges 1 and 2: their bars under the 25 mm top bars have
      // neither the depth nor the room.
      "GREŠKA: Kutna armatura, K1 (x=0, y=0), gornja zona, smjer x - mi,Ed = 0,813 > mi,lim = "
      "0,295. Potrebna je veća debljina zopre.",
      "Upozorenje: Kutna armatura, K1 (x=0, y=0), gornja zona, smjer x - širina pukotine wk = "
      "0,358 mm > 0,30 mm.",
      "Upozorenje: Kutna armatura, K1 (x=0, y=0), gornja zona, smjer x - prekoračena granična "
      "naprezanja u GSU.",
      "GREŠKA: Kutna armatura, K2 (x=Lx, y=0), gornja zona, smjer x - mi,Ed = 0,813 > mi,lim = "
      "0,295. Potrebna je veća debljina zopre.",
      "Upozorenje: Kutna armatura, K2 (x=Lx, y=0), gornja zona, smjer x - širina pukotine wk = "
      "0,358 mm > 0,30 mm.",
      "Upozorenje: Kutna armatura, K2 (x=Lx, y=0), gornja zona, smjer x - prekoračena granična "
      "naprezanja u GSU.",
      "GREŠKA: Kutna armatura, K3 (x=0, y=Ly), gornja zona, smjer x - mi,Ed = 0,813 > mi,lim = "
      "0,295. Potrebna je veća debljina zopre.",
      "Upozorenje: Kutna armatura, K3 (x=0, y=Ly), gornja zona, smjer x - širina pukotine wk = "
      "0,358 mm > 0,30 mm.",
      "Upozorenje: Kutna armatura, K3 (x=0, y=Ly), gornja zona, smjer x - prekoračena granična "
      "naprezanja u GSU.",
      "GREŠKA: Kutna armatura, K4 (x=Lx, y=Ly), gornja zona, smjer x - mi,Ed = 0,813 > mi,lim = "
      "0,295. Potrebna je veća debljina zopre.",
      "Upozorenje: Kutna armatura, K4 (x=Lx, y=Ly), gornja zona, smjer x - širina pukotine wk = "
      "0,358 mm > 0,30 mm.",
      "Upozorenje: Kutna armatura, K4 (x=Lx, y=Ly), gornja zona, smjer x - prekoračena granična "
      "naprezanja u GSU.",
      "GREŠKA: pozicija 11 (kutna armatura, K1 (x=0, y=0), smjer x) - debljina zopre nije dovoljna "
      "za kutnu armaturu ispod gornje armature.",
      "GREŠKA: pozicija 12 (kutna armatura, K1 (x=0, y=0), smjer y) - debljina zopre nije dovoljna "
      "za kutnu armaturu ispod gornje armature.",
      "GREŠKA: pozicija 13 (kutna armatura, K2 (x=Lx, y=0), smjer x) - debljina zopre nije "
      "dovoljna za kutnu armaturu ispod gornje armature.",
      "GREŠKA: pozicija 14 (kutna armatura, K2 (x=Lx, y=0), smjer y) - debljina zopre nije "
      "dovoljna za kutnu armaturu ispod gornje armature.",
      "GREŠKA: pozicija 15 (kutna armatura, K3 (x=0, y=Ly), smjer x) - debljina zopre nije "
      "dovoljna za kutnu armaturu ispod gornje armature.",
      "GREŠKA: pozicija 16 (kutna armatura, K3 (x=0, y=Ly), smjer y) - debljina zopre nije "
      "dovoljna za kutnu armaturu ispod gornje armature.",
      "GREŠKA: pozicija 17 (kutna armatura, K4 (x=Lx, y=Ly), smjer x) - debljina zopre nije "
      "dovoljna za kutnu armaturu ispod gornje armature.",
      "GREŠKA: pozicija 18 (kutna armatura, K4 (x=Lx, y=Ly), smjer y) - debljina zopre nije "
      "dovoljna za kutnu armaturu ispod gornje armature.",
      "GREŠKA: između donje i gornje armature nema mjesta za jahače - povećajte debljinu zopre.",
  };
  EXPECT_EQ(r.Poruke, ocekivano);
  EXPECT_FALSE(r.Zadovoljava);
}

TEST(Proracunaj, PorukeSipkeJedanSmjer) {
  TUlaz u = ZadanaZopra();
  u.Lx = 4.5;
  u.Ly = 10;
  const TRezultat r = Izracunaj(u);
  const std::vector<std::string> ocekivano = {
      "Upozorenje: progib w = 31,2 mm > L/250 = 18,0 mm.",
      "Upozorenje: progib nakon izvedbe pregradnih zidova w = 27,4 mm > L/500 = 9,0 mm.",
      "Omjer stranica 2,22 > 2 - ploča odstupa od trake nosive u jednom smjeru više od 5 % po "
      "cijeloj zopri: svaka veličina uzeta je veća od trake i ploče.",
  };
  EXPECT_EQ(r.Poruke, ocekivano);
  EXPECT_TRUE(r.Zadovoljava);  // the deflection only warns
}

TEST(Proracunaj, PorukeMrezeDvaSmjeraSvudaUpeto) {
  TUlaz u = ZadanaZopra();
  u.TipArmature = 1;
  u.Lx = u.Ly = 8;
  u.h = 0.25;
  u.q = 10;
  PostaviRubove(u, "1111");
  const TRezultat r = Izracunaj(u);
  std::vector<std::string> ocekivano;
  for (const char* rub : {"lijevi (x=0)", "desni (x=Lx)", "donji (y=0)", "gornji (y=Ly)"}) {
    ocekivano.push_back(std::string("Napomena: za \"Ležaj ") + rub +
                        ", gornja zona\" nijedna mreža ne pokriva potrebnu armaturu - dodane su "
                        "šipke (mreža + šipke).");
  }
  // Three laps of the transverse wires 1,85 m apart over 8 m: one lies near midspan, where the
  // wires carry more than 0,8 fyd. The mesh is chosen so that the upper sheet's depth holds the
  // whole moment wherever a lap falls (Q-424, not Q-385).
  ocekivano.push_back(
      "Napomena: mreža Q-424, donja zona - preklop poprečnih žica leži gdje je sigma,sd = 371 MPa "
      "> 0,8 fyd: s visinom gornjeg lista d = 199 mm MRd = 35,6 >= MEd = 33,2 kNm/m.");
  EXPECT_EQ(r.Poruke, ocekivano);
  EXPECT_TRUE(r.Zadovoljava);
}

TEST(Proracunaj, PorukeMrezeISipkeJedanSmjerUpetiRub) {
  TUlaz u = ZadanaZopra();
  u.TipArmature = 2;
  u.Lx = 7;
  u.Ly = 15;
  u.h = 0.16;
  u.q = 8;
  u.FiMax = 12;
  PostaviRubove(u, "1000");
  const TRezultat r = Izracunaj(u);
  // MEd = 7^2 / 8 x 20,1 = 123,1 kNm/m on the added 12 mm bars under the Q-785 wires:
  // d = 160 - 20 - (10 + 10) - 12/2 = 114 mm
  const std::vector<std::string> ocekivano = {
      "Napomena: za \"Ležaj lijevi (x=0), gornja zona\" nijedna mreža ne pokriva potrebnu "
      "armaturu - dodane su šipke (mreža + šipke).",
      "GREŠKA: Ležaj lijevi (x=0), gornja zona - mi,Ed = 0,568 > mi,lim = 0,295. Potrebna je "
      "veća debljina zopre.",
      "Upozorenje: Ležaj lijevi (x=0), gornja zona - prekoračena granična naprezanja u GSU.",
      "Upozorenje: progib w = 64,7 mm > L/250 = 28,0 mm.",
      "Upozorenje: progib nakon izvedbe pregradnih zidova w = 53,2 mm > L/500 = 14,0 mm.",
      // Around the Q-785 strips with their added bars and the bottom mesh the U-bars of the free
      // edges, stacked, would keep less than the 5 diameters their bend needs; they nest among the
      // bottom bars and the wires and are bent.
  };
  ASSERT_GT(r.Poruke.size(), ocekivano.size());
  EXPECT_EQ(std::vector<std::string>(r.Poruke.begin(),
                                     r.Poruke.begin() + static_cast<long>(ocekivano.size())),
            ocekivano);
  // Then the corners of the plate, too thin for their twisting moments, the chairs without
  // room, and last the note.
  for (auto p = r.Poruke.begin() + static_cast<long>(ocekivano.size()); p + 1 < r.Poruke.end(); ++p)
    EXPECT_TRUE(p->find("utna armatur") != std::string::npos ||
                p->find("jahač") != std::string::npos)
        << *p;
  EXPECT_EQ(r.Poruke.back(),
            "Omjer stranica 2,14 > 2 - srednji dio zopre proračunat je kao nosiv u jednom "
            "smjeru; krajnje zone (a = 6,80 m od kraćih rubova) i kutovi prema ploči.");
  EXPECT_FALSE(r.Zadovoljava);
  EXPECT_EQ(r.Lok[2].Mreza, 12);  // Q-785, the strongest mesh at 100 mm
  EXPECT_EQ(r.Lok[2].Fi, 12);
  EXPECT_DOUBLE_EQ(r.Lok[2].d, 114);
  // The bars lie at that depth, the main wires of the strip over edge 1 6 + 10 + 5 mm higher.
  for (const TPozicija& p : r.Pozicije) {
    if (p.Lokacija == 2 && p.Oblik <= 1) {
      EXPECT_NEAR(p.Visina, 0.114, 1e-12) << p.Opis;
    }
  }
  for (const TListMreze& l : r.Listovi) {
    if (l.Gornja && l.UzduzneX && l.X < u.Lx / 2) {
      EXPECT_NEAR(l.Visina, 0.135, 1e-12);
    }
  }
}

TEST(Proracunaj, OdabirIznadAsMaxJeGreska) {
  // h = 80 mm allows 32 cm2/m; the only bars, 25 mm at most 150 mm apart, give 32,7.
  TUlaz u = ZadanaZopra();
  u.Lx = u.Ly = 2;
  u.h = 0.08;
  u.cnom = 10;
  u.FiMin = u.FiMax = 25;
  const TRezultat r = Izracunaj(u);
  ASSERT_GE(r.Poruke.size(), 2u);
  EXPECT_EQ(r.Poruke[0], "GREŠKA: Polje, donja zona, smjer x - As > As,max.");
  EXPECT_EQ(r.Poruke[1], "GREŠKA: Polje, donja zona, smjer y - As > As,max.");
  EXPECT_TRUE(r.Lok[0].AsOK && r.Lok[0].SavijanjeOK);  // the area alone fails the verdict
  EXPECT_FALSE(r.Zadovoljava);
  EXPECT_DOUBLE_EQ(r.Lok[2].AsMax, 32.0);
  EXPECT_LT(r.Lok[2].AsStv, r.Lok[2].AsMax);  // 25/225 = 21,8: no error for the top bars
}

// Two projects with different catalogues in one process, as a batch run meets them: each result
// names only its own catalogue's meshes, the program-wide catalogue is never read (it is empty
// meanwhile), and the first project calculated again gives the same design.
TEST(Proracunaj, KatalogJeParametarIRezultatiSeNeMijesaju) {
  TUlaz u = ZadanaZopra();
  u.TipArmature = 1;
  const TKatalogMreza ugradeni = UgradeniKatalog();
  const TKatalogMreza vlastiti = {{"V-1", 6, 100, 6, 100}, {"V-2", 12, 100, 12, 100}};
  Mreze.clear();
  TRezultat a, b, a2;
  Proracunaj(u, a, ugradeni);
  Proracunaj(u, b, vlastiti);
  Proracunaj(u, a2, ugradeni);
  UgradeneMreze();

  ASSERT_GE(a.MrezaDonja, 0);
  ASSERT_GE(b.MrezaDonja, 0);
  EXPECT_EQ(MrezaKataloga(ugradeni, a.MrezaDonja).Naziv.substr(0, 2), "Q-");
  EXPECT_EQ(MrezaKataloga(vlastiti, b.MrezaDonja).Naziv.substr(0, 2), "V-");
  for (const TLokacija& l : b.Lok) {
    if (l.Aktivna && l.Mreza >= 0) {
      EXPECT_EQ(l.Opis.substr(0, 2), "V-") << l.Naziv;
    }
  }
  for (const TMrezaStavka& s : b.MrezeRekap) EXPECT_LT(s.Mreza, 2);
  EXPECT_NE(a.MasaMreza, b.MasaMreza);

  EXPECT_EQ(a2.MrezaDonja, a.MrezaDonja);
  EXPECT_EQ(a2.MasaMreza, a.MasaMreza);
  EXPECT_EQ(a2.Poruke, a.Poruke);
  for (std::size_t i = 0; i < a.Lok.size(); ++i) EXPECT_EQ(a2.Lok[i].Opis, a.Lok[i].Opis);
}
