// Bad geometry in the sizing chain: each case shows its message, stops the run, leaves Sized
// False and puts the results table back as it was before the run.
#include "sizing/sizing_fixture.h"

#include "design/calculate.h"
#include "sizing/curvature.h"
#include "sizing/pressure_angle.h"
#include "sizing/sizing_chain.h"
#include "state/error_reporter.h"
#include "state/numeric.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace velmora;

namespace {
// Runs the sizing on designs with one fault at a time and reads the outcome from DS and from the
// boxes on Port. In the table-driven test, Setup spoils a fresh design and the texts shown must
// equal Boxes in number, order and wording. The later tests take a good run first where they need
// its curvature results, or call AutoRad directly to reach its Retry or Cancel question.
struct Bad_Case {
    const char* Name;
    std::function<void()> Setup;
    std::vector<std::string> Boxes;
};

// Uses the reporter's own Error_Message, so the cases pin the number and the procedure; the
// wording is checked in the error reporter's tests.
std::string Failure(int number, const char* procedure) {
    return Error_Message(number, procedure, "");
}

class Bad_Geometry : public Sizing_Test {};

TEST_F(Bad_Geometry, Stops_The_Run_With_Its_Message_And_Keeps_The_Design) {
    const std::string zero_prime =
        " Your prime circle radius is zero - Please provide a positive value.";
    // For the radial cam the divisor is S + sqrt(Prime_Rad^2 - Offset^2). With prime radius 3,
    // offset 3.5 puts 9 - 12.25 = -3.25 under the root (error 5); offset -3 makes the root 0, so
    // at S = 0 the divisor is 0 (error 11).
    const Bad_Case cases[] = {
        {"offset beyond the prime circle", [] { DS.Offset = 3.5f; }, {Failure(5, "Autopress")}},
        {"offset equal to the prime radius", [] { DS.Offset = -3.0f; }, {Failure(11, "Autopress")}},
        {"zero prime radius", [] { DS.Prime_Rad = 0; }, {Failure(11, "Autopress")}},
        {"zero prime radius, barrel",
         [] { DS.Prime_Rad = 0, DS.Camtype = Cam_Kind::Barrel; },
         {Failure(11, "Autopress")}},
        {"zero prime radius, oscillating barrel",
         [] {
             // The same arm sizes without complaint at prime radius 3 in the Retry test below,
             // which leaves the zero radius as the one fault.
             DS.Prime_Rad = 0, DS.Camtype = Cam_Kind::Barrel, DS.Translating = false;
             DS.ArmX = -3, DS.ArmY = 1, DS.ArmRad = 3.5f;
         },
         {zero_prime}},
        {"zero speed per second",
         [] { DS.Omega = 0, DS.Time_Base = 1; },
         {Failure(11, "Autopress")}},
    };
    for (const Bad_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // gtest has already run SetUp once; repeating it per case keeps one case's damage and
        // boxes out of the next.
        SetUp();
        c.Setup();
        // Nonzero marks, so that restoring the table can be told from clearing it. Phi_Max lies
        // outside Cam_Data and needs its own mark.
        DS.Cam_Data(5, 17) = 4.25f;
        DS.Cam_Data(11, 17) = -2.5f;
        DS.Phi_Max = 33;
        const auto before = DS.Cam_Data;
        EXPECT_FALSE(Shown(Calculate_Sizing(DS.Followtype)));
        EXPECT_TRUE(DS.Calc_Cancel);
        EXPECT_FALSE(DS.Sized);
        EXPECT_TRUE(DS.Cam_Data == before);
        EXPECT_EQ(DS.Phi_Max, 33);
        std::vector<std::string> texts;
        for (const auto& b : Port->Boxes) texts.push_back(b.Text);
        EXPECT_EQ(texts, c.Boxes);
    }
}

TEST_F(Bad_Geometry, Roller_Larger_Than_The_Sharpest_Convex_Radius) {
    // The sharpest convex stretch lies near the top of the rise (about 2.85 for a 3 prime circle).
    DS.Follow_Rad = 0.05f;
    ASSERT_TRUE(Shown(Calculate_Sizing(Follower_Type::Roller)));
    // The curvature is that of the pitch curve, whatever the roller, so this run supplies the text
    // and angle the later refusal must quote.
    const float rho_min = DS.Rho_Min_Pos;
    // About 2.85 + 0.05 = 2.90 stays below the prime radius of 3, so the refusal cannot be put
    // down to a roller larger than the prime circle.
    ASSERT_LT(rho_min + 0.05f, DS.Prime_Rad);
    const std::string rho_text = DS.Rho_Pos_Angle_Text;
    const float angle = DS.Rho_Min_Pos_Angle;

    DS.Sized = false;
    DS.Follow_Rad = rho_min + 0.05f;
    const auto before = DS.Cam_Data;
    EXPECT_FALSE(Shown(Calculate_Sizing(Follower_Type::Roller)));
    EXPECT_FALSE(DS.Sized);
    EXPECT_TRUE(DS.Cam_Data == before);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(
        Port->Boxes[0].Text,
        "The follower radius is not smaller than the smallest positive radius of curvature (" +
            rho_text + " in at " + FNRoundStr(angle, 2) +
            " deg):\r\nthe cam would be undercut.\r\n\r\nPlease use a smaller follower or "
            "a larger prime circle.");
    EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly + vbExclamation);

