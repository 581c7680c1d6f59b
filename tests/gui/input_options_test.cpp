// The motion program screen's options driven as a user drives them: the angle step and shaft
// speed on a computed program, refused entries, the start angle, follower motion, external
// force, the example list against the engine's own examples, the per-row Plot and Print, the
// Units menu, the clear buttons and Back.
#include "input_screen_fixture.h"

#include "design/examples.h"
#include "design/initialize.h"
#include "input/frm_poly.h"
#include "platform/clipboard.h"
#include "plots/screens/frm_printdata.h"
#include "plots/screens/picture_plot_window.h"
#include "shell/frm_home_screen.h"
#include "state/constants.h"
#include "state/text_codec.h"
#include "support/scoped_hook.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace velmora;

namespace {
// Columns 0 to 4 (angle, S, V, A, J) of every row of the results table.
std::vector<float> Motion_Table() {
    std::vector<float> t;
    for (int p = 0; p <= DS.Num_Points; ++p)
        for (int c = 0; c <= 4; ++c) t.push_back(DS.Cam_Data(c, p));
    return t;
}
} // namespace

class Input_Options_Test : public Input_Screen_Test {
protected:
    void Pick_Step(int index) {
        screen->cmb_Delta->setCurrentIndex(index);
        emit screen->cmb_Delta->activated(index);
    }
    void Computed_Program() {
        Enter_Rise_Dwell_Fall();
        Calc_All();
        ASSERT_TRUE(screen->cmd_Done->isEnabled());
        Port->Boxes.clear();
    }
    // Every used row marked for recalculation, Next off and no result level left.
    void Expect_All_Rows_Withdrawn() {
        for (int i = 0; i < DS.Num_Segments; ++i) {
            EXPECT_FALSE(DS.SegDone[i]) << i;
            EXPECT_TRUE(screen->cmd_CalcSeg[i]->isEnabled()) << i;
            EXPECT_FALSE(screen->cmd_PlotSeg[i]->isEnabled()) << i;
        }
        EXPECT_FALSE(screen->cmd_Done->isEnabled());
        EXPECT_TRUE(screen->cmd_CalcAll->isEnabled());
        EXPECT_FALSE(DS.Calculated);
    }
};

TEST_F(Input_Options_Test, A_New_Step_Resizes_The_Table_And_Withdraws_Every_Result) {
    Computed_Program();
    DS.Sized = true; // a later level too
    Pick_Step(2);    // 0.25 degree
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_EQ(DS.Deltatheta, 0.25f);
    EXPECT_EQ(DS.Num_Points, 1440);
    EXPECT_EQ(DS.Cam_Data(0, 1440), 360.0f);
    EXPECT_EQ(DS.Cam_Data(1, 240), 0.0f);
    EXPECT_FALSE(DS.Sized);
    Expect_All_Rows_Withdrawn();
    // Angle labels take two decimals at a quarter degree.
    EXPECT_EQ(screen->lbl_End[1]->text(), "180.00");

    // Computed again at the new step: mid-rise (60 degrees) is now row 240.
    QTest::mouseClick(screen->cmd_CalcAll, Qt::LeftButton);
    EXPECT_TRUE(screen->cmd_Done->isEnabled());
    EXPECT_NEAR(DS.Cam_Data(1, 240), 0.5, 1e-5);
    EXPECT_NEAR(DS.Cam_Data(1, 1080), 0.5, 1e-5); // mid-fall, 270 degrees

    // The same step again changes nothing.
    Pick_Step(2);
    EXPECT_TRUE(screen->cmd_Done->isEnabled());
    EXPECT_NEAR(DS.Cam_Data(1, 240), 0.5, 1e-5);
}

TEST_F(Input_Options_Test, A_Step_On_An_Empty_Table_Only_Resizes_It) {
    DS.Number_Format = Number_Format_Kind::Europe;
    screen->Show_Model();
    EXPECT_EQ(screen->cmb_Delta->itemText(2), "0,25");
    Type(screen->cmb_Delta->lineEdit(), "0,125");
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_EQ(DS.Num_Points, 2880);
    EXPECT_EQ(DS.Cam_Data(0, 2880), 360.0f);
    EXPECT_FALSE(screen->cmd_CalcAll->isEnabled());
    EXPECT_FALSE(DS.SegDone[0]);
}

