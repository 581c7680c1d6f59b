// The continuity check on a smooth program, on programs broken at a joint or at the closing
// joint, and at the tolerance's edge.
#include "engine/continuity.h"
#include "engine_fixture.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {
class Continuity_Test : public Engine_Test {
protected:
    void SetUp() override {
        Engine_Test::SetUp();
        Use_Step(1);
        Use_Speed(1, 10);
    }
    void Check() { ContinuityCheck(DS.Firstlast, DS.Num_Segments, ok, jump); }
    bool ok = false;
    std::array<float, 3> jump{9, 9, 9};
};

TEST_F(Continuity_Test, A_Smooth_Rise_Dwell_Fall_Dwell_Program_Passes) {
    Lay_Out({{"R", "CF", 90, 1}, {"D", "DW", 90, 1}, {"F", "MS", 90, 1}, {"D", "DW", 90, 0}});
    Calc_All();
    Check();
    EXPECT_TRUE(ok);
    for (float j : jump) EXPECT_LT(j, 1e-3);
}

TEST_F(Continuity_Test, A_Jump_In_Acceleration_Is_Found_At_Its_Joint) {
    // The harmonic fall starts and ends with acceleration pi^2 h / (2 beta^2); the cycloid and
    // the dwell around it have none. With beta pi/2 and omega 10: a jump of 200 per second^2.
    Lay_Out({{"R", "CF", 90, 1}, {"F", "SF", 90, 1}, {"D", "DW", 180, 0}});
    Calc_All();
    Check();
    EXPECT_FALSE(ok);
    EXPECT_NEAR(jump[2], 200, 0.2);
    EXPECT_LT(jump[0], 1e-3);
    EXPECT_LT(jump[1], 1e-3);
}

TEST_F(Continuity_Test, The_Closing_Joint_Counts_And_Jerk_Does_Not) {
    DS.Num_Segments = 2;
    DS.Firstlast.Clear();
    DS.Firstlast(1, 2, 0) = DS.Firstlast(2, 1, 0) = 1; // the segments meet
    DS.Firstlast(2, 2, 0) = 0.5f;                      // but end away from the start
    DS.Firstlast(1, 2, 3) = 50;                        // a jerk jump alone
    Check();
    EXPECT_FALSE(ok);
    EXPECT_FLOAT_EQ(jump[0], 0.5f);
    DS.Firstlast(2, 2, 0) = 0.0005f;
    Check();
    EXPECT_TRUE(ok);
    EXPECT_FLOAT_EQ(jump[0], 0.0005f);
    DS.Firstlast(2, 2, 2) = 0.002f;
    Check();
    EXPECT_FALSE(ok);
    EXPECT_FLOAT_EQ(jump[2], 0.002f);
}

TEST_F(Continuity_Test, One_Segment_Is_Compared_With_Itself) {
    DS.Num_Segments = 1;
    DS.Firstlast.Clear();
    DS.Firstlast(1, 2, 1) = 0.25f;
    Check();
    EXPECT_FALSE(ok);
    EXPECT_FLOAT_EQ(jump[1], 0.25f);
}
} // namespace
