// The fourbar linkage screen as a user drives it on the computed and sized fourbar example:
// picking the kind, typing link lengths, Calculate against the core's own solution and the closed
// form, the drawing at the right coordinates, stepping, the branches, zoom, Next and Back, and the
// refusals with their messages.
#include "link_fixture.h"
#include "platform/shell_requests.h"

#include "linkage/position_driver.h"
#include "platform/screen_caption.h"
#include "screen_walk_checks.h"
#include "state/ui_port.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include <limits>

using namespace velmora;

namespace {
// The recorded line between two points of the cam's frame (either direction), if any.
bool Has_Line(const Recording_Canvas& rec, Link_XY a, Link_XY b, int32_t color, double tol) {
    const double yc = Link_Window().Draw_Center_Y;
    for (const Primitive& l : rec.Of(Prim_Kind::Line, color)) {
        const bool fwd = std::hypot(l.X1 - a.x, l.Y1 - (yc - a.y)) < tol &&
                         std::hypot(l.X2 - b.x, l.Y2 - (yc - b.y)) < tol;
        const bool back = std::hypot(l.X1 - b.x, l.Y1 - (yc - b.y)) < tol &&
                          std::hypot(l.X2 - a.x, l.Y2 - (yc - a.y)) < tol;
        if (fwd || back) return true;
    }
    return false;
}

struct Saved_Cycle {
    std::vector<float> Angles, Joints;
};

Saved_Cycle Save_Cycle() {
    Saved_Cycle c;
    for (int p = 0; p <= DS.Num_Points; ++p) {
        for (int k = 0; k <= 4; ++k) c.Angles.push_back(DS.Link_Angle(p, k));
        for (int j = 0; j <= 2; ++j)
            for (int xy = 0; xy <= 1; ++xy) c.Joints.push_back(DS.Joint_XY(p, j, xy));
    }
    return c;
}
} // namespace

TEST_F(Link_Screens, Picked_Fourbar_With_Typed_Links_Matches_The_Core_And_The_Closed_Form) {
    Open_Fourbar();
    EXPECT_EQ(DS.Links, Link_Count::Four);
    EXPECT_EQ(DS.Linkage_Type, Linkage_Layout::Fourbar);
    EXPECT_FALSE(DS.Fourbar_Slider || DS.Sixbar_Slider);
    EXPECT_TRUE(Screen().cmd_Done->isEnabled());
    EXPECT_FALSE(Screen().pnl_stage2[0]->isVisibleTo(&Screen()));
    // The example's dimensions are shown with the fixed decimals of each field.
    EXPECT_EQ(Screen().txt_Linkout[1]->text(), "9.000");
    EXPECT_EQ(Screen().txt_Linkout[12]->text(), "3.0");
    EXPECT_EQ(Screen().txt_Linkout[13]->text(), "8.00");

    Type_Field(1, "8.5");
    Type_Field(2, "12.25");
    Type_Field(3, "6.5");
    EXPECT_FLOAT_EQ(DS.Link_2, 8.5f);
    EXPECT_FLOAT_EQ(DS.Link_3, 12.25f);
    EXPECT_FLOAT_EQ(DS.Link_4, 6.5f);
    Screen().cmd_Calc->click();
    ASSERT_TRUE(Port->Boxes.empty()) << Port->Boxes.front().Text;
    ASSERT_TRUE(DS.Position_Solved);
    EXPECT_TRUE(DS.Linkageflag);
    // The cycle time of the example's shaft speed, a 360th of it per solved position.
    EXPECT_NEAR(DS.Link_Cycle_Time, 2 * M_PI / DS.Omega, 1e-6);
    EXPECT_NEAR(DS.Link_Time_Step, DS.Link_Cycle_Time / 360, 1e-8);

    const Saved_Cycle screen_cycle = Save_Cycle();
    Said said;
    Calc_All_Positions(DS.Linkage_Screen, said);
    const Saved_Cycle core_cycle = Save_Cycle();
    EXPECT_EQ(screen_cycle.Angles, core_cycle.Angles);
    EXPECT_EQ(screen_cycle.Joints, core_cycle.Joints);

    // Every joint against the circle intersections of the typed links.
    const double t1 = DS.Theta1 * M_PI / 180;
    for (int p = 0; p <= DS.Num_Points; p += 15) {
        const auto ab = Closed_Form(p, true);
        ASSERT_TRUE(ab) << p;
        for (int j = 0; j <= 1; ++j) {
            const double x = DS.Joint_XY(p, j, 0), y = DS.Joint_XY(p, j, 1);
            const Link_XY g{DS.ArmX + x * std::cos(t1) - y * std::sin(t1),
                            DS.ArmY + x * std::sin(t1) + y * std::cos(t1)};
            const Link_XY want = j == 0 ? ab->first : ab->second;
            EXPECT_NEAR(g.x, want.x, 2e-4) << p << " joint " << j;
            EXPECT_NEAR(g.y, want.y, 2e-4) << p << " joint " << j;
        }
    }
}

