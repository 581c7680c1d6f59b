// Every named cam law, rise and fall, in every time base: where it starts and ends, and its peak
// velocity, acceleration and jerk against published coefficients or closed forms derived here.
#include "engine/cam_laws.h"
#include "engine/poly_laws.h"
#include "engine/program_codes.h"
#include "engine_fixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

using namespace velmora;

namespace {
constexpr double PI = 3.14159265358979323846;

// Peak |f| over [0, 1] by dense sampling (the derivatives here are smooth).
double Peak(const std::function<double(double)>& f) {
    double peak = 0;
    for (int i = 0; i <= 200000; ++i) peak = std::max(peak, std::fabs(f(i / 200000.0)));
    return peak;
}

// k-th derivative of sum c u^n at u.
double Poly_D(const std::vector<std::pair<double, double>>& terms, int k, double u) {
    double sum = 0;
    for (auto [c, n] : terms) {
        double f = c;
        for (int j = 0; j < k; ++j) f *= n - j;
        if (f != 0) sum += f * std::pow(u, n - k);
    }
    return sum;
}

struct Coefficients {
    double Cv, Ca, Cj;
};

Coefficients Of_Polynomial(const std::vector<std::pair<double, double>>& terms) {
    return {Peak([&](double x) { return Poly_D(terms, 1, x); }),
            Peak([&](double x) { return Poly_D(terms, 2, x); }),
            Peak([&](double x) { return Poly_D(terms, 3, x); })};
}

// The harmonic families S = x - (a sin 2 pi x + b sin 6 pi x) / (2 pi).
Coefficients Of_Harmonic(double a, double b) {
    return {
        Peak([&](double x) { return 1 - a * std::cos(2 * PI * x) - 3 * b * std::cos(6 * PI * x); }),
        Peak([&](double x) {
            return 2 * PI * a * std::sin(2 * PI * x) + 18 * PI * b * std::sin(6 * PI * x);
        }),
        Peak([&](double x) {
            return 4 * PI * PI * a * std::cos(2 * PI * x) +
                   108 * PI * PI * b * std::cos(6 * PI * x);
        })};
}

// The 5-11 law: V = u^4 (1680 - 4620 u) with u = x (1 - x), differentiated through u.
Coefficients Of_5_11() {
    const auto u = [](double x) { return x * (1 - x); };
    return {Peak([&](double x) { return std::pow(u(x), 4) * (1680 - 4620 * u(x)); }),
            Peak([&](double x) {
                const double w = u(x);
                return (6720 * w * w * w - 23100 * w * w * w * w) * (1 - 2 * x);
            }),
            Peak([&](double x) {
                const double w = u(x);
                return (20160 * w * w - 92400 * w * w * w) * (1 - 2 * x) * (1 - 2 * x) -
                       2 * (6720 * w * w * w - 23100 * w * w * w * w);
            })};
}

// Double harmonic: V = (pi/2)(sin pi x - sin 2pi x / 2), peak at x = 2/3; |A| peaks at the end
// (pi^2); J = -(pi^3/2) sin pi x (1 - 4 cos pi x), extreme where 16c^2 - 2c - 8 = 0.
Coefficients Of_Double_Harmonic() {
    const double c = (2 - std::sqrt(4.0 + 512)) / 32;
    return {PI / 2 * (std::sqrt(3.0) / 2 + std::sqrt(3.0) / 4), PI * PI,
            PI * PI * PI / 2 * std::sqrt(1 - c * c) * (1 - 4 * c)};
}

struct Law_Case {
    const char* Code;
    double S_End; // rise's end per unit lift
    Coefficients C;
    bool Rest_Start, Rest_End; // zero velocity at the start / end
    double Tolerance;          // relative, for the published four-digit coefficients
};

// The dwell aside, the trigonometric family.
std::vector<Law_Case> Trigonometric_Laws() {
    const double p = PI, p2 = PI * PI, p3 = p2 * PI;
    return {
        {"CF", 1, {2, 2 * p, 4 * p2}, true, true, 1e-4},
        {"C1", 1, {2, p, p2}, true, false, 1e-4},
        {"C2", 1, {2, p, p2}, false, true, 1e-4},
        {"SF", 1, {p / 2, p2 / 2, p3 / 2}, true, true, 1e-4},
        {"S1", 1, {p / 2, p2 / 4, p3 / 8}, true, false, 1e-4},
        {"S2", 1, {p / 2, p2 / 4, p3 / 8}, false, true, 1e-4},
        {"DH", 1, Of_Double_Harmonic(), true, true, 1e-4},
        {"MS", 1, {1.7596, 5.5280, 69.47}, true, true, 2e-4},
        {"MT", 1, {2.0, 4.8881, 61.43}, true, true, 2e-4},
    };
}

// The polynomial laws and the harmonic families.
std::vector<Law_Case> Polynomial_Laws() {
    const double sqrt5 = std::sqrt(5.0);
    return {
        {"45", 1, {1.875, 5.7735, 60}, true, true, 1e-4},
        {"56", 0, {12 * 0.64 / sqrt5, 24, 384}, true, true, 1e-4},
        {"67", 1, {2.1875, 420 * 0.64 / (16 * sqrt5), 52.5}, true, true, 1e-4},
        {"11", 1, Of_5_11(), true, true, 1e-4},
        {"BD", 1, Of_Polynomial({{12.1, 3}, {-25.5, 4}, {24.9, 5}, {-14.7, 6}, {4.2, 7}}), true,
         true, 1e-4},
        // Its published coefficients leave a velocity of 0.02 h/beta at the end.
        {"BE", 1, Of_Polynomial({{5.35, 3}, {8.2, 4}, {-35.74, 5}, {32.46, 6}, {-9.27, 7}}), true,
         false, 1e-4},
        // The peak laws, from the published coefficients of F(u).
        {"DU", 1,
         Of_Polynomial({{1, 0}, {-1.640625, 2}, {3.609375, 10}, {-4.375, 12}, {1.40625, 14}}), true,
         true, 1e-4},
        {"ST", 1,
         Of_Polynomial(
             {{1, 0}, {-1.566416, 2}, {1.0, 10}, {-0.666667, 20}, {0.285714, 30}, {-0.052632, 40}}),
         true, true, 1e-3},
        {"TH", 1,
         Of_Polynomial({{1, 0},
                        {-1.389693, 2},
                        {0.794110, 14},
                        {-0.641397, 26},
                        {0.292567, 38},
                        {-0.055588, 50}}),
         true, true, 1e-3},
        {"FR", 1, Of_Harmonic(27.0 / 28, 1.0 / 84), true, true, 1e-4},
        {"GU", 1, Of_Harmonic(15.0 / 16, 1.0 / 48), true, true, 1e-4},
    };
}

// Independent time-base factor of a derivative of order n.
double Factor(int n, int time_base, double omega) {
    if (time_base == 1) return std::pow(omega, n) / (n >= 3 ? 1000 : 1);
    if (time_base == 2) return PI / 180;
    return 1;
}

class Law_Test : public Engine_Test {
protected:
    void Check_Laws(const std::vector<Law_Case>& cases);
};

// Each law, rise and fall, in each time base: lift 2 from a base of 0.5 over 120 degrees at the
// finest step, at 100 rpm per second.
void Law_Test::Check_Laws(const std::vector<Law_Case>& cases) {
    Use_Step(0.125f);
    const float beta = 120, h = 2, base = 0.5f;
    const double b = beta / 57.29577950560105;
    const double omega = static_cast<float>(100 * 3.141592654 / 30);
    const int last = 960;
    for (const Law_Case& c : cases)
        for (int tb = 1; tb <= 3; ++tb)
            for (const char* letter : {"R", "F"}) {
                SCOPED_TRACE(std::string(c.Code) + " " + letter + " time base " +
                             std::to_string(tb));
                DS.Cam_Data.Clear();
                Use_Speed(tb, static_cast<float>(omega));
                Lay_Out({{letter, c.Code, beta, h, base}});
                ASSERT_TRUE(Calc(1));
                const bool rise = letter[0] == 'R';
                const double start = rise ? 0 : h, end = rise ? h * c.S_End : h * (1 - c.S_End);
                EXPECT_NEAR(Cell(1, 0), base + start, 1e-5);
                EXPECT_NEAR(Cell(1, last), base + end, 1e-5);
                double peak[5] = {};
                for (int r = 0; r <= last; ++r)
                    for (int col = 2; col <= 4; ++col)
                        peak[col] = std::max(peak[col], std::fabs(double(Cell(col, r))));
                const double expected[5] = {0, 0, c.C.Cv * h / b * Factor(1, tb, omega),
                                            c.C.Ca * h / (b * b) * Factor(2, tb, omega),
                                            c.C.Cj * h / (b * b * b) * Factor(3, tb, omega)};
                for (int col = 2; col <= 4; ++col)
                    EXPECT_NEAR(peak[col] / expected[col], 1.0, c.Tolerance) << "column " << col;
                const double v_scale = expected[2] * 1e-5;
                if (c.Rest_Start) {
                    EXPECT_NEAR(Cell(2, 0), 0, v_scale);
                }
                if (c.Rest_End) {
                    EXPECT_NEAR(Cell(2, last), 0, v_scale);
                }
                // Velocity has the direction of the motion in its middle.
                if (c.S_End != 0) {
                    EXPECT_EQ(Cell(2, last / 2) > 0, rise);
                }
            }
}

TEST_F(Law_Test,
       Trigonometric_Laws_Start_End_And_Peak_As_Published_In_Every_Time_Base_Rise_And_Fall) {
    Check_Laws(Trigonometric_Laws());
}

TEST_F(Law_Test, Polynomial_Laws_Start_End_And_Peak_As_Published_In_Every_Time_Base_Rise_And_Fall) {
    Check_Laws(Polynomial_Laws());
}

TEST(Law_Table, Every_Named_Law_Has_A_Closed_Form_Case_And_A_Help_Figure) {
    // A law added to the program table without its case above or its chart in the help is named
    // here; the polynomial, the dwell and the B-spline have tests and pages of their own.
    std::vector<Law_Case> cases = Trigonometric_Laws();
    for (const Law_Case& c : Polynomial_Laws()) cases.push_back(c);
    const std::filesystem::path figures =
        std::filesystem::path(VELMORA_TEST_DATA) / ".." / ".." / "help" / "figures";
    int laws = 0;
    for (const Program_Entry& e : Program_Table) {
        SCOPED_TRACE(e.Seg_Description);
        if (!Is_Named_Law(e.Seg_Program)) {
            EXPECT_EQ(e.Help_Figure, nullptr);
            continue;
        }
        ++laws;
        EXPECT_TRUE(std::any_of(cases.begin(), cases.end(), [&](const Law_Case& c) {
            return std::string(c.Code) == e.Prog_Code;
        })) << "no closed-form case";
        ASSERT_NE(e.Help_Figure, nullptr) << "no help figure";
        EXPECT_TRUE(
            std::filesystem::is_regular_file(figures / (std::string(e.Help_Figure) + ".png")))
            << e.Help_Figure;
    }
    EXPECT_GT(laws, 0);
}

TEST_F(Law_Test, Five_Eleven_Polynomial_Rests_To_Ping_At_Both_Ends) {
    Use_Step(1);
    Use_Speed(3, 1);
    Lay_Out({{"R", "11", 90, 1}});
    Calc(1);
    for (int col : {2, 3, 4, 17}) {
        EXPECT_NEAR(Cell(col, 0), 0, 1e-6) << col;
        EXPECT_NEAR(Cell(col, 90), 0, 1e-3) << col;
    }
}

TEST_F(Law_Test, Double_Harmonic_Fall_Starts_With_The_Rise_End_Acceleration_And_Ends_At_Rest) {
    Use_Step(1);
    Use_Speed(3, 1);
    Lay_Out({{"R", "DH", 90, 1}, {"F", "DH", 90, 1}});
    Calc(1);
    const float rise_end_a = Cell(3, 90);
    Calc(2);
    EXPECT_NEAR(Cell(3, 90), rise_end_a, 1e-5);
    for (int col : {2, 3, 4}) EXPECT_NEAR(Cell(col, 180), 0, 1e-5) << col;
}

TEST_F(Law_Test, Shm_Halves_Join_With_Equal_Velocity) {
    Use_Step(1);
    Use_Speed(3, 1);
    Lay_Out({{"R", "S1", 60, 1}, {"R", "S2", 60, 1, 1}});
    Calc(1);
    const float v_end = Cell(2, 60);
    Calc(2);
    const double b = 60 / 57.29577950560105;
    EXPECT_NEAR(v_end, PI / 2 / b, 1e-5);
    EXPECT_NEAR(Cell(2, 60), v_end, 1e-5);
    EXPECT_NEAR(Cell(1, 120), 2, 1e-6);
}

TEST_F(Law_Test, Dwell_Holds_Its_Level_With_Zero_Derivatives_In_Every_Time_Base) {
    Use_Step(1);
    for (int tb = 1; tb <= 3; ++tb) {
        Use_Speed(tb, 5);
        Lay_Out({{"D", "DW", 360, 0.5f}});
        Calc(1);
        for (int r = 0; r <= 360; r += 45) {
            EXPECT_FLOAT_EQ(Cell(1, r), 0.5f);
            for (int col : {2, 3, 4, 17}) EXPECT_EQ(Cell(col, r), 0);
        }
    }
}

TEST_F(Law_Test, Four_Power_And_Dudley_Coefficients_Match_The_Published_Values) {
    const auto st = Four_Power_Coefficients({10, 20, 30, 40});
    const double st_ref[] = {-1.566416, 1.0, -0.666667, 0.285714, -0.052632};
    const auto th = Four_Power_Coefficients({14, 26, 38, 50});
    const double th_ref[] = {-1.389693, 0.794110, -0.641397, 0.292567, -0.055588};
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(st[k], st_ref[k], 1e-6);
        EXPECT_NEAR(th[k], th_ref[k], 1e-6);
    }
    const auto du = Dudley_Coefficients(10);
    EXPECT_DOUBLE_EQ(du[0], -1.640625);
    EXPECT_DOUBLE_EQ(du[1], 3.609375);
    EXPECT_DOUBLE_EQ(du[2], -4.375);
    EXPECT_DOUBLE_EQ(du[3], 1.40625);
}

