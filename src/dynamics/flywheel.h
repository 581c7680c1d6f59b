// Flywheel analysis of the camshaft torque: the cycle's mean torque, the energy areas of the
// pulses above and below it in their order, the listing shown on the dynamics screen and the
// flywheel torque of column 16.
#pragma once

#include <string>

namespace velmora {

// Fills DS.Fly_Areas and column 16 from column 8 and writes the listing into
// DS.Dynamics.pct_Pict1. Failures are reported as "Fly".
void Fly();

// The listing for the areas held in DS.Fly_Areas, under the current unit labels.
std::string Flywheel_Listing();

} // namespace velmora
