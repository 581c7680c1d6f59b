// The packed link parameters of the fourbar and slider layouts and the second-stage ground values.
#include "support/fresh_state.h"

#include "linkage/link_arrays.h"
#include "linkage/position_driver.h"

#include <cmath>

using namespace velmora;

using Link_Arrays_Test = Fresh_State;

TEST_F(Link_Arrays_Test, Fourbar_Layout_And_Second_Ground) {
    DS.Delta2 = 10, DS.Link_1 = 4, DS.Link_2 = 1, DS.Link_3 = 5, DS.Link_4 = 3;
    DS.Link_5 = 6, DS.Link_6 = 7, DS.Link_4a = 2;
    DS.S3x = 7, DS.S3y = 4; // O6 three along and four up from O4: a 3-4-5 triangle
    DS.Link_Params.fill(-9);
    Fourbar_To_Link_Array(DS, 4);
    const float four[] = {10, 4, 1, 5, 3, -9, -9, -9, -9, -9};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(DS.Link_Params[i], four[i]) << i;
    // The ground values are derived even for four links.
    EXPECT_FLOAT_EQ(DS.O6_Rel_X, 3);
    EXPECT_FLOAT_EQ(DS.O6_Rel_Y, 4);
    EXPECT_FLOAT_EQ(DS.Ground2_Length, 5);
    EXPECT_NEAR(DS.Ground2_Angle_Deg, std::atan2(4.0, 3.0) * 180 / M_PI, 1e-4);
    EXPECT_NEAR(DS.Ground2_Angle, std::atan2(4.0, 3.0), 1e-6);
    EXPECT_NEAR(DS.S3_Length, std::sqrt(65.0), 1e-5);

    Fourbar_To_Link_Array(DS, 6);
    const float six[] = {10, 4, 1, 5, 3, 6, 7, 2, DS.S3_Length, -9};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(DS.Link_Params[i], six[i]) << i;
}

TEST_F(Link_Arrays_Test, Slider_Layout) {
    DS.Delta2 = 5, DS.Theta1 = 30, DS.Link_2 = 1, DS.Link_3 = 4, DS.Link_4 = -0.5f;
    DS.Link_4a = 2, DS.Delta4 = 15, DS.Link_5 = 6, DS.Offset6 = 0.25f;
    DS.Global_Slider_angle_deg = 45;
    DS.Link_Params.fill(-9);
    Slider_To_Link_Array(DS, 4);
    const float four[] = {5, 30, 1, 4, -0.5f, -9, -9, -9, -9, -9};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(DS.Link_Params[i], four[i]) << i;
    Slider_To_Link_Array(DS, 6);
    const float six[] = {5, 30, 1, 4, -0.5f, 2, 15, 6, 0.25f, 45};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(DS.Link_Params[i], six[i]) << i;
}

TEST_F(Link_Arrays_Test, OpenCross_Maps_To_Signs_And_Options) {
    DS.Links = Link_Count::Four;
    DS.Open_Cross_1 = 2;
    DS.Open_Cross_2 = 2;
    DS.Assemflag2 = -1;
    Get_OpenCross(DS, DS.Linkage_Screen);
    EXPECT_EQ(DS.Assemflag1, 1);
    EXPECT_TRUE(DS.Linkage_Screen.opt_OpenCross1[1]);
    EXPECT_FALSE(DS.Linkage_Screen.opt_OpenCross1[0]);
    EXPECT_EQ(DS.Assemflag2, -1); // four links: stage 2 untouched
    DS.Links = Link_Count::Six;
    DS.Open_Cross_1 = 1;
    Get_OpenCross(DS, DS.Linkage_Screen);
    EXPECT_EQ(DS.Assemflag1, -1);
    EXPECT_EQ(DS.Assemflag2, 1);
    EXPECT_TRUE(DS.Linkage_Screen.opt_OpenCross2[1]);
}

TEST_F(Link_Arrays_Test, Fresh_Design_Is_Open_With_Cleared_Results) {
    EXPECT_EQ(DS.Assemflag1, -1);
    EXPECT_EQ(DS.Assemflag2, -1);
    EXPECT_EQ(DS.Link_Row_Solved.UBound(), 360);
    EXPECT_EQ(DS.Joint_XY.UBound(2), 5);
}

TEST_F(Link_Arrays_Test, Animation_Parameters_And_Angle_Conversion) {
    auto& frm = DS.Linkage_Screen;
    const struct {
        int Speed;
        const char* Cycles;
        int Anim_Speed, N_Cycles;
    } cases[] = {{0, " 1", 32767, 1},
                 {32767, "2.5", 0, 2},
                 {100, "3.5 turns", 32667, 4},
                 {1, "none", 32766, 0}};
    for (const auto& c : cases) {
        frm.hsc_speed = c.Speed;
        frm.txt_Cycles = c.Cycles;
        Check_Parameters(frm);
        EXPECT_EQ(DS.Anim_Speed, c.Anim_Speed) << c.Cycles;
        EXPECT_EQ(DS.N_Cycles, c.N_Cycles) << c.Cycles;
    }
    EXPECT_FLOAT_EQ(Convert_Angle(22.5f), static_cast<float>(22.5 * 0.017453292522222223));
}
