// Row-level helpers shared by the stage solvers.
#include "linkage/link_rows.h"

#include "linkage/linkage_state.h"
#include "state/constants.h"

#include <cmath>
#include <initializer_list>

namespace velmora {

float Stored_Degrees(double rad) {
    // Modulo's one-turn rule (a - 360 only above 360), inline: this runs for every link at every
    // cam point, and nothing in it can fail.
    const float deg = static_cast<float>(rad * Rad_To_Deg);
    return deg > 360.0f ? deg - 360.0f : deg;
}

void Clear_Link_Row(Linkage_State& linkage, int p) {
    Linkage_State& s = linkage;
    for (int k = 1; k <= 7; ++k) s.Link_Angle(p, k) = 0;
    for (int k = 0; k <= 6; ++k) s.Link_Omega(p, k) = s.Link_Alpha(p, k) = 0;
    for (int j = 0; j <= 5; ++j) s.Joint_XY(p, j, 0) = s.Joint_XY(p, j, 1) = 0;
    s.Link_Row_Solved(p) = 0;
}

void Mark_Row_Solved(Linkage_State& linkage, int p) {
    linkage.Link_Row_Solved(p) = 1;
    linkage.Position_Solved = true;
}

void Set_Link_Direction(Linkage_State& linkage, double w_in, double w_out) {
    if (w_in == 0) return;
    const auto sign = [](double x) { return (x > 0) - (x < 0); };
    linkage.Link_Direction = sign(w_in) == sign(w_out) ? 1 : -1;
}

bool All_Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v) || std::fabs(v) > 3.4e38) return false;
    return true;
}

} // namespace velmora
