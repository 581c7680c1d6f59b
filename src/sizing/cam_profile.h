// The cam profile: pitch curve, cam surface, cutter path and keyway-referred coordinates of a
// radial cam (barrel and linear cams: barrel_profile.h), the pivot track of an oscillating arm,
// and the world coordinates of the keyway-referred pitch curve.
#pragma once

namespace velmora {

// Fills the profile columns (9-14, 34-41) of every point, and Profile_Work_1/2 for an oscillating
// follower on a radial cam. Does nothing while the program starts. A failure is reported, sets
// Calc_Cancel and leaves the profile as it was.
void CamProfile();
// Surface point (xs, ys) at roller radius rr from the centre (xc, yc) along the normal n
// (degrees) on the given side, and the centre (xk, yk) of a cutter of radius rc on that surface.
void Surface(int side, int i, float xc, float yc, float n, float rr, float& xs, float& ys, float rc,
             float& xk, float& yk);
// An oscillating flat-faced follower with its pivot at (x, y) at point i: foot point (fx, fy) and
// contact point (qx, qy) in the cam's frame, the pivot angle, the start angle, the face angle and
// the direction of the face normal (degrees). False, with Calc_Cancel set, on failure (a pivot at
// the cam centre, a face that cannot touch the prime circle).
bool Flatsurface(int i, float x, float y, float& fx, float& fy, float& qx, float& qy,
                 float& pivot_angle, float& start_angle, float& face_angle, float& direction);
// Columns 46, 47: the keyway-referred pitch curve turned back into the machine frame.
void World_Coordinates();

} // namespace velmora
