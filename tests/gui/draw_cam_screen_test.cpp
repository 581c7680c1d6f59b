// The draw-cam screen on a sized example: the profile drawn where the design's surface columns
// put it, Step turning the cam one table point at a time, and Run going round on a timer that a
// second press stops.
#include "shell_fixture.h"

#include "platform/canvas_widget.h"
#include "platform/painter_canvas.h"
#include "plots/recording_canvas.h"
#include "screen_walk_checks.h"
#include "sizing/cam_drawing.h"
#include "sizing/cam_picture.h"
#include "sizing/picture_circles.h"
#include "sizing/screens/frm_animate.h"
#include "sizing/screens/frm_sizecam.h"
#include "sizing/sizing_point.h"
#include "state/columns.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/ui_port.h"
#include "support/typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdlib>

using namespace velmora;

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

TEST_F(Draw_Cam_Screen, Opens_On_The_Example_And_Draws_The_Cam_Outline) {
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

TEST_F(Draw_Cam_Screen, Step_Turns_The_Surface_To_The_Angle_Of_Each_Point) {
    DS.Step_Index = 0;
    Screen().cmd_Step->click();
    // The angle reads as at activation: "0", "1", ... "360", no leading blank.
    ASSERT_EQ(DS.Deltatheta, 1.0f);
    EXPECT_EQ(Screen().lbl_theta[0]->text(), "0");
    Screen().cmd_Step->click();
    EXPECT_EQ(DS.Step_Index, 2);
    EXPECT_EQ(Screen().hsc_step->value(), 1);
    const float theta = Col(Col_Cam_Angle, 1);
    EXPECT_EQ(Screen().lbl_theta[0]->text(), "1");
    // A surface point the frame draws (every fifth), turned by the cam angle in the sense of
    // rotation: its radius is kept and its polar angle grows by Rotflag * theta.
    const auto turned = [&](int i) {
        const double x = Col(Col_X_Surface, i), y = Col(Col_Y_Surface, i);
        const double a = std::atan2(y, x) + DS.Rotflag * theta * 3.14159265358979 / 180;
        const double r = std::hypot(x, y);
        return std::pair{r * std::cos(a), DS.Draw_Center_Y - r * std::sin(a)};
    };
    EXPECT_TRUE(Has_Line_End(turned(5).first, turned(5).second, 1e-3));
    // The outline is closed: its last line ends where the cam's first point is turned to, so no
    // arc of the cam is missing between the last frame point and the first.
    const Primitive last = Pic.Of(Prim_Kind::Line, DS.BLUE).back();
    EXPECT_NEAR(last.X2, turned(0).first, 1e-3);
    EXPECT_NEAR(last.Y2, turned(0).second, 1e-3);
    const double x = Col(Col_X_Surface, 5), y = Col(Col_Y_Surface, 5);

    // Past the last point the steps come back to 0; a full turn puts the surface where it began.
    DS.Step_Index = DS.Num_Points;
    Screen().cmd_Step->click();
    EXPECT_EQ(Screen().lbl_theta[0]->text(), "360");
    EXPECT_TRUE(Has_Line_End(x, DS.Draw_Center_Y - y, 1e-3));
    Screen().cmd_Step->click();
    EXPECT_EQ(Screen().lbl_theta[0]->text(), "0");
    EXPECT_EQ(DS.Step_Index, 1);
    EXPECT_TRUE(Port->Boxes.empty());
}

// The follower of a step stays on its axis (the cam turns under it, not the follower round the
// cam) and its roller touches the turned surface point of that step: one roller radius away.
TEST_F(Draw_Cam_Screen, Step_Keeps_The_Roller_On_Its_Axis_Touching_The_Turned_Cam) {
    ASSERT_TRUE(DS.Translating);
    const double r = DS.Follow_Rad, yc = DS.Draw_Center_Y, axis = yc - Col(Col_Y_coord, 0);
    for (int i : {30, 90, 200}) {
        SCOPED_TRACE(i);
        DS.Step_Index = i;
        Screen().cmd_Step->click();
        const auto rollers = Circles_Of(Pic.Prims, DS.BLUE);
        ASSERT_FALSE(rollers.empty());
        const Found_Circle& roller = rollers.front();
        EXPECT_NEAR(roller.R, r, 1e-5 * r);
        EXPECT_NEAR(roller.Y, axis, 1e-4 * r);
        const double t = DS.Rotflag * Col(Col_Cam_Angle, i) * 3.14159265358979 / 180;
        const double x = Col(Col_X_Surface, i), y = Col(Col_Y_Surface, i);
        const double sx = x * std::cos(t) - y * std::sin(t), sy = x * std::sin(t) + y * std::cos(t);
        EXPECT_NEAR(std::hypot(sx - roller.X, yc - sy - roller.Y), r, 2e-3 * r);
    }
}

TEST_F(Draw_Cam_Screen, Run_Goes_Round_On_A_Timer_And_Stops_On_A_Second_Press) {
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

TEST_F(Draw_Cam_Screen, A_Pause_Beyond_The_Long_Range_Ends_The_Run_After_One_Frame) {
    DS.Anim_Range = 100000, DS.Anim_Speed = 21475;
    Screen().cmd_Run->click();
    EXPECT_FALSE(Screen().Running());
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_NE(Port->Boxes[0].Text.find("Run_Cam"), std::string::npos) << Port->Boxes[0].Text;
    // The first frame stays: the cam turned to point 1.
    EXPECT_EQ(Screen().lbl_theta[0]->text(), "1");
}

TEST_F(Draw_Cam_Screen, The_Range_List_Sets_The_Range) {
    Screen().cmb_wait->setCurrentText("1000");
    EXPECT_EQ(DS.Anim_Range, 1000);
    Screen().cmb_wait->setCurrentText("fast");
    EXPECT_EQ(DS.Anim_Range, 0);
}

TEST_F(Draw_Cam_Screen, Next_Leaves_With_The_Export_Hint_Once_And_Back_Returns_To_Sizing) {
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

// The data frames beside the drawing show the design: speed in rpm, rotation, step, start and
// follower angles, keyway, length units, and the pressure-angle and curvature extremes.
TEST_F(Draw_Cam_Screen, Data_Frames_Show_The_Design) {
    frm_Animate& s = Screen();
    // 15 rad/s is 15 x 30 / pi = 143.24 rpm.
    ASSERT_FLOAT_EQ(DS.Omega, 15.0f);
    EXPECT_EQ(s.lbl_Left[0]->text(), "143.24");
    EXPECT_EQ(s.lbl_Unit[0]->text(), "rpm");
    EXPECT_EQ(s.lbl_Left2[1]->text(), "Cam Rotates");
    EXPECT_TRUE(s.opt_Rotate.Selected(1)); // the example turns clockwise
    EXPECT_EQ(s.lbl_Left[5]->text().toStdString(), DS.InputData.cmb_Delta);
    EXPECT_EQ(s.lbl_Left[2]->text(), "0");
    EXPECT_EQ(s.lbl_Left[3]->text(), "0");
    // The keyway as the design holds it; its text names the clock, so no second "O'clock".
    EXPECT_EQ(s.lbl_Left[4]->text().toStdString(), DS.Keyway_Location);
    EXPECT_TRUE(s.lbl_Left[4]->text().endsWith("O'clock"));
    EXPECT_TRUE(s.lbl_Unit[2]->isHidden());
    for (int k = 0; k < 5; ++k) EXPECT_EQ(s.lbl_Length[k]->text().toStdString(), DS.Unit_Labels[6]);
    EXPECT_EQ(s.lbl_Unit[14]->text(), "deg");
    // A translating follower shows its follower angle line.
    EXPECT_FALSE(s.lbl_Left[3]->isHidden());
    EXPECT_EQ(s.lbl_Right[2]->text().toStdString(), FNRoundStr(DS.Phi_Max, 1));
    EXPECT_EQ(s.txt_Offset->text().toStdString(), FNRoundStr(DS.Offset, 2));
    EXPECT_TRUE(s.txt_Offset->isEnabled());
}

// Summary hides the cam and shows the two summary pictures; Conjugate draws the follower opposite,
// its offset mirrored and turned by 180 degrees, from the design's own, which stay; Cam shows the
// primary again.
TEST_F(Draw_Cam_Screen, Summary_And_Conjugate_Views) {
    frm_Animate& s = Screen();
    const float e = DS.Offset, a = DS.Follower_Angle;
    s.opt_Show.Buttons[1]->click();
    EXPECT_TRUE(s.pct_Cam->isHidden());
    EXPECT_FALSE(s.pct_Pang->isHidden());
    EXPECT_FALSE(s.pct_Radcurv->isHidden());
    EXPECT_TRUE(s.hsc_step->isHidden());
    EXPECT_FLOAT_EQ(DS.Offset, e); // nothing recalculated

    s.opt_Show.Buttons[2]->click();
    EXPECT_FALSE(s.pct_Cam->isHidden());
    EXPECT_TRUE(DS.Show_Option);
    EXPECT_EQ(DS.Show_Sign, -1);
    EXPECT_FLOAT_EQ(Conjugate_Offset(), -e);
    EXPECT_FLOAT_EQ(Conjugate_Follower_Angle(), a + 180);
    EXPECT_FLOAT_EQ(DS.Offset, e);
    EXPECT_FLOAT_EQ(DS.Follower_Angle, a);
    // The conjugate surface is drawn from the columns computed for it.
    EXPECT_TRUE(Has_Line_End(Col(Col_X_Surface, 4), DS.Draw_Center_Y - Col(Col_Y_Surface, 4)));

    s.opt_Show.Buttons[0]->click();
    EXPECT_FALSE(DS.Show_Option);
    EXPECT_EQ(DS.Show_Sign, 1);
    EXPECT_FLOAT_EQ(DS.Offset, e);
    EXPECT_FLOAT_EQ(DS.Follower_Angle, a);
    EXPECT_TRUE(Port->Boxes.empty());
}

// At most one of the three path boxes is ticked; Cam vs Machine Zero alone draws the cam referred
// to the keyway; a surface option clears all three.
TEST_F(Draw_Cam_Screen, Surface_And_Path_Options) {
    frm_Animate& s = Screen();
    struct Step {
        QCheckBox* Box;
        bool Follower, Cutter, Machine, Cam_Only;
    };
    const Step steps[] = {
        {s.Chk_Follower, true, false, false, true},
        {s.chk_Cutter, false, true, false, true},
        {s.chk_Camkey, false, false, true, false},
        {s.Chk_Follower, true, false, false, true},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.Box->objectName().toStdString());
        st.Box->click();
        EXPECT_EQ(DS.Show_Follower_Path, st.Follower);
        EXPECT_EQ(DS.Show_Cutter_Path, st.Cutter);
        EXPECT_EQ(DS.Show_Vs_Machine_Zero, st.Machine);
        EXPECT_EQ(DS.Show_Cam_Only, st.Cam_Only);
        EXPECT_EQ(s.Chk_Follower->isChecked(), st.Follower);
        EXPECT_EQ(s.chk_Cutter->isChecked(), st.Cutter);
        EXPECT_EQ(s.chk_Camkey->isChecked(), st.Machine);
    }
    // The follower path: a roller of the follower's radius at every third point.
    const auto rollers = Circles_Of(Pic.Prims, DS.BLUE);
    ASSERT_GE(rollers.size(), 120u);
    EXPECT_NEAR(rollers[1].R, DS.Follow_Rad, 1e-5);
    EXPECT_NEAR(rollers[1].X, Col(Col_X_coord, 4), 1e-5);

    s.Opt_Surface.Buttons[1]->click();
    EXPECT_EQ(DS.In_Out, 1);
    EXPECT_FALSE(DS.Show_Follower_Path || DS.Show_Cutter_Path || DS.Show_Vs_Machine_Zero);
    EXPECT_TRUE(DS.Show_Cam_Only);
    EXPECT_FALSE(s.Chk_Follower->isChecked());
    s.Opt_Surface.Buttons[0]->click();
    EXPECT_EQ(DS.In_Out, -1);
    EXPECT_TRUE(Port->Boxes.empty());
}

// The three radius boxes: refusals keep the design's value, accepted values reach the size-cam
// screen and the drawing at once.
TEST_F(Draw_Cam_Screen, Radius_Boxes) {
    frm_Animate& s = Screen();
    const auto type = Enter_Text;
    const float rp = DS.Prime_Rad, e = DS.Offset, rf = DS.Follow_Rad;
    type(s.txt_Prime, "0");
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "Prime radius cannot be zero or negative or less than the offset");
    EXPECT_FLOAT_EQ(DS.Prime_Rad, rp);

    Port->Boxes.clear();
    const float bigger = rp + 10;
    type(s.txt_Prime, QString::number(bigger));
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_FLOAT_EQ(DS.Prime_Rad, bigger);
    EXPECT_EQ(DS.SizeCam.txt_Prime, CStr(bigger));
    // The base circle of the drawing follows: Rp - Rf.
    const auto base = Circles_Of(Pic.Prims, DS.MAGENTA);
    ASSERT_EQ(base.size(), 2u);
    EXPECT_NEAR(base[1].R, bigger - rf, 1e-4 * bigger);

    type(s.txt_Offset, QString::number(-bigger));
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_NE(Port->Boxes[0].Text.find("Eccentricity is >= Prime Radius"), std::string::npos);
    EXPECT_FLOAT_EQ(DS.Offset, e);
    EXPECT_FLOAT_EQ(static_cast<float>(Val(s.txt_Offset->text().toStdString())), e);

    Port->Boxes.clear();
    const float e2 = e / 2;
    type(s.txt_Offset, QString::number(e2));
    EXPECT_FLOAT_EQ(DS.Offset, e2);
    // At zero lift the roller centre lies on the prime circle, the offset off the x axis.
    ASSERT_EQ(DS.Cam_Data(1, 0), 0.0f);
    EXPECT_NEAR(std::fabs(Col(Col_Y_coord, 0)), e2, 1e-4 * bigger);
    EXPECT_NEAR(std::hypot(Col(Col_X_coord, 0), Col(Col_Y_coord, 0)), bigger, 1e-4 * bigger);

    type(s.txt_follower, QString::number(0.8 * rf));
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_FLOAT_EQ(DS.Follow_Rad, static_cast<float>(0.8 * rf));
    EXPECT_EQ(DS.Follower_Radius_Text, FNRoundStr(DS.Follow_Rad, 3));
    EXPECT_FALSE(DS.File_Saved);
}

// Zoom In twice enlarges by 1.21, Normal gives exactly 1; Print answered No or cancelled in the
// printer dialog prints nothing and says nothing.
TEST_F(Draw_Cam_Screen, Zoom_And_Print) {
    frm_Animate& s = Screen();
    DS.Zoom_Factor = 1;
    s.Draw_Cam();
    const float normal = DS.Scale_Max - DS.Scale_Min;
    s.mnu_plus->trigger();
    s.mnu_plus->trigger();
    EXPECT_NEAR(DS.Zoom_Factor, 1 / 1.21, 1e-6);
    EXPECT_NEAR(DS.Scale_Max - DS.Scale_Min, normal / 1.21, 1e-4 * normal);
    s.mnu_Normal->trigger();
    EXPECT_EQ(DS.Zoom_Factor, 1.0f);
    s.mnu_minus->trigger();
    EXPECT_NEAR(DS.Zoom_Factor, 1.1, 1e-6);
    s.mnu_Normal->trigger();

    Port->Answers = {vbNo};
    s.cmd_AnimatePrint->click();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_NE(Port->Boxes[0].Text.find("Do you want to send it to the printer"), std::string::npos);
    Port->Answers = {vbYes};
    Port->Printer_Answers = {false};
    s.cmd_AnimatePrint->click();
    EXPECT_EQ(Port->Boxes.size(), 2u);
    EXPECT_TRUE(Port->Printer_Answers.empty());
    EXPECT_FALSE(Pic.AutoRedraw);
}

// A Step pressed while the cam runs ends the run, then shows the next point.
TEST_F(Draw_Cam_Screen, Step_During_A_Run_Stops_It_First) {
    DS.Anim_Range = 1000, DS.Anim_Speed = 16383;
    DS.Step_Index = 10;
    Screen().cmd_Run->click();
    ASSERT_TRUE(Screen().Running());
    Screen().cmd_Step->click();
    EXPECT_FALSE(Screen().Running());
    EXPECT_EQ(Screen().cmd_Run->text(), "&Run");
    EXPECT_EQ(Screen().lbl_theta[0]->text(), "10");
    EXPECT_EQ(DS.Step_Index, 11);
}

// The screen as a user opens it after an example: the picture is drawn once the window has
// settled (a resize draws the picture again, it never wipes it), at every window shape.
class Draw_Cam_Shown : public Shell {};

int Ink(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return ink;
}

TEST_F(Draw_Cam_Shown, Picture_Is_Drawn_After_The_Example_At_Every_Window_Shape) {
    Home().Run_Example(0);
    ASSERT_EQ(Opened.back(), "frm_Animate");
    frm_Animate& s = Animate_Screen();
    s.show();
    QApplication::processEvents();
    for (const QSize size : {QSize(1280, 1000), QSize(1900, 1040), QSize(900, 1000)}) {
        SCOPED_TRACE(size.width());
        s.resize(size);
        QApplication::processEvents();
        EXPECT_EQ(s.pct_Cam->Image().size(), s.pct_Cam->size());
        EXPECT_GT(Ink(s.pct_Cam->grab().toImage()), 2000);
        if (std::getenv("VELMORA_SHOTS"))
            s.grab().save(QString("/tmp/pictures_drawcam_%1.png").arg(size.width()));
    }
    s.hide();
}

// Made as small as it is built (790 by 632), the screen is that size with every text whole and
// its picture drawn, in the cam view and in the summary.
TEST_F(Draw_Cam_Shown, Goes_Down_To_Its_Built_Size_With_Nothing_Cut) {
    Home().Run_Example(0);
    ASSERT_EQ(Opened.back(), "frm_Animate");
    frm_Animate& s = Animate_Screen();
    s.show();
    s.resize(1240, 990);
    QApplication::processEvents();
    const QSize built(11850 / 15, 9480 / 15);
    s.resize(built);
    QApplication::processEvents();
    EXPECT_EQ(s.size(), built);
    for (const int view : {0, 1}) {
        SCOPED_TRACE(view);
        s.opt_Show.Buttons[static_cast<size_t>(view)]->click();
        QApplication::processEvents();
        for (const Screen_Fault& f : Clipped_Texts(s)) ADD_FAILURE() << f.Widget << ": " << f.What;
        for (const std::string& picture : Blank_Pictures(s)) ADD_FAILURE() << picture << " blank";
        if (std::getenv("VELMORA_SHOTS"))
            s.grab().save(QString("/tmp/pictures_drawcam_built_%1.png").arg(view));
    }
    s.opt_Show.Buttons[0]->click();
    s.hide();
}

// The cam's core figure on a picture of any shape, painted in device pixels: the magenta base
// circle is as many pixels high as wide.
TEST_F(Draw_Cam_Shown, Base_Circle_Is_Round_In_Device_Pixels) {
    Home().Run_Example(0);
    for (const QSize size : {QSize(800, 400), QSize(300, 700), QSize(640, 641)}) {
        SCOPED_TRACE(size.width());
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            Painter_Canvas pic(&image);
            DrawCam_Setup(pic);
            Show(Get_Cam_Radii());
            DrawCamCore(pic);
        }
        int left = size.width(), right = -1, top = size.height(), bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == 0xFF00FF) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        ASSERT_GT(right - left, 50);
        EXPECT_NEAR(right - left, bottom - top, 1);
    }
}

} // namespace
