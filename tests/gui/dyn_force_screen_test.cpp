// The force and torque screen driven as a user drives it: typed follower-train values, closure and
// torque mode, Calculate; the columns against a hand-worked force and torque and against a direct
// run of the force analysis on a sized example; the refusals.
#include "screen_walk_checks.h"
#include "support/fresh_state.h"
#include "support/typing.h"

#include "design/examples.h"
#include "dynamics/dynamics_fixture.h"
#include "dynamics/flywheel.h"
#include "dynamics/force_torque.h"
#include "dynamics/screens/frm_dynamics.h"
#include "platform/graph_widget.h"
#include "platform/status_strip.h"
#include "sizing/cam_profile.h"
#include "sizing/sizing_chain.h"
#include "state/columns.h"
#include "state/constants.h"
#include "state/numeric.h"
#include "state/text_codec.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <memory>

using namespace velmora;

namespace {

using Box = frm_Dynamics::Box;

class Dyn_Screen : public Dynamics_Fixture {
protected:
    void TearDown() override {
        screen.reset();
        Dynamics_Fixture::TearDown();
    }
    void Open() {
        screen = std::make_unique<frm_Dynamics>();
        screen->show();
        Port->Boxes.clear();
    }
    // Types into a box and presses Enter, which checks the box as leaving it does.
    void Type(Box b, const QString& text) { velmora::Type(screen->Text_Box(b), text); }
    // The harmonic case of the force tests: S = 0.01 (1 - cos theta) m at 10 rad/s, a roller on
    // a radial cam with prime radius 0.05 m, pressure angle 20 deg at 90 deg.
    void Harmonic_Design() {
        DS.WhichUnit = 3;
        CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
        Set_Unit_Decimals(DS.WhichUnit);
        DS.Time_Base = 1;
        DS.Omega = 10;
        DS.Translating = true;
        DS.Camtype = Cam_Kind::Radial;
        DS.Prime_Rad = 0.05f;
        DS.Followtype = Follower_Type::Roller;
        DS.Closure = Closure_Kind::Force;
        DS.Calculated = DS.Sized = true;
        Table(1);
        Fill([](double th) { return Harmonic_Cycle(th, 0.02); });
        DS.Cam_Data(Col_Pressure_Angle, 90) = 20;
        // A stiffer train than the one typed, so no step of the typing lets the follower leave.
        DS.Mass = 1;
        DS.Return_Spring_Rate = 2000;
        DS.Preload = 200;
        DS.Zeta_Initial = 0.1f;
        DS.Bearing_Radius = 0.02f;
        DS.Mu_of_Follower = DS.Mu_of_Shaft = 0.05f;
        DS.Coeff_of_Fluctuation = 0.1f;
    }
    void Type_Harmonic_Train() {
        Type(Box::Box_Mass, "4");
        Type(Box::Box_Spring, "1000");
        Type(Box::Box_Preload, "100");
        Type(Box::Box_Zeta, "0.05");
        Type(Box::Box_Journal, "0.02");
        Type(Box::Box_Folfrict, "0.01");
        Type(Box::Box_Jnlfrict, "0.02");
        Type(Box::Box_Fluct, "0.05");
    }
    std::unique_ptr<frm_Dynamics> screen;
};

} // namespace

// Shrunk to the size it is built at, 11850 by 9480 twips (790 by 632 pixels), the screen is that
// size with its results and flywheel listing shown and every text whole.
TEST_F(Dyn_Screen, Calculated_Screen_Fits_The_Built_Size) {
    Harmonic_Design();
    Open();
    Type_Harmonic_Train();
    QTest::mouseClick(screen->cmd_Calc, Qt::LeftButton);
    ASSERT_FALSE(screen->lbl_Fmax->text().isEmpty());
    screen->resize(790, 632);
    QApplication::processEvents();
    EXPECT_EQ(screen->size(), QSize(790, 632));
    for (const Screen_Fault& f : Clipped_Texts(*screen))
        ADD_FAILURE() << f.Widget << ": " << f.What;
}

