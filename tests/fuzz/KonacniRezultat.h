// Walks every floating-point number of a calculation result, so that a fuzz target can insist
// that a slab which passed validation never gives NaN or infinity anywhere in its design.
#pragma once

#include "core/ZopraCalc.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

namespace zopra::test {

class TProvjeraKonacnosti {
 public:
  // The name of the first number that is not finite, or nothing.
  std::optional<std::string> Prvi(const TRezultat& r) {
    Brojevi("materijali",
            {r.fcd, r.fyd, r.fctm, r.fctk005, r.fctd, r.Ecm, r.EcEff, r.Es, r.AlfaE, r.MiLim});
    Brojevi("opterecenje", {r.gVl, r.gk, r.pEd, r.pk, r.pqp, r.Omjer, r.Lmin, r.Lmax});
    Brojevi("FD", {r.FD.Dx, r.FD.Dy, r.FD.Lx, r.FD.Ly, r.FD.Nu, r.FD.WMax, r.FD.MxMax, r.FD.MyMax});
    Matrica("FD.W", r.FD.W);
    Matrica("FD.Mx", r.FD.Mx);
    Matrica("FD.My", r.FD.My);
    Matrica("FD.Mxy", r.FD.Mxy);
    for (int i = 1; i <= 4; ++i) {
      Brojevi("rub " + std::to_string(i),
              {r.FD.MRub.v[Ind(i)], r.FD.VRub.v[Ind(i)], r.kMRub.v[Ind(i)], r.kVRub.v[Ind(i)],
               r.VEd.v[Ind(i)], r.VRdc.v[Ind(i)], r.dV.v[Ind(i)], r.RoL.v[Ind(i)]});
    }
    Brojevi("koeficijenti", {r.kMx, r.kMy, r.kW, r.Ni, r.KrutostD, r.kMxOslobodjeno,
                             r.kMyOslobodjeno, r.kWOslobodjeno, r.qEdPola, r.qkPola, r.qqpPola});
    for (const TLokacija& l : r.Lok) Lokacija(l);
    Brojevi("progib", {r.wEl, r.wI, r.wII, r.Zeta, r.w, r.wLim, r.McrW, r.MqpW, r.III, r.LdStv,
                       r.LdGr, r.KSustava});
    Brojevi("puzanje i skupljanje",
            {r.h0, r.PuzanjeIzracunato, r.EpsCd, r.EpsCa, r.EpsCsIzracunato, r.Puzanje, r.EpsCs,
             r.MkW, r.KapaCsI, r.KapaCsII, r.KapaCs, r.KoefSkupljanja, r.wCs, r.PuzanjePregrada,
             r.EpsCsPregrada, r.wDoPregrada, r.wPregrade, r.wLimPregrade});
    for (const TPozicija& p : r.Pozicije) {
      Brojevi("pozicija " + std::to_string(p.Broj),
              {p.Fi, p.Duljina, p.KukaA, p.KukaB, p.Razmak, p.X1, p.Y1, p.X2, p.Y2, p.KorakX,
               p.KorakY, p.Visina});
    }
    for (const TListMreze& l : r.Listovi) Brojevi("list mreze", {l.X, l.Y, l.Dx, l.Dy, l.Visina});
    for (const TMrezaStavka& m : r.MrezeRekap) Brojevi("rekapitulacija mreza", {m.Masa});
    for (const TSipkaStavka& s : r.SipkeRekap) {
      Brojevi("rekapitulacija sipki", {s.Fi, s.Duljina, s.Masa});
    }
    for (const TTocka& t : r.JahaciTocke) Brojevi("jahac", {t.X, t.Y});
    Brojevi("kolicine", {r.HJahaca, r.AJahaca, r.MasaSipki, r.MasaMreza, r.VBetona, r.AOplate});
    return Prvi_;
  }

 private:
  static std::size_t Ind(int i) { return static_cast<std::size_t>(i - 1); }

  void Brojevi(const std::string& gdje, std::initializer_list<double> brojevi) {
    std::size_t k = 0;
    for (const double x : brojevi) {
      if (!Prvi_ && !std::isfinite(x)) Prvi_ = gdje + " [" + std::to_string(k) + "]";
      ++k;
    }
  }

  void Matrica(const std::string& gdje, const TMatrica& m) {
    for (const auto& red : m) {
      for (const double x : red) {
        if (!Prvi_ && !std::isfinite(x)) Prvi_ = gdje;
      }
    }
  }

  void Lokacija(const TLokacija& l) {
    Brojevi("lokacija " + l.Naziv, {l.k,
                                    l.MEd,
                                    l.Mk,
                                    l.Mqp,
                                    l.d,
                                    l.MiEd,
                                    l.Omega,
                                    l.Ksi,
                                    l.z,
                                    l.As1,
                                    l.AsMin,
                                    l.AsMax,
                                    l.AsPotr,
                                    l.sMax,
                                    l.Fi,
                                    l.Razmak,
                                    l.AsMreze,
                                    l.AsSipki,
                                    l.AsStv,
                                    l.FiEkv,
                                    l.FiRazdjelne,
                                    l.RazmakRazdjelne,
                                    l.SigmaS,
                                    l.SigmaSk,
                                    l.SigmaC,
                                    l.x,
                                    l.wk,
                                    l.SrMax,
                                    l.Mcr,
                                    l.FiU,
                                    l.RazmakU,
                                    l.DuljinaU,
                                    l.DuljinaPolje,
                                    l.DuljinaSusjed,
                                    l.VisinaKuke});
  }

  std::optional<std::string> Prvi_;
};

}  // namespace zopra::test
