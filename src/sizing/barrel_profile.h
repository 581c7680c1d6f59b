// Barrel and linear cams: the developed track (axial and circumferential coordinates of the pitch
// and surface points), and the geometry of an oscillating arm swinging over the cylinder that the
// pressure angle and the curvature share.
#pragma once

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
// profile columns 0.
void Developed_Profile();
// Pitch point (z, t) of an oscillating follower and its arm angle A; false on failure
// (Calc_Cancel set).
bool Barrel(int i, float Rp, float x, float y, float L, float& A, float& z, float& t);
// Surface point (zs, ts) at roller radius rr from the pitch point (z, t) along the normal n
// (degrees; an oscillating follower takes its own normal from Barrel_Phi).
bool Barrel_Surface(int side, int i, float z, float t, float n, float rr, float& zs, float& ts);

} // namespace velmora
