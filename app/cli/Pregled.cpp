/*
 * Calculates many projects in one go and sums them up in pregled.csv and pregled.json.
 * ProjektiPregleda expands the arguments into project files; PokreniPregled then takes them one at
 * a time, reserves a folder name with MapaZopre and lets Obradi load, check, calculate and write
 * the slab. A slab that fails to load or be written becomes a row with its reason, and the batch
 * goes on. The tables and the removal of outdated folders are committed together after the last
 * project.
 */
#include "cli/Pregled.h"

#include "cli/Izlazi.h"
#include "core/ZopraOptimizacija.h"
#include "core/ZopraProjekt.h"
#include "core/ZopraTekst.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace zopra {

namespace {

using Json = nlohmann::ordered_json;

// Compares in lower case, so "A.ZPR" is a project too.
bool JeProjekt(const fs::path& p) {
  std::string nastavak = p.extension().string();
  std::ranges::transform(nastavak, nastavak.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return nastavak == ".zpr";
}

std::string MalimSlovima(std::string s) {
  // The cast to unsigned char is required: tolower is undefined for the negative values that bytes
  // of UTF-8 letters can have as plain char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The folder holds nothing but a slab's outputs and this program's own leftovers: it is a
// slab's folder from an earlier run, safe to take away.
bool JeMapaZopre(const fs::path& mapa) {
  std::error_code ec;
  // Looks at the entry itself, so a symbolic link to a folder is refused.
  if (!fs::is_directory(fs::symlink_status(mapa, ec))) return false;
  bool rezultat = false;
  for (fs::directory_iterator i(mapa, ec), kraj; !ec && i != kraj; i.increment(ec)) {
    const std::string ime = i->path().filename().string();
    if (ime == "rezultat.json") rezultat = true;
    // Dot names neither rule the folder out nor count as proof; one foreign name below is enough
    // to keep it.
    if (ime.starts_with(".")) continue;
    if (std::ranges::find(ImenaIzlazaZopre, ime) == ImenaIzlazaZopre.end()) return false;
  }
  // Without rezultat.json, as in an empty folder, or after a read error the answer is no, so the
  // folder stays.
  return rezultat && !ec;
}

// A CSV field: quoted when it holds the separator, a quote or a line break.
std::string Polje(const std::string& s) {
  if (s.find_first_of(";\"\r\n") == std::string::npos) return s;
  // Inner quotes are doubled: a;b"c becomes "a;b""c".
  std::string q = "\"";
  for (const char c : s) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

// Handles one project and reports through the row: GreskaUlaza for input at fault, GreskaDatoteke
// for reading or writing that failed. PokreniPregled derives the exit code and the removal of old
// folders from these two flags.
TStavkaPregleda Obradi(const fs::path& projekt, const fs::path& izlaz, const std::string& mapa,
                       const TPisacIzlaza& pisi, std::ostream& greske) {
  TStavkaPregleda s;
  s.Datoteka = projekt;
  TUlaz u;
  std::vector<std::string> upozorenja;
  try {
    // Handlers are tried in order, so the one for a refused file stands before the general one;
    // that order decides between the two flags.
    u = UcitajProjekt(projekt, &upozorenja);
  } catch (const TOdbijenaDatoteka& e) {
    s.Ocjena = "neispravan ulaz";
    s.PrvaNeispunjena = e.what();
    s.GreskaUlaza = true;
    return s;
  } catch (const std::exception& e) {
    s.Ocjena = "greška";
    s.PrvaNeispunjena = e.what();
    s.GreskaDatoteke = true;
    return s;
  }
  for (const std::string& w : upozorenja) greske << projekt.string() << ": " << w << "\n";
  // Set before the input is checked, so a project that loads but is invalid still shows its
  // dimensions in the table.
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
  // The first failed check stands for the rest; "-" means none failed.
  s.PrvaNeispunjena = pale.empty() ? "-" : std::string(NazivProvjere(pale.front()));
  s.Mapa = mapa;
  try {
    pisi(u, r, izlaz / s.Mapa);
  } catch (const std::exception& e) {
    s.Ocjena = "greška";
    s.PrvaNeispunjena = e.what();
    s.GreskaDatoteke = true;
    // The row must not point to a folder that was not fully written. The calculated mass stays in
    // it.
    s.Mapa.clear();
  }
  return s;
}

}  // namespace

// JeMapaZopre accepts a folder by this list, so a new kind of output has to be added here too, or
// outdated folders holding it will not be removed.
const std::vector<std::string> ImenaIzlazaZopre = {
    "rezultat.json",       "izvjestaj.txt",      "izvjestaj.rtf",      "staticki_sustav.emf",
    "staticki_sustav.png", "momenti.emf",        "momenti.png",        "nacrt_armature.emf",
    "nacrt_armature.png",  "nacrt_armature.pdf", "nacrt_armature.dxf", "zopra.ifc"};

// Turns a project's file name into a folder name not yet in zauzete and adds it there, so the
// order of calls decides who gets the plain name.
std::string MapaZopre(const fs::path& projekt, std::vector<std::string>& zauzete) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string osnova;
  for (const char c : VidljiviUtf8(projekt.stem().native())) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) {
      // Control bytes are spelled out in hex, high half first: a tab, 0x09, becomes \x09.
      osnova += "\\x";
      osnova += Hex[b >> 4];
      osnova += Hex[b & 15];
    } else {
      osnova += c;
    }
  }
  // Room for "-NNN" under the 255 bytes of a name, cut before a UTF-8 continuation byte.
  if (osnova.size() > 200) {
    // If a two-byte letter sits at bytes 199 and 200, n steps back to 199 and the letter is
    // dropped whole.
    std::size_t n = 200;
    while (n > 0 && (static_cast<unsigned char>(osnova[n]) & 0xC0) == 0x80) --n;
    osnova.resize(n);
  }
  if (osnova.empty()) osnova = "zopra";
  // A leading dot would hide the folder, and a stem of ".." would name the parent; it becomes
  // "_.".
  if (osnova.front() == '.') osnova.front() = '_';
  // The names of the two tables are taken as well, since they lie in the same folder. Case is
  // ignored because some file systems treat "A" and "a" as one name.
  auto zauzeto = [&](const std::string& ime) {
    const std::string m = MalimSlovima(ime);
    return m == "pregled.csv" || m == "pregled.json" ||
           std::ranges::any_of(zauzete, [&](const std::string& z) { return MalimSlovima(z) == m; });
  };
  std::string ime = osnova;
  // Two projects called "a" in different folders get "a" and "a-2".
  for (int n = 2; zauzeto(ime); ++n) ime = osnova + "-" + std::to_string(n);
  zauzete.push_back(ime);
  return ime;
}

