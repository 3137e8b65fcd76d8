// The report content on a hand-filled result: chapters, conditional rows and sections, notes.
#include "Pomoc.h"
#include "report/ZopraIzvjestaj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <utility>
#include <vector>

using namespace zopra;
using namespace std::chrono_literals;
using namespace zopra::test;

namespace {

TLokacija Lokacija(const char* naziv, bool gornja, double k) {
  TLokacija l;
  l.Aktivna = true;
  l.Naziv = naziv;
  l.Gornja = gornja;
  l.k = k;
  l.MEd = k * 10;
  l.Mk = k * 7;
  l.Mqp = k * 5;
  l.d = 150;
  l.Opis = "%%c10/150";
  l.AsPotr = 2.5;
  l.AsStv = 5.24;
  l.SavijanjeOK = l.AsOK = l.PukotineOK = l.NaprezanjaOK = true;
  return l;
}

// A two-way slab clamped along edge 1, with a structural location over edge 2 and a
// distribution location in place of edge 4 (a mixture no calculation gives, but each row
// template of the report appears once).
TRezultat RucniRezultat() {
  TRezultat r;
  r.Zadovoljava = r.ProgibOK = r.ProjektOK = true;
  r.Lmin = 4.5;
  r.Lmax = 6.0;
  r.Omjer = 6.0 / 4.5;
  r.XKraci = true;
  r.FD.Nx = 30;
  r.FD.Ny = 40;
  r.pk = 10;
  r.Es = 200000;
  r.EcEff = 8000;
  r.Lok[0] = Lokacija("Polje, donja zona, smjer x", false, 1.2346);
  r.Lok[1] = Lokacija("Polje, donja zona, smjer y", false, 0.5);
  r.Lok[1].Mqp = 0;
  r.Lok[2] = Lokacija("Ležaj lijevi (x=0), gornja zona", true, 2.0);
  r.Lok[2].DuljinaPolje = 1.6;
  r.Lok[2].DuljinaSusjed = 1.5;
  r.Lok[3] = Lokacija("Ležaj desni (x=Lx), gornja zona", true, 0);
  r.Lok[3].Konstruktivna = true;
  r.Lok[3].SavijanjeOK = false;  // no design moment: judged by its area alone
  r.Lok[5] = Lokacija("Polje, razdjelna", false, 0);
  r.Lok[5].Razdjelna = true;
  r.kVRub[1] = 2.1;
  r.kVRub[3] = 1.25;
  r.VEd[1] = 27.5;
  r.VEd[3] = 16.25;
  r.Poruke = {"Upozorenje: prva.", "GREŠKA: druga."};
  return r;
}

const std::vector<std::string>* TablicaIza(const TIzvjestaj& iz, const std::string& naslov) {
  auto b = std::find_if(iz.Blokovi.begin(), iz.Blokovi.end(),
                        [&](const TBlok& x) { return x.Tekst == naslov; });
  b = std::find_if(b, iz.Blokovi.end(),
                   [](const TBlok& x) { return x.Vrsta == TVrstaBloka::Tablica; });
  return b == iz.Blokovi.end() ? nullptr : &b->Redovi;
}

// The first cell of every row after the header.
std::vector<std::string> PrveCelije(const std::vector<std::string>& redovi) {
  std::vector<std::string> prve, celije;
  for (std::size_t i = 1; i < redovi.size(); ++i) {
    RastaviRed(redovi[i], celije);
    prve.push_back(celije[0]);
  }
  return prve;
}

class SadrzajIzvjestaja : public ::testing::Test {
 protected:
  SadrzajIzvjestaja() {
    UgradeneMreze();
    ZadaniUlaz(u);
    u.Rub[1] = TRub{1, 4.5};
    u.Rub[2] = TRub{1, 0};
  }
  TIzvjestaj Izvjestaj(const TKatalogMreza& katalog = Mreze) const {
    TIzvjestaj iz;
    IzvjestajProracuna(u, r, iz, 2024y / 3 / 5, katalog);
    return iz;
  }
  TUlaz u;
  TRezultat r = RucniRezultat();
};

}  // namespace

TEST(FmtDatum, DvijeZnamenkeDanaIMjesecaTockaIzaSvakog) {
  EXPECT_EQ(FmtDatum(2024y / 3 / 5), "05.03.2024.");
  EXPECT_EQ(FmtDatum(1999y / 12 / 31), "31.12.1999.");
}

TEST_F(SadrzajIzvjestaja, NaslovPoglavljaRedomIZavrsnaNapomenaZadnja) {
  TIzvjestaj iz;
  DodajTekst(iz, "ostatak prethodnog izvještaja");
  IzvjestajProracuna(u, r, iz, 2024y / 3 / 5);

  EXPECT_EQ(iz.Naslov, "POZ 101 - Zopra");
  EXPECT_EQ(
      Tekstovi(iz, TVrstaBloka::Poglavlje),
      (TRedovi{"STATIČKI PRORAČUN - POZ 101 - Zopra", "1. ULAZNI PODACI", "2. ANALIZA OPTEREĆENJA",
               "3. STATIČKI SUSTAV I REZNE SILE", "4. GRANIČNO STANJE NOSIVOSTI",
               "5. GRANIČNO STANJE UPORABIVOSTI", "6. ODABRANA ARMATURA",
               "7. NACRT ARMATURE I ISKAZ MATERIJALA", "8. ZAKLJUČAK"}));
  EXPECT_EQ(iz.Blokovi[1].Tekst,
            "Armiranobetonska zopra oslonjena na četiri ruba. Proračun prema HRN EN 1990, HRN EN "
            "1991-1-1 i HRN EN 1992-1-1 (Eurokod 2). Datum: 05.03.2024.");
  EXPECT_EQ(
      Tekstovi(iz, TVrstaBloka::Slika),
      (TRedovi{"Slika 1. Statički sustav zopre", "Slika 2. Dijagrami momenata savijanja MEd (GSN)",
               "Slika 3. Plan armature zopre"}));
  // The calculation's messages in order, last.
  const auto napomene = Tekstovi(iz, TVrstaBloka::Napomena);
  EXPECT_EQ(TRedovi(napomene.end() - 2, napomene.end()),
            (TRedovi{"Upozorenje: prva.", "GREŠKA: druga."}));
  EXPECT_EQ(iz.Blokovi.back().Vrsta, TVrstaBloka::Napomena);
  EXPECT_EQ(IzvjestajUTekst(iz), IzvjestajUTekst(Izvjestaj())) << "not emptied first";
}

