// The vibration model screen on a cycloidal rise and return: activation, Calc with the four time
// plots, a stiff train that follows its cam, the box refusals, the dwell advice, and the polydyne
// option with Back.
#include "screen_walk_checks.h"
#include "shell_fixture.h"
#include "support/typing.h"

#include "design/design_edits.h"
#include "dynamics/dynamics_fixture.h"
#include "dynamics/rk_integrator.h"
#include "dynamics/screens/frm_model.h"
#include "dynamics/screens/stacked_plots.h"
#include "state/columns.h"
#include "state/numeric.h"
#include "state/result_levels.h"
#include "state/text_codec.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

using namespace velmora;

namespace {

class Vib_Model_Screen : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        DS.WhichUnit = 3;
        CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
        Set_Unit_Decimals(DS.WhichUnit);
        DS.Time_Base = 1;
        DS.Omega = static_cast<float>(2 * Pi); // one revolution a second
        DS.Translating = true;
        DS.Closure = Closure_Kind::Force;
        DS.Num_Segments = 2;
        DS.Rise_Fall_Dwell[1] = Motion_Kind::Rise;
        DS.Rise_Fall_Dwell[2] = Motion_Kind::Fall;
        DS.Beta_Rad[1] = DS.Beta_Rad[2] = static_cast<float>(Pi);
        DS.Deltatheta = 1;
        DS.Num_Points = 360;
        Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
        // A cycloidal rise of 10 mm over half a turn and the matching return.
        for (int p = 0; p <= 360; ++p) {
            const double th = p * Deg_To_Rad;
            Motion_Point m =
                th < Pi ? Cycloidal_Rise(th, 0.01, Pi) : Cycloidal_Rise(2 * Pi - th, 0.01, Pi);
            if (th >= Pi) m.V = -m.V, m.J = -m.J;
            const double w = DS.Omega;
            DS.Cam_Data(Col_Cam_Angle, p) = static_cast<float>(p);
            DS.Cam_Data(Col_Displacement, p) = static_cast<float>(m.S);
            DS.Cam_Data(Col_Velocity, p) = static_cast<float>(m.V * w);
            DS.Cam_Data(Col_Acceleration, p) = static_cast<float>(m.A * w * w);
            DS.Cam_Data(Col_Jerk, p) = static_cast<float>(m.J * w * w * w / 1000);
            DS.Cam_Data(Col_Ping, p) = static_cast<float>(m.P * w * w * w * w / 1000);
        }
        DS.InputData.txt_Low[0] = "0";
        DS.Mass = 2;
        DS.Return_Spring_Rate = 1000;
        DS.Preload = 100;
        DS.Zeta_Initial = 0.05f;
        DS.Mass_m = {0, 2, 3};
        DS.Kspring = {0, 1000, 400000};
        DS.Zeta = {0, 0.05f, 0.05f};
        DS.Model_Type = Model_Kind::One_Mass_Follower_Spring;
        DS.Calculated = DS.Sized = DS.Dynamicflag = true;
        screen = std::make_unique<frm_Model>();
        screen->show();
    }
    void TearDown() override {
        screen.reset();
        Shell::TearDown();
    }
    std::unique_ptr<frm_Model> screen;
};

} // namespace

TEST_F(Vib_Model_Screen, Activation_Fills_The_Boxes) {
    EXPECT_EQ(screen->txt_t_end->text(), "2.000"); // two periods of 1 s
    EXPECT_EQ(screen->txt_x_start->text(), "0");
    EXPECT_EQ(screen->txt_eps->text(), "0.001");
    EXPECT_EQ(screen->txt_Spring[1]->text(), "400000");
    EXPECT_EQ(screen->lbl_mass[0]->text(), "m");
    EXPECT_TRUE(screen->txt_Mass[1]->isHidden());
    EXPECT_FALSE(screen->txt_Preload->isHidden());
    EXPECT_FALSE(screen->chk_Polydyne->isEnabled());
    EXPECT_FALSE(screen->cmd_Replot->isEnabled());
    EXPECT_TRUE(screen->cmd_Calc->isEnabled());
    EXPECT_EQ(DS.Model_Solver, Vibration_Solver::Runge_Kutta);
    EXPECT_TRUE(Port->Boxes.empty());
}

