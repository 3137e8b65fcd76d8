// A 3D check of the reinforcement the model holds, read from the same centre-lines the IFC
// writer sweeps: every body inside the concrete with its cover, as many bars of every position
// as the schedule lists, no two bodies of different positions running through each other, and
// every chair touching the bars below and above it.
#pragma once

#include "ifc/ZopraIFC.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace zopra::test {

struct TNalaz {
  int zopri = 0;
  int izvanZastite = 0;  // bodies closer than cnom to a concrete face (or outside it)
  int krivBroj = 0;      // positions whose model bars differ in number from the schedule
  int sudara = 0;        // pairs of bodies of different positions that intersect
  // Chairs whose top is not at the underside of the lowest top layer near them (over them or
  // beside them within 0,25 m) or whose feet are not on the highest bottom layer.
  int jahacaIzvanSloja = 0;
  // Chairs that carry no bar: none crosses their top bar (or their feet) at the contact level.
  int jahacaBezDodira = 0;
  int jahaca = 0;
  int jahacaNaIstomMjestu = 0;  // chairs whose top bar is within 1 cm of another's
  int sudaraJahaca = 0;         // of sudara: those of a chair
  // Of sudara: a top mesh strip's wire and a bar (the strips start from the cover at the
  // crossing edges, not inside the hooks standing there).
  int sudaraGornjihMreza = 0;
  std::vector<std::string> primjeri;
  std::map<std::string, int> sudaraPoVrsti, izvanPoVrsti;
  void Primjer(const std::string& s) {
    const char* samo = std::getenv("ZOPRA_PRIMJER");  // only the examples containing this text
    if (primjeri.size() < 8 && (!samo || s.find(samo) != std::string::npos)) primjeri.push_back(s);
  }
  std::string Izvjestaj() const {
    std::string s = std::to_string(izvanZastite) + " tijela bez zaštitnog sloja, " +
                    std::to_string(krivBroj) + " pozicija s krivim brojem šipki, " +
                    std::to_string(sudara) + " sudara, " + std::to_string(jahacaIzvanSloja) +
                    " jahača izvan sloja, " + std::to_string(jahacaBezDodira) +
                    " jahača bez dodira sa šipkom koja ga križa (od " + std::to_string(jahaca) +
                    "), " + std::to_string(jahacaNaIstomMjestu) + " jahača na mjestu drugog" +
                    ", na " + std::to_string(zopri) + " zopri";
    for (const auto& [vrsta, broj] : izvanPoVrsti)
      s += "\n  bez zaštitnog sloja: " + vrsta + ": " + std::to_string(broj);
    for (const auto& [vrsta, broj] : sudaraPoVrsti)
      s += "\n  sudari: " + vrsta + ": " + std::to_string(broj);
    for (const std::string& p : primjeri) s += "\n  " + p;
    return s;
  }
};

