// Pressure angle of the cam-follower pair at every point of the cycle (column 5 of Cam_Data) for
// radial, barrel and linear cams with translating or oscillating, roller or flat-faced followers,
// and its extremes.
#pragma once

#include "state/design_kinds.h"
#include "state/notice.h"

#include <optional>
#include <string>

namespace velmora {

// Fills column 5 for follower type F, rebuilds the profile unless an
// example is being loaded, then the extremes. A failure is reported, sets Calc_Cancel and leaves
// the profile and the extremes as they were. The boxes of the run come back.
Said Autopress(Follower_Type F);
// Column 5 for an oscillating roller follower on a radial cam; the arm triangle must be current.
void Press_Angle_Oscillating(Said& said);
// The warning for a zero divisor of the oscillating formula at point Point_Index, said into said.
void Press_Angle_Div0_Warning(const std::string& term, Said& said);
// One point of an oscillating follower on a barrel or linear cam: the pressure angle, the arm's
// angle at zero displacement and the arm angle (degrees).
struct Barrel_Angles {
    float Phi, Beta0, A;
};
// Empty while the program starts, and with Calc_Cancel set for a zero arm length or a failure;
// an arcsine argument outside -1..1 sets Calc_Cancel too.
std::optional<Barrel_Angles> Barrel_Phi(int i, float x, float y, float L);
// Extremes of column 5 and the cam angles where they first occur.
void Pressure_Angle_MaxMin();
// The same met row by row from row 0, for a loop that forms the column: the first row starts
// both, and only a value strictly past one replaces it.
struct Phi_Extremes {
    float Max = 0, Min = 0, Max_Angle = 0, Min_Angle = 0;
    void Start(float phi, float theta) { Max = Min = phi, Max_Angle = Min_Angle = theta; }
    void Meet(float phi, float theta) {
        if (phi > Max) Max = phi, Max_Angle = theta;
        if (phi < Min) Min = phi, Min_Angle = theta;
    }
};
// Keeps them as Pressure_Angle_MaxMin does.
void Keep_Phi_Extremes(const Phi_Extremes& e);

} // namespace velmora
