// The input panel: six groups of rows, and the two transfers between the controls and a TUlaz.
#include "app/glavna/Glavna.h"

#include "app/glavna/CitanjePolja.h"

#include "core/ZopraTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace zopra {
namespace {

// A number field carries its label and unit for reading and for naming it in a message.
void OznaciBrojcano(QLineEdit* e, const QString& naziv, const QString& jedinica) {
  e->setProperty("naziv", naziv);
  e->setProperty("jedinica", jedinica);
}

// A group box with a bold caption; the controls inside keep the window's regular font.
class TGrupa {
 public:
  TGrupa(QWidget* roditelj, QVBoxLayout* stog, const char* naslov, int visina)
      : Okvir_(new QGroupBox(" " + QString::fromUtf8(naslov) + " ", roditelj)),
        Mreza_(new QGridLayout(Okvir_)),
        Obicni_(roditelj->font()) {
    // Both weights set explicitly: a font that leaves its weight open would inherit the bold
    // caption's weight in every control of the group.
    Obicni_.setWeight(QFont::Normal);
    QFont podebljano = Obicni_;
    podebljano.setBold(true);
    Okvir_->setFont(podebljano);
    Okvir_->setMinimumWidth(292);
    Okvir_->setMinimumHeight(visina);
    Mreza_->setContentsMargins(10, 4, 6, 6);
    Mreza_->setHorizontalSpacing(5);
    Mreza_->setVerticalSpacing(3);
    stog->addWidget(Okvir_);
  }

  template <typename T>
  T* Dodaj(T* w, int red, int stupac, int stupaca = 1) {
    w->setFont(Obicni_);
    Mreza_->addWidget(w, red, stupac, 1, stupaca);
    return w;
  }
  QLabel* Natpis(const QString& tekst, int red, int stupac, int sirina) {
    auto* l = Dodaj(new QLabel(tekst, Okvir_), red, stupac);
    l->setMinimumWidth(std::max(sirina, l->sizeHint().width()));  // never clipped
    return l;
  }
  // A number row: label 150, edit box 72, optional unit 45 pixels.
  QLineEdit* Polje(const char* natpis, const char* jedinica = nullptr) {
    const int red = Redova_++;
    Natpis(QString::fromUtf8(natpis), red, 0, 150);
    auto* e = Dodaj(new QLineEdit(Okvir_), red, 1);
    e->setFixedWidth(72);
    if (jedinica) Natpis(QString::fromUtf8(jedinica), red, 2, 45);
    OznaciBrojcano(e, QString::fromUtf8(natpis), QString::fromUtf8(jedinica ? jedinica : ""));
    return e;
  }
  // A list row: label 150 and a drop-down list of 118 pixels that cannot be typed over.
  QComboBox* Padajuci(const char* natpis, const QStringList& stavke, int odabrano) {
    const int red = Redova_++;
    Natpis(QString::fromUtf8(natpis), red, 0, 150);
    auto* c = Dodaj(new QComboBox(Okvir_), red, 1, 2);
    c->addItems(stavke);
    c->setCurrentIndex(odabrano);
    c->setMinimumWidth(118);
    c->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return c;
  }
  QCheckBox* Kvacica(const char* natpis) {
    auto* k = Dodaj(new QCheckBox(QString::fromUtf8(natpis), Okvir_), Redova_++, 0, 3);
    k->setMinimumWidth(std::max(275, k->sizeHint().width()));
    return k;
  }
  QWidget* Okvir() const { return Okvir_; }
  QGridLayout* Mreza() const { return Mreza_; }
  void Zavrsi() {
    Mreza_->setColumnStretch(3, 1);
    Mreza_->setRowStretch(Redova_, 1);
  }

