// The size-cam screen driven as a user drives it: typed boxes, chosen options, Calculate; the
// design's sizing columns against the headless chain and closed forms, refused entries with their
// messages, and the cam drawn at the right scale.
#include "design/calculate.h"
#include "shell_fixture.h"
#include "sizing/picture_circles.h"
#include "sizing/sizing_fixture.h"
#include "support/typing.h"

#include "platform/canvas_widget.h"
#include "plots/recording_canvas.h"
#include "plots/screen_tables.h"
#include "screen_walk_checks.h"
#include "sizing/screens/frm_sizecam.h"
#include "sizing/sizing_chain.h"
#include "state/result_levels.h"
#include "state/text_codec.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <QApplication>
#include <QImage>

#include <cmath>
#include <cstring>
#include <memory>

using namespace velmora;

namespace {

// The rows of ink of a picture of printed lines, top to bottom: where each row's ink begins and
// ends across.
struct Ink_Row {
    int Top, Bottom, Left, Right;
};
std::vector<Ink_Row> Ink_Rows(const QImage& image) {
    std::vector<Ink_Row> rows;
    bool in_row = false;
    for (int y = 0; y < image.height(); ++y) {
        int left = image.width(), right = -1;
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) left = std::min(left, x), right = x;
        if (right < 0) {
            in_row = false;
            continue;
        }
        if (!in_row) rows.push_back({y, y, left, right});
        Ink_Row& r = rows.back();
        r.Bottom = y, r.Left = std::min(r.Left, left), r.Right = std::max(r.Right, right);
        in_row = true;
    }
    return rows;
}

// A picture of printed lines wider than itself draws them all in one smaller font: the line of
// 60 letters is as long as two lines of 30 (nothing of it is cut at the edge); a line of 30 keeps
// the full font where there is room; lines brought closer than the font is high stay apart.
TEST(Printed_Text_Fit, Long_Lines_Shrink_The_Font_And_Show_Whole) {
    Canvas_Widget w;
    w.Fit_Printed_Text(true);
    w.resize(300, 120);
    Canvas& c = w.Surface();
    const auto print = [&] {
        c.Cls();
        c.Print("");
        c.Print(std::string(30, 'H'));
        c.Print(std::string(60, 'H'));
    };
    print();
    auto rows = Ink_Rows(w.Image());
    ASSERT_EQ(rows.size(), 2u);
    const int half = rows[0].Right - rows[0].Left, whole = rows[1].Right - rows[1].Left;
    EXPECT_LT(rows[1].Right, 300 - 1);
    EXPECT_NEAR(whole, 2 * half, 4);
    EXPECT_GT(whole, 300 * 0.85); // no smaller than it needs to be

    // Wider: both lines in the full font, the 30 letters as long as on a wide picture.
    Canvas_Widget wide;
    wide.Fit_Printed_Text(true);
    wide.resize(900, 120);
    Canvas& d = wide.Surface();
    d.Cls();
    d.Print("");
    d.Print(std::string(30, 'H'));
    const int full = Ink_Rows(wide.Image())[0].Right - Ink_Rows(wide.Image())[0].Left;
    ASSERT_GT(full, half);
    w.resize(900, 120);
    w.Surface(); // a picture not on screen is drawn again at its new size when next drawn on
    rows = Ink_Rows(w.Image());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Right - rows[0].Left, full);

    // Lower: the lines come closer and the font follows, so they do not run into each other.
    w.resize(900, 80);
    w.Surface();
    EXPECT_EQ(Ink_Rows(w.Image()).size(), 2u);
}