TEST_F(SadrzajIzvjestaja, RubniUvjetiPoVrstiOslanjanja) {
  const auto iz = Izvjestaj();
  const auto* t = TablicaIza(iz, "1.2 Rubni uvjeti");
  ASSERT_TRUE(t);
  EXPECT_EQ(*t, (TRedovi{"Rub|Oslanjanje|Susjedno polje", "lijevi (x=0)|upet|L = 4,50 m",
                         "desni (x=Lx)|upet|nema (upeto u oslonac)",
                         "donji (y=0)|slobodno oslonjen|-", "gornji (y=Ly)|slobodno oslonjen|-"}));
}

TEST_F(SadrzajIzvjestaja, KonstruktivnaIRazdjelnaSamoUTabliciSavijanja) {
  const auto iz = Izvjestaj();
  const auto* momenti = TablicaIza(iz, "3.1 Momenti savijanja (M = k x p)");
  ASSERT_TRUE(momenti);
  EXPECT_EQ(*momenti, (TRedovi{"Mjesto|k [m2]|MEd [kNm/m]|Mk [kNm/m]|Mqp [kNm/m]",
                               "Polje, donja zona, smjer x|1,2346|12,35|8,64|6,17",
                               "Polje, donja zona, smjer y|0,5000|5,00|3,50|0,00",
                               "Ležaj lijevi (x=0), gornja zona|2,0000|-20,00|-14,00|-10,00"}));

  const auto* savijanje = TablicaIza(iz, "4.1 Savijanje");
  ASSERT_TRUE(savijanje);
  ASSERT_EQ(savijanje->size(), 6U);
  EXPECT_EQ(
      PrveCelije(*savijanje),
      (TRedovi{"Polje, donja zona, smjer x", "Polje, donja zona, smjer y",
               "Ležaj lijevi (x=0), gornja zona", "Ležaj desni (x=Lx), gornja zona (konstr. 25%)",
               "Polje, razdjelna (razdjelna 20%)"}));
  EXPECT_EQ((*savijanje)[4],
            "Ležaj desni (x=Lx), gornja zona (konstr. 25%)|150|-|-|-|-|-|-|-|2,50|"
            "%%c10/150|5,24|zadovoljava");
  EXPECT_EQ((*savijanje)[1],
            "Polje, donja zona, smjer x|150|12,35|0,000|0,000|0|0,00|0,00|0,00|2,50|"
            "%%c10/150|5,24|zadovoljava");
}

TEST_F(SadrzajIzvjestaja, StatusSavijanjaTraziObaUvjeta) {
  r.Lok[0].SavijanjeOK = false;
  r.Lok[5].AsOK = false;
  const auto iz = Izvjestaj();
  const auto& t = *TablicaIza(iz, "4.1 Savijanje");
  EXPECT_TRUE(t[1].ends_with("|NE ZADOVOLJAVA"));
  EXPECT_TRUE(t[2].ends_with("|zadovoljava"));
  EXPECT_TRUE(t[5].ends_with("|NE ZADOVOLJAVA"));
}

TEST_F(SadrzajIzvjestaja, RuboviBezReakcijeIzostavljeni) {
  r.PosmikOK[1] = true;
  r.dV[3] = 152.4;
  r.RoL[3] = 0.003456;
  r.VRdc[3] = 61.234;
  r.RoLBroji[3] = true;
  r.RoLProduljenje[3] = 0.5;
  r.RoLPotrebno[3] = 0.35;
  const auto iz = Izvjestaj();
  const auto* reakcije = TablicaIza(iz, "3.2 Poprečne sile / reakcije (V = k x p)");
  ASSERT_TRUE(reakcije);
  EXPECT_EQ(*reakcije, (TRedovi{"Rub|k [m]|VEd [kN/m]|Vk [kN/m]", "lijevi (x=0)|2,100|27,50|21,00",
                                "donji (y=0)|1,250|16,25|12,50"}));
  const auto* posmik =
      TablicaIza(iz, "4.2 Poprečna sila (bez poprečne armature, EN 1992-1-1, 6.2.2)");
  ASSERT_TRUE(posmik);
  EXPECT_EQ(*posmik,
            (TRedovi{"Rub|VEd [kN/m]|d [mm]|Armatura u rho,l|rho,l [%]|VRd,c [kN/m]|Status",
                     "lijevi (x=0)|27,50|0|ne broji se: 0,00 < 0,00 m|0,000|0,00|zadovoljava",
                     "donji (y=0)|16,25|152|broji se: 0,50 >= 0,35 m|0,346|61,23|NE ZADOVOLJAVA"}));
}