// wn = sqrt(1000 / 4) = 15.8114 rad/s, Cc = 126.491, c = 0.05 Cc = 6.32456. At 90 deg s = 0.01 m,
// v = 0.1 m/s, a = 0: F = 10 + 100 + 0.632456 = 110.632 N; torque F dS/dtheta = 1.10632 N-m;
// friction (0.01 (0.01 + 0.05) + 0.02 0.01) F / cos 20. At 180 deg F = 20 + 100 - 4 = 116 N.
// Over the cycle only the damper does net work, so the mean torque is c omega 0.01^2 / 2.
TEST_F(Dyn_Screen, Typed_Train_Gives_Hand_Worked_Force_And_Torque) {
    Harmonic_Design();
    Open();
    Type_Harmonic_Train();
    QTest::mouseClick(screen->cmd_Calc, Qt::LeftButton);
    EXPECT_TRUE(Port->Boxes.empty());

    EXPECT_FLOAT_EQ(DS.Mass, 4);
    EXPECT_FLOAT_EQ(DS.Bearing_Radius, 0.01f);
    EXPECT_FLOAT_EQ(DS.Comp_Mass, 2);
    const auto& t = DS.Cam_Data;
    EXPECT_NEAR(t(Col_Force_Kin, 90), 110.632456, 1e-3);
    EXPECT_NEAR(t(Col_Torque, 90), 1.10632456, 1e-5);
    EXPECT_NEAR(t(Col_Frict_Trq, 90), 110.632456 / std::cos(20 * Pi / 180) * 0.0008, 1e-6);
    EXPECT_NEAR(t(Col_Force_Kin, 180), 116, 1e-3);
    EXPECT_NEAR(DS.Fly_Areas.Average_Torque, 6.3245553 * 10 * 1e-4 / 2, 2e-6);

    EXPECT_EQ(screen->lbl_OmegaN->text(), "15.8");
    EXPECT_EQ(screen->lbl_Cc->text(), "126.49");
    // Critical damping carries the damping coefficient's unit, force-seconds per length.
    EXPECT_EQ(screen->lbl_Right2[13]->text(),
              screen->lbl_Unit[4]->text() + "/" + screen->lbl_Unit[5]->text());
    EXPECT_TRUE(screen->lbl_Right2[13]->isVisibleTo(screen.get()));
    EXPECT_EQ(screen->txt_Damping->text(), "6.32");
    EXPECT_EQ(screen->lbl_Fmax->text().toStdString(), DS.Dynamics.lbl_Fmax);
    EXPECT_TRUE(DS.Dynamicflag);
    EXPECT_TRUE(screen->cmd_Done->isEnabled());
    EXPECT_FALSE(screen->grf_Plot[0]->isHidden());
    EXPECT_FALSE(screen->pct_Pict1->isHidden());
    // The table on the screen is the flywheel analysis's own listing.
    EXPECT_EQ(screen->pct_Pict1->toPlainText(),
              QString::fromStdString(Flywheel_Listing()).replace("\r\n", "\n"));
    EXPECT_TRUE(screen->pct_Pict1->toPlainText().contains("Average Torque:"));
}

// On a sized example, what the screen computes is exactly what the force analysis computes from
// the same inputs.
TEST_F(Dyn_Screen, Sized_Example_Columns_Equal_The_Force_Analysis) {
    ASSERT_TRUE(Build_Example(0));
    DS.Calculated = true;
    ASSERT_TRUE(Shown(Calculate_Sizing(DS.Followtype, [](Said&) { World_Coordinates(); })));
    DS.Sized = true;
    Open();
    Type(Box::Box_Mass, "2.5");
    Type(Box::Box_Spring, "40");
    Type(Box::Box_Preload, "60");
    Type(Box::Box_Zeta, "0.1");
    Port->Boxes.clear();
    QTest::mouseClick(screen->cmd_Calc, Qt::LeftButton);
    ASSERT_TRUE(DS.Dynamicflag);
    EXPECT_FLOAT_EQ(DS.Mass, 2.5f);
    EXPECT_FLOAT_EQ(DS.Return_Spring_Rate, 40);
    EXPECT_FLOAT_EQ(DS.Preload, 60);
    EXPECT_FLOAT_EQ(DS.Zeta_Initial, 0.1f);
    const int n = DS.Num_Points;
    const int cols[] = {Col_Force_Kin, Col_Torque, Col_Frict_Trq, Col_Torque_Integral,
                        Col_Flywhl_Trq};
    std::vector<float> shown;
    for (int c : cols)
        for (int p = 0; p <= n; ++p) shown.push_back(DS.Cam_Data(c, p));
    for (int c : cols)
        for (int p = 0; p <= n; ++p) DS.Cam_Data(c, p) = 0;
    ASSERT_TRUE(Shown(Dynamics()));
    size_t i = 0;
    for (int c : cols)
        for (int p = 0; p <= n; ++p, ++i) ASSERT_EQ(DS.Cam_Data(c, p), shown[i]) << c << " " << p;
    // The 25 mm rise on a 60 N preload never loses contact.
    EXPECT_FALSE(DS.Jump_Flag);
    // Charts: one point per whole degree, labelled with its angle.
    const Graph& torque = screen->grf_Plot[1]->Model();
    ASSERT_EQ(torque.NumPoints(), 361);
    // Each value axis names its unit (torque in newton-metres on a millimetre design).
    EXPECT_EQ(torque.LeftTitle, "T (N- m)");
    EXPECT_EQ(screen->grf_Plot[0]->Model().LeftTitle, "F-kin (N)");
    EXPECT_EQ(torque.Sets[0].Labels[120], "120");
    const int row_120 = static_cast<int>(std::lround(120 / DS.Deltatheta));
    EXPECT_EQ(torque.Sets[0].Data[120], DS.Cam_Data(Col_Torque, row_120));
}