 private:
  QGroupBox* Okvir_;
  QGridLayout* Mreza_;
  QFont Obicni_;
  int Redova_ = 0;
};

QStringList PopisPromjera() {
  QStringList p;
  for (int fi : Promjeri) p << QString::number(fi);
  return p;
}

int IndeksPromjera(int fi) {
  for (std::size_t i = 0; i < Promjeri.size(); ++i)
    if (Promjeri[i] == fi) return static_cast<int>(i);
  return -1;
}

QString Broj(int decimala, double x) { return QString::fromStdString(FmtZarez(decimala, x)); }

// The field ProcitajKontroleBez reads as its default ("zadano", the text the default input
// shows), for the time of that call; the window has one thread.
const QLineEdit* ZadanoPolje = nullptr;

// The number in the field, NaN when its text is refused: such a record is never calculated or
// saved (the window refuses first and names the field), and it differs from every saved one.
double Citaj(const QLineEdit* e) {
  const TCitanjePolja c =
      e == ZadanoPolje ? CitajPolje(e->property("zadano").toString(), {}, {}) : CitajPolje(e);
  return c.Vrijednost.value_or(std::numeric_limits<double>::quiet_NaN());
}

// The selected diameter, or the fallback when the list shows none.
int OdabraniPromjer(const QComboBox* c, int zadano) {
  const int i = c->currentIndex();
  return i >= 0 && i < static_cast<int>(Promjeri.size()) ? Promjeri[static_cast<std::size_t>(i)]
                                                         : zadano;
}

}  // namespace

