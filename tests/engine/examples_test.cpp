// The nine example designs built headless in every unit system: their settings, their position
// texts, and their motion checked against the laws' published peak-velocity coefficients.
#include "support/fresh_state.h"

#include "design/examples.h"
#include "design/initialize.h"
#include "engine/clear_segments.h"
#include "engine/screen_sync.h"

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

using namespace velmora;

namespace {
// Double precision, so the expected values add no single-precision rounding of pi to the
// comparison.
constexpr double True_Pi = 3.141592653589793;

// Lengths of the translating examples in each unit system (1 in, ft, m, cm, mm): the default-value
// routines use their own factors per system (2.5 and 25 for rises, 2.54 and 25.4 for radii).
struct Unit_Case {
    int Unit;
    // Offset_075 is 0.75 times the rise in each system, for example 0.75 * 25 = 18.75 mm. The
    // roller radii are not exact conversions of each other (0.083 ft, 2.6 cm, 25 mm), so they are
    // listed instead of computed.
    float Rise, Roller_Radius, Offset_075;
    // Prime_3 belongs to the single dwell and Prime_4 to the double and four dwell examples. The
    // flat follower has its own radius because it is round in metric units: 100 mm where Prime_4
    // is 101.6 mm.
    float Prime_3, Prime_4, Flat_Prime;
    // The two texts are formatted differently: the rise has a leading space and no zero before the
    // point (" .025"), the offset has the zero and no space ("0.01875").
    const char *Rise_Text, *Offset_Text;
};
const Unit_Case Units[] = {
    {1, 1.0f, 1.0f, 0.75f, 3.0f, 4.0f, 4.0f, " 1", "0.75"},
    {2, 1.0f / 12, 0.083f, 0.75f / 12, 0.25f, 4.0f / 12, 4.0f / 12, " .08333334", "0.0625"},
    {3, 0.025f, 0.025f, 0.01875f, 0.075f, 0.1f, 0.1f, " .025", "0.01875"},
    {4, 2.5f, 2.6f, 1.875f, 7.62f, 10.16f, 10.0f, " 2.5", "1.875"},
    {5, 25.0f, 25.0f, 18.75f, 76.2f, 101.6f, 100.0f, " 25", "18.75"},
};

struct Examples_Test : Fresh_State {
    // The unit is chosen before the reset and the build, so both run under it. A failed ASSERT
    // here leaves only this helper, and the calling test goes on with its own checks.
    void Build(int unit, int index) {
        DS.WhichUnit = unit;
        Reset_All();
        ASSERT_TRUE(Build_Example(index));
    }
    // With the one degree step of these designs the row number is the cam angle in degrees. Column
    // 1 is displacement and column 2 velocity.
    static float S(int row) { return DS.Cam_Data(1, row); }
    static float V(int row) { return DS.Cam_Data(2, row); }
    // The velocity at the middle of a rise of lift h over beta degrees whose peak velocity
    // coefficient is cv, per second at the design's shaft speed.
    static double Peak_Velocity(double cv, double h, double beta_deg) {
        // Beta is converted to radians and the result scaled by the shaft speed: cv 2, h 1, 90
        // degrees and 18 rad/s give 2 / 1.5708 * 18 = 22.9. It reads DS.Omega, so call it only
        // after Build. The result is positive, and callers negate it for a fall.
        return cv * h / (beta_deg * True_Pi / 180) * DS.Omega;
    }
    // Low and high stand for the positions at the segment's start and end. A fall therefore passes
    // the rise text first and "0" second.
    static void Expect_Segment(int s, const char* motion, const char* code, float beta,
                               const std::string& low, const std::string& high) {
        SCOPED_TRACE(s);
        EXPECT_EQ(Kind_Text(DS.Rise_Fall_Dwell[s]), std::string(motion));
        EXPECT_EQ(DS.Prog_Code[s], code);
        EXPECT_FLOAT_EQ(DS.Beta_Deg[s], beta);
        EXPECT_EQ(DS.Seg_Low_Text[s], low);
        EXPECT_EQ(DS.Seg_High_Text[s], high);
    }
};

// A relative tolerance on single-precision table values.
void Expect_Close(double actual, double expected, double rel = 2e-4) {
    // The tolerance is relative above 1 and absolute below it: 25 allows an error of 0.005, while
    // 0.1 allows 0.0002.
    EXPECT_NEAR(actual, expected, rel * std::max(1.0, std::fabs(expected)));
}
} // namespace