TEST_F(Link_Screens,
       Drawing_Shows_The_Links_Where_The_Closed_Form_Puts_Them_And_Stepping_Moves_Them) {
    Open_Fourbar();
    ASSERT_TRUE(DS.Position_Solved);
    const Link_XY O4{DS.O4x, DS.O4y};
    // After Calculate the picture shows position 0: coupler A-B and rocker B-O4.
    auto expect_position = [&](int p) {
        SCOPED_TRACE(p);
        const auto ab = Closed_Form(p, true);
        ASSERT_TRUE(ab);
        EXPECT_TRUE(Has_Line(Rec, ab->first, ab->second, DS.BLUE, 2e-3));
        EXPECT_TRUE(Has_Line(Rec, ab->second, O4, DS.BLUE, 2e-3));
        EXPECT_TRUE(Has_Line(Rec, Link_XY{DS.ArmX, DS.ArmY}, ab->first, DS.BLUE, 2e-3));
    };
    expect_position(0);
    EXPECT_EQ(Screen().lbl_theta->text(), "0");
    // One unit is as many pixels across as down, so the joints and rollers are round.
    EXPECT_NEAR(Rec.ScaleWidth() / Rec.Pixel_Width(),
                std::fabs(Rec.ScaleHeight()) / Rec.Pixel_Height(), 1e-12);

    Screen().Step_Index = 90;
    Screen().cmd_Step->click();
    expect_position(90);
    EXPECT_EQ(Screen().lbl_theta->text(), "90");
    EXPECT_EQ(Screen().hsc_step->value(), 90);
    EXPECT_EQ(Screen().Step_Index, 91);
    Screen().cmd_Step->click();
    expect_position(91);
    // Past the last point the next step wraps to the first.
    Screen().Step_Index = DS.Num_Points + 1;
    Screen().cmd_Step->click();
    expect_position(0);
    EXPECT_EQ(Screen().Step_Index, 1);

    // Moving the scroll bar draws that position.
    Screen().Animation_Timer->stop();
    Screen().hsc_step->setValue(200);
    expect_position(200);
    EXPECT_EQ(Screen().Step_Index, 200);
}

TEST_F(Link_Screens, Crossed_Branch_Recalculates_At_Once) {
    Open_Fourbar();
    Screen().opt_OpenCross1[1]->click();
    EXPECT_EQ(DS.Open_Cross_1, 2);
    EXPECT_EQ(DS.Assemflag1, 1);
    ASSERT_TRUE(DS.Position_Solved);
    for (int p : {0, 120, 240}) {
        const auto ab = Closed_Form(p, false);
        ASSERT_TRUE(ab);
        const double t1 = DS.Theta1 * M_PI / 180;
        const double x = DS.Joint_XY(p, 1, 0), y = DS.Joint_XY(p, 1, 1);
        EXPECT_NEAR(DS.ArmX + x * std::cos(t1) - y * std::sin(t1), ab->second.x, 2e-4) << p;
        EXPECT_NEAR(DS.ArmY + x * std::sin(t1) + y * std::cos(t1), ab->second.y, 2e-4) << p;
    }
}

