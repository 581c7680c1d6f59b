// Reflection of the links' masses and stiffnesses to the follower roller by kinetic and strain
// energy: grounded links become inertias about their pivots, couplers are lumped onto their two
// joints, each stage is carried to its input by the square of its velocity ratio, and the input
// link's result goes to the roller by (input-link length / arm radius) squared.
#pragma once

#include "state/notice.h"
#include "state/vb_array.h"

#include <array>
#include <optional>
#include <vector>

namespace velmora {

// The stage velocity ratios of the solved linkage: stage 1 is output rocker (or slider) over
// crank, stage 2 the sixbar's output over link 4. Mode 1 the mean over the solved rows where the
// stage's input moves, mode 2 the largest magnitude; 0 when nothing qualifies or for another mode.
// A slider's ratio is its speed over the driving link's angular velocity, in the length unit.
std::array<float, 3> Stage_Ratios(int mode);

// The links' masses reflected to the follower: the whole (Mass) and its split for the two-mass
// model (Mass_m 1, the input link's share, and 2, the rest).
struct Reflected_Mass {
    float Mass, Mass_1, Mass_2;
};
// Empty after a reported failure. A coupler triangle that cannot close keeps the side of the
// link before it and says so into said.
std::optional<Reflected_Mass> Link_Mass_Properties(const VB_Array2<float>& cg,
                                                   const std::array<float, 7>& mass,
                                                   const std::array<float, 7>& inertia, int mode,
                                                   Said& said);
// The links' stiffness reflected to the follower (Eff_Stiffness), or none, with the reason for a
// zero stiffness in Notices (a failure is reported): no stiffness is then to be applied.
struct Spring_Reflection {
    std::optional<float> Stiffness;
    std::vector<Notice> Notices;
};
Spring_Reflection Link_Spring_Properties(int mode, const std::array<float, 7>& stiffness);

} // namespace velmora