// Whichever model the screen shows (the two-mass kinds have the most rows, the form-closed one
// the fewest), shrunk to the size it is built at, 11850 by 9480 twips (790 by 632 pixels), it is
// that size with every text whole, before and after a calculation.
TEST_F(Vib_Model_Screen, Every_Model_Fits_The_Built_Size) {
    for (Model_Kind kind :
         {Model_Kind::Form_Closed, Model_Kind::One_Mass_End_Spring,
          Model_Kind::One_Mass_Follower_Spring, Model_Kind::Two_Mass_Follower_Spring,
          Model_Kind::Two_Mass_End_Spring}) {
        SCOPED_TRACE(Kind_Number(kind));
        DS.Model_Type = kind;
        screen->hide();
        screen->show();
        for (bool calculated : {false, true}) {
            if (calculated) {
                ASSERT_TRUE(screen->cmd_Calc_Click());
            }
            screen->resize(790, 632);
            QApplication::processEvents();
            EXPECT_EQ(screen->size(), QSize(790, 632));
            for (const Screen_Fault& f : Clipped_Texts(*screen))
                ADD_FAILURE() << f.Widget << ": " << f.What;
        }
    }
}

// A train 400 times stiffer than its return spring follows the cam: x = s to within the static
// deflection m a / k2 (about 1e-6 m here), and the dynamic force is the kinetostatic one.
TEST_F(Vib_Model_Screen, Calc_Solves_And_Plots_The_Time_Response) {
    ASSERT_TRUE(screen->cmd_Calc_Click());
    EXPECT_TRUE(DS.Modelflag);
    EXPECT_TRUE(Port->Boxes.empty());
    for (int p : {45, 90, 180, 270}) {
        SCOPED_TRACE(p);
        EXPECT_NEAR(DS.Cam_Data(Col_X, p), DS.Cam_Data(Col_Displacement, p), 2e-5);
        EXPECT_NEAR(DS.Cam_Data(Col_Force_Dyn, p), DS.Cam_Data(Col_Force_Kin, p),
                    0.02 * std::fabs(DS.Cam_Data(Col_Force_Kin, p)));
    }
    EXPECT_EQ(screen->lbl_Kount->text().toStdString(), CStr(DS.Kount));
    EXPECT_EQ(screen->lbl_Delta_t->text().toStdString(), FNRoundStr(DS.Delta_t, 6));
    const Stacked_Plots& plots = *screen->Plots;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(plots.Model.pnl_BottomTitle[i], "Time (sec)");
    EXPECT_EQ(plots.Model.pnl_Xmax[1], FNRoundStr(DS.Time_Array(DS.Kount), 2));
    EXPECT_NEAR(DS.Time_Array(DS.Kount), 2, 1e-4);
    EXPECT_EQ(DS.Plot_Slot_Codes[2], DS.Model_Plot_Base_2 + 24);
    EXPECT_FALSE(DS.Time_Mode);
    EXPECT_TRUE(screen->cmd_Replot->isEnabled());
    EXPECT_FALSE(screen->cmd_Calc->isEnabled());
    EXPECT_TRUE(screen->chk_Polydyne->isEnabled());
    // Replot keeps time as the abscissa.
    QTest::mouseClick(screen->cmd_Replot, Qt::LeftButton);
    EXPECT_EQ(plots.Model.pnl_BottomTitle[3], "Time (sec)");
}

// The same stiff train on a cam whose motion rides 20 mm above the centre: the springs count
// from the cam's lowest point in both analyses, so the dynamic force still approaches the
// kinetostatic one (measuring from 0 would add k1 times 0.02 m, 20 N, to every row).
TEST_F(Vib_Model_Screen, Stiff_Train_Has_The_Kinetostatic_Force_Above_Any_Base) {
    for (int p = 0; p <= DS.Num_Points; ++p) DS.Cam_Data(Col_Displacement, p) += 0.02f;
    DS.InputData.txt_Low[0] = "0.02";
    screen->hide();
    screen->show();
    ASSERT_TRUE(screen->cmd_Calc_Click());
    ASSERT_TRUE(Port->Boxes.empty()) << Port->Boxes[0].Text;
    for (int p : {0, 45, 90, 180, 270}) {
        SCOPED_TRACE(p);
        // 100 N preload plus k1 (S - 0.02) and m a: never near 0, so 2 percent is 2 N at least.
        EXPECT_NEAR(DS.Cam_Data(Col_Force_Dyn, p), DS.Cam_Data(Col_Force_Kin, p),
                    0.02 * std::fabs(DS.Cam_Data(Col_Force_Kin, p)));
    }
}

