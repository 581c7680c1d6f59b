// The Examples menu: each example ends sized and with its dynamics, with the numbers its design
// gives by hand (lifts, radii, the force of a dwell, the pressure angle an offset gives).
#include "shell_fixture.h"

#include "design/examples.h"
#include "design/initialize.h"
#include "dynamics/model_calc.h"
#include "dynamics/screens/frm_model.h"
#include "platform/status_strip.h"
#include "sizing/sizing_state.h"
#include "state/columns.h"
#include "state/constants.h"
#include "state/numeric.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <cmath>

using namespace velmora;

namespace {

class Shell_Examples : public Shell {
protected:
    // The example from a freshly started program in unit system `unit`.
    void Run(int list_index, int unit = 5) {
        Reset_Design_State_For_Test();
        Main_Values();
        DS.WhichUnit = unit;
        Initialize();
        DS.Program_Title = Build_Program_Title();
        DS.Starting_Up = false;
        Home().Run_Example(list_index);
    }
    static float At(int column, int row) { return DS.Cam_Data(column, row); }
};

} // namespace

TEST_F(Shell_Examples, Single_Dwell_In_Millimetres) {
    Run(0);
    EXPECT_EQ(DS.Num_Segments, 3);
    EXPECT_FLOAT_EQ(DS.Lift, 25.0f);
    EXPECT_NEAR(DS.Prime_Rad, 76.2f, 1e-4f);
    EXPECT_FLOAT_EQ(DS.Offset, 18.75f);
    EXPECT_FLOAT_EQ(DS.Follow_Rad, 25.0f);
    EXPECT_EQ(DS.Seg_High_Text[1], " 25");
    // Double harmonic rise at mid-segment: h/2 [(1 - cos pi x) - (1 - cos 2 pi x)/4] = h/4.
    EXPECT_NEAR(At(1, 45), 6.25f, 1e-4f);
    // In the low dwell the force is the spring preload alone (100 N) and the torque nil.
    EXPECT_NEAR(At(7, 270), 100.0f, 1e-3f);
    EXPECT_NEAR(At(8, 270), 0.0f, 1e-4f);
    // A roller at rest offset by e from the centre line of a prime circle of radius Rp leans by
    // asin(e / Rp).
    const double lean = std::asin(18.75 / 76.2) * 180 / 3.141592653589793;
    EXPECT_NEAR(std::fabs(At(5, 270)), lean, 1e-3);
    for (QPushButton* b :
         {Home().cmd_Size, Home().cmd_Force, Home().cmd_Draw, Home().cmd_Print, Home().cmd_Plot,
          Home().cmd_Linkage, Home().cmd_Stress, Home().cmd_Model})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(Opened, std::vector<std::string>{"frm_Animate"});
}

TEST_F(Shell_Examples, Flat_Follower_Prime_Radius_By_Unit_System) {
    const struct {
        int Unit;
        float Prime;
    } cases[] = {{5, 100.0f}, {4, 10.0f}, {1, 4.0f}};
    for (const auto& c : cases) {
        Run(2, c.Unit);
        SCOPED_TRACE(c.Unit);
        EXPECT_EQ(DS.Followtype, Follower_Type::Flat);
        EXPECT_FLOAT_EQ(DS.Follow_Rad, 0.0f);
        EXPECT_FLOAT_EQ(DS.Prime_Rad, c.Prime);
        EXPECT_EQ(DS.SizeCam.txt_follower, "0.000");
        // A flat face on a dwell at zero lift: the curvature radius is the prime radius.
        EXPECT_NEAR(At(6, 270), c.Prime, 1e-4f * c.Prime);
        EXPECT_TRUE(DS.Dynamicflag);
    }
}

TEST_F(Shell_Examples, Dwell_Forces_Of_The_Translating_Examples) {
    // Preload 100 N plus 1000 N/m times the lift in metres on the top dwell.
    const struct {
        int Index, Top_Row, Bottom_Row, Segments;
        float Omega;
    } cases[] = {{1, 135, 315, 4, 18.0f}, {3, 70, 160, 8, 10.471975f}};
    for (const auto& c : cases) {
        Run(c.Index);
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(DS.Num_Segments, c.Segments);
        EXPECT_FLOAT_EQ(DS.Omega, c.Omega);
        EXPECT_NEAR(DS.Prime_Rad, 101.6f, 1e-4f);
        EXPECT_NEAR(At(1, c.Top_Row), 25.0f, 1e-4f);
        EXPECT_NEAR(At(7, c.Top_Row), 125.0f, 1e-3f);
        EXPECT_NEAR(At(7, c.Bottom_Row), 100.0f, 1e-3f);
        EXPECT_NEAR(At(8, c.Top_Row), 0.0f, 1e-4f);
        // No offset: a follower at rest does not lean.
        EXPECT_NEAR(At(5, c.Top_Row), 0.0f, 1e-4f);
        EXPECT_TRUE(DS.Sized && DS.Dynamicflag);
    }
}