QWidget* TfrmGlavna::IzradiUlaz() {
  auto* svitak = new QScrollArea(this);
  svitak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  svitak->setWidgetResizable(true);
  auto* sadrzaj = new QWidget(svitak);
  sadrzaj->setFont(font());
  auto* stog = new QVBoxLayout(sadrzaj);
  stog->setContentsMargins(6, 4, 6, 4);
  stog->setSpacing(6);

  {
    TGrupa g(sadrzaj, stog, "Opće", 48);
    g.Natpis("Naziv:", 0, 0, 40);
    K_.Naziv = g.Dodaj(new QLineEdit(g.Okvir()), 0, 1, 3);
    K_.Naziv->setMinimumWidth(228);
  }
  {
    TGrupa g(sadrzaj, stog, "Geometrija", 144);
    K_.Lx = g.Polje("Raspon Lx (osni)", "m");
    K_.Ly = g.Polje("Raspon Ly (osni)", "m");
    K_.h = g.Polje("Debljina zopre h", "m");
    K_.t = g.Polje("Širina oslonca t", "m");
    K_.cnom = g.Polje("Zaštitni sloj cnom", "mm");
    g.Zavrsi();
  }
  {
    TGrupa g(sadrzaj, stog, "Rubni uvjeti (susjedno polje L, 0 = nema)", 136);
    g.Natpis("oslanjanje", 0, 1, 90);
    g.Natpis("L susj. [m]", 0, 2, 80);
    g.Natpis("dalj. upet", 0, 3, 60);
    for (int i = 1; i <= 4; ++i) {
      const auto ime = NaziviRubova[i];
      g.Natpis(QString::fromUtf8(ime.data(), static_cast<qsizetype>(ime.size())), i, 0, 90);
      auto* c = g.Dodaj(new QComboBox(g.Okvir()), i, 1);
      c->addItems({"slob. oslonjen", "upet"});
      c->setCurrentIndex(0);
      c->setMinimumWidth(100);
      c->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
      auto* e = g.Dodaj(new QLineEdit(g.Okvir()), i, 2);
      e->setFixedWidth(60);
      OznaciBrojcano(
          e, "L susj. " + QString::fromUtf8(ime.data(), static_cast<qsizetype>(ime.size())), "m");
      K_.TipRuba[static_cast<std::size_t>(i - 1)] = c;
      K_.LSusjed[static_cast<std::size_t>(i - 1)] = e;
      // The neighbouring field's far edge: clamped when ticked, simply supported when not.
      auto* d = g.Dodaj(new QCheckBox(g.Okvir()), i, 3);
      d->setToolTip(
          QString::fromUtf8("Daljnji rub susjednog polja upet (inače slobodno oslonjen)"));
      K_.DaljnjiUpet[static_cast<std::size_t>(i - 1)] = d;
    }
    g.Mreza()->setColumnStretch(1, 1);  // the lists take what the row has to spare
  }
  {
    TGrupa g(sadrzaj, stog, "Opterećenje (vlastita težina se računa)", 168);
    K_.gDod = g.Polje("Dodatno stalno", "kN/m²");
    K_.q = g.Polje("Uporabno qk", "kN/m²");
    K_.GamaBet = g.Polje("Zapr. težina betona", "kN/m³");
    K_.GamaG = g.Polje("Koeficijent γG");
    K_.GamaQ = g.Polje("Koeficijent γQ");
    K_.Psi2 = g.Polje("Koeficijent ψ2");
    g.Zavrsi();
  }
  {
    TGrupa g(sadrzaj, stog, "Materijal i GSU", 216);
    QStringList razredi;
    for (const auto& r : RazrediBetona)
      razredi << QString::fromUtf8(r.Naziv.data(), static_cast<qsizetype>(r.Naziv.size()));
    K_.Beton = g.Padajuci("Razred betona", razredi, 2);
    K_.fyk = g.Polje("Čelik B500B, fyk", "MPa");
    K_.AlfaCC = g.Polje("Koeficijent αcc");
    K_.Puzanje = g.Polje("Koef. puzanja φ");
    K_.wk = g.Polje("Granična širina pukotine", "mm");
    K_.Progib = g.Polje("Granični progib L /");
    QStringList izlozenosti;
    for (const auto n : NaziviIzlozenosti)
      izlozenosti << QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size()));
    K_.Izlozenost = g.Padajuci("Razred izloženosti", izlozenosti, 1);
    K_.PregradniZidovi = g.Kvacica("Pregradni zidovi osjetljivi na progib");
    K_.PregradniZidovi->setChecked(true);
    g.Zavrsi();
  }
  {
    TGrupa g(sadrzaj, stog, "Puzanje i skupljanje", 216);
    K_.VlaznostRH = g.Polje("Relativna vlažnost RH", "%");
    K_.StarostOpterecenja = g.Polje("Starost pri opterećenju t0", "dana");
    K_.RazredCementa = g.Padajuci("Razred cementa", {"S", "N", "R"}, 1);
    K_.SusenjeObaLica = g.Kvacica("Sušenje s obje plohe zopre");
    K_.PuzanjeUpisano = g.Kvacica("Upisani koef. puzanja umjesto izračunatog");
    K_.SkupljanjeUpisano = g.Kvacica("Upisano skupljanje umjesto izračunatog");
    K_.Skupljanje = g.Polje("Skupljanje eps,cs", "‰");
    K_.StarostPregrada = g.Polje("Izvedba pregradnih zidova", "dana");
    g.Zavrsi();
  }
  {
    TGrupa g(sadrzaj, stog, "Otpornost na požar", 96);
    QStringList zahtjevi;
    for (const auto n : NaziviPozara)
      zahtjevi << QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size()));
    K_.Pozar = g.Padajuci("Zahtijevana otpornost", zahtjevi, 0);
    K_.PozarOdvaja = g.Kvacica("Zopra odvaja požarne sektore (E, I)");
    K_.PozarOdvaja->setChecked(true);
    K_.NegorivaObloga = g.Polje("Negorivi podni sloj", "mm");
    g.Zavrsi();
  }
  {
    TGrupa g(sadrzaj, stog, "Armatura", 312);
    K_.TipArmature = g.Padajuci("Vrsta armature", {"Šipke", "Mreže", "Mreže + šipke"}, 0);
    K_.FiMin = g.Padajuci("Najmanji promjer šipke", PopisPromjera(), IndeksPromjera(8));
    K_.FiMax = g.Padajuci("Najveći promjer šipke", PopisPromjera(), IndeksPromjera(14));
    K_.Konstruktivna = g.Kvacica("Konstr. gornja armatura na slob. rubovima");
    K_.MrezaL = g.Polje("Duljina lista mreže", "m");
    K_.MrezaB = g.Polje("Širina lista mreže", "m");
    K_.Preklop = g.Polje("Preklop mreža", "m");
    K_.FiU = g.Padajuci("U-šipke slob. ruba (mreže)", PopisPromjera(), IndeksPromjera(8));
    K_.RazmakU = g.Polje("Razmak U-šipki", "cm");
    K_.Jahaci = g.Polje("Jahači (0 = bez)", "kom/m²");
    K_.FiJahaca = g.Padajuci("Promjer jahača", PopisPromjera(), IndeksPromjera(8));
    K_.DuljinaSipke = g.Polje("Duljina šipke (nabava)", "m");
    g.Zavrsi();
  }
  stog->addStretch(1);
  svitak->setWidget(sadrzaj);
  // 328 pixels, or wider where the system font does not fit the rows into that width.
  const int traka = svitak->verticalScrollBar()->sizeHint().width();
  svitak->setFixedWidth(std::max(328, sadrzaj->sizeHint().width() + traka + 2));
  return svitak;
}