// The spring captions are per metre in the millimetre system, as the model's forces take them,
// and the mass boxes carry their unit.
TEST_F(Vib_Model_Screen, Unit_Captions_Are_The_Units_The_Model_Takes) {
    const struct {
        int Unit;
        const char *Mass, *Force, *Per;
    } cases[] = {
        {1, "bl", "lb", "in"}, {2, "sl", "lb", "ft"}, {4, "kg", "N", "m"}, {5, "kg", "N", "m"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Unit);
        screen->hide();
        DS.WhichUnit = c.Unit;
        CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
        screen->show();
        const auto text = [&](int i) { return screen->lbl_Unit[i]->text().toStdString(); };
        const std::string expected[] = {c.Mass, c.Mass, c.Force, c.Per, c.Force, c.Per, c.Force};
        for (int i = 0; i < 7; ++i) EXPECT_EQ(text(i), expected[i]) << i;
    }
}

TEST_F(Vib_Model_Screen, Refusals_Keep_The_Last_Good_Value) {
    struct Case {
        QLineEdit* Box;
        const char* Typed;
        const char* Message;
    };
    const Case cases[] = {
        {screen->txt_Mass[0], "-1",
         "m1 must be a number greater than 0.\n\"-1\" is outside that range."},
        {screen->txt_Zeta[1], "1.01",
         "z2 must be a number from 0 to 1.\n\"1.01\" is outside that range."},
        {screen->txt_Preload, "0",
         "Preload must be a number greater than 0.\n\"0\" is outside that range."},
        {screen->txt_t_end, "1.5",
         "You need to calculate at least two cam cycles to let transients die out"},
        {screen->txt_max_steps, "0",
         "Max Steps must be a whole number from 1 to 1000000.\n\"0\" is outside that range."},
        {screen->txt_x_start, "-0.1",
         "x-Initial must be a number not less than 0.\n\"-0.1\" is outside that range."},
        {screen->txt_Spring[0], "0",
         "k1 must be a number greater than 0.\n\"0\" is outside that range."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        const QString before = c.Box->text();
        const float spring = DS.Kspring[1], rate = DS.Return_Spring_Rate;
        Port->Boxes.clear();
        Type(c.Box, c.Typed);
        ASSERT_EQ(Port->Boxes.size(), 1u);
        EXPECT_EQ(Port->Boxes[0].Text, c.Message);
        EXPECT_EQ(c.Box->text(), before);
        EXPECT_FLOAT_EQ(DS.Kspring[1], spring);
        EXPECT_FLOAT_EQ(DS.Return_Spring_Rate, rate);
    }
    // The limits themselves pass.
    Port->Boxes.clear();
    Type(screen->txt_Zeta[0], "1");
    Type(screen->txt_t_end, "2.000");
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_FLOAT_EQ(DS.Zeta[1], 1);
    EXPECT_DOUBLE_EQ(DS.Model_T_End, 2);
    // A tiny accuracy asks first; No puts 0.001 back.
    Port->Boxes.clear();
    Port->Answers = {vbNo};
    Type(screen->txt_eps, "0.00001");
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "Too small an accuracy value may cause the Runge-Kutta "
                                   "algorithm to loop infinitely.\r\rContinue anyway?");
    EXPECT_EQ(screen->txt_eps->text(), "0.001");
}

TEST_F(Vib_Model_Screen, Dwell_At_Zero_Start_Sends_The_User_Back) {
    screen->hide();
    DS.Rise_Fall_Dwell[1] = Motion_Kind::Dwell;
    DS.InputData.txt_Low[0] = "0";
    Port->Boxes.clear();
    screen->show();
    QApplication::processEvents();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    std::string advice;
    Append_Dwell_Advice(advice);
    EXPECT_EQ(Port->Boxes[0].Text, advice);
    EXPECT_TRUE(screen->isHidden());
}

TEST_F(Vib_Model_Screen, Polydyne_Then_Back) {
    ASSERT_TRUE(screen->cmd_Calc_Click());
    Port->Boxes.clear();
    Port->Answers = {vbOK};
    QTest::mouseClick(screen->chk_Polydyne, Qt::LeftButton);
    ASSERT_TRUE(DS.Polydyne_Calc);
    EXPECT_TRUE(screen->chk_Polydyne->isChecked());
    EXPECT_EQ(Port->Boxes[0].Text.rfind("Note: A polydyne cam requires", 0), 0u);
    for (int p : {0, 90, 360})
        EXPECT_FLOAT_EQ(DS.Cam_Data(Col_S_Minus_X, p),
                        DS.Cam_Data(Col_Polydyne_S, p) - DS.Cam_Data(Col_X, p));
    // No keeps the polydyne design and the screen.
    Port->Answers = {vbNo};
    QTest::mouseClick(screen->cmd_Cancel, Qt::LeftButton);
    EXPECT_TRUE(DS.Polydyne_Calc);
    EXPECT_FALSE(screen->isHidden());
    // Yes drops it, recalculates without it, and returns to the picker.
    Port->Answers = {vbYes};
    QTest::mouseClick(screen->cmd_Cancel, Qt::LeftButton);
    EXPECT_FALSE(DS.Polydyne_Calc);
    EXPECT_FALSE(screen->chk_Polydyne->isChecked());
    EXPECT_TRUE(DS.Modelflag);
    EXPECT_TRUE(screen->isHidden());
    EXPECT_EQ(Opened, std::vector<std::string>{"frm_ModelType"});
}

