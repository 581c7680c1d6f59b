// B-spline segments: with as many conditions as the order the spline is the single polynomial;
// with interior knots it meets its conditions and stays smooth; the time bases, the external
// force, and the refusals (bad knots, a singular collocation) that leave the table as it was.
#include "engine/bspline_segments.h"
#include "engine/poly_segments.h"
#include "engine_fixture.h"
#include "support/shown.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace velmora;

namespace {
class Spline_Test : public Engine_Test {
protected:
    void SetUp() override {
        Engine_Test::SetUp();
        Use_Step(1);
        Use_Speed(3, 1);
    }
    // One spline segment of the given beta, then a dwell; conditions as (row, order, text).
    void Conditions(float beta, const std::vector<std::tuple<int, int, std::string>>& conditions,
                    const std::vector<std::pair<int, std::string>>& angles = {}) {
        Lay_Out({{"S", "BS", beta, 0}, {"D", "DW", 360 - beta, 0}});
        VB_Array2<std::string>* column[] = {&DS.S_boundary_cond, &DS.V_boundary_cond,
                                            &DS.A_boundary_cond, &DS.J_boundary_cond, &DS.Pbound};
        for (auto* texts : column) texts->Clear();
        DS.T_boundary_cond.Clear();
        for (const auto& [row, order, text] : conditions) (*column[order])(1, row) = text;
        for (const auto& [row, text] : angles) DS.T_boundary_cond(1, row) = text;
        DS.Seg = 1;
        DS.Lift = 0;
        DS.Num_Conds = static_cast<int>(conditions.size());
        Show(Poly_Bounds_Setup(DS, DS.Seg));
        ASSERT_TRUE(DS.Bounds_Solved);
    }
    int Spline(int order) {
        DS.Orders[1] = order;
        DS.Number_of_Knots[1] = order + DS.Num_Conds;
        DS.Interior_Knots[1] = DS.Num_Conds - order;
        New_Spline(DS, DS.Seg);
        return Shown_Result(CalcSplines(DS, DS.Seg)).Failing_Column;
    }
};

const std::vector<std::tuple<int, int, std::string>> Rise_345 = {
    {0, 0, "0"}, {0, 1, "0"}, {0, 2, "0"}, {9, 0, "2"}, {9, 1, "0"}, {9, 2, "0"}};

TEST_F(Spline_Test, Order_Equal_To_The_Condition_Count_Is_The_Single_Polynomial) {
    for (int tb = 1; tb <= 3; ++tb) {
        Use_Speed(tb, 6);
        Conditions(90, Rise_345);
        EXPECT_EQ(Spline(6), 0);
        EXPECT_TRUE(DS.Splines_Calculated[1]);
        EXPECT_TRUE(DS.Calculated);
        float spline[5][91];
        for (int col = 1; col <= 4; ++col)
            for (int r = 0; r <= 90; ++r) spline[col - 1][r] = Cell(col, r);
        ASSERT_TRUE(Shown(Solve_Poly(DS, DS.Seg)));
        for (int col = 1; col <= 4; ++col)
            for (int r = 0; r <= 90; ++r)
                EXPECT_NEAR(spline[col - 1][r], Cell(col, r), 1e-4 * (1 + std::fabs(Cell(col, r))))
                    << "column " << col << " row " << r << " time base " << tb;
    }
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Spline_Test, A_Fault_While_Storing_The_Rows_Is_Reported_And_Not_Taken_For_A_Solved_Spline) {
    // At 10^12 rad/s the 3-4-5 ping, about 360 h / beta^4 omega^4 / 1000, is beyond a single.
    Use_Speed(1, 1e12f);
    Conditions(90, Rise_345);
    EXPECT_EQ(Spline(6), -1);
    EXPECT_FALSE(DS.Splines_Calculated[1]);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_NE(Port->Boxes[0].Text.find("CalcSplines"), std::string::npos);
}

TEST_F(Spline_Test, Interior_Knots_Meet_The_Conditions_And_Keep_The_Curve_Smooth) {
    // Eight conditions, order 5: three interior knots, continuous through the jerk.
    Conditions(120,
               {{0, 0, "0"},
                {0, 1, "0"},
                {0, 2, "0"},
                {9, 0, "1"},
                {9, 1, "0"},
                {9, 2, "0"},
                {3, 0, "0.3"},
                {6, 0, "0.8"}},
               {{3, "40"}, {6, "80"}});
    ASSERT_EQ(Spline(5), 0);
    EXPECT_FLOAT_EQ(DS.Knots(6, 1), 30);
    EXPECT_FLOAT_EQ(DS.Knots(8, 1), 90);
    EXPECT_NEAR(Cell(1, 0), 0, 1e-6);
    EXPECT_NEAR(Cell(1, 40), 0.3, 1e-5);
    EXPECT_NEAR(Cell(1, 80), 0.8, 1e-5);
    EXPECT_NEAR(Cell(1, 120), 1, 1e-5);
    for (int col : {2, 3}) {
        EXPECT_NEAR(Cell(col, 0), 0, 1e-4);
        EXPECT_NEAR(Cell(col, 120), 0, 1e-4);
    }
    // Across each interior knot the acceleration moves by no more than a step's worth.
    for (int knot : {30, 60, 90}) {
        const double slope = std::fabs(Cell(3, knot + 2) - Cell(3, knot + 1));
        EXPECT_LT(std::fabs(Cell(3, knot + 1) - Cell(3, knot)), 3 * slope + 1e-3) << knot;
    }
}

TEST_F(Spline_Test, A_Per_Second_Velocity_Condition_Shows_Again_In_The_Table) {
    Use_Speed(1, 12);
    Conditions(90, {{0, 0, "0"}, {0, 1, "5"}, {9, 0, "1"}, {9, 1, "0"}});
    ASSERT_EQ(Spline(4), 0);
    EXPECT_NEAR(Cell(2, 0), 5, 1e-4);
    // Per degree the typed value is in the table's own convention as well.
    Use_Speed(2, 12);
    Conditions(90, {{0, 0, "0"}, {0, 1, "0.01"}, {9, 0, "1"}, {9, 1, "0"}});
    ASSERT_EQ(Spline(4), 0);
    EXPECT_NEAR(Cell(2, 0), 0.01, 1e-7);
}

TEST_F(Spline_Test, Bad_Knots_Or_Orders_Are_Refused_And_The_Table_Keeps_Its_Rows) {
    Conditions(90, Rise_345);
    DS.Cam_Data(1, 45) = 7;
    EXPECT_EQ(Spline(7), -1);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "Order must be an integer from 1 to 6 for this design");
    EXPECT_EQ(Spline(27), -1);
    DS.Orders[1] = 4;
    DS.Number_of_Knots[1] = 10;
    DS.Interior_Knots[1] = 2;
    New_Spline(DS, DS.Seg);
    DS.Knots(5, 1) = 60;
    DS.Knots(6, 1) = 30;
    EXPECT_EQ(Shown_Result(CalcSplines(DS, DS.Seg)).Failing_Column, -1);
    EXPECT_EQ(Port->Boxes.back().Text,
              "Knot locations must lie between 0 and 90 degrees, in ascending order from left "
              "to right");
    DS.Knots(5, 1) = 30;
    DS.Knots(6, 1) = 95;
    EXPECT_EQ(Shown_Result(CalcSplines(DS, DS.Seg)).Failing_Column, -1);
    EXPECT_EQ(Cell(1, 45), 7);
    EXPECT_FALSE(DS.Splines_Calculated[1]);
    // Equal interior knots are accepted.
    DS.Knots(6, 1) = 30;
    EXPECT_TRUE(Shown_Result(CalcSplines(DS, DS.Seg)).Solved());
    // 40 conditions need an order of at least 23.
    DS.Num_Conds = 40;
    DS.Orders[1] = 22;
    EXPECT_EQ(Knot_Fault(DS, 1),
              "Order must be at least 23 for this design: at most 17 interior knots are allowed");
}

