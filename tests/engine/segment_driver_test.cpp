// The segment driver: point store and time bases, the point frame, falls, end values, spread,
// refusal of a zero beta, shaft speed, clearing, range checks and rise/fall labels.
#include "engine/cam_laws.h"
#include "engine_fixture.h"
#include "state/time_base.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

using namespace velmora;

namespace {
class Driver_Test : public Engine_Test {
protected:
    void SetUp() override {
        Engine_Test::SetUp();
        DS.Seg = 1;
        DS.Num_Segments = 1;
        DS.Shift[1] = 0;
    }
    void Store_Unit_Point(float theta) { Store_Point(theta, {1, 1, 1, 1, 1}); }
};

TEST_F(Driver_Test, Store_Point_Scales_Each_Derivative_Once_By_The_Time_Base) {
    struct Case {
        int Time_Base;
        float Omega;
        double V, A, J, P;
    };
    const double w = static_cast<float>(100 * 3.141592654 / 30); // 100 rpm
    const double d = 0.01745329252;
    const Case cases[] = {
        {1, static_cast<float>(w), w, w * w, w * w * w / 1000, w * w * w * w / 1000},
        {2, 7, d, d, d, d},
        {3, 7, 1, 1, 1, 1}};
    for (const Case& c : cases) {
        Use_Speed(c.Time_Base, c.Omega);
        Store_Unit_Point(10);
        EXPECT_NEAR(Cell(2, 10), c.V, 1e-6 * c.V);
        EXPECT_NEAR(Cell(3, 10), c.A, 1e-6 * c.A);
        EXPECT_NEAR(Cell(4, 10), c.J, 1e-6 * c.J);
        EXPECT_NEAR(Cell(17, 10), c.P, 1e-6 * c.P);
    }
    // The published spot values: 100 rpm, a jerk of 1 per radian cubed is about 1.14838 E3/s^3.
    Use_Speed(1, static_cast<float>(w));
    Store_Unit_Point(10);
    EXPECT_NEAR(Cell(4, 10), 1.14838, 1e-5);
}

TEST_F(Driver_Test, Time_Base_Inverses_Undo_The_Table_Factors) {
    const double w = 12.5;
    for (int tb = 1; tb <= 3; ++tb)
        for (int order = 1; order <= 4; ++order) {
            const double table = 3.25 * Table_Factor(order, tb, w);
            EXPECT_NEAR(Table_To_Per_Radian(table, order, tb, w), 3.25, 1e-12);
            EXPECT_NEAR(Table_To_Per_Second(table, order, tb, w), 3.25 * std::pow(w, order),
                        1e-9 * std::pow(w, order));
        }
    // A per-second table holds rates already: a stopped shaft gives them back, never 0/0.
    EXPECT_EQ(Table_To_Per_Second(4.5, 2, 1, 0.0), 4.5);
    EXPECT_EQ(Table_To_Per_Second(4.5, 3, 1, 0.0), 4500.0);
    // A per-degree table value of any order is per radian after one 180/pi.
    EXPECT_NEAR(Table_To_Per_Radian(1, 3, 2, w), 57.29577950560105, 1e-9);
    EXPECT_NEAR(Typed_To_Per_Radian(1, 4, 2, w), 57.29577950560105, 1e-9);
    EXPECT_NEAR(Typed_To_Per_Radian(10, 1, 1, 2), 5, 1e-12);
    EXPECT_EQ(Typed_To_Per_Radian(10, 2, 3, 2), 10);
}

TEST_F(Driver_Test,
       Store_Point_Writes_The_Exact_Angle_At_The_Nearest_Row_And_Never_A_Non_Finite_Value) {
    Use_Step(1);
    Use_Speed(3, 1);
    DS.Shift[1] = 30.3f;
    Store_Unit_Point(2);
    EXPECT_FLOAT_EQ(Cell(0, 32), 32.3f);
    EXPECT_THROW(Store_Point(5, {std::nanf(""), 0, 0, 0, 0}), Run_Time_Error);
    EXPECT_EQ(Cell(1, 35), 0);
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_THROW(Store_Point(6, {0, inf, 0, 0, 0}), Run_Time_Error);
    EXPECT_EQ(Cell(0, 36), 0);
}

TEST_F(Driver_Test, A_Law_Lands_Each_Point_On_Its_Nearest_Row_At_Any_Step) {
    // Steps that are powers of two and steps that are not, after a start angle of 30.3 degrees.
    for (float step : {0.125f, 0.3f, 0.7f, 1.0f}) {
        SCOPED_TRACE(step);
        Use_Step(step);
        Use_Speed(3, 1);
        Lay_Out({{"D", "DW", 30.3f, 0}, {"R", "CF", 100, 1}, {"D", "DW", 229.7f, 1}});
        Calc(2);
        int points = 0;
        for (float theta = 0; theta <= 100; theta += step, ++points) {
            const float angle = theta + 30.3f;
            const int row = static_cast<int>(std::nearbyint(static_cast<double>(angle) / step));
            ASSERT_EQ(Cell(0, row), angle) << "theta " << theta;
        }
        EXPECT_GT(points, 100);
    }
}

TEST_F(Driver_Test, A_Law_That_Overflows_A_Single_Or_The_Table_Stops_There_With_Its_Row_Untouched) {
    Use_Step(1);
    Use_Speed(3, 1);
    // The cycloid's jerk at its first point, 4 pi^2 h / beta^3, is beyond a single for this lift.
    Lay_Out({{"R", "CF", 90, 3e38f}, {"D", "DW", 270, 0}});
    DS.Cam_Data(0, 0) = 7;
    EXPECT_THROW(Calc(1), Run_Time_Error);
    EXPECT_EQ(Cell(0, 0), 7);
    EXPECT_EQ(Cell(1, 0), 0);
    // A segment running past the table's last row stores up to it, then faults.
    const int last = DS.Cam_Data.UBound(2);
    Lay_Out({{"R", "CF", static_cast<float>(last + 10), 1}});
    EXPECT_THROW(Calc(1), Run_Time_Error);
    EXPECT_EQ(Cell(0, last), static_cast<float>(last));
}

TEST_F(Driver_Test,
       An_Uneven_Beta_Stops_At_The_Last_Step_Below_It_And_The_Next_Segment_Starts_There) {
    Use_Step(1);
    Use_Speed(3, 1);
    Lay_Out({{"R", "CF", 30.3f, 1}, {"D", "DW", 329.7f, 1}});
    Calc(1);
    EXPECT_FLOAT_EQ(Cell(0, 30), 30);
    EXPECT_EQ(Cell(0, 31), 0); // not reached by segment 1
    EXPECT_FLOAT_EQ(DS.Shift[2], 30.3f);
    Calc(2);
    EXPECT_FLOAT_EQ(Cell(0, 30), 30.3f); // the dwell's first point lands on the nearest row
    EXPECT_FLOAT_EQ(Cell(0, 31), 31.3f);
}

TEST_F(Driver_Test, A_Fall_Mirrors_The_Rise_Down_To_Its_Base) {
    Use_Step(1);
    Use_Speed(3, 1);
    Lay_Out({{"R", "45", 90, 0.5f, 1}, {"F", "45", 90, 0.5f, 1}});
    Calc(1);
    float rise[4][91];
    for (int col = 1; col <= 4; ++col)
        for (int r = 0; r <= 90; ++r) rise[col - 1][r] = Cell(col, r);
    Calc(2);
    EXPECT_FLOAT_EQ(Cell(1, 90), 1.5f);
    EXPECT_FLOAT_EQ(Cell(1, 180), 1.0f);
    for (int r = 0; r <= 90; ++r) {
        EXPECT_NEAR(Cell(1, 90 + r), 2.5f - rise[0][r], 1e-6);
        for (int col = 2; col <= 4; ++col) EXPECT_FLOAT_EQ(Cell(col, 90 + r), -rise[col - 1][r]);
    }
    // A 3-4-5 fall from 3 to 2 stores 3.0 first and 2.0 last.
    Lay_Out({{"F", "45", 90, 1, 2}});
    Calc(1);
    EXPECT_FLOAT_EQ(Cell(1, 0), 3.0f);
    EXPECT_FLOAT_EQ(Cell(1, 90), 2.0f);
}

TEST_F(Driver_Test, A_Zero_Beta_Is_Refused_For_Every_Law_But_The_Dwell) {
    Use_Step(1);
    Use_Speed(3, 1);
    Lay_Out({{"R", "CF", 0, 1}});
    DS.Cam_Data(1, 0) = 7;
    EXPECT_FALSE(Calc(1));
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "Something wrong - Beta is zero for this segment");
    EXPECT_EQ(Cell(1, 0), 7);
    // A law run directly faults before it stores anything.
    const Law_Frame frame = Frame_Of(1, 1);
    EXPECT_THROW(Run_Cam_Law(Code_Cycloid, 1, 1, frame), Run_Time_Error);
    Run_Cam_Law(Code_Poly_345, 1, 1, frame); // traps and reports under its own name
    EXPECT_NE(Port->Boxes.back().Text.find("Poly_345"), std::string::npos);
    EXPECT_EQ(Cell(1, 0), 7);
    Lay_Out({{"D", "DW", 0, 0.25f}});
    EXPECT_TRUE(Calc(1));
    EXPECT_FLOAT_EQ(Cell(1, 0), 0.25f);
}

