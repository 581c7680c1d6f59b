// Polynomial segments from typed boundary conditions: the 3-4-5 and the straight line come back,
// the scaling of every time base, the Lift rule, the description, and the failures with their
// exact texts, after which nothing is computed.
#include "engine/poly_segments.h"
#include "engine_fixture.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace velmora;

namespace {
struct Condition {
    int Row, Order;
    std::string Text;
};

class Poly_Test : public Engine_Test {
protected:
    void SetUp() override {
        Engine_Test::SetUp();
        Use_Step(1);
        Use_Speed(3, 1);
    }
    // A program of one polynomial segment of the given beta with these conditions.
    void Conditions(float beta, int count, const std::vector<Condition>& conditions,
                    const std::vector<std::pair<int, std::string>>& angles = {}) {
        Lay_Out({{"P", "PO", beta, 0}, {"D", "DW", 360 - beta, 0}});
        DS.Lift = 0;
        // A character, not a one-letter literal: GCC 12 at -O3 warns falsely (-Wrestrict).
        DS.No_of_Conditions[1] = ' ' + std::to_string(count);
        VB_Array2<std::string>* column[] = {&DS.S_boundary_cond, &DS.V_boundary_cond,
                                            &DS.A_boundary_cond, &DS.J_boundary_cond,
                                            &DS.Pbound,          &DS.T_boundary_cond};
        for (VB_Array2<std::string>* texts : column) texts->Clear();
        for (const Condition& c : conditions) (*column[c.Order])(1, c.Row) = c.Text;
        for (const auto& [row, text] : angles) DS.T_boundary_cond(1, row) = text;
    }
};

TEST_F(Poly_Test, Six_Conditions_Give_The_Three_Four_Five_Polynomial_In_Every_Time_Base) {
    for (int tb = 1; tb <= 3; ++tb) {
        Use_Speed(tb, 9);
        Conditions(90, 6,
                   {{0, 0, "0"}, {0, 1, "0"}, {0, 2, "0"}, {9, 0, "2"}, {9, 1, "0"}, {9, 2, "0"}});
        ASSERT_TRUE(Shown(Solve_Polynomial_Segment(DS, 1)));
        const double expected[] = {0, 0, 0, 20, -30, 12};
        for (int j = 1; j <= 6; ++j) EXPECT_NEAR(DS.Coefficient(j, 1), expected[j - 1], 1e-4);
        EXPECT_FLOAT_EQ(DS.Coefficient(0, 1), 6);
        EXPECT_FLOAT_EQ(DS.Power(6, 1), 5);
        float poly[5][91];
        for (int col = 1; col <= 4; ++col)
            for (int r = 0; r <= 90; ++r) poly[col - 1][r] = Cell(col, r);
        Lay_Out({{"R", "45", 90, 2}, {"D", "DW", 270, 0}});
        Calc(1);
        for (int col = 1; col <= 4; ++col)
            for (int r = 0; r <= 90; ++r)
                EXPECT_NEAR(poly[col - 1][r], Cell(col, r), 2e-5 * (1 + std::fabs(Cell(col, r))))
                    << "column " << col << " row " << r << " time base " << tb;
    }
}

TEST_F(Poly_Test, Two_Positions_Give_A_Straight_Line) {
    Conditions(60, 2, {{0, 0, "0.5"}, {9, 0, "1.5"}});
    ASSERT_TRUE(Shown(Solve_Polynomial_Segment(DS, 1)));
    const double b = 60 / 57.29577950560105;
    for (int r = 0; r <= 60; r += 5) {
        EXPECT_NEAR(Cell(1, r), 0.5 + r / 60.0, 1e-6);
        EXPECT_NEAR(Cell(2, r), 1 / b, 1e-5);
        for (int col : {3, 4, 17}) EXPECT_EQ(Cell(col, r), 0);
    }
    EXPECT_EQ(DS.Seg_Description[1], "PO - Polynomial1");
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Poly_Test, Typed_Derivatives_Are_Scaled_By_The_Time_Base) {
    // Per second with omega 2 and beta 1 rad a velocity of 10 enters as 5; per radian as 10;
    // per degree the table's convention: 10 per degree-unit is 10 * 180/pi per radian.
    const float beta = static_cast<float>(57.29577950560105);
    struct Case {
        int Time_Base;
        double Entered;
    };
    for (const Case c : {Case{1, 5}, Case{3, 10}, Case{2, 10 * 57.29577950560105}}) {
        Use_Speed(c.Time_Base, 2);
        Conditions(beta, 2, {{0, 0, "0"}, {0, 1, "10"}});
        DS.Beta_Rad[1] = 1;
        Shown(Solve_Polynomial_Segment(DS, 1));
        EXPECT_NEAR(DS.BC(2, 1), c.Entered, 1e-4 * c.Entered) << c.Time_Base;
        EXPECT_FLOAT_EQ(DS.Boundary(2, 1), 10);
        EXPECT_FLOAT_EQ(DS.Constraints(2, 3), 10);
    }
    // The table then shows the typed velocity again, per second and per degree alike.
    EXPECT_NEAR(Cell(2, 0), 10, 1e-4);
    Use_Speed(1, 2);
    Conditions(beta, 2, {{0, 0, "0"}, {0, 1, "10"}});
    DS.Beta_Rad[1] = 1;
    Shown(Solve_Polynomial_Segment(DS, 1));
    EXPECT_NEAR(Cell(2, 0), 10, 1e-4);
}

TEST_F(Poly_Test, Interior_Conditions_Are_Taken_At_Their_Angles_Only_When_The_Angle_Is_Given) {
    Conditions(90, 3, {{0, 0, "0"}, {9, 0, "0"}, {4, 0, "1"}, {5, 0, "7"}}, {{4, "45"}});
    ASSERT_TRUE(Shown(Solve_Polynomial_Segment(DS, 1)));
    EXPECT_FLOAT_EQ(DS.Theta_Normalized(3, 1), 0.5f);
    EXPECT_NEAR(Cell(1, 45), 1, 1e-6); // the parabola 4x(1-x) through the interior point
    EXPECT_NEAR(Cell(1, 30), 4 * (1 / 3.0) * (2 / 3.0), 1e-6);
    EXPECT_FLOAT_EQ(DS.Constraints(3, 1), 45);
    // The Lift rule: a position above the lift raises it; the condition keeps its value.
    EXPECT_FLOAT_EQ(DS.Lift, 1);
    EXPECT_FLOAT_EQ(DS.BC(3, 1), 1);
}

TEST_F(Poly_Test, A_Count_Mismatch_Is_Reported_And_Nothing_Is_Computed) {
    Conditions(90, 6, {{0, 0, "0"}, {0, 1, "0"}, {0, 2, "0"}, {9, 0, "1"}, {9, 1, "0"}});
    DS.Cam_Data(1, 45) = 3;
    EXPECT_FALSE(Shown(Solve_Polynomial_Segment(DS, 1)));
    EXPECT_FALSE(DS.Bounds_Solved);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "Something wrong - Have input different number of boundary conditions than "
              "specified");
    EXPECT_EQ(Port->Boxes[0].Title, "VELMORA");
    EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly);
    EXPECT_EQ(Cell(1, 45), 3);
}

