// The filled design and the line counts of the design-file tests.
#include "design_file_fixture.h"

#include "state/text_codec.h"

#include <cmath>
#include <cstdint>
#include <cstring>

using namespace velmora;

namespace {
// A fixed pseudo-random stream of Singles over many magnitudes, both signs, no NaN.
float Awkward(uint32_t& seed) {
    // The unsigned arithmetic wraps modulo 2^32, so a given seed yields the same stream on each
    // run; the caller's seed moves on with each call.
    seed = seed * 1664525u + 1013904223u;
    const uint32_t bits = seed;
    // The remainder is 0 to 59, so this is -30 to 29, and the truncating division by 3 below
    // leaves -10 to 9. With a mantissa from 1 to about 2, magnitudes run from about 0.001 to about
    // 1024 and a value is never zero.
    const int exponent = static_cast<int>((bits >> 8) % 60) - 30;
    const float mantissa = static_cast<float>(bits & 0xFFFFFF) / 16777216.0f + 1.0f;
    const float v = std::ldexp(mantissa, exponent / 3);
    return (bits & 0x80000000u) ? -v : v;
}
} // namespace

// Fills the global DS in place without resetting it: what is not assigned here, such as Modelflag,
// keeps its earlier value. The table must already have its dimensions, and segments must be 1 to
// 20. Values depend on the order of the Awkward calls, so an added draw changes those after it.
void Fill_Design(int segments) {
    uint32_t seed = 12345;
    DS.User = "tester, with a comma";
    DS.Design_No = 42;
    DS.Design_Date = "01-02-2024";
    DS.Design_Time = "12:34:56";
    DS.Omega = 10.471975f;
    DS.Num_Segments = segments;
    DS.Translating = false;
    DS.Camtype = Cam_Kind::Linear;
    for (int i = 1; i <= segments; ++i) {
        DS.Base_Shift[i] = Awkward(seed);
        DS.Rise_Fall_Dwell[i] = i % 2 ? Motion_Kind::Rise : Motion_Kind::Polynomial;
        DS.Prog_Code[i] = i % 2 ? "CF" : "PO";
        DS.Seg_Description[i] = "segment " + std::to_string(i);
        DS.Total_Displacement[i] = Awkward(seed);
        DS.Beta_Deg[i] = 360.0f / static_cast<float>(segments);
        DS.Beta_Rad[i] = DS.Beta_Deg[i] / 57.29578f;
        // With four segments each spans 90 degrees, so segment 3 has a Shift of 180 and a Gamma of
        // 270.
        DS.Shift[i] = DS.Beta_Deg[i] * static_cast<float>(i - 1);
        DS.Gamma[i] = DS.Beta_Deg[i] * static_cast<float>(i);
        DS.Seg_Low_Text[i] = "0.1";
        DS.Seg_High_Text[i] = "1.25";
        for (int j = 1; j <= 40; ++j) {
            DS.Thetanorm(j, i) = Awkward(seed);
            DS.Coefficient(j, i) = Awkward(seed);
            DS.Power(j, i) = Awkward(seed);
        }
        DS.Firstlast(i, 2, 3) = Awkward(seed);
        DS.Total_No_of_BCs[static_cast<std::size_t>(i)] = 4;
        DS.No_of_Conditions[i] = '4';
        DS.Orders[i] = 5;
        for (int j = 1; j <= 9; ++j) DS.Knots(j, i) = Awkward(seed);
        DS.Splines_Calculated[i] = true;
        DS.Pbound(i, 9) = "x, y";
        DS.Full_Half[i] = 2;
        DS.Which_half[i] = 1;
    }
    // With 20 segments there is no following slot to fill; Common_Lines has the same guard and
    // otherwise counts 3 * 3 = 9 lines for it.
    if (segments < 20) DS.No_of_Conditions[segments + 1] = "3";
    for (int j = 1; j <= 3; ++j)
        for (int k = 1; k <= 3; ++k) DS.Constraints(j, k) = Awkward(seed);
    DS.S_boundary_cond(20, 9) = "20 9";
    DS.T_boundary_cond(1, 8) = "t8";
    DS.Seg_Program[20] = 7;
    DS.Prime_Rad = Awkward(seed);
    DS.Cutter_Radius = Awkward(seed);
    DS.Calculated = DS.Sized = DS.Dynamicflag = DS.Stressflag = true;
    DS.Printstep = 3;
    DS.Damping = Awkward(seed);
    DS.Youngs_Modulus[2] = 3e7f;
    DS.Poissons_Ratio[1] = 0.28f;
    DS.Ext_Force_On = true;
    DS.Closure = Closure_Kind::Form;
    DS.Model_Type = Model_Kind::Two_Mass_Follower_Spring;
    DS.Links = Link_Count::Six;
    DS.Link_4a = Awkward(seed);
    DS.Mass_of_link[6] = Awkward(seed);
    DS.CG_of_link(3, 1) = Awkward(seed);
    DS.Drive_End_Effector = true;
    DS.Zoom_Factor = 2.5f;
    DS.Time_Base = 2;
    for (int v = 0; v <= DS.Max_Cols; ++v)
        for (int p = 0; p <= DS.Num_Points; ++p) DS.Cam_Data(v, p) = Awkward(seed);
    DS.Cam_Data(5, 5) = -0.0f; // the table keeps the sign of a zero too
}

// Header, A, B per segment, C, D, E, F, G per segment (15 + knots), H, I, J, then the layout's
// tail: K, 143 fillers and the end record, the table, 50 trailer lines (7.2: no K, 21 fillers,
// no trailer).
namespace {
// Counts from what DS holds now, so call it before a reset or another open. After Fill_Design(1)
// the fixed part is 1450, the segment adds 15 + 4 + 5 = 24, the next slot 9 and the rest 34: 1517
// lines.
int Common_Lines() {
    int lines = 5 + 11 + 384 * DS.Num_Segments + 28 + 1000 + 20 + 2;
    for (int i = 1; i <= DS.Num_Segments; ++i)
        lines += 15 + CInt(Val(DS.No_of_Conditions[i])) + DS.Orders[i];
    if (DS.Num_Segments < 20) lines += 3 * CInt(Val(DS.No_of_Conditions[DS.Num_Segments + 1]));
    return lines + 6 + 26 + 2 * DS.Num_Segments;
}
} // namespace

int Current_Layout_Lines() {
    // With one segment and 360 points: 1517 + 48 + 144 + 54 * 361 + 50 = 21253, as the table has
    // rows 0 to Num_Points.
    return Common_Lines() + 48 + 144 + 54 * (DS.Num_Points + 1) + 50;
}
int V72_Layout_Lines() {
    return Common_Lines() + 22 + 54 * (DS.Num_Points + 1);
}
