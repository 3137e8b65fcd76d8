// The report's calculation lines as the RTF sets them: Greek letters, indices low, powers and the
// units' squares high, products of symbols with a centred dot; words of the text untouched.
#include "report/ZopraRTF.h"

#include <gtest/gtest.h>

namespace zopra {
namespace {

TEST(RtfFormula, SimboliIndeksiIPotencije) {
  const struct {
    const char* ascii;
    const char* rtf;
  } slucajevi[] = {
      // μEd = MEd / (b·d²·fcd)
      {"mi,Ed = MEd / (b d2 fcd)",
       "\\u956?{\\sub Ed} = M{\\sub Ed} / (b\\'b7d{\\super 2}\\'b7f{\\sub cd})"},
      {"omega = 1 - sqrt(1 - 2 mi,Ed)", "\\u969? = 1 - \\u8730?(1 - 2\\'b7\\u956?{\\sub Ed})"},
      {"lb,rqd = (fi/4)(sigma,sd/fbd)",
       "l{\\sub b,rqd} = (\\u966?/4)(\\u963?{\\sub sd}/f{\\sub bd})"},
      {"fbd = 2,25 eta1 eta2 fctd",
       "f{\\sub bd} = 2,25\\'b7\\u951?{\\sub 1}\\'b7\\u951?{\\sub 2}\\'b7f{\\sub ctd}"},
      {"vmin = 0,035 k^1,5 fck^0,5",
       "v{\\sub min} = 0,035\\'b7k{\\super 1,5}\\'b7f{\\sub ck}{\\super 0,5}"},
      {"(100 rho,l fck)^(1/3)", "(100\\'b7\\u961?{\\sub l}\\'b7f{\\sub ck}){\\super 1/3}"},
      {"zeta = 1 - 0,5 (Mcr/Mk)2", "\\u950? = 1 - 0,5 (M{\\sub cr}/M{\\sub k}){\\super 2}"},
      {"CRd,c = 0,18/gamaC", "C{\\sub Rd,c} = 0,18/\\u947?{\\sub C}"},
      {"As <= fyd;  w = k x p / D", "A{\\sub s} \\u8804? f{\\sub yd};  w = k \\'b7 p / D"},
      // units: squares high, a blank before the unit stays a blank
      {"q = 2,50 kN/m2;  As = 2,51 cm2/m",
       "q = 2,50 kN/m{\\super 2};  A{\\sub s} = 2,51 cm{\\super 2}/m"},
      // Croatian words and numbers are no symbols, and neither is a letter inside a word
      {"alfa1 = 0,7 za kuku; Ldulji / Lkraći",
       "\\u945?{\\sub 1} = 0,7 za kuku; Ldulji / Lkra\\'e6i"},
      {"F_E = VEd a_l / z;  lbd <= t - cnom",
       "F{\\sub E} = V{\\sub Ed}\\'b7a{\\sub l} / z;  l{\\sub bd} \\u8804? t - c{\\sub nom}"},
      {"fi(t, t0) = 2,1 -> zadovoljava", "\\u966?(t, t{\\sub 0}) = 2,1 \\u8594? zadovoljava"},
  };
  for (const auto& s : slucajevi) EXPECT_EQ(RtfFormula(s.ascii), s.rtf) << s.ascii;
}

}  // namespace
}  // namespace zopra
