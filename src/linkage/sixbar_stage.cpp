// The Watt II second stage: a fourbar whose crank is link 4a (rigid with the first stage's
// rocker at O4), coupler link 5 and rocker link 6, on the ground line O4 -> O6. Its angles are
// solved from that ground line and carried back to the linkage frame for storage.
#include "linkage/fourbar_loop.h"
#include "linkage/link_rows.h"
#include "linkage/stage_solvers.h"
#include "state/error_reporter.h"

#include <cmath>

namespace velmora {

namespace {
bool Second_Stage(Linkage_State& s, int p, int& status) {
    const double d = s.Link_1, a = s.Link_4a, b = s.Link_5, c = s.Link_6;
    const double g = s.Ground2_Angle;
    const double P = static_cast<double>(s.Theta4_Rad) + s.Stage2_Delta4_Rad;
    // Every zero divisor of the stage is a position that cannot be solved, not a failure.
    const std::optional<Fourbar_Loop> loop =
        a == 0 || b == 0 || c == 0 ? std::nullopt
                                   : Solve_Fourbar_Loop(a, b, c, s.Ground2_Length, P - g, s.Omega4,
                                                        s.Alpha4, s.Assemflag2);
    if (!loop) {
        Noconnect6(s, s.Theta2_Rad, p, status, 2);
        return false;
    }
    const Fourbar_Loop& L = *loop;
    const double t5 = L.Coupler + g, t6 = L.Rocker + g;
    s.Theta5_Rad = static_cast<float>(L.Coupler), s.Theta6_Rad = static_cast<float>(L.Rocker);
    s.Omega5 = static_cast<float>(L.W_Coupler), s.Omega6 = static_cast<float>(L.W_Rocker);
    s.Alpha5 = static_cast<float>(L.Al_Coupler), s.Alpha6 = static_cast<float>(L.Al_Rocker);
    s.Link_Angle(p, 5) = Stored_Degrees(t5);
    s.Link_Angle(p, 6) = Stored_Degrees(t6);
    s.Link_Omega(p, 5) = s.Omega5, s.Link_Omega(p, 6) = s.Omega6;
    s.Link_Alpha(p, 5) = s.Alpha5, s.Link_Alpha(p, 6) = s.Alpha6;
    s.Joint_XY(p, 3, 0) = static_cast<float>(d + a * std::cos(P));
    s.Joint_XY(p, 3, 1) = static_cast<float>(a * std::sin(P));
    s.Joint_XY(p, 4, 0) = static_cast<float>(s.O6_Rel_X + d + c * std::cos(t6));
    s.Joint_XY(p, 4, 1) = static_cast<float>(s.O6_Rel_Y + c * std::sin(t6));
    s.Joint_XY(p, 5, 0) = s.S3x;
    s.Joint_XY(p, 5, 1) = s.S3y;
    Set_Link_Direction(s, s.Omega2, L.W_Rocker);
    Mark_Row_Solved(s, p);
    return true;
}
} // namespace

bool Calc_Sixbar(Linkage_Parts parts, int p, int& status) {
    // A first stage that did not assemble leaves no rocker position to drive the second stage;
    // its row is already cleared whole.
    if (!Calc_Fourbar(parts, p, status)) return false;
    struct {
        Linkage_State& linkage;
        int p;
        int& status;
        bool solved;
    } call{parts.Linkage, p, status, false};
    Trap("Calc_Sixbar", [&call] { call.solved = Second_Stage(call.linkage, call.p, call.status); });
    if (!call.solved) parts.Linkage.Link_Row_Solved(p) = 0;
    return call.solved;
}

} // namespace velmora
