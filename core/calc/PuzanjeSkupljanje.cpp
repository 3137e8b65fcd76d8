// Creep coefficient and shrinkage strain of the slab's concrete from its own conditions:
// EN 1992-1-1, 3.1.4 and Annex B, at a mean temperature of 20 °C (no temperature adjustment).
// Ages in days, h0 in mm, strengths in MPa, strains dimensionless.
#include "core/calc/Interno.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zopra {

namespace {

// Values of the standard that a National Annex may set, or that the calculation assumes, in one
// place.
struct TParametriPuzanjaISkupljanja {
  double fcmRazlika = 8.0;                   // fcm = fck + 8 MPa (Table 3.1)
  double fcm0 = 10.0;                        // MPa (B.12)
  double RH0 = 100.0;                        // % (B.12)
  double PocetakSusenja = 7.0;               // ts: age at the end of curing, days
  double MinT0 = 0.5;                        // least adjusted age at loading, days (B.9)
  double AlfaCementa[3] = {-1.0, 0.0, 1.0};  // S, N, R (B.9)
  double AlfaDs1[3] = {3.0, 4.0, 6.0};       // S, N, R (B.11)
  double AlfaDs2[3] = {0.13, 0.12, 0.11};    // S, N, R (B.11)
  // kh over h0 (Table 3.3), linear between, constant beyond the ends.
  double KhH0[4] = {100.0, 200.0, 300.0, 500.0};
  double Kh[4] = {1.0, 0.85, 0.75, 0.70};
};
constexpr TParametriPuzanjaISkupljanja P{};

std::size_t Klasa(std::uint8_t razredCementa) { return razredCementa > 2 ? 1 : razredCementa; }

// (B.8c) alpha1, alpha2, alpha3 for the influence of the concrete strength.
double Alfa1(double fcm) { return std::pow(35.0 / fcm, 0.7); }
double Alfa2(double fcm) { return std::pow(35.0 / fcm, 0.2); }
double Alfa3(double fcm) { return std::pow(35.0 / fcm, 0.5); }

// (B.3a), (B.3b) phi,RH: the relative humidity's factor of the notional creep coefficient.
double FiRH(double rh, double h0, double fcm) {
  const double clan = (1.0 - rh / 100.0) / (0.1 * std::cbrt(h0));
  if (fcm <= 35.0) return 1.0 + clan;
  return (1.0 + clan * Alfa1(fcm)) * Alfa2(fcm);
}

// (B.4) beta(fcm).
double BetaFcm(double fcm) { return 16.8 / std::sqrt(fcm); }

// (B.5) beta(t0).
double BetaT0(double t0) { return 1.0 / (0.1 + std::pow(t0, 0.20)); }

// (B.9) age at loading adjusted for the cement class.
double PrilagodjenaStarost(double t0, std::uint8_t razredCementa) {
  const double alfa = P.AlfaCementa[Klasa(razredCementa)];
  return std::max(t0 * std::pow(9.0 / (2.0 + std::pow(t0, 1.2)) + 1.0, alfa), P.MinT0);
}

// (B.8a), (B.8b) beta,H.
double BetaH(double rh, double h0, double fcm) {
  const double a3 = fcm <= 35.0 ? 1.0 : Alfa3(fcm);
  return std::min(1.5 * (1.0 + std::pow(0.012 * rh, 18)) * h0 + 250.0 * a3, 1500.0 * a3);
}

// (B.7) beta,c(t, t0): the development of creep with time after loading; 1 at t = infinity.
double BetaC(double t, double t0, double betaH) {
  if (std::isinf(t)) return 1.0;
  const double trajanje = t - t0;
  if (!(trajanje > 0)) return 0.0;
  return std::pow(trajanje / (betaH + trajanje), 0.3);
}

// (B.12) beta,RH of the drying shrinkage.
double BetaRH(double rh) { return 1.55 * (1.0 - std::pow(rh / P.RH0, 3)); }

// Table 3.3 kh.
double Kh(double h0) {
  if (h0 <= P.KhH0[0]) return P.Kh[0];
  for (int i = 1; i < 4; ++i) {
    if (h0 <= P.KhH0[i]) {
      const double s = (h0 - P.KhH0[i - 1]) / (P.KhH0[i] - P.KhH0[i - 1]);
      return P.Kh[i - 1] + s * (P.Kh[i] - P.Kh[i - 1]);
    }
  }
  return P.Kh[3];
}

// (3.10) beta,ds(t, ts); 1 at t = infinity.
double BetaDs(double t, double ts, double h0) {
  if (std::isinf(t)) return 1.0;
  const double trajanje = t - ts;
  if (!(trajanje > 0)) return 0.0;
  return trajanje / (trajanje + 0.04 * std::sqrt(h0 * h0 * h0));
}

// (3.13) beta,as(t); 1 at t = infinity.
double BetaAs(double t) { return std::isinf(t) ? 1.0 : 1.0 - std::exp(-0.2 * std::sqrt(t)); }

// (3.12) eps,ca(infinity).
double AutogenoKonacno(double fck) { return 2.5 * std::max(fck - 10.0, 0.0) * 1e-6; }

}  // namespace

double NazivnaVelicina(double hMm, bool obaLica) {
  // Per metre of slab: Ac = 1000 h, and the perimeter exposed to drying is one or both faces.
  const double ac = 1000.0 * hMm, u = obaLica ? 2000.0 : 1000.0;
  return 2.0 * ac / u;
}

double SrednjaCvrstoca(double fck) { return fck + P.fcmRazlika; }

double KoeficijentPuzanja(double fck, double rh, double h0, std::uint8_t razredCementa, double t0,
                          double t) {
  const double fcm = SrednjaCvrstoca(fck);
  // (B.2) the notional creep coefficient, with the age at loading adjusted for the cement.
  const double fi0 =
      FiRH(rh, h0, fcm) * BetaFcm(fcm) * BetaT0(PrilagodjenaStarost(t0, razredCementa));
  // (B.1) phi(t, t0), the duration counted from the actual age at loading.
  return fi0 * BetaC(t, t0, BetaH(rh, h0, fcm));
}

double OsnovnoSkupljanjeSusenjem(double fck, double rh, std::uint8_t razredCementa) {
  const std::size_t k = Klasa(razredCementa);
  const double fcm = SrednjaCvrstoca(fck);
  // (B.11) eps,cd,0.
  return 0.85 * (220.0 + 110.0 * P.AlfaDs1[k]) * std::exp(-P.AlfaDs2[k] * fcm / P.fcm0) * 1e-6 *
         BetaRH(rh);
}

double SkupljanjeSusenjem(double fck, double rh, double h0, std::uint8_t razredCementa, double t) {
  // (3.9) eps,cd(t) = beta,ds(t, ts) kh eps,cd,0.
  return BetaDs(t, P.PocetakSusenja, h0) * Kh(h0) *
         OsnovnoSkupljanjeSusenjem(fck, rh, razredCementa);
}

double AutogenoSkupljanje(double fck, double t) {
  // (3.11) eps,ca(t) = beta,as(t) eps,ca(infinity).
  return BetaAs(t) * AutogenoKonacno(fck);
}

double PocetakSusenja() { return P.PocetakSusenja; }

}  // namespace zopra