TEST_F(SadrzajIzvjestaja, PukotineSamoZaMjestaSMkIznadNule) {
  r.Lok[0].Raspucano = true;
  r.Lok[0].SrMax = 245.67;
  r.Lok[0].wk = 0.1234;
  r.Lok[0].PukotineOK = false;
  r.Lok[2].NaprezanjaOK = false;
  // cracked by the characteristic moment alone: marked, with the note under the table
  r.Lok[1].Raspucano = r.Lok[1].RaspucanoOdMk = true;
  r.Lok[1].SrMax = 200;
  r.Lok[1].wk = 0.05;
  r.Lok[1].SigmaCk = 4.56;
  const auto iz = Izvjestaj();
  const auto* t = TablicaIza(iz, "5.1 Naprezanja i širina pukotina (EN 1992-1-1, 7.2 i 7.3.4)");
  ASSERT_TRUE(t);
  EXPECT_EQ(*t,
            (TRedovi{"Mjesto|Mk|Mqp|Mcr|sigma,c qp|sigma,c k|sigma,s qp|sigma,s k|sr,max "
                     "[mm]|wk [mm]|Status",
                     "Polje, donja zona, smjer x|8,64|6,17|0,00|0,00|0,00|0,0|0,0|245,7|0,123|NE "
                     "ZADOVOLJAVA",
                     "Polje, donja zona, smjer y|3,50|0,00|0,00|0,00|4,56|0,0|0,0|200,0|0,050 "
                     "(Mk)|zadovoljava",
                     "Ležaj lijevi (x=0), gornja zona|14,00|10,00|0,00|0,00|0,00|0,0|0,0|-|"
                     "neraspucano|NE ZADOVOLJAVA"}));
  const auto n = Tekstovi(iz, TVrstaBloka::Napomena);
  EXPECT_NE(std::find(n.begin(), n.end(),
                      "wk (Mk): presjek je raspucan samo karakterističnim momentom (Mqp <= Mcr < "
                      "Mk); pukotina ostaje otvorena i pod nazovistalnim opterećenjem."),
            n.end());
}

TEST_F(SadrzajIzvjestaja, OpisSustavaPoSmjeruNosivosti) {
  auto iz = Izvjestaj();
  EXPECT_TRUE(
      Ima(iz,
          "Omjer stranica nije veći od 2 - zopra je nosiva u DVA smjera. Momenti i reakcije "
          "određeni su numerički, metodom konačnih razlika za tanku zopru (Kirchhoff), D x "
          "nabla4(w) = p, Poissonov koeficijent nu = 0,2, mreža 30 x 40 polja. Slobodno "
          "oslonjeni rub: w = 0, Mn = 0; upeti rub: w = 0, dw/dn = 0."));
  EXPECT_TRUE(Ima(iz, "Omjer stranica:  Ldulji / Lkraći = 6,00 / 4,50 = 1,33"));

  r.JedanSmjer = true;
  for (const bool xKraci : {true, false}) {
    r.XKraci = xKraci;
    iz = Izvjestaj();
    EXPECT_TRUE(Ima(iz, std::string("Omjer stranica je veći od 2 - zopra je nosiva u JEDNOM "
                                    "smjeru (smjer ") +
                            (xKraci ? "x" : "y") +
                            ", raspon L = 4,50 m). Proračun je proveden na gredi jedinične "
                            "širine (b = 1,0 m) s rubnim uvjetima ležajeva kraćeg raspona. U "
                            "drugom smjeru postavlja se razdjelna armatura (min. 20 % glavne)."));
    EXPECT_TRUE(Ima(iz,
                    "Elastični progib grede jedinične širine pod nazovistalnim "
                    "opterećenjem, uz interpolaciju između neraspucanog i potpuno "
                    "raspucanog stanja te utjecaj puzanja i skupljanja."));
  }
}

// The verdict is the whole design's (ProjektOK), never the ultimate limit state's alone: a slab
// whose bending and shear pass but whose deflection or detailing fails is not for construction,
// and its report says so under its title and in its conclusion, naming what fails.
TEST_F(SadrzajIzvjestaja, ZakljucakINaslovKazuPresuduCijelogProjekta) {
  const std::string nijeZaIzvedbu(StatusNeZaIzvedbu);
  const struct {
    const char* opis;
    bool projekt, progib, detalji;
    const char* pala;  // a failing check the conclusion names
  } slucajevi[] = {
      {"sve prolazi", true, true, true, nullptr},
      {"progib", false, false, true, "progib"},
      {"armatura ne stane", false, true, false, nullptr},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    r.ProjektOK = s.projekt;
    r.ProgibOK = s.progib;
    r.DetaljiOK = s.detalji;
    r.Zadovoljava = s.detalji;  // the detailing failing clears it, as the calculation does
    const auto iz = Izvjestaj();
    const auto zaklj = std::find_if(iz.Blokovi.begin(), iz.Blokovi.end(),
                                    [](const TBlok& b) { return b.Tekst == "8. ZAKLJUČAK"; });
    ASSERT_NE(zaklj, iz.Blokovi.end());
    const std::string& zakljucak = (zaklj + 1)->Tekst;
    if (s.projekt) {
      EXPECT_EQ(zakljucak,
                "Zopra zadovoljava sve provedene provjere GSN i GSU uz odabranu armaturu.");
      EXPECT_NE(iz.Blokovi[1].Tekst, nijeZaIzvedbu);
      continue;
    }
    EXPECT_EQ(iz.Blokovi[1].Tekst, nijeZaIzvedbu);  // right under the title
    EXPECT_TRUE(zakljucak.starts_with("Zopra " + nijeZaIzvedbu)) << zakljucak;
    if (s.pala) {
      EXPECT_NE(zakljucak.find(s.pala), std::string::npos) << zakljucak;
    }
  }
}

