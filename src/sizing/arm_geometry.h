// Geometry shared by the sizing calculations and the cam pictures: the arm triangle of an
// oscillating follower (cam centre, arm pivot, roller centre) at the start of the cycle and for
// any arm angle, and the picture angles of the cam's keyway and of its zero line.
#pragma once

namespace velmora {

// Keyway_Clockangle from the clock position Keyway_Location ("3 O'clock" ...); any other text
// leaves it as it is.
void Get_Keyway_Location();
// Cam_Start_Angle and Keyway_Draw_Angle from the keyway clock angle, the start angles and the
// rotation sense.
void Make_Keyway_Angle();

// The start geometry of an oscillating follower from the pivot (ArmX, ArmY), the arm ArmRad and
// the prime radius; the callers pass Pivot_Distance, Arm_Start_Angle, Pivot_Roller_Angle,
// Pivot_Angle, Roller_Start_Radius, Roller_Start_Angle, Roller_Start_X, Roller_Start_Y.
// A zero pivot distance or arm sets Calc_Cancel silently. An arm that cannot put the roller on
// the prime circle shows "Your arm geometry is such that the roller cannot contact the cam" and
// sets Calc_Cancel. In both cases only the pivot distance and pivot angle are written.
void Arm_Geometry(float& pivot_distance, float& arm_start_angle, float& centre_angle,
                  float& pivot_angle, float& roller_radius, float& roller_angle, float& roller_x,
                  float& roller_y);

// The roller centre for an arm angle (degrees, at the pivot between the line to the cam centre
// and the arm) with the pivot at polar angle pivot_angle_deg and distance Pivot_Distance (so
// Arm_Geometry runs first). The roller angle is wrapped to [0, 360).
void Arm_Contour(float arm_angle_deg, float pivot_angle_deg, float& centre_angle,
                 float& roller_radius, float& roller_angle, float& pivot_x, float& pivot_y,
                 float& roller_x, float& roller_y);

} // namespace velmora
