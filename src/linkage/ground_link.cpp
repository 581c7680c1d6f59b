// The ground link and the second ground pivot derived from the pivots.
#include "linkage/ground_link.h"

#include "linkage/linkage_state.h"
#include "state/constants.h"
#include "state/numeric.h"

namespace velmora {

// Fills the first three fields of g and leaves S3x and S3y. With the arm at the origin and O4 at
// (3, 4), the length is 5 and the angle about 53.13 degrees.
void Derive_Ground_Line(Ground_Link& g, const Linkage_State& linkage, float arm_x, float arm_y) {
    // In double from the single pivots, then held as singles; the radians from the held degrees.
    const Polar_Form ground = Cart_to_Polar(static_cast<double>(linkage.O4x) - arm_x,
                                            static_cast<double>(linkage.O4y) - arm_y);
    g.Link_1 = static_cast<float>(ground.R);
    g.Theta1 = static_cast<float>(ground.Theta_Deg);
    g.Theta1_Rad = static_cast<float>(g.Theta1 * Deg_To_Rad);
}

// Reads g.Theta1, so the ground line must be current first. At 90 degrees, an O6 five units
// straight above the arm's pivot becomes (5, 0).
void Derive_Second_Ground_Pivot(Ground_Link& g, const Linkage_State& linkage, float arm_x,
                                float arm_y) {
    const Plane_Point s3 = Rotate(linkage.O6x - arm_x, linkage.O6y - arm_y, g.Theta1, -1);
    g.S3x = s3.X, g.S3y = s3.Y;
}

Ground_Link Ground_Link_Held(const Linkage_State& linkage) {
    return {linkage.Link_1, linkage.Theta1, linkage.Theta1_Rad, linkage.S3x, linkage.S3y};
}

// Starts from the held values so that parts not derived pass through unchanged, and derives the
// line before S3, which needs its angle.
Ground_Link Ground_Link_Of_Pivots(const Linkage_State& linkage, float arm_x, float arm_y,
                                  Link_Screen_Kind kind) {
    Ground_Link g = Ground_Link_Held(linkage);
    if (kind != Link_Screen_Kind::Fourslide) Derive_Ground_Line(g, linkage, arm_x, arm_y);
    if (kind == Link_Screen_Kind::Linkage) Derive_Second_Ground_Pivot(g, linkage, arm_x, arm_y);
    return g;
}

// Writes all five fields; start g from Ground_Link_Held, or fields left at their default put zeros
// in the record.
void Put_Ground_Link(Linkage_State& linkage, const Ground_Link& g) {
    linkage.Link_1 = g.Link_1, linkage.Theta1 = g.Theta1, linkage.Theta1_Rad = g.Theta1_Rad;
    linkage.S3x = g.S3x, linkage.S3y = g.S3y;
}

} // namespace velmora