TEST_F(SadrzajIzvjestaja, ProgibIVitkostCijelimRedovima) {
  r.wEl = 3.456;
  r.wI = 12.1;
  r.wII = 30.25;
  r.III = 123456789;
  r.McrW = 9.87;
  r.MqpW = 14.8;
  r.MkW = 18.2;
  r.Zeta = 0.7777;
  r.EpsCs = 0.4876;
  r.KapaCsI = 0.00045;
  r.KapaCsII = 0.00361;
  r.KapaCs = 0.0029;
  r.KoefSkupljanja = 2.5313;
  r.wCs = 7.34;
  r.w = 25.5;
  r.wLim = 18;
  r.ProgibOK = false;
  r.PuzanjePregrada = 1.146;
  r.EpsCsPregrada = 0.189;
  r.wDoPregrada = 2.44;
  r.wPregrade = 23.06;
  r.wLimPregrade = 9;
  r.PregradeOK = false;
  r.LdStv = 27.34;
  r.LdGr = 31.05;
  r.KSustava = 1.3;
  r.VitkostOK = true;
  const auto f = Tekstovi(Izvjestaj(), TVrstaBloka::Formula);
  for (const char* redak : {
           "w,el (qp, Ecm) = 3,46 mm",
           "Neraspucano, dugotrajno: wI = w,el (1 + fi) = 12,10 mm",
           "Raspucano: wII = wI x I,c / I,II = 30,25 mm   (I,II = 12346 cm4/m, alfa,e = Es/Ec,eff "
           "= 25,00)",
           "Mcr = 9,87 kNm/m;  Mk = 18,20 kNm/m;  Mqp = 14,80 kNm/m;  zeta = 1 - 0,5 (Mcr/Mk)2 = "
           "0,778",
           "Skupljanje (7.21): 1/r,cs = eps,cs alfa,e S / I;  eps,cs = 0,488 ‰;  neraspucano 0,45, "
           "raspucano 3,61, zeta: 2,90 1/km",
           "w,cs = k,cs x 1/r,cs = 2,531 m2 x 2,90 1/km = 7,34 mm",
           "w = zeta wII + (1 - zeta) wI + w,cs = 25,50 mm  <=  L/250 = 18,00 mm  ->  NE "
           "ZADOVOLJAVA",
           "Do izvedbe pregradnih zidova (t = 60 dana): vlastita težina uz fi(t, t0) = 1,15 i "
           "skupljanje eps,cs(t) = 0,189 ‰, neraspucano: w(t) = 2,44 mm",
           "w - w(t) = 23,06 mm  <=  L/500 = 9,00 mm  ->  NE ZADOVOLJAVA",
           "Granična vitkost (7.4.2): L/d = 27,3;  (L/d)dop = 31,1 (K = 1,3)  ->  zadovoljava "
           "(traži se uz proračun progiba)",
           "Granice: sigma,c (qp) <= 0,45 fck = 11,3 MPa;  sigma,c (k) bez ograničenja u razredu "
           "XC1;  sigma,s (k) <= 0,8 fyk = 400 MPa;  wk <= 0,30 mm",
       }) {
    EXPECT_NE(std::find(f.begin(), f.end(), redak), f.end()) << redak;
  }
}

TEST_F(SadrzajIzvjestaja, UvjetiUporabivostiDugiRasponIMinimalnaZaPukotine) {
  u.RazredIzlozenosti = 7;  // XD3
  u.PregradniZidovi = true;
  u.wk = 0.2;
  u.Progib = 500;
  u.h = 0.2;
  r.fctm = 2.5;
  r.Lmin = 8.0;
  r.FaktorRaspona = 0.875;
  r.LdStv = 27.3;
  r.LdGr = 31.1;
  r.KSustava = 1.3;
  r.VitkostOK = true;
  const auto iz = Izvjestaj();
  EXPECT_EQ(*TablicaIza(iz, "1.4 Uvjeti uporabivosti"),
            (TRedovi{"Veličina|Oznaka|Vrijednost|Jedinica",
                     "Razred izloženosti (preporučena wmax = 0,3 mm)|-|XD3|-",
                     "Granična širina pukotine|wk|0,20|mm", "Granični progib|L /|500|-",
                     "Pregradni zidovi osjetljivi na progib|-|da|-",
                     "Starost betona pri izvedbi pregradnih zidova|t|60|dana"}));
  const auto f = Tekstovi(iz, TVrstaBloka::Formula);
  for (const char* redak : {
           // 0,4 x 1,0 x 2,5 x 1000 x 100 / 500 = 200 mm2/m
           "As,min,w = kc k fct,eff Act / sigma,s = 0,4 x 1,00 x 2,50 x 1000 x 100 / 500 = 2,00 "
           "cm2/m   (kc = 0,4; k = 1,0 za h <= 300 mm do 0,65 za h >= 800 mm; fct,eff = fctm; "
           "sigma,s = fyk; Act = b h/2; EN 1992-1-1, 7.3.2)",
           "Granice: sigma,c (qp) <= 0,45 fck = 11,3 MPa;  sigma,c (k) <= 0,6 fck = 15,0 MPa "
           "(razred XD3);  sigma,s (k) <= 0,8 fyk = 400 MPa;  wk <= 0,20 mm",
           "Granična vitkost (7.4.2): L/d = 27,3;  (L/d)dop = 31,1 (K = 1,3; x 7/L = 0,875)  ->  "
           "zadovoljava (traži se uz proračun progiba)",
       }) {
    EXPECT_NE(std::find(f.begin(), f.end(), redak), f.end()) << redak;
  }
  const auto n = Tekstovi(iz, TVrstaBloka::Napomena);
  EXPECT_NE(std::find(n.begin(), n.end(),
                      "Raspon L = 8,00 m > 7 m nosi pregradne zidove osjetljive na progib: "
                      "granična vitkost pomnožena je s 7/L."),
            n.end());
}