void TfrmGlavna::PostaviKontrole(const TUlaz& u) {
  Projekt_ = u.Projekt;
  K_.Naziv->setText(QString::fromStdString(u.Naziv));
  K_.Lx->setText(Broj(2, u.Lx));
  K_.Ly->setText(Broj(2, u.Ly));
  K_.h->setText(Broj(3, u.h));
  K_.t->setText(Broj(2, u.t));
  K_.cnom->setText(Broj(0, u.cnom));
  for (int i = 1; i <= 4; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    K_.TipRuba[k]->setCurrentIndex(u.Rub[i].TipRuba == 1 ? 1 : 0);
    K_.LSusjed[k]->setText(Broj(2, u.Rub[i].LSusjed));
    K_.DaljnjiUpet[k]->setChecked(u.Rub[i].DaljnjiRubUpet);
  }
  K_.gDod->setText(Broj(2, u.gDod));
  K_.q->setText(Broj(2, u.q));
  K_.GamaBet->setText(Broj(1, u.GamaBet));
  K_.GamaG->setText(Broj(2, u.GamaG));
  K_.GamaQ->setText(Broj(2, u.GamaQ));
  K_.Psi2->setText(Broj(2, u.Psi2));
  const int razred = K_.Beton->findText(QString::fromStdString(u.Beton), Qt::MatchFixedString);
  K_.Beton->setCurrentIndex(razred >= 0 ? razred : 2);  // an unlisted class shows C25/30
  K_.fyk->setText(Broj(0, u.fyk));
  K_.AlfaCC->setText(Broj(2, u.AlfaCC));
  K_.Puzanje->setText(Broj(2, u.Puzanje));
  K_.wk->setText(Broj(2, u.wk));
  K_.Progib->setText(Broj(0, u.Progib));
  K_.Izlozenost->setCurrentIndex(u.RazredIzlozenosti < NaziviIzlozenosti.size()
                                     ? u.RazredIzlozenosti
                                     : 1);  // an unknown class shows XC1
  K_.PregradniZidovi->setChecked(u.PregradniZidovi);
  K_.VlaznostRH->setText(Broj(0, u.VlaznostRH));
  K_.StarostOpterecenja->setText(Broj(0, u.StarostOpterecenja));
  K_.RazredCementa->setCurrentIndex(u.RazredCementa <= 2 ? u.RazredCementa : 1);
  K_.SusenjeObaLica->setChecked(u.SusenjeObaLica);
  K_.PuzanjeUpisano->setChecked(u.PuzanjeUpisano);
  K_.SkupljanjeUpisano->setChecked(u.SkupljanjeUpisano);
  K_.Skupljanje->setText(Broj(3, u.Skupljanje));
  K_.StarostPregrada->setText(Broj(0, u.StarostPregrada));
  K_.Pozar->setCurrentIndex(u.Pozar < NaziviPozara.size() ? u.Pozar : 0);
  K_.PozarOdvaja->setChecked(u.PozarOdvaja);
  K_.NegorivaObloga->setText(Broj(0, u.NegorivaObloga));
  K_.TipArmature->setCurrentIndex(u.TipArmature <= 2 ? u.TipArmature : 0);
  // A diameter the list does not hold shows an empty list.
  K_.FiMin->setCurrentIndex(IndeksPromjera(u.FiMin));
  K_.FiMax->setCurrentIndex(IndeksPromjera(u.FiMax));
  K_.Konstruktivna->setChecked(u.Konstruktivna);
  K_.MrezaL->setText(Broj(2, u.MrezaL));
  K_.MrezaB->setText(Broj(2, u.MrezaB));
  K_.Preklop->setText(Broj(2, u.Preklop));
  const int u8 = IndeksPromjera(8);
  K_.FiU->setCurrentIndex(IndeksPromjera(u.FiU) >= 0 ? IndeksPromjera(u.FiU) : u8);
  K_.RazmakU->setText(Broj(1, u.RazmakU / 10));  // mm shown in cm
  K_.Jahaci->setText(Broj(1, u.Jahaci));
  K_.FiJahaca->setCurrentIndex(IndeksPromjera(u.FiJahaca) >= 0 ? IndeksPromjera(u.FiJahaca) : u8);
  K_.DuljinaSipke->setText(Broj(2, u.DuljinaSipke));
}

