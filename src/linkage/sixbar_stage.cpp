// The Watt II second stage: a fourbar whose crank is link 4a (rigid with the first stage's
// rocker at O4), coupler link 5 and rocker link 6, on the ground line O4 -> O6. Its angles are
// solved from that ground line and carried back to the linkage frame for storage.
#include "linkage/link_rows.h"
#include "linkage/stage_solvers.h"
#include "state/design_state.h"
#include "state/error_reporter.h"

#include <cmath>

bool Calc_Sixbar(int p, int& status) {
    // A first stage that did not assemble leaves no rocker position to drive the second stage;
    // its row is already cleared whole.
    if (!Calc_Fourbar(p, status)) return false;
    bool solved = false;
    Trap("Calc_Sixbar", [&] {
        auto& s = DS;
        const double d = s.Link_1, a = s.Link_4a, b = s.Link_5, c = s.Link_6;
        const double dp = s.Ground2_Length, g = s.Ground2_Angle, sigma = s.Assemflag2;
        const auto no_connect = [&] { Noconnect6(s.Theta2_Rad, p, status, 2); };
        // Every zero divisor of the stage is a position that cannot be solved, not a crash.
        if (a == 0 || b == 0 || c == 0) return no_connect();

        const double P = static_cast<double>(s.Theta4_Rad) + s.Stage2_Delta4_Rad;
        const double q = P - g, sq = std::sin(q), cq = std::cos(q);
        const double K1 = dp / a, K2 = dp / c, K4 = dp / b;
        const double K3 = (a * a - b * b + c * c + dp * dp) / (2 * a * c);
        const double K5 = (c * c - dp * dp - a * a - b * b) / (2 * a * b);

        const double A = K3 + cq - K1 - K2 * cq, B = -2 * sq, C = K3 + K1 - (K2 + 1) * cq;
        const double disc6 = B * B - 4 * A * C;
        if (disc6 < 0 || A == 0) return no_connect();
        const double th6 = 2 * std::atan((-B + sigma * std::sqrt(disc6)) / (2 * A));
        const double D = (K4 + 1) * cq + K5 - K1, E = -2 * sq, F = (K4 - 1) * cq + K5 + K1;
        const double disc5 = E * E - 4 * D * F;
        if (disc5 < 0 || D == 0) return no_connect();
        const double th5 = 2 * std::atan((-E + sigma * std::sqrt(disc5)) / (2 * D));
        const double t5 = th5 + g, t6 = th6 + g;

        if (std::sin(t5 - t6) == 0) return no_connect();
        const double w4 = s.Omega4, al4 = s.Alpha4;
        const double w5 = (w4 * a / b) * std::sin(t6 - P) / std::sin(t5 - t6);
        const double w6 = (w4 * a / c) * std::sin(P - t5) / std::sin(t6 - t5);
        const double Ap = c * std::sin(t6), Bp = b * std::sin(t5);
        const double Dp = c * std::cos(t6), Ep = b * std::cos(t5);
        const double Cp = a * w4 * w4 * std::cos(P) + a * al4 * std::sin(P) +
                          b * w5 * w5 * std::cos(t5) - c * w6 * w6 * std::cos(t6);
        const double Fp = a * al4 * std::cos(P) - a * w4 * w4 * std::sin(P) -
                          b * w5 * w5 * std::sin(t5) + c * w6 * w6 * std::sin(t6);
        const double den = Ep * Ap - Dp * Bp;
        if (den == 0) return no_connect();
        const double al5 = (Dp * Cp - Fp * Ap) / den, al6 = (Ep * Cp - Bp * Fp) / den;
        if (!All_Finite({w5, w6, al5, al6})) return no_connect();

        s.Theta5_Rad = static_cast<float>(th5), s.Theta6_Rad = static_cast<float>(th6);
        s.Omega5 = static_cast<float>(w5), s.Omega6 = static_cast<float>(w6);
        s.Alpha5 = static_cast<float>(al5), s.Alpha6 = static_cast<float>(al6);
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
        Set_Link_Direction(s.Omega2, w6);
        Mark_Row_Solved(p);
        solved = true;
    });
    if (!solved) DS.Link_Row_Solved(p) = 0;
    return solved;
}