class Size_Cam_Screen : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        // A calculated dwell-rise-dwell-fall of lift 1 per radian, as the motion screen leaves it.
        DS.Deltatheta = 1;
        DS.Num_Points = 360;
        Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
        DS.Time_Base = 3;
        DS.Omega = 1;
        for (int i = 0; i <= 360; ++i) {
            const Motion_Value m = DRDF_Motion(i, 1.0);
            DS.Cam_Data(0, i) = float(i);
            DS.Cam_Data(1, i) = float(m.S);
            DS.Cam_Data(2, i) = float(m.S1);
            DS.Cam_Data(3, i) = float(m.S2);
            DS.Cam_Data(4, i) = float(m.S3);
        }
        DS.Liftmax = DS.Lift = DS.MaxLift = 1;
        DS.Calculated = true;
        Size_Cam_Input& m = DS.SizeCam;
        m.opt_Camtype = 0, m.opt_Folmotion = 0, m.opt_Foltype = 0, m.opt_Rotate = 0;
        m.opt_ArmRotate = 0, m.opt_topbot = 0;
        m.txt_Prime = "2", m.txt_follower = "0.25", m.txt_Offset = "0", m.txt_Cutter = "0.25";
        m.txt_CLx = "3", m.txt_CLy = "0", m.txt_ArmRadius = "2", m.txt_folwrangle = "0";
        DS.Prime_Rad = 2, DS.Follow_Rad = 0.25f, DS.Cutter_Radius = 0.25f;
        DS.ArmX = 3, DS.ArmY = 0, DS.ArmRad = 2;
        DS.Rotflag = 1, DS.Translating = true, DS.Followtype = Follower_Type::Roller,
        DS.Camtype = Cam_Kind::Radial;
        Screen().chk_Autocalc->setChecked(false);
        Screen().Cam_Picture = &Pic;
        Screen().Activate();
        Port->Boxes.clear();
    }
    void TearDown() override {
        Screen().Cam_Picture = &Screen().pct_Cam->Surface();
        Shell::TearDown();
    }
    static frm_SizeCam& Screen() { return SizeCam_Screen(); }
    // What a user does: types the text, then leaves the box.
    static void Type(Model_Box& box, const char* text) { Enter_Text(box.Edit, text); }
    std::vector<std::string> Box_Texts() {
        std::vector<std::string> out;
        for (const auto& b : Port->Boxes) out.push_back(b.Text);
        return out;
    }
    Recording_Canvas Pic{600, 600};
};

// Show Data puts the two data panels where the cam picture was, its captions gone with it; Show
// Cam brings the picture back.
TEST_F(Size_Cam_Screen, Data_Panels_Take_The_Place_Of_The_Picture_And_Its_Captions) {
    frm_SizeCam& s = Screen();
    s.cmd_Calc->click();
    const std::vector<QWidget*> picture = {s.pct_Cam, s.pnl_info};
    const std::vector<QWidget*> data = {s.pct_Pang, s.pct_Radcurv};
    for (const bool showing_data : {true, false, true}) {
        SCOPED_TRACE(showing_data ? "Show Data" : "Show Cam");
        (showing_data ? s.cmd_ShowData : s.cmd_ShowCam)->click();
        for (QWidget* w : picture) EXPECT_EQ(w->isHidden(), showing_data) << Widget_Name(*w);
        for (QWidget* w : data) EXPECT_EQ(w->isHidden(), !showing_data) << Widget_Name(*w);
    }
    s.cmd_ShowCam->click();
}

// Opening the screen writes its numbers as every other box of the program does, with no leading
// blank; the start angle, already shown so, is not taken for an entry (which would disable Copy
// and Print Form and write into the motion screen's start angle).
TEST_F(Size_Cam_Screen, Opening_Writes_The_Numbers_Without_A_Leading_Blank) {
    frm_SizeCam& s = Screen();
    for (const float angle : {0.0f, 12.5f, -30.0f}) {
        SCOPED_TRACE(angle);
        DS.Shift_Angle = angle;
        DS.SizeCam.txt_ShiftAng = CStr(angle);
        DS.InputData.txt_ShiftAng = CStr(angle);
        s.Activate();
        const std::string text = CStr(angle);
        EXPECT_EQ(s.txt_ShiftAng.Edit->text().toStdString(), text);
        EXPECT_EQ(*s.txt_ShiftAng.Model, text);
        EXPECT_EQ(DS.InputData.txt_ShiftAng, text);
        EXPECT_FALSE(s.Value_Changed);
        EXPECT_TRUE(s.cmd_Copy->isEnabled());
        EXPECT_TRUE(s.cmd_PrintForm->isEnabled());
        for (const Model_Box* b : {&s.txt_Prime, &s.txt_Follower, &s.txt_Cutter, &s.txt_Offset,
                                   &s.txt_folwrangle, &s.txt_CLx, &s.txt_CLy, &s.txt_ArmRadius})
            EXPECT_FALSE(b->Edit->text().startsWith(' ')) << Widget_Name(*b->Edit);
    }
}

