// The dimension fields of the linkage screens: what Put shows, what Get takes (full precision for
// an untouched field, the typed value otherwise), the length check and the derived ground values.
#include "support/fresh_state.h"

#include "linkage/geometry_fields.h"

#include <cmath>

using namespace velmora;

using Geometry_Fields_Test = Fresh_State;

TEST_F(Geometry_Fields_Test, Untouched_Fields_Keep_Full_Precision) {
    auto& frm = DS.Linkage_Screen;
    DS.ArmX = 0, DS.ArmY = 0;
    DS.Link_Params = {0, 0, 2.0006f, 5, 4};
    DS.Link_2 = 2.0006f, DS.Link_3 = 5, DS.Link_4 = 4;
    DS.O4x = 2.26f, DS.O4y = 1.234f, DS.Delta2 = 12.345f;
    Put_Fourbar_Geometry(frm);
    EXPECT_EQ(frm.txt_Linkout[12], "2.3");
    EXPECT_EQ(frm.txt_Linkout[13], "1.23");
    EXPECT_EQ(frm.txt_Linkout[1], "2.001");
    EXPECT_EQ(frm.lbl_Units[1], DS.Unit_Labels[6]);
    EXPECT_EQ(frm.lbl_Units[4], "deg");
    Show(Get_Fourbar_Geometry(frm));
    EXPECT_EQ(DS.O4x, 2.26f);
    EXPECT_EQ(DS.O4y, 1.234f);
    EXPECT_EQ(DS.Link_2, 2.0006f);
    EXPECT_EQ(DS.Delta2, 12.345f);
    EXPECT_NEAR(DS.Link_1, std::hypot(2.26, 1.234), 1e-6);
    EXPECT_NEAR(DS.Theta1, std::atan2(1.234, 2.26) * 180 / M_PI, 1e-4);
    EXPECT_EQ(frm.txt_Linkout[20], "2.575");
    EXPECT_FALSE(DS.Position_Solved);
    EXPECT_EQ(DS.Link_Params[1], DS.Link_1);

    // A typed value is taken as typed.
    frm.txt_Linkout[12] = "2.4";
    Show(Get_Fourbar_Geometry(frm));
    EXPECT_EQ(DS.O4x, 2.4f);
}

TEST_F(Geometry_Fields_Test, Typed_Texts) {
    auto& frm = DS.Linkage_Screen;
    const struct {
        std::string Text;
        float Value;
    } cases[] = {{"", 0},   {"abc", 0},     {"  7.5 in", 7.5f}, {"1,234.500", 1234.5f},
                 {"-3", 3}, {".25", 0.25f}, {"2e1", 20}};
    for (const auto& c : cases) {
        Port->Boxes.clear();
        frm.txt_Linkout[2] = c.Text;
        Show(Get_Fourbar_Geometry(frm));
        EXPECT_EQ(DS.Link_3, c.Value) << c.Text;
        EXPECT_EQ(Port->Boxes.size(), c.Text == "-3" ? 1u : 0u) << c.Text;
    }
    EXPECT_EQ(frm.txt_Linkout[2], "2e1");
    frm.txt_Linkout[2] = "-25";
    Port->Boxes.clear();
    Show(Get_Fourbar_Geometry(frm));
    EXPECT_EQ(DS.Link_3, 25);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "This value must be positive.  Please redo.");
    EXPECT_EQ(frm.txt_Linkout[2], "-25");

    DS.Number_Format = Number_Format_Kind::Europe;
    frm.txt_Linkout[2] = "1.234,5";
    Show(Get_Fourbar_Geometry(frm));
    EXPECT_EQ(DS.Link_3, 1234.5f);
}

TEST_F(Geometry_Fields_Test, Sixbar_Pivot_In_The_Ground_Frame) {
    auto& frm = DS.Linkage_Screen;
    DS.ArmX = 1, DS.ArmY = 1;
    // One-letter texts as characters: GCC 12 at -O3 warns falsely (-Wrestrict) on a one-letter
    // literal assigned to a string.
    frm.txt_Linkout[12] = '1';
    frm.txt_Linkout[13] = '5'; // O4 straight above the pivot
    frm.txt_Linkout[8] = '4';
    frm.txt_Linkout[9] = '1'; // O6 three to the right of the pivot
    frm.txt_Linkout[4] = '2';
    frm.txt_Linkout[5] = "30";
    Show(Get_Fourbar_Geometry(frm));
    Show(Get_Sixbar_Geometry(frm));
    EXPECT_NEAR(DS.Theta1, 90, 1e-4);
    EXPECT_NEAR(DS.Link_1, 4, 1e-6);
    EXPECT_NEAR(DS.S3x, 0, 1e-5); // rotated by -90 degrees
    EXPECT_NEAR(DS.S3y, -3, 1e-5);
    EXPECT_NEAR(DS.Stage2_Delta4_Rad, M_PI / 6, 1e-6);
    EXPECT_NEAR(DS.Ground2_Length, 5, 1e-5); // O6 from O4: (-4, -3)
    EXPECT_EQ(DS.Link_Params[7], 2);
}

TEST_F(Geometry_Fields_Test, Slider_Screens) {
    DS.ArmX = 0, DS.ArmY = 0;
    auto& six = DS.CamSlider6;
    six.txt_Linkout[12] = "10";
    six.txt_Linkout[13] = std::to_string(10 * std::tan(10 * M_PI / 180));
    six.txt_Linkout[15] = "30";
    six.txt_Linkout[7] = "-0.5";
    six.opt_OpenCross1 = {false, true};
    six.opt_OpenCross2 = {false, false}; // neither: stage 2 keeps its branch
    DS.Open_Cross_2 = 1, DS.Assemflag2 = -1;
    Show(Get_Fourbar_Geometry(six));
    Show(Get_Sixslide_Geometry());
    EXPECT_NEAR(DS.Slider_Angle_Deg, 20, 1e-4);
    EXPECT_NEAR(DS.Slider_Angle_Rad, 20 * M_PI / 180, 1e-6);
    EXPECT_EQ(DS.Offset6, -0.5f);
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_EQ(DS.Open_Cross_1, 2);
    EXPECT_EQ(DS.Assemflag1, 1);
    EXPECT_EQ(DS.Open_Cross_2, 1);
    EXPECT_EQ(DS.Link_Params[9], 30);

    auto& four = DS.CamSlider4;
    DS.Theta1 = 12.5f;
    DS.Link_Params[2] = 1234.5f;
    Put_Fourslide_Geometry();
    EXPECT_EQ(four.txt_Linkout[4], "12.5");
    EXPECT_EQ(four.txt_Linkout[1], "1,234.500");
    four.txt_Linkout[4] = "-15";
    four.txt_Linkout[3] = "-1";
    Show(Get_Fourslide_Geometry());
    EXPECT_EQ(DS.Theta1, -15);
    EXPECT_NEAR(DS.Theta1_Rad, -15 * M_PI / 180, 1e-6);
    EXPECT_EQ(DS.Link_4, -1);
    EXPECT_EQ(DS.Link_2, 1234.5f);
    EXPECT_EQ(DS.Link_Params[1], -15);
}
