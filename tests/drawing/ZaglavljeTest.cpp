// The reinforcement plan as an issued sheet: the format chosen, the frame, and the title block
// with the project's data read back from the DXF by ezdxf, a reader we did not write.
#include "core/ZopraCalc.h"
#include "core/ZopraTypes.h"
#include "drawing/ZopraCrtez.h"
#include "drawing/ZopraDXF.h"
#include "drawing/crtez/Natpisi.h"
#include "zajednicko/PodaciProjekta.h"
#include "zajednicko/PrivremenaMapa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include <sys/wait.h>

namespace zopra {

// Failures name the format, not its bytes.
void PrintTo(const TFormatLista& f, std::ostream* o);
void PrintTo(const TFormatLista& f, std::ostream* o) {
  *o << f.Naziv << " " << f.Sirina << " x " << f.Visina;
}

namespace {

using nacrt::OkvirElementa;
using nacrt::TOkvir;

struct TList {
  TUlaz Ulaz;
  TRezultat Rez;
  TCrtez Crtez{50};
  explicit TList(const TUlaz& u) : Ulaz(u) {
    UgradeneMreze();
    Proracunaj(Ulaz, Rez);
    CrtajNacrtArmature(Ulaz, Rez, Crtez, true);
  }
};

TUlaz Zadani() {
  TUlaz u;
  ZadaniUlaz(u);
  return u;
}

TPodaciProjekta PuniPodaci() { return test::PuniPodaciProjekta(); }

// Axis-aligned box of the elements on a layer, model units.
std::optional<TOkvir> OkvirSloja(const TCrtez& c, std::string_view sloj) {
  std::optional<TOkvir> o;
  for (const TElement& e : c.Elementi) {
    if (e.Sloj != sloj || e.Vrsta != vePolilinija) continue;
    for (const TTocka& t : e.Tocke) {
      if (!o) o = TOkvir{t.X, t.Y, t.X, t.Y};
      o = TOkvir{std::min(o->MinX, t.X), std::min(o->MinY, t.Y), std::max(o->MaxX, t.X),
                 std::max(o->MaxY, t.Y)};
    }
  }
  return o;
}

bool Unutar(const TOkvir& a, const TOkvir& b) {  // a inside b
  return a.MinX >= b.MinX - 1e-6 && a.MinY >= b.MinY - 1e-6 && a.MaxX <= b.MaxX + 1e-6 &&
         a.MaxY <= b.MaxY + 1e-6;
}

TOkvir OkvirTocaka(const TElement& e) {
  TOkvir o{1e300, 1e300, -1e300, -1e300};
  for (const TTocka& t : e.Tocke)
    o = {std::min(o.MinX, t.X), std::min(o.MinY, t.Y), std::max(o.MaxX, t.X),
         std::max(o.MaxY, t.Y)};
  return o;
}

// The sheet holds everything: the edge is the drawing's extents and the format's size at the
// scale; all content lies inside the frame, and none of it in the title block.
void ProvjeriList(const TCrtez& c) {
  const TFormatLista& f = c.Format;
  ASSERT_FALSE(f.Naziv.empty());
  const TGranice g = c.Granice();
  EXPECT_NEAR(g.MaxX - g.MinX, f.Sirina * c.Mjerilo, 1e-6);
  EXPECT_NEAR(g.MaxY - g.MinY, f.Visina * c.Mjerilo, 1e-6);
  const double m = c.Mjerilo;
  const TOkvir okvir{g.MinX + MarginaUveza * m, g.MinY + MarginaLista * m,
                     g.MaxX - MarginaLista * m, g.MaxY - MarginaLista * m};
  const std::optional<TOkvir> zaglavlje = OkvirSloja(c, SlojZaglavlje);
  ASSERT_TRUE(zaglavlje);
  EXPECT_NEAR(zaglavlje->MaxX, okvir.MaxX, 1e-6);  // the frame's lower right corner
  EXPECT_NEAR(zaglavlje->MinY, okvir.MinY, 1e-6);
  EXPECT_NEAR(zaglavlje->MaxX - zaglavlje->MinX, SirinaZaglavlja * m, 1e-6);
  // The scales' text lies in the cell a print at another scale writes over.
  const TPoljeLista pm = PoljeMjerila(f);
  const TOkvir polje{g.MinX + pm.X * m, g.MaxY - (pm.Y + pm.Visina) * m,
                     g.MinX + (pm.X + pm.Sirina) * m, g.MaxY - pm.Y * m};
  int mjerila = 0;
  for (const TElement& e : c.Elementi) {
    if (e.Sloj != SlojZaglavlje || e.Vrsta != veNatpis || !e.Tekst.starts_with("1:")) continue;
    ++mjerila;
    EXPECT_TRUE(Unutar(OkvirElementa(e), polje)) << e.Tekst;
  }
  EXPECT_EQ(mjerila, 1);
  for (const TElement& e : c.Elementi) {
    if (e.Sloj == SlojOkvir || !MozeSeNacrtati(e)) continue;
    const TOkvir o = e.Vrsta == veNatpis || e.Vrsta == veKrug ? OkvirElementa(e) : OkvirTocaka(e);
    ASSERT_TRUE(Unutar(o, okvir)) << e.Sloj << " " << e.Tekst;
    if (e.Sloj == SlojZaglavlje) {
      EXPECT_TRUE(Unutar(o, *zaglavlje)) << e.Tekst;
    } else {
      EXPECT_EQ(nacrt::PovrsinaPresjeka(o, *zaglavlje), 0) << e.Sloj << " " << e.Tekst;
    }
  }
}

std::vector<std::string> TekstoviSloja(const TCrtez& c, std::string_view sloj) {
  std::vector<std::string> t;
  for (const TElement& e : c.Elementi)
    if (e.Sloj == sloj && e.Vrsta == veNatpis) t.push_back(e.Tekst);
  return t;
}

// The texts of one layer of the drawing's DXF as ezdxf reads them; nothing when ezdxf or the
// system's interpreter is missing.
std::optional<std::vector<std::string>> TekstoviDxfa(const TCrtez& c, std::string_view sloj) {
  if (!std::filesystem::exists("/usr/bin/python3")) return std::nullopt;
  test::TPrivremenaMapa mapa;
  const std::filesystem::path dxf = mapa.Put() / "nacrt.dxf", txt = mapa.Put() / "nacrt.txt";
  CrtezUDxf(c, dxf);
  const std::string naredba = "/usr/bin/python3 '" ZOPRA_IZVOR "/tests/drawing/dxf_tekstovi.py' '" +
                              dxf.string() + "' " + std::string(sloj) + " > '" + txt.string() + "'";
  const int status = std::system(naredba.c_str());
  if (WIFEXITED(status) && WEXITSTATUS(status) == 3) return std::nullopt;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << naredba;
  std::vector<std::string> tekstovi;
  std::ifstream f(txt);
  for (std::string red; std::getline(f, red);)
    if (red.starts_with("TEXT\t")) tekstovi.push_back(red.substr(5));
  return tekstovi;
}

}  // namespace

TEST(Zaglavlje, StandardniFormatiOdNajmanjeg) {
  const std::vector<TFormatLista> f = StandardniFormati();
  ASSERT_EQ(f.size(), 48u);
  EXPECT_EQ(f.front(), (TFormatLista{"A4", 297, 210}));
  EXPECT_EQ(f[1], (TFormatLista{"A4", 210, 297}));
  EXPECT_EQ(f[2], (TFormatLista{"A3", 420, 297}));
  EXPECT_EQ(f.back(), (TFormatLista{"A0×3", 1189, 2523}));
  for (std::size_t i = 1; i < f.size(); ++i)
    EXPECT_LE(f[i - 1].Sirina * f[i - 1].Visina, f[i].Sirina * f[i].Visina);
}

// The smallest slab, the default one, a meshes + bars slab with continuous edges and the largest
// one the input allows (spans and neighbours of 20 m): each gets the smallest sheet that holds
// it at its scale, its content inside the frame and clear of the title block, whose scale cell
// and the views' titles state the scales the sheet is drawn at.
TEST(Zaglavlje, FormatNajmanjeIZadanePloceINajveceNajveci) {
  struct TSlucaj {
    const char* opis;
    void (*mijenjaj)(TUlaz&);
    const char* format;
    double sirina, visina;
    double tlocrt = 50, presjek = 20;
  };
  const TSlucaj slucajevi[] = {
      {"najmanja",
       [](TUlaz& u) {
         u.Lx = u.Ly = 0.5;
         u.h = 0.08;
         u.t = 0;
       },
       // the office's title block and the notes block outgrow the tall A4×3 beside the schedules
       "A2", 420, 594, 10, 5},
      {"zadana", [](TUlaz&) {}, "A2", 420, 594},
      {"mreže i šipke, kontinuirani rubovi",
       [](TUlaz& u) {
         u.TipArmature = 2;
         u.Rub[1] = {1, 4.5};
         u.Rub[4] = {1, 6.0};
       },
       // the corner bars' schedule rows make the sheet taller than wide
       "A1", 594, 841},
      {"najveća",
       [](TUlaz& u) {
         u.Lx = u.Ly = 20;
         u.h = 1.0;
         u.t = 1.0;
         for (int i = 1; i <= 4; ++i) u.Rub[i] = {1, 20};
         u.TipArmature = 2;
       },
       // Its 20 m bars are scheduled as their pieces from 12 m stock, bars beside the bottom mesh
       // hold its laps and the title block is an office's: the drawing outgrows A0×3 and the
       // sheet is cut to size.
       "1820×1590", 1820, 1590},
  };
  for (const TSlucaj& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TUlaz u = Zadani();
    s.mijenjaj(u);
    const TList l(u);
    EXPECT_EQ(l.Crtez.Format, (TFormatLista{s.format, s.sirina, s.visina}));
    ProvjeriList(l.Crtez);
    EXPECT_EQ(l.Crtez.Mjerilo, s.tlocrt);
    const std::string t = FmtZarez(0, s.tlocrt), p = FmtZarez(0, s.presjek);
    const std::vector<std::string> zaglavlje = TekstoviSloja(l.Crtez, SlojZaglavlje);
    EXPECT_NE(std::find(zaglavlje.begin(), zaglavlje.end(), "1:" + t + ", 1:" + p),
              zaglavlje.end());
    const std::vector<std::string> naslovi = TekstoviSloja(l.Crtez, SlojNaslov);
    for (const std::string& n :
         {"DONJA ZONA  M 1:" + t, "GORNJA ZONA  M 1:" + t, "PRESJEK A-A  M 1:" + p})
      EXPECT_NE(std::find(naslovi.begin(), naslovi.end(), n), naslovi.end()) << n;
    // The section's slab (its faces, the lines of the section's view) is as thick on paper as
    // its stated scale makes it.
    ASSERT_EQ(l.Crtez.Pogledi.size(), 1u);
    double dno = 1e300, vrh = -1e300;
    for (std::size_t i = l.Crtez.Pogledi[0].Od; i < l.Crtez.Pogledi[0].Do; ++i) {
      const TElement& e = l.Crtez.Elementi[i];
      if (e.Sloj != SlojZopra || e.Vrsta != veLinija) continue;
      for (const TTocka& tk : e.Tocke) dno = std::min(dno, tk.Y), vrh = std::max(vrh, tk.Y);
    }
    EXPECT_NEAR((vrh - dno) / s.tlocrt, Mm(u.h) / s.presjek, 1e-9);
  }
}

// Empty fields are empty cells: only their captions; filled ones show the value as stored.
// Texts too long for their cell at the standard height shrink or wrap, and stay in the cell.
TEST(Zaglavlje, PrazniPodaciOstajuPrazneCelijeIDugiStajuUCeliju) {
  {
    const TList l(Zadani());
    const std::vector<std::string> t = TekstoviSloja(l.Crtez, SlojZaglavlje);
    const std::vector<std::string> ocekivano{"Odobrio",
                                             "Potpis",
                                             "Kontrolirao",
                                             "Potpis",
                                             "Projektant",
                                             "Potpis",
                                             "Pečat",
                                             "Sadržaj",
                                             "Nacrt armature – POZ 101 - Zopra",
                                             "Mjerilo",
                                             "1:50, 1:20",
                                             "Format",
                                             "A2",
                                             "Lokacija",
                                             "Revizija",
                                             "Datum",
                                             "List",
                                             "1 / 1",
                                             "Građevina",
                                             "Broj projekta",
                                             "Broj nacrta",
                                             "Investitor",
                                             "Faza projekta",
                                             "ZOP / TD",
                                             "Projektni ured",
                                             "Status",
                                             "za izvedbu",
                                             "Rev.",
                                             "Datum",
                                             "Opis izmjene"};
    EXPECT_EQ(t, ocekivano);
  }
  TUlaz u = Zadani();
  u.Naziv = std::string(60, 'W') + " " + std::string(60, 'W') + " " + std::string(70, 'W');
  u.Projekt = PuniPodaci();
  u.Projekt.Sadrzaj.clear();  // the title from the slab's name
  u.Projekt.Investitor = std::string(200, 'M');
  u.Projekt.AdresaTvrtke = std::string(90, 'M');
  u.Projekt.Izmjene[0] = "A; 01. 12. 2026.; " + std::string(150, 'M');
  const TList l(u);
  ProvjeriList(l.Crtez);
  const nacrt::TSudari s = nacrt::ProvjeriSudare(l.Crtez);
  EXPECT_EQ(s.Preklopi, 0);
  EXPECT_EQ(s.Prelasci, 0);
  // The title on two lines, split at a blank, legible.
  const std::vector<std::string> t = TekstoviSloja(l.Crtez, SlojZaglavlje);
  EXPECT_NE(std::find(t.begin(), t.end(),
                      "Nacrt armature – " + std::string(60, 'W') + " " + std::string(60, 'W')),
            t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), std::string(70, 'W')), t.end());
}

