#include "core/ZopraWoodArmer.h"

#include <algorithm>
#include <cmath>

namespace zopra {

namespace {

// One face. a, b are the two moments taken as tension on that face (sagging for the bottom,
// hogging for the top), t = |mxy|. Where a + t < 0 the face needs nothing across x: a* = 0 and
// b* = b + t²/|a| (and the mirror case); both negative: nothing at all.
void Lice(double a, double b, double t, double& aStar, double& bStar) {
  aStar = a + t;
  bStar = b + t;
  if (aStar < 0 && bStar < 0) {
    aStar = bStar = 0;
  } else if (aStar < 0) {
    aStar = 0;
    bStar = b + t * t / std::fabs(a);  // a < -t <= 0: never a division by zero
  } else if (bStar < 0) {
    bStar = 0;
    aStar = a + t * t / std::fabs(b);
  }
  aStar = std::max(aStar, 0.0);
  bStar = std::max(bStar, 0.0);
}

}  // namespace

TWoodArmer WoodArmer(double mx, double my, double mxy) {
  TWoodArmer w;
  const double t = std::fabs(mxy);
  Lice(mx, my, t, w.DonjiX, w.DonjiY);
  Lice(-mx, -my, t, w.GornjiX, w.GornjiY);
  return w;
}

TMatricaWA WoodArmerMreze(const TRezFD& fd) {
  TMatricaWA m(fd.Mx.size());
  for (std::size_t i = 0; i < fd.Mx.size(); ++i) {
    m[i].resize(fd.Mx[i].size());
    for (std::size_t j = 0; j < fd.Mx[i].size(); ++j)
      m[i][j] = WoodArmer(fd.Mx[i][j], fd.My[i][j], fd.Mxy[i][j]);
  }
  return m;
}

TNajveciWA NajveciWoodArmer(const TRezFD& fd) {
  TNajveciWA n;
  for (std::size_t i = 0; i < fd.Mx.size(); ++i) {
    for (std::size_t j = 0; j < fd.Mx[i].size(); ++j) {
      const TWoodArmer w = WoodArmer(fd.Mx[i][j], fd.My[i][j], fd.Mxy[i][j]);
      n.M.DonjiX = std::max(n.M.DonjiX, w.DonjiX);
      n.M.DonjiY = std::max(n.M.DonjiY, w.DonjiY);
      n.M.GornjiX = std::max(n.M.GornjiX, w.GornjiX);
      n.M.GornjiY = std::max(n.M.GornjiY, w.GornjiY);
      n.MxyMax = std::max(n.MxyMax, std::fabs(fd.Mxy[i][j]));
    }
  }
  return n;
}

}  // namespace zopra