TEST_F(Examples_Test, Single_Dwell_In_Every_Unit_System) {
    for (const Unit_Case& u : Units) {
        SCOPED_TRACE(u.Unit);
        Build(u.Unit, 0);
        const float h = u.Rise;
        EXPECT_EQ(DS.WhichUnit, u.Unit);
        EXPECT_EQ(DS.Num_Segments, 3);
        EXPECT_FLOAT_EQ(DS.Omega, 15.0f);
        EXPECT_FLOAT_EQ(DS.Lift, h);
        EXPECT_FLOAT_EQ(DS.Liftmax, h);
        EXPECT_FLOAT_EQ(DS.Follow_Rad, u.Roller_Radius);
        EXPECT_FLOAT_EQ(DS.Prime_Rad, u.Prime_3);
        EXPECT_FLOAT_EQ(DS.Offset, u.Offset_075);
        EXPECT_EQ(DS.SizeCam.txt_Offset, u.Offset_Text);
        EXPECT_FALSE(DS.Input_Changed);
        EXPECT_EQ(DS.Rotflag, -1);
        EXPECT_EQ(DS.Followtype, Follower_Type::Roller);
        EXPECT_TRUE(DS.Translating);
        EXPECT_EQ(DS.InputData.opt_Folmotion, 0);
        Expect_Segment(1, "R", "DH", 90, "0", u.Rise_Text);
        Expect_Segment(2, "F", "DH", 90, u.Rise_Text, "0");
        Expect_Segment(3, "D", "DW", 180, "0", "0");
        EXPECT_FLOAT_EQ(DS.Total_Displacement[1], h);
        EXPECT_FLOAT_EQ(DS.Total_Displacement[2], h);
        EXPECT_FLOAT_EQ(DS.Total_Displacement[3], 0.0f);
        // A search with rfind limited to position 0 is a prefix test. The rest of the description
        // may vary, but its ending is checked next.
        EXPECT_EQ(DS.Seg_Description[1].rfind("DH - Double Harmonic", 0), 0u);
        EXPECT_TRUE(DS.Seg_Description[1].ends_with(" rise"));
        EXPECT_TRUE(DS.Seg_Description[2].ends_with(" fall"));
        // Double harmonic: S(1/2) = h/4 on the rise and on the fall run backwards, and the rise's
        // velocity at its middle is (pi/2) h / beta.
        EXPECT_FLOAT_EQ(S(0), 0.0f);
        Expect_Close(S(45), h / 4.0);
        Expect_Close(S(90), h);
        Expect_Close(S(135), h / 4.0);
        // An expected zero has no relative error, so the tolerance is scaled by the lift instead:
        // 2.5e-5 for a 25 mm rise.
        EXPECT_NEAR(S(180), 0.0, 1e-6 * h);
        EXPECT_FLOAT_EQ(S(270), 0.0f);
        // The coefficient pi/2 and the beta of pi/2 radians cancel, leaving h times omega: 25 * 15
        // = 375 mm/s.
        Expect_Close(V(45), Peak_Velocity(True_Pi / 2, h, 90));
        EXPECT_NEAR(V(90), 0.0, 1e-4 * h);
    }
}