// A refused entry names its box and range, and the box and the design keep the last good value.
TEST_F(Dyn_Screen, Refusals_Keep_The_Last_Good_Value) {
    Harmonic_Design();
    Open();
    Type_Harmonic_Train();
    struct Case {
        Box Which;
        const char* Typed;
        std::string Message;
        float* Global;
    };
    const std::string positive = " must be a number greater than 0.\n";
    const std::string to_one = " must be a number greater than 0 and not more than 1.\n";
    const Case cases[] = {
        {Box::Box_Mass, "abc", "Effective Mass" + positive + "\"abc\" is not a number.", &DS.Mass},
        {Box::Box_Mass, "1e40",
         "Effective Mass" + positive + "\"1e40\" is too large for the program's numbers.",
         &DS.Mass},
        {Box::Box_Spring, "0", "Spring Constant" + positive + "\"0\" is outside that range.",
         &DS.Return_Spring_Rate},
        {Box::Box_Spring, "1e999",
         "Spring Constant" + positive + "\"1e999\" is too large for the program's numbers.",
         &DS.Return_Spring_Rate},
        {Box::Box_Preload, "-5", "Spring Preload" + positive + "\"-5\" is outside that range.",
         &DS.Preload},
        {Box::Box_Zeta, "1.2", "Damping Ratio" + to_one + "\"1.2\" is outside that range.",
         &DS.Zeta_Initial},
        {Box::Box_Zeta, "0", "Damping Ratio" + to_one + "\"0\" is outside that range.",
         &DS.Zeta_Initial},
        {Box::Box_Journal, "0,5",
         "Cam Journal Dia" + positive +
             "\"0,5\" is not a number. Under the USA number format the decimal mark is a point.",
         &DS.Bearing_Radius},
        {Box::Box_Folfrict, "0", "Follower Friction" + positive + "\"0\" is outside that range.",
         &DS.Mu_of_Follower},
        {Box::Box_Jnlfrict, "-0.1",
         "Journal Friction" + positive + "\"-0.1\" is outside that range.", &DS.Mu_of_Shaft},
        {Box::Box_Fluct, "1.5", "Coef Fluctuation" + to_one + "\"1.5\" is outside that range.",
         &DS.Coeff_of_Fluctuation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        const QString before = screen->Text_Box(c.Which)->text();
        const float value = *c.Global, omega_n = DS.Dyn_Omega_N;
        Port->Boxes.clear();
        Type(c.Which, c.Typed);
        ASSERT_EQ(Port->Boxes.size(), 1u);
        EXPECT_EQ(Port->Boxes[0].Text, c.Message);
        EXPECT_EQ(screen->Text_Box(c.Which)->text(), before);
        EXPECT_FLOAT_EQ(*c.Global, value);
        EXPECT_FLOAT_EQ(DS.Dyn_Omega_N, omega_n);
    }
    // The bounds themselves are accepted.
    Port->Boxes.clear();
    Type(Box::Box_Zeta, "1");
    Type(Box::Box_Fluct, "1");
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_FLOAT_EQ(DS.Zeta_Initial, 1);
    EXPECT_FLOAT_EQ(DS.Coeff_of_Fluctuation, 1);
}

// A friction coefficient the boxes take but whose friction torque no Single holds: Calculate says
// which value, where and what to check, and the run writes nothing: the force column is as the
// screen's reset left it (cleared), the torque cleared or, when runs add up, as it was, and the
// friction and integral columns as they were. The coefficient typed back calculates again. At
// 0 deg F = 100 + 4 = 104 N on a journal of radius 1 m and an arm of 0.05 m: 1E+38 times either
// is past 3.4E+38.
TEST_F(Dyn_Screen, Friction_Too_Large_For_A_Single_Is_Refused_By_Name) {
    Harmonic_Design();
    Open();
    Type_Harmonic_Train();
    Type(Box::Box_Journal, "2");
    struct Case {
        Box Which;
        const char* Good;
        bool Adding; // the torque mode that adds each run to the stored torque
    };
    const Case cases[] = {{Box::Box_Jnlfrict, "0.02", false},
                          {Box::Box_Folfrict, "0.01", false},
                          {Box::Box_Jnlfrict, "0.02", true}};
    const auto column = [](int col) {
        std::vector<float> v;
        for (int p = 0; p <= DS.Num_Points; ++p) v.push_back(DS.Cam_Data(col, p));
        return v;
    };
    const std::vector<float> zeros(static_cast<std::size_t>(DS.Num_Points) + 1, 0.0f);
    for (const Case& c : cases) {
        QLineEdit* box = screen->Text_Box(c.Which);
        SCOPED_TRACE(box->objectName().toStdString() + (c.Adding ? ", adding" : ""));
        QTest::mouseClick(screen->opt_Torque[c.Adding ? 1 : 0], Qt::LeftButton);
        QTest::mouseClick(screen->cmd_Calc, Qt::LeftButton);
        ASSERT_TRUE(DS.Dynamicflag);
        const auto torque = column(Col_Torque), friction = column(Col_Frict_Trq),
                   integral = column(Col_Torque_Integral);
        ASSERT_NE(friction, zeros);
        Port->Boxes.clear();
        Type_And_Leave(box, "1E+38");
        QTest::mouseClick(screen->cmd_Calc, Qt::LeftButton);
        ASSERT_EQ(Port->Boxes.size(), 1u);
        EXPECT_EQ(Port->Boxes[0].Text,
                  "The friction torque at Theta = 0 deg is too large for the program's numbers.  "
                  "Please check the friction coefficients and the cam journal diameter, and "
                  "calculate again.");
        EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly + vbExclamation);
        EXPECT_FALSE(DS.Dynamicflag);
        EXPECT_EQ(column(Col_Force_Kin), zeros);
        EXPECT_EQ(column(Col_Torque), c.Adding ? torque : zeros);
        EXPECT_EQ(column(Col_Frict_Trq), friction);
        EXPECT_EQ(column(Col_Torque_Integral), integral);
        Port->Boxes.clear();
        Type_And_Leave(box, c.Good);
        QTest::mouseClick(screen->cmd_Calc, Qt::LeftButton);
        EXPECT_TRUE(Port->Boxes.empty());
        EXPECT_TRUE(DS.Dynamicflag);
    }
}

