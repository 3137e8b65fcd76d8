/*
 * Runs the search for the smallest thickness and the comparison of reinforcement kinds, and prints
 * them as text tables or as JSON. IspisiOptimizaciju collects both forms in memory while the
 * searches run and writes one of them at the end, so an input fault leaves izlaz untouched. The
 * UJson functions convert the search results, and TablicaUTekst aligns the tables in two passes,
 * first measuring and then printing.
 */
#include "cli/Optimizacija.h"

#include "core/ZopraTekst.h"

#include <algorithm>
#include <optional>

namespace zopra {

namespace {

using Json = nlohmann::ordered_json;

// A missing text becomes null, so the key stays in the object.
Json Tekst(const std::optional<std::string>& t) { return t ? Json(*t) : Json(nullptr); }

Json Provjere(const std::vector<TProvjera>& provjere) {
  Json j = Json::array();
  for (const TProvjera p : provjere) j.push_back(std::string(NazivProvjere(p)));
  return j;
}

Json IshodUJson(const TIshodDebljine& i) {
  return Json{
      {"h", i.h}, {"GreskaUlaza", Tekst(i.GreskaUlaza)}, {"Neispunjene", Provjere(i.Neispunjene)}};
}

// sirine must cover every cell but the last and be no smaller than the cell, since the subtraction
// is unsigned. With a width of 6, a one-character cell gets 6 - 1 + 2 = 7 blanks. The last cell
// gets none, so lines have no trailing blanks.
void Redak(std::string& s, const std::vector<std::string>& celije,
           const std::vector<std::size_t>& sirine) {
  std::string red;
  for (std::size_t k = 0; k < celije.size(); ++k) {
    red += celije[k];
    if (k + 1 < celije.size()) red.append(sirine[k] - BrojZnakova(celije[k]) + 2, ' ');
  }
  s += red + "\n";
}

}  // namespace

Json NajmanjaDebljinaUJson(const TNajmanjeDebljine& n) {
  Json j{{"KorakMm", n.KorakMm}, {"GreskaUlaza", Tekst(n.GreskaUlaza)}, {"Proracuna", n.Proracuna}};
  Json vrste = Json::array();
  // After an input fault Vrste is still written, as an empty array beside the fault's text.
  if (!n.GreskaUlaza) {
    for (const TNajmanjaDebljina& v : n.Vrste) {
      vrste.push_back(
          Json{{"TipArmature", v.TipArmature},
               {"Armatura", std::string(NaziviArmiranja[v.TipArmature])},
               {"Nadjena", v.Nadjena},
               {"h", v.h},
               {"MasaSipki", v.MasaSipki},
               {"MasaMreza", v.MasaMreza},
               {"VBetona", v.VBetona},
               {"Mjerodavna", v.Mjerodavna ? IshodUJson(*v.Mjerodavna) : Json(nullptr)}});
    }
  }
  j["Vrste"] = std::move(vrste);
  return j;
}

Json UsporedbaVrstaUJson(const TUsporedbaVrsta& t) {
  Json j{{"GreskaUlaza", Tekst(t.GreskaUlaza)}};
  Json vrste = Json::array();
  if (!t.GreskaUlaza) {
    for (const TVrstaArmiranja& v : t.Vrste) {
      vrste.push_back(Json{{"TipArmature", v.TipArmature},
                           {"Armatura", std::string(NaziviArmiranja[v.TipArmature])},
                           {"GreskaUlaza", Tekst(v.GreskaUlaza)},
                           {"Zadovoljava", v.Zadovoljava},
                           {"ProgibOK", v.ProgibOK},
                           {"Neispunjene", Provjere(v.Neispunjene)},
                           {"MasaSipki", v.MasaSipki},
                           {"MasaMreza", v.MasaMreza},
                           {"MasaPoM2", v.MasaPoM2},
                           {"BrojPozicija", v.BrojPozicija},
                           {"KomadaMreza", v.KomadaMreza},
                           {"ListovaMreza", v.ListovaMreza}});
    }
  }
  j["Vrste"] = std::move(vrste);
  return j;
}

std::string TablicaUTekst(const TTablicaTeksta& t) {
  std::vector<std::size_t> sirine(t.Zaglavlje.size(), 0);
  // Measures in characters, not bytes, so letters such as č do not shift the columns. Cells beyond
  // the header's columns are not measured.
  auto mjeri = [&sirine](const std::vector<std::string>& red) {
    for (std::size_t k = 0; k < red.size() && k < sirine.size(); ++k)
      sirine[k] = std::max(sirine[k], BrojZnakova(red[k]));
  };
  mjeri(t.Zaglavlje);
  for (const auto& red : t.Redovi) mjeri(red);
  std::string s;
  Redak(s, t.Zaglavlje, sirine);
  for (const auto& red : t.Redovi) Redak(s, red, sirine);
  return s;
}

int IspisiOptimizaciju(const TUlaz& u, bool najmanjaDebljina, bool usporediVrste, int korakMm,
                       bool json, std::ostream& izlaz, std::ostream& greske) {
  Json j = Json::object();
  std::string tekst;
  if (najmanjaDebljina) {
    // The entered thickness may be the fault; the search validates each thickness itself.
    const TNajmanjeDebljine n = NajmanjaDebljina(u, korakMm);
    // Returns before anything is printed; nothing from either search reaches izlaz.
    if (n.GreskaUlaza) {
      greske << *n.GreskaUlaza << "\n";
      return 2;
    }
    j["NajmanjaDebljina"] = NajmanjaDebljinaUJson(n);
    // FmtRazmakCm takes millimetres: the limits are in metres and are multiplied by 1000, while
    // KorakMm goes in as it is. A limit of 0.2 is passed as 200 and reads as 20 cm.
    tekst += "Najmanja debljina zopre koja zadovoljava sve provjere (od " +
             FmtRazmakCm(NajmanjaDebljinaPretrage * 1000) + " do " +
             FmtRazmakCm(NajvecaDebljinaPretrage * 1000) + " cm, korak " + FmtRazmakCm(n.KorakMm) +
             " cm):\n" + TablicaUTekst(TablicaNajmanjihDebljina(n));
  }
  if (usporediVrste) {
    const TUsporedbaVrsta t = UsporediVrste(u);
    // A fault here also drops the thickness search already finished above.
    if (t.GreskaUlaza) {
      greske << *t.GreskaUlaza << "\n";
      return 2;
    }
    j["UsporedbaVrsta"] = UsporedbaVrstaUJson(t);
    if (!tekst.empty()) tekst += "\n";
    tekst += "Vrste armature pri debljini " + FmtRazmakCm(u.h * 1000) + " cm:\n" +
             TablicaUTekst(TablicaVrsta(t));
  }
  // When neither search was asked for, this prints {} or an empty text.
  if (json) {
    izlaz << j.dump(1) << "\n";
  } else {
    izlaz << tekst;
  }
  return 0;
}

}  // namespace zopra
