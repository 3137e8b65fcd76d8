#include "cli/Pregled.h"

#include "cli/Izlazi.h"
#include "core/ZopraOptimizacija.h"
#include "core/ZopraProjekt.h"
#include "core/ZopraTekst.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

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

// Why a slab's folder must stay (called with its lock held and its own leftovers cleared), or
// nothing when it holds only this program's outputs: a hidden file, a folder or any other name
// is the user's, and the folder goes only with nothing of the user's in it.
std::optional<std::string> ZastoZadrzana(const fs::path& mapa) {
  std::error_code ec;
  for (fs::directory_iterator i(mapa, ec), kraj; !ec && i != kraj; i.increment(ec)) {
    const std::string ime = i->path().filename().string();
    std::error_code ec2;
    const bool datoteka = fs::is_regular_file(fs::symlink_status(i->path(), ec2));
    const bool nase =
        ime == ".zopra-brava" || std::ranges::find(ImenaIzlazaZopre, ime) != ImenaIzlazaZopre.end();
    if (!datoteka || !nase)
      return "sadrži " + std::string(datoteka ? "datoteku" : "stavku") + " \"" + ImeZaPrikaz(ime) +
             "\" koja nije izlaz programa";
  }
  if (ec) return "nije ju moguće pročitati: " + RazlogGreske(ec.value());
  return std::nullopt;
}

// Slab folders leaving with the summary's commit, each with its lock held until then.
struct TUklanjanja {
  explicit TUklanjanja(TSkupDatoteka& skup) : skup_(skup) {}

  // Prepares mapa to leave with the commit; returns why it stays, or nothing. A folder not
  // there (or a link, or a file) is no one's to take away: empty reason and nothing done.
  std::optional<std::string> Ukloni(const fs::path& mapa) {
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(mapa, ec))) return std::string();
    try {
      auto brava = std::make_unique<TBravaMape>(mapa, CekanjeBrave());
      PospremiMapu(mapa);
      if (auto zasto = ZastoZadrzana(mapa)) return zasto;
      skup_.Ukloni(mapa);
      brave_.push_back(std::move(brava));
      return std::nullopt;
    } catch (const std::runtime_error& e) {
      return std::string(e.what());
    }
  }

 private:
  TSkupDatoteka& skup_;
  std::vector<std::unique_ptr<TBravaMape>> brave_;
};

// The slab folders an earlier summary in izlaz named; none when there is none or it cannot be
// read (then no folder is taken for stale).
std::vector<std::string> MapePrethodnogPregleda(const fs::path& izlaz) {
  std::vector<std::string> mape;
  try {
    const auto j =
        nlohmann::json::parse(CitajDatoteku(izlaz / "pregled.json", std::size_t{64} << 20));
    for (const auto& z : j.at("Zopre")) {
      if (!z.contains("Mapa") || !z["Mapa"].is_string()) continue;
      const std::string m = z["Mapa"].get<std::string>();
      if (!m.empty() && m.front() != '.' && m.find('/') == std::string::npos &&
          m != "pregled.csv" && m != "pregled.json")
        mape.push_back(m);
    }
  } catch (const std::exception&) {
    mape.clear();
  }
  return mape;
}