TEST_F(Law_Test, Dudley_Law_Of_A_Power_Below_Four_Is_The_Power_Four_Law) {
    const Dudley_Law low(3);
    EXPECT_EQ(low.Power(), 4);
    // At power 4, F(u) = 1 - 24/7 u^2 + 30/7 u^4 - 16/7 u^6 + 3/7 u^8 (coefficients worked by
    // hand); a rise runs u = 1 - x, so its velocity is -h F'(u) / beta.
    const auto F = [](double u) {
        return 1 - 24.0 / 7 * u * u + 30.0 / 7 * std::pow(u, 4) - 16.0 / 7 * std::pow(u, 6) +
               3.0 / 7 * std::pow(u, 8);
    };
    const auto dF = [](double u) {
        return -48.0 / 7 * u + 120.0 / 7 * std::pow(u, 3) - 96.0 / 7 * std::pow(u, 5) +
               24.0 / 7 * std::pow(u, 7);
    };
    Law_Frame f;
    f.Lift = 2, f.Beta = 90, f.b1 = 1.5, f.b2 = 2.25, f.b3 = 3.375, f.b4 = 5.0625;
    for (double x : {0.0, 0.25, 0.5, 1.0}) {
        const Law_Point q = low(f, x, static_cast<float>(90 * x));
        EXPECT_NEAR(q.S, 2 * F(1 - x), 1e-12) << x;
        EXPECT_NEAR(q.V, -2 * dF(1 - x) / 1.5, 1e-12) << x;
    }
    // A fall runs u = x: from the lift at its start down to 0.
    f.Fall = true;
    EXPECT_NEAR(low(f, 0, 0).S, 2, 1e-12);
    EXPECT_NEAR(low(f, 0.25, 22.5f).V, 2 * dF(0.25) / 1.5, 1e-12);
}

