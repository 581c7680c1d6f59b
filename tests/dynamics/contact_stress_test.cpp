// Hertz contact stress against hand-worked line-contact cases on a convex and a concave cam, the
// same contact in three unit systems, and the refusals.
#include "dynamics_fixture.h"

#include "dynamics/contact_stress.h"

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
        DS.Followtype = 1;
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
        ASSERT_TRUE(Stress(1, E, nu, 1));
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
    DS.Followtype = 2;
    ASSERT_TRUE(Stress(1, E, nu, 1));
    EXPECT_NEAR(DS.Cam_Data(Col_Sig_max, 10), -50896, 2);
    EXPECT_NEAR(DS.Cam_Data(Col_Tau_max, 10), 0.304 * 50896, 1);

    Rows(1000, 3);
    DS.Followtype = 1;
    ASSERT_TRUE(Stress(2, E, nu, 10));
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
        ASSERT_TRUE(Stress(1, steel, nu, 0.02f / c.Length_Unit));
        EXPECT_NEAR(-DS.Cam_Data(Col_Sig_max, 0), c.Pmax, 2e-4 * c.Pmax);
        EXPECT_EQ(Steel_Youngs_Modulus_Text(c.Unit), c.Unit == 3 ? "206.8E9" : "206.8E3");
    }
}

TEST_F(Stress_Test, Refusals_Leave_The_Columns_And_The_Flag) {
    DS.Cam_Data(Col_Sig_max, 0) = 5;
    DS.Dynamicflag = false;
    EXPECT_FALSE(Stress(1, E, nu, 1));
    DS.Dynamicflag = true;
    std::array<float, 3> zero_e = E;
    zero_e[2] = 0;
    EXPECT_FALSE(Stress(1, zero_e, nu, 1));
    ASSERT_EQ(Port->Boxes.size(), 2u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "The follower force has not been calculated.  Please run the force analysis first.");
    EXPECT_EQ(Port->Boxes[1].Text, "Young's modulus of the follower must be greater than 0.");
    EXPECT_EQ(DS.Cam_Data(Col_Sig_max, 0), 5);

    // A zero force row stops the run there; Stressflag stays clear.
    Port->Boxes.clear();
    DS.Cam_Data(Col_Force_Kin, 100) = 0;
    DS.Youngs_Modulus = E, DS.Poissons_Ratio = nu, DS.Roller_Type = 1, DS.Roller_Length = 1;
    DS.Stressflag = true;
    EXPECT_FALSE(Stress_Calculate());
    EXPECT_FALSE(DS.Stressflag);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "Something is wrong. - The follower force is zero at cam angle "
                                   "100 deg.  Stresses will be larger than theoretical due to "
                                   "impact.");
    EXPECT_NEAR(DS.Cam_Data(Col_Sig_max, 99), -88154.62, 1);
    EXPECT_EQ(DS.Cam_Data(Col_Sig_max, 100), 0);

    // Form closure takes the magnitude of the force.
    DS.Closure = Closure_Kind::Form;
    DS.Cam_Data(Col_Force_Kin, 100) = -1000;
    EXPECT_TRUE(Stress_Calculate());
    EXPECT_TRUE(DS.Stressflag);
    EXPECT_NEAR(DS.Cam_Data(Col_Sig_max, 100), -88154.62, 1);
}
