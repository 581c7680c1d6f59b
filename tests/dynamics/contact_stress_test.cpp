// Hertz contact stress against hand-worked line-contact cases on a convex and a concave cam, the
// same contact in three unit systems, and the refusals.
#include "dynamics_fixture.h"

#include "dynamics/contact_stress.h"
#include "dynamics/force_torque.h"
#include "state/calc_questions.h"

#include <cmath>

using namespace velmora;

namespace {

// Steel on steel, E = 30E6 psi, nu = 0.28, a 1 in roller of 1 in contact length under 1000 lb.
class Stress_Test : public Dynamics_Fixture {
protected:
    void SetUp() override {
        Dynamics_Fixture::SetUp();
        DS.WhichUnit = 1;
        Table(1);
        DS.Followtype = Follower_Type::Roller;
        DS.Follow_Rad = 1;
        DS.Closure = Closure_Kind::Force;
        DS.Model_Type = Model_Kind::One_Mass_Follower_Spring;
        DS.Dynamicflag = true;
        DS.Modelflag = false;
        Rows(1000, 3);
    }
    void Rows(float force, float rho) {
        for (int p = 0; p <= DS.Num_Points; ++p) {
            DS.Cam_Data(Col_Force_Kin, p) = force;
            DS.Cam_Data(Col_Radius_Of_Curvature, p) = rho;
            DS.Cam_Data(Col_Pressure_Angle, p) = 0;
        }
    }
    const std::array<float, 3> E{0, 30e6f, 30e6f}, nu{0, 0.28f, 0.28f};
};

} // namespace

// Line contact of two cylinders: K = 2 (1 - nu^2) / E = 6.1440E-8, B = (1/Rf + 1/r) / 2,
// a = sqrt((2 / pi) K F / (B L)), pmax = 2 F / (pi a L), tau = 0.304 pmax.
// Convex, r = 3 - 1 = 2: B = 0.75, a = 0.00722163, pmax = 88154.6, tau = 26799.0.
// Concave, r = -3 - 1 = -4: B = 0.375, a = 0.0102129, pmax = 62334.7, tau = 18949.8.
TEST_F(Stress_Test, Roller_On_Convex_And_Concave_Cams) {
    struct Case {
        float Rho;
        double Pmax, Tau;
    };
    for (const Case c : {Case{3, 88154.62, 26799.01}, Case{-3, 62334.73, 18949.76}}) {
        SCOPED_TRACE(c.Rho);
        Rows(1000, c.Rho);
        ASSERT_TRUE(Shown(Stress(1, E, nu, 1)));
        for (int p : {0, 180, 360}) {
            EXPECT_NEAR(DS.Cam_Data(Col_Sig_max, p), -c.Pmax, 1e-5 * c.Pmax);
            EXPECT_NEAR(DS.Cam_Data(Col_Tau_max, p), c.Tau, 1e-5 * c.Tau);
        }
    }
}

// A flat face on a cam of radius 2: B = 0.25, a = 0.0125082, pmax = 50896.
// A crowned roller, r = 2, crown radius 10: pmax = 241,340 from the fitted coefficients.
TEST_F(Stress_Test, Flat_Face_And_Crowned_Roller) {
    Rows(1000, 2);
    DS.Followtype = Follower_Type::Flat;
    ASSERT_TRUE(Shown(Stress(1, E, nu, 1)));
    EXPECT_NEAR(DS.Cam_Data(Col_Sig_max, 10), -50896, 2);
    EXPECT_NEAR(DS.Cam_Data(Col_Tau_max, 10), 0.304 * 50896, 1);

    Rows(1000, 3);
    DS.Followtype = Follower_Type::Roller;
    ASSERT_TRUE(Shown(Stress(2, E, nu, 10)));
    EXPECT_NEAR(DS.Cam_Data(Col_Sig_max, 10), -241340, 250);
    EXPECT_NEAR(DS.Cam_Data(Col_Tau_max, 10), 0.34 * 241340, 100);
    EXPECT_NEAR(Stress_Term_1(90), 1.037, 1e-3);
    EXPECT_NEAR(Stress_Term_2(90), 1.002, 1e-3);
}

// One contact in metres (Pa), centimetres and millimetres (MPa): a 25 mm roller on a 50 mm cam
// radius, 20 mm long, 5000 N, steel 206.8 GPa: pmax = 731.9 MPa in each.
TEST_F(Stress_Test, Each_Unit_System_In_Its_Stress_Unit) {
    struct Case {
        int Unit;
        float Length_Unit; // metres per length unit
        float Modulus;
        double Pmax;
    };
    for (const Case c : {Case{3, 1, 206.8e9f, 731.9e6}, Case{4, 0.01f, 206.8e3f, 731.9},
                         Case{5, 0.001f, 206.8e3f, 731.9}}) {
        SCOPED_TRACE(c.Unit);
        DS.WhichUnit = c.Unit;
        DS.Follow_Rad = 0.025f / c.Length_Unit;
        Rows(5000, 0.075f / c.Length_Unit);
        const std::array<float, 3> steel{0, c.Modulus, c.Modulus};
        ASSERT_TRUE(Shown(Stress(1, steel, nu, 0.02f / c.Length_Unit)));
        EXPECT_NEAR(-DS.Cam_Data(Col_Sig_max, 0), c.Pmax, 2e-4 * c.Pmax);
        EXPECT_EQ(Steel_Youngs_Modulus_Text(c.Unit), c.Unit == 3 ? "206.8E9" : "206.8E3");
    }
}

