// Barrel and linear cams: the developed track (axial and circumferential coordinates of the pitch
// and surface points), and the geometry of an oscillating arm swinging over the cylinder that the
// pressure angle and the curvature share.
#pragma once

#include "state/notice.h"

#include <optional>

namespace velmora {

// The arm over the cylinder at point i, pivot (x, y), arm length L > 0, cylinder radius Rp:
// Beta0 the arm's angle at zero displacement, A the arm angle (degrees), a = A in radians, X the
// roller's distance along the axis from the cam plane, R its distance from the axis. An arcsine
// argument outside -1..1 sets Calc_Cancel.
struct Barrel_Arm {
    float Beta0, A, a, X, R;
};
Barrel_Arm Barrel_Arm_At(int i, float x, float y, float L, float Rp);

// The barrel and linear branch of CamProfile: columns 11, 12, 36, 37 developed, the planar
// profile columns 0. A zero prime radius is refused, said into said.
void Developed_Profile(Said& said);
// A point of the developed track: axial coordinate Z, circumferential T (degrees).
struct Track_Point {
    float Z = 0, T = 0;
};
// The pitch point of an oscillating follower at point i and its arm angle A (degrees).
struct Barrel_Pitch {
    float A = 0;
    Track_Point P;
};
// Empty on failure (Calc_Cancel set).
std::optional<Barrel_Pitch> Barrel(int i, float Rp, float x, float y, float L);
// The surface point at roller radius rr from the pitch point p along the normal n (degrees; an
// oscillating follower takes its own normal from Barrel_Phi); empty on failure (Calc_Cancel set).
std::optional<Track_Point> Barrel_Surface(int side, int i, Track_Point p, float n, float rr,
                                          Said& said);

} // namespace velmora
