// The cam profile: pitch curve, cam surface, cutter path and keyway-referred coordinates of a
// radial cam (barrel and linear cams: barrel_profile.h), the pivot track of an oscillating arm,
// and the world coordinates of the keyway-referred pitch curve.
#pragma once

#include "state/notice.h"

#include <optional>

namespace velmora {

// Fills the profile columns (9-14, 34-41) of every point, and Profile_Work_1/2 for an oscillating
// follower on a radial cam. Does nothing while the program starts. A failure is reported, sets
// Calc_Cancel and leaves the profile as it was. Its boxes come back.
Said CamProfile();
// A point of the cam surface and the centre of the cutter that cuts it there.
struct Surface_Point {
    float Xs = 0, Ys = 0, Xk = 0, Yk = 0;
};
// The surface point at roller radius rr from the centre (xc, yc) along the normal n (degrees) on
// the given side, and the centre of a cutter of radius rc on that surface. A value that does not
// fit a single is reported under "Surface" and sets Calc_Cancel; what was formed before it is
// given, the rest 0.
Surface_Point Surface(int side, int i, float xc, float yc, float n, float rr, float rc);

// An oscillating flat-faced follower at one point: foot point and contact point in the cam's
// frame, the pivot angle, the start angle, the face angle and the direction of the face normal
// (degrees).
struct Flat_Face_Contact {
    float Foot_X = 0, Foot_Y = 0, Contact_X = 0, Contact_Y = 0;
    float Pivot_Angle = 0, Start_Angle = 0, Face_Angle = 0, Direction = 0;
};
// The contact with the pivot at (x, y) at point i; empty, with Calc_Cancel set, on failure (a
// pivot at the cam centre, a face that cannot touch the prime circle). While the program starts
// nothing is computed and every value is 0.
std::optional<Flat_Face_Contact> Flatsurface(int i, float x, float y);
// Columns 46, 47: the keyway-referred pitch curve turned back into the machine frame.
void World_Coordinates();
// The common sizing of a radial cam with a translating roller follower in one run over the points:
// the pressure angle, the profile as CamProfile leaves it, the world coordinates and the radius of
// curvature with the extremes of both, each point formed by the same steps as in its own pass, so
// the results are the same to the bit. False, with nothing reported, for any other cam or when a
// point would fail: the separate passes then run as ever and report the failure themselves.
bool Translating_Roller_Pass();

} // namespace velmora
