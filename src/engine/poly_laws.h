// The polynomial laws and the harmonic families, each the point of a segment of frame f at
// x = theta / beta: the fixed-coefficient polynomials (3-4-5, 3-4-5-6, 4-5-6-7, 5-11, Berzak D
// and E), the peak laws of Dudley and the four powers (Stoddard, Thoren), and the Freudenstein
// 1-3 and Gutman F3 harmonics. Derivatives of a polynomial are formed term by term.
#pragma once

#include "engine/law_frame.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace velmora {

// A term c * u^n of a polynomial law.
struct Law_Term {
    double c, n;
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
    Poly_Plan(const Law_Term* terms, int count);
    // Each term's products go to the derivatives its Top reaches, highest first, one power
    // multiplied up between them; the sums are held in registers across the terms.
    std::array<double, 5> Derivatives(double u) const {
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
        return {d0, d1, d2, d3, d4};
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

// S = h * sum c x^n, with n whole; a fall is the rise's mirror image.
class Polynomial_Law {
public:
    Polynomial_Law(std::initializer_list<std::pair<int, float>> coefficients);
    Law_Point operator()(const Law_Frame& f, double x, float) const {
        const std::array<double, 5> d = plan_.Derivatives(x);
        const double h = f.h();
        return {h * d[0], h / f.b1 * d[1], h / f.b2 * d[2], h / f.b3 * d[3], h / f.b4 * d[4]};
    }

private:
    Poly_Plan plan_;
};

// A law F(u) with F(0) = 1 at the peak and F(1) = 0 at the dwell: the rise runs u = 1 - x, the
// fall u = x, so the fall is the rise run backwards (its own fall, never the mirror).
class Peak_Law {
public:
    explicit Peak_Law(std::initializer_list<Law_Term> terms)
        : plan_(terms.begin(), static_cast<int>(terms.size())) {}
    Law_Point operator()(const Law_Frame& f, double x, float) const {
        const std::array<double, 5> d = plan_.Derivatives(f.Fall ? x : 1 - x);
        const double h = f.h(), odd = f.Fall ? 1.0 : -1.0; // d/dx of F(1 - x) flips the odd ones
        return {h * d[0], odd * h / f.b1 * d[1], h / f.b2 * d[2], odd * h / f.b3 * d[3],
                h / f.b4 * d[4]};
    }

private:
    Poly_Plan plan_;
};

// The Dudley law of power p; a power below 4 is taken as 4 (Power() says which ran).
class Dudley_Law : public Peak_Law {
public:
    explicit Dudley_Law(double p);
    double Power() const { return power_; }

private:
    Dudley_Law(double p, const std::array<double, 4>& c);
    double power_;
};

// The four-power law of powers p (Stoddard 10, 20, 30, 40; Thoren 14, 26, 38, 50). Powers whose
// coefficients are not finite (two of them equal, or one of them 2) raise error 11.
class Four_Power_Law : public Peak_Law {
public:
    explicit Four_Power_Law(const std::array<double, 4>& p);

private:
    Four_Power_Law(const std::array<double, 4>& p, const std::array<double, 5>& c);
};

// The harmonic families: S = h [x - (1/2pi)(a sin 2pi x + b sin 6pi x)] with V = h/beta (1 -
// a cos 2pi x - 3b cos 6pi x), each derivative of the 6pi term three times the last.
struct Harmonic_Law {
    double a, b;
    Law_Point operator()(const Law_Frame& f, double x, float) const {
        constexpr double TWO_PI = 6.283185308, SIX_PI = 18.849555924;
        const double h = f.h();
        const double s2 = std::sin(TWO_PI * x), c2 = std::cos(TWO_PI * x);
        const double s6 = std::sin(SIX_PI * x), c6 = std::cos(SIX_PI * x);
        return {h * (x - (1 / TWO_PI) * (a * s2 + b * s6)), h / f.b1 * (1 - a * c2 - 3 * b * c6),
                TWO_PI * (h / f.b2) * (a * s2 + 9 * b * s6),
                TWO_PI * TWO_PI * (h / f.b3) * (a * c2 + 27 * b * c6),
                TWO_PI * TWO_PI * TWO_PI * (h / f.b4) * (-a * s2 - 81 * b * s6)};
    }
};

// The coefficients of the four-power law F(u) = 1 + C0 u^2 + sum Ck u^pk (C[0] .. C[4]).
std::array<double, 5> Four_Power_Coefficients(const std::array<double, 4>& p);
// The coefficients of the Dudley law: C2, Cp, Cp+2, Cp+4 for power p (already at least 4).
std::array<double, 4> Dudley_Coefficients(double p);

} // namespace velmora
