// Tests of the shared numeric and text routines against hand-worked values: the arc functions at
// the ends of their domain, the polar angle in every quadrant, the linear solver with its zero
// pivots, rounding halves, grouped texts under both number formats, flywheel areas, file titles.
#include "state/numeric.h"

#include "state/constants.h"
#include "support/error_number.h"
#include "support/fresh_state.h"

#include <cmath>
#include <limits>
#include <optional>

using namespace velmora;

namespace {
// The triangle and elimination routines with what they said shown, as their callers show it.
std::optional<double> Side(double a, double b, double gamma) {
    Said said;
    const auto side = CosineLaw_Side(a, b, gamma, said);
    Show(said);
    return side;
}
std::optional<Angle_Pair> Angle(double a, double b, double c) {
    Said said;
    const auto angle = CosineLaw_Angle(a, b, c, said);
    Show(said);
    return angle;
}
int Solve(int n, VB_Array2<double>& A, VB_Array1<double>& B) {
    Said said;
    const int column = SimQ(n, A, B, said);
    Show(said);
    return column;
}
} // namespace

namespace {

using Numeric = Fresh_State;

} // namespace

TEST_F(Numeric, Arc_Functions_At_The_Ends_Of_Their_Domain) {
    EXPECT_EQ(FNArcCos(1), 0.0);
    EXPECT_EQ(FNArcCos(-1), 3.141592654);
    EXPECT_EQ(FNArcSin(1), 1.570796327);
    EXPECT_EQ(FNArcSin(-1), -1.570796327);
    // pi/2 - atan(0.5 / sqrt(0.75)) = pi/2 - pi/6 within the 10-digit constants.
    EXPECT_NEAR(FNArcCos(0.5f), 1.047197551, 1e-8);
    EXPECT_FALSE(DS.Calc_Cancel);
    for (float x : {1.0001f, -1.5f, std::numeric_limits<float>::quiet_NaN()}) {
        DS.Calc_Cancel = false;
        EXPECT_EQ(FNArcCos(x), 0.0) << x;
        EXPECT_TRUE(DS.Calc_Cancel) << x;
        DS.Calc_Cancel = false;
        EXPECT_EQ(FNArcSin(x), 0.0) << x;
        EXPECT_TRUE(DS.Calc_Cancel) << x;
    }
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Numeric, Polar_Angle_Runs_From_Minus_A_Quarter_To_Three_Quarters_Of_A_Turn) {
    struct Case {
        float x, y;
        double degrees;
    };
    const Case cases[] = {{0, 0, 0},    {1, 0, 0},    {0, 1, 90},    {-1, 0, 180},
                          {0, -1, -90}, {1, -1, -45}, {-1, -1, 225}, {-1, 1, 135}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Atan2D(c.x, c.y), c.degrees, 2e-7) << c.x << "," << c.y;
        EXPECT_NEAR(Atan2(c.x, c.y), c.degrees * Deg_To_Rad, 1e-9) << c.x << "," << c.y;
    }
    EXPECT_EQ(Atan2(-1, 0), 3.141592654);
    const Polar_Form p = Cart_to_Polar(-3, 4);
    EXPECT_EQ(p.R, 5.0);
    EXPECT_NEAR(p.Theta_Deg, 126.869897645844, 1e-5); // 180 - atan(4/3), the radians held single
}