// A CSV field: quoted when it holds the separator, a quote or a line break; a text a
// spreadsheet would take for a formula (beginning with = + - @) is quoted and led by an
// apostrophe, so that it opens as the text it is.
std::string Polje(const std::string& s) {
  const bool formula =
      s.size() > 1 && std::string_view("=+-@").find(s.front()) != std::string_view::npos;
  if (!formula && s.find_first_of(";\"\r\n") == std::string::npos) return s;
  std::string q = formula ? "\"'" : "\"";
  for (const char c : s) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

// An exception's message for the summary: the program's own Croatian text, or for memory
// running out the Croatian message (the library's own text is English).
std::string Poruka(const std::exception& e) {
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "Nema dovoljno memorije za ovu zopru.";
  if (const auto* f = dynamic_cast<const fs::filesystem_error*>(&e))
    return "Greška datotečnog sustava: " + RazlogGreske(f->code().value()) + ".";
  return e.what();
}

TStavkaPregleda Obradi(const fs::path& projekt, const fs::path& izlaz, const std::string& mapa,
                       const TPisacIzlaza& pisi, std::ostream& izvjesce, std::ostream& greske) {
  TStavkaPregleda s;
  s.Datoteka = projekt;
  TUlaz u;
  std::vector<std::string> upozorenja;
  try {
    u = UcitajProjekt(projekt, &upozorenja);
  } catch (const TOdbijenaDatoteka& e) {
    s.Ocjena = "neispravan ulaz";
    s.PrvaNeispunjena = e.what();
    s.GreskaUlaza = true;
    return s;
  } catch (const std::exception& e) {
    s.Ocjena = "greška";
    s.PrvaNeispunjena = Poruka(e);
    s.GreskaDatoteke = true;
    return s;
  }
  IspisiUpozorenja(greske, ImeZaPrikaz(projekt.native()) + ": ", upozorenja);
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
  s.Ocjena = OcjenaTekst(r.ProjektOK, true);  // every check, serviceability and detailing too
  s.Masa = r.MasaSipki + r.MasaMreza;
  const std::vector<TProvjera> pale = NeispunjeneProvjere(r);
  s.PrvaNeispunjena = pale.empty() ? "-" : std::string(NazivProvjere(pale.front()));
  s.Mapa = mapa;
  try {
    pisi(u, r, izlaz / s.Mapa, izvjesce);
  } catch (const std::exception& e) {
    // The failed commit left the folder as it was: its previous results stay, named as such.
    s.Ocjena = "nije osvježeno";
    s.PrvaNeispunjena = Poruka(e);
    s.GreskaDatoteke = true;
    s.Masa.reset();
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(izlaz / s.Mapa, ec)))
      s.Napomena = "mapa zadržava rezultate ranijeg pokretanja";
    else
      s.Mapa.clear();
  }
  return s;
}

// One slab as a worker finished it: its row, and what it told, kept for the summary's turn.
struct TObradjena {
  TStavkaPregleda Stavka;
  std::string Izvjesce, Greske;
  std::exception_ptr Iznimka;  // what no row can hold (memory run out while calculating)
};

// The slabs calculated and written by up to `poslova` threads at once, each into its own folder
// under its own lock; Preuzmi(i) hands over the i-th in project order as soon as it is done, so
// that the summary and everything told are the same whatever the number of threads.
class TRadnici {
 public:
  TRadnici(const std::vector<fs::path>& projekti, const std::vector<std::string>& mape,
           const fs::path& izlaz, const TPisacIzlaza& pisi, int poslova)
      : projekti_(projekti),
        mape_(mape),
        izlaz_(izlaz),
        pisi_(pisi),
        gotove_(projekti.size()),
        spremna_(projekti.size(), false) {
    const std::size_t n =
        std::min<std::size_t>(projekti.size(), static_cast<std::size_t>(std::max(1, poslova)));
    for (std::size_t k = 0; k < n; ++k) {
      try {
        radnici_.emplace_back([this] { Radi(); });
      } catch (const std::system_error&) {
        if (radnici_.empty()) throw;  // not one thread: the run cannot go on
        break;                        // fewer threads than asked do the same work
      }
    }
  }
  ~TRadnici() {
    sljedeca_ = projekti_.size();  // slabs not begun are not begun
    for (std::thread& t : radnici_) t.join();
  }
  TRadnici(const TRadnici&) = delete;
  TRadnici& operator=(const TRadnici&) = delete;

  TObradjena Preuzmi(std::size_t i) {
    std::unique_lock zakljucano(mutex_);
    gotova_.wait(zakljucano, [&] { return static_cast<bool>(spremna_[i]); });
    return std::move(gotove_[i]);
  }

 private:
  void Radi() {
    for (std::size_t i; (i = sljedeca_++) < projekti_.size();) {
      TObradjena o;
      try {
        std::ostringstream izvjesce, greske;
        o.Stavka = Obradi(projekti_[i], izlaz_, mape_[i], pisi_, izvjesce, greske);
        o.Izvjesce = std::move(izvjesce).str();
        o.Greske = std::move(greske).str();
      } catch (...) {
        o.Iznimka = std::current_exception();
      }
      {
        const std::lock_guard zakljucano(mutex_);
        gotove_[i] = std::move(o);
        spremna_[i] = true;
      }
      gotova_.notify_all();
    }
  }

  const std::vector<fs::path>& projekti_;
  const std::vector<std::string>& mape_;
  const fs::path& izlaz_;
  const TPisacIzlaza& pisi_;
  std::vector<TObradjena> gotove_;
  std::vector<char> spremna_;
  std::atomic<std::size_t> sljedeca_{0};
  std::mutex mutex_;
  std::condition_variable gotova_;
  std::vector<std::thread> radnici_;
};

}  // namespace