std::vector<fs::path> ProjektiPregleda(const std::vector<fs::path>& argumenti) {
  std::vector<fs::path> projekti;
  for (const fs::path& a : argumenti) {
    std::error_code ec;
    const fs::file_status st = fs::status(a, ec);
    // A file named directly is taken whatever its extension; the .zpr test applies to the contents
    // of folders, and subfolders are not entered.
    if (!fs::is_directory(st)) {
      if (!fs::exists(st))
        throw std::runtime_error(
            "Projekt \"" + a.string() + "\" ne postoji" +
            (ec && ec.value() != ENOENT ? ": " + RazlogGreske(ec.value()) : std::string()) + ".");
      projekti.push_back(a);
      continue;
    }
    std::vector<fs::path> uMapi;
    for (fs::directory_iterator i(a, ec), kraj; !ec && i != kraj; i.increment(ec)) {
      std::error_code ec2;
      if (i->is_regular_file(ec2) && JeProjekt(i->path())) uMapi.push_back(i->path());
    }
    if (ec)
      throw std::runtime_error("Mapu projekata \"" + a.string() +
                               "\" nije moguće pročitati: " + RazlogGreske(ec.value()) + ".");
    if (uMapi.empty())
      throw TOdbijenaDatoteka("U mapi \"" + a.string() + "\" nema projekata (.zpr).");
    // Directory order is unspecified; sorting keeps the rows and the "-2" suffixes the same from
    // run to run. The order of the arguments themselves is kept.
    std::ranges::sort(uMapi);
    projekti.insert(projekti.end(), uMapi.begin(), uMapi.end());
  }
  return projekti;
}

