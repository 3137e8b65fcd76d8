// The reinforcement plan as a printed document's figure takes it: at a standard scale with texts
// of a chosen printed height.
#pragma once

#include "drawing/ZopraCrtez.h"

namespace zopra {

// The reinforcement plan without its schedules, meant to be printed at 1:mjerilo (its titles
// state it, its section as much larger as on the sheet) with standard texts visinaTekstaMm high on
// paper (marks' numbers 0,9 of that). Its TCrtez::Mjerilo is the scale at which its texts would be
// 2,5 mm. jedanIspodDrugog sets the top plan under the bottom plan (section A-A under both) in
// place of beside it, for a page too narrow for the two side by side.
void CrtajNacrtArmatureZaTisak(const TUlaz& ulaz, const TRezultat& rez, TCrtez& crtez,
                               const TKatalogMreza& katalog, double mjerilo, double visinaTekstaMm,
                               bool jedanIspodDrugog = false);
// The same plan without its labels and their leaders, nothing placed: the linework, which every
// placement keeps where it is. Its extents are the least the placed plan can take at that scale.
void CrtajCrteNacrtaZaTisak(const TUlaz& ulaz, const TRezultat& rez, TCrtez& crtez,
                            const TKatalogMreza& katalog, double mjerilo, double visinaTekstaMm,
                            bool jedanIspodDrugog = false);

}  // namespace zopra
