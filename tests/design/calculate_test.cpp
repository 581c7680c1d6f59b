// A whole design computed headless through the core's calculation functions: every example
// built, sized and its dynamics computed, and the outcomes of a refused input and of a run the
// user stops at a question, with the levels each leaves.
#include "design/calculate.h"
#include "design/examples.h"
#include "design/initialize.h"
#include "engine/bspline_segments.h"
#include "engine/engine_fixture.h"
#include "engine/poly_segments.h"
#include "engine/screen_sync.h"
#include "engine/segment_driver.h"
#include "state/calc_questions.h"
#include "state/columns.h"
#include "state/text_codec.h"
#include "support/fresh_state.h"
#include "support/shown.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using namespace velmora;

namespace {

struct Calculate_Test : Fresh_State {
    void Build(int index) {
        Reset_All();
        ASSERT_TRUE(Build_Example(index));
        Port->Boxes.clear();
    }
    static float S(int row) { return DS.Cam_Data(Col_Displacement, row); }
    static float V(int row) { return DS.Cam_Data(Col_Velocity, row); }
    // An example's program as the motion program screen holds it, nothing computed yet.
    void Typed_Program(int index) {
        Build(index);
        Put_Input_Data();
        for (int i = 0; i < DS.Num_Segments; ++i) DS.SegDone[i] = false;
        Clear_Columns(DS.Num_Points, DS.Max_Cols, 0);
        DS.Calculated = false;
    }
};

// Calc All from the rows' texts alone, then sizing and dynamics: the double dwell (modified
// trapezoid rise over 90 degrees, top dwell, modified sine fall, bottom dwell) rises 25 mm with the
// modified trapezoid's peak velocity coefficient 2.0 at the middle of the rise.
TEST_F(Calculate_Test, Calc_All_Computes_The_Motion_From_The_Rows) {
    Typed_Program(1);
    const Calc_Outcome outcome = Calculate_Motion();
    ASSERT_EQ(outcome.Status, Calc_Status::Done);
    EXPECT_TRUE(DS.Calculated && DS.InputData.cmd_Done_Enabled);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(DS.SegDone[i]) << i;
    for (int row : {90, 135, 180}) EXPECT_NEAR(S(row), 25.0f, 1e-3f) << row;
    for (int row : {0, 270, 315, 360}) EXPECT_NEAR(S(row), 0.0f, 1e-3f) << row;
    const double peak = 2.0 * 25 / (3.141592653589793 / 2) * DS.Omega;
    EXPECT_NEAR(V(45), peak, 0.005 * peak);
    // Then the rest of the chain, as the home screen's buttons run it.
    EXPECT_TRUE(Calculate_Design_Sizing(DS.Followtype).Done());
    EXPECT_TRUE(Calculate_Design_Dynamics().Done());
    EXPECT_TRUE(DS.Sized && DS.Dynamicflag);
    EXPECT_TRUE(Port->Boxes.empty());
}

// Next makes the computed motion the design's: its total lift derived, the results of an
// earlier motion withdrawn, those of the same motion kept; refused while a row is not computed.
// The first design of a run keeps No. 1; the next one, edited from it, is No. 2.
TEST_F(Calculate_Test, Next_Accepts_Only_A_Computed_Program) {
    Typed_Program(1);
    EXPECT_FALSE(Accept_Motion().Done());
    ASSERT_TRUE(Calculate_Motion().Done());
    ASSERT_TRUE(Accept_Motion().Done());
    EXPECT_EQ(DS.Design_No, 1);
    EXPECT_NEAR(DS.MaxLift, 25.0f, 1e-3f);
    EXPECT_TRUE(DS.Calculated);
    ASSERT_TRUE(Calculate_Design_Sizing(DS.Followtype).Done());
    ASSERT_TRUE(Calculate_Design_Dynamics().Done());
    ASSERT_TRUE(Accept_Motion().Done()); // the same program: nothing falls
    EXPECT_TRUE(DS.Sized && DS.Dynamicflag);
    DS.Beta_Deg[1] += 10, DS.Beta_Deg[2] -= 10;
    ASSERT_TRUE(Calculate_Motion().Done());
    ASSERT_TRUE(Accept_Motion().Done());
    EXPECT_EQ(DS.Design_No, 2);
    EXPECT_TRUE(DS.Calculated);
    EXPECT_FALSE(DS.Sized || DS.Dynamicflag || DS.File_Saved);
}

TEST_F(Calculate_Test, Calc_All_Refuses_A_Program_That_Is_Not_One_Cycle) {
    Typed_Program(1);
    DS.Beta_Deg[4] = 80;
    const Calc_Outcome outcome = Calculate_Motion();
    EXPECT_EQ(outcome.Status, Calc_Status::Refused);
    EXPECT_EQ(outcome.Message, "Cam must contain exactly 360 degrees");
    EXPECT_FALSE(DS.Calculated || DS.SegDone[0]);
    // The run says its refusal to its caller and shows nothing itself.
    EXPECT_TRUE(Port->Boxes.empty());
    const std::vector<Notice> said{{"Cam must contain exactly 360 degrees", vbInformation, ""}};
    EXPECT_EQ(outcome.Notices, said);
}

TEST_F(Calculate_Test, Every_Example_Is_Computed_End_To_End) {
    for (int index = 0; index < Num_Examples; ++index) {
        SCOPED_TRACE(Example_Names[index]);
        Build(index);
        const Calc_Outcome outcome = Calculate_Built_Design();
        EXPECT_EQ(outcome.Status, Calc_Status::Done);
        EXPECT_EQ(outcome.Message, "");
        EXPECT_TRUE(DS.Calculated && DS.Sized && DS.Dynamicflag);
        EXPECT_TRUE(Port->Boxes.empty());
    }
}

// The single-dwell example rises 25 mm from a dwell at 0: the table the run leaves holds the
// design's motion, bottom and top where the program puts them; its contact stress follows.
TEST_F(Calculate_Test, The_Computed_Single_Dwell_Rises_Its_Lift) {
    Build(0);
    ASSERT_TRUE(Calculate_Built_Design().Done());
    float low = S(0), high = S(0);
    for (int row = 0; row <= 360; ++row) {
        low = std::min(low, S(row));
        high = std::max(high, S(row));
    }
    EXPECT_NEAR(low, 0.0f, 1e-4f);
    EXPECT_NEAR(high, 25.0f, 1e-3f);
    // Steel on steel, in MPa as the millimetre system takes it.
    DS.Youngs_Modulus = {0, 206.8e3f, 206.8e3f};
    DS.Poissons_Ratio = {0, 0.28f, 0.28f};
    EXPECT_TRUE(Calculate_Design_Stress().Done());
    EXPECT_TRUE(DS.Stressflag);
    for (const auto& box : Port->Boxes) ADD_FAILURE() << box.Text;
}

// The flat-faced example (double harmonic rise and fall of 25 mm over 90 degrees each) sized with
// no drawing: the face spans the largest and the most negative dS/dtheta, each the double
// harmonic's peak velocity coefficient 3 sqrt(3) pi / 8 times h / beta, so 3 sqrt(3) / 2 * h.
TEST_F(Calculate_Test, Sizing_Without_A_Drawing_Leaves_The_Face_Width) {
    Build(2);
    DS.Followtype = Follower_Type::Flat;
    ASSERT_TRUE(Calculate_Design_Sizing(DS.Followtype).Done());
    const double width = 3 * std::sqrt(3.0) / 2 * 25;
    EXPECT_NEAR(DS.Face_Width, width, 1e-3 * width);
}

// The flat-faced example sets everything its results rest on: no roller, the stem centred on
// the face (the double harmonic's dS/dtheta is symmetric, so at 0), the face as wide as the
// contact travels; its face stands on the 100 mm base circle, h = 100 + S from the centre. A
// Calculate of the unchanged design gives the same again, and so does the next.
TEST_F(Calculate_Test, The_Flat_Example_Is_Whole_And_Calculates_As_It_Was_Built) {
    DS.Starting_Up = false; // the program has started: profiles are computed
    Build(0);               // a roller example before it, with its 18.75 mm offset
    Build(2);
    ASSERT_TRUE(Calculate_Built_Design().Done());
    EXPECT_EQ(DS.Followtype, Follower_Type::Flat);
    EXPECT_EQ(DS.Follow_Rad, 0.0f);
    EXPECT_NEAR(DS.Offset, 0.0f, 1e-4f);
    const double width = 3 * std::sqrt(3.0) / 2 * 25;
    EXPECT_NEAR(DS.Face_Width, width, 1e-3 * width);
    EXPECT_EQ(DS.SizeCam.txt_Offset, CStr(DS.Offset));
    for (int row = 0; row <= 360; row += 5) {
        EXPECT_NEAR(DS.Cam_Data(Col_World_X, row), 100 + S(row), 1e-3) << row;
        EXPECT_NEAR(DS.Cam_Data(Col_Radius, row),
                    std::hypot(100 + S(row), DS.Cam_Data(Col_World_Y, row)), 1e-3)
            << row;
    }
    const auto built = DS.Cam_Data;
    const float offset = DS.Offset;
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(Calculate_Design_Sizing(DS.Followtype).Done());
        EXPECT_TRUE(DS.Cam_Data == built) << run;
        EXPECT_EQ(DS.Offset, offset);
    }
}