TEST_F(Examples_Test, Double_Dwell_In_Every_Unit_System) {
    for (const Unit_Case& u : Units) {
        SCOPED_TRACE(u.Unit);
        Build(u.Unit, 1);
        const float h = u.Rise;
        EXPECT_EQ(DS.Num_Segments, 4);
        EXPECT_FLOAT_EQ(DS.Omega, 18.0f);
        // This design uses three quarters of the listed roller radius, for example 0.75 * 2.6 =
        // 1.95 cm.
        EXPECT_FLOAT_EQ(DS.Follow_Rad, 0.75f * u.Roller_Radius);
        EXPECT_FLOAT_EQ(DS.Prime_Rad, u.Prime_4);
        EXPECT_FLOAT_EQ(DS.Offset, 0.0f);
        Expect_Segment(1, "R", "MT", 90, "0", u.Rise_Text);
        Expect_Segment(2, "D", "DW", 90, u.Rise_Text, u.Rise_Text);
        Expect_Segment(3, "F", "MS", 90, u.Rise_Text, "0");
        Expect_Segment(4, "D", "DW", 90, "0", "0");
        // Segment 2 is a dwell but still carries h as its displacement, because it rests at the
        // top. The dwell at zero in the single dwell example carries 0.
        for (int s = 1; s <= 3; ++s) EXPECT_FLOAT_EQ(DS.Total_Displacement[s], h);
        // Modified trapezoid Cv = 2, modified sine Cv = 1.7596 (a fall runs downwards).
        Expect_Close(S(45), h / 2.0);
        Expect_Close(V(45), Peak_Velocity(2.0, h, 90), 1e-3);
        Expect_Close(S(135), h);
        Expect_Close(S(225), h / 2.0);
        // The published coefficient is rounded to four decimals, hence the wider tolerance. In
        // inches the value is -1.7596 / 1.5708 * 18, about -20.16.
        Expect_Close(V(225), -Peak_Velocity(1.7596, h, 90), 1e-3);
        EXPECT_FLOAT_EQ(S(315), 0.0f);
    }
}

TEST_F(Examples_Test, Flat_Follower_Has_Round_Prime_Radii) {
    for (const Unit_Case& u : Units) {
        SCOPED_TRACE(u.Unit);
        Build(u.Unit, 2);
        EXPECT_EQ(DS.Followtype, Follower_Type::Flat);
        // The centimetre and millimetre cases tell the round radii from converted ones: 10 and 100
        // here against 10.16 and 101.6 in the other examples.
        EXPECT_FLOAT_EQ(DS.Prime_Rad, u.Flat_Prime);
        EXPECT_EQ(DS.Prog_Code[1], "DH");
        EXPECT_FLOAT_EQ(DS.Omega, 15.0f);
    }
}

TEST_F(Examples_Test, Four_Dwell_In_Every_Unit_System) {
    for (const Unit_Case& u : Units) {
        SCOPED_TRACE(u.Unit);
        Build(u.Unit, 3);
        const float h = u.Rise;
        EXPECT_EQ(DS.Num_Segments, 8);
        // 100 rpm in radians per second: 100 * 2 pi / 60.
        EXPECT_FLOAT_EQ(DS.Omega, 10.471975f);
        EXPECT_FLOAT_EQ(DS.Follow_Rad, u.Roller_Radius);
        EXPECT_FLOAT_EQ(DS.Prime_Rad, u.Prime_4);
        const char* codes[] = {"MS", "DW", "CF", "DW", "45", "DW", "67", "DW"};
        const char* motions[] = {"R", "D", "F", "D", "R", "D", "F", "D"};
        float total = 0;
        for (int s = 1; s <= 8; ++s) {
            // The pattern rise, dwell, fall, dwell repeats every four segments. With s % 4 equal
            // to 1 the segment ends at the top, with 2 it stays there, with 3 it starts there, and
            // with 0 it stays at zero.
            const bool top_start = s % 4 == 2 || s % 4 == 3;
            const bool top_end = s % 4 == 1 || s % 4 == 2;
            Expect_Segment(s, motions[s - 1], codes[s - 1], s % 2 ? 50.0f : 40.0f,
                           top_start ? u.Rise_Text : "0", top_end ? u.Rise_Text : "0");
            total += DS.Beta_Deg[s];
        }
        EXPECT_FLOAT_EQ(total, 360.0f);
        EXPECT_FLOAT_EQ(DS.Gamma[8], 360.0f);
        // Mid-segment velocities: modified sine 1.7596, cycloidal 2, 3-4-5 1.875, 4-5-6-7 35/16.
        Expect_Close(V(25), Peak_Velocity(1.7596, h, 50), 1e-3);
        // The rows are segment middles. Odd segments last 50 degrees and even ones 40, so the
        // first fall runs from 90 to 140 with its middle at 115, and the next two moves have
        // theirs at 205 and 295.
        Expect_Close(V(115), -Peak_Velocity(2.0, h, 50));
        Expect_Close(V(205), Peak_Velocity(1.875, h, 50));
        Expect_Close(V(295), -Peak_Velocity(35.0 / 16, h, 50));
        // Both ends and the middle of each top dwell, 50 to 90 and 230 to 270. The line below
        // samples the two dwells at zero in the same way, leaving out their far ends.
        for (int row : {50, 70, 90, 230, 250, 270}) Expect_Close(S(row), h);
        for (int row : {140, 160, 320, 340}) EXPECT_NEAR(S(row), 0.0, 1e-6 * h);
    }
}