const std::vector<std::string> ImenaIzlazaZopre = {
    "rezultat.json",       "izvjestaj.txt",      "izvjestaj.rtf",      "staticki_sustav.emf",
    "staticki_sustav.png", "momenti.emf",        "momenti.png",        "nacrt_armature.emf",
    "nacrt_armature.png",  "nacrt_armature.pdf", "nacrt_armature.dxf", "zopra.ifc",
    "izvjestaj.docx",      "zopra.abs"};

std::string MapaZopre(const fs::path& projekt, std::vector<std::string>& zauzete) {
  std::string osnova = ImeZaPrikaz(projekt.stem().native());
  // Room for "-NNN" under the 255 bytes of a name, cut before a UTF-8 continuation byte.
  if (osnova.size() > 200) {
    std::size_t n = 200;
    while (n > 0 && (static_cast<unsigned char>(osnova[n]) & 0xC0) == 0x80) --n;
    osnova.resize(n);
  }
  if (osnova.empty()) osnova = "zopra";
  if (osnova.front() == '.') osnova.front() = '_';
  auto zauzeto = [&](const std::string& ime) {
    const std::string m = MalimSlovima(ime);
    return m == "pregled.csv" || m == "pregled.json" ||
           std::ranges::any_of(zauzete, [&](const std::string& z) { return MalimSlovima(z) == m; });
  };
  std::string ime = osnova;
  for (int n = 2; zauzeto(ime); ++n) ime = osnova + "-" + std::to_string(n);
  zauzete.push_back(ime);
  return ime;
}

std::vector<fs::path> ProjektiPregleda(const std::vector<fs::path>& argumenti) {
  std::vector<fs::path> projekti;
  for (const fs::path& a : argumenti) {
    std::error_code ec;
    const fs::file_status st = fs::status(a, ec);
    // A file named that is not there is a row of the summary with its message, as any other
    // file that cannot be read.
    if (!fs::is_directory(st)) {
      projekti.push_back(a);
      continue;
    }
    // Every .zpr entry but a folder: a dangling or looping link and a pipe are listed with
    // their message rather than left out.
    std::vector<fs::path> uMapi;
    for (fs::directory_iterator i(a, ec), kraj; !ec && i != kraj; i.increment(ec)) {
      std::error_code ec2;
      if (JeProjekt(i->path()) && !i->is_directory(ec2)) uMapi.push_back(i->path());
    }
    if (ec)
      throw std::runtime_error("Mapu projekata \"" + a.string() +
                               "\" nije moguće pročitati: " + RazlogGreske(ec.value()) + ".");
    if (uMapi.empty())
      throw TOdbijenaDatoteka("U mapi \"" + a.string() + "\" nema projekata (.zpr).");
    std::ranges::sort(uMapi);
    projekti.insert(projekti.end(), uMapi.begin(), uMapi.end());
  }
  return projekti;
}

std::string PregledUCsv(const std::vector<TStavkaPregleda>& stavke) {
  std::string s = "\xEF\xBB\xBF";
  s += "Datoteka;Mapa;Naziv;Lx [m];Ly [m];h [m];Armatura;Ocjena;Čelik [kg];"
       "Prva neispunjena provjera;Napomena\r\n";
  for (const TStavkaPregleda& t : stavke) {
    s += Polje(ImeZaPrikaz(t.Datoteka.filename().native())) + ";" + Polje(t.Mapa) + ";" +
         Polje(VidljiviUtf8(t.Naziv)) + ";";
    if (t.Ucitan) {
      s += FmtZarez(2, t.Lx) + ";" + FmtZarez(2, t.Ly) + ";" + FmtZarez(3, t.h) + ";" +
           Polje(std::string(NaziviArmiranja[t.TipArmature < 3 ? t.TipArmature : 0])) + ";";
    } else {
      s += ";;;;";
    }
    s += Polje(t.Ocjena) + ";" + (t.Masa ? FmtZarez(1, *t.Masa) : "") + ";" +
         Polje(VidljiviUtf8(t.PrvaNeispunjena)) + ";" + Polje(t.Napomena) + "\r\n";
  }
  return s;
}

Json PregledUJson(const std::vector<TStavkaPregleda>& stavke) {
  Json j = Json::array(), zastarjele = Json::array();
  for (const TStavkaPregleda& t : stavke) {
    if (t.Zastarjela) {
      zastarjele.push_back(Json{{"Mapa", t.Mapa}, {"Napomena", t.Napomena}});
      continue;
    }
    j.push_back(
        Json{{"Datoteka", ImeZaPrikaz(t.Datoteka.native())},
             {"Mapa", t.Mapa.empty() ? Json(nullptr) : Json(t.Mapa)},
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
             {"GreskaDatoteke", t.GreskaDatoteke},
             {"Napomena", t.Napomena.empty() ? Json(nullptr) : Json(t.Napomena)}});
  }
  return Json{{"Zopre", std::move(j)}, {"ZastarjeleMape", std::move(zastarjele)}};
}