std::string PregledUCsv(const std::vector<TStavkaPregleda>& stavke) {
  // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding of the letters.
  std::string s = "\xEF\xBB\xBF";
  s += "Datoteka;Mapa;Naziv;Lx [m];Ly [m];h [m];Armatura;Ocjena;Čelik [kg];"
       "Prva neispunjena provjera\r\n";
  for (const TStavkaPregleda& t : stavke) {
    s += Polje(Prikaz(t.Datoteka.filename())) + ";" + Polje(VidljiviUtf8(t.Mapa)) + ";" +
         Polje(VidljiviUtf8(t.Naziv)) + ";";
    if (t.Ucitan) {
      s += FmtZarez(2, t.Lx) + ";" + FmtZarez(2, t.Ly) + ";" + FmtZarez(3, t.h) + ";" +
           Polje(std::string(NaziviArmiranja[t.TipArmature < 3 ? t.TipArmature : 0])) + ";";
    } else {
      // Four empty fields, for Lx, Ly, h and Armatura, keep the later columns in place.
      s += ";;;;";
    }
    s += Polje(t.Ocjena) + ";" + (t.Masa ? FmtZarez(1, *t.Masa) : "") + ";" +
         Polje(VidljiviUtf8(t.PrvaNeispunjena)) + "\r\n";
  }
  return s;
}

// Text from file names and error messages goes through VidljiviUtf8 or Prikaz before it is stored,
// as dump throws on invalid UTF-8. A slab without a folder or mass gets null there.
Json PregledUJson(const std::vector<TStavkaPregleda>& stavke) {
  Json j = Json::array();
  for (const TStavkaPregleda& t : stavke) {
    j.push_back(
        Json{{"Datoteka", Prikaz(t.Datoteka)},
             {"Mapa", t.Mapa.empty() ? Json(nullptr) : Json(VidljiviUtf8(t.Mapa))},
             {"Naziv", VidljiviUtf8(t.Naziv)},
             {"Lx", t.Lx},
             {"Ly", t.Ly},
             {"h", t.h},
             {"TipArmature", t.TipArmature},
             {"Armatura", std::string(NaziviArmiranja[t.TipArmature < 3 ? t.TipArmature : 0])},
             {"Ocjena", t.Ocjena},
             {"Masa", t.Masa ? Json(*t.Masa) : Json(nullptr)},
             {"PrvaNeispunjena", VidljiviUtf8(t.PrvaNeispunjena)},
             {"GreskaUlaza", t.GreskaUlaza},
             {"GreskaDatoteke", t.GreskaDatoteke}});
  }
  return Json{{"Zopre", std::move(j)}};
}

int PokreniPregled(const std::vector<fs::path>& projekti, const fs::path& izlaz,
                   const TPisacIzlaza& pisi, std::ostream& izvjesce, std::ostream& greske) {
  NapraviMapu(izlaz);
  // The lock is held until the function returns and is taken before tidying, so that the leftovers
  // cleared are not another run's work in progress.
  const TBravaMape brava(izlaz, CekanjeBrave());
  PospremiMapu(izlaz);
  std::vector<std::string> zauzete;
  std::vector<TStavkaPregleda> stavke;
  TSkupDatoteka skup(izlaz);
  for (const fs::path& p : projekti) {
    izvjesce << "== " << p.string() << "\n";
    // Every project has its folder name, so that a slab keeps its folder while others fail.
    const std::string mapa = MapaZopre(p, zauzete);
    TStavkaPregleda s = Obradi(p, izlaz, mapa, pisi, greske);
    if (s.GreskaUlaza || s.GreskaDatoteke) {
      greske << p.string() << ": " << s.PrvaNeispunjena << "\n";
      // The folder of an earlier run must not pass for this one's result, but it is marked for
      // removal just when its contents show it to be a slab's.
      if (JeMapaZopre(izlaz / mapa)) skup.Ukloni(izlaz / mapa);
    } else {
      // Masa can be read without a test: Obradi sets it on every path that leaves both flags
      // clear.
      izvjesce << s.Naziv << ": " << s.Ocjena << ", armatura " << FmtZarez(1, *s.Masa) << " kg\n";
    }
    stavke.push_back(std::move(s));
  }
  skup.Pisi(izlaz / "pregled.csv", PregledUCsv(stavke));
  skup.Pisi(izlaz / "pregled.json", PregledUJson(stavke).dump(1) + "\n");
  skup.Potvrdi();
  izvjesce << "Pregled: " << (izlaz / "pregled.csv").string() << ", "
           << (izlaz / "pregled.json").string() << "\n";
  const bool datoteke = std::ranges::any_of(stavke, [](const auto& s) { return s.GreskaDatoteke; });
  const bool ulaz = std::ranges::any_of(stavke, [](const auto& s) { return s.GreskaUlaza; });
  // A file error outweighs an input fault: with one of each the result is 1.
  return datoteke ? 1 : ulaz ? 2 : 0;
}

}  // namespace zopra