TEST_F(Input_Options_Test, Refused_Entries_Keep_The_Last_Good_Value) {
    Computed_Program();
    const std::vector<float> before = Motion_Table();
    const float omega = DS.Omega;
    struct Case {
        QLineEdit* box;
        const char* typed;
        std::string message;
        QString shown_after;
    };
    const std::string speed =
        "Cam Omega (rpm) must be a number greater than 0 and not more than 1000000.\n";
    const Case cases[] = {
        {screen->cmb_Delta->lineEdit(), "2",
         "Please select one of the drop-down menu items for Delta Theta", "1.0"},
        {screen->cmb_Delta->lineEdit(), "0.3",
         "Please select one of the drop-down menu items for Delta Theta", "1.0"},
        {screen->txt_Omega, "0", speed + "\"0\" is outside that range.", "1"},
        {screen->txt_Omega, "-30", speed + "\"-30\" is outside that range.", "1"},
        {screen->txt_Omega, "fast", speed + "\"fast\" is not a number.", "1"},
        {screen->txt_Omega, "30rpm", speed + "\"30rpm\" is not a number.", "1"},
        {screen->txt_Omega, "1e7", speed + "\"1e7\" is outside that range.", "1"},
        {screen->txt_ShiftAng, "ninety",
         "Starting Angle must be a number from -360 to 360.\n\"ninety\" is not a number.", "0"},
    };
    for (const Case& c : cases) {
        Port->Boxes.clear();
        Type(c.box, c.typed);
        ASSERT_EQ(Port->Boxes.size(), 1u) << c.typed;
        EXPECT_EQ(Port->Boxes[0].Text, c.message) << c.typed;
        EXPECT_EQ(c.box->text(), c.shown_after) << c.typed;
        EXPECT_EQ(DS.Num_Points, 360) << c.typed;
        EXPECT_EQ(DS.Omega, omega) << c.typed;
        EXPECT_EQ(DS.Shift_Angle, 0.0f) << c.typed;
        EXPECT_TRUE(DS.Calculated) << c.typed;
        EXPECT_TRUE(screen->cmd_Done->isEnabled()) << c.typed;
        EXPECT_TRUE(Motion_Table() == before) << c.typed;
    }
}

TEST_F(Input_Options_Test, A_New_Speed_Withdraws_The_Rows_And_Scales_The_Next_Calculation) {
    Computed_Program();
    Type(screen->txt_Omega, "60");
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_FLOAT_EQ(DS.Omega, static_cast<float>(60 * 3.141592654 / 30));
    EXPECT_EQ(DS.Cam_Data(1, 60), 0.0f);
    Expect_All_Rows_Withdrawn();

    // Leaving the box again with nothing typed does nothing.
    Type(screen->txt_Omega, "60");
    EXPECT_TRUE(Port->Boxes.empty());

    QTest::mouseClick(screen->cmd_CalcAll, Qt::LeftButton);
    // Modified sine peak velocity 1.76 h / beta per radian, times 2 pi rad/s.
    EXPECT_NEAR(DS.Cam_Data(2, 60), 1.76 / (120 * Deg_To_Rad) * 2 * Pi, 2e-2);
}

