#include "core/ZopraTypes.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace zopra {

const TNiz1<std::string_view> NaziviRubova = {
    {"lijevi (x=0)", "desni (x=Lx)", "donji (y=0)", "gornji (y=Ly)"}};
const std::array<std::string_view, 2> NaziviOslanjanja = {"slobodno oslonjen", "upet"};
const std::array<std::string_view, 3> NaziviArmiranja = {"Šipke", "Mreže", "Mreže + šipke"};
const std::array<std::string_view, 15> NaziviIzlozenosti = {"X0",  "XC1", "XC2", "XC3", "XC4",
                                                            "XD1", "XD2", "XD3", "XS1", "XS2",
                                                            "XS3", "XF1", "XF2", "XF3", "XF4"};
const std::array<std::string_view, 7> NaziviPozara = {"bez zahtjeva", "REI 30",  "REI 60", "REI 90",
                                                      "REI 120",      "REI 180", "REI 240"};
const std::array<int, 7> MinutePozara = {0, 30, 60, 90, 120, 180, 240};
const std::array<int, 10> Promjeri = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25};
const std::array<TRazredBetona, 9> RazrediBetona = {{{"C16/20", 16},
                                                     {"C20/25", 20},
                                                     {"C25/30", 25},
                                                     {"C30/37", 30},
                                                     {"C35/45", 35},
                                                     {"C40/50", 40},
                                                     {"C45/55", 45},
                                                     {"C50/60", 50},
                                                     {"C12/15", 12}}};

void ZadaniUlaz(TUlaz& u) {
  u = TUlaz{};
  u.Naziv = "POZ 101 - Zopra";
  u.Lx = 4.5;
  u.Ly = 6.0;
  u.h = 0.18;
  u.t = 0.25;
  for (int i = 1; i <= 4; ++i) u.Rub[i] = TRub{0, 0.0};
  u.GamaBet = 25.0;
  u.gDod = 2.0;
  u.q = 3.0;
  u.GamaG = 1.35;
  u.GamaQ = 1.5;
  u.Psi2 = 0.3;
  u.Beton = "C25/30";
  u.fck = 25.0;
  u.fyk = 500.0;
  u.AlfaCC = 1.0;
  u.cnom = 20.0;
  u.Puzanje = 2.5;
  u.wk = 0.3;
  u.Progib = 250.0;
  u.TipArmature = 0;
  u.FiMin = 8;
  u.FiMax = 14;
  u.Konstruktivna = true;
  u.MrezaL = 6.0;
  u.MrezaB = 2.15;
  u.Preklop = 0.3;
  u.FiU = 8;
  u.RazmakU = 150.0;
  u.Jahaci = 4.0;
  u.FiJahaca = 8;
  u.PregradniZidovi = true;
  u.RazredIzlozenosti = 1;  // XC1
  u.VlaznostRH = 50.0;
  u.StarostOpterecenja = 28.0;
  u.RazredCementa = 1;  // N
  u.SusenjeObaLica = true;
  u.PuzanjeUpisano = false;
  u.SkupljanjeUpisano = false;
  u.Skupljanje = 0.5;
  u.StarostPregrada = 60.0;
  u.DuljinaSipke = 12.0;
  u.Pozar = 0;
  u.PozarOdvaja = true;
  u.NegorivaObloga = 0.0;
}

namespace {

bool JednakoBezVelicine(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

int IndeksIzlozenosti(std::string_view naziv) {
  for (std::size_t i = 0; i < NaziviIzlozenosti.size(); ++i)
    if (JednakoBezVelicine(NaziviIzlozenosti[i], naziv)) return static_cast<int>(i);
  return -1;
}

int IndeksPozara(std::string_view naziv) {
  for (std::size_t i = 0; i < NaziviPozara.size(); ++i) {
    const std::string_view n = NaziviPozara[i];
    if (JednakoBezVelicine(n, naziv)) return static_cast<int>(i);
    // "R 60" names the load-bearing criterion alone ("REI 60" less "EI"); the file keeps
    // PozarOdvaja apart.
    if (i > 0 && naziv.size() == n.size() - 2 && !naziv.empty() &&
        (naziv[0] == 'R' || naziv[0] == 'r') && naziv.substr(1) == n.substr(3))
      return static_cast<int>(i);
  }
  return -1;
}

double FckRazreda(std::string_view beton) {
  for (const auto& r : RazrediBetona)
    if (JednakoBezVelicine(r.Naziv, beton)) return r.fck;
  return 25.0;
}

}  // namespace zopra
