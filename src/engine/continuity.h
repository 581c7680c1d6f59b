// The continuity check of a motion program: the largest jumps of displacement, velocity and
// acceleration at every joint of the segments, the closing joint from the last to the first
// included, against an absolute tolerance of 0.001 in the table's units.
#pragma once

#include "state/vb_array.h"

#include <array>

namespace velmora {

constexpr float Continuity_Tolerance = 0.001f;

// ok: no jump above the tolerance; jump(q): the largest jump of S (0), V (1) and A (2) over the
// segments 1..segments of Firstlast (segment, 1 first / 2 last, quantity). Jerk is not
// examined. Failures are reported as "ContinuityCheck"; ok and jump keep what was written.
void ContinuityCheck(const VB_Array3<float>& Firstlast, int segments, bool& ok,
                     std::array<float, 3>& jump);

} // namespace velmora