TEST_F(SadrzajIzvjestaja, DuljinaUSusjednoPoljePoVrstiGornjeArmature) {
  const struct {
    double visinaKuke, fi;
    bool uStremen;
    const char* celija;
  } slucajevi[] = {
      {0, 10, false, "1,50"},
      {0.12, 0, false, "do ruba zopre"},
      {0.12, 10, false, "kuka 12 cm"},
      {0.12, 0, true, "do ruba zopre; U krak 0,45 od ruba"},
      {0, 0, true, "1,50; U krak 0,45 od ruba"},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.celija);
    r.Lok[2].VisinaKuke = s.visinaKuke;
    r.Lok[2].Fi = s.fi;
    r.Lok[2].UStremen = s.uStremen;
    r.Lok[2].DuljinaU = 0.45;
    const auto iz = Izvjestaj();
    const auto& t = *TablicaIza(iz, "6. ODABRANA ARMATURA");
    EXPECT_EQ(t[3],
              "Ležaj lijevi (x=0), gornja zona|%%c10/150|2,50|5,24|1,60|" + std::string(s.celija));
    EXPECT_EQ(t[1], "Polje, donja zona, smjer x|%%c10/150|2,50|5,24|-|-");
  }
}

TEST_F(SadrzajIzvjestaja, OblikovanjePoVrstiArmiranjaIJahaci) {
  r.AJahaca = 12.345;
  r.HJahaca = 0.125;
  r.JahaciTocke.assign(43, TTocka{});
  u.Jahaci = 3;
  u.TipArmature = 2;
  u.FiU = 10;
  u.RazmakU = 200;
  auto iz = Izvjestaj();
  EXPECT_TRUE(Ima(iz, "Vrsta armiranja: Mreže + šipke."));
  EXPECT_TRUE(Ima(iz,
                  "Gornja zona armirana je mrežama: uz slobodno oslonjeni rub traka mreže širine "
                  "0,25 L, a najmanje do 0,2 L od lica oslonca (najmanje 25 % armature polja), uz "
                  "upeti rub mreža ulazi u zopru L/3 (nad kontinuiranim rubom i d preko mjesta "
                  "gdje moment prestaje biti negativan) i najmanje toliko u susjednu zopru. Po "
                  "slobodno oslonjenim rubovima dodatno se postavljaju U-šipke %%c10/20 s "
                  "krakovima duljine nešto veće od 2h od ruba zopre."));
  // The count the schedule lists, and the grid step 1 / sqrt(3 /m2) = 0,58 m it follows.
  EXPECT_TRUE(Ima(iz,
                  "Gornja armatura se podupire jahačima %%c8 visine H = 12,5 cm: postavljeno je 43 "
                  "kom u rasteru oko 0,58 m (prema 3 kom/m2) po površini pod gornjom armaturom "
                  "(12,35 m2), svaki poprijeko ispod šipke najnižeg sloja gornje armature."));

  u.TipArmature = 0;
  iz = Izvjestaj();
  EXPECT_TRUE(Ima(iz, "Donje šipke koje dolaze do ruba zopre završavaju kukom prema gore."));
  // No chair asked for, or none placed (no room for them is an error told elsewhere).
  for (const bool nijedanPostavljen : {false, true}) {
    u.Jahaci = nijedanPostavljen ? 3 : 0;
    if (nijedanPostavljen) r.JahaciTocke.clear();
    const auto tekstovi = Tekstovi(Izvjestaj(), TVrstaBloka::Tekst);
    EXPECT_TRUE(std::none_of(tekstovi.begin(), tekstovi.end(), [](const std::string& t) {
      return t.starts_with("Gornja armatura se podupire");
    }));
  }
}

TEST_F(SadrzajIzvjestaja, SidrenjeZaSvakiPromjerPoPrvomPojavljivanju) {
  for (const double fi : {12.0, 10.0, 10.005, 0.0, 8.0, 12.0}) {
    TPozicija p;
    p.Fi = fi;
    r.Pozicije.push_back(p);
  }
  const auto iz = Izvjestaj();
  const auto* t = TablicaIza(iz, "6.1 Sidrenje i preklopi (EN 1992-1-1, 8.4 i 8.7)");
  ASSERT_TRUE(t);
  EXPECT_EQ(PrveCelije(*t), (TRedovi{"%%c12", "%%c10", "%%c8"}));
}

