// The draw-cam screen on a sized example: the profile drawn where the design's surface columns
// put it, Step turning the cam one table point at a time, and Run going round on a timer that a
// second press stops.
#include "shell_fixture.h"

#include "platform/canvas_widget.h"
#include "plots/recording_canvas.h"
#include "sizing/screens/frm_animate.h"
#include "sizing/screens/frm_sizecam.h"
#include "state/columns.h"
#include "state/text_codec.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

class Draw_Cam_Screen : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        Home().Run_Example(0);
        ASSERT_EQ(Opened.back(), "frm_Animate");
        Screen().Cam_Picture = &Pic;
        Screen().Activate();
        Port->Boxes.clear();
    }
    void TearDown() override {
        Screen().Stop_Run();
        Screen().Cam_Picture = &Screen().pct_Cam->Surface();
        Shell::TearDown();
    }
    static frm_Animate& Screen() { return Animate_Screen(); }

    // Whether a line of the picture ends within tol of (x, y) in user coordinates.
    bool Has_Line_End(double x, double y, double tol = 1e-4) const {
        for (const Primitive& p : Pic.Of(Prim_Kind::Line))
            if (std::hypot(p.X2 - x, p.Y2 - y) < tol) return true;
        return false;
    }
    static float Col(int c, int i) { return DS.Cam_Data(c, i); }
    Recording_Canvas Pic{460, 460};
};

TEST_F(Draw_Cam_Screen, OpensOnTheExampleAndDrawsTheCamOutline) {
    EXPECT_EQ(Shown.back(), &Screen());
    ASSERT_GT(DS.Num_Points, 0);
    const float dcy = DS.Draw_Center_Y;
    // The outline passes through the surface points of the profile columns.
    for (int i : {1, 4, 181, 358}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Has_Line_End(Col(Col_X_Surface, i), dcy - Col(Col_Y_Surface, i)));
    }
    // In a dwell the pitch curve is an arc about the cam centre, so the roller touches the cam one
    // roller radius inside its centre on the radius. The roller centre runs on the follower's
    // axis at the offset e, and at zero lift on the prime circle.
    ASSERT_TRUE(DS.Translating);
    const double e = DS.Offset, rp = DS.Prime_Rad;
    int dwell = 0;
    for (int i = 1; i <= DS.Num_Points && dwell == 0; ++i)
        if (std::fabs(DS.Cam_Data(2, i)) < 1e-7f) dwell = i;
    ASSERT_GT(dwell, 0);
    EXPECT_NEAR(std::hypot(Col(Col_X_Surface, dwell), Col(Col_Y_Surface, dwell)),
                std::hypot(e, std::sqrt(rp * rp - e * e) + DS.Cam_Data(1, dwell)) - DS.Follow_Rad,
                1e-4 * rp);
    EXPECT_EQ(Screen().hsc_step->maximum(), DS.Num_Points);
    EXPECT_EQ(Screen().lbl_theta[0]->text(), "0");
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Draw_Cam_Screen, StepTurnsTheSurfaceToTheAngleOfEachPoint) {
    DS.Step_Index = 0;
    Screen().cmd_Step->click();
    EXPECT_EQ(Screen().lbl_theta[0]->text().toStdString(), Str(0.0f));
    Screen().cmd_Step->click();
    EXPECT_EQ(DS.Step_Index, 2);
    EXPECT_EQ(Screen().hsc_step->value(), 1);
    const float theta = Col(Col_Cam_Angle, 1);
    EXPECT_EQ(Screen().lbl_theta[0]->text().toStdString(), Str(theta));
    // Surface point 1, turned by the cam angle in the sense of rotation: its radius is kept and
    // its polar angle grows by Rotflag * theta.
    const double x = Col(Col_X_Surface, 1), y = Col(Col_Y_Surface, 1);
    const double a = std::atan2(y, x) + DS.Rotflag * theta * 3.14159265358979 / 180;
    const double r = std::hypot(x, y);
    EXPECT_TRUE(Has_Line_End(r * std::cos(a), DS.Draw_Center_Y - r * std::sin(a), 1e-3));

    // Past the last point the steps come back to 0; a full turn puts the surface where it began.
    DS.Step_Index = DS.Num_Points;
    Screen().cmd_Step->click();
    EXPECT_EQ(Screen().lbl_theta[0]->text().toStdString(), Str(Col(Col_Cam_Angle, DS.Num_Points)));
    EXPECT_TRUE(Has_Line_End(x, DS.Draw_Center_Y - y, 1e-3));
    Screen().cmd_Step->click();
    EXPECT_EQ(Screen().lbl_theta[0]->text().toStdString(), Str(0.0f));
    EXPECT_EQ(DS.Step_Index, 1);
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Draw_Cam_Screen, RunGoesRoundOnATimerAndStopsOnASecondPress) {
    DS.Anim_Range = 1000, DS.Anim_Speed = 16383;
    Screen().cmd_Run->click();
    EXPECT_TRUE(Screen().Running());
    EXPECT_EQ(Screen().cmd_Run->text(), "&Stop");
    Screen().cmd_Run->click();
    EXPECT_FALSE(Screen().Running());
    EXPECT_EQ(Screen().cmd_Run->text(), "&Run");
    // Stopping brings the full cam drawing back.
    EXPECT_EQ(Screen().lbl_theta[0]->text(), "0");
    EXPECT_TRUE(Has_Line_End(Col(Col_X_Surface, 4), DS.Draw_Center_Y - Col(Col_Y_Surface, 4)));

    // With no pause the run completes its revolution by itself.
    DS.Anim_Range = 1, DS.Anim_Speed = 0;
    Screen().cmd_Run->click();
    QTRY_VERIFY_WITH_TIMEOUT(!Screen().Running(), 20000);
    EXPECT_EQ(Screen().lbl_theta[0]->text(), "0");
    EXPECT_TRUE(Has_Line_End(Col(Col_X_Surface, 4), DS.Draw_Center_Y - Col(Col_Y_Surface, 4)));
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Draw_Cam_Screen, APauseBeyondTheLongRangeEndsTheRunAfterOneFrame) {
    DS.Anim_Range = 100000, DS.Anim_Speed = 21475;
    Screen().cmd_Run->click();
    EXPECT_FALSE(Screen().Running());
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_NE(Port->Boxes[0].Text.find("Run_Cam"), std::string::npos) << Port->Boxes[0].Text;
    // The first frame stays: the cam turned to point 1.
    EXPECT_EQ(Screen().lbl_theta[0]->text().toStdString(), Str(Col(Col_Cam_Angle, 1)));
}

TEST_F(Draw_Cam_Screen, TheRangeListSetsTheRange) {
    Screen().cmb_wait->setCurrentText("1000");
    EXPECT_EQ(DS.Anim_Range, 1000);
    Screen().cmb_wait->setCurrentText("fast");
    EXPECT_EQ(DS.Anim_Range, 0);
}

TEST_F(Draw_Cam_Screen, NextLeavesWithTheExportHintOnceAndBackReturnsToSizing) {
    Port->Answers = {vbCancel};
    Screen().cmd_Done->click();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_NE(Port->Boxes[0].Text.find("File/Export/Profile"), std::string::npos);
    EXPECT_TRUE(DS.Animate_First);
    Screen().cmd_Done->click();
    EXPECT_EQ(Port->Boxes.size(), 1u);

    DS.CompCam_Calc = false;
    Screen().cmd_Back->click();
    EXPECT_EQ(Shown.back(), &SizeCam_Screen());
    EXPECT_FALSE(DS.Example_Loaded);
}

} // namespace
