// The closed-form fourbar loop shared by the first stage (crank O2-A, coupler, rocker at O4) and
// the Watt II second stage (link 4a at O4, link 5, link 6 at O6): positions by the half-angle
// solution of the loop equation, rates and accelerations from its first and second derivatives.
// Angles are measured from the stage's own ground line (pivot of the crank -> pivot of the rocker).
#pragma once

#include <optional>

namespace velmora {

struct Fourbar_Loop {
    double Coupler = 0, Rocker = 0; // angles in radians, between -pi and pi
    double Sin_Coupler = 0, Cos_Coupler = 0, Sin_Rocker = 0, Cos_Rocker = 0;
    double W_Coupler = 0, W_Rocker = 0, Al_Coupler = 0, Al_Rocker = 0;
};

// a crank, b coupler, c rocker (all non-zero), d ground; q crank angle with rate w and
// acceleration al; sigma -1 open, +1 crossed. Empty when the loop cannot close at q (negative
// discriminant, a zero leading coefficient, coupler and rocker in line, a singular acceleration
// system or rates beyond single precision).
std::optional<Fourbar_Loop> Solve_Fourbar_Loop(double a, double b, double c, double d, double q,
                                               double w, double al, int sigma);

} // namespace velmora