// At the size the screen is built at, the sizing summary that Show Data prints shows whole, also
// when it was first printed on a larger window: in
// the fixed font every visible character of a line takes the same room, so a line cut at the
// picture's edge would come out shorter for its characters than the others.
TEST_F(Size_Cam_Screen, Data_Lines_Show_Whole_At_The_Built_Size) {
    frm_SizeCam& s = Screen();
    s.cmd_Calc->click();
    ASSERT_TRUE(s.cmd_ShowData->isEnabled());
    // Shown on a large window first, then the window made as small as it is built.
    s.show();
    s.resize(1240, 990);
    QApplication::processEvents();
    s.cmd_ShowData->click();
    s.resize(11850 / 15, 9480 / 15);
    QApplication::processEvents();
    ASSERT_EQ(s.size(), QSize(11850 / 15, 9480 / 15));
    Recording_Canvas pang(600, 400), radcurv(600, 400);
    PrintPressMax(pang, radcurv);
    for (const auto& [widget, lines] : {std::pair{s.pct_Pang, &pang}, {s.pct_Radcurv, &radcurv}}) {
        SCOPED_TRACE(Widget_Name(*widget));
        std::vector<std::string> texts;
        for (const Primitive& p : lines->Of(Prim_Kind::Text))
            if (p.Text.find_first_not_of(' ') != std::string::npos) texts.push_back(p.Text);
        const QImage image = widget->grab().toImage();
        const auto rows = Ink_Rows(image);
        ASSERT_EQ(rows.size(), texts.size());
        std::vector<double> per_char;
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string& t = texts[i];
            const size_t first = t.find_first_not_of(' '), last = t.find_last_not_of(' ');
            EXPECT_LT(rows[i].Right, image.width() - 1) << t;
            per_char.push_back(double(rows[i].Right - rows[i].Left + 2) / double(last - first + 1));
        }
        const auto [low, high] = std::minmax_element(per_char.begin(), per_char.end());
        EXPECT_LT(*high - *low, 0.1 * *high);
    }
    s.cmd_ShowCam->click();
    s.hide();
}

TEST_F(Size_Cam_Screen, Typed_Design_Sizes_Like_The_Chain_Itself) {
    frm_SizeCam& s = Screen();
    s.opt_Rotate.Buttons[1]->click(); // Cw
    Type(s.txt_Prime, "3");
    Type(s.txt_Offset, "0.5");
    Type(s.txt_Follower, "0.5");
    s.cmd_Calc->click();
    EXPECT_TRUE(Port->Boxes.empty()) << (Port->Boxes.empty() ? "" : Port->Boxes[0].Text);
    EXPECT_TRUE(DS.Sized);
    EXPECT_EQ(DS.Rotflag, -1);
    EXPECT_FLOAT_EQ(DS.Prime_Rad, 3);
    EXPECT_FLOAT_EQ(DS.Offset, 0.5f);
    EXPECT_FLOAT_EQ(DS.Follow_Rad, 0.5f);
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    EXPECT_FALSE(s.cmd_Calc->isEnabled());
    EXPECT_TRUE(s.cmd_ShowCam->isEnabled());

    std::vector<float> phi, rho;
    for (int i = 0; i <= 360; ++i)
        phi.push_back(DS.Cam_Data(5, i)), rho.push_back(DS.Cam_Data(6, i));
    for (int i = 0; i <= 360; ++i) DS.Cam_Data(5, i) = DS.Cam_Data(6, i) = 0;
    ASSERT_TRUE(velmora::Shown(Calculate_Sizing(DS.Followtype)));
    for (int i = 0; i <= 360; ++i) {
        EXPECT_EQ(phi[i], DS.Cam_Data(5, i)) << i;
        EXPECT_EQ(rho[i], DS.Cam_Data(6, i)) << i;
    }
    // In the low dwell an offset roller leans by asin(e / Rp) whatever the sign convention.
    EXPECT_NEAR(std::fabs(phi[330]), std::asin(0.5 / 3) * 180 / M_PI, 1e-3);
    // In a dwell the pitch curve is a circle of radius Rp about the cam centre.
    EXPECT_NEAR(std::fabs(rho[330]), 3, 1e-3);
}