TEST_F(SadrzajIzvjestaja, BezIskazaSipkiIMrezaNemaNjihovihOdjeljaka) {
  r.VBetona = 4.5;
  r.AOplate = 22.25;
  const auto iz = Izvjestaj();
  const auto odjeljci = Tekstovi(iz, TVrstaBloka::Odjeljak);
  EXPECT_EQ(TRedovi(odjeljci.end() - 2, odjeljci.end()),
            (TRedovi{"6.1 Sidrenje i preklopi (EN 1992-1-1, 8.4 i 8.7)", "7.1 Iskaz materijala"}));
  EXPECT_FALSE(Ima(iz,
                   "Preklopi mreža navedeni su u poglavlju 6 (najmanje 30 cm). Broj listova "
                   "uključuje rezanje."));
  EXPECT_EQ(*TablicaIza(iz, "7.1 Iskaz materijala"),
            (TRedovi{"Materijal|Količina|Jedinica", "Beton C25/30 (4,75 x 6,25 x 0,18)|4,50|m3",
                     "Oplata donje plohe zopre|22,25|m2", "Armatura ukupno|0,0|kg",
                     "Utrošak armature|0,0|kg/m3"}));
}

// Whatever sections are left out, the numbers within chapter 7 run without a gap.
TEST_F(SadrzajIzvjestaja, OdjeljciPoglavlja7BezPraznina) {
  const struct {
    bool Sipke, Mreze;
    TRedovi Odjeljci;
  } slucajevi[] = {
      {true,
       false,
       {"7.1 Iskaz armature - šipke (B500B)", "7.2 Rekapitulacija šipki", "7.3 Iskaz materijala"}},
      {false, true, {"7.1 Iskaz mreža (B500B)", "7.2 Iskaz materijala"}},
      {true,
       true,
       {"7.1 Iskaz armature - šipke (B500B)", "7.2 Rekapitulacija šipki", "7.3 Iskaz mreža (B500B)",
        "7.4 Iskaz materijala"}},
  };
  for (const auto& s : slucajevi) {
    r.Pozicije.clear();
    r.MrezeRekap.clear();
    if (s.Sipke) r.Pozicije.push_back(TPozicija{});
    if (s.Mreze) r.MrezeRekap = {TMrezaStavka{0, true, 2, 53.04}};
    const auto iz = Izvjestaj();
    TRedovi sedmo;
    for (const auto& o : Tekstovi(iz, TVrstaBloka::Odjeljak))
      if (o.starts_with("7.")) sedmo.push_back(o);
    EXPECT_EQ(sedmo, s.Odjeljci) << s.Sipke << s.Mreze;
  }
}

TEST_F(SadrzajIzvjestaja, IskaziSipkiIMrezaSUkupnimRedovima) {
  TPozicija p;
  p.Broj = 3;
  p.Fi = 10;
  p.Oblik = 1;
  p.Duljina = 4.5;
  p.KukaA = p.KukaB = 0.12;
  p.Komada = 21;
  p.Opis = "donja x";
  r.Pozicije = {p};
  r.SipkeRekap = {TSipkaStavka{10, 105.0, 64.786}};
  r.MasaSipki = 64.786;
  r.MrezeRekap = {TMrezaStavka{0, true, 2, 53.04}};
  r.MasaMreza = 53.04;
  const auto iz = Izvjestaj();

  const auto odjeljci = Tekstovi(iz, TVrstaBloka::Odjeljak);
  EXPECT_EQ(TRedovi(odjeljci.end() - 4, odjeljci.end()),
            (TRedovi{"7.1 Iskaz armature - šipke (B500B)", "7.2 Rekapitulacija šipki",
                     "7.3 Iskaz mreža (B500B)", "7.4 Iskaz materijala"}));
  const auto& sipke = *TablicaIza(iz, "7.1 Iskaz armature - šipke (B500B)");
  ASSERT_EQ(sipke.size(), 2U);
  // L = 4,50 + 2 x 0,12 m; 21 bars of 0,6165 kg/m.
  EXPECT_EQ(sipke[1], "3|donja x|2 kuke 12 cm gore|10|4,74|21|99,54|61,37");
  EXPECT_EQ(*TablicaIza(iz, "7.2 Rekapitulacija šipki"),
            (TRedovi{"%%c [mm]|Ukupna duljina [m]|Masa po metru [kg/m]|Masa [kg]",
                     "10|105,00|" + FmtZarez(3, MasaSipke(10)) + "|64,79", "UKUPNO|||64,79"}));
  EXPECT_EQ(*TablicaIza(iz, "7.3 Iskaz mreža (B500B)"),
            (TRedovi{"Mreža|Zona|Nosive|Poprečne|Dimenzije lista [m]|Kom|kg/m2|Masa [kg]",
                     "Q-131|gornja|%%c5,0/15|%%c5,0/15|6,00 x 2,15|2|" +
                         FmtZarez(2, MasaMreze(MrezaKataloga(Mreze, 0))) + "|53,04",
                     "UKUPNO|||||||53,04"}));
  EXPECT_TRUE(Ima(iz,
                  "Preklopi mreža navedeni su u poglavlju 6 (najmanje 30 cm). Broj listova "
                  "uključuje rezanje."));
  EXPECT_EQ(PrveCelije(*TablicaIza(iz, "7.4 Iskaz materijala")),
            (TRedovi{"Beton C25/30 (4,75 x 6,25 x 0,18)", "Oplata donje plohe zopre",
                     "Armatura B500B - šipke", "Armatura B500B - mreže", "Armatura ukupno"}));
}