// A refused run and a run that stops leave no stress beyond where they got: no earlier run's
// value stays in the columns as if it were this run's.
TEST_F(Stress_Test, Refusals_And_Stops_End_The_Results_Where_They_Came) {
    ASSERT_TRUE(Shown(Stress(1, E, nu, 1)));
    EXPECT_EQ(DS.Stress_Last_Row, DS.Num_Points);
    DS.Dynamicflag = false;
    EXPECT_FALSE(Shown(Stress(1, E, nu, 1)));
    DS.Dynamicflag = true;
    std::array<float, 3> zero_e = E;
    zero_e[2] = 0;
    EXPECT_FALSE(Shown(Stress(1, zero_e, nu, 1)));
    ASSERT_EQ(Port->Boxes.size(), 2u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "The follower force has not been calculated.  Please run the force analysis first.");
    EXPECT_EQ(Port->Boxes[1].Text, "Young's modulus of the follower must be greater than 0.");
    EXPECT_EQ(DS.Stress_Last_Row, -1);
    for (int p = 0; p <= DS.Num_Points; ++p)
        ASSERT_TRUE(DS.Cam_Data(Col_Sig_max, p) == 0 && DS.Cam_Data(Col_Tau_max, p) == 0) << p;

    // A zero force row stops the run there; Stressflag stays clear.
    Port->Boxes.clear();
    DS.Cam_Data(Col_Force_Kin, 100) = 0;
    DS.Youngs_Modulus = E, DS.Poissons_Ratio = nu, DS.Roller_Type = 1, DS.Roller_Length = 1;
    DS.Stressflag = true;
    EXPECT_FALSE(Shown(Stress_Calculate()));
    EXPECT_FALSE(DS.Stressflag);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "Something is wrong. - The follower force is zero at cam angle "
                                   "100 deg.  Stresses will be larger than theoretical due to "
                                   "impact.");
    EXPECT_NEAR(DS.Cam_Data(Col_Sig_max, 99), -88154.62, 1);
    EXPECT_EQ(DS.Stress_Last_Row, 99);
    for (int p = 100; p <= DS.Num_Points; ++p)
        ASSERT_TRUE(DS.Cam_Data(Col_Sig_max, p) == 0 && DS.Cam_Data(Col_Tau_max, p) == 0) << p;

    // Form closure takes the magnitude of the force.
    DS.Closure = Closure_Kind::Form;
    DS.Cam_Data(Col_Force_Kin, 100) = -1000;
    EXPECT_TRUE(Shown(Stress_Calculate()));
    EXPECT_TRUE(DS.Stressflag);
    EXPECT_NEAR(DS.Cam_Data(Col_Sig_max, 100), -88154.62, 1);
}