TEST_F(Link_Screens, A_Linkage_That_Cannot_Connect_Is_Reported_At_Its_Crank_Angle_And_Abort_Stops) {
    Open_Fourbar();
    // A coupler of 1 cannot bridge a crank pin 9 from O2 and a rocker of 6 about O4.
    Type_Field(2, "1");
    Port->Answers = {vbAbort};
    Screen().cmd_Calc->click();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    // The first cam point fails: its crank angle measured from the ground line O2-O4.
    const double arm = std::atan2(DS.Roller_Start_Y - DS.ArmY, DS.Roller_Start_X - DS.ArmX);
    const double ground = std::atan2(DS.O4y - DS.ArmY, DS.O4x - DS.ArmX);
    const double crank = (arm - ground) * 180 / M_PI + DS.ArmDirect * DS.Cam_Data(1, 0) - DS.Delta2;
    const std::string lead = "Linkage cannot connect or is indeterminate at Theta2 =  ";
    const std::string& text = Port->Boxes[0].Text;
    ASSERT_EQ(text.rfind(lead, 0), 0u) << text;
    EXPECT_NEAR(std::stod(text.substr(lead.size())), crank, 0.006);
    EXPECT_NE(text.find(" Degrees\r\rChoose Abort to terminate"), std::string::npos);
    EXPECT_FALSE(DS.Position_Solved);
    // A negative length is taken by its size with the positive-value message.
    Port->Boxes.clear();
    Type_Field(2, "-12");
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "This value must be positive.  Please redo.");
    EXPECT_FLOAT_EQ(DS.Link_3, 12.0f);
    Type_Field(2, "12");
    Port->Boxes.clear();
    Screen().cmd_Calc->click();
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_TRUE(DS.Position_Solved);
}

TEST_F(Link_Screens, Step_Every_Refuses_Other_Texts_And_Empties_The_Positions) {
    Open_Fourbar();
    QComboBox* box = Screen().cmb_Steps;
    box->setEditText("5");
    emit box->lineEdit()->editingFinished();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "Please select one of the drop-down menu items for Steps");
    EXPECT_EQ(box->currentText(), "1");
    EXPECT_EQ(DS.Link_Step_Mode, 1);

    box->setEditText("4");
    emit box->lineEdit()->editingFinished();
    EXPECT_EQ(DS.Link_Step_Mode, 4);
    EXPECT_EQ(DS.Link_Steps, 90);
    EXPECT_EQ(Screen().hsc_step->maximum(), 90);
    EXPECT_EQ(DS.Joint_XY(90, 1, 0), 0.0f); // emptied until the next Calculate
    Screen().cmd_Calc->click();
    EXPECT_NEAR(DS.Link_Time_Step, DS.Link_Cycle_Time / 90, 1e-8);
    // The scroll bar's value 25 shows cam point 100, a solved one.
    Screen().Animation_Timer->stop();
    Screen().hsc_step->setValue(25);
    EXPECT_EQ(Screen().Step_Index, 100);
    EXPECT_EQ(Screen().lbl_theta->text(), "100");
    box->setEditText("1");
    emit box->lineEdit()->editingFinished();
}

TEST_F(Link_Screens, Point_Of_Application_Change_Leads_Back_To_Sizing_With_Its_Message) {
    Open_Fourbar();
    Screen().Opt_SVAJ[1]->click();
    EXPECT_TRUE(DS.Drive_End_Effector);
    EXPECT_FALSE(Screen().cmd_Done->isEnabled());
    Screen().cmd_Calc->click();
    EXPECT_TRUE(Screen().cmd_Done->isEnabled());
    Screen().Opt_SVAJ[0]->click();
    Screen().cmd_Calc->click();
    Port->Boxes.clear();
    Screen().cmd_Done->click();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "You have changed the point of application of the SVAJ functions.\r"
              "This requires that you recalculate the cam profile. The cam\r"
              "pressure angles and radii of curvature will also change.\r\r"
              "You will now be taken back to the Sizecam Screen to regenerate these data.\r");
    EXPECT_FALSE(DS.Linkage_Plot);
    EXPECT_FALSE(Screen().isVisible());
    // Size Cam is shown; the sizing withdrawn with the point waits for its Calculate.
    QDialog* size = Built_Screen("frm_SizeCam");
    ASSERT_TRUE(size && size->isVisible());
    EXPECT_FALSE(DS.Sized);
    EXPECT_FALSE(DS.Link_Calculated);
    size->hide();
}

