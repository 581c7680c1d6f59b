// The fixed-coefficient polynomial laws (3-4-5, 3-4-5-6, 4-5-6-7, 5-11, Berzak D and E), the
// Dudley and four-power (Stoddard, Thoren) polynomials, and the Freudenstein 1-3 and Gutman F3
// harmonic laws. Derivatives of a polynomial are formed term by term.
#include "engine/cam_laws.h"
#include "engine/law_frame.h"
#include "state/error_reporter.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace velmora {

namespace {
struct Term {
    double c, n; // c * u^n
};

// u^e for a whole e up to 64 by repeated squaring (exact to the last bit for the laws' small
// powers, and several times faster than a general power); others by the general power function.
struct Power_Of {
    double E = 0;
    bool Whole = false;
    explicit Power_Of(double e) : E(e), Whole(e >= 0 && e <= 64 && e == std::floor(e)) {}
    double operator()(double u) const {
        if (!Whole) return std::pow(u, E);
        double result = 1.0, base = u;
        for (unsigned n = static_cast<unsigned>(E); n != 0; n >>= 1, base *= base)
            if (n & 1U) result *= base;
        return result;
    }
};

// The derivatives k = 0..4 of sum c u^n, the factor of each term's derivatives worked out once
// per segment: term t adds Factor[k] * u^(n - k) to d[k] for k up to its Top, the highest
// derivative whose factor is not 0. One power per term: the lowest it needs, multiplied up by u
// for the others.
class Poly_Plan {
public:
    Poly_Plan(const Term* terms, int count) : count_(count) {
        for (int t = 0; t < count; ++t) {
            Planned& p = planned_[t];
            const double n = terms[t].n;
            p.Factor[0] = terms[t].c;
            for (int k = 1; k < 5 && p.Factor[k - 1] != 0; ++k) {
                p.Factor[k] = p.Factor[k - 1] * (n - (k - 1));
                if (p.Factor[k] != 0)
                    p.Top = k;
                else
                    break;
            }
            p.Lowest = Power_Of(n - p.Top);
        }
    }
    // Each term's products go to the derivatives its Top reaches, highest first, one power
    // multiplied up between them; the sums are held in registers across the terms.
    void Derivatives(double u, double d[5]) const {
        double d0 = 0, d1 = 0, d2 = 0, d3 = 0, d4 = 0;
        for (int t = 0; t < count_; ++t) {
            const Planned& p = planned_[t];
            double power = p.Lowest(u);
            switch (p.Top) {
            case 4:
                d4 += p.Factor[4] * power, power *= u;
                [[fallthrough]];
            case 3:
                d3 += p.Factor[3] * power, power *= u;
                [[fallthrough]];
            case 2:
                d2 += p.Factor[2] * power, power *= u;
                [[fallthrough]];
            case 1:
                d1 += p.Factor[1] * power, power *= u;
                [[fallthrough]];
            default:
                d0 += p.Factor[0] * power;
            }
        }
        d[0] = d0, d[1] = d1, d[2] = d2, d[3] = d3, d[4] = d4;
    }

private:
    struct Planned {
        double Factor[5] = {};
        int Top = 0;
        Power_Of Lowest{0};
    };
    Planned planned_[8];
    int count_;
};

// S = h * sum c x^n mirrored for a fall; the description takes the degree.
void Fixed_Polynomial(const char* name, std::initializer_list<std::pair<int, float>> coefficients,
                      const char* degree) {
    Trap(name, [&] {
        Term terms[8];
        int count = 0;
        for (const auto& [n, c] : coefficients) terms[count++] = {c, static_cast<double>(n)};
        const Law_Scale k = Current_Scale();
        const Poly_Plan plan(terms, count);
        Run_Law(
            [&](double x, float) {
                double d[5];
                plan.Derivatives(x, d);
                return Law_Point{k.h * d[0], k.h / k.b1 * d[1], k.h / k.b2 * d[2],
                                 k.h / k.b3 * d[3], k.h / k.b4 * d[4]};
            },
            true);
        if (degree) Set_Description_Tail(DS.Seg, degree);
    });
}

// A law F(u) with F(0) = 1 at the peak and F(1) = 0 at the dwell: the rise runs u = 1 - x, the
// fall u = x, so the fall is the rise run backwards.
void Peak_Law(const Term* terms, int count) {
    const Law_Scale k = Current_Scale();
    const bool fall = Segment_Is_Fall();
    const double odd = fall ? 1.0 : -1.0; // d/dx of F(1 - x) flips the odd derivatives
    const Poly_Plan plan(terms, count);
    Run_Law(
        [&](double x, float) {
            double d[5];
            plan.Derivatives(fall ? x : 1 - x, d);
            return Law_Point{k.h * d[0], odd * k.h / k.b1 * d[1], k.h / k.b2 * d[2],
                             odd * k.h / k.b3 * d[3], k.h / k.b4 * d[4]};
        },
        false);
}

// A law's number as the tail of its description: " 14".
std::string Number_Tail(double v) {
    char text[32];
    std::snprintf(text, sizeof text, " %.7g", v);
    return text;
}

// The harmonic families: S = h [x - (1/2pi)(a sin 2pi x + b sin 6pi x)] with V = h/beta (1 -
// a cos 2pi x - 3b cos 6pi x), each derivative of the 6pi term three times the last.
void Harmonic_Family(const char* name, double a, double b) {
    Trap(name, [&] {
        constexpr double TWO_PI = 6.283185308, SIX_PI = 18.849555924;
        const Law_Scale k = Current_Scale();
        Run_Law(
            [&](double x, float) {
                const double s2 = std::sin(TWO_PI * x), c2 = std::cos(TWO_PI * x);
                const double s6 = std::sin(SIX_PI * x), c6 = std::cos(SIX_PI * x);
                return Law_Point{k.h * (x - (1 / TWO_PI) * (a * s2 + b * s6)),
                                 k.h / k.b1 * (1 - a * c2 - 3 * b * c6),
                                 TWO_PI * (k.h / k.b2) * (a * s2 + 9 * b * s6),
                                 TWO_PI * TWO_PI * (k.h / k.b3) * (a * c2 + 27 * b * c6),
                                 TWO_PI * TWO_PI * TWO_PI * (k.h / k.b4) * (-a * s2 - 81 * b * s6)};
            },
            true);
    });
}
} // namespace