TEST_F(Law_Test, Modified_Laws_Put_A_Breakpoint_Point_In_The_Lower_Piece) {
    // At beta 80 and a step of 1, theta 10 is the last point of the first piece: its jerk is
    // the first piece's cosine (positive), theta 11 already the second piece's (negative).
    Use_Step(1);
    Use_Speed(3, 1);
    Lay_Out({{"R", "MS", 80, 1}});
    Calc(1);
    EXPECT_NEAR(Cell(4, 10), 69.4663577 * std::cos(PI / 2) / std::pow(80 / 57.29577950560105, 3),
                1e-3);
    EXPECT_LT(Cell(4, 11), 0);
    // theta 70 belongs to the middle piece: J = -23.1553 sin(4pi/3 x - pi/6) / beta^3.
    const double x = 70.0 / 80;
    EXPECT_NEAR(Cell(4, 70),
                -23.1553 * std::sin(4 * PI / 3 * x - PI / 6) / std::pow(80 / 57.29577950560105, 3),
                1e-3);
}

// Ping of the modified laws from their acceleration pieces, each a sine of 4 pi x (or 4 pi x / 3)
// or a constant, with the exact peak coefficients Ca = 4 pi^2 / (4 + pi) (modified sine) and
// 8 pi / (2 + pi) (modified trapezoid), differentiated twice by hand; per radian, rise and fall.
TEST_F(Law_Test, Modified_Laws_Ping_Is_The_Second_Slope_Of_Their_Acceleration_Pieces) {
    const double ms = 4 * PI * PI / (4 + PI), mt = 8 * PI / (2 + PI), w = 4 * PI;
    // d2/dx2 of the unit-lift acceleration at x.
    const auto ms_ping = [&](double x) {
        if (x <= 0.125 || x > 0.875) return -ms * w * w * std::sin(w * x);
        const double v = w / 3;
        return -ms * v * v * std::cos(v * x - PI / 6);
    };
    const auto mt_ping = [&](double x) {
        if (x <= 0.125 || x > 0.875) return -mt * w * w * std::sin(w * x);
        if (x > 0.375 && x <= 0.625) return mt * w * w * std::sin(w * x);
        return 0.0; // the constant-acceleration pieces
    };
    struct Case {
        const char* Code;
        std::function<double(double)> Ping;
    };
    const Case cases[] = {{"MS", ms_ping}, {"MT", mt_ping}};
    Use_Step(1);
    Use_Speed(3, 1);
    const double h = 2, beta = 160, b = beta / 57.29577950560105;
    const double b4 = b * b * b * b;
    for (const Case& c : cases)
        for (const char* letter : {"R", "F"}) {
            SCOPED_TRACE(std::string(c.Code) + " " + letter);
            DS.Cam_Data.Clear();
            Lay_Out({{letter, c.Code, static_cast<float>(beta), static_cast<float>(h)}});
            ASSERT_TRUE(Calc(1));
            const double fall = letter[0] == 'F' ? -1 : 1;
            for (int r : {7, 13, 40, 70, 79, 81, 95, 125, 148, 153}) {
                const double expected = fall * h / b4 * c.Ping(r / beta);
                EXPECT_NEAR(Cell(17, r), expected, 2e-4 * std::fabs(h * 1000 / b4) + 1e-6)
                    << "row " << r;
            }
        }
}
} // namespace