// Form closure hides the spring side, drops spring, preload and damping, and recalculates with
// the inertia force alone: at 180 deg F = m a = 4 (-1) = -4 N, and no separation question.
TEST_F(Dyn_Screen, Form_Closure_Drops_The_Spring) {
    Harmonic_Design();
    Open();
    Type_Harmonic_Train();
    Port->Boxes.clear();
    QTest::mouseClick(screen->opt_Closure[1], Qt::LeftButton);
    EXPECT_EQ(DS.Closure, Closure_Kind::Form);
    EXPECT_EQ(DS.Model_Type, Model_Kind::Form_Closed);
    EXPECT_FLOAT_EQ(DS.Return_Spring_Rate, 0);
    EXPECT_FLOAT_EQ(DS.Preload, 0);
    EXPECT_FLOAT_EQ(DS.Damping, 0);
    EXPECT_TRUE(screen->fra_Spring->isHidden());
    EXPECT_TRUE(screen->fra_Damping->isHidden());
    EXPECT_TRUE(screen->lbl_OmegaN->isHidden());
    EXPECT_NEAR(DS.Cam_Data(Col_Force_Kin, 180), -4, 1e-4);
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_TRUE(DS.Dynamicflag);
}

// Accumulate adds each run's torque to column 8 and keeps it through a new activation, which
// clears the force column; Start Fresh replaces it.
TEST_F(Dyn_Screen, Accumulate_Adds_Torque_Across_Runs) {
    Harmonic_Design();
    Open();
    Type_Harmonic_Train();
    const float once = DS.Cam_Data(Col_Torque, 90);
    ASSERT_NEAR(once, 1.10632456, 1e-5);
    QTest::mouseClick(screen->opt_Torque[1], Qt::LeftButton);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "Selecting Torque Accumulation will cause each succeeding\r"
              " torque calculation to add to the existing torque function.\r\r"
              "So do not click the Calculate Button on this form more than once\r"
              "for each new cam on the camshaft after designing it on the other forms.");
    QTest::mouseClick(screen->cmd_Calc, Qt::LeftButton);
    EXPECT_NEAR(DS.Cam_Data(Col_Torque, 90), 2 * once, 1e-5);

    screen->hide();
    screen->show(); // a new activation shows the results as they stand
    EXPECT_NEAR(DS.Cam_Data(Col_Force_Kin, 90), 110.632456, 1e-3);
    EXPECT_NEAR(DS.Cam_Data(Col_Torque, 90), 2 * once, 1e-5);
    EXPECT_TRUE(DS.Dynamicflag);
    EXPECT_FALSE(screen->grf_Plot[0]->isHidden());
    // In Accumulate mode an accepted entry waits for Calculate, and the forces shown are stale.
    Type(Box::Box_Mass, "5");
    EXPECT_FLOAT_EQ(DS.Mass, 5);
    EXPECT_FALSE(DS.Dynamicflag);
    EXPECT_FALSE(screen->cmd_Done->isEnabled());
    // At 90 deg a = 0; the heavier train only damps more: c = 0.05 * 2 sqrt(1000 * 5) = 7.07107,
    // F = 10 + 100 + 0.707107 N and the torque F * 0.01 m.
    const double heavier = (110 + 0.0707107 * 10) * 0.01;
    QTest::mouseClick(screen->cmd_Calc, Qt::LeftButton);
    EXPECT_NEAR(DS.Cam_Data(Col_Torque, 90), 2 * once + heavier, 1e-5);

    QTest::mouseClick(screen->opt_Torque[0], Qt::LeftButton);
    QTest::mouseClick(screen->cmd_Calc, Qt::LeftButton);
    EXPECT_NEAR(DS.Cam_Data(Col_Torque, 90), heavier, 1e-5);
}

