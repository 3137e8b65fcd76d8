#include "cli/Pregled.h"

#include "core/ZopraOptimizacija.h"
#include "core/ZopraProjekt.h"
#include "core/ZopraTekst.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace fs = std::filesystem;

namespace zopra {

namespace {

using Json = nlohmann::ordered_json;

bool JeProjekt(const fs::path& p) {
  std::string nastavak = p.extension().string();
  std::ranges::transform(nastavak, nastavak.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return nastavak == ".zpr";
}

// A folder name per project: the file name without its extension, numbered on a repeat
// ("a", "a-2") so that two slabs never share a folder.
std::string SlobodnaMapa(const fs::path& projekt, std::set<std::string>& zauzete) {
  std::string osnova = projekt.stem().string();
  if (osnova.empty() || osnova == "." || osnova == "..") osnova = "zopra";
  std::string ime = osnova;
  for (int n = 2; zauzete.contains(ime); ++n) ime = osnova + "-" + std::to_string(n);
  zauzete.insert(ime);
  return ime;
}

// A CSV field: quoted when it holds the separator, a quote or a line break.
std::string Polje(const std::string& s) {
  if (s.find_first_of(";\"\r\n") == std::string::npos) return s;
  std::string q = "\"";
  for (const char c : s) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

TStavkaPregleda Obradi(const fs::path& projekt, const fs::path& izlaz,
                       std::set<std::string>& zauzete, const TPisacIzlaza& pisi) {
  TStavkaPregleda s;
  s.Datoteka = projekt;
  TUlaz u;
  try {
    u = UcitajProjekt(projekt);
  } catch (const std::exception& e) {
    s.Ocjena = "greška";
    s.PrvaNeispunjena = e.what();
    s.GreskaDatoteke = true;
    return s;
  }
  s.Ucitan = true;
  s.Naziv = u.Naziv;
  s.Lx = u.Lx, s.Ly = u.Ly, s.h = u.h;
  s.TipArmature = u.TipArmature;
  if (const auto greska = PrvaGreskaUlaza(u)) {
    s.Ocjena = "neispravan ulaz";
    s.PrvaNeispunjena = *greska;
    s.GreskaUlaza = true;
    return s;
  }
  TRezultat r;
  Proracunaj(u, r);
  s.Ocjena = OcjenaTekst(r.Zadovoljava, r.ProgibOK);
  s.Masa = r.MasaSipki + r.MasaMreza;
  const std::vector<TProvjera> pale = NeispunjeneProvjere(r);
  s.PrvaNeispunjena = pale.empty() ? "-" : std::string(NazivProvjere(pale.front()));
  s.Mapa = SlobodnaMapa(projekt, zauzete);
  try {
    pisi(u, r, izlaz / s.Mapa);
  } catch (const std::exception& e) {
    s.Ocjena = "greška";
    s.PrvaNeispunjena = e.what();
    s.GreskaDatoteke = true;
  }
  return s;
}

}  // namespace

std::vector<fs::path> ProjektiPregleda(const std::vector<fs::path>& argumenti) {
  std::vector<fs::path> projekti;
  for (const fs::path& a : argumenti) {
    if (!fs::is_directory(a)) {
      if (!fs::exists(a)) throw std::runtime_error("Projekt \"" + a.string() + "\" ne postoji.");
      projekti.push_back(a);
      continue;
    }
    std::vector<fs::path> uMapi;
    for (const fs::directory_entry& e : fs::directory_iterator(a))
      if (e.is_regular_file() && JeProjekt(e.path())) uMapi.push_back(e.path());
    if (uMapi.empty())
      throw std::runtime_error("U mapi \"" + a.string() + "\" nema projekata (.zpr).");
    std::ranges::sort(uMapi);
    projekti.insert(projekti.end(), uMapi.begin(), uMapi.end());
  }
  return projekti;
}

std::string PregledUCsv(const std::vector<TStavkaPregleda>& stavke) {
  std::string s = "\xEF\xBB\xBF";
  s += "Datoteka;Mapa;Naziv;Lx [m];Ly [m];h [m];Armatura;Ocjena;Čelik [kg];"
       "Prva neispunjena provjera\r\n";
  for (const TStavkaPregleda& t : stavke) {
    s += Polje(t.Datoteka.filename().string()) + ";" + Polje(t.Mapa) + ";" + Polje(t.Naziv) + ";";
    if (t.Ucitan) {
      s += FmtZarez(2, t.Lx) + ";" + FmtZarez(2, t.Ly) + ";" + FmtZarez(3, t.h) + ";" +
           Polje(std::string(NaziviArmiranja[t.TipArmature < 3 ? t.TipArmature : 0])) + ";";
    } else {
      s += ";;;;";
    }
    s += Polje(t.Ocjena) + ";" + (t.Masa ? FmtZarez(1, *t.Masa) : "") + ";" +
         Polje(t.PrvaNeispunjena) + "\r\n";
  }
  return s;
}

Json PregledUJson(const std::vector<TStavkaPregleda>& stavke) {
  Json j = Json::array();
  for (const TStavkaPregleda& t : stavke) {
    j.push_back(
        Json{{"Datoteka", t.Datoteka.string()},
             {"Mapa", t.Mapa.empty() ? Json(nullptr) : Json(t.Mapa)},
             {"Naziv", t.Naziv},
             {"Lx", t.Lx},
             {"Ly", t.Ly},
             {"h", t.h},
             {"TipArmature", t.TipArmature},
             {"Armatura", std::string(NaziviArmiranja[t.TipArmature < 3 ? t.TipArmature : 0])},
             {"Ocjena", t.Ocjena},
             {"Masa", t.Masa ? Json(*t.Masa) : Json(nullptr)},
             {"PrvaNeispunjena", t.PrvaNeispunjena},
             {"GreskaUlaza", t.GreskaUlaza},
             {"GreskaDatoteke", t.GreskaDatoteke}});
  }
  return Json{{"Zopre", std::move(j)}};
}

int PokreniPregled(const std::vector<fs::path>& projekti, const fs::path& izlaz,
                   const TPisacIzlaza& pisi, std::ostream& izvjesce, std::ostream& greske) {
  fs::create_directories(izlaz);
  std::set<std::string> zauzete;
  std::vector<TStavkaPregleda> stavke;
  for (const fs::path& p : projekti) {
    izvjesce << "== " << p.string() << "\n";
    TStavkaPregleda s = Obradi(p, izlaz, zauzete, pisi);
    if (s.GreskaUlaza || s.GreskaDatoteke) {
      greske << p.string() << ": " << s.PrvaNeispunjena << "\n";
    } else {
      izvjesce << s.Naziv << ": " << s.Ocjena << ", armatura " << FmtZarez(1, *s.Masa) << " kg\n";
    }
    stavke.push_back(std::move(s));
  }
  PisiDatoteku(izlaz / "pregled.csv", PregledUCsv(stavke));
  PisiDatoteku(izlaz / "pregled.json", PregledUJson(stavke).dump(1) + "\n");
  izvjesce << "Pregled: " << (izlaz / "pregled.csv").string() << ", "
           << (izlaz / "pregled.json").string() << "\n";
  const bool datoteke = std::ranges::any_of(stavke, [](const auto& s) { return s.GreskaDatoteke; });
  const bool ulaz = std::ranges::any_of(stavke, [](const auto& s) { return s.GreskaUlaza; });
  return datoteke ? 1 : ulaz ? 2 : 0;
}

}  // namespace zopra
