// Flywheel analysis of the camshaft torque: the cycle's mean torque, the energy areas of the
// pulses above and below it in their order, the listing shown on the dynamics screen and the
// flywheel torque of column 16.
#pragma once

#include <optional>
#include <string>

namespace velmora {

// Fills DS.Fly_Areas and column 16 from column 8 and leaves the listing (written when read) in
// DS.Dynamics.pct_Pict1. Failures are reported as "Fly". torque_sum, when the caller has it, is
// the sum of column 8 over rows 0 to Num_Points in row order (as doubles), so the column is not
// summed again.
void Fly(std::optional<double> torque_sum = std::nullopt);
// DS.Fly_Areas and the listing of Fly from column 8, column 16 left as it stands (a design file
// brings it).
void Fly_Listing();

// The listing for the areas held in DS.Fly_Areas, under the current unit labels.
std::string Flywheel_Listing();

} // namespace velmora