// The external-force box shows whether the force function counts, whichever screen ticked it,
// and unticking it takes the function out of the torque. With a constant external force of 50 N,
// at 90 deg the torque is (F + 50) dS/dtheta = (110.632 + 50) 0.01 while it counts, F 0.01 after;
// the follower force column keeps F either way.
TEST_F(Dyn_Screen, Unticked_External_Force_Stops_Counting) {
    Harmonic_Design();
    for (int p = 0; p <= DS.Num_Points; ++p) DS.Data_Row44(p) = 50;
    DS.Ext_Force_Calc = true;
    DS.Add_Ext_Force = true; // as the stress screen leaves it
    Open();
    EXPECT_TRUE(screen->chk_Extforce->isEnabled());
    EXPECT_TRUE(screen->chk_Extforce->isChecked());
    Type_Harmonic_Train();
    QTest::mouseClick(screen->cmd_Calc, Qt::LeftButton);
    EXPECT_NEAR(DS.Cam_Data(Col_Torque, 90), 1.60632456, 1e-5);

    QTest::mouseClick(screen->chk_Extforce, Qt::LeftButton);
    EXPECT_FALSE(DS.Add_Ext_Force);
    EXPECT_NEAR(DS.Cam_Data(Col_Force_Kin, 90), 110.632456, 1e-3);
    EXPECT_NEAR(DS.Cam_Data(Col_Torque, 90), 1.10632456, 1e-5);
    // Opened again and calculated again, it stays out.
    screen->hide();
    screen->show();
    EXPECT_FALSE(screen->chk_Extforce->isChecked());
    QTest::mouseClick(screen->cmd_Calc, Qt::LeftButton);
    EXPECT_NEAR(DS.Cam_Data(Col_Torque, 90), 1.10632456, 1e-5);
}

