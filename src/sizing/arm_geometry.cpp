// The arm triangle of an oscillating follower and the keyway angles of the cam pictures.
#include "sizing/arm_geometry.h"

#include "sizing/sizing_point.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/ui_port.h"

#include <cmath>

namespace velmora {

namespace {
// A sizing routine that fails stops the run it belongs to: the chain tests Calc_Cancel.
void Trap_Sizing(const char* name, const std::function<void()>& body) {
    // Success does not clear the flag, so a failure earlier in the run still counts after later
    // routines have worked.
    if (!Trap(name, body)) DS.Calc_Cancel = true;
}

// The cosine of a triangle's angle, held as a single as FNArcCos takes it; a side that cannot
// close the triangle gives a value outside -1..1, which FNArcCos would silently turn into 0.
float Triangle_Cosine(double adjacent_1, double adjacent_2, double opposite) {
    // The sum is formed in double and rounded to single once. Adjacent sides 5 and 4 with 3
    // opposite give 32 / 40 = 0.8, an angle of about 36.87 degrees.
    const float num =
        static_cast<float>(adjacent_1 * adjacent_1 + adjacent_2 * adjacent_2 - opposite * opposite);
    // A zero adjacent side makes this 0 and the quotient infinite or not a number, so callers
    // check the product of the two sides first.
    const float den = static_cast<float>(2 * adjacent_1 * adjacent_2);
    return num / den;
}

bool Closes(float cosine) {
    // Adjacent sides 5 and 4 with 10 opposite give a cosine of -1.475, and 1 minus its square is
    // below 0, so the triangle stays open. A cosine that is not a number fails the test too.
    return 1.0f - cosine * cosine >= 0.0f;
}
} // namespace

// The angle is counted in the rotation sense: 3 O'clock is 90 with Rotflag 1 and -90 with Rotflag
// -1. Make_Keyway_Angle reads the result, so this has to run first.
void Get_Keyway_Location() {
    Trap_Sizing("Get_Keyway_Location", [] {
        const std::string& at = DS.Keyway_Location;
        if (at == "12 O'clock")
            DS.Keyway_Clockangle = 0;
        else if (at == "3 O'clock")
            DS.Keyway_Clockangle = 90 * DS.Rotflag;
        else if (at == "6 O'clock")
            DS.Keyway_Clockangle = 180 * DS.Rotflag;
        else if (at == "9 O'clock")
            DS.Keyway_Clockangle = 270 * DS.Rotflag;
    });
}

void Make_Keyway_Angle() {
    Trap_Sizing("Make_Keyway_Angle", [] {
        DS.Cam_Start_Angle = DS.Translating
                                 ? DS.Rotflag * Conjugate_Follower_Angle() - DS.Shift_Angle
                                 : -DS.Shift_Angle;
        // Uses the Cam_Start_Angle set just above. Taking off 90 degrees puts zero at the top of
        // the picture: 12 O'clock with Rotflag 1 and start angle 0 gives -90, which DrawKey draws
        // straight up, and 3 O'clock gives 0, to the right.
        DS.Keyway_Draw_Angle =
            static_cast<float>(DS.Keyway_Clockangle - 90 * DS.Rotflag) + DS.Cam_Start_Angle;
    });
}

Arm_Start Arm_Geometry(Said& said) {
    // Declared outside the try so that a pivot already formed is still returned when a later step
    // throws.
    Arm_Start start;
    try {
        const double x = DS.ArmX, y = DS.ArmY, arm = DS.ArmRad, rp = DS.Prime_Rad;
        const Arm_Pivot& pivot = start.Pivot.emplace(Arm_Pivot{
            To_Single(std::sqrt(x * x + y * y)), static_cast<float>(Atan2D(DS.ArmX, DS.ArmY))});
        const double pivot_rad = pivot.Angle / Rad_To_Deg;
        const double pd = pivot.Distance;
        // Compared as a single, so a product too small for a single counts as zero as well. Past
        // this point the cosine at the pivot has a usable divisor.
        if (static_cast<float>(arm * pd) == 0.0f) {
            DS.Calc_Cancel = true;
            return start;
        }
        // Tested before anything is formed, so a design whose roller cannot reach the prime
        // circle keeps its last good roller position instead of one computed from angle 0.
        const bool centre_defined = static_cast<float>(2 * pd * rp) != 0.0f;
        if (!Closes(Triangle_Cosine(pd, arm, rp)) ||
            (centre_defined && !Closes(Triangle_Cosine(pd, rp, arm))))
            throw Run_Time_Error(Err_Invalid_Call);

        Arm_Roller_Start roller;
        const auto at_start = CosineLaw_Angle(rp, pd, arm, said);
        roller.Arm_Start_Angle = at_start ? static_cast<float>(at_start->Deg) : 0.0f;

        const double delta = centre_defined ? FNArcCos(Triangle_Cosine(pd, rp, arm)) : 0.0;
        roller.Pivot_Roller_Angle = static_cast<float>(delta * Rad_To_Deg);

        // The sign picks one of the two mirrored triangles. With the pivot 5 away at angle 0, rp 3
        // and arm 4, delta is 53.13 degrees; k = 1 puts the roller at -53.13 degrees, at (1.8,
        // -2.4), which is 4 from the pivot.
        const int k = DS.ArmDirect * DS.Show_Sign;
        const double roller_rad = pivot_rad - k * delta;
        roller.Angle_Rad = static_cast<float>(roller_rad);
        roller.Angle = static_cast<float>(roller_rad * Rad_To_Deg);
        roller.X = static_cast<float>(rp * std::cos(roller_rad));
        roller.Y = static_cast<float>(rp * std::sin(roller_rad));
        roller.Radius = static_cast<float>(
            std::sqrt(double(roller.X) * roller.X + double(roller.Y) * roller.Y));
        // Assigned last, so a throw on the way leaves Roller empty and Store_Arm_Geometry keeps
        // the old values as a set.
        start.Roller = roller;
    } catch (const Run_Time_Error& e) {
        DS.Calc_Cancel = true;
        if (e.Number == Err_Invalid_Call)
            said.Say("Your arm geometry is such that the roller cannot contact the cam",
                     vbOKOnly + vbExclamation);
        else
            Error(e.Number, "Arm_Geometry", e.Description());
    }
    return start;
}

Said Store_Arm_Geometry() {
    Said said;
    const Arm_Start start = Arm_Geometry(said);
    if (start.Pivot) DS.Pivot_Distance = start.Pivot->Distance, DS.Pivot_Angle = start.Pivot->Angle;
    if (!start.Roller) return said;
    const Arm_Roller_Start& r = *start.Roller;
    DS.Arm_Start_Angle = r.Arm_Start_Angle;
    DS.Pivot_Roller_Angle = r.Pivot_Roller_Angle;
    DS.Roller_Start_Radius = r.Radius;
    DS.Roller_Start_Angle = r.Angle;
    DS.Roller_Start_Angle_Rad = r.Angle_Rad;
    DS.Roller_Start_X = r.X;
    DS.Roller_Start_Y = r.Y;
    return said;
}

Arm_Position Arm_Contour(float arm_angle_deg, float pivot_angle_deg, Said& said) {
    Arm_Position at;
    Trap_Sizing("Arm_Contour", [&] {
        const double pd = DS.Pivot_Distance, arm = DS.ArmRad;
        const double pivot_rad = pivot_angle_deg * Deg_To_Rad;
        at.Pivot_X = static_cast<float>(pd * std::cos(pivot_rad));
        at.Pivot_Y = static_cast<float>(pd * std::sin(pivot_rad));

        at.Roller_Radius = static_cast<float>(
            CosineLaw_Side(pd, arm, arm_angle_deg * Deg_To_Rad, said).value_or(0.0));
        const double r = at.Roller_Radius;

        // The radius comes from the same triangle, so closing is not tested again; a zero radius
        // has no direction, and the angle is taken as 0.
        const double delta =
            static_cast<float>(2 * pd * r) == 0.0f ? 0.0 : FNArcCos(Triangle_Cosine(pd, r, arm));
        at.Centre_Angle = static_cast<float>(delta * Rad_To_Deg);

        const double roller_rad = pivot_rad - (DS.ArmDirect * DS.Show_Sign) * delta;
        // Besides returning its result, the call overwrites this start angle in the design state,
        // unwrapped and in radians.
        DS.Roller_Start_Angle_Rad = static_cast<float>(roller_rad);
        at.Roller_Angle = FN_Modulo(static_cast<float>(roller_rad * Rad_To_Deg), 360.0f);
        at.Roller_X = static_cast<float>(r * std::cos(roller_rad));
        at.Roller_Y = static_cast<float>(r * std::sin(roller_rad));
    });
    return at;
}

} // namespace velmora