void Poly_345() {
    Fixed_Polynomial("Poly_345", {{3, 10}, {4, -15}, {5, 6}}, " 5");
}
void Poly_3456() {
    Fixed_Polynomial("Poly_3456", {{3, 64}, {4, -192}, {5, 192}, {6, -64}}, nullptr);
}
void Poly_4567() {
    Fixed_Polynomial("Poly_4567", {{4, 35}, {5, -84}, {6, 70}, {7, -20}}, " 7");
}
void Poly_11() {
    Fixed_Polynomial(
        "Poly_11", {{5, 336}, {6, -1890}, {7, 4740}, {8, -6615}, {9, 5320}, {10, -2310}, {11, 420}},
        " 11");
}
void Berzak_D() {
    Fixed_Polynomial("Berzak_D", {{3, 12.1f}, {4, -25.5f}, {5, 24.9f}, {6, -14.7f}, {7, 4.2f}},
                     nullptr);
}
void Berzak_E() {
    Fixed_Polynomial("Berzak_E", {{3, 5.35f}, {4, 8.2f}, {5, -35.74f}, {6, 32.46f}, {7, -9.27f}},
                     nullptr);
}

std::array<double, 4> Dudley_Coefficients(double p) {
    const double D = 6 * p * p - 8 * p - 8;
    return {(-6 * p * p - 24 * p) / D, (p * p * p + 7 * p * p + 14 * p + 8) / D,
            (-2 * p * p * p - 4 * p * p + 16 * p) / D, (p * p * p - 3 * p * p + 2 * p) / D};
}

void Dudley(float& p) {
    Trap("Dudley", [&] {
        if (p < 4) p = 4;
        const std::array<double, 4> C = Dudley_Coefficients(p);
        const Term terms[] = {{1, 0}, {C[0], 2}, {C[1], p}, {C[2], p + 2.0}, {C[3], p + 4.0}};
        Peak_Law(terms, 5);
        Set_Description_Tail(DS.Seg, Number_Tail(p + 4.0));
    });
}

std::array<double, 5> Four_Power_Coefficients(const std::array<double, 4>& p) {
    std::array<double, 5> C{};
    C[0] = -(p[0] * p[1] * p[2] * p[3]) / ((p[0] - 2) * (p[1] - 2) * (p[2] - 2) * (p[3] - 2));
    for (int k = 0; k < 4; ++k) {
        double others = 1, gaps = 1;
        for (int j = 0; j < 4; ++j)
            if (j != k) others *= p[j], gaps *= p[k] - p[j];
        C[k + 1] = -2 * others / ((p[k] - 2) * gaps);
    }
    return C;
}

void Thoren(float& p1, float& p2, float& p3, float& p4) {
    Trap("Thoren", [&] {
        const std::array<double, 4> p{p1, p2, p3, p4};
        const std::array<double, 5> C = Four_Power_Coefficients(p);
        for (double c : C)
            if (!std::isfinite(c)) throw Run_Time_Error(Err_Division_By_Zero);
        const Term terms[] = {{1, 0},       {C[0], 2},    {C[1], p[0]},
                              {C[2], p[1]}, {C[3], p[2]}, {C[4], p[3]}};
        Peak_Law(terms, 6);
        Set_Description_Tail(DS.Seg, Number_Tail(p3));
    });
}

void Freudenstein_1_3() {
    Harmonic_Family("Freudenstein 1-3", 27.0 / 28, 1.0 / 84);
}
void GutmanF3() {
    Harmonic_Family("GutmanF3", 15.0 / 16, 1.0 / 48);
}

} // namespace velmora
