// Unit systems: the unit label of every plot variable, the displayed decimals, and the in-place
// conversion of a design between systems (values, number texts, result levels).
#include "support/fresh_state.h"

#include "design/units.h"
#include "state/columns.h"
#include "state/units.h"

#include <cmath>
#include <map>

using namespace velmora;

namespace {

using Units_Test = Fresh_State;

// Works from DS.WhichUnit, so that must already hold the new system. The count is Max_Plot_Vars +
// 1 because the labels are indexed from 0.
void Relabel() {
    CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
}

// Switches the design to another system the way the unit menus do.
void Switch_Units(int to) {
    // The old code is read before it is overwritten, because the conversion needs both ends. The
    // new decimals are in place before Convert_Units runs, since converted values are rounded to
    // the new system's digits.
    const int from = DS.WhichUnit;
    DS.WhichUnit = to;
    Relabel();
    Set_Unit_Decimals(to);
    Convert_Units(from, to);
}

// A label depends on more than the unit system. Index 1 is "mm" for a translating follower but
// "deg" for an oscillating one, while index 6 stays a length in both. Time base 1 gives "/sec", 2
// gives "/deg" and 3 gives "/rad" at index 2, yet index 17 keeps "/sec^4" under base 2. Index 12
// is an angle on the radial and barrel cams and a length on the linear one.
TEST_F(Units_Test, Labels_Follow_System_Follower_Motion_Time_Base_And_Cam_Type) {
    struct Case {
        int Unit;
        bool Translating;
        int Time_Base;
        Cam_Kind Camtype;
        std::map<int, std::string> Labels;
    };
    // One row per unit system, laid out as a table.
    // clang-format off
    const Case cases[] = {
        {5, true, 1, Cam_Kind::Radial,
         {{0, "deg"},          {1, "mm"},          {2, "mm/sec"},     {3, "mm/sec^2"},
          {4, "mm/sec^3"},     {5, "deg"},         {6, "mm"},         {7, "N"},
          {8, "N- m"},         {12, "deg"},        {15, "N- m"},      {16, "N- m"},
          {17, "mm/sec^4"},    {18, ""},           {21, ""},          {23, "mm/sec"},
          {28, "deg"},         {35, "deg"},        {42, "MPa"},       {43, "MPa"},
          {45, "N- m-deg"},    {48, "N- m"},       {49, "N- m"},      {50, "mm"},
          {51, "mm/sec"},      {52, "mm/sec^2"},   {53, "mm"},        {54, ""},
          {60, ""}}},
        {1, false, 1, Cam_Kind::Radial,
         {{1, "deg"}, {2, "deg/sec"}, {3, "deg/sec^2"}, {4, "deg/sec^3"}, {6, "in"},
          {8, "lb-in"}, {17, "deg/sec^4"}, {18, ""}, {42, "psi"}, {45, "lb-in-deg"}, {12, "deg"},
          {51, "deg/sec"}}},
        {1, true, 2, Cam_Kind::Radial,
         {{2, "in/deg"}, {3, "in/deg"}, {4, "in/deg"}, {17, "in/sec^4"}, {24, "in/deg"},
          {32, "in/deg"}, {51, "in/sec"}, {52, "in/sec^2"}}},
        {3, true, 3, Cam_Kind::Barrel,
         {{2, "m/rad"}, {8, "N-m"}, {9, "m"}, {12, "deg"}, {28, "deg"}, {37, "deg"}, {39, "deg"},
          {41, "deg"}, {36, "m"}, {42, "Pa"}}},
        {2, true, 1, Cam_Kind::Linear,
         {{6, "ft"}, {7, "lb"}, {8, "lb-ft"}, {12, "ft"}, {43, "psf"}, {45, "lb-ft-deg"}}},
        {4, true, 1, Cam_Kind::Radial,
         {{1, "cm"}, {8, "N- m"}, {12, "deg"}, {45, "N- m-deg"}, {42, "MPa"}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Unit);
        DS.Translating = c.Translating;
        DS.Time_Base = c.Time_Base;
        DS.Camtype = c.Camtype;
        // The system is passed as an argument and DS.WhichUnit is left alone. The label table
        // carries over from row to row, so a label the call failed to rewrite would show the
        // previous row's text.
        CamUnits(c.Unit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
        for (const auto& [k, label] : c.Labels) EXPECT_EQ(DS.Unit_Labels[k], label) << "k = " << k;
    }
}

// Nothing is set here, so the values are those the fixture's start-up leaves behind.
TEST_F(Units_Test, Started_Design_Has_Millimetre_Labels_And_Decimals) {
    EXPECT_EQ(DS.Unit_Labels[0], "deg"); // Initialize's "Degrees" is replaced at start-up
    EXPECT_EQ(DS.Unit_Labels[1], "mm");
    EXPECT_EQ(DS.Length_Decimals, 2);
    EXPECT_EQ(DS.Spring_Decimals, 0);
    EXPECT_EQ(Unit_System_Name(DS.WhichUnit), "mm-kg-N-s");
}

TEST_F(Units_Test, A_Count_Past_The_Label_Table_Is_Reported_And_Keeps_What_Was_Copied) {
    // The filler tells copied entries from untouched ones: entry 60 reads empty afterwards, so the
    // copy got that far before the error was reported, and nothing was rolled back.
    DS.Unit_Labels.fill("old");
    CamUnits(1, DS.Unit_Labels, 61);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_NE(Port->Boxes[0].Text.find("Error 9 "), std::string::npos);
    EXPECT_NE(Port->Boxes[0].Text.find("CamUnits in mod_Main"), std::string::npos);
    EXPECT_EQ(DS.Unit_Labels[6], "in");
    EXPECT_EQ(DS.Unit_Labels[60], "");
}

TEST_F(Units_Test, Decimals_Of_Each_System_And_A_Code_Outside_Them) {
    struct Row {
        int Unit, Length, Force, Torque, Mass, Inertia, Spring;
    };
    // The row for code 0 must directly follow the one for 5. A code outside 1 to 5 leaves the
    // decimals as they are, so it expects the numbers of system 5 again.
    const Row rows[] = {{1, 3, 2, 2, 4, 2, 1}, {2, 3, 2, 3, 3, 2, 1}, {3, 4, 2, 3, 3, 3, 0},
                        {4, 3, 2, 3, 3, 3, 0}, {5, 2, 2, 3, 3, 3, 0}, {0, 2, 2, 3, 3, 3, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Unit);
        Set_Unit_Decimals(r.Unit);
        EXPECT_EQ(DS.Length_Decimals, r.Length);
        EXPECT_EQ(DS.Force_Decimals, r.Force);
        EXPECT_EQ(DS.Torque_Decimals, r.Torque);
        EXPECT_EQ(DS.Mass_Decimals, r.Mass);
        EXPECT_EQ(DS.Inertia_Decimals, r.Inertia);
        EXPECT_EQ(DS.Spring_Decimals, r.Spring);
        if (r.Unit == 5) Set_Unit_Decimals(5); // the out-of-range row keeps these
    }
    // The names come from the same codes, and a code past the last system gives empty names
    // instead of failing.
    EXPECT_EQ(Units_Of(3).Stress, "Pa");
    EXPECT_EQ(Units_Of(2).Mass, "sl");
    EXPECT_EQ(Units_Of(6).Length, "");
}

TEST_F(Units_Test, Every_Dimensioned_Input_Takes_The_Factor_Of_Its_Kind) {
    // One inch, pound, blob, blob-inch^2 and pound per inch of everything, into metres.
    // By hand: 1 bl = 386 / 2.2046225 = 175.08666 kg; bl in^2 = 175.08666 x 0.0254^2 = 0.112959
    // kg m^2; lb/in = 4.448222 / 0.0254 = 175.127 N/m.
    Switch_Units(1);
    // The lists hold pointers into the live design, so the same entries are filled before the
    // conversion and read back after it. A new dimensioned input belongs in the list of its kind.
    std::vector<float*> lengths = {
        &DS.Prime_Rad,     &DS.Offset,      &DS.Follow_Rad, &DS.Cutter_Radius, &DS.ArmX,
        &DS.ArmY,          &DS.ArmRad,      &DS.Link_1,     &DS.Link_2,        &DS.Link_3,
        &DS.Link_4,        &DS.Link_4a,     &DS.Link_5,     &DS.Link_6,        &DS.O4x,
        &DS.O4y,           &DS.O6x,         &DS.O6y,        &DS.Offset6,       &DS.Bearing_Radius,
        &DS.Roller_Length, &DS.Crown_Radius};
    std::vector<float*> masses = {&DS.Mass, &DS.Comp_Mass, &DS.Mass_m[1], &DS.Mass_m[2]};
    std::vector<float*> springs = {&DS.Return_Spring_Rate, &DS.Comp_Spring_Rate, &DS.Kspring[1],
                                   &DS.Kspring[2]};
    std::vector<float*> forces = {&DS.Preload, &DS.Comp_Preload, &DS.Follower_Weight};
    std::vector<float*> inertias;
    // Links 2 to 6 each add one value to four of the lists. Only column 0 of CG_of_link is checked
    // as a length.
    for (int i = 2; i <= 6; ++i) {
        lengths.push_back(&DS.CG_of_link(i, 0));
        masses.push_back(&DS.Mass_of_link[i]);
        springs.push_back(&DS.Stiffness_of_link[i]);
        inertias.push_back(&DS.Inertia_of_link[i]);
    }
    // Filling with 1 happens after the switch to inches, which has already converted whatever was
    // there. Each result is then the bare factor, rounded.
    for (auto* group : {&lengths, &masses, &springs, &forces, &inertias})
        for (float* x : *group) *x = 1.0f;
    DS.Omega = 7.0f;
    DS.Lift = 1.0f;
    Switch_Units(3);
    // Each kind is rounded to the decimals of system 3: four for lengths, three for masses and
    // inertias, two for forces and none for springs. That is why 175.127 reads 175 and 4.448222
    // reads 4.45.
    for (float* x : lengths) EXPECT_FLOAT_EQ(*x, 0.0254f);
    for (float* x : masses) EXPECT_FLOAT_EQ(*x, 175.087f);
    for (float* x : springs) EXPECT_FLOAT_EQ(*x, 175.0f);
    for (float* x : forces) EXPECT_FLOAT_EQ(*x, 4.45f);
    for (float* x : inertias) EXPECT_FLOAT_EQ(*x, 0.113f);
    EXPECT_FLOAT_EQ(DS.Omega, 7.0f); // rad/s in every system
    EXPECT_FLOAT_EQ(DS.Lift, 1.0f);  // recomputed from the segments, never converted
}

TEST_F(Units_Test, Inch_To_Millimetre_Rounds_To_The_New_Decimals) {
    Switch_Units(1);
    DS.Prime_Rad = 3.0f;
    DS.Mass = 0.05f;
    Switch_Units(5);
    EXPECT_FLOAT_EQ(DS.Prime_Rad, 76.2f);
    EXPECT_FLOAT_EQ(DS.Mass, 8.754f); // 0.05 x 175.0867 = 8.75433
}

TEST_F(Units_Test, Inches_Survive_A_Trip_Through_Millimetres) {
    // Millimetres keep 0.005 mm = 0.0002 in, under half the inch system's last digit.
    const float values[] = {3.0f, 1.234f, 0.001f, 12.345f, -0.5f, 0.0f, 987.654f};
    Switch_Units(1);
    for (float v : values) {
        SCOPED_TRACE(v);
        // For example 1.234 in is 31.3436 mm, kept as 31.34, which goes back as 1.23386 and rounds
        // to 1.234. The smallest value, 0.001 in, is kept as 0.03 mm and returns as 0.00118, again
        // 0.001.
        DS.Offset = v;
        Switch_Units(5);
        Switch_Units(1);
        EXPECT_FLOAT_EQ(DS.Offset, v);
    }
}

TEST_F(Units_Test, Routes_Through_A_Third_System_Round_Only_At_The_End) {
    struct Case {
        int From;
        float Value;
        int To;
        float Expected;
        const char* Text;
    };
    const Case cases[] = {
        {4, 7.62f, 5, 76.2f, "76.20"},   // not 80 through metres at 2 decimals
        {5, 12.34f, 4, 1.234f, "1.234"}, // not 1.2 through metres at 3 decimals
        {5, 76.2f, 4, 7.62f, "7.620"},   {2, 0.25f, 5, 76.2f, "76.20"}, // 3 in
        {2, 1.0f, 3, 0.3048f, "0.3048"}, {3, 0.3048f, 2, 1.0f, "1.000"},
        {4, 2.54f, 2, 0.083f, "0.083"}, // 1/12 ft = 0.08333
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.From) + " -> " + std::to_string(c.To));
        // Setting the code directly declares the values below to be in that system already,
        // without converting them.
        DS.WhichUnit = c.From;
        DS.ArmRad = c.Value;
        // std::to_string writes six decimals, such as "7.620000", so the expected text also proves
        // that the number is written anew with the target's decimals, trailing zeros included.
        DS.Seg_High_Text[3] = std::to_string(c.Value);
        Switch_Units(c.To);
        EXPECT_FLOAT_EQ(DS.ArmRad, c.Expected);
        EXPECT_EQ(DS.Seg_High_Text[3], c.Text);
    }
}

// Rounding the blobs on the way would show here: 1/12 blob at four decimals is 0.0833, which gives
// 14.585 kg instead of 14.591.
TEST_F(Units_Test, A_Foot_Mass_Goes_Through_Blobs_Into_Kilograms) {
    DS.WhichUnit = 2;
    DS.Mass = 1.0f; // 1 slug = 1/12 blob = 175.08666 / 12 = 14.5906 kg
    Switch_Units(3);
    EXPECT_FLOAT_EQ(DS.Mass, 14.591f);
}

TEST_F(Units_Test, Number_Texts_Are_Rewritten_With_A_Point_And_No_Grouping) {
    Switch_Units(1);
    DS.Num_Segments = 2;
    // The texts below cover the forms a held number can take: a leading blank, a sign, an
    // exponent, an empty text and one that is no number. The empty boundary text stays empty,
    // while "abc" reads as zero and is rewritten as "0.00".
    DS.Seg_Low_Text[1] = " 0";
    DS.Seg_High_Text[1] = "50";
    DS.Seg_Low_Text[2] = "50";
    DS.Seg_High_Text[2] = "-1.5";
    DS.S_boundary_cond(1, 0) = " 1"; // row 0 too
    DS.V_boundary_cond(1, 9) = "2.5";
    DS.A_boundary_cond(1, 4) = "";
    DS.J_boundary_cond(2, 1) = "1E1";
    DS.Pbound(2, 2) = "abc";
    DS.T_boundary_cond(1, 1) = "0.5";              // an angle
    DS.Number_Format = Number_Format_Kind::Europe; // held texts use a point under either format
    Switch_Units(5);
    EXPECT_EQ(DS.Seg_Low_Text[1], "0.00");
    EXPECT_EQ(DS.Seg_High_Text[1], "1270.00");
    EXPECT_EQ(DS.Seg_High_Text[2], "-38.10");
    EXPECT_EQ(DS.Seg_Low_Text[20], "0.00"); // every segment, not only the program's
    EXPECT_EQ(DS.S_boundary_cond(1, 0), "25.40");
    EXPECT_EQ(DS.V_boundary_cond(1, 9), "63.50");
    EXPECT_EQ(DS.A_boundary_cond(1, 4), "");
    EXPECT_EQ(DS.J_boundary_cond(2, 1), "254.00");
    EXPECT_EQ(DS.Pbound(2, 2), "0.00");
    EXPECT_EQ(DS.T_boundary_cond(1, 1), "0.5");

    // A text shown with grouping reads as the whole number.
    DS.Seg_High_Text[1] = "1,270.00";
    // 1270 / 25.4 = 50, shown with the inch system's three decimals. Reading only up to the comma
    // would give 1 / 25.4, or "0.039".
    Switch_Units(1);
    EXPECT_EQ(DS.Seg_High_Text[1], "50.000");
}

// With an oscillating follower these texts are angles, so they must come through character for
// character, without even being reformatted to the new decimals.
TEST_F(Units_Test, An_Oscillating_Follower_Keeps_Its_Angle_Texts) {
    DS.Translating = false;
    DS.Seg_Low_Text[1] = "0";
    DS.Seg_High_Text[1] = "30";
    DS.Seg_High_Text[2] = "";
    DS.S_boundary_cond(1, 1) = "15";
    DS.ArmRad = 76.2f;
    Switch_Units(1);
    EXPECT_EQ(DS.Seg_Low_Text[1], "0");
    EXPECT_EQ(DS.Seg_High_Text[1], "30");
    EXPECT_EQ(DS.Seg_High_Text[2], "");
    EXPECT_EQ(DS.S_boundary_cond(1, 1), "15");
    EXPECT_FLOAT_EQ(DS.ArmRad, 3.0f); // lengths still convert
}

TEST_F(Units_Test, A_Conversion_Clears_Every_Result_Level) {
    // Every flag is raised first, so that each one found down afterwards was cleared by the
    // conversion.
    DS.Calculated = DS.Sized = DS.Dynamicflag = DS.Modelflag = DS.Linkageflag = true;
    DS.FFT_Done = DS.Polydyne_Calc = true;
    DS.Units_Changed = false;
    Switch_Units(4);
    EXPECT_FALSE(DS.Calculated || DS.Sized || DS.Dynamicflag || DS.Modelflag || DS.Linkageflag ||
                 DS.FFT_Done || DS.Polydyne_Calc);
    EXPECT_TRUE(DS.Units_Changed);
    // Only that the screens were told at least once is required, not how often.
    EXPECT_GT(Port->Results_Changed_Count, 0);
}

TEST_F(Units_Test, Same_Or_Unknown_Systems_Convert_Nothing) {
    DS.Calculated = true;
    DS.Seg_High_Text[1] = "10";
    // The pairs are equal codes, a source below the range, a target above it and a negative
    // source. Convert_Units is called directly so that labels, decimals and DS.WhichUnit stay out
    // of the test.
    for (auto [from, to] : {std::pair{5, 5}, {0, 5}, {5, 6}, {-1, 3}}) {
        Convert_Units(from, to);
        EXPECT_FLOAT_EQ(DS.Prime_Rad, 76.2f);
        EXPECT_EQ(DS.Seg_High_Text[1], "10");
        EXPECT_TRUE(DS.Calculated);
        EXPECT_FALSE(DS.Units_Changed);
    }
}

// The conversion is all or nothing. Prime_Rad and the low text are convertible, to 914.4 and
// "304.80", so finding them unchanged shows that nothing is stored before every value has been
// checked. One row fails on a number, the other on a text.
TEST_F(Units_Test, A_Value_Too_Large_For_A_Single_Stops_The_Conversion_Untouched) {
    // x 304.8 (feet to millimetres) overflows a single; a text past a double reads as infinity.
    for (auto [offset, text] : {std::pair{3.0e38f, "2"}, {3.0f, "1E999"}}) {
        SCOPED_TRACE(text);
        DS.WhichUnit = 2;
        DS.Prime_Rad = 3.0f;
        DS.Offset = offset;
        DS.Seg_Low_Text[1] = "1";
        DS.Seg_High_Text[1] = text;
        DS.Calculated = true;
        try {
            Convert_Units(2, 5);
            FAIL() << "no failure";
        } catch (const Run_Time_Error& e) {
            // Error 6 is the Visual Basic number for overflow.
            EXPECT_EQ(e.Number, 6);
        }
        EXPECT_FLOAT_EQ(DS.Prime_Rad, 3.0f);
        EXPECT_FLOAT_EQ(DS.Offset, offset);
        EXPECT_EQ(DS.Seg_Low_Text[1], "1");
        EXPECT_EQ(DS.Seg_High_Text[1], text);
        EXPECT_TRUE(DS.Calculated);
    }
}

TEST_F(Units_Test, Direct_Factors_Of_The_Setters) {
    struct Case {
        void (*Setter)();
        float Length, Force, Mass, Inertia, Spring;
    };
    // In_To_Mm pairs a millimetre length with a spring rate per metre: 4.448222 / 0.0254 =
    // 175.12685. Going on from millimetres to metres therefore changes the length factor alone.
    const Case cases[] = {
        {Factors_In_To_Mm, 25.4f, 4.448222f, 175.08666f, 0.112958912f, 175.12685f},
        {Factors_Cm_To_In, 1 / 2.54f, 1 / 4.448222f, 1 / 175.08666f, 1 / 0.112958912f,
         1 / 175.12685f},
        {Factors_In_To_Ft, 1 / 12.0f, 1, 12, 1 / 12.0f, 12}, // bl in^2 = 12 sl x ft^2 / 144
        {Factors_Ft_To_In, 12, 1, 1 / 12.0f, 12, 1 / 12.0f},
        {Factors_Mm_To_M, 0.001f, 1, 1, 1, 1},
        {Factors_M_To_Cm, 100, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        // Every setter writes the same shared factors and must replace them, not multiply into
        // them: the second row expects 1 / 2.54, where a product with the first would give 10.
        c.Setter();
        EXPECT_FLOAT_EQ(DS.Conv_Length, c.Length);
        EXPECT_FLOAT_EQ(DS.Conv_Force, c.Force);
        EXPECT_FLOAT_EQ(DS.Conv_Mass, c.Mass);
        EXPECT_FLOAT_EQ(DS.Conv_Inertia, c.Inertia);
        EXPECT_FLOAT_EQ(DS.Conv_Spring, c.Spring);
    }
}

// S3_Length and Ground2_Length are not set here, so correct values can only come from S3x, S3y and
// Link_1 after their conversion. They are not rounded like the lengths: the first is 56.796, not
// 56.80.
TEST_F(Units_Test, The_Sixbar_Ground_Pivot_Follows_The_Lengths) {
    DS.WhichUnit = 1;
    DS.S3x = 2.0f;
    DS.S3y = -1.0f;
    DS.Link_1 = 1.0f;
    Switch_Units(5);
    EXPECT_FLOAT_EQ(DS.S3x, 50.8f);
    EXPECT_FLOAT_EQ(DS.S3y, -25.4f);
    // Rebuilt from the converted lengths: O6 from O4 is (50.8 - 25.4, -25.4).
    EXPECT_FLOAT_EQ(DS.S3_Length, std::hypot(50.8f, 25.4f));
    EXPECT_FLOAT_EQ(DS.Ground2_Length, std::hypot(25.4f, 25.4f));
}

} // namespace
