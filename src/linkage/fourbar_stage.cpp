// The fourbar stage O2-A-B-O4 in closed form (half-angle solution of the loop equation) and its
// no-connection handler. Angles come out between -pi and pi; one sign picks the branch of both.
#include "linkage/link_rows.h"
#include "linkage/number_text.h"
#include "linkage/stage_solvers.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/ui_port.h"

#include <cmath>

namespace {
constexpr int vbDefaultButton3 = 512;

std::string Noconnect_Text(const std::string& lead, float theta2) {
    return lead + "cannot connect or is indeterminate at Theta2 =  " +
           Double_Text(FNRound(theta2 * Rad_To_Deg, 2)) + " Degrees\r\r" + Noconnect_Choices();
}

int Ask_Noconnect(const std::string& text) {
    return MsgBox(text, vbAbortRetryIgnore + vbExclamation + vbDefaultButton3);
}
} // namespace

const char* Noconnect_Choices() {
    return "Choose Abort to terminate further calculations beyond the current position\r\r"
           "Choose Retry to continue calculating the linkage motion and flag new problem "
           "positions with this message\r\r"
           "Choose Ignore to continue calculating, skipping over new problem positions and "
           "suppressing further messages\r";
}

void Noconnect4(float theta2, int p, int& status) {
    Trap("Noconnect4", [&] {
        if (status != vbIgnore) status = Ask_Noconnect(Noconnect_Text("Linkage ", theta2));
        // The whole row goes, so no value of an earlier calculation is taken as this position's.
        Clear_Link_Row(p);
        DS.Link_Angle(p, 0) = static_cast<float>(FNRound(theta2 * Rad_To_Deg, 2));
    });
}

void Noconnect6(float theta2, int p, int& status, int stage) {
    Trap("Noconnect6", [&] {
        if (status != vbIgnore)
            status = Ask_Noconnect(Noconnect_Text("Stage " + Sign_Padded_Text(stage) +
                                                      " of linkage ",
                                                  theta2));
        DS.Theta3_Rad = DS.Theta4_Rad = DS.Theta5_Rad = DS.Theta6_Rad = 0;
        DS.Omega3 = DS.Omega4 = DS.Omega5 = DS.Omega6 = 0;
        DS.Alpha3 = DS.Alpha4 = DS.Alpha5 = DS.Alpha6 = 0;
        Clear_Link_Row(p);
    });
}

bool Calc_Fourbar(int p, int& status) {
    bool solved = false;
    Trap("Calc_Fourbar", [&] {
        auto& s = DS;
        const double d = s.Link_1, a = s.Link_2, b = s.Link_3, c = s.Link_4;
        if (a == 0 || b == 0 || c == 0) {
            // The constants divide by every moving link: report it as the division it is and
            // stop the calculation.
            s.Calc_Cancel = true;
            throw Run_Time_Error(Err_Division_By_Zero);
        }
        const double t2 = s.Theta2_Rad, s2 = std::sin(t2), c2 = std::cos(t2);
        const double w2 = s.Omega2, al2 = s.Alpha2, sigma = s.Assemflag1;
        const double K1 = d / a, K2 = d / c, K4 = d / b;
        const double K3 = (a * a - b * b + c * c + d * d) / (2 * a * c);
        const double K5 = (c * c - d * d - a * a - b * b) / (2 * a * b);
        const auto no_connect = [&] { Noconnect4(s.Theta2_Rad, p, status); };

        const double A = K3 + c2 - K1 - K2 * c2, B = -2 * s2, C = K1 + K3 - (K2 + 1) * c2;
        const double disc4 = B * B - 4 * A * C;
        if (disc4 < 0 || A == 0) return no_connect();
        const double t4 = 2 * std::atan((-B + sigma * std::sqrt(disc4)) / (2 * A));
        s.Theta4_Rad = static_cast<float>(t4);

        const double D = (K4 + 1) * c2 + K5 - K1, E = -2 * s2, F = (K4 - 1) * c2 + K5 + K1;
        const double disc3 = E * E - 4 * D * F;
        if (disc3 < 0 || D == 0) return no_connect();
        const double t3 = 2 * std::atan((-E + sigma * std::sqrt(disc3)) / (2 * D));
        s.Theta3_Rad = static_cast<float>(t3);

        if (std::sin(t3 - t4) == 0) return no_connect();
        const double w3 = (w2 * a / b) * std::sin(t4 - t2) / std::sin(t3 - t4);
        const double w4 = (w2 * a / c) * std::sin(t2 - t3) / std::sin(t4 - t3);

        const double s3 = std::sin(t3), c3 = std::cos(t3), s4 = std::sin(t4), c4 = std::cos(t4);
        const double Ap = c * s4, Bp = b * s3, Dp = c * c4, Ep = b * c3;
        const double Cp = a * al2 * s2 + a * w2 * w2 * c2 + b * w3 * w3 * c3 - c * w4 * w4 * c4;
        const double Fp = a * al2 * c2 - a * w2 * w2 * s2 - b * w3 * w3 * s3 + c * w4 * w4 * s4;
        const double den = Ap * Ep - Bp * Dp;
        if (den == 0) return no_connect();
        const double al3 = (Cp * Dp - Ap * Fp) / den, al4 = (Cp * Ep - Bp * Fp) / den;
        if (!All_Finite({w3, w4, al3, al4})) return no_connect();
        s.Omega3 = static_cast<float>(w3), s.Omega4 = static_cast<float>(w4);
        s.Alpha3 = static_cast<float>(al3), s.Alpha4 = static_cast<float>(al4);

        s.Link_Angle(p, 2) = Stored_Degrees(t2);
        s.Link_Angle(p, 3) = Stored_Degrees(t3);
        s.Link_Angle(p, 4) = Stored_Degrees(t4);
        s.Link_Omega(p, 2) = s.Omega2, s.Link_Omega(p, 3) = s.Omega3, s.Link_Omega(p, 4) = s.Omega4;
        s.Link_Alpha(p, 2) = s.Alpha2, s.Link_Alpha(p, 3) = s.Alpha3, s.Link_Alpha(p, 4) = s.Alpha4;
        s.Joint_XY(p, 0, 0) = static_cast<float>(a * c2);
        s.Joint_XY(p, 0, 1) = static_cast<float>(a * s2);
        s.Joint_XY(p, 1, 0) = static_cast<float>(d + c * c4);
        s.Joint_XY(p, 1, 1) = static_cast<float>(c * s4);
        s.Joint_XY(p, 2, 0) = static_cast<float>(d);
        s.Joint_XY(p, 2, 1) = 0;
        Set_Link_Direction(w2, w4);
        Mark_Row_Solved(p);
        solved = true;
    });
    return solved;
}