TEST_F(Calculate_Test, A_Refused_Input_Names_Why_And_Leaves_Only_What_Completed) {
    Build(0);
    DS.Mass = 0;
    const Calc_Outcome outcome = Calculate_Built_Design();
    EXPECT_EQ(outcome.Status, Calc_Status::Refused);
    EXPECT_EQ(outcome.Message,
              "The follower mass must be greater than 0.  Please correct it and calculate again.");
    // The refusal comes back for the caller to show; the run itself showed nothing.
    ASSERT_EQ(outcome.Notices.size(), 1u);
    EXPECT_EQ(outcome.Notices[0].Text, outcome.Message);
    EXPECT_EQ(outcome.Notices[0].Style, vbOKOnly + vbExclamation);
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_TRUE(DS.Sized);
    EXPECT_FALSE(DS.Dynamicflag);
    DS.Roller_Length = 0;
    DS.Roller_Type = 1;
    const Calc_Outcome stress = Calculate_Design_Stress();
    EXPECT_EQ(stress.Status, Calc_Status::Refused);
    EXPECT_EQ(stress.Message, "You must specify a positive, nonzero contact length");
    EXPECT_FALSE(DS.Stressflag);
}

// With no return spring and no preload the follower leaves the cam where it decelerates; Abort
// at the separation question stops the run, and the outcome says the user stopped it.
TEST_F(Calculate_Test, Abort_At_A_Question_Is_A_Cancel) {
    Build(0);
    ASSERT_TRUE(Calculate_Design_Sizing(DS.Followtype).Done());
    DS.Return_Spring_Rate = 0;
    DS.Preload = 0;
    Port->Answers = {vbAbort};
    const Calc_Outcome outcome = Calculate_Design_Dynamics();
    EXPECT_EQ(outcome.Status, Calc_Status::Cancelled);
    EXPECT_EQ(outcome.Message.rfind("The cam and follower have separated at Theta =", 0), 0u);
    EXPECT_FALSE(DS.Dynamicflag);
}

