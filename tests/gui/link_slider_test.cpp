// The slider linkage screens on their examples: the picker opens them, the deferred calculation
// solves the cycle a tick after the screen is shown, the slider pin rides its line at the offset
// with the coupler's length, the block is drawn round it, and the sixbar slider's second branch
// recalculates at once.
#include "link_fixture.h"

#include "linkage/screens/frm_linkplots.h"

#include <QGroupBox>
#include <QTest>

using namespace velmora;

namespace {
// Shows the screen and lets its deferred calculation run.
void Show_And_Settle(QDialog& screen) {
    screen.show();
    for (int i = 0; i < 40 && !DS.Linkageflag; ++i) QTest::qWait(50);
}
} // namespace

class Link_Sliders : public Link_Screens {
protected:
    void Load(int example) {
        DS.File_Saved = true;
        Home().Run_Example(example);
        ASSERT_TRUE(DS.Sized);
        DS.File_Saved = false;
        DS.Linkageflag = false;
        Port->Boxes.clear();
        Opened.clear();
    }
};

TEST_F(Link_Sliders, Fourbar_Slider_Calculates_After_Showing_And_Keeps_The_Pin_On_Its_Line) {
    Load(6); // "4-bar Slider"
    auto& picker = Linkage_Type_Screen();
    picker.Picture_Click(2, true); // double click on the fourbar slider's diagram
    EXPECT_EQ(DS.Linkage_Type, Linkage_Layout::Fourbar_Slider);
    EXPECT_TRUE(DS.Fourbar_Slider);
    EXPECT_FALSE(DS.Sixbar_Slider);
    ASSERT_EQ(Opened.back(), "frm_CamSlider4");
    auto& screen = CamSlider4_Screen();
    Recording_Canvas rec{511, 507};
    screen.Picture = &rec;
    screen.show();
    EXPECT_EQ(DS.Linkage_Kind, Link_Screen_Kind::Fourslide);
    // Until the first tick nothing is calculated and the ways on are closed.
    EXPECT_FALSE(DS.Linkageflag);
    for (auto* b :
         {screen.cmd_Done, screen.cmd_Plot, screen.cmd_MassProp, screen.cmd_Step, screen.cmd_Run})
        EXPECT_FALSE(b->isEnabled());
    Show_And_Settle(screen);
    ASSERT_TRUE(DS.Linkageflag);
    ASSERT_TRUE(DS.Position_Solved);
    EXPECT_TRUE(screen.cmd_Done->isEnabled());
    EXPECT_TRUE(screen.cmd_Step->isEnabled());
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_EQ(screen.txt_Linkout[3]->text(), "10.000");
    EXPECT_FALSE(screen.pnl_stage2[0]->isVisibleTo(&screen));

    // In the slider's frame the crank pin is a crank length from the pivot, the slider pin sits
    // at the offset from the line through the pivot and the coupler joins them.
    for (int p = 0; p <= DS.Num_Points; p += 20) {
        const double ax = DS.Joint_XY(p, 0, 0), ay = DS.Joint_XY(p, 0, 1);
        const double bx = DS.Joint_XY(p, 1, 0), by = DS.Joint_XY(p, 1, 1);
        EXPECT_NEAR(std::hypot(ax, ay), DS.Link_2, 1e-4) << p;
        EXPECT_NEAR(std::hypot(bx - ax, by - ay), DS.Link_3, 1e-4) << p;
        EXPECT_NEAR(by, DS.Link_4, 1e-4) << p;
    }
    // The block is drawn round the slider pin of position 0: four sides, 2.2 by 1.2 roller radii.
    const double t1 = DS.Theta1 * M_PI / 180, yc = Link_Window().Draw_Center_Y;
    const double bx = DS.Joint_XY(0, 1, 0), by = DS.Joint_XY(0, 1, 1);
    const double gx = DS.ArmX + bx * std::cos(t1) - by * std::sin(t1);
    const double gy = DS.ArmY + bx * std::sin(t1) + by * std::cos(t1);
    int sides = 0;
    for (const Primitive& l : rec.Of(Prim_Kind::Line, DS.BLUE)) {
        const double mx = (l.X1 + l.X2) / 2, my = yc - (l.Y1 + l.Y2) / 2;
        const double len = std::hypot(l.X2 - l.X1, l.Y2 - l.Y1);
        const double r = DS.Follow_Rad;
        const bool long_side =
            std::fabs(len - 2.2 * r) < 1e-3 && std::hypot(mx - gx, my - gy) < 0.61 * r;
        const bool short_side =
            std::fabs(len - 1.2 * r) < 1e-3 && std::hypot(mx - gx, my - gy) < 1.11 * r;
        if (long_side || short_side) ++sides;
    }
    EXPECT_EQ(sides, 4);

    // Plot Funct and Back return here, as the kind says.
    screen.cmd_Plot->click();
    ASSERT_TRUE(Linkplots_Screen().isVisible());
    Linkplots_Screen().cmd_Cancel->click();
    EXPECT_TRUE(screen.isVisible());
    screen.Picture = &screen.pct_Cam->Surface();
    screen.hide();
}

TEST_F(Link_Sliders, Sixbar_Slider_Second_Branch_Recalculates_At_Once) {
    Load(8); // "6-bar Slider"
    auto& picker = Linkage_Type_Screen();
    picker.opt_PickPlot[3]->click();
    picker.cmd_Done->click();
    ASSERT_EQ(Opened.back(), "frm_CamSlider6");
    EXPECT_EQ(DS.Links, Link_Count::Six);
    auto& screen = CamSlider6_Screen();
    Recording_Canvas rec{511, 507};
    screen.Picture = &rec;
    Show_And_Settle(screen);
    ASSERT_TRUE(DS.Position_Solved) << (Port->Boxes.empty() ? "" : Port->Boxes[0].Text);
    EXPECT_EQ(DS.Linkage_Kind, Link_Screen_Kind::Sixslide);
    EXPECT_TRUE(screen.pnl_stage2[1]->isVisibleTo(&screen));
    // The second slider-crank: its pin at the second offset from its line, the coupler between.
    auto check_stage2 = [&] {
        for (int p = 0; p <= DS.Num_Points; p += 45) {
            const double cx = DS.Joint_XY(p, 4, 0), cy = DS.Joint_XY(p, 4, 1);
            const double dx = DS.Joint_XY(p, 5, 0), dy = DS.Joint_XY(p, 5, 1);
            EXPECT_NEAR(std::hypot(cx, cy), DS.Link_4a, 1e-4) << p;
            EXPECT_NEAR(std::hypot(dx - cx, dy - cy), DS.Link_5, 1e-4) << p;
        }
    };
    check_stage2();
    const float before = DS.Joint_XY(90, 5, 0);
    Port->Answers = {vbIgnore};
    screen.opt_OpenCross2[1]->click();
    EXPECT_EQ(DS.Open_Cross_2, 2);
    EXPECT_NE(DS.Joint_XY(90, 5, 0), before);
    check_stage2();
    screen.opt_OpenCross2[0]->click();
    screen.Picture = &screen.pct_Cam->Surface();
    screen.hide();
}
