// The vibration model's data and its calculation: natural frequencies by type, the single damper
// of the form-closed model, the checks of the boxes, and whole runs with their result level.
#include "dynamics_fixture.h"

#include "dynamics/model_calc.h"
#include "dynamics/model_data.h"
#include "state/numeric.h"

#include <cmath>

using namespace velmora;

namespace {

class Model_Test : public Dynamics_Fixture {
protected:
    void SetUp() override {
        Dynamics_Fixture::SetUp();
        DS.WhichUnit = 3;
        CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
        DS.Time_Base = 1;
        DS.Omega = static_cast<float>(2 * Pi);
        DS.Translating = true;
        DS.Closure = Closure_Kind::Force;
        DS.Num_Segments = 2;
        DS.Beta_Rad[1] = static_cast<float>(Pi);
        DS.Beta_Rad[2] = static_cast<float>(Pi);
        Table(1);
        // The motion in the table stands computed and sized, as the vibration model needs.
        DS.Calculated = DS.Sized = true;
        // A cycloidal rise of 10 mm over half a turn and the matching return, from 5 mm up.
        Fill([](double th) {
            Motion_Point m =
                th < Pi ? Cycloidal_Rise(th, 0.01, Pi) : Cycloidal_Rise(2 * Pi - th, 0.01, Pi);
            if (th >= Pi) m.V = -m.V, m.J = -m.J;
            m.S += 0.005;
            return m;
        });
        DS.Mass = 2;
        DS.Return_Spring_Rate = 1000;
        DS.Preload = 100;
        DS.Zeta_Initial = 0.05f;
        DS.Model_Type = Model_Kind::One_Mass_Follower_Spring;
        Model_Input& box = DS.Model;
        box.txt_Mass = {"2", "3"};
        box.txt_Spring = {"1000", "400000"};
        box.txt_Zeta = {"0.05", "0.05"};
        box.txt_Preload = "100";
        box.txt_x_start = "0.005";
        box.txt_t_start = "0";
        box.txt_t_end = "2";
        box.txt_max_steps = "1000";
        box.txt_eps = "0.001";
        box.txt_start_step = "0.01";
    }
    // A fast cam whose force analysis asks about separation; Abort there is confirmed as a
    // cancellation and leaves no result level.
    void Expect_Abort_Is_Cancelled() {
        DS.Omega = 200;
        DS.Model.txt_t_end = '1'; // a character: GCC 12 -O3 warns falsely on a one-letter literal
        Port->Answers = {vbAbort};
        EXPECT_FALSE(Shown(Model_Calc()));
        ASSERT_EQ(Port->Boxes.size(), 2u);
        EXPECT_EQ(Port->Boxes[1].Text, Model_Cancelled_Text);
        EXPECT_FALSE(DS.Modelflag);
    }
};

} // namespace

TEST_F(Model_Test, Natural_Frequencies_By_Type) {
    DS.Mass_m = {0, 2, 3};
    DS.Kspring = {0, 4e5f, 4e5f};
    DS.Zeta = {0, 0.05f, 0.1f};
    struct Case {
        int Type;
        double Wn1, Wn2;
    };
    for (const Case c :
         {Case{1, 0, 447.2136}, Case{2, 447.2136, 632.4555}, Case{3, 316.2278, 447.2136},
          Case{4, 447.2136, 365.1484}, Case{5, 365.1484, 516.3978}}) {
        SCOPED_TRACE(c.Type);
        DS.Model_Type = *Model_Kind_Of(c.Type);
        Calc_Model_Frequencies();
        EXPECT_NEAR(DS.Omega_N[1], c.Wn1, 1e-3);
        EXPECT_NEAR(DS.Omega_N[2], c.Wn2, 1e-3);
    }
    // Model 3: f = wn2 / 2 pi = 71.176 Hz; its single reference period and frequency ratio.
    DS.Model_Type = Model_Kind::One_Mass_Follower_Spring;
    Calc_Model_Frequencies();
    EXPECT_NEAR(DS.Natural_Freq, 71.176, 1e-3);
    EXPECT_NEAR(DS.Freq_Ratio, 2 * Pi / 316.2278, 1e-6);
    EXPECT_EQ(DS.Model.lbl_OmegaN[0], "316.23");
    // The form-closed model's one damper is element 2, the one its equation uses.
    DS.Model_Type = Model_Kind::Form_Closed;
    Calc_Model_Frequencies();
    EXPECT_EQ(DS.Damp_Coef[1], 0);
    EXPECT_NEAR(DS.Damp_Coef[2], 0.1 * 2 * 2 * 447.2136, 1e-3);
    EXPECT_EQ(DS.Model.lbl_OmegaN[0], "0.00");
}

TEST_F(Model_Test, Form_Closed_Model_Keeps_Its_Damper_In_Element_2) {
    DS.Model_Type = Model_Kind::Form_Closed;
    DS.Zeta = {0, 0.3f, 0.07f};
    Put_ModelData();
    EXPECT_EQ(DS.Model.txt_Zeta[0], "0.07");
    DS.Model.txt_Zeta[0] = "0.2";
    ASSERT_TRUE(Shown(Get_ModelData()));
    EXPECT_FLOAT_EQ(DS.Zeta[2], 0.2f);
    EXPECT_FLOAT_EQ(DS.Zeta[1], 0.3f);
}