// A batch run of the single-dwell example with no return spring and no preload: the follower
// leaves the cam, and the separation question is answered by the run's policy, no box shown. By
// default the run goes on (Ignore, asked once) and the design is computed; a policy of Abort stops
// it as a user's Abort does, the question being the outcome's message. The policy ends with its
// scope: the next question goes to the user again.
TEST_F(Calculate_Test, Batch_Run_Answers_The_Questions_Of_A_Calculation_By_Its_Policy) {
    const std::string separated = "The cam and follower have separated at Theta =";
    for (const int answer : {vbIgnore, vbAbort}) {
        SCOPED_TRACE(answer);
        Build(0);
        DS.Return_Spring_Rate = 0;
        DS.Preload = 0;
        Batch_Answers batch;
        batch.Answer(Calc_Question::Follower_Separation, answer);
        const Calc_Outcome outcome = Calculate_Built_Design();
        EXPECT_TRUE(Port->Boxes.empty());
        ASSERT_EQ(batch.Log().size(), 1u);
        EXPECT_EQ(batch.Log()[0].Question, Calc_Question::Follower_Separation);
        EXPECT_EQ(batch.Log()[0].Answer, answer);
        EXPECT_EQ(batch.Log()[0].Text.rfind(separated, 0), 0u);
        EXPECT_TRUE(DS.Calculated && DS.Sized);
        if (answer == vbIgnore) {
            EXPECT_EQ(outcome.Status, Calc_Status::Done);
            EXPECT_TRUE(DS.Dynamicflag);
        } else {
            EXPECT_EQ(outcome.Status, Calc_Status::Cancelled);
            EXPECT_EQ(outcome.Message, batch.Log()[0].Text);
            EXPECT_FALSE(DS.Dynamicflag);
        }
    }
    // The default policy goes on; outside any policy the question is the user's.
    {
        Build(0);
        DS.Return_Spring_Rate = 0;
        DS.Preload = 0;
        Batch_Answers batch;
        EXPECT_TRUE(Calculate_Built_Design().Done());
        EXPECT_EQ(batch.Log().size(), 1u);
    }
    Build(0);
    DS.Return_Spring_Rate = 0;
    DS.Preload = 0;
    Port->Answers = {vbAbort};
    EXPECT_EQ(Calculate_Built_Design().Status, Calc_Status::Cancelled);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text.rfind(separated, 0), 0u);
}