// The values stored in the project, read back by ezdxf from the DXF's text entities on the title
// block's layer; the DXF's limits and extents are the sheet.
TEST(Zaglavlje, DxfNosiPodatkeProjektaIGraniceLista) {
  if (!std::filesystem::exists("/usr/bin/python3")) GTEST_SKIP() << "nema /usr/bin/python3";
  TUlaz u = Zadani();
  u.Projekt = PuniPodaci();
  const TList l(u);
  test::TPrivremenaMapa mapa;
  const std::filesystem::path dxf = mapa.Put() / "nacrt.dxf", txt = mapa.Put() / "nacrt.txt";
  CrtezUDxf(l.Crtez, dxf);
  const std::string naredba = "/usr/bin/python3 '" ZOPRA_IZVOR "/tests/drawing/dxf_tekstovi.py' '" +
                              dxf.string() + "' ZAGLAVLJE > '" + txt.string() + "'";
  const int status = std::system(naredba.c_str());
  if (WIFEXITED(status) && WEXITSTATUS(status) == 3) GTEST_SKIP() << "ezdxf nije instaliran";
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << naredba;
  std::ifstream f(txt);
  std::vector<std::string> tekstovi;
  std::map<std::string, std::pair<double, double>> granice;
  for (std::string red; std::getline(f, red);) {
    std::istringstream polja(red);
    std::string vrsta, a, b;
    std::getline(polja, vrsta, '\t');
    std::getline(polja, a, '\t');
    if (vrsta == "TEXT") {
      tekstovi.push_back(a);
      continue;
    }
    std::getline(polja, b, '\t');
    granice[vrsta] = {std::stod(a), std::stod(b)};
  }
  const TPodaciProjekta& p = u.Projekt;
  for (const std::string& v : {p.Investitor,
                               p.Gradjevina,
                               p.Lokacija,
                               p.Projektant,
                               p.Kontrolirao,
                               p.Odobrio,
                               p.BrojProjekta,
                               p.BrojNacrta,
                               p.Revizija,
                               p.Datum,
                               p.Tvrtka,
                               p.AdresaTvrtke,
                               p.Sadrzaj,
                               p.BrojZOP,
                               p.Faza,
                               p.Status,
                               std::string("3 / 12"),
                               std::string("ovlaštenje br. G 4321"),
                               std::string("A"),
                               std::string("01. 12. 2026."),
                               std::string("prvo izdanje"),
                               std::string("armatura ruba 2"),
                               std::string("1:50, 1:20"),
                               l.Crtez.Format.Naziv})
    EXPECT_NE(std::find(tekstovi.begin(), tekstovi.end(), v), tekstovi.end()) << v;
  const TGranice g = l.Crtez.Granice();
  for (const char* v : {"LIMMIN", "EXTMIN"}) {
    EXPECT_NEAR(granice[v].first, g.MinX, 1e-3) << v;
    EXPECT_NEAR(granice[v].second, g.MinY, 1e-3) << v;
  }
  for (const char* v : {"LIMMAX", "EXTMAX"}) {
    EXPECT_NEAR(granice[v].first, g.MinX + l.Crtez.Format.Sirina * 50, 1e-3) << v;
    EXPECT_NEAR(granice[v].second, g.MinY + l.Crtez.Format.Visina * 50, 1e-3) << v;
  }
}