TEST_F(Driver_Test, End_Values_Come_From_The_End_Rows_Or_From_Just_Inside_A_Dwell) {
    Use_Step(1);
    Use_Speed(3, 1);
    Lay_Out({{"R", "CF", 90, 1}, {"D", "DW", 2, 1}, {"F", "CF", 268, 1}});
    Calc(1);
    EXPECT_FLOAT_EQ(DS.Firstlast(1, 1, 0), 0);
    EXPECT_FLOAT_EQ(DS.Firstlast(1, 2, 0), 1);
    DS.Cam_Data(1, 91) = 0.75f; // the dwell's middle row, read for both of its ends
    DS.Seg = 2;
    Segment_Results(DS.Seg);
    EXPECT_FLOAT_EQ(DS.Firstlast(2, 1, 0), 0.75f);
    EXPECT_FLOAT_EQ(DS.Firstlast(2, 2, 0), 0.75f);
    // An open end position takes the lift from the stored end displacement.
    DS.End_Position_Open = true;
    DS.Seg = 1;
    DS.Cam_Data(1, 90) = 1.25f;
    Segment_Results(DS.Seg);
    EXPECT_FLOAT_EQ(DS.Lift, 1.25f);
}

TEST_F(Driver_Test, Calc_Segment_Refreshes_Liftmax_And_Leaves_Polynomial_And_Spline_Rows_Alone) {
    Use_Step(1);
    Use_Speed(3, 1);
    Lay_Out({{"R", "CF", 180, 2, -0.5f}, {"P", "PO", 180, 0}});
    Calc(1);
    // Rows 1 to 360: row 0 (exactly -0.5) stands for row 360 and is not scanned.
    EXPECT_NEAR(DS.Liftmax, 2, 1e-5);
    DS.Cam_Data(1, 200) = 9;
    Calc(2);
    EXPECT_EQ(Cell(1, 200), 9);
    EXPECT_NEAR(DS.Liftmax, 9.5f, 1e-5);
    // Both extremes start from row 1.
    EXPECT_NEAR(Column_Extremes(DS.Cam_Data, 1, 170, 180), 2, 1e-5);
}

