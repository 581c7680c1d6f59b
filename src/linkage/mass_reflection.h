// Reflection of the links' masses and stiffnesses to the follower roller by kinetic and strain
// energy: grounded links become inertias about their pivots, couplers are lumped onto their two
// joints, each stage is carried to its input by the square of its velocity ratio, and the input
// link's result goes to the roller by (input-link length / arm radius) squared.
#pragma once

#include "state/vb_array.h"

#include <array>

namespace velmora {

// The stage velocity ratios of the solved linkage: stage 1 is output rocker (or slider) over
// crank, stage 2 the sixbar's output over link 4. Mode 1 the mean over the solved rows where the
// stage's input moves, mode 2 the largest magnitude; 0 when nothing qualifies or for another mode.
// A slider's ratio is its speed over the driving link's angular velocity, in the length unit.
std::array<float, 3> Stage_Ratios(int mode);

// Writes result (Mass), two_mass (Mass_m 1 and 2) only when the whole calculation succeeds;
// returns false after a reported failure, with nothing changed.
bool Link_Mass_Properties(const VB_Array2<float>& cg, const std::array<float, 7>& mass,
                          const std::array<float, 7>& inertia, int mode,
                          std::array<float, 3>& two_mass, float& result);
// Writes result (Eff_Stiffness) and returns true, or shows why not (a zero stiffness, a failure)
// and returns false with result unchanged: no stiffness is then to be applied.
bool Link_Spring_Properties(int mode, const std::array<float, 7>& stiffness, float& result);

} // namespace velmora