TEST_F(Spline_Test, A_Singular_Collocation_Reports_The_Column_And_Keeps_The_Table) {
    Conditions(90, {{0, 0, "0"}, {0, 1, "0"}, {9, 0, "1"}, {9, 1, "0"}, {3, 0, "0.5"}},
               {{3, "0.2"}}); // the interior position lands on the start row
    DS.Cam_Data(1, 45) = 7;
    const int flag = Spline(4);
    EXPECT_GT(flag, 0);
    EXPECT_EQ(Port->Boxes.back().Text,
              "There is a zero value on diagonal in column " + std::to_string(flag));
    EXPECT_EQ(Cell(1, 45), 7);
    EXPECT_FALSE(DS.Splines_Calculated[1]);
}

TEST_F(Spline_Test, An_External_Force_Spline_Fills_Column44) {
    DS.Motion = false;
    Conditions(90, Rise_345);
    ASSERT_EQ(Spline(6), 0);
    EXPECT_TRUE(DS.Ext_Force_Calc);
    EXPECT_FLOAT_EQ(Cell(44, 90), 2);
    EXPECT_FLOAT_EQ(DS.Data_Row44(45), Cell(1, 45));
}
} // namespace

namespace {
TEST_F(Spline_Test, The_Order_Help_Names_The_Condition_Count) {
    DS.Num_Conds = 7;
    Show(Order_Help(DS.Num_Conds));
    ASSERT_EQ(Port->Boxes.size(), 1u);
    const std::string& text = Port->Boxes[0].Text;
    EXPECT_NE(text.find("which for this design is 7. \r"), std::string::npos);
    const std::string end = "value to be accepted.\r";
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
    EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly + vbQuestion);
}
} // namespace

TEST_F(Spline_Test, The_Work_Table_Exists_Only_While_A_Spline_Needs_It) {
    // A new table size drops the work table (2.4 MB at the finest step); the first spline makes
    // it again for the current point count, and the basis values it holds sum to 1 at a row.
    Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
    EXPECT_EQ(DS.Spline_Work.UBound(3), -1);
    Conditions(90, Rise_345);
    EXPECT_EQ(DS.Spline_Work.UBound(3), -1);
    ASSERT_EQ(Spline(4), 0);
    EXPECT_EQ(DS.Spline_Work.UBound(1), 4);
    EXPECT_EQ(DS.Spline_Work.UBound(2), 40);
    EXPECT_EQ(DS.Spline_Work.UBound(3), DS.Num_Points);
    double sum = 0;
    for (int i = 1; i <= DS.Num_Conds; ++i) sum += DS.Spline_Work(0, i, 45);
    EXPECT_NEAR(sum, 1.0, 1e-6);
}