TEST_F(Poly_Test, A_Singular_System_Gives_Both_Solver_Messages_And_Keeps_The_Old_Result) {
    Conditions(90, 6,
               {{0, 0, "0"}, {0, 1, "0"}, {0, 2, "0"}, {9, 0, "2"}, {9, 1, "0"}, {9, 2, "0"}});
    ASSERT_TRUE(Shown(Solve_Polynomial_Segment(DS, 1)));
    const float before = Cell(1, 45), c4 = DS.Coefficient(4, 1);
    // A position at the start and an acceleration at the end, of a straight line: a zero row.
    Conditions(90, 2, {{0, 0, "0"}, {9, 2, "1"}});
    EXPECT_FALSE(Shown(Solve_Polynomial_Segment(DS, 1)));
    ASSERT_EQ(Port->Boxes.size(), 2u);
    EXPECT_EQ(Port->Boxes[0].Text, "There is a zero value on diagonal in column 2");
    EXPECT_EQ(Port->Boxes[1].Text,
              " There has been an error in the calculation of your polynomial coefficients - "
              "Check your boundary condition data");
    EXPECT_EQ(Port->Boxes[1].Title, "VELMORA");
    EXPECT_FALSE(DS.Bounds_Solved);
    EXPECT_EQ(Cell(1, 45), before);
    EXPECT_EQ(DS.Coefficient(4, 1), c4);
}

TEST_F(Poly_Test, A_Zero_Beta_Is_Refused_Before_Anything_Is_Stored) {
    Conditions(0, 3, {{0, 0, "0"}, {9, 0, "1"}, {3, 1, "1"}}, {{3, "10"}});
    DS.Cam_Data(1, 0) = 5;
    EXPECT_FALSE(Shown(Solve_Polynomial_Segment(DS, 1)));
    ASSERT_GE(Port->Boxes.size(), 2u);
    EXPECT_EQ(Port->Boxes[0].Text, "Something wrong - Beta is zero for this segment");
    EXPECT_EQ(Port->Boxes.back().Text, "Something wrong - Beta is zero for this segment");
    EXPECT_EQ(Cell(1, 0), 5);
}

TEST_F(Poly_Test, A_Half_Degree_Step_Evaluates_Every_Point_And_The_Degree_Is_Appended_Once) {
    Use_Step(0.5f);
    Conditions(25, 6,
               {{0, 0, "0"}, {0, 1, "0"}, {0, 2, "0"}, {9, 0, "1"}, {9, 1, "0"}, {9, 2, "0"}});
    ASSERT_TRUE(Shown(Solve_Polynomial_Segment(DS, 1)));
    ASSERT_TRUE(Shown(Solve_Polynomial_Segment(DS, 1)));
    for (int r = 0; r <= 50; ++r) EXPECT_FLOAT_EQ(Cell(0, r), r * 0.5f);
    EXPECT_FLOAT_EQ(Cell(1, 50), 1);
    EXPECT_EQ(DS.Seg_Description[1], "PO - Polynomial5");
    // An open end position: the lift comes from the computed end.
    Conditions(25, 2, {{0, 0, "0"}, {0, 1, "1"}});
    ASSERT_TRUE(Shown(Solve_Polynomial_Segment(DS, 1)));
    EXPECT_TRUE(DS.End_Position_Open);
    EXPECT_FLOAT_EQ(DS.Lift, Cell(1, 50));
    EXPECT_EQ(DS.Seg_Description[1], "PO - Polynomial1");
}
} // namespace