namespace {

// Dwell to 60 deg, cycloidal rise of 25 mm to 150, dwell to 240, cycloidal fall to 330, dwell.
Motion_Point Dwell_Rise_Dwell_Return(double theta) {
    const double beta = Pi / 2, h = 25;
    const double rise = 60 * Deg_To_Rad, fall = 240 * Deg_To_Rad;
    if (theta < rise) return {};
    if (theta < fall) return Cycloidal_Rise(theta - rise, h, beta);
    const Motion_Point m = Cycloidal_Rise(theta - fall, h, beta);
    return {h - m.S, -m.V, -m.A, -m.J, -m.P};
}

// The follower of a 300 rpm cam held by a spring too weak for it (4 kg, 100 N preload,
// 1000 N/m, no damping): past the middle of the rise the deceleration m a outweighs k s + F0
// and the follower leaves the cam. The force of every row is worked here, in newtons from
// millimetres, F = k s / 1000 + F0 + m a / 1000; the stress ends at the row before the first
// where it is not positive, and from there on the columns hold nothing.
class Separation_Test : public Dynamics_Fixture {};

TEST_F(Separation_Test, Stress_Ends_Where_The_Force_Turns_Negative) {
    DS.WhichUnit = 5;
    DS.Time_Base = 1;
    DS.Omega = static_cast<float>(300 * Pi / 30);
    Table(1);
    Fill(Dwell_Rise_Dwell_Return);
    DS.Camtype = Cam_Kind::Radial;
    DS.Translating = true;
    DS.Followtype = Follower_Type::Roller;
    DS.Prime_Rad = 50, DS.Follow_Rad = 12.5f;
    DS.Closure = Closure_Kind::Force;
    DS.Mass = 4, DS.Preload = 100, DS.Return_Spring_Rate = 1000, DS.Zeta_Initial = 0;
    const double true_rho = 80; // mm, in the column as the sizing leaves it
    for (int p = 0; p <= DS.Num_Points; ++p) {
        DS.Cam_Data(Col_Pressure_Angle, p) = 0;
        DS.Cam_Data(Col_Radius_Of_Curvature, p) = static_cast<float>(true_rho);
    }
    Batch_Answers batch; // the separation question goes on, as a batch run does
    ASSERT_TRUE(Shown(Dynamics()));

    int first_off = -1;
    for (int p = 0; p <= DS.Num_Points; ++p) {
        const double s = DS.Cam_Data(Col_Displacement, p), a = DS.Cam_Data(Col_Acceleration, p);
        const double f = 1000 * s / 1000 + 100 + 4 * a / 1000;
        ASSERT_NEAR(DS.Cam_Data(Col_Force_Kin, p), f, 1e-3 * std::max(1.0, std::fabs(f))) << p;
        if (first_off < 0 && f <= 0) first_off = p;
    }
    // Separation within the deceleration of the rise, after its middle at 105 deg.
    ASSERT_GT(first_off, 105);
    ASSERT_LT(first_off, 150);
    EXPECT_GT(DS.Cam_Data(Col_Force_Kin, 200), 0.0f);

    DS.Youngs_Modulus = {0, 206.8e3f, 206.8e3f};
    DS.Poissons_Ratio = {0, 0.3f, 0.3f};
    DS.Roller_Type = 1;
    DS.Roller_Length = 10;
    Port->Boxes.clear();
    EXPECT_FALSE(Shown(Stress_Calculate()));
    EXPECT_FALSE(DS.Stressflag);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_NE(Port->Boxes[0].Text.find("The follower force is zero at cam angle " +
                                       std::to_string(first_off) + " deg."),
              std::string::npos);
    EXPECT_EQ(DS.Stress_Last_Row, first_off - 1);
    // Hertz line contact, 1/r1 + 1/r2 = 1/12.5 + 1/(80 - 12.5), K = 2 (1 - 0.09) / E.
    const double K = 2 * (1 - 0.09) / 206.8e3, curv = 1 / 12.5 + 1 / (true_rho - 12.5);
    for (int p = 0; p < first_off; ++p) {
        const double f = DS.Cam_Data(Col_Force_Kin, p);
        const double b = std::sqrt(4 * f * K / (Pi * 10 * curv));
        const double pmax = 2 * f / (Pi * b * 10);
        ASSERT_NEAR(DS.Cam_Data(Col_Sig_max, p), -pmax, 1e-4 * pmax) << p;
    }
    for (int p = first_off; p <= DS.Num_Points; ++p)
        ASSERT_TRUE(DS.Cam_Data(Col_Sig_max, p) == 0 && DS.Cam_Data(Col_Tau_max, p) == 0) << p;
}

// The contact stress takes the true radius of curvature, however large: at 751.6 mm on a cam of
// 50 mm prime radius (beyond the 500 mm a plot of it is held to), 1000 N on a 12.5 mm roller,
// 10 mm long, steel: 1/r1 + 1/r2 = 1/12.5 + 1/739.1, b = sqrt(4 F K / (pi L (1/r1 + 1/r2))),
// pmax = 2 F / (pi b L) = 539.02 MPa, where the radius held to 500 mm would give 541.32.
TEST_F(Stress_Test, Takes_The_True_Radius_Of_Curvature) {
    DS.WhichUnit = 5;
    DS.Prime_Rad = 50;
    DS.Follow_Rad = 12.5f;
    Rows(1000, 751.6f);
    const std::array<float, 3> steel{0, 206.8e3f, 206.8e3f}, ratio{0, 0.28f, 0.28f};
    ASSERT_TRUE(Shown(Stress(1, steel, ratio, 10)));
    const double K = 2 * (1 - 0.28 * 0.28) / 206.8e3;
    const auto pmax = [&](double rho) {
        const double b = std::sqrt(4 * 1000 * K / (Pi * 10 * (1 / 12.5 + 1 / (rho - 12.5))));
        return 2 * 1000 / (Pi * b * 10);
    };
    EXPECT_NEAR(pmax(751.6), 539.015, 1e-3);
    EXPECT_NEAR(-DS.Cam_Data(Col_Sig_max, 250), pmax(751.6), 1e-5 * pmax(751.6));
    EXPECT_GT(pmax(500) - pmax(751.6), 1.0); // the held radius would be off by over 1 MPa
}

} // namespace
