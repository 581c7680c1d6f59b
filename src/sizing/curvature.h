// Radius of curvature of the cam at every point (column 6 of Cam_Data), its extremes and texts,
// the minimum base circle of a flat-faced follower and the
// checks of the roller radius against the prime circle and against the curvature.
#pragma once

#include "state/design_kinds.h"
#include "state/notice.h"

#include <cmath>
#include <optional>

namespace velmora {

// Fills column 6 for follower type F with the true radius, then the extremes and texts. A failure
// is reported, sets Calc_Cancel and leaves the results as they were. Its boxes are added to said;
// a question about a point that cannot be computed shows what said holds first.
void AutoRad(Follower_Type F, Said& said);
// The radius of curvature at one point of an oscillating follower on a barrel or linear cam;
// empty (Calc_Cancel set) when the point could not be computed.
std::optional<float> Barrel_Rho(int i, float x, float y, float L);
// Extremes of column 6, their cam angles and texts.
void Rho_Min_Text();
// The extremes of the positive radii and of the negative ones (by magnitude: Neg.Max the
// largest), met row by row from row 0, for a loop that forms the column: each class starts from
// its first member, and only a radius strictly past one replaces it.
struct Rho_Extremes {
    struct Class {
        float Max = 0, Max_Angle = 0, Min = 0, Min_Angle = 0;
    } Pos, Neg;
    bool Any_Pos = false, Any_Neg = false;
    int Min_Pos_Point = 0; // the row of Pos.Min; kept as it was while there is none
    void Meet(float rho, float theta, int i) {
        if (rho > 0) {
            if (!Any_Pos || rho > Pos.Max) Pos.Max = rho, Pos.Max_Angle = theta;
            if (!Any_Pos || rho < Pos.Min) Pos.Min = rho, Pos.Min_Angle = theta, Min_Pos_Point = i;
            Any_Pos = true;
        } else {
            const float mag = std::fabs(rho);
            if (!Any_Neg || std::fabs(Neg.Max) < mag) Neg.Max = rho, Neg.Max_Angle = theta;
            if (!Any_Neg || std::fabs(Neg.Min) > mag) Neg.Min = rho, Neg.Min_Angle = theta;
            Any_Neg = true;
        }
    }
};
// Keeps them and writes the texts, as Rho_Min_Text does.
void Keep_Rho_Extremes(const Rho_Extremes& e);
// A flat-faced translating follower: the smallest base circle radius that keeps the curvature
// free of negative values, -(S + S'') at its least, kept in Min_Base_Circle and said (rounded up)
// unless a design file is loaded.
Said MinBasecircle();
// A typed roller radius: refused, with the reason, when it is negative or not inside the prime
// circle.
Said Check_Follower_Radius(float radius);
// A roller that does not fit the sharpest convex stretch of the pitch curve undercuts the cam:
// says so into said and sets Calc_Cancel. True when the roller fits.
bool Check_Roller_Fits(Said& said);

} // namespace velmora
