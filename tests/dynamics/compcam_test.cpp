// Torque compensation: a sinusoidal camshaft torque cancelled and checked against the energy
// balance of the compensating follower, the integrator on an oscillator with a known answer, the
// time-to-row map, input checks, the copy into the results table and the *.out file.
#include "support/fresh_state.h"
#include "support/golden.h"

#include "design/calculate.h"
#include "design/examples.h"
#include "design/initialize.h"
#include "dynamics/compcam_calc.h"
#include "dynamics/compcam_inputs.h"
#include "dynamics/compcam_integrator.h"
#include "dynamics/compcam_output.h"
#include "state/columns.h"
#include "state/constants.h"
#include "state/error_reporter.h"
#include "state/text_codec.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace velmora;

namespace {
const std::string Positive_Text = "This value must be positive.  Please redo.";
} // namespace

namespace {

std::string Read_File(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class Compcam_Test : public Fresh_State {
protected:
    // Primary motion S = 1 - cos, V = sin, A = cos per radian, driven by a preload Pp alone:
    // its camshaft torque is Pp sin(theta) exactly, largest displacement at 180 degrees.
    void Sine_Torque_Design(float pp) {
        DS.WhichUnit = 1; // lengths enter as they are
        DS.Time_Base = 3;
        DS.Omega = 10, DS.Omega_Squared = 100;
        DS.Translating = true;
        DS.Mass = 0, DS.Return_Spring_Rate = 0, DS.Preload = pp;
        for (int p = 0; p <= DS.Num_Points; ++p) {
            const double th = p * Deg_To_Rad;
            DS.Cam_Data(0, p) = static_cast<float>(p);
            DS.Cam_Data(1, p) = static_cast<float>(1 - std::cos(th));
            DS.Cam_Data(2, p) = static_cast<float>(std::sin(th));
            DS.Cam_Data(3, p) = static_cast<float>(std::cos(th));
            DS.Cam_Data(8, p) = static_cast<float>(pp * std::sin(th));
        }
        DS.CompCam.txt_Mass = "0.01", DS.CompCam.txt_Spring = "100";
        DS.CompCam.txt_Preload = "25", DS.CompCam.txt_eps = "1E-07";
        DS.Max_Steps = 20000;
    }
};

} // namespace

// With force F = m a + k s + P the follower's torque F v / omega is the rate of its energy
// E = m v^2/2 + k s^2/2 + P s per radian, so cancelling Tp = Pp sin(theta) from rest at the
// largest primary displacement (180 degrees) gives E(theta) = Pp (1 + cos theta) on every row:
// at rest at 0 at 180 degrees, highest at 0/360 degrees where k s^2/2 + P s = 2 Pp.
TEST_F(Compcam_Test, Sine_Torque_Is_Cancelled_And_Energy_Follows_Closed_Form) {
    const float pp = 1, m = 0.01f, k = 100, pc = 25;
    Sine_Torque_Design(pp);
    ASSERT_TRUE(Shown(Calculate_Comp_Cam()));
    for (auto& b : Port->Boxes) ADD_FAILURE() << b.Text;
    EXPECT_EQ(DS.Comp_Start_Index, 180);
    EXPECT_EQ(DS.Num_Comp_Segments, 2); // a fall to the top, then a rise back
    EXPECT_FLOAT_EQ(DS.Comp_Mass, m);

    for (int r = 0; r <= DS.Num_Points; ++r) {
        SCOPED_TRACE(r);
        const double s = DS.Comp_S(r), v = DS.Comp_V(r);
        const double energy = m * v * v / 2 + k * s * s / 2 + pc * s;
        EXPECT_NEAR(energy, pp * (1 + std::cos(r * Deg_To_Rad)), 2e-3 * pp);
        EXPECT_NEAR(DS.Comp_Tp(r), pp * std::sin(r * Deg_To_Rad), 1e-4);
        EXPECT_NEAR(DS.Cam_Data(48, r), -pp * std::sin(r * Deg_To_Rad), 5e-3 * pp);
        EXPECT_NEAR(DS.Cam_Data(49, r), 0, 5e-3 * pp);
        EXPECT_NEAR(DS.Comp_Force(r), k * s + m * DS.Comp_A(r) + pc, 1e-3);
    }
    const double top = (-pc + std::sqrt(pc * pc + 4 * k * pp)) / k;
    EXPECT_NEAR(DS.Comp_S(0), top, 1e-4);
    EXPECT_NEAR(DS.Comp_S(DS.Num_Points), top, 1e-4);
    EXPECT_NEAR(DS.Comp_S(180), 0, 1e-4);
    EXPECT_GT(Val(DS.CompCam.lbl_percent), 99.5);
    EXPECT_LE(Val(DS.CompCam.lbl_percent), 100);
    EXPECT_TRUE(DS.CompCam.cmd_Done_Enabled);
    EXPECT_FALSE(DS.CompCam_Calc); // set only when the user accepts
}

// The compensating torque of the single-dwell example, at the screen's own solver settings, is
// as smooth as the primary torque it cancels. The rows are read off straight lines between the
// integration's points, which at an accuracy of 0.01 stood up to about ten degrees apart where the
// motion is smooth: the curve was a polygon beside the smooth primary, its corners turning it by
// many times the primary's own bend from one row to the next.
TEST_F(Compcam_Test, Torque_Is_As_Smooth_As_The_Primary_At_The_Screens_Own_Accuracy) {
    Reset_All();
    ASSERT_TRUE(Build_Example(0));
    ASSERT_TRUE(Calculate_Built_Design().Done());
    ASSERT_EQ(DS.CompCam.txt_eps, "0.01");
    ASSERT_EQ(DS.Max_Steps, 1000);
    ASSERT_TRUE(Shown(Calculate_Comp_Cam()));
    for (auto& b : Port->Boxes) ADD_FAILURE() << b.Text;
    auto bend = [](int column, int r) {
        return std::fabs(double(DS.Cam_Data(column, r + 1)) - 2.0 * DS.Cam_Data(column, r) +
                         DS.Cam_Data(column, r - 1));
    };
    double primary = 0, compensating = 0;
    for (int r = 1; r < DS.Num_Points; ++r) {
        primary = std::max(primary, bend(Col_Torque, r));
        compensating = std::max(compensating, bend(Col_Comp_Cam_Torque, r));
    }
    ASSERT_GT(primary, 0);
    EXPECT_LT(compensating, 1.25 * primary);
}

TEST_F(Compcam_Test, Zero_Primary_Torque_Leaves_Follower_At_Rest) {
    Sine_Torque_Design(0);
    DS.CompCam.lbl_percent = "";
    ASSERT_TRUE(Shown(Calculate_Comp_Cam()));
    EXPECT_EQ(DS.Num_Comp_Segments, 1);
    for (int r = 0; r <= DS.Num_Points; ++r) {
        EXPECT_EQ(DS.Comp_S(r), 0);
        EXPECT_EQ(DS.Cam_Data(48, r), 0);
    }
    EXPECT_EQ(DS.CompCam.lbl_percent, "");
}

TEST_F(Compcam_Test, Metric_Lengths_Enter_In_Metres_And_Come_Back_In_Millimetres) {
    Sine_Torque_Design(1);
    for (int p = 0; p <= DS.Num_Points; ++p) // the same motion in millimetres
        for (int c = 1; c <= 3; ++c) DS.Cam_Data(c, p) *= 1000;
    DS.WhichUnit = 5;
    ASSERT_TRUE(Shown(Calculate_Comp_Cam()));
    const double top = (-25 + std::sqrt(625 + 400.0)) / 100 * 1000;
    EXPECT_NEAR(DS.Comp_S(0), top, 0.1);
    EXPECT_NEAR(DS.Cam_Data(49, 90), 0, 5e-3);
}

TEST_F(Compcam_Test, Bad_Inputs_Are_Refused_And_Change_Nothing) {
    Sine_Torque_Design(1);
    DS.Comp_Mass = 7;
    struct Case {
        const char *Mass, *Spring, *Eps, *Start;
        float Step, Omega;
        std::string Message;
    };
    const Case cases[] = {
        {"0", "100", "0.01", "0.001", 1, 10, Positive_Text},
        {"abc", "100", "0.01", "0.001", 1, 10, Positive_Text},
        {"0.01", "-5", "0.01", "0.001", 1, 10, Positive_Text},
        {"0.01", "100", "0", "0.001", 1, 10, Positive_Text},
        {"0.01", "100", "0.01", "0", 1, 10, Positive_Text},
        {"0.01", "100", "0.01", "0.001", 0.5f, 10, Comp_Step_Message},
        {"0.01", "100", "0.01", "0.001", 1, 0, Error_Message(11, "Calculate Comp Cam", "")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message + c.Mass + c.Spring);
        DS.CompCam.txt_Mass = c.Mass, DS.CompCam.txt_Spring = c.Spring;
        DS.CompCam.txt_eps = c.Eps, DS.CompCam.txt_start_step = c.Start;
        DS.Deltatheta = c.Step, DS.Omega = c.Omega;
        Port->Boxes.clear();
        const float col48 = DS.Cam_Data(48, 10);
        EXPECT_FALSE(Shown(Calculate_Comp_Cam()));
        ASSERT_EQ(Port->Boxes.size(), 1u);
        EXPECT_EQ(Port->Boxes[0].Text, c.Message);
        EXPECT_EQ(DS.Cam_Data(48, 10), col48);
        EXPECT_FALSE(DS.Comp_Results);
        EXPECT_FALSE(DS.CompCam.cmd_Done_Enabled);
    }
    EXPECT_FLOAT_EQ(DS.Comp_Mass, 0.01f); // the last case reached the calculation
}

TEST_F(Compcam_Test, Step_Limit_Stops_With_Message_And_Keeps_Results) {
    Sine_Torque_Design(1);
    DS.Max_Steps = 3;
    EXPECT_FALSE(Shown(Calculate_Comp_Cam()));
    ASSERT_FALSE(Port->Boxes.empty());
    EXPECT_EQ(Port->Boxes.back().Text, "Did not converge.  Took too many steps in the integration "
                                       "routine and has given up.\r\r");
    EXPECT_TRUE(DS.Calc_Cancel);
    EXPECT_TRUE(DS.CompCam.Help_Shown);
    EXPECT_FALSE(DS.Comp_Results);
}

TEST_F(Compcam_Test, Box_Checks) {
    struct Case {
        Comp_Box Box;
        const char* Text;
        int Answer;
        bool Accepted;
        std::string Message;
    };
    const std::string small_eps =
        "Too small an accuracy value may cause the Runge-Kutta algorithm to loop infinitely."
        "\r\rContinue anyway?";
    // A refused entry puts back the value the design keeps, whatever it was.
    const Case cases[] = {
        {Comp_Box::Max_Steps, "2.5", 0, true, ""},
        {Comp_Box::Max_Steps, "0", 0, false, Positive_Text},
        {Comp_Box::Max_Steps, "2000000", 0, false,
         "Max Steps must not be more than 1000000.  Please redo."},
        {Comp_Box::Eps, "0.00005", vbNo, false, small_eps},
        {Comp_Box::Eps, "0.00005", vbYes, true, small_eps},
        {Comp_Box::Eps, "-1", 0, false, Positive_Text},
        {Comp_Box::Mass, "0", 0, false, Positive_Text},
        {Comp_Box::Preload, "-5", 0, false, Positive_Text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        DS.Max_Steps = 1000;
        std::string& text = c.Box == Comp_Box::Max_Steps ? DS.CompCam.txt_max_steps
                            : c.Box == Comp_Box::Eps     ? DS.CompCam.txt_eps
                            : c.Box == Comp_Box::Mass    ? DS.CompCam.txt_Mass
                                                         : DS.CompCam.txt_Preload;
        const std::string kept = c.Box == Comp_Box::Max_Steps ? "1000"
                                 : c.Box == Comp_Box::Eps  ? CStr(static_cast<float>(DS.Comp_Eps))
                                 : c.Box == Comp_Box::Mass ? CStr(DS.Comp_Mass)
                                                           : CStr(DS.Comp_Preload);
        text = c.Text;
        DS.CompCam.Entry_Changed = true;
        Port->Boxes.clear();
        if (c.Answer) Port->Answers = {c.Answer};
        const float mass = DS.Comp_Mass, preload = DS.Comp_Preload;
        EXPECT_EQ(Shown(Comp_Box_LostFocus(c.Box)), c.Accepted);
        EXPECT_EQ(text, c.Accepted ? std::string(c.Text) : kept);
        if (c.Message.empty())
            EXPECT_TRUE(Port->Boxes.empty());
        else
            EXPECT_EQ(Port->Boxes.at(0).Text, c.Message);
        EXPECT_EQ(DS.CompCam.Entry_Changed, !c.Accepted);
        if (!c.Accepted) {
            EXPECT_EQ(DS.Comp_Mass, mass);
            EXPECT_EQ(DS.Comp_Preload, preload);
        }
    }
    DS.CompCam.txt_max_steps = "3.5", DS.CompCam.Entry_Changed = true;
    Shown(Comp_Box_LostFocus(Comp_Box::Max_Steps));
    EXPECT_EQ(DS.Max_Steps, 4);                                   // halves to the even neighbour
    EXPECT_FALSE(Shown(Comp_Box_LostFocus(Comp_Box::Max_Steps))); // nothing changed since
}

// y'' = -y from (1, 0) is cos t: the end and every stored point within the requested accuracy
// (relative to the scale |y| + |h y'|, at most about 2 here) times a margin for 30 or so steps.
TEST(Compcam_Integrator, Oscillator_Follows_Cosine) {
    Scoped_Scripted_Ui port;
    DS.Calc_Cancel = false;
    Qel_Integrator ode(DS.Calc_Cancel);
    ode.Derivs = [](double, const Qel_Vector& y, Qel_Vector& d) { d[0] = y[1], d[1] = -y[0]; };
    Said said;
    for (double eps : {1e-4, 1e-8}) {
        Qel_Vector y{1, 0};
        ASSERT_TRUE(ode.OdeInt(y, 0, Pi, eps, 0.01, 0, said));
        EXPECT_NEAR(y[0], std::cos(Pi), 50 * eps);
        EXPECT_NEAR(y[1], -std::sin(Pi), 50 * eps);
        EXPECT_EQ(ode.Comp_Time[0], 0);
        EXPECT_EQ(ode.Comp_Time[ode.Comp_Kount], Pi);
        for (int j = 1; j <= ode.Comp_Kount; ++j) {
            EXPECT_GT(ode.Comp_Time[j], ode.Comp_Time[j - 1]);
            EXPECT_NEAR(ode.Comp_State[j][0], std::cos(ode.Comp_Time[j]), 50 * eps);
        }
        EXPECT_EQ(ode.N_Ok + ode.N_Bad >= ode.Comp_Kount, true);
    }
    // Backwards in time as the rises are integrated: no notice, same accuracy.
    Qel_Vector y{-1, 0};
    ASSERT_TRUE(ode.OdeInt(y, Pi, 0, 1e-8, 0.01, 0, said));
    EXPECT_NEAR(y[0], 1, 1e-6);
    EXPECT_TRUE(said.Notices.empty());
    EXPECT_TRUE(port->Boxes.empty());
}

TEST(Compcam_Integrator, Fault_In_Right_Hand_Side_Is_Reported_And_Cancels) {
    Scoped_Scripted_Ui port;
    DS.Calc_Cancel = false;
    Qel_Integrator ode(DS.Calc_Cancel);
    ode.Derivs = [](double x, const Qel_Vector& y, Qel_Vector& d) {
        d[0] = y[1], d[1] = Checked_Sqrt(0.5 - x);
    };
    Qel_Vector y{0, 0};
    Said said;
    EXPECT_FALSE(ode.OdeInt(y, 0, 1, 1e-6, 0.01, 0, said));
    Show(said);
    EXPECT_TRUE(DS.Calc_Cancel);
    ASSERT_EQ(port->Boxes.size(), 1u);
    EXPECT_EQ(port->Boxes[0].Text, Error_Message(5, "Qel_Derivs", ""));
    DS.Calc_Cancel = false;
}

TEST(Compcam_Time_To_Angle, Rows_And_Fractions) {
    struct Case {
        double Angle, Step;
        int Lo;
        double Frac;
    };
    const Case cases[] = {{360, 1, 360, 0},
                          {720.5, 1, 0, 0.5},
                          {10.1, 0.25, 40, 0.4},
                          {0, 1, 0, 0},
                          {359.75, 0.5, 719, 0.5}};
    const double omega = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Angle);
        const Comp_Row_Pos p = Time_to_Angle(c.Angle / (omega * (180 / Pi)), omega, c.Step);
        EXPECT_EQ(p.Lo, c.Lo);
        EXPECT_EQ(p.Hi, c.Lo + 1);
        EXPECT_NEAR(p.Frac, c.Frac, 1e-9);
    }
}