// The fourbar example after its cam: every solved position closes the loop, each joint at its
// link's length from the one before (crank pivot at the origin, O4 on the ground line).
TEST_F(Calculate_Test, The_Fourbar_Example_Closes_At_Every_Solved_Position) {
    Build(5);
    ASSERT_TRUE(Calculate_Built_Design().Done());
    const Linkage_Outcome run = Calculate_Design_Linkage(DS.Linkage_Screen);
    ASSERT_EQ(run.Outcome.Status, Calc_Status::Done);
    EXPECT_EQ(run.Connect_Status, vbRetry); // no position asked the user anything
    EXPECT_TRUE(DS.Linkageflag);
    const auto joint = [](int p, int j) {
        return std::array<double, 2>{DS.Joint_XY(p, j, 0), DS.Joint_XY(p, j, 1)};
    };
    const auto length = [](std::array<double, 2> a, std::array<double, 2> b) {
        return std::hypot(a[0] - b[0], a[1] - b[1]);
    };
    int solved = 0;
    for (int p = 0; p <= DS.Num_Points; ++p) {
        if (!DS.Link_Row_Solved(p)) continue;
        ++solved;
        const auto A = joint(p, 0), B = joint(p, 1), O4 = joint(p, 2);
        EXPECT_NEAR(length(A, {0, 0}), DS.Link_2, 1e-4 * DS.Link_2) << p;
        EXPECT_NEAR(length(B, A), DS.Link_3, 1e-4 * DS.Link_3) << p;
        EXPECT_NEAR(length(B, O4), DS.Link_4, 1e-4 * DS.Link_4) << p;
        EXPECT_NEAR(length(O4, {0, 0}), DS.Link_1, 1e-4 * DS.Link_1) << p;
    }
    EXPECT_GT(solved, DS.Num_Points / 2);
}

// A shaft at rest leaves the linkage without a cycle time: the run hands back what it said and the
// division-by-zero failure for its caller to report, and keeps the level and cycle time it had.
TEST_F(Calculate_Test, A_Linkage_Run_At_Rest_Returns_Its_Notices_And_The_Cycle_Failure) {
    Build(5);
    ASSERT_TRUE(Calculate_Built_Design().Done());
    ASSERT_TRUE(Calculate_Design_Linkage(DS.Linkage_Screen).Outcome.Done());
    const float cycle = DS.Link_Cycle_Time;
    DS.Linkageflag = false;
    DS.Omega = 0;
    DS.Cam_Data(2, 0) = std::numeric_limits<float>::infinity();
    Port->Boxes.clear();
    const Linkage_Outcome run = Calculate_Design_Linkage(DS.Linkage_Screen);
    EXPECT_TRUE(Port->Boxes.empty()); // nothing shown: the caller shows it
    ASSERT_TRUE(run.Cycle_Failure.has_value());
    EXPECT_EQ(run.Cycle_Failure->Number, Err_Division_By_Zero);
    EXPECT_EQ(run.Outcome.Status, Calc_Status::Refused);
    ASSERT_EQ(run.Outcome.Notices.size(), 1u);
    EXPECT_EQ(run.Outcome.Notices[0].Text,
              "There is a problem with your data.  Cannot calculate linkage.");
    EXPECT_FALSE(DS.Linkageflag);
    EXPECT_FLOAT_EQ(DS.Link_Cycle_Time, cycle);
}

