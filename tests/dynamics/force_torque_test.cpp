// Follower force, camshaft torque, friction torque and torque integral against a hand-worked
// case, the separation box, the input checks, and the flywheel areas and listing.
#include "dynamics_fixture.h"

#include "dynamics/flywheel.h"
#include "dynamics/force_torque.h"

#include <cmath>

using namespace velmora;

namespace {

// A follower of 4 kg on a 1000 N/m spring with 100 N preload and damping ratio 0.05, driven by
// S = 0.01 (1 - cos theta) m at 10 rad/s, in metres.
class Force_Test : public Dynamics_Fixture {
protected:
    void SetUp() override {
        Dynamics_Fixture::SetUp();
        DS.WhichUnit = 3;
        CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
        DS.Time_Base = 1;
        DS.Omega = 10;
        DS.Translating = true;
        DS.Camtype = Cam_Kind::Radial;
        DS.Prime_Rad = 0.05f;
        DS.Followtype = Follower_Type::Roller;
        DS.Closure = Closure_Kind::Force;
        DS.Mass = 4;
        DS.Return_Spring_Rate = 1000;
        DS.Preload = 100;
        DS.Zeta_Initial = 0.05f;
        DS.Bearing_Radius = 0.01f;
        DS.Mu_of_Follower = 0.01f;
        DS.Mu_of_Shaft = 0.02f;
        DS.Coeff_of_Fluctuation = 0.05f;
        DS.Torque_Start_Fresh = true;
        Table(1);
        Fill([](double th) { return Harmonic_Cycle(th, 0.02); });
        DS.Cam_Data(Col_Pressure_Angle, 90) = 20;
    }
};

} // namespace

// wn = sqrt(1000 / 4) = 15.8114, Cc = 2 * 4 * wn = 126.491, c = 0.05 Cc = 6.32456. At 90 deg
// s = 0.01, v = 0.1 m/s, a = 0: F = 10 + 100 + 0.632456 = 110.632456 N; torque F v / omega =
// 1.10632; Fn = F / cos 20 = 117.7317; friction 0.01 Fn (0.01 + 0.05) + 0.02 Fn 0.01 = 0.094185.
// At 180 deg s = 0.02, a = -1: F = 20 + 100 - 4 = 116, no torque.
TEST_F(Force_Test, Hand_Worked_Rows) {
    ASSERT_TRUE(Shown(Dynamics()));
    EXPECT_NEAR(DS.Dyn_Omega_N, 15.811388, 1e-4);
    EXPECT_NEAR(DS.Dyn_Crit_Damp, 126.49111, 1e-3);
    EXPECT_NEAR(DS.Damping, 6.3245553, 1e-4);
    EXPECT_NEAR(DS.Dyn_Omega_D, 15.811388 * std::sqrt(1 - 0.0025), 1e-4);
    EXPECT_EQ(DS.Dynamics.lbl_OmegaN, "15.8");
    EXPECT_EQ(DS.Dynamics.txt_Damping, "6.32");
    const auto& t = DS.Cam_Data;
    EXPECT_NEAR(t(Col_Force_Kin, 90), 110.632456, 1e-3);
    EXPECT_NEAR(t(Col_Torque, 90), 1.10632456, 1e-5);
    EXPECT_NEAR(t(Col_Frict_Trq, 90), 110.632456 / std::cos(20 * Pi / 180) * 0.0008, 1e-6);
    EXPECT_NEAR(t(Col_Force_Kin, 180), 116, 1e-3);
    EXPECT_NEAR(t(Col_Torque, 180), 0, 1e-5);
    EXPECT_EQ(DS.Dynamics.lbl_Fmax, "116.0");
    EXPECT_TRUE(DS.Dynamicflag);
    EXPECT_FALSE(DS.Jump_Flag);
    EXPECT_TRUE(Port->Boxes.empty());
}

// Over a cycle the spring and inertia forces do no net work; what is left is the damper's,
// c omega integral of (dS/dtheta)^2 = c omega 0.01^2 pi, here in torque times degrees.
TEST_F(Force_Test, Torque_Integral_Covers_Every_Interval) {
    ASSERT_TRUE(Shown(Dynamics()));
    const double c = 6.3245553, expected = c * 10 * 1e-4 * Pi * 180 / Pi;
    EXPECT_NEAR(DS.Cam_Data(Col_Torque_Integral, 360), expected, 1e-5 * expected);
    EXPECT_EQ(DS.Cam_Data(Col_Torque_Integral, 0), 0);
    EXPECT_GE(DS.Torque_Integral_Max, DS.Cam_Data(Col_Torque_Integral, 360));
    EXPECT_LE(DS.Torque_Integral_Min, 0);
}