namespace prostor {

struct TSegment {
  TTocka3 A, B;
  double R = 0;
  std::int32_t Pozicija = 0, List = -1;
  bool Jahac = false, U = false;
  std::string Vrsta;  // what the body is, for the report
  double XMin() const { return std::min(A.X, B.X) - R; }
  double XMax() const { return std::max(A.X, B.X) + R; }
};

inline TTocka3 Minus(TTocka3 a, TTocka3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
inline double Skalar(TTocka3 a, TTocka3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }

// Shortest distance between segments p1-q1 and p2-q2 (closest points of two segments).
inline double Udaljenost(TTocka3 p1, TTocka3 q1, TTocka3 p2, TTocka3 q2) {
  const TTocka3 d1 = Minus(q1, p1), d2 = Minus(q2, p2), r = Minus(p1, p2);
  const double a = Skalar(d1, d1), e = Skalar(d2, d2), f = Skalar(d2, r);
  double s = 0, t = 0;
  if (a <= 1e-18 && e <= 1e-18) {
  } else if (a <= 1e-18) {
    t = std::clamp(f / e, 0.0, 1.0);
  } else {
    const double c = Skalar(d1, r);
    if (e <= 1e-18) {
      s = std::clamp(-c / a, 0.0, 1.0);
    } else {
      const double b = Skalar(d1, d2), nazivnik = a * e - b * b;
      s = nazivnik > 1e-18 ? std::clamp((b * f - c * e) / nazivnik, 0.0, 1.0) : 0.0;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0, s = std::clamp(-c / a, 0.0, 1.0);
      } else if (t > 1) {
        t = 1, s = std::clamp((b - c) / a, 0.0, 1.0);
      }
    }
  }
  const TTocka3 c1{p1.X + d1.X * s, p1.Y + d1.Y * s, p1.Z + d1.Z * s};
  const TTocka3 c2{p2.X + d2.X * t, p2.Y + d2.Y * t, p2.Z + d2.Z * t};
  const TTocka3 d = Minus(c1, c2);
  return std::sqrt(Skalar(d, d));
}

// How far a swept cylinder reaches beyond its axis end points across direction n (a unit axis):
// nothing along its own axis (the end is a flat disk), its radius square to it.
inline double Doseg(const TSegment& s, int os) {
  const TTocka3 d = Minus(s.B, s.A);
  const double l = std::sqrt(Skalar(d, d));
  const double dn = l > 0 ? (os == 0 ? d.X : os == 1 ? d.Y : d.Z) / l : 0;
  return s.R * std::sqrt(std::max(0.0, 1 - dn * dn));
}

inline double Os(TTocka3 t, int os) { return os == 0 ? t.X : os == 1 ? t.Y : t.Z; }

}  // namespace prostor