// A program mixing laws with a polynomial and a B-spline row, at one degree a step, per radian:
// a cycloidal rise 0 to 1, a straight-line polynomial 1 to 4, a harmonic fall 4 to 0, and a quartic
// B-spline from 0 down to -1 at its middle and back to 0, at rest at both ends: -16 x^2 (1 - x)^2.
struct Spread_Test : Engine_Test {
    static constexpr int Spline_Seg = 4;
    void SetUp() override {
        Engine_Test::SetUp();
        Use_Step(1);
        Use_Speed(3, 1);
        Lay_Out({{"R", "CF", 90, 1}, {"P", "PO", 90, 3}, {"F", "SF", 90, 4}, {"S", "BS", 90, 1}});
        const char* ends[][2] = {{"0", "1"}, {"1", "4"}, {"4", "0"}, {"0", "0"}};
        for (int s = 1; s <= 4; ++s) {
            DS.Seg_Low_Text[s] = ends[s - 1][0];
            DS.Seg_High_Text[s] = ends[s - 1][1];
        }
        // Characters, not one-letter literals: GCC 12 at -O3 warns falsely (-Wrestrict).
        DS.No_of_Conditions[2] = '2';
        DS.S_boundary_cond(2, 0) = '1';
        DS.S_boundary_cond(2, 9) = '4';
        Spline_Dip("-1");
        Put_Input_Data();
        DS.InputData.txt_Omega = "100";
    }
    static void Spline_Dip(const std::string& depth) {
        for (int row : {0, 9})
            DS.S_boundary_cond(Spline_Seg, row) = DS.V_boundary_cond(Spline_Seg, row) = '0';
        DS.S_boundary_cond(Spline_Seg, 1) = depth;
        DS.T_boundary_cond(Spline_Seg, 1) = "45";
    }
    // The boundary-condition screen's part: the polynomial solved, the spline's five conditions
    // collected and solved on a quartic with no interior knot.
    static bool Solve_Bounds(int row) {
        const int s = row + 1;
        if (DS.Rise_Fall_Dwell[s] == Motion_Kind::Polynomial)
            return Shown(Solve_Polynomial_Segment(DS, s));
        DS.Num_Conds = DS.Seg_Num_Conds[s] = 5;
        Show(Poly_Bounds_Setup(DS, DS.Seg));
        DS.Orders[s] = 5;
        DS.Number_of_Knots[s] = 10;
        DS.Interior_Knots[s] = 0;
        New_Spline(DS, DS.Seg);
        return DS.Bounds_Solved && Shown_Result(CalcSplines(DS, DS.Seg)).Solved();
    }
    static float Plain_Spread() {
        float high = DS.Cam_Data(Col_Displacement, 1), low = high;
        for (int row = 1; row <= DS.Num_Points; ++row) {
            high = std::max(high, DS.Cam_Data(Col_Displacement, row));
            low = std::min(low, DS.Cam_Data(Col_Displacement, row));
        }
        return high - low;
    }
};

// The spread is taken once after Calc All, yet covers every row: the polynomial's top of 4 and the
// spline's dip to -1, stored after the last law row. Calc of the spline row alone refreshes it too.
TEST_F(Spread_Test, Calc_All_Leaves_The_Spread_Of_Every_Row) {
    DS.Liftmax = 123;
    ASSERT_TRUE(
        Calculate_Motion([](int i) { return Calculate_Motion_Row(i, Solve_Bounds).Ok; }).Done());
    EXPECT_NEAR(DS.Cam_Data(Col_Displacement, 180), 4, 1e-6);
    EXPECT_NEAR(DS.Cam_Data(Col_Displacement, 315), -1, 1e-5);
    EXPECT_EQ(DS.Liftmax, Plain_Spread());
    EXPECT_NEAR(DS.Liftmax, 5, 1e-5);
    // A deeper dip: the spline row alone, then the cycloid after it, each leaves a fresh spread.
    Spline_Dip("-2");
    ASSERT_TRUE(Calculate_Motion_Row(Spline_Seg - 1, Solve_Bounds));
    EXPECT_NEAR(DS.Cam_Data(Col_Displacement, 315), -2, 1e-5);
    EXPECT_EQ(DS.Liftmax, Plain_Spread());
    EXPECT_NEAR(DS.Liftmax, 6, 1e-5);
    DS.Seg_High_Text[1] = '5';
    Put_Input_Data();
    ASSERT_TRUE(Calculate_Motion_Row(0));
    EXPECT_EQ(DS.Liftmax, Plain_Spread());
    EXPECT_NEAR(DS.Liftmax, 7, 1e-5);
    EXPECT_TRUE(Port->Boxes.empty());
}

} // namespace