TEST_F(Size_Cam_Screen, Refused_Entries_Keep_The_Design_Value) {
    frm_SizeCam& s = Screen();
    Type(s.txt_Offset, "0.5");
    ASSERT_FLOAT_EQ(DS.Offset, 0.5f);
    Type(s.txt_Prime, "0.5"); // not greater than the offset
    Type(s.txt_Offset, "-2"); // |e| = Rp
    Type(s.txt_Cutter, "-0.1");
    Type(s.txt_Follower, "2.5"); // beyond the prime circle
    EXPECT_EQ(Box_Texts(),
              (std::vector<std::string>{
                  "Prime radius cannot be zero or negative or less than the offset",
                  "Cannot compute - Eccentricity is >= Prime Radius.  Try a smaller absolute value "
                  "of eccentricity",
                  "This value must be positive.  Please redo.",
                  "Something is wrong\r\n\r\nThe follower radius is greater than the prime circle "
                  "radius\r\n\r\nPlease check your data."}));
    EXPECT_EQ(Port->Boxes[1].Title, "VELMORA");
    EXPECT_EQ(Port->Boxes[1].Style, vbOKOnly);
    EXPECT_FLOAT_EQ(DS.Prime_Rad, 2);
    EXPECT_FLOAT_EQ(DS.Offset, 0.5f);
    EXPECT_FLOAT_EQ(DS.Cutter_Radius, 0.25f);
    EXPECT_FLOAT_EQ(DS.Follow_Rad, 0.25f);
    // Each box shows what the design holds.
    EXPECT_EQ(Val(s.txt_Prime.Edit->text().toStdString()), 2);
    EXPECT_EQ(Val(s.txt_Offset.Edit->text().toStdString()), 0.5);
    EXPECT_FLOAT_EQ(float(Val(s.txt_Cutter.Edit->text().toStdString())), 0.25f);
    EXPECT_FLOAT_EQ(float(Val(s.txt_Follower.Edit->text().toStdString())), 0.25f);
    EXPECT_EQ(*s.txt_Prime.Model, s.txt_Prime.Edit->text().toStdString());
    // The boundary cases that pass: a cutter of 0.
    Port->Boxes.clear();
    Type(s.txt_Cutter, "0");
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_EQ(DS.Cutter_Radius, 0.0f);
}

TEST_F(Size_Cam_Screen, Arm_Radius_Limits_And_Arm_That_Misses_The_Cam) {
    frm_SizeCam& s = Screen();
    // An oscillating follower's motion program (the follower's motion is the program's: changing
    // it on this screen withdraws the S-V-A-J).
    DS.Translating = false;
    DS.SizeCam.opt_Folmotion = 1;
    Adopt_Results();
    s.Activate();
    ASSERT_FALSE(DS.Translating);
    Port->Boxes.clear();
    Type(s.txt_ArmRadius, "0.0005");
    ASSERT_EQ(Box_Texts(), std::vector<std::string>{"Arm radius cannot be zero. Please reenter."});
    EXPECT_FLOAT_EQ(DS.ArmRad, 2.0f);
    Port->Boxes.clear();
    Type(s.txt_ArmRadius, "0.001");
    EXPECT_TRUE(Port->Boxes.empty());
    // Pivot 3 from the centre, prime radius 2: an arm of 0.5 cannot reach 1 < r < 5. Without
    // Autocalc nothing judges it on entry: the design takes it and the box keeps it for Calculate.
    Type(s.txt_ArmRadius, "0.5");
    EXPECT_FLOAT_EQ(DS.ArmRad, 0.5f);
    EXPECT_EQ(s.txt_ArmRadius.Edit->text(), "0.5");
    s.cmd_Calc->click();
    ASSERT_EQ(Port->Boxes.size(), 2u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "The roller follower arm misses the cam entirely\r\nwith your current choice of arm "
              "center location. \r\n\r\nPlease adjust the arm radius to be about\r\n3.00 mm for "
              "this arm center location.");
    EXPECT_EQ(Port->Boxes[1].Text, "Incompatible dimensions - check your data");
    EXPECT_EQ(s.txt_ArmRadius.Edit->text(), "3.00");
    EXPECT_FALSE(DS.Sized);
    EXPECT_FALSE(DS.Calc_Cancel);
    EXPECT_TRUE(s.cmd_Calc->isEnabled());
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    // The next Calculate reads the suggested radius from the box and sizes the cam.
    Port->Boxes.clear();
    s.cmd_Calc->click();
    EXPECT_FLOAT_EQ(DS.ArmRad, 3.0f);
    EXPECT_TRUE(DS.Sized) << (Port->Boxes.empty() ? "" : Port->Boxes[0].Text);
}

