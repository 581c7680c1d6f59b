// Unit systems (1 in, 2 ft, 3 m, 4 cm, 5 mm): unit words and labels of every plot variable and
// the displayed decimals. The conversion of the whole design is in design/units.h.
#pragma once

#include <array>
#include <string>

namespace velmora {

// Unit words of a system (1 in, 2 ft, 3 m, 4 cm, 5 mm); empty for a code outside 1..5.
struct Unit_Words {
    std::string Length, Force, Mass, Stress;
};
Unit_Words Units_Of(int unit_code);
std::string Unit_System_Name(int unit_code); // "mm-kg-N-s"; empty outside 1..5

// Fills labels(0..n) with the unit label of every plot variable for the unit system, the follower
// motion and the time base, and names jerk and ping for the time base. A failure is reported as
// "CamUnits in mod_Main"; the labels copied before it stay.
void CamUnits(int unit_code, std::array<std::string, 61>& labels, int n);
// The six displayed decimals of the system; a code outside 1..5 changes nothing.
void Set_Unit_Decimals(int unit_code);

} // namespace velmora