// The screen shows the design: shown again, or Print, with a solution standing, it keeps the
// solution and every input; a change of the motion made elsewhere while it is on view takes the
// solution away there and then, plots, run data and Next with it.
TEST_F(Vib_Model_Screen, Looks_Keep_The_Solution_And_A_Change_Elsewhere_Is_Shown) {
    ASSERT_TRUE(screen->cmd_Calc_Click());
    auto inputs = [] {
        std::vector<uint64_t> all;
        for (int g = 0; g < Input_Group_Count; ++g)
            all.push_back(Group_Fingerprint(static_cast<Input_Group>(g)));
        return all;
    };
    const auto before = inputs();
    const Level_Set held = Levels_Held();
    const QString steps = screen->lbl_Kount->text();
    ASSERT_FALSE(steps.isEmpty());
    screen->hide();
    screen->show();
    QApplication::processEvents();
    EXPECT_EQ(inputs(), before);
    EXPECT_EQ(Levels_Held(), held);
    EXPECT_EQ(screen->lbl_Kount->text(), steps);
    EXPECT_TRUE(screen->cmd_Done->isEnabled());
    EXPECT_TRUE(screen->cmd_Replot->isEnabled());
    EXPECT_TRUE(screen->chk_Polydyne->isEnabled());
    EXPECT_FALSE(screen->Plots->Model.pnl_Xmax.at(0).empty());
    Port->Answers = {vbNo}; // the print declined at its question
    screen->cmd_Print->click();
    EXPECT_EQ(Levels_Held(), held);

    Edit_Motion_Program([] { DS.Omega *= 2; });
    QApplication::processEvents();
    EXPECT_FALSE(DS.Modelflag);
    EXPECT_FALSE(screen->cmd_Done->isEnabled());
    EXPECT_FALSE(screen->cmd_Replot->isEnabled());
    EXPECT_TRUE(screen->cmd_Calc->isEnabled());
    EXPECT_EQ(screen->lbl_Kount->text(), "");
    EXPECT_TRUE(screen->Plots->Model.pnl_Xmax.at(0).empty());
}

// A box entered with a new value takes the polydyne cam and the solution resting on it away
// through the vibration edit; the value it held entered again takes nothing away. Unticking the
// box drops the polydyne cam.
TEST_F(Vib_Model_Screen, Polydyne_Falls_Only_With_A_Changed_Input) {
    ASSERT_TRUE(screen->cmd_Calc_Click());
    Port->Answers = {vbOK};
    QTest::mouseClick(screen->chk_Polydyne, Qt::LeftButton);
    ASSERT_TRUE(DS.Polydyne_Calc);
    const QString zeta = screen->txt_Zeta[0]->text();
    Type(screen->txt_Zeta[0], zeta);
    EXPECT_TRUE(DS.Polydyne_Calc);
    EXPECT_TRUE(DS.Modelflag);
    EXPECT_TRUE(screen->chk_Polydyne->isChecked());
    EXPECT_TRUE(screen->cmd_Done->isEnabled());
    Type(screen->txt_Zeta[0], "0.1");
    EXPECT_FLOAT_EQ(DS.Zeta[1], 0.1f);
    EXPECT_FALSE(DS.Polydyne_Calc);
    EXPECT_FALSE(DS.Modelflag);
    EXPECT_FALSE(screen->chk_Polydyne->isChecked());
    EXPECT_FALSE(screen->cmd_Done->isEnabled());

    ASSERT_TRUE(screen->cmd_Calc_Click());
    Port->Answers = {vbOK};
    QTest::mouseClick(screen->chk_Polydyne, Qt::LeftButton);
    ASSERT_TRUE(DS.Polydyne_Calc);
    QTest::mouseClick(screen->chk_Polydyne, Qt::LeftButton);
    EXPECT_FALSE(DS.Polydyne_Calc);
    EXPECT_TRUE(DS.Modelflag); // solved again without it
}