// On screen, the design shown again after a refused arm (as after any change, once the boxes are
// answered) keeps the radius the refusal offered in the box: the design still holds the refused
// arm, and the next Calculate reads the offer and sizes the cam with it.
TEST_F(Size_Cam_Screen, Refused_Arm_Keeps_The_Offered_Radius_On_View) {
    frm_SizeCam& s = Screen();
    DS.Translating = false;
    DS.SizeCam.opt_Folmotion = 1;
    Adopt_Results();
    s.show();
    s.Activate();
    Type(s.txt_ArmRadius, "0.5"); // pivot 3, prime radius 2: reaches the cam only for 1 < r < 5
    Port->Boxes.clear();
    Port->Answers = {vbOK, vbOK};
    s.cmd_Calc->click();
    QApplication::processEvents();
    ASSERT_EQ(Port->Boxes.size(), 2u);
    EXPECT_NE(Port->Boxes[0].Text.find("about\r\n3.00 mm"), std::string::npos);
    EXPECT_EQ(s.txt_ArmRadius.Edit->text(), "3.00");
    EXPECT_FLOAT_EQ(DS.ArmRad, 0.5f);
    EXPECT_FALSE(DS.Sized);
    s.Show_Design(); // a later round of the views
    EXPECT_EQ(s.txt_ArmRadius.Edit->text(), "3.00");
    Port->Boxes.clear();
    s.cmd_Calc->click();
    QApplication::processEvents();
    EXPECT_TRUE(Port->Boxes.empty()) << Port->Boxes[0].Text;
    EXPECT_FLOAT_EQ(DS.ArmRad, 3.0f);
    EXPECT_TRUE(DS.Sized);
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    // The user's own entry replaces the offer, also where it equals the arm refused.
    Type(s.txt_ArmRadius, "0.5");
    Port->Boxes.clear();
    s.cmd_Calc->click();
    QApplication::processEvents();
    EXPECT_EQ(s.txt_ArmRadius.Edit->text(), "3.00");
    Type(s.txt_ArmRadius, "0.5");
    QApplication::processEvents();
    EXPECT_EQ(s.txt_ArmRadius.Edit->text(), "0.5");
    // Opening the screen again shows the design's own arm.
    s.Activate();
    EXPECT_FLOAT_EQ(float(Val(s.txt_ArmRadius.Edit->text().toStdString())), 0.5f);
    s.hide();
}

// A follower motion chosen here changes the motion program, whose S-V-A-J falls: Calculate
// says what to do instead of sizing a cam that would fall at once (no message, no picture, no
// way on), and leaves the design and the way on as they were; once the program is calculated
// again Calculate sizes the cam. A start angle typed here changes the program the same way.
TEST_F(Size_Cam_Screen, Calculate_Without_The_Motion_Program_Says_What_To_Do) {
    frm_SizeCam& s = Screen();
    Adopt_Results();
    s.show();
    for (const bool start_angle : {false, true}) {
        SCOPED_TRACE(start_angle ? "start angle" : "follower motion");
        if (start_angle)
            Type(s.txt_ShiftAng, "10");
        else
            s.opt_Folmotion.Buttons[1]->click();
        QApplication::processEvents();
        ASSERT_FALSE(DS.Calculated);
        const uint64_t sizing = Group_Fingerprint(Input_Group::Follower_Sizing);
        Port->Boxes.clear();
        s.cmd_Calc->click();
        QApplication::processEvents();
        EXPECT_EQ(Box_Texts(), std::vector<std::string>{Motion_Not_Calculated});
        EXPECT_FALSE(DS.Sized);
        EXPECT_EQ(Group_Fingerprint(Input_Group::Follower_Sizing), sizing);
        EXPECT_TRUE(s.cmd_Calc->isEnabled());
        for (QPushButton* b : {s.cmd_Done, s.cmd_ShowCam, s.cmd_ShowData})
            EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
        // The motion program calculated again (as its Next leaves it): the cam is sized.
        DS.Calculated = true;
        Adopt_Results();
        Port->Boxes.clear();
        s.cmd_Calc->click();
        QApplication::processEvents();
        EXPECT_TRUE(DS.Sized) << (Port->Boxes.empty() ? "" : Port->Boxes[0].Text);
        EXPECT_TRUE(s.cmd_Done->isEnabled());
    }
    s.hide();
}

