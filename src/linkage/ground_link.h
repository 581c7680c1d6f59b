// The linkage's ground link (length and angle from the arm's pivot to O4) and its second ground
// pivot S3 (O6 in the ground link's frame) derived from the pivots. One derivation serves the
// linkage screens' field readers, the examples, the unit conversion and the crank frame of a
// solve: derived anywhere in another way (another rounding, another precision), the design held
// values its screen does not, and the screen's first look changed the design.
#pragma once

#include "linkage/linkage_kinds.h"

namespace velmora {

struct Linkage_State;

struct Ground_Link {
    float Link_1 = 0, Theta1 = 0, Theta1_Rad = 0, S3x = 0, S3y = 0;
    bool operator==(const Ground_Link&) const = default;
};

// The ground link's length and angle from the arm's pivot (arm_x, arm_y) to O4.
void Derive_Ground_Line(Ground_Link& g, const Linkage_State& linkage, float arm_x, float arm_y);
// S3: O6 relative to the arm's pivot, turned back by the ground angle g.Theta1.
void Derive_Second_Ground_Pivot(Ground_Link& g, const Linkage_State& linkage, float arm_x,
                                float arm_y);

// The ground link and S3 as the linkage's values hold them.
Ground_Link Ground_Link_Held(const Linkage_State& linkage);
// The ground link and S3 as the screen of kind derives them from the pivots: the pin-jointed
// screen derives both, the sixbar slider's the ground link only, the fourbar slider's neither (its
// ground angle is an input of its own). A part the kind does not derive stays as held.
Ground_Link Ground_Link_Of_Pivots(const Linkage_State& linkage, float arm_x, float arm_y,
                                  Link_Screen_Kind kind);
void Put_Ground_Link(Linkage_State& linkage, const Ground_Link& g);

} // namespace velmora
