// The input controls: the defaults at start, and reading the controls back into a record with
// every format, list and fallback.
#include "tests/glavna/Pomoc.h"
#include "tests/glavna/Testovi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace zopra;

namespace {

class TTestKontrola : public QObject {
  Q_OBJECT

 private slots:
  void PocetakPokazujeZadaneVrijednosti() {
    TProzor p;
    const TKontrole& k = p->Kontrole();
    const std::pair<QLineEdit*, const char*> polja[] = {
        {k.Naziv, "POZ 101 - Zopra"},
        {k.Lx, "4,50"},
        {k.Ly, "6,00"},
        {k.h, "0,180"},
        {k.t, "0,25"},
        {k.cnom, "20"},
        {k.gDod, "2,00"},
        {k.q, "3,00"},
        {k.GamaBet, "25,0"},
        {k.GamaG, "1,35"},
        {k.GamaQ, "1,50"},
        {k.Psi2, "0,30"},
        {k.fyk, "500"},
        {k.AlfaCC, "1,00"},
        {k.Puzanje, "2,50"},
        {k.wk, "0,30"},
        {k.Progib, "250"},
        {k.MrezaL, "6,00"},
        {k.MrezaB, "2,15"},
        {k.Preklop, "0,30"},
        {k.RazmakU, "15,0"},
        {k.Jahaci, "4,0"},
        {k.VlaznostRH, "50"},
        {k.StarostOpterecenja, "28"},
        {k.Skupljanje, "0,500"},
        {k.StarostPregrada, "60"},
        {k.NegorivaObloga, "0"},
    };
    for (const auto& [polje, tekst] : polja) QCOMPARE(polje->text(), QString::fromUtf8(tekst));
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(k.TipRuba[static_cast<std::size_t>(i)]->currentText(), QString("slob. oslonjen"));
      QCOMPARE(k.LSusjed[static_cast<std::size_t>(i)]->text(), QString("0,00"));
    }
    const std::pair<QComboBox*, const char*> liste[] = {{k.Beton, "C25/30"},
                                                        {k.TipArmature, "Šipke"},
                                                        {k.FiMin, "8"},
                                                        {k.FiMax, "14"},
                                                        {k.FiU, "8"},
                                                        {k.FiJahaca, "8"},
                                                        {k.Izlozenost, "XC1"},
                                                        {k.RazredCementa, "N"},
                                                        {k.Pozar, "bez zahtjeva"}};
    for (const auto& [lista, tekst] : liste)
      QCOMPARE(lista->currentText(), QString::fromUtf8(tekst));
    QVERIFY(k.Konstruktivna->isChecked());
    QVERIFY(k.PregradniZidovi->isChecked());
    QVERIFY(k.SusenjeObaLica->isChecked());
    QVERIFY(k.PozarOdvaja->isChecked());
    QVERIFY(!k.PuzanjeUpisano->isChecked() && !k.SkupljanjeUpisano->isChecked());
    QCOMPARE(p->Status(), QString::fromUtf8("  Unesite podatke i pokrenite proračun (F9)."));
    QVERIFY(!p->Izracunato());
    QVERIFY(p->ImeDatoteke().isEmpty());
    QCOMPARE(p->windowTitle(), QString::fromUtf8("Novi projekt[*] – Zopra"));
    QVERIFY(!p->isWindowModified());
    TUlaz zadani;
    ZadaniUlaz(zadani);
    QVERIFY(p->ProcitajKontrole() == zadani);
  }

  void CitanjeBrojevaTockaZarezIJedinicaPolja() {
    TProzor p;
    const TKontrole& k = p->Kontrole();
    const struct {
      QLineEdit* polje;
      const char* upisano;
      double (*procitaj)(const TUlaz&);
      double vrijednost;
    } slucajevi[] = {
        {k.Lx, "5.25", [](const TUlaz& u) { return u.Lx; }, 5.25},
        {k.Lx, " 5,25 ", [](const TUlaz& u) { return u.Lx; }, 5.25},
        {k.Lx, "5,25 m", [](const TUlaz& u) { return u.Lx; }, 5.25},
        {k.Lx, "5,25M", [](const TUlaz& u) { return u.Lx; }, 5.25},
        {k.q, "3,5 kN/m2", [](const TUlaz& u) { return u.q; }, 3.5},
        {k.q, "3,5 kN/m²", [](const TUlaz& u) { return u.q; }, 3.5},
        {k.GamaBet, "24 kN/m3", [](const TUlaz& u) { return u.GamaBet; }, 24},
        {k.RazmakU, "20 cm", [](const TUlaz& u) { return u.RazmakU; }, 200},
        {k.LSusjed[1], "3,5", [](const TUlaz& u) { return u.Rub[2].LSusjed; }, 3.5},
        {k.GamaG, "1,3", [](const TUlaz& u) { return u.GamaG; }, 1.3},
    };
    for (const auto& s : slucajevi) {
      s.polje->setText(QString::fromUtf8(s.upisano));
      QVERIFY2(!s.polje->property("neispravno").toBool(), s.upisano);
      QCOMPARE(s.procitaj(p->ProcitajKontrole()), s.vrijednost);
    }
    QVERIFY(p->PrvoNeispravnoPolje() == nullptr);
    p->Kontrole().TipRuba[1]->setCurrentIndex(1);
    QCOMPARE(int(p->ProcitajKontrole().Rub[2].TipRuba), 1);
    p->Kontrole().Naziv->setText("  POZ 202  ");
    QCOMPARE(p->ProcitajKontrole().Naziv, std::string("POZ 202"));
  }