// The 20 m bars of a 0,5 x 20 m strip are laid from 12 m pieces: the plan dimensions each lap
// of a row's pieces with its length.
TEST(Zaglavlje, NacrtKotiraPreklopeNastavljenihSipki) {
  TUlaz u = Zadani();
  u.Lx = 0.5;
  u.Ly = 20;
  u.h = 0.15;
  const TList l(u);
  std::set<std::pair<std::string, int>> preklopi;
  for (const TPozicija& p : l.Rez.Pozicije)
    if (p.Komad > 0 && p.Preklop > 0) preklopi.insert({p.Opis, p.Komad});
  ASSERT_FALSE(preklopi.empty());
  int kota = 0;
  for (const std::string& t : TekstoviSloja(l.Crtez, SlojKote))
    kota += t.starts_with("l0=") ? 1 : 0;
  EXPECT_EQ(kota, static_cast<int>(preklopi.size()));
}

}  // namespace zopra

namespace zopra {
namespace {

// The sheet states the whole design's verdict: "za izvedbu" in the title block's status field only
// when every check passes; a design failing any check (serviceability or detailing with its
// ultimate limit state passing, or the ultimate limit state itself) carries
// "NE ZADOVOLJAVA – NIJE ZA IZVEDBU" there and across its plans, in the model and in the DXF.
TEST(Zaglavlje, StatusIOznakaSlijedePresuduCijelogProjekta) {
  const std::string zaIzvedbu(StatusZaIzvedbu), nijeZaIzvedbu(StatusNeZaIzvedbu);
  const struct {
    const char* opis;
    void (*izmijeni)(TUlaz&);
    bool projekt, nosivost;  // the verdicts the case is built to give
  } slucajevi[] = {
      {"zadana zopra", [](TUlaz&) {}, true, true},
      {"progib iznad granice",
       [](TUlaz& u) {
         u.Lx = 6;
         u.Ly = 7.5;
         u.h = 0.16;
       },
       false, true},
      {"nema mjesta za jahače",
       [](TUlaz& u) {
         u.Lx = u.Ly = 4;
         u.h = 0.14;
         u.FiMin = 16;  // 32 mm of bars in each face leave under 6 mm for spacer bars
         u.FiMax = 25;
         u.Jahaci = 4;
         u.FiJahaca = 14;
       },
       false, false},
      {"savijanje u GSN",
       [](TUlaz& u) {
         u.h = 0.1;
         u.q = 40;
       },
       false, false},
  };
  for (const auto& sl : slucajevi) {
    SCOPED_TRACE(sl.opis);
    TUlaz u = Zadani();
    sl.izmijeni(u);
    const TList l(u);
    ASSERT_EQ(l.Rez.ProjektOK, sl.projekt);
    ASSERT_EQ(l.Rez.Zadovoljava, sl.nosivost);
    ProvjeriList(l.Crtez);
    const std::vector<std::string> zaglavlje = TekstoviSloja(l.Crtez, SlojZaglavlje);
    const auto ima = [](const std::vector<std::string>& t, const std::string& v) {
      return std::find(t.begin(), t.end(), v) != t.end();
    };
    EXPECT_EQ(ima(zaglavlje, zaIzvedbu), sl.projekt);
    EXPECT_EQ(ima(zaglavlje, nijeZaIzvedbu), !sl.projekt);
    const std::vector<std::string> oznaka = TekstoviSloja(l.Crtez, SlojStatus);
    if (sl.projekt) {
      EXPECT_TRUE(oznaka.empty());
    } else {
      EXPECT_EQ(oznaka, std::vector<std::string>{nijeZaIzvedbu});
      // Under everything else, turned across the plans, large enough to read from afar.
      const TElement& e = l.Crtez.Elementi.front();
      EXPECT_EQ(e.Sloj, SlojStatus);
      EXPECT_GT(e.Kut, 10);
      EXPECT_LT(e.Kut, 80);
      EXPECT_GE(e.Visina / l.Crtez.Mjerilo, 5);  // paper mm, twice the standard text
    }
    const std::optional<std::vector<std::string>> dxfZaglavlje =
        TekstoviDxfa(l.Crtez, SlojZaglavlje);
    if (!dxfZaglavlje) continue;  // no ezdxf: the model's checks stand alone
    EXPECT_EQ(ima(*dxfZaglavlje, zaIzvedbu), sl.projekt);
    EXPECT_EQ(ima(*dxfZaglavlje, nijeZaIzvedbu), !sl.projekt);
    EXPECT_EQ(TekstoviDxfa(l.Crtez, SlojStatus),
              sl.projekt ? std::vector<std::string>{} : std::vector<std::string>{nijeZaIzvedbu});
  }
}

}  // namespace
}  // namespace zopra