TEST_F(Examples_Test, Oscillating_Switches_To_Inches_From_Any_Unit_System) {
    for (const Unit_Case& u : Units) {
        SCOPED_TRACE(u.Unit);
        // The unit passed in only sets the starting state. Whatever it was, the design must end in
        // inches, so the expected numbers below are the same in each pass.
        Build(u.Unit, 4);
        EXPECT_EQ(DS.WhichUnit, 1);
        EXPECT_EQ(DS.Unit_Labels[6], "in");
        EXPECT_FLOAT_EQ(DS.Mass, 0.04f); // the follower train's inch defaults
        EXPECT_FALSE(DS.Translating);
        EXPECT_EQ(DS.InputData.opt_Folmotion, 1);
        EXPECT_EQ(DS.Num_Segments, 4);
        EXPECT_FLOAT_EQ(DS.Omega, 21.0f);
        EXPECT_FLOAT_EQ(DS.Lift, 5.0f);
        EXPECT_FLOAT_EQ(DS.Follow_Rad, 0.75f);
        EXPECT_FLOAT_EQ(DS.Prime_Rad, 2.5f);
        Expect_Segment(1, "R", "67", 90, "0", "5");
        Expect_Segment(2, "D", "DW", 90, "5", "5");
        Expect_Segment(3, "F", "45", 90, "5", "0");
        Expect_Segment(4, "D", "DW", 90, "0", "0");
        EXPECT_FLOAT_EQ(DS.MaxLift, 5.0f);
        // The follower only moves up from zero and back, so the positive extreme equals the lift
        // and the negative one stays at 0.
        EXPECT_FLOAT_EQ(DS.Max_Pos_Disp, 5.0f);
        EXPECT_FLOAT_EQ(DS.Max_Neg_Disp, 0.0f);
        Expect_Close(V(45), Peak_Velocity(35.0 / 16, 5, 90));
        Expect_Close(V(225), -Peak_Velocity(1.875, 5, 90));
    }
}