TEST_F(Input_Options_Test, The_Start_Angle_Is_A_Row_Of_The_Table_And_Changes_No_Level) {
    Computed_Program();
    Pick_Step(1); // half degree: 720 points
    QTest::mouseClick(screen->cmd_CalcAll, Qt::LeftButton);
    ASSERT_TRUE(DS.Calculated);
    Type(screen->txt_ShiftAng, "90");
    EXPECT_EQ(DS.Shift_Angle, 90.0f);
    EXPECT_EQ(DS.Shift_Degrees, 180);
    EXPECT_EQ(DS.SizeCam.txt_ShiftAng, "90");
    EXPECT_TRUE(DS.Calculated);
    EXPECT_TRUE(screen->cmd_Done->isEnabled());

    Port->Boxes.clear();
    QTest::mouseDClick(screen->txt_ShiftAng, Qt::LeftButton);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    const std::string& help = Port->Boxes[0].Text;
    EXPECT_EQ(help.rfind("'Starting Angle' allows you to input the timing-diagram-angle at which "
                         "\ryou choose",
                         0),
              0u);
    EXPECT_NE(help.find("machine zero.\r\rThe cam profile"), std::string::npos);
    EXPECT_EQ(help.back(), '\r');
}

TEST_F(Input_Options_Test, Follower_Motion_Switches_The_Position_Unit_Only) {
    Computed_Program();
    QTest::mouseClick(screen->opt_Folmotion[1], Qt::LeftButton);
    EXPECT_FALSE(DS.Translating);
    EXPECT_EQ(DS.SizeCam.opt_Folmotion, 1);
    EXPECT_EQ(screen->lbl_Unit->text(), "(deg)");
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text.rfind("The position data for an oscillating follower arm\r"
                                        "must be in degrees",
                                        0),
              0u);
    EXPECT_TRUE(DS.Calculated);
    EXPECT_TRUE(screen->cmd_Done->isEnabled());

    QTest::mouseClick(screen->opt_Folmotion[0], Qt::LeftButton);
    EXPECT_TRUE(DS.Translating);
    EXPECT_EQ(screen->lbl_Unit->text(), "(" + QString::fromStdString(DS.Unit_Labels[1]) + ")");
    EXPECT_NE(screen->lbl_Unit->text(), "(deg)");
}

TEST_F(Input_Options_Test, External_Force_Retitles_The_Table_Once_Confirmed) {
    frm_InputData& s = *screen;
    Port->Answers = {vbCancel};
    QTest::mouseClick(s.chk_Extforce, Qt::LeftButton);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text.rfind("Warning!\r\rIf you have already calculated", 0), 0u);
    EXPECT_EQ(Port->Boxes[0].Style, vbOKCancel + vbExclamation);
    EXPECT_FALSE(s.chk_Extforce->isChecked());
    EXPECT_FALSE(DS.Ext_Force_On);
    EXPECT_FALSE(s.opt_Function[1]->isEnabled());

    Port->Answers = {vbOK};
    QTest::mouseClick(s.chk_Extforce, Qt::LeftButton);
    EXPECT_TRUE(DS.Ext_Force_On);
    EXPECT_FALSE(DS.Motion);
    EXPECT_TRUE(s.opt_Function[1]->isChecked());
    const QString headings[] = {s.lbl_Function->text(), s.lbl_Contour->text(), s.lbl_RFD->text(),
                                s.lbl_Motion->text()};
    EXPECT_EQ(headings[0], "Force");
    EXPECT_EQ(headings[1], "Force Contour");
    EXPECT_EQ(headings[2], "Force");
    EXPECT_EQ(headings[3], "Shape");
    EXPECT_EQ(s.lbl_Unit->text(), "(" + QString::fromStdString(DS.Unit_Labels[44]) + ")");
    EXPECT_FALSE(s.txt_Omega->isEnabled());
    EXPECT_FALSE(s.cmb_Examples->isEnabled());
    EXPECT_FALSE(s.opt_Folmotion[1]->isEnabled());

    // Activation keeps the force function chosen on the screen.
    s.hide();
    s.show();
    EXPECT_FALSE(DS.Motion);
    EXPECT_EQ(s.lbl_Function->text(), "Force");

    QTest::mouseClick(s.chk_Extforce, Qt::LeftButton);
    EXPECT_FALSE(DS.Ext_Force_On);
    EXPECT_TRUE(DS.Motion);
    EXPECT_EQ(s.lbl_Function->text(), "Position");
    EXPECT_TRUE(s.txt_Omega->isEnabled());
}