TUlaz TfrmGlavna::ProcitajKontroleBez(const QLineEdit* polje) const {
  ZadanoPolje = polje;
  const TUlaz u = ProcitajKontrole();
  ZadanoPolje = nullptr;
  return u;
}

TUlaz TfrmGlavna::ProcitajKontrole() const {
  TUlaz u;
  ZadaniUlaz(u);
  u.Naziv = K_.Naziv->text().trimmed().toStdString();
  u.Lx = Citaj(K_.Lx);
  u.Ly = Citaj(K_.Ly);
  u.h = Citaj(K_.h);
  u.t = Citaj(K_.t);
  u.cnom = Citaj(K_.cnom);
  for (int i = 1; i <= 4; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    u.Rub[i].TipRuba = K_.TipRuba[k]->currentIndex() == 1 ? 1 : 0;
    u.Rub[i].LSusjed = Citaj(K_.LSusjed[k]);
    u.Rub[i].DaljnjiRubUpet = K_.DaljnjiUpet[k]->isChecked();
  }
  u.gDod = Citaj(K_.gDod);
  u.q = Citaj(K_.q);
  u.GamaBet = Citaj(K_.GamaBet);
  u.GamaG = Citaj(K_.GamaG);
  u.GamaQ = Citaj(K_.GamaQ);
  u.Psi2 = Citaj(K_.Psi2);
  u.Beton = K_.Beton->currentText().toStdString();
  u.fck = FckRazreda(u.Beton);
  u.fyk = Citaj(K_.fyk);
  u.AlfaCC = Citaj(K_.AlfaCC);
  u.Puzanje = Citaj(K_.Puzanje);
  u.wk = Citaj(K_.wk);
  u.Progib = Citaj(K_.Progib);
  const int izlozenost = K_.Izlozenost->currentIndex();
  if (izlozenost >= 0) u.RazredIzlozenosti = static_cast<std::uint8_t>(izlozenost);
  u.PregradniZidovi = K_.PregradniZidovi->isChecked();
  u.VlaznostRH = Citaj(K_.VlaznostRH);
  u.StarostOpterecenja = Citaj(K_.StarostOpterecenja);
  u.RazredCementa = static_cast<std::uint8_t>(std::clamp(K_.RazredCementa->currentIndex(), 0, 2));
  u.SusenjeObaLica = K_.SusenjeObaLica->isChecked();
  u.PuzanjeUpisano = K_.PuzanjeUpisano->isChecked();
  u.SkupljanjeUpisano = K_.SkupljanjeUpisano->isChecked();
  u.Skupljanje = Citaj(K_.Skupljanje);
  u.StarostPregrada = Citaj(K_.StarostPregrada);
  u.Pozar = static_cast<std::uint8_t>(
      std::clamp(K_.Pozar->currentIndex(), 0, static_cast<int>(NaziviPozara.size()) - 1));
  u.PozarOdvaja = K_.PozarOdvaja->isChecked();
  u.NegorivaObloga = Citaj(K_.NegorivaObloga);
  u.TipArmature = static_cast<std::uint8_t>(std::clamp(K_.TipArmature->currentIndex(), 0, 2));
  u.FiMin = OdabraniPromjer(K_.FiMin, 8);
  u.FiMax = std::max(OdabraniPromjer(K_.FiMax, 14), u.FiMin);
  u.Konstruktivna = K_.Konstruktivna->isChecked();
  u.MrezaL = Citaj(K_.MrezaL);
  u.MrezaB = Citaj(K_.MrezaB);
  u.Preklop = Citaj(K_.Preklop);
  u.FiU = OdabraniPromjer(K_.FiU, 8);
  u.RazmakU = Citaj(K_.RazmakU) * 10;  // typed in cm, stored in mm
  u.Jahaci = Citaj(K_.Jahaci);
  u.FiJahaca = OdabraniPromjer(K_.FiJahaca, 8);
  u.DuljinaSipke = Citaj(K_.DuljinaSipke);
  u.Projekt = Projekt_;
  return u;
}

}  // namespace zopra
