// The developed track of barrel and linear cams. A linear cam is the barrel's track unrolled onto
// a bar one prime circumference long, so its circumferential coordinate is scaled to length.
#include "sizing/barrel_profile.h"

#include "sizing/pressure_angle.h"
#include "sizing/sizing_point.h"
#include "state/columns.h"
#include "state/constants.h"
#include "state/numeric.h"
#include "state/ui_port.h"

#include <cmath>

namespace velmora {

namespace {
const char* const Zero_Prime_Text =
    " Your prime circle radius is zero - Please provide a positive value.";

// Cam_Data is shared by the cam kinds, so planar values from an earlier profile would otherwise
// stay beside the developed track.
void Zero_Planar_Columns(int i) {
    for (int col : {Col_X_coord, Col_Y_coord, Col_X_vs_key, Col_Y_vs_key, Col_Radius_key,
                    Col_Theta_key, Col_X_Surf_key, Col_Y_Surf_key, Col_X_Cutter, Col_Y_Cutter})
        DS.Cam_Data(col, i) = 0.0f;
}
} // namespace

Barrel_Arm Barrel_Arm_At(int i, float x, float y, float L, float Rp) {
    Barrel_Arm g{};
    // With y = 2 and L = 4 the arcsine is 30 degrees. It cannot tell left from right, so a pivot
    // at positive x takes the supplement, 150, which points the arm back towards the cam plane.
    g.Beta0 = To_Single(FNArcSin(To_Single(y / static_cast<double>(L))) * Rad_To_Deg);
    if (x > 0) g.Beta0 = 180.0f - g.Beta0;
    g.A = To_Single(DS.ArmDirect * DS.Cam_Data(Col_Displacement, i) + g.Beta0);
    g.a = To_Single(g.A * Deg_To_Rad);
    // With x = 3.464, L = 4 and an arm angle of 150 degrees this is about 0: the roller stands
    // over the cam plane.
    g.X = To_Single(L * std::cos(g.a) + x);
    g.R = To_Single(std::sqrt(static_cast<double>(g.X) * g.X + static_cast<double>(Rp) * Rp));
    return g;
}

void Developed_Profile(Said& said) {
    // One message for the whole run, not one per point.
    if (DS.Prime_Rad == 0.0f) {
        said.Say(Zero_Prime_Text, vbOKOnly + vbInformation);
        DS.Calc_Cancel = true;
        return;
    }
    const bool linear = DS.Camtype == Cam_Kind::Linear;
    // Length of one degree on the prime circle: a radius of 10 gives about 0.1745, so 360 degrees
    // become 62.83.
    const float to_length = To_Single(Two_Pi * DS.Prime_Rad / 360.0);
    for (int i = 0; i <= DS.Num_Points; ++i) {
        // The pressure angle column has to be filled before this routine runs.
        const float phi = DS.Cam_Data(Col_Pressure_Angle, i);
        Track_Point pitch;
        std::optional<Track_Point> surface;
        if (!DS.Translating) {
            const std::optional<Barrel_Pitch> arm =
                Barrel(i, DS.Prime_Rad, DS.ArmX, DS.ArmY, DS.ArmRad);
            // Points before i keep their developed values, while point i and those after it are
            // left as they were.
            if (!arm) return;
            pitch = arm->P;
            // The side turns with the sign of ArmX: with Top_Bot 1, a positive ArmX gives -1 and a
            // negative one gives 1.
            const int side = -((DS.ArmX > 0) - (DS.ArmX < 0)) * DS.Top_Bot;
            surface = Barrel_Surface(side, i, pitch, arm->A + phi - 180.0f, DS.Follow_Rad, said);
        } else {
            pitch = {DS.Cam_Data(Col_Displacement, i), DS.Cam_Data(Col_Cam_Angle, i)};
            surface = Barrel_Surface(DS.Top_Bot, i, pitch, phi, DS.Follow_Rad, said);
        }
        // The pitch point is stored before the surface is tested, so it is kept even when the
        // surface fails.
        DS.Cam_Data(Col_Radius, i) = pitch.Z;
        DS.Cam_Data(Col_Theta, i) = pitch.T;
        if (!surface) return;
        // Scaling waits until here because Barrel_Surface takes the circumferential coordinate in
        // degrees.
        if (linear) {
            pitch.T *= to_length;
            surface->T *= to_length;
        }
        DS.Cam_Data(Col_Theta, i) = pitch.T;
        // The surface columns hold axial, then circumferential values here; Draw_Cam reads them in
        // that order for a linear cam.
        DS.Cam_Data(Col_X_Surface, i) = surface->Z;
        DS.Cam_Data(Col_Y_Surface, i) = surface->T;
        Zero_Planar_Columns(i);
    }
}

std::optional<Barrel_Pitch> Barrel(int i, float Rp, float x, float y, float L) {
    if (L == 0.0f) {
        DS.Calc_Cancel = true;
        return std::nullopt;
    }
    std::optional<Barrel_Pitch> out;
    Sizing_Trap("Barrel", [&] {
        const Barrel_Arm g = Barrel_Arm_At(i, x, y, L, Rp);
        // Barrel_Arm_At reports a bad arcsine through the flag, so the flag is tested before its
        // numbers are used.
        if (DS.Calc_Cancel) return;
        // The swing sideways as an angle: L = 4, R = 8 and an arm at 60 degrees give 0.25 radians,
        // about 14.32 degrees. A linear cam leaves it out below.
        const float delta = To_Single(Checked_Div(L, g.R) * std::cos(g.a) * Rad_To_Deg);
        Barrel_Pitch b{g.A,
                       {To_Single(DS.ArmDirect * static_cast<double>(L) * std::sin(g.a)),
                        DS.Camtype == Cam_Kind::Linear
                            ? DS.Cam_Data(Col_Cam_Angle, i)
                            : DS.Rotflag * delta + DS.Cam_Data(Col_Cam_Angle, i)}};
        // One turn is taken off at most: 370 becomes 10, while exactly 360 and negative angles
        // stay as they are.
        if (b.P.T > 360.0f) b.P.T -= 360.0f;
        out = b;
    });
    // The flag belongs to the whole run, so one raised before this call makes the result empty
    // too.
    if (DS.Calc_Cancel) return std::nullopt;
    return out;
}

std::optional<Track_Point> Barrel_Surface(int side, int i, Track_Point p, float n, float rr,
                                          Said& said) {
    std::optional<Track_Point> out;
    Sizing_Trap("Barrel_Surface", [&] {
        const double tr = p.T * Deg_To_Rad;
        double m = n * Deg_To_Rad;
        if (!DS.Translating) {
            float phi = 0, A = 0;
            if (const auto angles = Barrel_Phi(i, DS.ArmX, DS.ArmY, DS.ArmRad))
                phi = angles->Phi, A = angles->A;
            // Replaces the normal passed in as n: the pressure angle enters with the rotation
            // sense, and pi turns the arm direction half round.
            m = -DS.Rotflag * phi * Deg_To_Rad + (A * Deg_To_Rad - Pi);
        }
        const float zs = To_Single(DS.Rotflag * side * rr * std::cos(m) + p.Z);
        // Leaving the body early does not count as a failure to the trap, so the flag is set by
        // hand before the division by the radius is reached.
        if (DS.Prime_Rad == 0.0f) {
            said.Say(Zero_Prime_Text, vbOKOnly + vbInformation);
            DS.Calc_Cancel = true;
            return;
        }
        // The offset is taken along the circumference and turned back into degrees. Radius 100, a
        // pitch point at 90 degrees, rr 10, m 30 degrees and both signs 1 give (157.08 - 5) / 100
        // radians, about 87.14 degrees.
        out = Track_Point{zs, To_Single((DS.Prime_Rad * tr - DS.Rotflag * side * rr * std::sin(m)) /
                                        DS.Prime_Rad * Rad_To_Deg)};
    });
    if (DS.Calc_Cancel) return std::nullopt;
    return out;
}

} // namespace velmora
