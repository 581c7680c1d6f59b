// The closed-form fourbar loop shared by both stages.
#include "linkage/fourbar_loop.h"

#include "linkage/link_rows.h"

#include <cmath>

namespace velmora {

namespace {
struct Loop_Angle {
    double Angle, Sin, Cos;
};

// The root u of A u^2 + B u + C = 0 on the chosen branch, as the angle 2 atan(u) with its sine
// and cosine taken from u directly (no further trigonometric call); empty without a real root.
std::optional<Loop_Angle> Half_Angle(double A, double B, double C, int sigma) {
    // A negative discriminant means the links cannot reach each other at this crank angle. A zero
    // A leaves no quadratic to divide by, so it counts as no root too.
    const double disc = B * B - 4 * A * C;
    if (disc < 0 || A == 0) return std::nullopt;
    const double u = (-B + sigma * std::sqrt(disc)) / (2 * A);
    const double one_u2 = 1 + u * u;
    // With u = tan(angle / 2), u = 1 gives 90 degrees, sine 1 and cosine 0.
    const Loop_Angle r{2 * std::atan(u), 2 * u / one_u2, (1 - u * u) / one_u2};
    // A very large u overflows u * u and makes the cosine NaN; NaN input passes the discriminant
    // test and also stops here.
    if (!std::isfinite(r.Sin) || !std::isfinite(r.Cos)) return std::nullopt;
    return r;
}
} // namespace

std::optional<Fourbar_Loop> Solve_Fourbar_Loop(double a, double b, double c, double d, double q,
                                               double w, double al, int sigma) {
    const double sq = std::sin(q), cq = std::cos(q);
    // a, b and c are divisors and must not be zero; d may be.
    const double K1 = d / a, K2 = d / c, K4 = d / b;
    const double K3 = (a * a - b * b + c * c + d * d) / (2 * a * c);
    const double K5 = (c * c - d * d - a * a - b * b) / (2 * a * b);
    // For a = 1, b = c = d = 2, q = 90 degrees and sigma -1, A = -0.75, B = -2 and C = 3.25, which
    // puts the rocker at about 97 degrees and the coupler at about 29.
    const auto rocker = Half_Angle(K3 + cq - K1 - K2 * cq, -2 * sq, K1 + K3 - (K2 + 1) * cq, sigma);
    if (!rocker) return std::nullopt;
    // Both roots must take the same sigma, or coupler and rocker would belong to different
    // closures.
    const auto coupler =
        Half_Angle((K4 + 1) * cq + K5 - K1, -2 * sq, (K4 - 1) * cq + K5 + K1, sigma);
    if (!coupler) return std::nullopt;
    const double s3 = coupler->Sin, c3 = coupler->Cos;
    const double s4 = rocker->Sin, c4 = rocker->Cos;
    const double sin_34 = s3 * c4 - c3 * s4; // sin(coupler - rocker)
    // Both rates divide by this sine, which is zero when coupler and rocker are in line.
    if (sin_34 == 0) return std::nullopt;
    const double sin_4q = s4 * cq - c4 * sq, sin_q3 = sq * c3 - cq * s3;
    const double w3 = (w * a / b) * sin_4q / sin_34;
    const double w4 = (w * a / c) * sin_q3 / -sin_34;

    const double Ap = c * s4, Bp = b * s3, Dp = c * c4, Ep = b * c3;
    const double Cp = a * al * sq + a * w * w * cq + b * w3 * w3 * c3 - c * w4 * w4 * c4;
    const double Fp = a * al * cq - a * w * w * sq - b * w3 * w3 * s3 + c * w4 * w4 * s4;
    // The two acceleration equations are solved by determinants; den equals -b * c * sin_34.
    const double den = Ap * Ep - Bp * Dp;
    if (den == 0) return std::nullopt;
    const double al3 = (Cp * Dp - Ap * Fp) / den, al4 = (Cp * Ep - Bp * Fp) / den;
    // All_Finite also rejects values beyond single range, so First_Stage can narrow the rates to
    // float.
    if (!All_Finite({w3, w4, al3, al4})) return std::nullopt;
    Fourbar_Loop out;
    out.Coupler = coupler->Angle, out.Rocker = rocker->Angle;
    out.Sin_Coupler = s3, out.Cos_Coupler = c3, out.Sin_Rocker = s4, out.Cos_Rocker = c4;
    out.W_Coupler = w3, out.W_Rocker = w4, out.Al_Coupler = al3, out.Al_Rocker = al4;
    return out;
}

} // namespace velmora
