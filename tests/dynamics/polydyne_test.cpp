// The polydyne correction: its factors, the time-base convention of its columns, the refusal for
// the form-closed model, and the simulated follower of a polydyne cam keeping to the designed
// motion for every spring-closed model.
#include "dynamics_fixture.h"

#include "dynamics/follower_model.h"
#include "dynamics/model_data.h"
#include "dynamics/polydyne.h"
#include "dynamics/rk_integrator.h"

#include <cmath>

using namespace velmora;

namespace {

class Polydyne_Test : public Dynamics_Fixture {
protected:
    void SetUp() override {
        Dynamics_Fixture::SetUp();
        DS.WhichUnit = 3;
        DS.Time_Base = 1;
        DS.Omega = 50;
        Table(0.25f);
        // An offset of 1 keeps the follower off zero, where the step control stalls.
        Fill([](double th) {
            Motion_Point m = Harmonic_Cycle(th, 1);
            m.S += 1;
            return m;
        });
        DS.Mass_m = {0, 2, 3};
        DS.Kspring = {0, 4e5f, 4e5f};
        DS.Zeta = {0, 0, 0};
    }
    // The largest |x - S| of the simulated follower over one revolution.
    double Follower_Error() {
        Calc_Model_Frequencies();
        const int steps = 200000;
        Solution_Room(steps);
        const double t_end = Two_Pi / DS.Omega;
        DS.Delta_t = static_cast<float>(t_end / steps);
        const Follower_Model m = Follower_Model_From_Design();
        Ode_State y{1, 0};
        int nok = 0, nbad = 0;
        Said said;
        EXPECT_TRUE(ODE_Int(
            y, 2, 0, t_end, 1e-7, 1e-4, 0, nok, nbad,
            [&m](double t, const Ode_State& s, Ode_State& d) { m.Derivs(t, s, d); }, said));
        EXPECT_TRUE(said.Notices.empty());
        double worst = 0;
        for (int k = 1; k <= DS.Kount; ++k) {
            const double th = DS.Omega * DS.Time_Array(k);
            worst = std::max(worst, std::fabs(DS.Y_Array(1, k) - (2 - std::cos(th) / 2 - 0.5)));
        }
        return worst;
    }
};

} // namespace

// The follower of a plain cam lags the motion by about C A'; the polydyne cam removes it.
TEST_F(Polydyne_Test, Simulated_Follower_Keeps_The_Designed_Motion) {
    for (int type : {2, 3, 4, 5}) {
        SCOPED_TRACE(type);
        DS.Model_Type = *Model_Kind_Of(type);
        DS.Polydyne_Calc = false;
        const double plain = Follower_Error();
        ASSERT_TRUE(Shown(Calc_Polydyne()));
        DS.Polydyne_Calc = true;
        const double corrected = Follower_Error();
        EXPECT_GT(plain, 1e-3);
        EXPECT_LT(corrected, 0.02 * plain) << plain;
    }
}

// Model 3: Sp = S + C A' with C = omega^2 m1 / k2 (omega squared, not 36 f^2), and the velocity
// and acceleration back in the table's convention.
TEST_F(Polydyne_Test, Factors_Use_Omega_Squared_In_Every_Time_Base) {
    DS.Model_Type = Model_Kind::One_Mass_Follower_Spring;
    const double C = 50.0 * 50.0 * 2 / 4e5;
    for (int tb : {1, 2, 3}) {
        SCOPED_TRACE(tb);
        DS.Time_Base = tb;
        Fill([](double th) { return Harmonic_Cycle(th, 1); });
        ASSERT_TRUE(Shown(Calc_Polydyne()));
        for (int p : {0, 100, 700, 1440}) {
            const Motion_Point m = Harmonic_Cycle(p * 0.25 * Deg_To_Rad, 1);
            const double fv = tb == 1 ? 50 : tb == 2 ? Pi / 180 : 1;
            const double fa = tb == 1 ? 2500 : tb == 2 ? Pi / 180 : 1;
            EXPECT_NEAR(DS.Cam_Data(Col_Polydyne_S, p), m.S + C * m.A, 1e-6);
            EXPECT_NEAR(DS.Cam_Data(Col_Polydyne_V, p), (m.V + C * m.J) * fv, 2e-6 * fv);
            EXPECT_NEAR(DS.Cam_Data(Col_Polydyne_A, p), (m.A + C * m.P) * fa, 2e-6 * fa);
            EXPECT_FLOAT_EQ(DS.Cam_Data(Col_S_Minus_X, p),
                            DS.Cam_Data(Col_Polydyne_S, p) - DS.Cam_Data(Col_X, p));
        }
    }
    // Without mass there is nothing to correct: the columns are the designed motion.
    DS.Mass_m[1] = 0;
    ASSERT_TRUE(Shown(Calc_Polydyne()));
    for (int p : {0, 333, 1440}) {
        EXPECT_FLOAT_EQ(DS.Cam_Data(Col_Polydyne_S, p), DS.Cam_Data(Col_Displacement, p));
        EXPECT_FLOAT_EQ(DS.Cam_Data(Col_Polydyne_A, p), DS.Cam_Data(Col_Acceleration, p));
    }
}

TEST_F(Polydyne_Test, Refused_For_The_Form_Closed_Model_And_Bad_Data) {
    DS.Model_Type = Model_Kind::Form_Closed;
    DS.Cam_Data(Col_Polydyne_S, 5) = 7;
    EXPECT_FALSE(Shown(Calc_Polydyne()));
    ASSERT_EQ(Port->Boxes.size(), 1u);
    // The refusal names what the user can change, as the screens word it, not a model number.
    const std::string& refusal = Port->Boxes[0].Text;
    for (const char* words : {"\"Force Closed\"", "Cam Dynamics", "Select Dynamic Model"})
        EXPECT_NE(refusal.find(words), std::string::npos) << words;
    EXPECT_EQ(refusal.find("type"), std::string::npos) << refusal;
    DS.Model_Type = Model_Kind::Two_Mass_Follower_Spring;
    DS.Kspring[2] = 0;
    EXPECT_FALSE(Shown(Calc_Polydyne()));
    EXPECT_EQ(Port->Boxes.size(), 2u);
    EXPECT_EQ(DS.Cam_Data(Col_Polydyne_S, 5), 7);
}

TEST_F(Polydyne_Test, Housekeeping) {
    for (int k = 0; k < 4; ++k) DS.Cam_Data(Col_X_coord + k, 12) = 10.0f + k;
    Save_NonPolydyne_Profile();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(DS.Cam_Data(Col_X_Nonpolydyne + k, 12), 10.0f + k);

    Solution_Room(10);
    DS.Kount = 3;
    DS.Time_Array(3) = 1;
    DS.Y_Array(3, 2) = 1;
    DS.Modelflag = true;
    Clear_Model_Arrays();
    EXPECT_EQ(DS.Time_Array(3), 0);
    EXPECT_EQ(DS.Y_Array(3, 2), 0);
    EXPECT_EQ(DS.Kount, 0);
    EXPECT_FALSE(DS.Modelflag);
}