TEST_F(Compcam_Test, Next_Copies_Motion_In_Time_Base_Convention_After_Save) {
    Sine_Torque_Design(1);
    ASSERT_TRUE(Shown(Calculate_Comp_Cam()));
    DS.Sized = DS.Dynamicflag = true;
    DS.File_Saved = false;
    const float s1 = DS.Cam_Data(1, 45);

    // A save that did not happen changes nothing.
    Port->Answers = {vbOK};
    EXPECT_FALSE(Comp_Next([] { return false; }));
    EXPECT_FALSE(DS.CompCam_Calc);
    EXPECT_EQ(DS.Cam_Data(1, 45), s1);
    // Cancel in the box clears the acceptance.
    DS.CompCam_Calc = true;
    Port->Answers = {vbCancel};
    EXPECT_FALSE(Comp_Next([] { return true; }));
    EXPECT_FALSE(DS.CompCam_Calc);

    for (int tb : {3, 2, 1}) {
        SCOPED_TRACE(tb);
        DS.Time_Base = tb;
        Port->Answers = {vbOK};
        bool saved = false;
        ASSERT_TRUE(Comp_Next([&] { return saved = true; }));
        EXPECT_TRUE(saved);
        EXPECT_TRUE(DS.CompCam_Calc);
        EXPECT_FALSE(DS.Sized || DS.Dynamicflag);
        const double w = DS.Omega;
        const double fv = tb == 1 ? 1 : tb == 2 ? Pi / 180 / w : 1 / w;
        const double fa = tb == 1 ? 1 : tb == 2 ? Pi / 180 / (w * w) : 1 / (w * w);
        for (int r : {0, 45, 200}) {
            EXPECT_FLOAT_EQ(DS.Cam_Data(1, r), static_cast<float>(DS.Comp_S(r)));
            EXPECT_NEAR(DS.Cam_Data(2, r), DS.Comp_V(r) * fv,
                        1e-6 * std::fabs(DS.Comp_V(r)) + 1e-9);
            EXPECT_NEAR(DS.Cam_Data(3, r), DS.Comp_A(r) * fa,
                        1e-6 * std::fabs(DS.Comp_A(r)) + 1e-9);
            EXPECT_EQ(DS.Cam_Data(4, r), 0);
            EXPECT_FLOAT_EQ(DS.Cam_Data(7, r), static_cast<float>(DS.Comp_Force(r)));
        }
    }
}

