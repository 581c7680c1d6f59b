// Geometry shared by the sizing calculations and the cam pictures: the arm triangle of an
// oscillating follower (cam centre, arm pivot, roller centre) at the start of the cycle and for
// any arm angle, and the picture angles of the cam's keyway and of its zero line.
#pragma once

#include "state/notice.h"

#include <optional>

namespace velmora {

// Keyway_Clockangle from the clock position Keyway_Location ("3 O'clock" ...); any other text
// leaves it as it is.
void Get_Keyway_Location();
// Cam_Start_Angle and Keyway_Draw_Angle from the keyway clock angle, the start angles and the
// rotation sense.
void Make_Keyway_Angle();

// The pivot of an oscillating follower's arm seen from the cam centre.
struct Arm_Pivot {
    float Distance = 0, Angle = 0; // Angle: polar, degrees
};
// The arm triangle at the start of the cycle, the roller centre on the prime circle.
struct Arm_Roller_Start {
    float Arm_Start_Angle = 0;    // at the pivot, from the line to the cam centre to the arm
    float Pivot_Roller_Angle = 0; // at the cam centre, from the pivot to the roller
    float Radius = 0, Angle = 0, Angle_Rad = 0, X = 0, Y = 0; // the roller centre
};
struct Arm_Start {
    std::optional<Arm_Pivot> Pivot;         // empty only when its distance does not fit a single
    std::optional<Arm_Roller_Start> Roller; // empty when the arm cannot reach the prime circle
};

// The start geometry of an oscillating follower from the pivot (ArmX, ArmY), the arm ArmRad and
// the prime radius. A zero pivot distance or arm sets Calc_Cancel silently. An arm that cannot put
// the roller on the prime circle says "Your arm geometry is such that the roller cannot contact
// the cam" into said and sets Calc_Cancel. In both cases only the pivot is given.
Arm_Start Arm_Geometry(Said& said);
// Arm_Geometry kept in the design state (Pivot_Distance, Pivot_Angle, Arm_Start_Angle,
// Pivot_Roller_Angle, Roller_Start_Radius, Roller_Start_Angle(_Rad), Roller_Start_X, _Y); what it
// does not give keeps its last good value. What Arm_Geometry said comes back.
Said Store_Arm_Geometry();

// The arm triangle for one arm angle: the pivot, the roller centre (its polar angle wrapped to
// [0, 360)) and the angle at the cam centre between them (degrees).
struct Arm_Position {
    float Centre_Angle = 0, Roller_Radius = 0, Roller_Angle = 0;
    float Pivot_X = 0, Pivot_Y = 0, Roller_X = 0, Roller_Y = 0;
};
// The arm at arm_angle_deg (at the pivot, between the line to the cam centre and the arm) with the
// pivot at polar angle pivot_angle_deg and distance Pivot_Distance (so Arm_Geometry runs first).
// A failure is reported and sets Calc_Cancel; what was formed before it is given, the rest 0. A
// triangle that cannot close is said into said.
Arm_Position Arm_Contour(float arm_angle_deg, float pivot_angle_deg, Said& said);

} // namespace velmora