    // The same roller running on the outside of the pitch curve does not cut into it.
    Port->Boxes.clear();
    DS.In_Out = 1;
    EXPECT_TRUE(Shown(Calculate_Sizing(Follower_Type::Roller)));
    EXPECT_TRUE(DS.Sized);
}

TEST_F(Bad_Geometry, Arm_Off_The_Cam_And_Zero_Arm_Stop_The_Run) {
    DS.Translating = false;
    // The pivot is 10 from the cam centre, while arm and prime radius span 2 + 2 = 4 and the lift
    // adds 1: the triangle cannot close.
    DS.ArmX = 10, DS.ArmY = 0, DS.ArmRad = 2, DS.Prime_Rad = 2;
    EXPECT_FALSE(Shown(Calculate_Sizing(Follower_Type::Roller)));
    EXPECT_FALSE(DS.Sized);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "Your arm geometry is such that the roller cannot contact the cam");
    // The design's sizing hands the box to its caller and shows nothing itself.
    Port->Boxes.clear();
    const Calc_Outcome outcome = Calculate_Design_Sizing(Follower_Type::Roller);
    EXPECT_EQ(outcome.Status, Calc_Status::Refused);
    EXPECT_EQ(outcome.Message, "Your arm geometry is such that the roller cannot contact the cam");
    EXPECT_EQ(outcome.Notices.size(), 1u);
    EXPECT_TRUE(Port->Boxes.empty());

    // A zero arm on a barrel cam: Calc_Cancel without a box of its own (the screen says
    // "Incompatible dimensions").
    Port->Boxes.clear();
    DS.Camtype = Cam_Kind::Barrel;
    DS.ArmRad = 0;
    EXPECT_FALSE(Shown(Calculate_Sizing(Follower_Type::Roller)));
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Bad_Geometry, Oscillating_Barrel_Retry_Goes_On_Cancel_Stops) {
    DS.Camtype = Cam_Kind::Barrel;
    DS.Translating = false;
    DS.ArmX = -3, DS.ArmY = 1, DS.ArmRad = 3.5f;
    ASSERT_TRUE(Shown(Calculate_Sizing(Follower_Type::Roller)));
    const std::string text = DS.Rho_Pos_Angle_Text;
    // A zero arm found only by the curvature step.
    DS.ArmRad = 0;
    Port->Answers = {vbCancel};
    {
        Said said;
        // Called outside the chain, which would refuse the zero arm before the curvature step
        // could ask.
        AutoRad(Follower_Type::Roller, said);
        Show(said);
    }
    EXPECT_TRUE(DS.Calc_Cancel);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "Hit Retry to continue or Cancel to Abort the calculation");
    EXPECT_EQ(Port->Boxes[0].Style, vbRetryCancel + vbInformation);
    EXPECT_EQ(DS.Rho_Pos_Angle_Text, text);

    Port->Boxes.clear();
    // One answer for each row from 0 to Num_Points, 361 at the one degree step: Retry moves on one
    // row and the question comes again.
    Port->Answers = std::vector<int>(DS.Num_Points + 1, vbRetry);
    {
        Said said;
        AutoRad(Follower_Type::Roller, said);
        Show(said);
    }
    EXPECT_EQ(Port->Boxes.size(), static_cast<size_t>(DS.Num_Points + 1));
    EXPECT_TRUE(DS.Calc_Cancel);
}
} // namespace