TEST_F(Model_Test, Periods) {
    DS.Omega = 10;
    DS.Beta_Rad[2] = static_cast<float>(10 * Deg_To_Rad);
    DS.Mass_m = {0, 2, 3};
    DS.Kspring = {0, 4e5f, 4e5f};
    Calc_Model_Frequencies();
    EXPECT_NEAR(DS.Motion_Period, 0.0174533, 1e-7);
    EXPECT_NEAR(DS.Cam_Period, 0.6283185, 1e-7);
}

// The end time box shows two cam periods to 3 decimals; that text must pass at every speed.
TEST_F(Model_Test, End_Time_Of_Two_Periods_Passes_As_Shown) {
    for (double rpm : {500.0, 700.0, 900.0, 1000.0, 3600.0}) {
        SCOPED_TRACE(rpm);
        DS.Omega = static_cast<float>(rpm * Pi / 30);
        DS.Model.txt_t_end = FNRoundStr(2 * Two_Pi / DS.Omega, 3);
        EXPECT_TRUE(Shown(Get_ModelData()));
    }
    EXPECT_TRUE(Port->Boxes.empty());
    DS.Model.txt_t_end = FNRoundStr(1.5 * Two_Pi / DS.Omega, 3);
    EXPECT_FALSE(Shown(Get_ModelData()));
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "You need to calculate at least two cam cycles to let transients die out");
}

TEST_F(Model_Test, A_Refused_Box_Stores_Nothing) {
    DS.Model.txt_Spring[1] = "123";
    for (const char* steps : {"0", "-5", "abc"}) {
        Port->Boxes.clear();
        DS.Model.txt_max_steps = steps;
        EXPECT_FALSE(Shown(Get_ModelData()));
        ASSERT_EQ(Port->Boxes.size(), 1u);
        EXPECT_EQ(Port->Boxes[0].Text.find("Max Steps"), 0u);
        EXPECT_NE(DS.Kspring[2], 123);
        EXPECT_EQ(DS.Model_Steps, Default_Model_Steps);
    }
    DS.Model.txt_max_steps = "1000";
    DS.Model.txt_Zeta[1] = "1.01";
    EXPECT_FALSE(Shown(Get_ModelData()));
    EXPECT_FALSE(Shown(Model_Calc()));
    EXPECT_FALSE(DS.Modelflag);
}

// A whole run: every row of the result columns is finite, the follower of a stiff train stays
// close to the cam, and the result level is set.
TEST_F(Model_Test, Calculation_Fills_The_Response_Columns) {
    ASSERT_TRUE(Shown(Model_Calc()));
    EXPECT_TRUE(DS.Modelflag);
    EXPECT_TRUE(DS.Dynamicflag);
    EXPECT_TRUE(Port->Boxes.empty()) << Port->Boxes[0].Text;
    EXPECT_GT(DS.Kount, 10);
    EXPECT_EQ(DS.Model.lbl_Kount, std::to_string(DS.Kount));
    for (int p = 0; p <= DS.Num_Points; ++p) {
        for (int col = Col_S_Minus_X; col <= Col_Force_Dyn; ++col)
            ASSERT_TRUE(std::isfinite(DS.Cam_Data(col, p))) << col << " " << p;
        EXPECT_NEAR(DS.Cam_Data(Col_X, p), DS.Cam_Data(Col_Displacement, p), 2e-4) << p;
        EXPECT_GT(DS.Cam_Data(Col_Force_Dyn, p), 0);
    }
}

// Abort in the force analysis's separation box: the cancellation message, no result level.
TEST_F(Model_Test, Abort_In_The_Force_Analysis_Cancels) {
    Expect_Abort_Is_Cancelled();
    EXPECT_FALSE(DS.Calc_Cancel);
}

// A run that runs out of steps says so and only so: the user cancelled nothing.
TEST_F(Model_Test, Too_Few_Steps_Is_Reported_As_Not_Converging) {
    DS.Model.txt_max_steps = '5'; // a character, as above
    EXPECT_FALSE(Shown(Model_Calc()));
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text.rfind("Did not converge.", 0), 0u);
    EXPECT_FALSE(DS.Modelflag);
    EXPECT_FALSE(DS.Calc_Cancel);
    // The next run that the user aborts is confirmed as cancelled again.
    Port->Boxes.clear();
    DS.Model.txt_max_steps = "100000";
    Expect_Abort_Is_Cancelled();
}

// Ignore lets the run finish; the jump warning follows and the level is set all the same.
TEST_F(Model_Test, Ignored_Separation_Warns_Of_Jumping) {
    DS.Omega = 200;
    DS.Model.txt_t_end = "1";
    DS.Model.txt_max_steps = "100000";
    Port->Answers = {vbIgnore};
    ASSERT_TRUE(Shown(Model_Calc()));
    EXPECT_TRUE(DS.Modelflag);
    EXPECT_TRUE(DS.Jump_Flag);
    ASSERT_GE(Port->Boxes.size(), 2u);
    EXPECT_EQ(Port->Boxes.back().Text, Jumping_Text);
    EXPECT_EQ(Port->Boxes.back().Style, vbOKOnly + vbCritical);
}