TEST_F(Driver_Test, Column_Extremes_Lane_Scan_Gives_What_The_One_By_One_Scan_Gives) {
    // The lane-wise scan against the scan a build without SSE2 runs, over runs shorter and
    // longer than the sixteen lanes, with NaNs, signed zeros and infinities among the values.
    std::mt19937 random(20261217);
    std::uniform_real_distribution<float> value(-1000, 1000);
    const float specials[] = {std::numeric_limits<float>::quiet_NaN(), 0.0f, -0.0f,
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity()};
    VB_Array2<float> table(0, 2, 0, 100);
    for (int trial = 0; trial < 400; ++trial) {
        for (int r = 0; r <= 100; ++r) {
            const unsigned pick = random() % 12;
            table(1, r) = pick < 5 ? specials[pick] : value(random);
        }
        const int from = static_cast<int>(random() % 60),
                  to = from + static_cast<int>(random() % 41);
        const float lanes = Column_Extremes(table, 1, from, to);
        const float plain = Column_Extremes_One_By_One(table, 1, from, to);
        SCOPED_TRACE("rows " + std::to_string(from) + " to " + std::to_string(to));
        if (std::isnan(plain))
            EXPECT_TRUE(std::isnan(lanes));
        else
            EXPECT_EQ(std::bit_cast<std::uint32_t>(lanes), std::bit_cast<std::uint32_t>(plain));
    }
}

TEST_F(Driver_Test, Half_Laws_Need_A_Known_Half) {
    Use_Step(1);
    Use_Speed(3, 1);
    Lay_Out({{"R", "C1", 90, 1}});
    DS.Which_half[1] = 3;
    DS.Cam_Data(1, 45) = 4;
    Calc(1);
    EXPECT_EQ(Cell(1, 45), 4);
    // Choosing the first half after SHM Full, then SHM Full again, leaves Which_half 1.
    Apply_Program(DS, 1, Program_Entry_Of("SF"));
    Apply_Program(DS, 1, Program_Entry_Of("c1"));
    EXPECT_EQ(DS.Full_Half[1], 2);
    EXPECT_EQ(DS.Which_half[1], 1);
    Apply_Program(DS, 1, Program_Entry_Of("SF"));
    EXPECT_EQ(DS.Full_Half[1], 1);
    EXPECT_EQ(DS.Which_half[1], 1);
    EXPECT_EQ(Program_List_Text(3), "C1 - Cycloid 1st Half ");
    EXPECT_EQ(DS.Seg_Description[1], "SF - SHM Full");
}