TEST_F(Link_Screens, Zoom_Scales_The_Window_About_The_Cam_Centre) {
    Open_Fourbar();
    const float hi = Link_Window().Link_Scale_Max, lo = Link_Window().Link_Scale_Min;
    for (int i = 0; i < 3; ++i) Screen().mnu_ZoomIn->trigger();
    EXPECT_NEAR(DS.Zoom_Factor, 1 / 1.331, 1e-6);
    EXPECT_NEAR(Link_Window().Link_Scale_Max, hi / 1.331, 1e-4);
    EXPECT_NEAR(Link_Window().Link_Scale_Min, lo / 1.331, 1e-4);
    Screen().mnu_Normal->trigger();
    EXPECT_FLOAT_EQ(DS.Zoom_Factor, 1.0f);
    EXPECT_FLOAT_EQ(Link_Window().Link_Scale_Max, hi);
}

TEST_F(Link_Screens, Shift_Drag_Puts_Link_Two_On_The_Pointer) {
    Open_Fourbar();
    // A pointer 2.5 from the arm pivot, at 30 degrees from the arm at rest.
    const double rest = DS.Link_Input_Angle, turn = 30 * M_PI / 180;
    const double px = DS.ArmX + 2.5 * std::cos(rest - turn);
    const double py = DS.ArmY + 2.5 * std::sin(rest - turn);
    Screen().Drag_To(px, Link_Window().Draw_Center_Y - py);
    EXPECT_EQ(Screen().txt_Linkout[1]->text(), "2.5");
    EXPECT_EQ(Screen().txt_Linkout[0]->text(), "30");
    Screen().Drag_Release(); // the link is the design's once let go
    EXPECT_FLOAT_EQ(DS.Link_2, 2.5f);
    EXPECT_FLOAT_EQ(DS.Delta2, 30.0f);
}

TEST_F(Link_Screens, Picker_Info_Pictures_And_Back) {
    auto& picker = Linkage_Type_Screen();
    DS.Linkage_Type = Linkage_Layout::Fourbar;
    picker.Help[2]->click();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "This model is for fourbar slider follower systems\r");
    EXPECT_EQ(DS.Linkage_Type, Linkage_Layout::Fourbar);
    // A picture click sets the kind at once; Back keeps it.
    DS.Sixbar_Slider = true;
    picker.Picture_Click(0, false);
    picker.cmd_Cancel->click();
    EXPECT_EQ(DS.Linkage_Type, Linkage_Layout::Fourbar);
    EXPECT_EQ(DS.Links, Link_Count::Four);
    EXPECT_TRUE(DS.Sixbar_Slider);
    // The Watt II option with Next: both slider flags off, the linkage screen opens with 6 links.
    picker.opt_PickPlot[1]->click();
    picker.cmd_Done->click();
    EXPECT_EQ(DS.Links, Link_Count::Six);
    EXPECT_FALSE(DS.Fourbar_Slider || DS.Sixbar_Slider);
    EXPECT_EQ(Opened.back(), "frm_Linkage");
}

// Each kind is named under its picture, on the option that picks it (and to a screen reader),
// as the linkage screens name it; each option opens the screen of that kind, whose title names it
// the same way.
TEST_F(Link_Screens, Picker_Names_Each_Kind_Where_The_User_Sees_It) {
    auto& picker = Linkage_Type_Screen();
    const char* names[] = {"Fourbar Linkage", "Watt II Sixbar Linkage", "Fourbar Slider Linkage",
                           "Sixbar Slider Linkage"};
    const char* screens[] = {"frm_Linkage", "frm_Linkage", "frm_CamSlider4", "frm_CamSlider6"};
    picker.resize(1280, 1024);
    picker.show();
    QApplication::processEvents();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(picker.opt_PickPlot[k]->text().toStdString(), names[k]);
        EXPECT_EQ(picker.opt_PickPlot[k]->accessibleName().toStdString(), names[k]);
        EXPECT_EQ(Linkage_Kind_Screen(*Linkage_Layout_Of(k))->objectName().toStdString(),
                  screens[k]);
        // The option stands under its own picture.
        const QRect picture = picker.Picture[k]->geometry(),
                    option = picker.opt_PickPlot[k]->geometry();
        EXPECT_GE(option.top(), picture.bottom());
        EXPECT_LT(std::abs(option.left() - picture.left()), picture.width() / 2);
    }
    EXPECT_NE(Screen_Caption("frm_CamSlider4").toStdString().find(names[2]), std::string::npos);
    EXPECT_NE(Screen_Caption("frm_CamSlider6").toStdString().find(names[3]), std::string::npos);
    for (const Screen_Fault& f : Clipped_Texts(picker)) ADD_FAILURE() << f.Widget << ": " << f.What;
    picker.hide();
}