// Activation by follower type and external-force state.
TEST_F(Dyn_Screen, Activation_Follows_The_Design) {
    Harmonic_Design();
    DS.Followtype = Follower_Type::Flat;
    DS.Closure = Closure_Kind::Form;
    DS.Ext_Force_Calc = false;
    DS.Mass = 1.23456f;
    DS.Bearing_Radius = 0.0125f;
    Open();
    EXPECT_FALSE(screen->opt_Closure[1]->isEnabled());
    EXPECT_TRUE(screen->opt_Closure[1]->isChecked()); // the stored closure wins
    EXPECT_FALSE(screen->chk_Extforce->isEnabled());
    EXPECT_FALSE(screen->chk_Extforce->isChecked());
    EXPECT_EQ(screen->txt_Mass->text().toStdString(), CStr(FNRound(1.23456f, DS.Mass_Decimals)));
    EXPECT_EQ(screen->txt_Journal->text().toStdString(), CStr(FNRound(0.025f, DS.Length_Decimals)));
    EXPECT_TRUE(screen->grf_Plot[1]->isHidden());
    EXPECT_TRUE(screen->pct_Pict1->isHidden());
}

// Every unit caption of the screen names the unit the force formulas take, in every unit system:
// a spring typed against its caption gives k s + P where s is the lift in the caption's length
// (10 mm of lift is 0.01 m under a caption of N/m). The mass box shows its unit too.
TEST_F(Dyn_Screen, Unit_Captions_Are_The_Units_The_Force_Takes) {
    const struct {
        int Unit;
        const char *Mass, *Force, *Per, *Length;
        double Per_Design_Length; // caption lengths in one design length
    } cases[] = {{1, "bl", "lb", "in", "in", 1},
                 {2, "sl", "lb", "ft", "ft", 1},
                 {3, "kg", "N", "m", "m", 1},
                 {4, "kg", "N", "m", "cm", 0.01},
                 {5, "kg", "N", "m", "mm", 0.001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Unit);
        Harmonic_Design();
        DS.WhichUnit = c.Unit;
        CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
        Set_Unit_Decimals(DS.WhichUnit);
        Fill([](double th) { return Harmonic_Cycle(th, 20); }); // a lift of 20 design lengths
        Open();
        const auto text = [&](int i) { return screen->lbl_Unit[i]->text().toStdString(); };
        EXPECT_EQ(text(0), c.Mass);
        EXPECT_EQ(text(1), c.Force);
        EXPECT_EQ(text(2), c.Per);
        EXPECT_EQ(text(3), c.Force);
        EXPECT_EQ(text(4), std::string(c.Force) + "-s");
        EXPECT_EQ(text(5), c.Per);
        EXPECT_EQ(text(6), c.Length); // the journal diameter is a length of the design
        Type(Box::Box_Mass, "1");
        Type(Box::Box_Spring, "15000");
        Type(Box::Box_Preload, "100");
        QTest::mouseClick(screen->cmd_Calc, Qt::LeftButton);
        ASSERT_TRUE(Port->Boxes.empty()) << Port->Boxes[0].Text;
        // At 180 deg the lift is 20 at rest (no damper force), decelerating at 10 per rad^2,
        // 1000 per s^2 at 10 rad/s.
        const double expected = (15000 * 20 - 1 * 1000) * c.Per_Design_Length + 100;
        EXPECT_NEAR(DS.Cam_Data(Col_Force_Kin, 180), expected, 1e-5 * expected);
        screen.reset();
    }
}

// With torques accumulating the tick of the external force, like an entry, waits for Calculate:
// run at once it would add this cam's torque to the camshaft's a second time. One Calculate then
// adds it once, with the external force: (F + 50) dS/dtheta on top of the torque before.
TEST_F(Dyn_Screen, External_Force_Tick_Waits_For_Calculate_When_Torques_Accumulate) {
    Harmonic_Design();
    for (int p = 0; p <= DS.Num_Points; ++p) DS.Data_Row44(p) = 50;
    DS.Ext_Force_Calc = true;
    Open();
    Type_Harmonic_Train();
    const float once = DS.Cam_Data(Col_Torque, 90);
    ASSERT_NEAR(once, 1.10632456, 1e-5);
    QTest::mouseClick(screen->opt_Torque[1], Qt::LeftButton);
    QTest::mouseClick(screen->chk_Extforce, Qt::LeftButton);
    EXPECT_TRUE(DS.Add_Ext_Force);
    EXPECT_FALSE(DS.Dynamicflag);
    EXPECT_FALSE(screen->cmd_Done->isEnabled());
    EXPECT_TRUE(screen->grf_Plot[0]->isHidden());
    EXPECT_NEAR(DS.Cam_Data(Col_Torque, 90), once, 1e-5);
    QTest::mouseClick(screen->cmd_Calc, Qt::LeftButton);
    EXPECT_TRUE(DS.Dynamicflag);
    EXPECT_NEAR(DS.Cam_Data(Col_Torque, 90), once + 1.60632456, 1e-5);
}
