// Chapter 3: the static system, the bending moments of the design locations and the reactions.
#include "report/izvjestaj/Interno.h"

#include <cmath>

namespace zopra::izvjestaj {
namespace {

std::string OpisSustava(const TRezultat& r) {
  if (r.JedanSmjer) {
    return std::string("Omjer stranica je veći od 2 - zopra je nosiva u JEDNOM smjeru (smjer ") +
           (r.XKraci ? "x" : "y") + ", raspon L = " + FmtZarez(2, r.Lmin) +
           " m). Proračun je proveden na gredi jedinične širine (b = 1,0 m) s rubnim uvjetima "
           "ležajeva kraćeg raspona. U drugom smjeru postavlja se razdjelna armatura (min. 20 % "
           "glavne).";
  }
  return "Omjer stranica nije veći od 2 - zopra je nosiva u DVA smjera. Momenti i reakcije "
         "određeni su numerički, metodom konačnih razlika za tanku zopru (Kirchhoff), D x "
         "nabla4(w) = p, Poissonov koeficijent nu = 0,2, mreža " +
         std::to_string(r.FD.Nx) + " x " + std::to_string(r.FD.Ny) +
         " polja. Slobodno oslonjeni rub: w = 0, Mn = 0; upeti rub: w = 0, dw/dn = 0.";
}

// Names of the continuous edges the arrangement of the imposed load releases, joined by ", ".
std::string KontinuiraniRubovi(const TUlaz& u) {
  std::string imena;
  for (int k = 1; k <= 4; ++k) {
    if (u.Rub[k].TipRuba != 1 || !(u.Rub[k].LSusjed > 0)) continue;
    if (!imena.empty()) imena += ", ";
    imena += NaziviRubova[k];
  }
  return imena;
}

std::string LezajeviSahovskog(const TRezultat& r);

// The supports clamped into their support beside a released continuous edge whose moment and
// reaction the alternating half of the imposed load governs: the envelope, not the full load.
std::string OsimOvojnice(const TRezultat& r) {
  const std::string lezajevi = LezajeviSahovskog(r);
  if (lezajevi.empty()) return "";
  return ", osim nad ležajevima upetim u oslonac (" + lezajevi +
         "), gdje je mjerodavna ovojnica punog opterećenja i šahovskog rasporeda (k' > k, vidi "
         "niže)";
}

// One combination's two load parts: its total load p and half its imposed load q/2, kN/m2.
void PisiDijeloveOpterecenja(TIzvjestaj& iz, const std::string& kombinacija,
                             const std::string& polovica, double p, double qPola) {
  DodajFormulu(iz, kombinacija + ":  q/2 = " + polovica + " = " + FmtZarez(2, qPola) +
                       " kN/m2;  p - q/2 = " + FmtZarez(2, p) + " - " + FmtZarez(2, qPola) + " = " +
                       FmtZarez(2, p - qPola) + " kN/m2");
}

// The imposed load on alternate fields: why, which quantity takes which arrangement, the load
// parts of the three combinations and the deflection coefficients of both parts.
void PisiSahovskiRaspored(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r) {
  DodajTekst(iz, "Kontinuirani rubovi (susjedno polje): " + KontinuiraniRubovi(u) +
                     ". Uporabno opterećenje postavlja se šahovski, naizmjenično po poljima "
                     "(HRN EN 1992-1-1, 5.1.3): moment u polju najveći je kad je ovo polje "
                     "opterećeno, a susjedna nisu, pa se kontinuirani rubovi zaokreću. Moment u "
                     "polju zbroj je dvaju dijelova: stalno opterećenje s polovicom uporabnog na "
                     "zopri s upetim kontinuiranim rubovima (koeficijent k) i polovica uporabnog "
                     "na zopri kojoj su kontinuirani rubovi slobodno oslonjeni (koeficijent k'); "
                     "rubovi upeti u oslonac ostaju upeti. Gdje je k' manji od k, mjerodavno je "
                     "uporabno opterećenje na svim poljima. Momenti nad ležajevima i reakcije "
                     "određeni su od punog opterećenja svih polja (M = k x p)" +
                     OsimOvojnice(r) + "; progib slijedi iz ista dva dijela kao moment u polju.");
  DodajFormulu(iz, "M,polje = k x (p - q/2) + max(k; k') x q/2");
  PisiDijeloveOpterecenja(
      iz, "GSN", "gamaQ x qk / 2 = " + FmtZarez(2, u.GamaQ) + " x " + FmtZarez(2, u.q) + " / 2",
      r.pEd, r.qEdPola);
  PisiDijeloveOpterecenja(iz, "GSU karakteristična", "qk / 2 = " + FmtZarez(2, u.q) + " / 2", r.pk,
                          r.qkPola);
  PisiDijeloveOpterecenja(
      iz, "GSU nazovistalna",
      "psi2 x qk / 2 = " + FmtZarez(2, u.Psi2) + " x " + FmtZarez(2, u.q) + " / 2", r.pqp,
      r.qqpPola);
  DodajFormulu(iz, "Koeficijenti progiba (w = k x p / D):  kw = " + FmtZarez(4, r.kW) +
                       " m4 (upeti);  kw' = " + FmtZarez(4, r.kWOslobodjeno) + " m4 (oslobođeni)");
}

// The two-field analysis of the continuous edges: the model, and per edge the fixed-end
// coefficients of both fields, the share of the difference this field draws and the result.
void PisiKontinuiraneRubove(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r) {
  DodajTekst(
      iz,
      "Moment nad kontinuiranim rubom i reakcija na njemu određeni su elastičnim "
      "proračunom dvaju polja koja se na rubu sastaju. Susjedno polje iste je širine kao "
      "ova zopra, zadanog raspona L susj., iste debljine i betona i nosi isto opterećenje; "
      "bočni rubovi oslonjeni su kao bočni rubovi ove zopre, a daljnji rub slobodno je "
      "oslonjen ili upet, kako je zadano. Za moment nad ležajem puno je opterećenje na oba "
      "polja uz ležaj. Momenti upetosti obaju polja (k1 ove zopre i k2 susjednog polja, "
      "svaki sa zajedničkim rubom upetim) raspodjeljuju se prema krutostima polja na "
      "zaokret ruba, ostali rubovi pridržani (raspodjela momenata, jedan slobodni čvor): "
      "k = k1 + u x (k2 - k1), u = K1 / (K1 + K2). " +
          std::string(r.JedanSmjer ? "Polja su grede jedinične širine: k2 = L susj.^2 / 8 uz "
                                     "slobodno oslonjen, L susj.^2 / 12 uz upet daljnji rub; "
                                     "K = 3 D / L, odnosno 4 D / L. "
                                   : "Mjerodavna je veća od raspodjela po krutostima ploča (prvi "
                                     "harmonik po širini ruba) i po krutostima greda jedinične "
                                     "širine (3 D / L uz slobodno oslonjen, 4 D / L uz upet "
                                     "daljnji rub). ") +
          "Moment nad ležajem nije manji od momenta upetosti ove zopre (k >= k1), a "
          "momenti u polju ostaju kako su određeni gore. Reakcija na rubu raste za "
          "poprečnu silu koju dodatni moment k - k1 izaziva u ovom polju.");
  for (int k = 1; k <= 4; ++k) {
    if (!(r.kMRubUpeto[k] > 0)) continue;
    const TRub& rub = u.Rub[k];
    const double k1 = r.kMRubUpeto[k], k2 = r.kMRubSusjeda[k], kRub = std::fabs(r.kMRub[k]);
    std::string f = std::string(NaziviRubova[k]) + ":  L susj. = " + FmtZarez(2, rub.LSusjed) +
                    " m, daljnji rub " + (rub.DaljnjiRubUpet ? "upet" : "slobodno oslonjen") +
                    ";  k1 = " + FmtZarez(4, k1) + ", k2 = " + FmtZarez(4, k2) + " m2;  ";
    if (kRub > k1) {
      f += "u = " + FmtZarez(3, r.UdioPolja[k]) + ";  k = " + FmtZarez(4, k1) + " + " +
           FmtZarez(3, r.UdioPolja[k]) + " x (" + FmtZarez(4, k2) + " - " + FmtZarez(4, k1) +
           ") = " + FmtZarez(4, kRub) + " m2";
    } else {
      f += "k = k1 = " + FmtZarez(4, kRub) + " m2";
    }
    DodajFormulu(iz, f);
  }
}

// The coefficient of a location with the continuous edges released: only field locations
// take the arrangement.
double KoeficijentOslobodjeno(const TRezultat& r, const TLokacija& l) {
  return l.Smjer == 0 ? r.kMxOslobodjeno : r.kMyOslobodjeno;
}

// Over a support k' is shown only where the alternating imposed load governs it (k' > k).
std::string KoeficijentOslobodjenoUTablici(const TRezultat& r, const TLokacija& l) {
  if (!l.Gornja) return FmtZarez(4, KoeficijentOslobodjeno(r, l));
  const double kO = r.kMRubOslobodjeno[l.Rub];
  return kO > l.k ? FmtZarez(4, kO) : "-";
}

// The supports whose moment the imposed load on alternate fields governs, or "".
std::string LezajeviSahovskog(const TRezultat& r) {
  std::string s;
  for (int k = 1; k <= 4; ++k) {
    const TLokacija& l = r.Lok[static_cast<std::size_t>(k + 1)];
    if (!l.Aktivna || l.Konstruktivna || !(r.kMRubOslobodjeno[k] > l.k)) continue;
    s += std::string(s.empty() ? "" : ", ") + std::string(NaziviRubova[k]);
  }
  return s;
}

// Only locations with a design moment: structural and distribution reinforcement have none.
void PisiMomente(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r) {
  if (r.SahovskiRaspored) {
    DodajOdjeljak(
        iz, "3.1 Momenti savijanja (M = k x p; u polju šahovski raspored uporabnog opterećenja)");
    PisiSahovskiRaspored(iz, u, r);
    DodajTablicu(iz, "Mjesto|k [m2]|k' [m2]|MEd [kNm/m]|Mk [kNm/m]|Mqp [kNm/m]", "4|1|1|1|1|1");
    for (const auto& l : r.Lok) {
      if (!l.Aktivna || l.Konstruktivna || (l.Razdjelna && !(l.MEd > 0))) continue;
      const std::string predznak = l.Gornja ? "-" : "";
      const std::string kOsl = KoeficijentOslobodjenoUTablici(r, l);
      DodajRed(iz, Red({l.Naziv, FmtZarez(4, l.k), kOsl, predznak + FmtZarez(2, l.MEd),
                        predznak + FmtZarez(2, l.Mk), predznak + FmtZarez(2, l.Mqp)}));
    }
    const std::string lezajevi = LezajeviSahovskog(r);
    if (!lezajevi.empty())
      DodajTekst(iz, "Nad ležajem (" + lezajevi +
                         ") upetim u oslonac veći je moment uz šahovski raspored nego uz puno "
                         "opterećenje (k' > k): mjerodavna je ovojnica, M = k x (p - q/2) + k' x "
                         "q/2 (HRN EN 1992-1-1, 5.1.3); isto vrijedi za reakciju.");
    PisiKontinuiraneRubove(iz, u, r);
    return;
  }
  DodajOdjeljak(iz, "3.1 Momenti savijanja (M = k x p)");
  DodajTablicu(iz, "Mjesto|k [m2]|MEd [kNm/m]|Mk [kNm/m]|Mqp [kNm/m]", "4|1|1|1|1");
  for (const auto& l : r.Lok) {
    if (!l.Aktivna || l.Konstruktivna || (l.Razdjelna && !(l.MEd > 0))) continue;
    // Support moments read negative while k stays unsigned.
    const std::string predznak = l.Gornja ? "-" : "";
    DodajRed(iz, Red({l.Naziv, FmtZarez(4, l.k), predznak + FmtZarez(2, l.MEd),
                      predznak + FmtZarez(2, l.Mk), predznak + FmtZarez(2, l.Mqp)}));
  }
}

// The corners with a simply supported edge: the zones where the top Wood–Armer moment exceeds
// what the edges' own top steel resists, with their design moments.
void PisiKutove(TIzvjestaj& iz, const TRezultat& r) {
  if (r.Kutovi.empty()) return;
  DodajTekst(iz,
             "Kutna armatura (EN 1992-1-1, 9.3.1.3): u kutovima uz slobodno oslonjeni rub "
             "ploča je pridržana od odizanja, pa moment torzije traži gornju armaturu u oba "
             "smjera: m*x = -mx + abs(mxy), m*y = -my + abs(mxy) (Wood-Armer). Područje kutne "
             "armature seže dokle m* premašuje nosivost gornje armature rubova, u kutu dvaju "
             "slobodno oslonjenih rubova najmanje 0,3 Lmin x 0,3 Lmin, uz upeti rub 0,2 Lmin "
             "x 0,2 Lmin. Kutne šipke nose ono što armatura rubova ne nosi: MEd kutne "
             "armature najveći je višak m* nad nosivošću armature rubova u području (izvan "
             "ležaja), a s armaturom rubova daju najmanje 0,75 (uz upeti rub 0,375) veće "
             "armature polja. Donju armaturu u kutovima daje armatura polja, dimenzionirana "
             "na najveći donji m* cijele ploče.");
  DodajTablicu(iz,
               "Kut|Područje x [m]|Područje y [m]|k*x [m2]|k*y [m2]|m*Ed,x [kNm/m]|m*Ed,y [kNm/m]",
               "3|1|1|1|1|1|1");
  for (const TKutnaZona& z : r.Kutovi) {
    DodajRed(iz, Red({z.Naziv, FmtZarez(2, z.X1) + " - " + FmtZarez(2, z.X2),
                      FmtZarez(2, z.Y1) + " - " + FmtZarez(2, z.Y2), FmtZarez(4, z.Lok[0].k),
                      FmtZarez(4, z.Lok[1].k), FmtZarez(2, z.MEdNajveci[0]),
                      FmtZarez(2, z.MEdNajveci[1])}));
  }
}

// A plate's field steel takes its twisting moments too: the design moments of each direction by
// Wood–Armer, where they are largest over the grid, against the plate's mx, my and |mxy|.
void PisiWoodArmer(TIzvjestaj& iz, const TRezultat& r) {
  if (r.JedanSmjer) {
    PisiKutove(iz, r);
    return;
  }
  DodajTekst(iz,
             "Donja armatura polja dimenzionirana je na proračunske momente koji uključuju "
             "momente torzije (Wood-Armer): m*x = mx + abs(mxy), m*y = my + abs(mxy); gdje jedan "
             "ispadne negativan, on je 0, a drugi m + mxy^2/abs(m). Mjerodavan je najveći m* u "
             "čvorovima mreže; mx, my i abs(mxy) su najveće vrijednosti u ploči.");
  DodajTablicu(iz, "Smjer|k mx,my [m2]|k abs(mxy) [m2]|k* [m2]|M*Ed [kNm/m]", "2|1|1|1|1");
  DodajRed(iz, Red({"x", FmtZarez(4, r.kMx), FmtZarez(4, r.kMxy), FmtZarez(4, r.Lok[0].k),
                    FmtZarez(2, r.Lok[0].MEd)}));
  DodajRed(iz, Red({"y", FmtZarez(4, r.kMy), FmtZarez(4, r.kMxy), FmtZarez(4, r.Lok[1].k),
                    FmtZarez(2, r.Lok[1].MEd)}));
  PisiKutove(iz, r);
}

// Edges without a reaction (the unloaded edges of a one-way slab) are left out.
void PisiReakcije(TIzvjestaj& iz, const TRezultat& r) {
  DodajOdjeljak(iz, "3.2 Poprečne sile / reakcije (V = k x p)");
  DodajTablicu(iz, "Rub|k [m]|VEd [kN/m]|Vk [kN/m]", "3|1|1|1");
  for (int k = 1; k <= 4; ++k) {
    if (!(r.kVRub[k] > 0)) continue;
    DodajRed(iz, Red({NaziviRubova[k], FmtZarez(3, r.kVRub[k]), FmtZarez(2, r.VEd[k]),
                      FmtZarez(2, ReakcijaRuba(r, k, r.pk, r.qkPola))}));
  }
}

}  // namespace

void PisiRezneSile(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r) {
  DodajPoglavlje(iz, "3. STATIČKI SUSTAV I REZNE SILE");
  DodajFormulu(iz, "Omjer stranica:  Ldulji / Lkraći = " + FmtZarez(2, r.Lmax) + " / " +
                       FmtZarez(2, r.Lmin) + " = " + FmtZarez(2, r.Omjer));
  DodajTekst(iz, OpisSustava(r));
  DodajSliku(iz, 0, "Slika 1. Statički sustav zopre");
  PisiMomente(iz, u, r);
  PisiKrajnjeZone(iz, u, r);
  PisiWoodArmer(iz, r);
  DodajSliku(iz, 1, "Slika 2. Dijagrami momenata savijanja MEd (GSN)");
  PisiReakcije(iz, r);
}

}  // namespace zopra::izvjestaj
