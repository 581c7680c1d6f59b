// Plain number texts of the plot labels.
#include "plots/plot_math.h"

#include "state/columns.h"
#include "state/common_state.h"

#include <cstdio>

namespace velmora {

// Formats label numbers as short text and limits the curvature values a plot draws, leaving the
// results table unchanged.
std::string Plain_Number(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", x);
    std::string s = buf;
    if (s == "-0") s = "0";
    return s;
}

float Drawn_Value(const Common_State& common, int column, int row) {
    const float v = common.Cam_Data(column, row);
    if (column != Col_Radius_Of_Curvature) return v;
    // With a prime radius of 2, a curvature of -35 is drawn as -20.
    const float limit = 10 * common.Prime_Rad;
    return v > limit ? limit : v < -limit ? -limit : v;
}

} // namespace velmora