TEST_F(Numeric, Triangles_And_Rotation) {
    EXPECT_NEAR(Side(3, 4, Half_Pi).value_or(0), 5, 1e-6);
    // 2 and 3 with the angle between them at 180 degrees: c = 5 exactly.
    EXPECT_NEAR(Side(2, 3, Pi).value_or(0), 5, 1e-6);
    const auto right = Angle(5, 3, 4);
    ASSERT_TRUE(right.has_value());
    EXPECT_NEAR(right->Deg, 90, 1e-6);
    EXPECT_NEAR(right->Rad, Half_Pi, 1e-9);
    EXPECT_TRUE(Port->Boxes.empty());

    EXPECT_FALSE(Angle(5, 0, 4).has_value());
    EXPECT_TRUE(DS.Calc_Cancel);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "Are trying to divide by negative number in Sub CosineLaw_Angle; check your data");
    EXPECT_EQ(Port->Boxes[0].Style, vbExclamation);

    const Plane_Point q = Rotate(2, 0, 30, 3);
    EXPECT_NEAR(q.X, 0, 1e-6);
    EXPECT_NEAR(q.Y, 2, 1e-6);
    // (1, 1) turned back by 45 degrees lies on the x axis at sqrt 2.
    const Plane_Point back = Rotate(1, 1, 45, -1);
    EXPECT_NEAR(back.X, std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(back.Y, 0, 1e-6);
    const Plane_Point on_line = Line_Point(1, 2, 0.5f, -1, 4);
    EXPECT_EQ(on_line.X, 3.0f);
    EXPECT_EQ(on_line.Y, -2.0f);
}

TEST_F(Numeric, Modulo_Forms) {
    EXPECT_EQ(Modulo(370, 360), 10);
    EXPECT_EQ(Modulo(-10, 360), -10);
    EXPECT_EQ(Modulo(-400, -360), -400); // a <= b: no wrap
    EXPECT_FLOAT_EQ(FN_Modulo(-10, 360), 350);
    EXPECT_FLOAT_EQ(FN_Modulo(725, 360), 5);
    EXPECT_FLOAT_EQ(FN_Modulo(360, 360), 0);
    // A zero period is reported under the routine's name and passed on to the caller.
    EXPECT_EQ(Error_Number_Of([] { FN_Modulo(1, 0); }), Err_Division_By_Zero);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_NE(Port->Boxes[0].Text.find("Error 11"), std::string::npos);
    EXPECT_NE(Port->Boxes[0].Text.find("has occurred in FN_Modulo"), std::string::npos);
}

namespace {
struct System {
    int n;
    VB_Array2<double> A;
    VB_Array1<double> B;
    explicit System(std::initializer_list<std::initializer_list<double>> rows,
                    std::initializer_list<double> b)
        : n(static_cast<int>(b.size())), A(1, n, 1, n), B(1, n) {
        int i = 1;
        for (const auto& row : rows) {
            int j = 1;
            for (double v : row) A(i, j++) = v;
            ++i;
        }
        i = 1;
        for (double v : b) B(i++) = v;
    }
};
} // namespace

TEST_F(Numeric, SimQ_Solves_With_Row_Pivoting) {
    // 2x + y - z = 8, -3x - y + 2z = -11, -2x + y + 2z = -3: x = 2, y = 3, z = -1.
    System s({{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}}, {8, -11, -3});
    EXPECT_EQ(Solve(s.n, s.A, s.B), 0);
    EXPECT_NEAR(s.B(1), 2, 1e-12);
    EXPECT_NEAR(s.B(2), 3, 1e-12);
    EXPECT_NEAR(s.B(3), -1, 1e-12);

    // A leading zero needs the row swap: y = 1, x = 2.
    System t({{0, 1}, {1, 0}}, {1, 2});
    EXPECT_EQ(Solve(t.n, t.A, t.B), 0);
    EXPECT_EQ(t.B(1), 2);
    EXPECT_EQ(t.B(2), 1);

    System one({{4}}, {2});
    EXPECT_EQ(Solve(1, one.A, one.B), 0);
    EXPECT_EQ(one.B(1), 0.5);
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Numeric, SimQ_Reports_Every_Zero_Pivot_The_Last_Included) {
    struct Case {
        System s;
        int column;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Case cases[] = {
        {System({{0, 1, 2}, {0, 3, 4}, {0, 5, 6}}, {1, 2, 3}), 1}, // first column all zeros
        {System({{1, 2}, {2, 4}}, {1, 2}), 2},                     // singular: last pivot 0
        {System({{0}}, {1}), 1},                                   // n = 1, zero
        {System({{1, 2}, {3, nan}}, {1, 2}), 2},                   // a NaN last pivot
    };
    for (Case& c : cases) {
        Port->Boxes.clear();
        EXPECT_EQ(Solve(c.s.n, c.s.A, c.s.B), c.column);
        ASSERT_EQ(Port->Boxes.size(), 1u);
        EXPECT_EQ(Port->Boxes[0].Text,
                  "There is a zero value on diagonal in column " + std::to_string(c.column));
        EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly);
    }
}