TEST_F(Size_Cam_Screen, Drawing_At_The_Cam_Scale) {
    frm_SizeCam& s = Screen();
    Type(s.txt_Prime, "3");
    Type(s.txt_Follower, "0.5");
    s.cmd_Calc->click();
    ASSERT_TRUE(DS.Sized);
    // Window (Rf + Rp) 1.25 either side of the centre.
    EXPECT_NEAR(DS.Scale_Max, 4.375, 1e-5);
    EXPECT_NEAR(Pic.ScaleWidth(), 8.75, 1e-5);
    std::vector<Primitive> surface;
    for (const Primitive& p : Pic.Prims)
        if (p.Kind == Prim_Kind::Line && p.Width == 3) surface.push_back(p);
    ASSERT_EQ(surface.size(), 120u);
    // Surface points a roller radius inside the pitch curve of radius Rp + S.
    for (int j : {0, 13, 40, 77, 110}) {
        const int i = 1 + 3 * j;
        const double r = std::hypot(surface[j].X2, surface[j].Y2);
        EXPECT_NEAR(surface[j].X2, DS.Cam_Data(36, i), 1e-6);
        EXPECT_NEAR(surface[j].Y2, -DS.Cam_Data(37, i), 1e-6);
        if (i > 300 || (i > 120 && i < 180)) {
            EXPECT_NEAR(r, 3 + DS.Cam_Data(1, i) - 0.5, 1e-4) << i;
        }
    }
    const auto base = Circles_Of(Pic.Prims, DS.MAGENTA);
    ASSERT_EQ(base.size(), 2u);
    EXPECT_NEAR(base[1].R, 2.5, 1e-5);
    const auto follower = Circles_Of(Pic.Prims, DS.RED);
    ASSERT_FALSE(follower.empty());
    EXPECT_NEAR(follower[0].X, 3, 1e-5); // pitch point 0 on the x axis
    EXPECT_NEAR(follower[0].Y, 0, 1e-5);
}

TEST_F(Size_Cam_Screen, Options_End_Needing_Calculation_And_Zoom_Steps) {
    frm_SizeCam& s = Screen();
    s.cmd_Calc->click();
    ASSERT_TRUE(s.cmd_Done->isEnabled());
    s.opt_topbot.Buttons[1]->click();
    EXPECT_EQ(DS.Top_Bot, -DS.Rotflag);
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    EXPECT_TRUE(s.cmd_Calc->isEnabled());
    s.opt_Rotate.Buttons[1]->click();
    EXPECT_EQ(DS.Rotflag, -1);
    EXPECT_EQ(DS.Top_Bot, 1); // Outer: -Rotflag

    s.mnu_plus->trigger();
    s.mnu_plus->trigger();
    EXPECT_FLOAT_EQ(DS.Zoom_Factor, 1 / 1.1f / 1.1f);
    s.mnu_Normal->trigger();
    EXPECT_EQ(DS.Zoom_Factor, 1.0f);

    // Flat on a translating radial cam: the developed cam types go, the offset is cleared.
    Port->Boxes.clear();
    DS.Example_Loaded = true; // no minimum base-circle report
    s.opt_Foltype.Buttons[1]->click();
    EXPECT_EQ(DS.Followtype, Follower_Type::Flat);
    EXPECT_EQ(DS.Offset, 0.0f);
    EXPECT_FALSE(s.opt_CamType.Buttons[1]->isEnabled());
    EXPECT_FALSE(s.opt_CamType.Buttons[2]->isEnabled());
    EXPECT_EQ(s.txt_Offset.Edit->text(), "0");
    EXPECT_FALSE(s.txt_Offset.Edit->isEnabled());
    s.opt_Foltype.Buttons[0]->click();
    EXPECT_TRUE(s.opt_CamType.Buttons[2]->isEnabled());
    EXPECT_FLOAT_EQ(DS.Follow_Rad, 0.25f); // re-read from its box
}

TEST_F(Size_Cam_Screen, Linear_Cam_Reads_The_Box_As_Cam_Length) {
    frm_SizeCam& s = Screen();
    Type(s.txt_Prime, "6.283185308");
    Port->Boxes.clear();
    s.opt_CamType.Buttons[2]->click();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text.substr(0, 68),
              "A linear cam is calculated as if it were kinematically a barrel cam.");
    EXPECT_EQ(DS.Camtype, Cam_Kind::Linear);
    EXPECT_NEAR(DS.Prime_Rad, 1.0f, 1e-6);
    EXPECT_EQ(s.fra_Prime->title(), "Cam Length");
    EXPECT_EQ(DS.Plot_Names[11], "Z-coord");
    EXPECT_EQ(DS.Plot_Symbols[36], "Lm_Srf");
    s.opt_CamType.Buttons[0]->click();
    EXPECT_EQ(DS.Plot_Names[11], "Radius");
}

} // namespace

