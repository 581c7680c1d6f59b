// The polynomial laws' per-segment work: the plan of each term's derivatives and the
// coefficients of the Dudley and four-power laws.
#include "engine/poly_laws.h"

#include "state/run_time_error.h"

#include <cmath>

namespace velmora {

// Turns lists of power terms into derivative plans and works out the coefficients of the two peak
// laws, so a point later needs just one power per term. The peak-law constructors delegate:
// coefficients are computed first, then handed to Peak_Law behind the constant term 1.
Poly_Plan::Poly_Plan(const Law_Term* terms, int count) : count_(count) {
    for (int t = 0; t < count; ++t) {
        Planned& p = planned_[t];
        const double n = terms[t].n;
        p.Factor[0] = terms[t].c;
        // Each factor extends the last by one step of the falling product and stops at the first
        // 0: 10 u^3 gives 10, 30, 60, 60, so Top is 3 and Lowest is u^0.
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

namespace {
Poly_Plan Plan_Of(std::initializer_list<std::pair<int, float>> coefficients) {
    // The list may hold at most eight terms, the size of this array and of planned_.
    Law_Term terms[8];
    int count = 0;
    for (const auto& [n, c] : coefficients) terms[count++] = {c, static_cast<double>(n)};
    return Poly_Plan(terms, count);
}
} // namespace

Polynomial_Law::Polynomial_Law(std::initializer_list<std::pair<int, float>> coefficients)
    : plan_(Plan_Of(coefficients)) {}

// D is 0 at p = 2 and 56 at p = 4, where the coefficients are -192, 240, -128 and 24 over 56;
// their sum of -1 makes F(1) = 0.
std::array<double, 4> Dudley_Coefficients(double p) {
    const double D = 6 * p * p - 8 * p - 8;
    return {(-6 * p * p - 24 * p) / D, (p * p * p + 7 * p * p + 14 * p + 8) / D,
            (-2 * p * p * p - 4 * p * p + 16 * p) / D, (p * p * p - 3 * p * p + 2 * p) / D};
}

// Both arguments repeat the clamp so that exponents and coefficients come from the same power.
Dudley_Law::Dudley_Law(double p) : Dudley_Law(p < 4 ? 4 : p, Dudley_Coefficients(p < 4 ? 4 : p)) {}

Dudley_Law::Dudley_Law(double p, const std::array<double, 4>& C)
    : Peak_Law({{1, 0}, {C[0], 2}, {C[1], p}, {C[2], p + 2.0}, {C[3], p + 4.0}}), power_(p) {}

// Chosen so that F and its first four derivatives are 0 at u = 1.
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

namespace {
std::array<double, 5> Finite_Four_Power_Coefficients(const std::array<double, 4>& p) {
    const std::array<double, 5> C = Four_Power_Coefficients(p);
    // Floating-point division by 0 gives an infinity or NaN, not an exception, so the test must be
    // explicit.
    for (double c : C)
        if (!std::isfinite(c)) throw Run_Time_Error(Err_Division_By_Zero);
    return C;
}
} // namespace

Four_Power_Law::Four_Power_Law(const std::array<double, 4>& p)
    : Four_Power_Law(p, Finite_Four_Power_Coefficients(p)) {}

Four_Power_Law::Four_Power_Law(const std::array<double, 4>& p, const std::array<double, 5>& C)
    : Peak_Law({{1, 0}, {C[0], 2}, {C[1], p[0]}, {C[2], p[1]}, {C[3], p[2]}, {C[4], p[3]}}) {}

} // namespace velmora
