// Kinetostatic follower force, camshaft torque, friction torque and torque integral over the cycle
// (columns 7, 8, 15 and 45), the natural frequencies of the mass on its return spring, and the box
// that asks what to do when a spring-closed follower leaves the cam.
#pragma once

#include "state/notice.h"

#include <string>

namespace velmora {

// Runs the force analysis on the design state, then the flywheel analysis. Inputs are checked
// before any row is written. Ok when every row was computed (Dynamicflag set); not after a
// refused input (saying why, nothing written), a value too large for a Single (saying which, the
// run's columns put back) or an Abort (Calc_Cancel set).
Said Dynamics();
// What a force run shows beside its columns (the extremes of force and torque and their labels,
// the flywheel listing, the natural frequencies), made again from the columns of the table, as a
// run over them left them. A design file keeps the columns but not these: without this, a design
// opened with its forces would show the extremes of the design on view before.
void Force_Extremes_From_Table();

// The separation box for a cam angle in degrees; gives the button pressed: Abort (3), Retry (4)
// or Ignore (5). Callers keep the answer and ask again only while it is Retry.
int Separation_Warning(float theta);
// The same in a run that has already said something (shown first at the screen, state/
// calc_questions.h).
int Separation_Warning(float theta, Said& so_far);
std::string Separation_Text(float theta);
// The words of a run's refusal when it meets a value no Single holds: "The friction torque at
// Theta = 12 deg is too large for the program's numbers.  Please check ..., and calculate again."
// The table is left as it was before the run.
inline constexpr const char* Too_Large_Words = " is too large for the program's numbers.";

// The divisor that takes the lengths of the unit system to metres for the force formulas: 1000
// for mm-kg-N-s, 100 for cm-kg-N-s, 1 for the systems that compute in their own length unit.
double Force_Length_Divisor(int unit_code);

// The units in which the force formulas take their inputs, for the captions beside the boxes:
// mass, force, and the length under spring rates and damping coefficients, which is the metre
// where the design holds centimetres or millimetres (a spring of 15 N/mm is typed as 15000 N/m).
struct Force_Input_Units {
    std::string Mass, Force, Length;
};
Force_Input_Units Force_Input_Units_Of(int unit_code);

} // namespace velmora