TEST(IzvjestajProracuna, PrazanRezultatBezNanIInf) {
  TUlaz u;
  ZadaniUlaz(u);
  TIzvjestaj iz;
  IzvjestajProracuna(u, TRezultat{}, iz, 2024y / 1 / 1);
  const std::regex nijeBroj(R"(\b(nan|inf)\b)", std::regex::icase);
  EXPECT_FALSE(std::regex_search(IzvjestajUTekst(iz), nijeBroj));
}

namespace {

// Each block as one letter of its kind, a blank before every chapter heading: the order of the
// headings, paragraphs, formula lines, tables, figures, notes and the page break.
std::string Kostur(const TIzvjestaj& iz) {
  std::string k;
  for (const auto& b : iz.Blokovi) {
    if (b.Vrsta == TVrstaBloka::Poglavlje && !k.empty()) k += ' ';
    k += "POTFBSNR"[static_cast<int>(b.Vrsta)];
  }
  return k;
}

}  // namespace

TEST_F(SadrzajIzvjestaja, RedoslijedBlokovaITablice) {
  r.Pozicije = {TPozicija{}};
  r.SipkeRekap = {TSipkaStavka{}};
  r.MrezeRekap = {TMrezaStavka{0, false, 1, 0}};
  r.JahaciTocke = {TTocka{}};
  const auto iz = Izvjestaj();
  EXPECT_EQ(Kostur(iz),
            "PTBR POBOBOBOB PBOFFF PFTSOBTBSOB POTFFFBNOFBNOT POFFTBOTFFFFFFFFFF PTBTTTOFBR "
            "PSOBTBNOBOBNOB "
            "PTTNN");

  // Header row and column weights of every table: the RTF writer sizes its columns by them.
  std::vector<std::pair<std::string, std::string>> tablice;
  for (const auto& b : iz.Blokovi)
    if (b.Vrsta == TVrstaBloka::Tablica) tablice.emplace_back(b.Redovi.front(), b.Stupci);
  const std::vector<std::pair<std::string, std::string>> ocekivano{
      {"Podatak|Vrijednost", "2|5"},
      {"Veličina|Oznaka|Vrijednost|Jedinica", "4|1|1|1"},
      {"Rub|Oslanjanje|Susjedno polje", "2|2|2"},
      {"Veličina|Oznaka|Vrijednost|Jedinica", "4|1|1|1"},
      {"Veličina|Oznaka|Vrijednost|Jedinica", "4|1|1|1"},
      {"Opterećenje|Izračun|Vrijednost [kN/m2]", "3|3|1"},
      {"Mjesto|k [m2]|MEd [kNm/m]|Mk [kNm/m]|Mqp [kNm/m]", "4|1|1|1|1"},
      {"Smjer|k mx,my [m2]|k abs(mxy) [m2]|k* [m2]|M*Ed [kNm/m]", "2|1|1|1|1"},
      {"Rub|k [m]|VEd [kN/m]|Vk [kN/m]", "3|1|1|1"},
      {"Mjesto|d [mm]|MEd|mi,Ed|xi|z [mm]|As,req|As,min|As,min,w|As,potr|Odabrano|As,prov|Status",
       "5|1|1|1|1|1|1|1|1|1|3|1|2"},
      {"Rub|VEd [kN/m]|d [mm]|Armatura u rho,l|rho,l [%]|VRd,c [kN/m]|Status", "3|1|1|3|1|1|2"},
      {"Mjesto|Mk|Mqp|Mcr|sigma,c qp|sigma,c k|sigma,s qp|sigma,s k|sr,max [mm]|wk [mm]|Status",
       "5|1|1|1|1|1|1|1|1|1|2"},
      {"Mjesto|Armatura|As,potr [cm2/m]|As,prov [cm2/m]|Duljina u polje [m]|Duljina u susj. "
       "polje [m]",
       "5|3|1|1|1|1"},
      {"Promjer|lbd donja [cm]|lbd gornja [cm]|l0 donja [cm]|l0 gornja [cm]", "1|1|1|1|1"},
      {"Poz|Opis|Oblik|%%c [mm]|L [m]|n [kom]|Ukupno [m]|Masa [kg]", "1|4|3|1|1|1|1|1"},
      {"Poz|Oblik|A [cm]|B [cm]|C [cm]|D [cm]|E [cm]|Trn [mm]|L [m]|L rez. [m]",
       "1|1|1|1|1|1|1|1|1|1"},
      {"%%c [mm]|Ukupna duljina [m]|Masa po metru [kg/m]|Masa [kg]", "1|1|1|1"},
      {"Mreža|Zona|Nosive|Poprečne|Dimenzije lista [m]|Kom|kg/m2|Masa [kg]", "1|1|1|1|2|1|1|1"},
      {"Materijal|Količina|Jedinica", "4|1|1"},
  };
  EXPECT_EQ(tablice, ocekivano);
}

