// The link parameter array of the follower-driven linkages, rebuilt from the link dimensions.
#include "linkage/link_arrays.h"

#include "linkage/linkage_state.h"
#include "state/constants.h"
#include "state/numeric.h"
#include "state/text_codec.h"

namespace velmora {

namespace {
// Polar form of (x, y) as two Singles: the length and the angle in degrees.
struct Polar_Singles {
    float Length, Angle_Deg;
};
Polar_Singles Polar_Single(float x, float y) {
    const Polar_Form p = Cart_to_Polar(x, y);
    return {static_cast<float>(p.R), static_cast<float>(p.Theta_Deg)};
}
} // namespace

// S3x, S3y and Link_1 must be current; the second-stage ground values are derived from them even
// when n is 4.
void Fourbar_To_Link_Array(Linkage_State& s, int n) {
    // O4 lies at (Link_1, 0) in the ground link's frame, so the difference runs from O4 to O6: S3
    // (7, 2) with Link_1 = 4 gives (3, 2).
    s.O6_Rel_X = s.S3x - s.Link_1;
    s.O6_Rel_Y = s.S3y;
    const Polar_Singles ground2 = Polar_Single(s.O6_Rel_X, s.O6_Rel_Y);
    s.Ground2_Length = ground2.Length, s.Ground2_Angle_Deg = ground2.Angle_Deg;
    s.Ground2_Angle = static_cast<float>(s.Ground2_Angle_Deg * Deg_To_Rad);
    const Polar_Singles s3 = Polar_Single(s.S3x, s.S3y);
    s.S3_Length = s3.Length, s.S3_Angle_Deg = s3.Angle_Deg;
    s.S3_Angle = static_cast<float>(s.S3_Angle_Deg * Deg_To_Rad);

    // Cells 2 to 4 hold Link_2 to Link_4 in both layouts, and the Put routines for the first stage
    // rely on it when they read cell n + 1 for field n.
    auto& p = s.Link_Params;
    p[0] = s.Delta2;
    p[1] = s.Link_1;
    p[2] = s.Link_2;
    p[3] = s.Link_3;
    p[4] = s.Link_4;
    // Cells 5 and up keep their earlier contents.
    if (n == 4) return;
    p[5] = s.Link_5;
    p[6] = s.Link_6;
    p[7] = s.Link_4a;
    p[8] = s.S3_Length;
}

void Slider_To_Link_Array(Linkage_State& s, int n) {
    auto& p = s.Link_Params;
    p[0] = s.Delta2;
    // The slider layout holds the ground angle here, where the fourbar layout holds the ground
    // length.
    p[1] = s.Theta1;
    p[2] = s.Link_2;
    p[3] = s.Link_3;
    p[4] = s.Link_4;
    if (n == 4) return;
    // From here the cells differ too: 5 is Link_4a, not Link_5.
    p[5] = s.Link_4a;
    p[6] = s.Delta4;
    p[7] = s.Link_5;
    p[8] = s.Offset6;
    p[9] = s.Global_Slider_angle_deg;
}

float Convert_Angle(float deg) {
    return static_cast<float>(deg * Deg_To_Rad);
}

void Get_OpenCross(Linkage_State& linkage, Linkage_Screen_Input& frm) {
    // Any value other than 1 counts as crossed. The signs are the sigma that Solve_Fourbar_Loop
    // takes, and Read_Branch makes the same mapping from the options.
    const bool open1 = linkage.Open_Cross_1 == 1;
    linkage.Assemflag1 = open1 ? -1 : 1;
    frm.opt_OpenCross1 = {open1, !open1};
    // A fourbar leaves the second sign and option untouched.
    if (linkage.Links == Link_Count::Four) return;
    const bool open2 = linkage.Open_Cross_2 == 1;
    linkage.Assemflag2 = open2 ? -1 : 1;
    frm.opt_OpenCross2 = {open2, !open2};
}

} // namespace velmora