TEST_F(Numeric, FNRound_Takes_Halves_Upward) {
    struct Case {
        double x, d, rounded;
    };
    const Case cases[] = {{1.25, 1, 1.3},
                          {-1.25, 1, -1.2},
                          {-2.5, 0, -2},
                          {2.5, 0, 3},
                          {1234.5678, 2, 1234.57},
                          {1.23456789, 9, 1.234568},
                          {1.23456789, -1, 1.234568},
                          {0.0000004, 6, 0},
                          {7, 0, 7}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(FNRound(c.x, c.d), c.rounded) << c.x << "," << c.d;
}

TEST_F(Numeric, FNRoundStr_Groups_Under_Either_Number_Format) {
    struct Case {
        double x;
        int d;
        const char* usa;
        const char* europe;
    };
    const Case cases[] = {
        {12.4, 0, "12.", "12,"},
        {1234.5, 0, "1,235.", "1.235,"},
        {1234.5, 2, "1,234.50", "1.234,50"},
        {-1234567.891, 3, "-1,234,567.891", "-1.234.567,891"},
        {3.14159265, 4, "3.1416", "3,1416"},
        {3.14159265, 5, "3.141 593", "3,141 593"},
        {3.14159265, 7, "3.141 593", "3,141 593"},
        {12345, -1, "1.23E+4", "1,23E+4"},
        {-0.000123, -2, "-1.23E-4", "-1,23E-4"},
        {-0.004, 2, "0.00", "0,00"},
    };
    for (const Case& c : cases) {
        DS.Number_Format = Number_Format_Kind::USA;
        EXPECT_EQ(FNRoundStr(c.x, c.d), c.usa) << c.x << "," << c.d;
        DS.Number_Format = Number_Format_Kind::Europe;
        EXPECT_EQ(FNRoundStr(c.x, c.d), c.europe) << c.x << "," << c.d;
    }
}

TEST_F(Numeric, Extremes_And_Means) {
    VB_Array2<float> Y(0, 2, 0, 4);
    const float column[] = {9, 1, 5, 9, -3};
    for (int i = 0; i <= 4; ++i) Y(1, i) = column[i];
    // The same run down a column for MaxMin2A and along a row-vector for MaxMin1.
    VB_Array2<float> Down(0, 4, 0, 2);
    VB_Array1<float> Row(0, 4);
    for (int i = 0; i <= 4; ++i) Down(i, 2) = Row(i) = column[i];
    const Run_Extremes across = MaxMin2(Y, 1, 0, 4);
    const Run_Extremes down = MaxMin2A(Down, 2, 0, 4);
    const std::optional<Run_Extremes> row = MaxMin1(Row, 0, 4);
    ASSERT_TRUE(row.has_value());
    for (const Run_Extremes& e : {across, down, *row}) {
        EXPECT_EQ(e.Max, 9);
        EXPECT_EQ(e.Min, -3);
        EXPECT_EQ(e.I_Max, 0); // the largest sits at first and a tie does not replace it
        EXPECT_EQ(e.I_Min, 4);
    }
    // A run of one point is its own extreme at its own index.
    const Run_Extremes single = MaxMin2(Y, 1, 2, 2);
    EXPECT_EQ(single.Max, 5);
    EXPECT_EQ(single.Min, 5);
    EXPECT_EQ(single.I_Max, 2);
    EXPECT_EQ(single.I_Min, 2);

    VB_Array1<float> V(1, 4);
    for (int i = 1; i <= 4; ++i) V(i) = static_cast<float>(i);
    EXPECT_EQ(Average(1, 4, V), 2.5f);
    EXPECT_EQ(Average(3, 2, V), 0.0f);
    EXPECT_FLOAT_EQ(Average2(0, 4, Y, "Pointer_I", 1), 4.2f);
    EXPECT_FLOAT_EQ(Average2(0, 4, Down, "I_Pointer", 2), 4.2f);
    EXPECT_EQ(Average2(0, 4, Y, "Sideways", 1), 0.0f);
}

TEST_F(Numeric, Trapezoid_Is_Exact_For_A_Straight_Line) {
    // Y(i) = 2i with step h gives out(i) = h (i^2 - 1).
    VB_Array1<float> Y(1, 6);
    for (int i = 1; i <= 6; ++i) Y(i) = 2.0f * i;
    const VB_Array1<float> out = Integrate_Trapezoid(Y, 6, 0.5f);
    ASSERT_EQ(out.LBound(), 1);
    ASSERT_EQ(out.UBound(), 6);
    for (int i = 1; i <= 6; ++i) EXPECT_FLOAT_EQ(out(i), 0.5f * (i * i - 1)) << i;
}

TEST_F(Numeric, Flywheel_Credits_Each_Step_To_The_Region_Of_Its_End) {
    // Mean 5; around it the curve is +1 +1 -1 -1 +1 +1 +1 at points 1 to 7, step 1.
    const float around[] = {1, 1, -1, -1, 1, 1, 1};
    VB_Array1<float> T(1, 7);
    VB_Array2<float> Table(0, 3, 0, 7);
    for (int i = 1; i <= 7; ++i) T(i) = Table(2, i) = 5 + around[i - 1];
    for (int layout = 0; layout < 2; ++layout) {
        const Energy_Areas a = layout == 0 ? Flywheel(T, 1, 7, 1.0f, 5.0f, 2)
                                           : Flywheel(Table, "Pointer_I", 2, 1, 7, 1.0f, 5.0f, 2);
        EXPECT_EQ(a.Start_Sign, 1);
        EXPECT_EQ(a.Count, 4);
        EXPECT_FLOAT_EQ(a.Pos_Area(1), 1);  // step 1-2
        EXPECT_FLOAT_EQ(a.Neg_Area(1), -1); // steps 2-3 (0) and 3-4 (-1)
        EXPECT_FLOAT_EQ(a.Pos_Area(2), 2);  // steps 4-5 (0), 5-6 and 6-7
    }
}

TEST_F(Numeric, Short_And_File_Titles) {
    EXPECT_EQ(Short("abc", 1), "c");
    EXPECT_EQ(Short("abcdef", 2), "cdef");
    EXPECT_EQ(Short("", 1), "");
    struct Case {
        const char* path;
        const char* title;
    };
    const Case cases[] = {
        {"C:\\designs\\Model1.cam", "Model1"},
        {"/home/ann/Documents/VELMORA/Model1.cam", "Model1"},
        {"Model1.cam", "Model1"},
        {"/data/my.design.cam", "my.design"},
        {"model", ""},
        {"/data.v2/model", ""},
        {"a.b", ""}, // too short for a three-letter extension: no title, no failure
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StripFilename(c.path), c.title) << c.path;
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_EQ(Error_Number_Of([] { Short("abcd", 9); }), Err_Invalid_Call);
}

TEST_F(Numeric, Check_Positive_Turns_The_Sign_And_Says_So) {
    double v = -3;
    Show(Check_Positive(v));
    EXPECT_EQ(v, 3);
    Show(Check_Positive(v));
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "This value must be positive.  Please redo.");
    EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly + vbExclamation);
}