// Checks the model of one calculated slab; `oznaka` names it in the examples.
inline void ProvjeriProstorno(const TUlaz& u, const TRezultat& r, const TKatalogMreza& katalog,
                              const std::string& oznaka, TNalaz& n) {
  using namespace prostor;
  ++n.zopri;
  std::vector<TSegment> segmenti;
  auto dodaj = [&](const TSrednjaLinija& l, bool jahac, const std::string& vrsta, bool uSipka) {
    for (std::size_t i = 1; i < l.Tocke.size(); ++i)
      segmenti.push_back(
          {l.Tocke[i - 1], l.Tocke[i], l.R, l.Pozicija, l.List, jahac, uSipka, vrsta});
  };
  std::vector<std::vector<TSrednjaLinija>> jahaci;
  for (const TPozicija& p : r.Pozicije) {
    const std::vector<TSrednjaLinija> linije = LinijePozicije(p, r);
    if (static_cast<std::int32_t>(linije.size()) != p.Komada) {
      ++n.krivBroj;
      n.Primjer(oznaka + ": poz " + std::to_string(p.Broj) + " u modelu " +
                std::to_string(linije.size()) + ", u iskazu " + std::to_string(p.Komada));
    }
    const std::string vrsta = p.Opis.substr(0, p.Opis.find_first_of(",-(") - 0);
    for (const TSrednjaLinija& l : linije) dodaj(l, p.Oblik == 3, vrsta, p.Oblik == 2);
    if (p.Oblik == 3) jahaci.push_back(linije);
  }
  for (std::size_t i = 0; i < r.Listovi.size(); ++i)
    for (const TSrednjaLinija& l : ZiceLista(r, i, katalog))
      dodaj(l, false, r.Listovi[i].Gornja ? "gornja mreža" : "donja mreža", false);

  // Cover: the concrete's faces, an edge's outer face only where no neighbouring field goes on.
  const double c = u.cnom / 1000 - 1e-6, t2 = u.t / 2;
  struct TPloha {
    int os;
    double granica;
    bool donja;  // the body must lie above granica
    bool postoji;
  };
  const TPloha plohe[] = {{2, c, true, true},
                          {2, u.h - c, false, true},
                          {0, -t2 + c, true, !(u.Rub[1].LSusjed > 0)},
                          {0, u.Lx + t2 - c, false, !(u.Rub[2].LSusjed > 0)},
                          {1, -t2 + c, true, !(u.Rub[3].LSusjed > 0)},
                          {1, u.Ly + t2 - c, false, !(u.Rub[4].LSusjed > 0)}};
  const char* const nazivPlohe[] = {"dno", "vrh", "rub 1", "rub 2", "rub 3", "rub 4"};
  for (const TSegment& s : segmenti) {
    for (int k = 0; k < 6; ++k) {
      const TPloha& p = plohe[k];
      if (!p.postoji) continue;
      const double doseg = Doseg(s, p.os);
      const double a = Os(s.A, p.os), b = Os(s.B, p.os);
      const double razlika =
          p.donja ? std::min(a, b) - doseg - p.granica : p.granica - std::max(a, b) - doseg;
      if (razlika < 0) {
        ++n.izvanZastite;
        ++n.izvanPoVrsti[s.Vrsta + " " + nazivPlohe[k]];
        n.Primjer(oznaka + ": " + (s.Pozicija ? "poz " + std::to_string(s.Pozicija) : "mreža") +
                  " (" + s.Vrsta + ") " + nazivPlohe[k] + " zaštitni sloj kraći za " +
                  std::to_string(-razlika * 1000) + " mm");
        break;
      }
    }
  }

  // Clashes: sweep along x; bodies of one position, and mesh sheets among themselves (they lap),
  // are not compared.
  std::sort(segmenti.begin(), segmenti.end(),
            [](const TSegment& a, const TSegment& b) { return a.XMin() < b.XMin(); });
  for (std::size_t i = 0; i < segmenti.size(); ++i) {
    const TSegment& a = segmenti[i];
    for (std::size_t j = i + 1; j < segmenti.size() && segmenti[j].XMin() <= a.XMax(); ++j) {
      const TSegment& b = segmenti[j];
      // Chairs among themselves neither: those of a row lie one after another at the grid's
      // step, their feet side by side.
      if (a.Pozicija == b.Pozicija || (a.Jahac && b.Jahac)) continue;
      const double rr = a.R + b.R;
      if (std::min(a.A.Y, a.B.Y) - rr > std::max(b.A.Y, b.B.Y) ||
          std::min(b.A.Y, b.B.Y) - rr > std::max(a.A.Y, a.B.Y) ||
          std::min(a.A.Z, a.B.Z) - rr > std::max(b.A.Z, b.B.Z) ||
          std::min(b.A.Z, b.B.Z) - rr > std::max(a.A.Z, a.B.Z))
        continue;
      const double d = Udaljenost(a.A, a.B, b.A, b.B);
      if (d < rr - 0.0005) {
        ++n.sudara;
        if (a.Jahac || b.Jahac) ++n.sudaraJahaca;
        if (a.Vrsta == "gornja mreža" || b.Vrsta == "gornja mreža") ++n.sudaraGornjihMreza;
        ++n.sudaraPoVrsti[std::min(a.Vrsta, b.Vrsta) + " / " + std::max(a.Vrsta, b.Vrsta)];
        n.Primjer(oznaka + ": " +
                  (a.Pozicija ? "poz " + std::to_string(a.Pozicija) : std::string("mreža")) +
                  " i " +
                  (b.Pozicija ? "poz " + std::to_string(b.Pozicija) : std::string("mreža")) +
                  " kod (" + std::to_string(a.A.X) + ", " + std::to_string(a.A.Y) + ", " +
                  std::to_string(a.A.Z) + "), prodor " + std::to_string((rr - d) * 1000) + " mm");
      }
    }
  }

  // Chairs: the feet rest on the highest body under them, the top bar carries the lowest one
  // over it. A chair is bent to 5 mm and never taller than its room: a gap of less than 5 mm
  // over it counts as contact (the top layer settles onto it), nothing else does.
  const auto dodir = [](double ispod, double iznad) {
    return std::abs(ispod) <= 0.0005 && iznad >= -0.0005 && iznad < 0.005 + 1e-6;
  };
  std::vector<TTocka3> vrhovi;
  for (const std::vector<TSrednjaLinija>& linije : jahaci)
    for (const TSrednjaLinija& j : linije)
      vrhovi.push_back({(j.Tocke[2].X + j.Tocke[3].X) / 2, (j.Tocke[2].Y + j.Tocke[3].Y) / 2, 0});
  std::sort(vrhovi.begin(), vrhovi.end(),
            [](const TTocka3& a, const TTocka3& b) { return a.X < b.X; });
  for (std::size_t i = 0; i < vrhovi.size(); ++i)
    for (std::size_t k = i + 1; k < vrhovi.size() && vrhovi[k].X - vrhovi[i].X < 0.01; ++k)
      if (std::abs(vrhovi[k].Y - vrhovi[i].Y) < 0.01) ++n.jahacaNaIstomMjestu;
  for (const std::vector<TSrednjaLinija>& linije : jahaci) {
    for (const TSrednjaLinija& j : linije) {
      const TTocka3 &stopa0 = j.Tocke[0], &stopa1 = j.Tocke[1], &vrh0 = j.Tocke[2],
                    &vrh1 = j.Tocke[3], &stopa2 = j.Tocke[4], &kraj = j.Tocke.back();
      double ispod = 1e9, iznad = 1e9, ispodSloja = 1e9, iznadSloja = 1e9;
      std::string nosi;  // what the chair carries
      for (const TSegment& s : segmenti) {
        if (s.Jahac || std::abs(s.A.Z - s.B.Z) > 1e-9) continue;
        const auto preko = [&](TTocka3 a, TTocka3 b) {
          TTocka3 pa = a, pb = b, sa = s.A, sb = s.B;
          pa.Z = pb.Z = sa.Z = sb.Z = 0;
          return Udaljenost(pa, pb, sa, sb) < 1e-9;
        };
        // The layer: bodies over the chair or beside it within 0,25 m; not the legs of a U-bar,
        // which hold the top layer in their own reach and neither carry nor rest on a chair.
        const auto uzSloj = [&](TTocka3 a, TTocka3 b) {
          return !s.U && std::min(s.A.X, s.B.X) - s.R < std::max(a.X, b.X) + 0.25 &&
                 std::max(s.A.X, s.B.X) + s.R > std::min(a.X, b.X) - 0.25 &&
                 std::min(s.A.Y, s.B.Y) - s.R < std::max(a.Y, b.Y) + 0.25 &&
                 std::max(s.A.Y, s.B.Y) + s.R > std::min(a.Y, b.Y) - 0.25;
        };
        const double pod = stopa0.Z - j.R - s.A.Z - s.R, nad = s.A.Z - s.R - vrh0.Z - j.R;
        if (s.A.Z < stopa0.Z) {
          if (preko(stopa0, stopa1) || preko(stopa2, kraj)) ispod = std::min(ispod, pod);
          if (uzSloj(stopa0, kraj)) ispodSloja = std::min(ispodSloja, pod);
        }
        if (s.A.Z > vrh0.Z) {
          if (preko(vrh0, vrh1)) iznad = std::min(iznad, nad);
          if (uzSloj(vrh0, vrh1) && nad < iznadSloja) iznadSloja = nad, nosi = s.Vrsta;
        }
      }
      // Past an edge where the next field goes on the feet stand on that field's bottom
      // reinforcement, which this model does not hold.
      const TTocka3 sredina{(vrh0.X + vrh1.X) / 2, (vrh0.Y + vrh1.Y) / 2, vrh0.Z};
      if (sredina.X < 0 || sredina.X > u.Lx || sredina.Y < 0 || sredina.Y > u.Ly)
        ispodSloja = ispod = 0;
      ++n.jahaca;
      if (!dodir(ispod, iznad)) {
        ++n.jahacaBezDodira;
        n.Primjer(oznaka + ": jahač kod (" + std::to_string(sredina.X) + ", " +
                  std::to_string(sredina.Y) + ") bez dodira: ispod " +
                  std::to_string(ispod * 1000) + " mm, iznad " + std::to_string(iznad * 1000) +
                  " mm");
      }
      if (!dodir(ispodSloja, iznadSloja)) {
        ++n.jahacaIzvanSloja;
        n.Primjer(oznaka + ": jahač kod (" + std::to_string(vrh0.X) + ", " +
                  std::to_string(vrh0.Y) + ") razmak do sloja ispod " +
                  std::to_string(ispodSloja * 1000) + " mm, iznad " +
                  std::to_string(iznadSloja * 1000) + " mm (" + nosi + ")");
      }
    }
  }
}

}  // namespace zopra::test