TEST_F(Shell_Examples, Oscillating_Family_Switches_To_Inches) {
    const struct {
        int Index;
        bool Linkage;
        float ArmRad, ArmX, ArmY;
    } cases[] = {{4, false, 6, 6, -3},
                 {5, true, 6, 6, -3},
                 {6, true, 5, -2.75f, -5},
                 {7, true, 6, 6, -3},
                 {8, true, 6, 6, -3}};
    for (const auto& c : cases) {
        Run(c.Index, 5);
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(DS.WhichUnit, 1);
        EXPECT_TRUE(Home().mnu_pick[1]->isChecked());
        EXPECT_FALSE(Home().mnu_pick[5]->isChecked());
        EXPECT_EQ(Home().Pnl_Status->lbl_Status(10)->text().toStdString(), "in-lb-bl-s");
        EXPECT_EQ(DS.Length_Decimals, 3);
        EXPECT_FALSE(DS.Translating);
        EXPECT_EQ(bool(DS.Linkageflag), c.Linkage);
        EXPECT_FLOAT_EQ(DS.ArmRad, c.ArmRad);
        EXPECT_FLOAT_EQ(DS.ArmX, c.ArmX);
        EXPECT_FLOAT_EQ(DS.ArmY, c.ArmY);
        EXPECT_FLOAT_EQ(DS.MaxLift, 5.0f);
        EXPECT_FLOAT_EQ(DS.Max_Neg_Disp, 0.0f);
        EXPECT_FLOAT_EQ(DS.Stiffness_of_link[6], 2700.0f);
        EXPECT_FLOAT_EQ(DS.Mass_of_link[6], 0.03f);
        // Top dwell (rows 90 to 180): 5 degrees of arm swing is an arc of 5 pi/180 times the arm;
        // the 75 lb/in spring on that arc plus its 25 lb preload.
        const double arc = 5 * 0.017453292522222223 * c.ArmRad;
        EXPECT_NEAR(At(7, 135), 75 * arc + 25, 1e-3);
        EXPECT_TRUE(DS.Calculated && DS.Sized && DS.Dynamicflag);
    }
    EXPECT_TRUE(Port->Boxes.empty()) << Port->Boxes[0].Text;
}

// World_X and World_Y are the cam profile turned to the follower's place: each point keeps its
// distance from the cam centre. For a translating roller that distance is the pitch radius by
// hand, sqrt(e^2 + (sqrt(Rp^2 - e^2) + S)^2); the other examples keep their profile radius.
TEST_F(Shell_Examples, World_Coordinates_Are_The_Profile_Of_Every_Example) {
    for (int index = 0; index < Num_Examples; ++index) {
        Run(index);
        SCOPED_TRACE(index);
        const bool roller = DS.Follower() == Follower_Kind::Translating_Roller;
        const double e = DS.Offset, rp = DS.Prime_Rad;
        for (int row = 0; row <= DS.Num_Points; row += 10) {
            const double world = std::hypot(At(46, row), At(47, row));
            const double expected =
                roller ? std::hypot(e, std::sqrt(rp * rp - e * e) + At(1, row)) : At(11, row);
            ASSERT_GT(expected, 0) << row;
            EXPECT_NEAR(world, expected, 1e-4 * expected) << "row " << row;
        }
    }
}

// The vibration model runs on every example, in every model type, with the defaults it opens
// with: no "Did not converge", and no cancel the user did not ask for.
TEST_F(Shell_Examples, Vibration_Model_Solves_Every_Example_With_Its_Defaults) {
    for (int index = 0; index < Num_Examples; ++index)
        for (int type : {5, 2, 3, 4, 1}) {
            Run(index);
            SCOPED_TRACE(std::to_string(index) + " type " + std::to_string(type));
            DS.Model_Type = *Model_Kind_Of(type);
            Port->Boxes.clear();
            Port->Answers = {vbIgnore}; // a follower leaving the cam is a result, not a fault
            frm_Model& model = Model_Screen();
            model.show();
            QApplication::processEvents();
            const bool solved = model.cmd_Calc_Click();
            model.hide();
            for (const auto& box : Port->Boxes) {
                EXPECT_EQ(box.Text.find("Did not converge"), std::string::npos) << box.Text;
                EXPECT_NE(box.Text, Model_Cancelled_Text);
            }
            EXPECT_TRUE(solved);
            EXPECT_TRUE(DS.Modelflag);
        }
}

TEST_F(Shell_Examples, Cancelled_Save_Question_Keeps_The_Design) {
    Run(0);
    const float omega = DS.Omega;
    Port->Answers = {vbYes}; // an example was never saved: asked, and the save dialog cancelled
    Home().findChild<QAction*>("mnu_DoubleDwell")->trigger();
    EXPECT_EQ(DS.Omega, omega);
    EXPECT_EQ(DS.Num_Segments, 3);
    EXPECT_EQ(DS.InputData.cmb_Examples, Example_Names[0]);
    EXPECT_TRUE(DS.Sized);
}

TEST_F(Shell_Examples, Saved_First_When_Asked_Then_Built) {
    Run(0);
    const std::filesystem::path file = Docs / "kept.cam";
    std::filesystem::create_directories(Docs);
    Port->Answers = {vbYes};
    Port->Paths = {file.string()};
    Home().findChild<QAction*>("mnu_DoubleDwell")->trigger();
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(DS.Num_Segments, 4);
    EXPECT_TRUE(DS.Dynamicflag);
    // The new design is not the saved file: Save asks for a name again.
    EXPECT_FALSE(DS.File_Saved);
}
