// Small numeric helpers of the plot and print routines: rounding half to even, the label decimals
// chosen by a plot's amplitude and checked access to the name tables.
#pragma once

#include "state/run_time_error.h"

#include <cmath>
#include <string>

namespace velmora {

struct Common_State;

// Nearest whole number, halves to the even neighbour; beyond the int range is an overflow.
inline int Round_Even(double x) {
    if (!std::isfinite(x) || std::abs(x) > 2147483647.0) throw Run_Time_Error(Err_Overflow);
    return static_cast<int>(std::nearbyint(x));
}

// Decimals of the number labels of a picture plot with amplitude peak.
inline int Peak_Decimals(float peak) {
    if (peak >= 1000) return 0;
    if (peak >= 100) return 1;
    if (peak >= 10) return 2;
    return 3;
}

// Element i of a name table or array; a miss is failure 9, as the old arrays raised it.
template <class A> auto& Checked_At(A& a, int i) {
    if (i < 0 || static_cast<size_t>(i) >= a.size()) throw Run_Time_Error(Err_Subscript);
    return a[static_cast<size_t>(i)];
}

// The plain text of a number: up to 7 significant digits, no leading blank ("60", "7.5").
std::string Plain_Number(double x);

// The value a plot draws of a results column (of common.Cam_Data) at a row. The radius of
// curvature is kept true in the table (the contact stress rests on it) and only its picture is
// held to 10 times the prime radius, where straight stretches and near-flat arcs would flatten
// everything else.
float Drawn_Value(const Common_State& common, int column, int row);

} // namespace velmora