TEST_F(Compcam_Test, Out_File_Matches_Golden_And_Keeps_Design_Path) {
    DS.Num_Points = 2, DS.Deltatheta = 180, DS.Omega = 10;
    DS.Start_Step = 0.001, DS.Min_Step = 0, DS.Comp_Eps = 0.01;
    DS.Comp_Mass = 0.01f, DS.Comp_Spring_Rate = 100, DS.Comp_Preload = 25;
    const double rows[7][3] = {{0, .5, 0},  {0, -1.5, 0}, {2, -2, 2},    {0, -.25, 0},
                               {0, .25, 0}, {0, 0, 0},    {25, 50.5, 25}};
    VB_Array1<double>* arrays[7] = {&DS.Comp_S,  &DS.Comp_V,    &DS.Comp_A,    &DS.Comp_Tc,
                                    &DS.Comp_Tp, &DS.Comp_Tnet, &DS.Comp_Force};
    for (int a = 0; a < 7; ++a) {
        arrays[a]->ReDim(0, 2);
        for (int r = 0; r <= 2; ++r) (*arrays[a])(r) = rows[a][r];
    }
    DS.Comp_Results = true;

    const auto dir = std::filesystem::temp_directory_path() / "velmora_compcam_test";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "results.out").string();
    DS.Data_Path = "/home/u/design.cam", DS.Model_Name = "design";
    Port->Paths = {std::nullopt, path};
    EXPECT_FALSE(Shown(Comp_Output_File())); // Cancel writes nothing
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(Shown(Comp_Output_File()));
    Expect_Golden(Read_File(path), "compcam.out");
    EXPECT_EQ(Port->Dialogs.at(1).Initial_Name, "design.out");
    EXPECT_EQ(Port->Dialogs.at(1).Title, "Output the Data");
    EXPECT_EQ(Port->Boxes.back().Text,
              "The selected data for this cam has been written to " + path +
                  "\rThis tab-delimited file can be opened in any spreadsheet program");
    EXPECT_EQ(DS.Data_Path, "/home/u/design.cam");
    EXPECT_EQ(DS.Model_Name, "design");
    std::filesystem::remove_all(dir);
}