// The same physical motion held per radian gives the same force and torque.
TEST_F(Force_Test, Time_Bases_Agree) {
    ASSERT_TRUE(Shown(Dynamics()));
    const VB_Array2<float> per_second = DS.Cam_Data;
    for (int tb : {2, 3}) {
        DS.Time_Base = tb;
        Fill([](double th) { return Harmonic_Cycle(th, 0.02); });
        ASSERT_TRUE(Shown(Dynamics()));
        for (int p = 0; p <= 360; p += 15) {
            EXPECT_NEAR(DS.Cam_Data(Col_Force_Kin, p), per_second(Col_Force_Kin, p), 1e-3);
            EXPECT_NEAR(DS.Cam_Data(Col_Torque, p), per_second(Col_Torque, p), 1e-5);
        }
    }
}

TEST_F(Force_Test, Accumulate_Adds_The_Torque_Of_Each_Run) {
    ASSERT_TRUE(Shown(Dynamics()));
    const float once = DS.Cam_Data(Col_Torque, 90),
                integral = DS.Cam_Data(Col_Torque_Integral, 200);
    DS.Torque_Start_Fresh = false;
    ASSERT_TRUE(Shown(Dynamics()));
    EXPECT_FLOAT_EQ(DS.Cam_Data(Col_Torque, 90), 2 * once);
    EXPECT_FLOAT_EQ(DS.Cam_Data(Col_Torque_Integral, 200), integral);
}

// At 100 rad/s the inertia force at 180 deg is 4 * 0.01 * 100^2 = 400 N against 120 N of spring
// and preload: the follower leaves the cam from about 131 deg to 229 deg.
TEST_F(Force_Test, Separation_Box_When_The_Force_Turns_Negative) {
    DS.Omega = 100;
    Fill([](double th) { return Harmonic_Cycle(th, 0.02); });
    Port->Answers = {vbRetry, vbIgnore};
    ASSERT_TRUE(Shown(Dynamics()));
    EXPECT_TRUE(DS.Jump_Flag);
    ASSERT_EQ(Port->Boxes.size(), 2u);
    int first = 0;
    while (DS.Cam_Data(Col_Force_Kin, first) > 0) ++first;
    EXPECT_EQ(Port->Boxes[0].Text, Separation_Text(static_cast<float>(first)));
    EXPECT_EQ(Port->Boxes[1].Text, Separation_Text(static_cast<float>(first + 1)));
    const std::string opening =
        "The cam and follower have separated at Theta =  " + std::to_string(first) + " deg\r\n";
    EXPECT_EQ(Port->Boxes[0].Text.substr(0, opening.size()), opening);
    EXPECT_EQ(Port->Boxes[0].Style, vbAbortRetryIgnore + vbExclamation + 512);
    EXPECT_LT(DS.Cam_Data(Col_Force_Kin, 180), 0);

    // Abort stops at once: the next row is not computed and no result level is set.
    Port->Boxes.clear();
    Port->Answers = {vbAbort};
    DS.Dynamicflag = false;
    DS.Cam_Data(Col_Frict_Trq, first + 1) = 42;
    EXPECT_FALSE(Shown(Dynamics()));
    EXPECT_TRUE(DS.Calc_Cancel);
    EXPECT_FALSE(DS.Dynamicflag);
    EXPECT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(DS.Cam_Data(Col_Frict_Trq, first + 1), 42);

    // A form-closed cam never asks.
    Port->Boxes.clear();
    DS.Closure = Closure_Kind::Form;
    EXPECT_TRUE(Shown(Dynamics()));
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Force_Test, Inputs_Checked_Before_Any_Row) {
    struct Case {
        float Mass, Omega, Zeta;
        const char* Text;
    };
    const Case cases[] = {
        {0, 10, 0.05f,
         "The follower mass must be greater than 0.  Please correct it and calculate again."},
        {4, 0, 0.05f, "The shaft speed must not be 0.  Please correct it and calculate again."},
        {4, 10, -0.1f,
         "The damping ratio must not be negative.  Please correct it and calculate again."},
    };
    for (const Case& c : cases) {
        Port->Boxes.clear();
        DS.Mass = c.Mass, DS.Omega = c.Omega, DS.Zeta_Initial = c.Zeta;
        DS.Cam_Data(Col_Force_Kin, 10) = 7;
        EXPECT_FALSE(Shown(Dynamics()));
        ASSERT_EQ(Port->Boxes.size(), 1u);
        EXPECT_EQ(Port->Boxes[0].Text, c.Text);
        EXPECT_EQ(DS.Cam_Data(Col_Force_Kin, 10), 7);
        EXPECT_FALSE(DS.Dynamicflag);
    }
    // Overdamped: the run goes on and the damped frequency shows 0.
    DS.Mass = 4, DS.Omega = 10, DS.Zeta_Initial = 1.5f;
    EXPECT_TRUE(Shown(Dynamics()));
    EXPECT_EQ(DS.Dyn_Omega_D, 0);
    EXPECT_EQ(DS.Dynamics.lbl_OmegaD, "0.0");
}