TEST_F(Link_Screens, A_Shaft_At_Rest_Stops_Calculate_With_A_Message_And_No_Cycle_Time) {
    Open_Fourbar();
    const float cycle = DS.Link_Cycle_Time;
    DS.Linkageflag = false;
    DS.Omega = 0;
    Port->Boxes.clear();
    Screen().cmd_Calc->click();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text.rfind("Error 11 ", 0), 0u) << Port->Boxes[0].Text;
    EXPECT_NE(Port->Boxes[0].Text.find("cmd_calc in frm_Linkage"), std::string::npos);
    EXPECT_FALSE(DS.Linkageflag);
    EXPECT_FLOAT_EQ(DS.Link_Cycle_Time, cycle);

    // A table rate no position can take as well: its message comes before the report.
    DS.Cam_Data(2, 0) = std::numeric_limits<float>::infinity();
    Port->Boxes.clear();
    Screen().cmd_Calc->click();
    ASSERT_EQ(Port->Boxes.size(), 2u);
    EXPECT_EQ(Port->Boxes[0].Text, "There is a problem with your data.  Cannot calculate linkage.");
    EXPECT_EQ(Port->Boxes[1].Text.rfind("Error 11 ", 0), 0u) << Port->Boxes[1].Text;
}

TEST_F(Link_Screens, Watt_Sixbar_Example_Closes_Both_Loops_And_Shows_The_Second_Stage) {
    DS.File_Saved = true;
    Home().Run_Example(7); // "6-bar Linkage"
    DS.File_Saved = false;
    Port->Boxes.clear();
    auto& picker = Linkage_Type_Screen();
    picker.opt_PickPlot[1]->click();
    picker.cmd_Done->click();
    Screen().show();
    ASSERT_TRUE(DS.Position_Solved) << (Port->Boxes.empty() ? "" : Port->Boxes[0].Text);
    EXPECT_EQ(DS.Links, Link_Count::Six);
    EXPECT_TRUE(Screen().pnl_stage2[1]->isVisibleTo(&Screen()));
    EXPECT_EQ(Screen().fra_Links->title(), "Stage 1 Data");
    // In the cam's frame: C on link 4 at its distance from O4, the coupler C-D of link 5 and the
    // output D-O6 of link 6.
    const double t1 = DS.Theta1 * M_PI / 180;
    auto global = [&](int p, int j) {
        const double x = DS.Joint_XY(p, j, 0), y = DS.Joint_XY(p, j, 1);
        return Link_XY{DS.ArmX + x * std::cos(t1) - y * std::sin(t1),
                       DS.ArmY + x * std::sin(t1) + y * std::cos(t1)};
    };
    for (int p = 0; p <= DS.Num_Points; p += 30) {
        const Link_XY C = global(p, 3), D = global(p, 4);
        EXPECT_NEAR(std::hypot(C.x - DS.O4x, C.y - DS.O4y), DS.Link_4a, 2e-4) << p;
        EXPECT_NEAR(std::hypot(D.x - C.x, D.y - C.y), DS.Link_5, 2e-4) << p;
        EXPECT_NEAR(std::hypot(D.x - DS.O6x, D.y - DS.O6y), DS.Link_6, 2e-4) << p;
    }
    // The drawing joins D to O6.
    EXPECT_TRUE(Has_Line(Rec, global(0, 4), Link_XY{DS.O6x, DS.O6y}, DS.BLUE, 2e-3));
}