// A box shows the design's value rounded (a length to the design's decimals, the follower angle
// to a tenth, a linear cam's length to three) or in seven digits, which do not hold every Single.
// Calculate with the boxes untouched sizes the design's own values: none moves by a bit, and the
// sizing is bit for bit what the headless chain gives those values. The values add up case by
// case, so each Calculate keeps the earlier ones too.
TEST_F(Size_Cam_Screen, Boxes_Showing_Rounded_Values_Keep_The_Exact_Values) {
    frm_SizeCam& s = Screen();
    const struct {
        const char* What;
        bool Translating;
        Cam_Kind Type;
        float* Value;
        float Exact;
    } cases[] = {
        {"offset", true, Cam_Kind::Radial, &DS.Offset, 0.123456709f},
        {"roller radius", true, Cam_Kind::Radial, &DS.Follow_Rad, 0.234567821f},
        {"cutter radius", true, Cam_Kind::Radial, &DS.Cutter_Radius, 0.345678926f},
        {"follower angle", true, Cam_Kind::Radial, &DS.Follower_Angle, 12.3456707f},
        {"prime radius", true, Cam_Kind::Radial, &DS.Prime_Rad, 2.00123429f},
        {"arm pivot x", false, Cam_Kind::Radial, &DS.ArmX, 3.00123429f},
        {"arm pivot y", false, Cam_Kind::Radial, &DS.ArmY, 0.456789136f},
        {"arm radius", false, Cam_Kind::Radial, &DS.ArmRad, 2.34567833f},
        {"cam length", true, Cam_Kind::Linear, &DS.Prime_Rad, 2.00123429f},
    };
    const auto bits = [](float v) {
        uint32_t b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    std::vector<std::pair<float*, float>> kept;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // The design as opened: its values and results taken as they stand.
        DS.Translating = c.Translating;
        DS.Camtype = c.Type;
        DS.SizeCam.opt_Folmotion = c.Translating ? 0 : 1;
        DS.SizeCam.opt_Camtype = c.Type == Cam_Kind::Linear ? 2 : 0;
        if (c.Type != Cam_Kind::Radial) kept.clear(); // a linear cam has other inputs
        *c.Value = c.Exact;
        kept.emplace_back(c.Value, c.Exact);
        Adopt_Results();
        s.Activate();
        s.cmd_Calc->click();
        ASSERT_TRUE(DS.Sized) << (Port->Boxes.empty() ? "" : Port->Boxes.back().Text);
        for (const auto& [value, exact] : kept) EXPECT_EQ(bits(*value), bits(exact));
        const std::vector<float> shown = {DS.Phi_Max, DS.Phi_Min};
        std::vector<uint32_t> columns;
        for (int col : {5, 6})
            for (int p = 0; p <= DS.Num_Points; ++p) columns.push_back(bits(DS.Cam_Data(col, p)));
        const auto design = std::make_unique<Design_State>(DS);
        static_cast<void>(Calculate_Design_Sizing(DS.Followtype));
        std::vector<uint32_t> fresh;
        for (int col : {5, 6})
            for (int p = 0; p <= DS.Num_Points; ++p) fresh.push_back(bits(DS.Cam_Data(col, p)));
        EXPECT_EQ(bits(shown[0]), bits(DS.Phi_Max));
        EXPECT_EQ(bits(shown[1]), bits(DS.Phi_Min));
        EXPECT_TRUE(columns == fresh);
        DS = *design;
        // The drawing screen passes its entries to these boxes in seven digits: still the
        // design's values.
        for (Model_Box* b : {&s.txt_Follower, &s.txt_Offset, &s.txt_Cutter})
            s.Set_Box(*b, CStr(*b->Value));
        s.Calc_Needed();
        s.cmd_Calc->click();
        ASSERT_TRUE(DS.Sized);
        for (const auto& [value, exact] : kept) EXPECT_EQ(bits(*value), bits(exact));
    }
}