TEST_F(Input_Options_Test, An_Example_From_The_List_Is_The_Engines_Own) {
    for (int index : {3, 6}) {
        SCOPED_TRACE(Example_Names[index]);
        emit screen->cmb_Examples->activated(index);
        EXPECT_TRUE(Port->Boxes.empty());
        const std::vector<float> shown = Motion_Table();
        const int segments = DS.Num_Segments;
        frm_InputData& s = *screen;
        EXPECT_EQ(s.txt_Segmts->text().toInt(), segments);
        for (int i = 0; i < segments; ++i) {
            EXPECT_EQ(s.txt_Beta[i]->text().toStdString(), CStr(DS.Beta_Deg[i + 1])) << i;
            EXPECT_EQ(s.txt_High[i]->text().toStdString(), DS.Seg_High_Text[i + 1]) << i;
            EXPECT_TRUE(DS.SegDone[i]) << i;
            EXPECT_TRUE(s.cmd_PlotSeg[i]->isEnabled()) << i;
        }
        EXPECT_TRUE(s.cmd_Done->isEnabled());
        EXPECT_TRUE(DS.Calculated && DS.Sized && DS.Dynamicflag && DS.Example_Loaded);
        EXPECT_EQ(s.cmb_Examples->currentText(), Example_Names[index]);
        const bool slider = DS.Fourbar_Slider;
        const bool translating = DS.Translating;

        Reset_All();
        ASSERT_TRUE(Build_Example(index));
        EXPECT_EQ(DS.Num_Segments, segments);
        EXPECT_TRUE(Motion_Table() == shown);
        EXPECT_EQ(DS.Fourbar_Slider, slider);
        EXPECT_EQ(DS.Translating, translating);
        DS.File_Saved = true; // the next example replaces this one without asking
    }
    EXPECT_TRUE(DS.Fourbar_Slider);
    EXPECT_EQ(DS.Linkage_Type, Linkage_Layout::Fourbar_Slider);
}

// An example whose dynamics stop on the way (inputs refused, or the user's Abort when the
// follower leaves the cam) is sized but not dynamically computed, and says so: only the steps
// that completed are marked done. The home screen's menu runs the list's handler with its own
// new design already started, so the inputs set here reach the run.
TEST_F(Input_Options_Test, An_Example_Marks_Done_Only_The_Steps_That_Completed) {
    struct Stop_Case {
        const char* Name;
        float Mass, Spring, Preload;
        std::vector<int> Answers;
    };
    const Stop_Case cases[] = {
        {"refused: no follower mass", 0, 1000, 100, {}},
        {"cancelled: Abort when the follower separates", 1, 0, 0, {vbAbort}},
    };
    struct Picked_Guard {
        ~Picked_Guard() { DS.Example_Picked = false; }
    } picked;
    for (const Stop_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Start_New_Design();
        DS.Example_Picked = true;
        DS.Mass = c.Mass;
        DS.Return_Spring_Rate = c.Spring;
        DS.Preload = c.Preload;
        Port->Boxes.clear();
        Port->Answers = c.Answers;
        screen->cmb_Examples_Click(0);
        EXPECT_EQ(DS.Num_Segments, 3);
        EXPECT_TRUE(DS.Calculated);
        EXPECT_TRUE(DS.Sized);
        EXPECT_FALSE(DS.Dynamicflag);
        EXPECT_FALSE(Port->Boxes.empty()); // the reason, or the question answered
    }
    // Nothing in the way: every step completes and is marked so.
    Start_New_Design();
    DS.Example_Picked = false;
    screen->cmb_Examples_Click(0);
    EXPECT_TRUE(DS.Calculated && DS.Sized && DS.Dynamicflag);
}