// A value no Single holds stops the run before it is stored and says which, where and what to
// check; the columns are left as they were and no level is set. A mass and spring of 3E+38 give
// wn = 1 and Cc = 6E+38; a journal friction of 1E+38 on a 1 m journal radius gives 1E+38 times
// the 104 N at 0 deg (100 preload + 4 kg at 1 m/s^2). With a preload of 1E+36 every value fits
// but at 200 deg, where a pressure angle a hair below 90 deg gives a normal force of 6E+42 and
// the follower's friction 0.01 times that on a 0.06 m arm: the rows before it are written by
// then, and go back too.
TEST_F(Force_Test, Values_Beyond_A_Single_Are_Refused_By_Name) {
    struct Case {
        float Mass, Spring, Mu_Shaft, Journal_Radius, Preload;
        int Steep_Row; // -1: none
        const char* Text;
    };
    const Case cases[] = {
        {3e38f, 3e38f, 0.02f, 0.01f, 100, -1,
         "The critical damping is too large for the program's numbers.  Please check the "
         "effective mass and the spring constant, and calculate again."},
        {4, 1000, 1e38f, 1, 100, -1,
         "The friction torque at Theta = 0 deg is too large for the program's numbers.  Please "
         "check the friction coefficients and the cam journal diameter, and calculate again."},
        {4, 1000, 0.02f, 0.01f, 1e36f, 200,
         "The friction torque at Theta = 200 deg is too large for the program's numbers.  Please "
         "check the friction coefficients and the cam journal diameter, and calculate again."},
    };
    const Design_State fresh = DS;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        DS = fresh;
        for (int col : {Col_Force_Kin, Col_Torque, Col_Frict_Trq, Col_Torque_Integral})
            for (int p = 0; p <= DS.Num_Points; ++p) DS.Cam_Data(col, p) = 7;
        DS.Mass = c.Mass, DS.Return_Spring_Rate = c.Spring, DS.Preload = c.Preload;
        DS.Mu_of_Shaft = c.Mu_Shaft, DS.Bearing_Radius = c.Journal_Radius;
        if (c.Steep_Row >= 0) DS.Cam_Data(Col_Pressure_Angle, c.Steep_Row) = 89.99999f;
        Port->Boxes.clear();
        EXPECT_FALSE(Shown(Dynamics()));
        ASSERT_EQ(Port->Boxes.size(), 1u);
        EXPECT_EQ(Port->Boxes[0].Text, c.Text);
        EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly + vbExclamation);
        EXPECT_FALSE(DS.Dynamicflag);
        for (int col : {Col_Force_Kin, Col_Torque, Col_Frict_Trq, Col_Torque_Integral}) {
            int changed = 0;
            for (int p = 0; p <= DS.Num_Points; ++p) changed += DS.Cam_Data(col, p) != 7;
            EXPECT_EQ(changed, 0) << "rows of column " << col;
        }
    }
}