  void PromjeriManjiNajveciSeDizeNaNajmanji() {
    TProzor p;
    p->Kontrole().FiMin->setCurrentText("16");
    p->Kontrole().FiMax->setCurrentText("12");
    const TUlaz u = p->ProcitajKontrole();
    QCOMPARE(u.FiMin, 16);
    QCOMPARE(u.FiMax, 16);
  }

  void PromjerIzvanPopisaPokazujePraznoICitaSeKaoOsam() {
    TProzor p;
    TUlaz u;
    ZadaniUlaz(u);
    u.FiMin = 7;
    u.FiMax = 15;
    u.FiU = 9;
    p->PostaviKontrole(u);
    QCOMPARE(p->Kontrole().FiMin->currentIndex(), -1);
    QCOMPARE(p->Kontrole().FiMax->currentIndex(), -1);
    QCOMPARE(p->Kontrole().FiU->currentText(), QString("8"));  // falls back to 8
    const TUlaz procitano = p->ProcitajKontrole();
    QCOMPARE(procitano.FiMin, 8);
    QCOMPARE(procitano.FiMax, 14);
  }

  void RazredMalimSlovimaINepoznatiRazred() {
    TProzor p;
    TUlaz u;
    ZadaniUlaz(u);
    u.Beton = "c30/37";
    p->PostaviKontrole(u);
    QCOMPARE(p->Kontrole().Beton->currentText(), QString("C30/37"));
    QCOMPARE(p->ProcitajKontrole().fck, 30.0);
    u.Beton = "C28/35";
    p->PostaviKontrole(u);
    QCOMPARE(p->Kontrole().Beton->currentText(), QString("C25/30"));
    QCOMPARE(p->ProcitajKontrole().Beton, std::string("C25/30"));
    QCOMPARE(p->ProcitajKontrole().fck, 25.0);
  }

  void RazmakUSipkiUCentimetrima() {
    TProzor p;
    TUlaz u;
    ZadaniUlaz(u);
    u.RazmakU = 125;
    p->PostaviKontrole(u);
    QCOMPARE(p->Kontrole().RazmakU->text(), QString("12,5"));
    QCOMPARE(p->ProcitajKontrole().RazmakU, 125.0);
    p->Kontrole().RazmakU->setText("20");
    QCOMPARE(p->ProcitajKontrole().RazmakU, 200.0);
  }

  void SvakoPoljeSePrenosiUOBaSmjera() {
    TProzor p;
    TUlaz u;
    ZadaniUlaz(u);
    u.Naziv = "POZ 3 - šđčćž";
    u.Lx = 5.25;
    u.Ly = 7.5;
    u.h = 0.2;
    u.t = 0.3;
    u.cnom = 25;
    u.Rub[1] = {1, 4.2, true};  // the neighbour's far edge clamped
    u.Rub[4] = {1, 0};
    u.gDod = 1.5;
    u.q = 5;
    u.GamaBet = 24.5;
    u.GamaG = 1.3;
    u.GamaQ = 1.6;
    u.Psi2 = 0.6;
    u.Beton = "C30/37";
    u.fck = 30;
    u.fyk = 450;
    u.AlfaCC = 0.85;
    u.Puzanje = 2;
    u.wk = 0.2;
    u.Progib = 500;
    u.TipArmature = 2;
    u.FiMin = 10;
    u.FiMax = 16;
    u.Konstruktivna = false;
    u.MrezaL = 5;
    u.MrezaB = 2.4;
    u.Preklop = 0.25;
    u.FiU = 10;
    u.RazmakU = 200;
    u.Jahaci = 3.5;
    u.FiJahaca = 12;
    u.PregradniZidovi = false;
    u.RazredIzlozenosti = 7;  // XD3
    u.VlaznostRH = 65;
    u.StarostOpterecenja = 7;
    u.RazredCementa = 2;
    u.SusenjeObaLica = false;
    u.PuzanjeUpisano = true;
    u.SkupljanjeUpisano = true;
    u.Skupljanje = 0.35;
    u.StarostPregrada = 90;
    u.Pozar = 3;  // REI 90
    u.PozarOdvaja = false;
    u.NegorivaObloga = 40;
    p->PostaviKontrole(u);
    QVERIFY(p->ProcitajKontrole() == u);
  }
};

}  // namespace

QObject* NoviTestKontrola() { return new TTestKontrola; }

#include "KontroleTest.moc"
