// The pressure angle: translating followers from the offset and the slope of the motion,
// oscillating followers from the arm triangle, barrel and linear cams from the developed track.
#include "sizing/pressure_angle.h"

#include "sizing/arm_geometry.h"
#include "sizing/barrel_profile.h"
#include "sizing/cam_profile.h"
#include "sizing/sizing_point.h"
#include "state/columns.h"
#include "state/constants.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <cmath>

namespace velmora {

namespace {
// pi/2 as the single-precision constant the oscillating formula was defined with.
constexpr double Half_Pi_Single = 1.570796371;

// Rows run from 0 to Num_Points inclusive, so Num_Points + 1 values are written; with Num_Points =
// 360 the last one is row 360.
void Fill_Column(int col, float value) {
    const int n = DS.Num_Points;
    const auto out = DS.Cam_Data.Run(col, 0, n);
    for (int i = 0; i <= n; ++i) out[i] = value;
}

// Each angle is formed from the displacement, the slope per radian and the fixed distances d0 and
// offset. d0 is the roller centre's height above the cam centre, along the line of motion, at zero
// displacement: a prime radius of 5 with an offset of 3 gives 4.
void Translating_Radial_Roller() {
    const Motion_Columns m = Motion_Source();
    const float offset = Conjugate_Offset();
    const float d0 = To_Single(Checked_Sqrt(DS.Prime_Rad * DS.Prime_Rad - offset * offset));
    const int n = DS.Num_Points;
    const auto S = DS.Cam_Data.Run(m.S, 0, n), V = DS.Cam_Data.Run(m.V, 0, n);
    const auto phi = DS.Cam_Data.Run(Col_Pressure_Angle, 0, n);
    for (int i = 0; i <= n; ++i) {
        const float s = Conjugate_S(S[i]);
        const std::optional<float> v = Per_Radian(Conjugate_D(V[i]), 1);
        // Without a per-radian velocity the row keeps the value it already held, and the loop goes
        // on.
        if (!v) continue;
        phi[i] = Roller_Pressure_Angle(s, *v, d0, offset);
    }
}

// On the developed track the slope is the rise per radian divided by the prime radius: 2 per
// radian on a radius of 2 gives atan(1), 45 degrees.
void Translating_Developed() {
    const Motion_Columns m = Motion_Source();
    for (int i = 0; i <= DS.Num_Points; ++i) {
        const std::optional<float> v = Per_Radian(DS.Cam_Data(m.V, i), 1);
        if (!v) continue;
        DS.Cam_Data(Col_Pressure_Angle, i) =
            To_Single(std::atan(Checked_Div(*v, DS.Prime_Rad)) * Rad_To_Deg);
    }
}

void Oscillating_Developed() {
    for (int i = 0; i <= DS.Num_Points; ++i) {
        if (const auto angles = Barrel_Phi(i, DS.ArmX, DS.ArmY, DS.ArmRad))
            DS.Cam_Data(Col_Pressure_Angle, i) = angles->Phi;
        // Tested after the store because Barrel_Phi can hand back a value and still leave
        // Calc_Cancel set. An empty result without a cancel, as during start-up, just leaves that
        // row alone.
        if (DS.Calc_Cancel) return;
    }
}
} // namespace

// The order matters: column 5 is filled first, the profile is rebuilt next and the extremes are
// taken last, with the later steps skipped once Calc_Cancel is set. Whatever boxes were gathered
// by then are returned on each path.
Said Autopress(Follower_Type F) {
    Sizing_Run run;
    Said said;
    const bool ok = Sizing_Trap("Autopress", [&] {
        const bool radial = DS.Camtype == Cam_Kind::Radial;
        // A barrel or linear cam takes only a roller, whose face does not enter here.
        switch (Follower_Kind_Of(DS.Translating, F)) {
        case Follower_Kind::Translating_Roller:
            if (radial)
                Translating_Radial_Roller();
            else
                Translating_Developed();
            break;
        case Follower_Kind::Oscillating_Roller:
            if (radial) {
                // The arm triangle is refreshed before the loop that reads it; if that cancels,
                // the column is not touched.
                said.Take(Store_Arm_Geometry());
                if (!DS.Calc_Cancel) Press_Angle_Oscillating(said);
            } else {
                Oscillating_Developed();
            }
            break;
        case Follower_Kind::Translating_Flat:
        case Follower_Kind::Oscillating_Flat:
            // The face stays square to the line of motion: no pressure angle.
            if (radial)
                Fill_Column(Col_Pressure_Angle, 0.0f);
            else if (DS.Translating)
                Translating_Developed();
            else
                Oscillating_Developed();
            break;
        }
    });
    // A failed run rebuilds nothing from a partly written column.
    if (!ok || DS.Calc_Cancel) return said;
    // Loading an example skips the rebuild but still takes the extremes from the column.
    if (!DS.Example_Loaded) said.Take(CamProfile());
    if (DS.Calc_Cancel) return said;
    Pressure_Angle_MaxMin();
    return said;
}

// Solves the triangle of cam centre, arm pivot and roller centre at each point, then adds the
// slope of the roller's path to the triangle's own angle. The sign s picks one of two mirrored
// forms; when it is zero no angle is written.
void Press_Angle_Oscillating(Said& said) {
    const int s = DS.Rotflag * DS.ArmDirect;
    const Motion_Columns m = Motion_Source();
    const double pd = DS.Pivot_Distance, arm = DS.ArmRad;
    for (int i = 0; i <= DS.Num_Points; ++i) {
        // Press_Angle_Div0_Warning looks up the cam angle it reports through this index, so it
        // must be set before any warning.
        DS.Point_Index = i;
        const Link_Ratios r = Link_Ratios_At(i);
        const float theta = DS.Cam_Data(Col_Cam_Angle, i);
        const float S = Conjugate_S(DS.Cam_Data(m.S, i));
        const float V = Conjugate_D(DS.Cam_Data(m.V, i));

        const float psi_deg = To_Single(S / r.R1 + DS.Arm_Start_Angle);
        const float pivot_deg = To_Single(DS.Pivot_Angle - DS.Rotflag * theta / r.R1);
        const Arm_Position at = Arm_Contour(psi_deg, pivot_deg, said);
        const float rr = at.Roller_Radius;

        const double psi = psi_deg * Deg_To_Rad;
        const double gamma = at.Centre_Angle * Deg_To_Rad;
        // The third angle of the triangle, at the roller centre, between the arm and the line to
        // the cam centre.
        const double delta = Pi - psi - gamma;

        // Becomes the arm's turn in radians per radian of cam. Time base 2 needs no factor, since
        // degrees per degree is the same ratio; in time base 1, V / R2 = 90 with Omega = Pi / 2
        // gives 1.
        float dpsi = V / r.R2;
        if (DS.Time_Base == 1)
            dpsi = To_Single(dpsi * Checked_Div(Pi, DS.Omega * 180.0));
        else if (DS.Time_Base == 3)
            dpsi = To_Single(dpsi * Pi / 180.0);

        const float d1 = To_Single(pd * arm * std::sin(psi) * dpsi);
        double phi = 0;
        // With no radial movement of the roller centre k1 would be infinite and its arctangent
        // term zero, so the triangle part alone remains. A right angle at the roller centre then
        // gives practically 0.
        if (d1 == 0.0f) {
            if (s == 0) continue;
            phi = s < 0 ? Half_Pi_Single - delta : delta - Half_Pi_Single;
        } else {
            // d1 equals rr times its change per radian of cam, so k1 is rr divided by that change.
            const float k1 = To_Single(static_cast<double>(rr) * rr / d1);
            const float d2 = To_Single(2.0 * rr * pd * std::sin(gamma));
            if (d2 == 0.0f) {
                Press_Angle_Div0_Warning("Denom2", said);
                continue;
            }
            // By the sine and cosine rules this is minus the cotangent of delta: sides pd = 5, rr
            // = 3 and arm = 4 give (25 - 9 - 16) / d2 = 0, matching delta = 90 degrees.
            const float k2 = To_Single((pd * pd - static_cast<double>(rr) * rr - arm * arm) / d2);
            if (s == 0) continue;
            const float t = s < 0 ? k1 - k2 : k2 + k1;
            if (t == 0.0f) {
                Press_Angle_Div0_Warning(s < 0 ? "Term3c  in K1" : "Term3  in K2", said);
                continue;
            }
            phi = (s < 0 ? Half_Pi_Single - delta : delta - Half_Pi_Single) + std::atan(1.0 / t);
        }
        DS.Cam_Data(Col_Pressure_Angle, i) = To_Single(phi * Rad_To_Deg);
    }
}

// Calc_Cancel is left alone here, so the caller passes over the point and the run continues.
void Press_Angle_Div0_Warning(const std::string& term, Said& said) {
    const float theta = DS.Cam_Data(Col_Cam_Angle, DS.Point_Index);
    said.Say("An attempt to divide by zero was detected in Autopress when calculating\r\n"
             "the pressure angle at theta = " +
                 Str(theta) + "\r\nWill continue to attempt calculation at other points" + term,
             vbOKOnly + vbExclamation);
}

std::optional<Barrel_Angles> Barrel_Phi(int i, float x, float y, float L) {
    if (DS.Starting_Up) return std::nullopt;
    std::optional<Barrel_Angles> out;
    Sizing_Trap("Barrel_Phi", [&] {
        const Motion_Columns m = Motion_Source();
        float w = DS.Cam_Data(m.V, i);
        // Brings the arm speed to radians per unit of time whatever the time base, because the
        // formula below divides it by Omega again.
        switch (DS.Time_Base) {
        case 1:
            w = To_Single(w * Deg_To_Rad);
            break;
        case 2:
            w = To_Single(static_cast<double>(w) * DS.Omega);
            break;
        case 3:
            w = To_Single(w * Pi / 180.0 * DS.Omega);
            break;
        default:
            break;
        }
        // The return leaves just the lambda; out stays empty, and the cancel flag tells the caller
        // this was a failure and not start-up.
        if (L == 0.0f) {
            DS.Calc_Cancel = true;
            return;
        }
        const Barrel_Arm g = Barrel_Arm_At(i, x, y, L, DS.Prime_Rad);
        const float R = g.R;
        const float a = g.a;
        const int sgn_x = (x > 0) - (x < 0);
        // N / D is the slope of the track relative to the arm. For an arm at rest it reduces to
        // -tan(a), so a = 20 degrees with Rotflag = 1 gives a pressure angle of 20 degrees.
        const float N =
            To_Single(Checked_Div(sgn_x * DS.Rotflag * static_cast<double>(L) * w, DS.Omega) -
                      R * std::sin(a));
        // When this is practically zero the quotient is not formed and 1000000 is stored in its
        // place; Pressure_Angle_MaxMin treats that like any other value, so it becomes the
        // maximum.
        const float D = To_Single(R * std::cos(a));
        const float phi =
            std::fabs(D) <= 1E-9f
                ? 1000000.0f
                : To_Single(-DS.Rotflag * std::atan(static_cast<double>(N) / D) * Rad_To_Deg);
        out = Barrel_Angles{phi, g.Beta0, g.A};
    });
    return out;
}

void Pressure_Angle_MaxMin() {
    // The extremes start from the first point, so a column without positive (or without
    // negative) angles reports its own largest (smallest) value and that value's angle.
    Phi_Extremes e;
    e.Start(DS.Cam_Data(Col_Pressure_Angle, 0), DS.Cam_Data(Col_Cam_Angle, 0));
    const int n = DS.Num_Points;
    // Row 0 has already started the extremes; with no further rows the range 1 to n would run
    // backwards.
    if (n >= 1) {
        const auto phi = DS.Cam_Data.Run(Col_Pressure_Angle, 1, n);
        const auto theta = DS.Cam_Data.Run(Col_Cam_Angle, 1, n);
        for (int i = 1; i <= n; ++i) e.Meet(phi[i], theta[i]);
    }
    Keep_Phi_Extremes(e);
}

void Keep_Phi_Extremes(const Phi_Extremes& e) {
    DS.Phi_Max = e.Max, DS.Phi_Min = e.Min, DS.Phi_Max_Angle = e.Max_Angle;
    DS.Phi_Min_Angle = e.Min_Angle;
}

} // namespace velmora
