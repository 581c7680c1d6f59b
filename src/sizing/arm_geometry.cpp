// The arm triangle of an oscillating follower and the keyway angles of the cam pictures.
#include "sizing/arm_geometry.h"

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
    if (!Trap(name, body)) DS.Calc_Cancel = true;
}

// The cosine of a triangle's angle, held as a single as FNArcCos takes it; a side that cannot
// close the triangle gives a value outside -1..1, which FNArcCos would silently turn into 0.
float Triangle_Cosine(double adjacent_1, double adjacent_2, double opposite) {
    const float num =
        static_cast<float>(adjacent_1 * adjacent_1 + adjacent_2 * adjacent_2 - opposite * opposite);
    const float den = static_cast<float>(2 * adjacent_1 * adjacent_2);
    return num / den;
}

bool Closes(float cosine) {
    return 1.0f - cosine * cosine >= 0.0f;
}
} // namespace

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
        DS.Cam_Start_Angle =
            DS.Translating ? DS.Rotflag * DS.Follower_Angle - DS.Shift_Angle : -DS.Shift_Angle;
        DS.Keyway_Draw_Angle =
            static_cast<float>(DS.Keyway_Clockangle - 90 * DS.Rotflag) + DS.Cam_Start_Angle;
    });
}

void Arm_Geometry(float& pivot_distance, float& arm_start_angle, float& centre_angle,
                  float& pivot_angle, float& roller_radius, float& roller_angle, float& roller_x,
                  float& roller_y) {
    try {
        const double x = DS.ArmX, y = DS.ArmY, arm = DS.ArmRad, rp = DS.Prime_Rad;
        pivot_distance = To_Single(std::sqrt(x * x + y * y));
        pivot_angle = static_cast<float>(Atan2D(DS.ArmX, DS.ArmY));
        const double pivot_rad = pivot_angle / Rad_To_Deg;
        const double pd = pivot_distance;
        if (static_cast<float>(arm * pd) == 0.0f) {
            DS.Calc_Cancel = true;
            return;
        }
        // Tested before anything is written, so a design whose roller cannot reach the prime
        // circle keeps its last good roller position instead of one computed from angle 0.
        const bool centre_defined = static_cast<float>(2 * pd * rp) != 0.0f;
        if (!Closes(Triangle_Cosine(pd, arm, rp)) ||
            (centre_defined && !Closes(Triangle_Cosine(pd, rp, arm))))
            throw Run_Time_Error(Err_Invalid_Call);

        double start_rad = 0, start_deg = arm_start_angle;
        CosineLaw_Angle(rp, pd, arm, start_rad, start_deg);
        arm_start_angle = static_cast<float>(start_deg);

        const double delta = centre_defined ? FNArcCos(Triangle_Cosine(pd, rp, arm)) : 0.0;
        centre_angle = static_cast<float>(delta * Rad_To_Deg);

        const int k = DS.ArmDirect * DS.Show_Sign;
        const double roller_rad = pivot_rad - k * delta;
        DS.Roller_Start_Angle_Rad = static_cast<float>(roller_rad);
        roller_angle = static_cast<float>(roller_rad * Rad_To_Deg);
        roller_x = static_cast<float>(rp * std::cos(roller_rad));
        roller_y = static_cast<float>(rp * std::sin(roller_rad));
        roller_radius = static_cast<float>(
            std::sqrt(double(roller_x) * roller_x + double(roller_y) * roller_y));
    } catch (const Run_Time_Error& e) {
        DS.Calc_Cancel = true;
        if (e.Number == Err_Invalid_Call)
            MsgBox("Your arm geometry is such that the roller cannot contact the cam",
                   vbOKOnly + vbExclamation);
        else
            Error(e.Number, "Arm_Geometry", e.Description());
    }
}

void Arm_Contour(float arm_angle_deg, float pivot_angle_deg, float& centre_angle,
                 float& roller_radius, float& roller_angle, float& pivot_x, float& pivot_y,
                 float& roller_x, float& roller_y) {
    Trap_Sizing("Arm_Contour", [&] {
        const double pd = DS.Pivot_Distance, arm = DS.ArmRad;
        const double pivot_rad = pivot_angle_deg * Deg_To_Rad;
        pivot_x = static_cast<float>(pd * std::cos(pivot_rad));
        pivot_y = static_cast<float>(pd * std::sin(pivot_rad));

        double r = roller_radius;
        CosineLaw_Side(pd, arm, arm_angle_deg * Deg_To_Rad, r);
        roller_radius = static_cast<float>(r);
        r = roller_radius;

        const double delta =
            static_cast<float>(2 * pd * r) == 0.0f ? 0.0 : FNArcCos(Triangle_Cosine(pd, r, arm));
        centre_angle = static_cast<float>(delta * Rad_To_Deg);

        const double roller_rad = pivot_rad - (DS.ArmDirect * DS.Show_Sign) * delta;
        DS.Roller_Start_Angle_Rad = static_cast<float>(roller_rad);
        roller_angle = FN_Modulo(static_cast<float>(roller_rad * Rad_To_Deg), 360.0f);
        roller_x = static_cast<float>(r * std::cos(roller_rad));
        roller_y = static_cast<float>(r * std::sin(roller_rad));
    });
}

} // namespace velmora
