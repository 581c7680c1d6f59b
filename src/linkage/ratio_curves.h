// The output/input ratio curves of a solved cycle: position, velocity and acceleration of the
// linkage's output and of its input crank, each made dimensionless over the cycle, and their
// ratios point by point (Link_Ratio_1..3).
#pragma once

namespace velmora {

struct Linkage_State;

// Over points 0..last_point of the linkage's results. Extremes are taken over the rows the last
// calculation solved (all rows when none is marked); rows it did not solve get ratios interpolated
// between their solved neighbours.
void Normalize_Ratios(Linkage_State& linkage, int last_point);

} // namespace velmora