TEST_F(Input_Options_Test, An_Example_Over_A_Changed_Design_Asks_To_Save_It_First) {
    Home_Screen(); // the program's main window, whose save path the question uses
    Computed_Program();
    const std::vector<float> program = Motion_Table();
    // Yes, then Cancel in the save dialog: the design stays.
    Port->Answers = {vbYes};
    Port->Paths = {std::nullopt};
    emit screen->cmb_Examples->activated(0);
    ASSERT_GE(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "The current data has not been saved.  Do you want to save it before resetting?");
    EXPECT_EQ(Port->Dialogs.size(), 1u);
    EXPECT_TRUE(Motion_Table() == program);
    EXPECT_EQ(DS.Num_Segments, 3);
    EXPECT_FALSE(DS.Example_Loaded);
    EXPECT_EQ(screen->cmb_Examples->currentIndex(), -1);

    // Yes and a save that is written, then the example.
    const std::string file =
        ::testing::TempDir() + "input_options_saved_" + std::to_string(::getpid()) + ".cam";
    Port->Answers = {vbYes};
    Port->Paths = {file};
    emit screen->cmb_Examples->activated(0);
    EXPECT_TRUE(std::ifstream(file).good());
    std::remove(file.c_str());
    EXPECT_TRUE(DS.Example_Loaded);
    EXPECT_FALSE(DS.File_Saved); // the example is a new design
    EXPECT_FALSE(Motion_Table() == program);

    // No: the example replaces the design unsaved.
    Port->Boxes.clear();
    Port->Answers = {vbNo};
    emit screen->cmb_Examples->activated(1);
    EXPECT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(screen->cmb_Examples->currentIndex(), 1);
}

TEST_F(Input_Options_Test, Row_Plot_Shows_Four_Plots_Of_That_Segment) {
    Computed_Program();
    Pick_Step(1); // half degree: the end of a segment is row 2 x its end angle
    QTest::mouseClick(screen->cmd_CalcAll, Qt::LeftButton);
    ASSERT_TRUE(screen->cmd_PlotSeg[2]->isEnabled());
    QDialog* shown = nullptr;
    int source = -1;
    screen->Show_Modal = [&](QDialog& d) {
        shown = &d;
        source = DS.Plot_Source;
    };
    QTest::mouseClick(screen->cmd_PlotSeg[2], Qt::LeftButton);
    frm_MyPlot3& window = MyPlot3_Screen();
    EXPECT_EQ(shown, &window);
    EXPECT_EQ(source, 1);
    EXPECT_EQ(DS.Plot_Source, 0);
    EXPECT_EQ(DS.Seg, 3);
    EXPECT_EQ(DS.Plot_Start_Angle, 180.0f);
    EXPECT_EQ(DS.Plot_End_Angle, 720.0f);
    EXPECT_EQ(DS.Plot_Window_Kind, 4);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(DS.Plot_Slot_Codes[k], k);
    ASSERT_EQ(window.Model.pnl_Xmin.size(), 4u);
    EXPECT_EQ(window.Model.pnl_Xmin[0], "180.0");
    EXPECT_EQ(window.Model.pnl_X2[0], "270.0");
    EXPECT_EQ(window.Model.pnl_Xmax[3], "360.0");
}

TEST_F(Input_Options_Test, Row_Print_Shows_The_Segment_Table_After_A_Polynomial_Table) {
    Computed_Program();
    std::vector<QDialog*> shown;
    screen->Show_Modal = [&](QDialog& d) { shown.push_back(&d); };
    frm_PrintData& grid = PrintData_Screen();
    // The grid screen outlives the test: its own way of showing comes back whatever happens.
    struct Restore {
        frm_PrintData& Grid;
        decltype(Grid.Model.Show_Modal) Hook = Grid.Model.Show_Modal;
        ~Restore() { Grid.Model.Show_Modal = Hook; }
    } restore{grid};
    int grids = 0, source = -1;
    // The shared grid screen gets back its own way of showing, however this test ends.
    const Scoped_Hook grid_shown(grid.Model.Show_Modal, [&] { ++grids, source = DS.Plot_Source; });
    QTest::mouseClick(screen->cmd_PrntSeg[1], Qt::LeftButton);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(grids, 1);
    EXPECT_EQ(source, 1);
    EXPECT_EQ(DS.Plot_Source, 0);
    EXPECT_EQ(DS.Print_First, 120);
    EXPECT_EQ(DS.Print_Last, 180);
    EXPECT_EQ(DS.Num_Print_Vars, 4);

    // A polynomial row shows its polynomial table first.
    DS.InputData.cmb_Motion[1] = "Poly";
    screen->cmd_PrntSeg_Click(1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], &Poly_Screen());
    EXPECT_EQ(grids, 2);
}