TEST_F(SadrzajIzvjestaja, UlazniPodaciIOpterecenjeSDecimalamaSvakeVelicine) {
  u.Lx = 4.567;
  u.Ly = 6.1234;
  u.h = 0.1875;  // 18,75 cm: a true half, rounded away from zero
  u.t = 0.2549;
  u.cnom = 25.4;
  u.Beton = "C30/37";
  u.fck = 30;
  u.AlfaCC = 0.85;
  r.fcd = 17;
  r.fctm = 2.896;
  r.Ecm = 32836.6;
  r.fyd = 434.7826;
  r.gVl = 4.6875;
  r.gk = 6.6875;
  r.pEd = 13.528;
  r.pk = 9.6875;
  r.pqp = 7.5875;
  r.MiLim = 0.2952;
  r.h0 = 188;
  r.Puzanje = 2.6789;
  r.EpsCs = 0.4876;
  const auto iz = Izvjestaj();

  EXPECT_EQ(
      *TablicaIza(iz, "1.1 Geometrija"),
      (TRedovi{"Veličina|Oznaka|Vrijednost|Jedinica", "Raspon u smjeru x (osni)|Lx|4,57|m",
               "Raspon u smjeru y (osni)|Ly|6,12|m", "Debljina zopre|h|18,8|cm",
               "Širina oslonaca (zidova/greda)|t|25,5|cm", "Zaštitni sloj betona|cnom|25|mm"}));
  EXPECT_EQ(
      *TablicaIza(iz, "1.3 Materijal"),
      (TRedovi{"Veličina|Oznaka|Vrijednost|Jedinica",
               "Beton C30/37, karakteristična čvrstoća|fck|30,0|MPa",
               "Proračunska čvrstoća betona (alfa,cc = 0,85)|fcd|17,00|MPa",
               "Srednja vlačna čvrstoća|fctm|2,90|MPa", "Modul elastičnosti betona|Ecm|32837|MPa",
               "Relativna vlažnost okoline|RH|50|%",
               "Starost betona pri opterećenju (skidanje oplate)|t0|28|dana",
               "Razred cementa|-|N|-", "Sušenje s obje plohe, nazivna veličina 2Ac/u|h0|188|mm",
               "Koeficijent puzanja (EN 1992-1-1, Dodatak B)|fi(t,t0)|2,68|-",
               "Deformacija skupljanja eps,cd + eps,ca (3.1.4)|eps,cs|0,488|‰",
               "Armatura B500B, granica popuštanja|fyk|500|MPa",
               "Proračunska granica popuštanja|fyd|434,8|MPa",
               "Modul elastičnosti čelika|Es|200000|MPa"}));
  EXPECT_EQ(
      *TablicaIza(iz, "2. ANALIZA OPTEREĆENJA"),
      (TRedovi{"Opterećenje|Izračun|Vrijednost [kN/m2]", "Vlastita težina zopre|25,0 x 0,19|4,69",
               "Dodatno stalno opterećenje|zadano|2,00", "Ukupno stalno gk||6,69",
               "Uporabno qk|zadano|3,00"}));
  for (const char* linija : {
           "GSN:  pEd = gamaG x gk + gamaQ x qk = 1,35 x 6,69 + 1,50 x 3,00 = 13,53 kN/m2",
           "GSU karakteristična:  pk = gk + qk = 9,69 kN/m2",
           "GSU nazovistalna:  pqp = gk + psi2 x qk = 6,69 + 0,30 x 3,00 = 7,59 kN/m2",
           "Pravokutni presjek b = 100 cm, pravokutni proračunski dijagram naprezanja betona "
           "(lambda = 0,8; eta = 1,0), ograničenje xi = x/d <= 0,45 (mi,lim = 0,295).",
       }) {
    EXPECT_TRUE(Ima(iz, linija)) << linija;
  }
}

TEST_F(SadrzajIzvjestaja, SidrenjeDonjihIGornjihSipkiUCentimetrima) {
  // Slab 0,30 m thick: top bars lie in poor bond (eta1 = 0,7). fctd = 1,20 MPa, fyd = 434,8 MPa:
  // lbd = 10/4 x 434,8 / (2,25 x 1,20) = 403 mm below, 575 mm above; l0 = 1,5 lb,rqd with all
  // bars lapped in one section.
  u.h = 0.30;
  r.fctd = 1.2;
  r.fyd = 434.7826;
  TPozicija p;
  p.Fi = 10;
  r.Pozicije = {p};
  const auto iz = Izvjestaj();
  EXPECT_TRUE(Ima(iz,
                  "fbd = 2,25 eta1 eta2 fctd = 2,25 x eta1 x 1,0 x 1,20 MPa;  lb,rqd = "
                  "(fi/4)(fyd/fbd);  lbd = max(lb,rqd ; lb,min);  l0 = alfa6 lb,rqd >= max(0,3 "
                  "alfa6 lb,rqd ; 15 fi ; 200 mm), alfa6 = 1,5 (svi nastavci u jednom presjeku)"));
  const auto& t = *TablicaIza(iz, "6.1 Sidrenje i preklopi (EN 1992-1-1, 8.4 i 8.7)");
  ASSERT_EQ(t.size(), 2U);
  EXPECT_EQ(t[1], "%%c10|40|58|60|86");
}

TEST_F(SadrzajIzvjestaja, CrtaUNazivuNeRastavljaCeliju) {
  // A user's catalogue may name a mesh with a bar; the cells after it must stay in their columns.
  TKatalogMreza katalog = Mreze;
  katalog[0].Naziv = "Q|131";
  r.Lok[0].Opis = "Q|131";
  r.MrezeRekap = {TMrezaStavka{0, false, 1, 10}};
  const auto iz = Izvjestaj(katalog);
  std::vector<std::string> celije;
  for (const char* naslov : {"4.1 Savijanje", "6. ODABRANA ARMATURA", "7.1 Iskaz mreža (B500B)"}) {
    SCOPED_TRACE(naslov);
    const auto& t = *TablicaIza(iz, naslov);
    EXPECT_EQ(RastaviRed(t[1], celije), RastaviRed(t[0], celije));
    EXPECT_NE(t[1].find("Q¦131"), std::string::npos) << t[1];
  }
}