// The arm of every oscillating example: pivot (6, -3), arm 6, prime radius 2.5. The roller lies on
// the prime circle one arm length from the pivot; the angle at the pivot follows the cosine law.
TEST_F(Examples_Test, Oscillating_Arm_Geometry) {
    // Starting from millimetres shows that the arm values come out in inches without any scaling.
    Build(5, 4);
    EXPECT_EQ(DS.ArmDirect, 1);
    EXPECT_EQ(DS.Rotflag, 1);
    EXPECT_EQ(DS.SizeCam.txt_ArmRadius, "6");
    EXPECT_EQ(DS.SizeCam.txt_CLx, "6");
    EXPECT_EQ(DS.SizeCam.txt_CLy, "-3");
    // The pivot lies 6 across and 3 down, so its distance is sqrt(36 + 9), about 6.708. Its angle
    // is below the x axis, about -26.6 degrees.
    const double pd = std::sqrt(45.0);
    EXPECT_NEAR(DS.Pivot_Distance, pd, 1e-5);
    EXPECT_NEAR(DS.Pivot_Angle, -std::atan(0.5) * 180 / True_Pi, 1e-4);
    // Cosine law in the triangle of cam centre, pivot and roller: (45 + 36 - 6.25) / (2 * 6.708 *
    // 6) is about 0.929, an angle of about 21.8 degrees.
    EXPECT_NEAR(DS.Arm_Start_Angle, std::acos((45 + 36 - 6.25) / (2 * pd * 6)) * 180 / True_Pi,
                1e-4);
    // Two circles fix the roller's starting point: 2.5 from the cam centre and 6 from the pivot.
    // Checking both distances avoids fixing the coordinates themselves.
    EXPECT_NEAR(std::hypot(DS.Roller_Start_X, DS.Roller_Start_Y), 2.5, 1e-5);
    EXPECT_NEAR(std::hypot(DS.Roller_Start_X - 6, DS.Roller_Start_Y + 3), 6.0, 1e-5);
    EXPECT_FALSE(DS.Calc_Cancel);
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Examples_Test, Linkage_Examples) {
    struct Case {
        int Index;
        Linkage_Layout Type;
        Link_Count Links;
        bool Fourbar_Slider, Sixbar_Slider;
        float Arm, Arm_X, Arm_Y, Link_2, Link_3, Link_4, Link_4a, Link_5, Link_6, Delta4, Theta1;
    };
    // Direction of the vector (-3, 11) from the arm pivot (6, -3) to the point O4 (3, 8). It
    // points up and to the left, so the angle is 180 - 74.74, about 105.26 degrees.
    const float theta1 = static_cast<float>(180 - std::atan(11.0 / 3) * 180 / True_Pi);
    // The rows are positional and follow the field order of Case, with Theta1 last. Examples 5 and
    // 7 share all their dimensions and differ only in layout and link count.
    const Case cases[] = {
        {5, Linkage_Layout::Fourbar, Link_Count::Four, false, false, 6, 6, -3, 9, 12, 6, 5, 5.25f,
         3, 200, theta1},
        {6, Linkage_Layout::Fourbar_Slider, Link_Count::Four, true, false, 5, -2.75f, -5, 10, 9, 10,
         5, 5.25f, 3, 200, 0},
        {7, Linkage_Layout::Sixbar, Link_Count::Six, false, false, 6, 6, -3, 9, 12, 6, 5, 5.25f, 3,
         200, theta1},
        {8, Linkage_Layout::Sixbar_Slider, Link_Count::Six, false, true, 6, 6, -3, 9, 12, 6, 4, 3,
         3, 180, theta1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        // Each pass resets and builds afresh. Example 7 expects the fourbar slider flag to be
        // false right after example 6 has set it, so a flag that survives the reset shows up here.
        Build(5, c.Index);
        EXPECT_EQ(DS.Linkage_Type, c.Type);
        EXPECT_EQ(DS.Links, c.Links);
        EXPECT_EQ(DS.Fourbar_Slider, c.Fourbar_Slider);
        EXPECT_EQ(DS.Sixbar_Slider, c.Sixbar_Slider);
        EXPECT_TRUE(DS.Linkageflag);
        EXPECT_EQ(DS.Sixbar_Type, Sixbar_Chain::Watt);
        EXPECT_EQ(DS.WhichUnit, 1);
        EXPECT_FLOAT_EQ(DS.ArmRad, c.Arm);
        EXPECT_FLOAT_EQ(DS.ArmX, c.Arm_X);
        EXPECT_FLOAT_EQ(DS.ArmY, c.Arm_Y);
        EXPECT_FLOAT_EQ(DS.Link_2, c.Link_2);
        EXPECT_FLOAT_EQ(DS.Link_3, c.Link_3);
        EXPECT_FLOAT_EQ(DS.Link_4, c.Link_4);
        EXPECT_FLOAT_EQ(DS.Link_4a, c.Link_4a);
        EXPECT_FLOAT_EQ(DS.Link_5, c.Link_5);
        EXPECT_FLOAT_EQ(DS.Link_6, c.Link_6);
        EXPECT_FLOAT_EQ(DS.Delta2, -6.0f);
        EXPECT_FLOAT_EQ(DS.Delta4, c.Delta4);
        EXPECT_FLOAT_EQ(DS.O4x, 3.0f);
        EXPECT_FLOAT_EQ(DS.O4y, 8.0f);
        EXPECT_FLOAT_EQ(DS.O6x, 5.0f);
        EXPECT_FLOAT_EQ(DS.O6y, 4.0f);
        // The length is the same in all four cases, including the fourbar slider, whose arm pivot
        // differs and whose Theta1 is 0.
        EXPECT_NEAR(DS.Link_1, std::sqrt(130.0), 1e-5); // (-3, 11) from the cam centre
        EXPECT_NEAR(DS.Theta1, c.Theta1, 1e-4);
        EXPECT_NEAR(DS.Theta1_Rad, c.Theta1 * True_Pi / 180, 1e-6);
        // Indexed by link number, so the first two entries are only padding. Entry 4 is Link_4,
        // not Link_4a.
        const float links[] = {0, 0, c.Link_2, c.Link_3, c.Link_4, c.Link_5, c.Link_6};
        for (int i = 2; i <= 6; ++i) {
            SCOPED_TRACE(i);
            // The link data follow simple formulas in the link number: stiffness falls from 8100
            // for link 2 to 2700 for link 6, while mass rises from 0.01 to 0.03.
            EXPECT_FLOAT_EQ(DS.Stiffness_of_link[i], (8 - i) * 1350.0f);
            EXPECT_FLOAT_EQ(DS.Mass_of_link[i], i / 200.0f);
            EXPECT_FLOAT_EQ(DS.Inertia_of_link[i], 2.75f * i / 200.0f);
            EXPECT_FLOAT_EQ(DS.CG_of_link(i, 0), links[i] / 2);
        }
        // Dividing by 360 instead of 180 halves the angle while converting it to radians. Link 2
        // takes half of Delta2 with its sign, -3 degrees, while link 4 takes half of Delta4
        // negated, -100 degrees for a Delta4 of 200.
        EXPECT_NEAR(DS.CG_of_link(2, 1), -6 * True_Pi / 360, 1e-6);
        EXPECT_NEAR(DS.CG_of_link(4, 1), -c.Delta4 * True_Pi / 360, 1e-6);
        if (c.Sixbar_Slider) {
            EXPECT_FLOAT_EQ(DS.Offset6, 4.0f);
            EXPECT_FLOAT_EQ(DS.Global_Slider_angle_deg, -90.0f);
            EXPECT_EQ(DS.Assemflag2, -1);
        }
        if (c.Fourbar_Slider || c.Sixbar_Slider) {
            EXPECT_EQ(DS.Open_Cross_1, 1);
            EXPECT_EQ(DS.Assemflag1, -1);
        }
    }
}

TEST_F(Examples_Test, Both_Slider_Flags_Take_The_Fourbar_Slider_Values) {
    DS.WhichUnit = 1;
    Reset_All();
    // The flags are set by hand after the reset and the builder is called directly, to reach a
    // combination that none of the listed examples has.
    DS.Fourbar_Slider = DS.Sixbar_Slider = true;
    Example_Oscillating_Dwell();
    // Each of these three values tells the two variants apart: the sixbar slider would give an arm
    // of 6, a Link_5 of 3 and a Delta4 of 180.
    EXPECT_FLOAT_EQ(DS.ArmRad, 5.0f);
    EXPECT_FLOAT_EQ(DS.Link_5, 5.25f);
    EXPECT_FLOAT_EQ(DS.Delta4, 200.0f);
}

TEST_F(Examples_Test, Repeating_A_Builder_Gives_The_Same_Design) {
    Build(5, 7);
    // These are copies, not references, so they keep the first result while the second build
    // writes to DS. No reset comes between the builds: the builder must replace its old values and
    // not add to them, such as a second ending on the description.
    const VB_Array2<float> table = DS.Cam_Data;
    const auto params = DS.Link_Params;
    const std::string description = DS.Seg_Description[1];
    ASSERT_TRUE(Build_Example(7));
    EXPECT_TRUE(DS.Cam_Data == table);
    EXPECT_EQ(DS.Link_Params, params);
    EXPECT_EQ(DS.Seg_Description[1], description);
}

TEST_F(Examples_Test, Index_Outside_The_List_Builds_Nothing) {
    Reset_All();
    // Valid indexes run from 0 to 8, so 9 and -1 are the nearest misses on either side. The state
    // must stay as the reset left it, with one segment and no motion chosen.
    EXPECT_FALSE(Build_Example(9));
    EXPECT_FALSE(Build_Example(-1));
    EXPECT_EQ(DS.Num_Segments, 1);
    EXPECT_EQ(DS.Rise_Fall_Dwell[1], Motion_Kind::None);
}

TEST_F(Examples_Test, Example_List_Names) {
    const std::vector<std::string> names(Example_Names.begin(), Example_Names.end());
    // The order matters as much as the wording, since a name's position should match the index
    // given to Build_Example: "4-bar Linkage" is at 5, the index the linkage test uses for the
    // fourbar layout.
    EXPECT_EQ(names, (std::vector<std::string>{"Single Dwell", "Double Dwell", "Flat Follower",
                                               "Four Dwell", "Oscillating", "4-bar Linkage",
                                               "4-bar Slider", "6-bar Linkage", "6-bar Slider"}));
}