TEST_F(Input_Options_Test, Units_Menu_Converts_The_Program_And_Withdraws_The_Rows) {
    Computed_Program();
    ASSERT_EQ(DS.WhichUnit, 5); // mm
    EXPECT_TRUE(screen->mnu_pick[5]->isChecked());
    screen->mnu_pick[5]->trigger(); // the ticked item: nothing happens
    EXPECT_TRUE(DS.Calculated);
    EXPECT_TRUE(screen->cmd_Done->isEnabled());

    Port->Answers = {vbNo, vbOK};   // not saved first; the conversion confirmed
    screen->mnu_pick[1]->trigger(); // in
    EXPECT_EQ(DS.WhichUnit, 1);
    EXPECT_TRUE(screen->mnu_pick[1]->isChecked());
    EXPECT_FALSE(screen->mnu_pick[5]->isChecked());
    EXPECT_NEAR(Val(DS.Seg_High_Text[1]), 1 / 25.4, 5e-4);
    EXPECT_EQ(screen->txt_High[0]->text().toStdString(), DS.Seg_High_Text[1]);
    EXPECT_EQ(screen->lbl_Unit->text(), "(" + QString::fromStdString(DS.Unit_Labels[1]) + ")");
    Expect_All_Rows_Withdrawn();
}

TEST_F(Input_Options_Test, Clear_All_Gives_A_New_Table_At_The_First_Step_And_Speed) {
    Computed_Program();
    Pick_Step(2);
    Type(screen->txt_Omega, "60");
    Type(screen->txt_ShiftAng, "45");
    QTest::mouseClick(screen->cmd_Clear_SVAJ, Qt::LeftButton);
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_EQ(DS.Deltatheta, 1.0f);
    EXPECT_EQ(DS.Num_Points, 360);
    EXPECT_FLOAT_EQ(DS.Omega, static_cast<float>(3.141592654 / 30));
    EXPECT_EQ(DS.Shift_Angle, 0.0f);
    EXPECT_EQ(screen->cmb_Delta->currentText(), "1.0");
    EXPECT_EQ(screen->txt_Omega->text(), "1");
    EXPECT_EQ(DS.Num_Segments, 1);
    EXPECT_TRUE(screen->txt_Beta[0]->text().isEmpty());
    EXPECT_FALSE(screen->txt_Beta[1]->isVisibleTo(screen.get()));
    EXPECT_FALSE(screen->cmd_Done->isEnabled());
    EXPECT_FALSE(screen->cmd_CalcAll->isEnabled());
    EXPECT_FALSE(DS.Calculated);
}

TEST_F(Input_Options_Test, Back_And_Close_Leave_The_Screen) {
    Enter_Rise_Dwell_Fall();
    QTest::mouseClick(screen->cmd_Cancel, Qt::LeftButton);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(DS.Input_Changed);

    // Closing a computed program's screen runs Next.
    screen->show();
    Calc_All();
    int reports = 0;
    screen->Show_Continuity = [&] { ++reports; };
    screen->close();
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(Input_Options_Test, Copy_Copies_And_Print_Asks_First) {
    QApplication::clipboard()->clear();
    QTest::mouseClick(screen->cmd_Copy, Qt::LeftButton);
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_EQ(QApplication::clipboard()->image().size(), screen->size());
    // The status strip says what went to the clipboard.
    const QLabel* note = screen->findChild<QLabel*>("lbl_Note");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), Copied_Note(true)); // the segment grid goes along as text
    Port->Answers = {vbNo};
    QTest::mouseClick(screen->cmd_PlotPrint, Qt::LeftButton);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text.rfind("You can print this form directly", 0), 0u);
}