TEST_F(Driver_Test, Shaft_Speed_Comes_From_The_Typed_Rpm_And_Zero_Is_Replaced) {
    DS.InputData.txt_Omega = "100";
    Show(Check_Omega());
    EXPECT_NEAR(DS.Omega, 10.47197551, 1e-5);
    EXPECT_TRUE(Port->Boxes.empty());
    for (const char* text : {"abc", "0", ""}) {
        Port->Boxes.clear();
        Show(Check_Omega(text));
        EXPECT_EQ(DS.Omega, 1.0f);
        EXPECT_EQ(DS.Omega_Squared, 1.0f);
        ASSERT_EQ(Port->Boxes.size(), 1u);
        EXPECT_EQ(Port->Boxes[0].Text, " Shaft Omega cannot be zero - Please check");
        EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly + vbExclamation);
    }
}

TEST_F(Driver_Test, Clearing_Keeps_The_External_Force_Curve_And_The_Accumulated_Torque) {
    Use_Step(1);
    Use_Speed(3, 1);
    DS.Motion = false;
    Lay_Out({{"R", "CF", 360, 1, 2}});
    Calc(1);
    EXPECT_TRUE(DS.Ext_Force_Calc);
    EXPECT_FLOAT_EQ(Cell(44, 360), 3);
    EXPECT_FLOAT_EQ(DS.Data_Row44(360), 3);
    DS.Cam_Data(8, 5) = 4;
    DS.Torque_Start_Fresh = false;
    Clear_Columns(DS.Num_Points, DS.Max_Cols, 1);
    EXPECT_FLOAT_EQ(Cell(44, 360), 3);
    EXPECT_EQ(Cell(1, 360), 0);
    EXPECT_EQ(Cell(8, 5), 4);
    DS.Torque_Start_Fresh = true;
    Fill_Cam_Angles(DS.Num_Points, DS.Max_Cols);
    EXPECT_EQ(Cell(8, 5), 0);
    EXPECT_FLOAT_EQ(Cell(0, 359), 359);
    EXPECT_FLOAT_EQ(Cell(44, 180), DS.Data_Row44(180));
}

TEST_F(Driver_Test, Check_Input_Includes_Its_Ends_And_Is_Quiet_While_A_File_Is_Read) {
    EXPECT_TRUE(Shown(CheckInput(0, 0, 360, "Beta cannot be > 360 or < 0")));
    EXPECT_TRUE(Shown(CheckInput(360, 0, 360, "Beta cannot be > 360 or < 0")));
    EXPECT_FALSE(Shown(CheckInput(360.5f, 0, 360, "Beta cannot be > 360 or < 0")));
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "Beta cannot be > 360 or < 0");
    DS.Quiet_Input = true;
    EXPECT_FALSE(Shown(CheckInput(-1, 0, 360, "Beta cannot be > 360 or < 0")));
    EXPECT_EQ(Port->Boxes.size(), 1u);
}

TEST_F(Driver_Test, Descriptions_Take_Their_Rise_Fall_Word_And_Law_Number_Once) {
    Use_Step(1);
    Use_Speed(3, 1);
    Lay_Out({{"R", "45", 90, 1}, {"F", "DU", 90, 1}, {"D", "DW", 180, 0}});
    Calc_All();
    Label_Rise_Fall();
    Calc_All();
    Label_Rise_Fall();
    EXPECT_EQ(DS.Seg_Description[1], "45 - 345 Poly 5 rise");
    EXPECT_EQ(DS.Seg_Description[2], "DU - Dudley 14 fall");
    EXPECT_EQ(DS.Seg_Description[3], "DW - Dwell");
}
} // namespace

namespace {
TEST_F(Driver_Test, An_Open_Polynomial_End_Does_Not_Leak_Into_The_Next_Law_Segment) {
    Use_Step(1);
    Use_Speed(3, 1);
    Lay_Out({{"R", "CF", 90, 1}, {"D", "DW", 270, 1}});
    DS.End_Position_Open = true; // left by an earlier polynomial segment
    DS.Cam_Data(1, 90) = 5;
    Calc(1);
    EXPECT_FLOAT_EQ(DS.Lift, 1);
    EXPECT_FALSE(DS.End_Position_Open);
}
} // namespace