int PokreniPregled(const std::vector<fs::path>& projekti, const fs::path& izlaz,
                   const TPisacIzlaza& pisi, std::ostream& izvjesce, std::ostream& greske,
                   int poslova) {
  NapraviMapu(izlaz);
  const TBravaMape brava(izlaz, CekanjeBrave());
  PospremiMapu(izlaz);
  const std::vector<std::string> prethodne = MapePrethodnogPregleda(izlaz);
  std::vector<std::string> zauzete;
  std::vector<TStavkaPregleda> stavke;
  TSkupDatoteka skup(izlaz);
  TUklanjanja uklanjanja(skup);
  std::vector<std::string> uklonjene;
  // Every project has its folder name, so that a slab keeps its folder while others fail; the
  // names are given in project order before any slab is begun.
  std::vector<std::string> mape;
  for (const fs::path& p : projekti) mape.push_back(MapaZopre(p, zauzete));
  TRadnici radnici(projekti, mape, izlaz, pisi, poslova);
  for (std::size_t i = 0; i < projekti.size(); ++i) {
    const fs::path& p = projekti[i];
    const std::string& mapa = mape[i];
    izvjesce << "== " << ImeZaPrikaz(p.native()) << "\n";
    TObradjena o = radnici.Preuzmi(i);
    izvjesce << o.Izvjesce;
    greske << o.Greske;
    if (o.Iznimka) std::rethrow_exception(o.Iznimka);
    TStavkaPregleda s = std::move(o.Stavka);
    if (s.GreskaUlaza || s.GreskaDatoteke) {
      greske << ImeZaPrikaz(p.native()) << ": " << s.PrvaNeispunjena << "\n";
    } else {
      izvjesce << ImeZaPrikaz(s.Naziv) << ": " << s.Ocjena << ", armatura " << FmtZarez(1, *s.Masa)
               << " kg\n";
    }
    // A refused slab's old results would pass for current ones: its folder goes when it is
    // only ours. One whose outputs could not be written keeps its previous folder.
    if (s.Ocjena != "nije osvježeno" && (s.GreskaUlaza || s.GreskaDatoteke)) {
      if (const auto zasto = uklanjanja.Ukloni(izlaz / mapa)) {
        if (!zasto->empty()) {
          s.Mapa = mapa;
          s.Napomena = "mapa ranijeg pokretanja zadržana: " + *zasto;
        }
      } else {
        uklonjene.push_back(mapa);
      }
    }
    stavke.push_back(std::move(s));
  }
  // Folders of projects gone or renamed since the last summary.
  for (const std::string& m : prethodne) {
    // Compared as MapaZopre compares: on a file system blind to letter case "A" is "a".
    if (std::ranges::any_of(
            zauzete, [&](const std::string& z) { return MalimSlovima(z) == MalimSlovima(m); }))
      continue;
    zauzete.push_back(m);
    const auto zasto = uklanjanja.Ukloni(izlaz / m);
    if (!zasto) {
      uklonjene.push_back(m);
    } else if (!zasto->empty()) {
      TStavkaPregleda s;
      s.Mapa = m;
      s.Zastarjela = true;
      s.Ocjena = "zastarjela mapa";
      s.Napomena = "projekta više nema na popisu; mapa zadržana: " + *zasto;
      greske << "Mapa \"" << ImeZaPrikaz((izlaz / m).native()) << "\": " << s.Napomena << "\n";
      stavke.push_back(std::move(s));
    }
  }
  skup.Pisi(izlaz / "pregled.csv", PregledUCsv(stavke));
  skup.Pisi(izlaz / "pregled.json", PregledUJson(stavke).dump(1) + "\n");
  skup.Potvrdi();
  for (const std::string& m : uklonjene)
    izvjesce << "Uklonjeno: " << ImeZaPrikaz((izlaz / m).native()) << " (od ranijeg pokretanja)\n";
  izvjesce << "Pregled: " << ImeZaPrikaz((izlaz / "pregled.csv").native()) << ", "
           << ImeZaPrikaz((izlaz / "pregled.json").native()) << "\n";
  const bool datoteke = std::ranges::any_of(stavke, [](const auto& s) { return s.GreskaDatoteke; });
  const bool ulaz = std::ranges::any_of(stavke, [](const auto& s) { return s.GreskaUlaza; });
  return datoteke ? 1 : ulaz ? 2 : 0;
}

}  // namespace zopra