// The millimetre system computes in metres: the same design in mm gives the same force.
TEST_F(Force_Test, Millimetres_Enter_In_Metres) {
    ASSERT_TRUE(Shown(Dynamics()));
    const float f90 = DS.Cam_Data(Col_Force_Kin, 90), fr90 = DS.Cam_Data(Col_Frict_Trq, 90);
    DS.WhichUnit = 5;
    DS.Prime_Rad = 50;
    DS.Bearing_Radius = 10;
    Fill([](double th) { return Harmonic_Cycle(th, 20); });
    ASSERT_TRUE(Shown(Dynamics()));
    EXPECT_NEAR(DS.Cam_Data(Col_Force_Kin, 90), f90, 1e-3);
    EXPECT_NEAR(DS.Cam_Data(Col_Frict_Trq, 90), fr90, 1e-6);
}

// The pulse areas of any torque curve sum to zero over the cycle.
TEST_F(Force_Test, Flywheel_Areas_Sum_To_Zero) {
    for (double omega : {10.0, 30.0}) {
        DS.Omega = static_cast<float>(omega);
        Fill([](double th) { return Harmonic_Cycle(th, 0.02); });
        ASSERT_TRUE(Shown(Dynamics()));
        const Flywheel_Result& fly = DS.Fly_Areas;
        double sum = 0, magnitude = 0;
        for (int i = fly.Pos_Area.LBound(); i <= fly.Pos_Area.UBound(); ++i)
            sum += fly.Pos_Area(i) + fly.Neg_Area(i), magnitude += std::fabs(fly.Pos_Area(i));
        EXPECT_GT(magnitude, 0);
        EXPECT_NEAR(sum, 0, 1e-5 * magnitude);
        EXPECT_FLOAT_EQ(DS.Cam_Data(Col_Flywhl_Trq, 90), 0.05f * DS.Cam_Data(Col_Torque, 90));
    }
}

// T = sin(theta): mean 0, one positive pulse of area 2 and one negative of -2 (torque times
// radians), and the listing.
TEST_F(Force_Test, Flywheel_Of_A_Sine_Torque) {
    for (int p = 0; p <= 360; ++p)
        DS.Cam_Data(Col_Torque, p) = static_cast<float>(std::sin(p * Pi / 180));
    Fly();
    const Flywheel_Result& fly = DS.Fly_Areas;
    EXPECT_NEAR(fly.Average_Torque, 0, 1e-7);
    EXPECT_EQ(fly.First_Sign, 1);
    // The interval that crosses the mean is counted with the pulse it ends in.
    EXPECT_NEAR(fly.Pos_Area(1), 2, 5e-4);
    EXPECT_NEAR(fly.Neg_Area(1), -2, 5e-4);
    const std::string& text = DS.Dynamics.pct_Pict1;
    const std::string head = " Areas of Camshaft Torque\r\n Pulses in Order over 1 cycle \r\n\r\n"
                             "    in Energy Units of :\r\n   N - m - Radians\r\n\r\n"
                             " Order   Pos Area   Neg Area\r\n" +
                             std::string(46, '-') + "\r\n" + "    1   2        -2 \r\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    const std::string tail = "\r\n    Average Torque:\r\n    0   N-m\r\n";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// The results' texts are written when first read, yet read as the run would have written them:
// a number format or a unit system changed after the run changes none of them, and a later run
// replaces every one.
TEST_F(Force_Test, Result_Texts_Are_Those_Of_The_Run) {
    ASSERT_TRUE(Shown(Dynamics()));
    DS.Number_Format = Number_Format_Kind::Europe;
    DS.WhichUnit = 1;
    CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
    EXPECT_EQ(DS.Dynamics.lbl_Fmax, "116.0");
    EXPECT_EQ(DS.Dynamics.lbl_OmegaN, "15.8");
    EXPECT_EQ(DS.Dynamics.txt_Damping, "6.32");
    const std::string listing = DS.Dynamics.pct_Pict1;
    EXPECT_NE(listing.find("   N - m - Radians\r\n"), std::string::npos);
    EXPECT_NE(listing.find("  N-m\r\n"), std::string::npos);
    // The extremes are kept as numbers too: F = 110 - 6 cos theta + 0.632456 sin theta.
    EXPECT_NEAR(DS.Force_Max, 110 + std::sqrt(36.4), 1e-3);
    EXPECT_NEAR(DS.Force_Min, 110 - std::sqrt(36.4), 1e-3);

    // Run again under the new format: the texts follow it.
    DS.Preload = 1000;
    ASSERT_TRUE(Shown(Dynamics()));
    EXPECT_EQ(DS.Dynamics.lbl_Fmax, "1.016,0");
}
