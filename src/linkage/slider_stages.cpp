// The offset slider-crank in closed form and the two slider kinds built on it: the fourbar slider
// (the arm's crank drives the slider-crank) and the sixbar slider (a fourbar whose link 4a does).
#include "linkage/link_rows.h"
#include "linkage/stage_solvers.h"
#include "state/constants.h"
#include "state/error_reporter.h"
#include "state/numeric.h"

#include <cmath>

namespace velmora {

// The coupler angle is measured from the slider pin B to the crank pin A, so closing the loop
// across the slider line gives b*sin(t3) = a*sin(t) - c. Differentiating that once and twice
// yields the coupler's rate and acceleration, and the same derivatives of d = a*cos(t) - b*cos(t3)
// yield the slider's. Calc_Slider_4 and Calc_SixSlide both rely on this and only choose the crank,
// the frame and where the results are stored.
std::optional<Slider_Position> Slider_Lite(bool& cancel, int branch, float t, float w, float al,
                                           float a, float b, float c) {
    // Declared outside the lambda, so an early return inside it leaves this empty and the caller
    // sees the failure.
    std::optional<Slider_Position> solved;
    Trap("Slider_Lite", [&] {
        // A zero crank or coupler is bad data: the driver stops with its message. Tested before
        // the division it would otherwise fail in.
        if (static_cast<double>(a) * b == 0) {
            cancel = true;
            return;
        }
        const double ct = std::cos(t), st = std::sin(t);
        const float s = static_cast<float>((a * st - c) / b);
        float t3 = 0;
        // Both branches have the same sine and opposite cosines, which puts B on opposite sides of
        // A. With a = 1, b = 2, c = 0 and t = 90 degrees, s is 0.5: branch 1 gives 150 degrees and
        // d = +1.73, branch 2 gives 30 degrees and d = -1.73. The negated comparison also rejects
        // a NaN.
        if (branch == 1 || branch == 2) {
            // The coupler cannot reach the slider line: the arcsine's own domain test.
            if (!(1.0f - s * s >= 0.0f)) cancel = true;
            t3 = branch == 1 ? static_cast<float>(FNArcSin(-s) + Pi)
                             : static_cast<float>(FNArcSin(s));
        }
        // This also stops a call that arrived with cancel already set.
        if (cancel) return;
        const double c3 = std::cos(t3), s3 = std::sin(t3);
        // The coupler square to the slider line leaves its rate undefined.
        if (c3 == 0) {
            cancel = true;
            return;
        }
        const double W3 = (static_cast<double>(a) / b) * (ct / c3) * w;
        const double AL3 =
            (al * a * ct - static_cast<double>(w) * w * a * st + W3 * W3 * b * s3) / (b * c3);
        const double d = a * ct - b * c3;
        const double V = -a * w * st + W3 * b * s3;
        const double Fv =
            -a * (al * st + static_cast<double>(w) * w * ct) + b * (AL3 * s3 + W3 * W3 * c3);
        // A nearly square coupler can pass the zero test and still overflow the divisions, so the
        // rates are checked before a result exists.
        if (!All_Finite({W3, AL3, V, Fv})) {
            cancel = true;
            return;
        }
        Slider_Position& out = solved.emplace();
        out.T3 = t3, out.W3 = static_cast<float>(W3), out.Al3 = static_cast<float>(AL3);
        out.V = static_cast<float>(V), out.F = static_cast<float>(Fv);
        out.Ax = static_cast<float>(a * ct), out.Ay = static_cast<float>(a * st);
        out.Bx = static_cast<float>(d), out.By = c;
    });
    return solved;
}

// Link 4 is the slider here: Link_4 is passed as the offset, and column 4 of the row holds
// position, velocity and acceleration along the line instead of angular values. Nothing in the row
// is written unless Slider_Lite succeeds.
bool Calc_Slider_4(Linkage_Parts parts, int p, int& /*status*/) {
    bool solved = false;
    Trap("Calc_Slider_4", [&] {
        Linkage_State& s = parts.Linkage;
        const std::optional<Slider_Position> slider =
            Slider_Lite(parts.Common.Calc_Cancel, s.Open_Cross_1, s.Theta2_Rad, s.Omega2, s.Alpha2,
                        s.Link_2, s.Link_3, s.Link_4);
        if (!slider) return;
        const Slider_Position& q = *slider;
        s.Theta3_Rad = q.T3, s.Omega3 = q.W3, s.Alpha3 = q.Al3;
        s.Link_Angle(p, 2) = Stored_Degrees(s.Theta2_Rad);
        s.Link_Angle(p, 3) = Stored_Degrees(s.Theta3_Rad);
        s.Link_Angle(p, 4) = q.Bx;
        s.Link_Omega(p, 2) = s.Omega2, s.Link_Omega(p, 3) = s.Omega3, s.Link_Omega(p, 4) = q.V;
        s.Link_Alpha(p, 2) = s.Alpha2, s.Link_Alpha(p, 3) = s.Alpha3, s.Link_Alpha(p, 4) = q.F;
        s.Joint_XY(p, 0, 0) = q.Ax, s.Joint_XY(p, 0, 1) = q.Ay;
        s.Joint_XY(p, 1, 0) = q.Bx, s.Joint_XY(p, 1, 1) = q.By;
        // The slider's velocity stands where the linkages with a rocker pass its angular rate.
        Set_Link_Direction(s, s.Omega2, q.V);
        Mark_Row_Solved(s, p);
        parts.Common.Units_Changed = false;
        solved = true;
    });
    return solved;
}

bool Calc_SixSlide(Linkage_Parts parts, int p, int& status) {
    // As in the sixbar, the slider stage needs a first stage that assembled.
    if (!Calc_Fourbar(parts, p, status) || parts.Common.Calc_Cancel) return false;
    bool solved = false;
    Trap("Calc_SixSlide", [&] {
        Linkage_State& s = parts.Linkage;
        // Measured from the slider line, as Slider_Lite expects: 20 + 100 - 30 degrees gives 90.
        // The offsets are taken as constant, so Omega4 and Alpha4 pass unchanged.
        const float t = s.Delta4_Rad + s.Theta4_Rad - s.Slider_Angle_Rad;
        const std::optional<Slider_Position> slider =
            Slider_Lite(parts.Common.Calc_Cancel, s.Open_Cross_2, t, s.Omega4, s.Alpha4, s.Link_4a,
                        s.Link_5, s.Offset6);
        if (!slider) return;
        const Slider_Position& q = *slider;
        s.Theta5_Rad = q.T3, s.Omega5 = q.W3, s.Alpha5 = q.Al3;
        const float v = q.V, f = q.F;
        // The distance along the slider line, taken before the pins are rotated.
        s.Link_Angle(p, 6) = q.Bx;
        // Rotate is given the slider angle in degrees, while the crank angle above used radians.
        const Plane_Point C = Rotate(q.Ax, q.Ay, s.Slider_Angle_Deg, 1);
        const Plane_Point D = Rotate(q.Bx, q.By, s.Slider_Angle_Deg, 1);
        s.Link_Angle(p, 2) = Stored_Degrees(s.Theta2_Rad);
        s.Link_Angle(p, 3) = Stored_Degrees(s.Theta3_Rad);
        s.Link_Angle(p, 4) = Stored_Degrees(s.Theta4_Rad);
        s.Link_Angle(p, 5) = Stored_Degrees(s.Theta5_Rad);
        // Entry k - 2 belongs to link k, so the last entry puts the slider's linear rate in column
        // 6.
        const float w[] = {s.Omega2, s.Omega3, s.Omega4, s.Omega5, v};
        const float al[] = {s.Alpha2, s.Alpha3, s.Alpha4, s.Alpha5, f};
        for (int k = 2; k <= 6; ++k) s.Link_Omega(p, k) = w[k - 2], s.Link_Alpha(p, k) = al[k - 2];
        s.Joint_XY(p, 2, 0) = s.Link_1, s.Joint_XY(p, 2, 1) = 0;
        s.Joint_XY(p, 4, 0) = C.X, s.Joint_XY(p, 4, 1) = C.Y;
        s.Joint_XY(p, 5, 0) = D.X, s.Joint_XY(p, 5, 1) = D.Y;
        Set_Link_Direction(s, s.Omega2, v);
        Mark_Row_Solved(s, p);
        parts.Common.Units_Changed = false;
        solved = true;
    });
    // The first stage may have succeeded, so the row's flag is cleared here when the slider stage
    // did not.
    if (!solved) parts.Linkage.Link_Row_Solved(p) = 0;
    return solved;
}

} // namespace velmora
