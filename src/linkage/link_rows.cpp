// Row-level helpers shared by the stage solvers.
#include "linkage/link_rows.h"

#include "state/constants.h"
#include "state/design_state.h"

#include <cmath>
#include <initializer_list>

namespace velmora {

float Stored_Degrees(double rad) {
    // Modulo's one-turn rule (a - 360 only above 360), inline: this runs for every link at every
    // cam point, and nothing in it can fail.
    const float deg = static_cast<float>(rad * Rad_To_Deg);
    return deg > 360.0f ? deg - 360.0f : deg;
}

void Clear_Link_Row(int p) {
    for (int k = 1; k <= 7; ++k) DS.Link_Angle(p, k) = 0;
    for (int k = 0; k <= 6; ++k) DS.Link_Omega(p, k) = DS.Link_Alpha(p, k) = 0;
    for (int j = 0; j <= 5; ++j) DS.Joint_XY(p, j, 0) = DS.Joint_XY(p, j, 1) = 0;
    DS.Link_Row_Solved(p) = 0;
}

void Mark_Row_Solved(int p) {
    DS.Link_Row_Solved(p) = 1;
    DS.Position_Solved = true;
}

void Set_Link_Direction(double w_in, double w_out) {
    if (w_in == 0) return;
    const auto sign = [](double x) { return (x > 0) - (x < 0); };
    DS.Link_Direction = sign(w_in) == sign(w_out) ? 1 : -1;
}

bool All_Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v) || std::fabs(v) > 3.4e38) return false;
    return true;
}

} // namespace velmora
