// The plain side of the chain benches: the leanest loops that give every output the product's
// chain gives on the largest design (chain_design.h), on bare arrays, one fused loop per stage.
#pragma once

#include "chain_design.h"

#include "dynamics/force_torque.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace bench {

// ---- The plain side: bare arrays, one fused loop per stage, no checks. ----
struct Plain_Table {
    std::vector<float> th, s, v, a, j, p, phi, rho, fk, trq, x, y, r, t, xk, yk, rk, tk, xs, ys,
        xsk, ysk, xc, yc, wx, wy, frict, fly, integral;
    // The extremes the product keeps: the lift, pressure angle, radius of curvature by sign (the
    // negative ones by magnitude: neg_hi the largest), force, torque and its integral, the mean
    // torque and the number of energy pulses; and the cam angles at which the pressure angle's
    // and the curvature's extremes first occur.
    float s_lo = 0, s_hi = 0, phi_lo = 0, phi_hi = 0, pos_lo = 0, pos_hi = 0, neg_lo = 0,
          neg_hi = 0, f_lo = 0, f_hi = 0, t_lo = 0, t_hi = 0, i_lo = 0, i_hi = 0, avg = 0;
    float phi_lo_at = 0, phi_hi_at = 0, pos_lo_at = 0, pos_hi_at = 0, neg_lo_at = 0, neg_hi_at = 0;
    int pulses = 0;
    std::vector<float> areas; // the energy of each pulse, in the order met
    explicit Plain_Table(int n) : areas(static_cast<size_t>(n) + 1) {
        for (auto* c : {&th,  &s,   &v,  &a,  &j,  &p,  &phi,   &rho, &fk,      &trq,
                        &x,   &y,   &r,  &t,  &xk, &yk, &rk,    &tk,  &xs,      &ys,
                        &xsk, &ysk, &xc, &yc, &wx, &wy, &frict, &fly, &integral})
            c->assign(static_cast<size_t>(n) + 1, 0.0f);
    }
};

struct Plain_Point {
    double S, V, A, J, P;
};

inline Plain_Point Plain_Law(int law, double x, float theta, float beta) {
    constexpr double pi = 3.141592654, tp = 6.283185308, fp = 12.566370616;
    switch (law) {
    case 0: {
        const double s = std::sin(tp * x), c = std::cos(tp * x);
        return {x - s / tp, 1 - c, tp * s, tp * tp * c, -tp * tp * tp * s};
    }
    case 1: {
        const double s = std::sin(pi * x), c = std::cos(pi * x);
        return {(1 - c) / 2, pi / 2 * s, pi * pi / 2 * c, -pi * pi * pi / 2 * s,
                -pi * pi * pi * pi / 2 * c};
    }
    case 2: {
        const double x2 = x * x, x3 = x2 * x;
        return {x3 * (10 - 15 * x + 6 * x2), x2 * (30 - 60 * x + 30 * x2),
                x * (60 - 180 * x + 120 * x2), 60 - 360 * x + 360 * x2, -360 + 720 * x};
    }
    case 3: {
        if (theta <= beta / 8) {
            const double s = std::sin(fp * x), c = std::cos(fp * x);
            return {0.43990085 * x - 0.0350062 * s, 0.43990085 * (1 - c), 5.5279571 * s,
                    69.4663577 * c, -69.4663577 * fp * s};
        }
        if (theta <= beta * 7 / 8) {
            const double f = fp / 3 * x - pi / 6, s = std::sin(f), c = std::cos(f);
            return {0.43990085 * x + 0.28004957 - 0.31505577 * c, 0.43990085 + 1.31970255 * s,
                    5.5279571 * c, -23.1553 * s, -23.1553 * fp / 3 * c};
        }
        const double f = tp * (2 * x - 1), s = std::sin(f), c = std::cos(f);
        return {0.43990085 * x + 0.56009915 - 0.0350062 * s, 0.43990085 * (1 - c), 5.5279571 * s,
                69.4663577 * c, -69.4663577 * fp * s};
    }
    default: {
        if (theta <= beta / 8) {
            const double s = std::sin(fp * x), c = std::cos(fp * x);
            return {0.3889845 * x - 0.03095 * s, 0.3889845 * (1 - c), 4.888124 * s, 61.425769 * c,
                    -61.425769 * fp * s};
        }
        if (theta <= beta * 3 / 8)
            return {2.44406184 * x * x - 0.22203097 * x + 0.00723407, 4.888124 * x - 0.222031,
                    4.888124, 0, 0};
        if (theta <= beta / 2) {
            const double f = fp * x - pi, s = std::sin(f), c = std::cos(f);
            return {1.6110154 * x - 0.0309544 * s - 0.3055077, 1.61102 - 0.3889845 * c,
                    4.888124 * s, 61.425769 * c, -61.425769 * fp * s};
        }
        if (theta <= beta * 5 / 8) {
            const double f = fp * x - tp, s = std::sin(f), c = std::cos(f);
            return {1.6110154 * x + 0.0309544 * s - 0.3055077, 1.61102 + 0.3889845 * c,
                    -4.888124 * s, -61.425769 * c, 61.425769 * fp * s};
        }
        if (theta <= beta * 7 / 8)
            return {-2.44406184 * x * x + 4.6660917 * x - 1.2292648, 4.6660917 - 4.888124 * x,
                    -4.888124, 0, 0};
        const double f = fp * x - 3 * pi, s = std::sin(f), c = std::cos(f);
        return {0.3889845 * x + 0.6110154 + 0.0309544 * s, 0.3889845 * (1 + c), -4.888124 * s,
                -61.425769 * c, 61.425769 * fp * s};
    }
    }
}

inline void Plain_Segments(Plain_Table& t, float step, int points) {
    const double w = Omega, w2 = w * w, w3 = w2 * w / 1000, w4 = w2 * w2 / 1000;
    float start = 0;
    for (int seg = 1; seg <= Segments; ++seg) {
        const double h = Seg_Lift, b = static_cast<float>(Seg_Beta / 57.29577950560105);
        const double k1 = h / b, k2 = k1 / b, k3 = k2 / b, k4 = k3 / b;
        const bool fall = seg % 2 == 0;
        const int law = (seg - 1) % 5;
        for (float theta = 0; theta <= Seg_Beta; theta += step) {
            const float x = theta / Seg_Beta;
            Plain_Point q = Plain_Law(law, x, theta, Seg_Beta);
            double S = h * q.S, V = k1 * q.V, A = k2 * q.A, J = k3 * q.J, P = k4 * q.P;
            if (fall) S = h - S, V = -V, A = -A, J = -J, P = -P;
            const float angle = theta + start;
            const int row = static_cast<int>(std::nearbyint(angle / step));
            t.th[row] = angle;
            t.s[row] = static_cast<float>(S);
            t.v[row] = static_cast<float>(V * w);
            t.a[row] = static_cast<float>(A * w2);
            t.j[row] = static_cast<float>(J * w3);
            t.p[row] = static_cast<float>(P * w4);
        }
        start += Seg_Beta;
    }
    t.s_lo = t.s_hi = t.s[1];
    for (int i = 1; i <= points; ++i)
        t.s_hi = std::max(t.s_hi, t.s[i]), t.s_lo = std::min(t.s_lo, t.s[i]);
}

// Pressure angle, profile (pitch point, surface and cutter, and the same turned to the keyway,
// with its polar form), world coordinates and radius of curvature, point by point in one loop.
// The world coordinates are the pitch point turned back by the cam angle: the roller's centre on
// its line of motion, d along it and Offset across, turned to the keyway, the same at every
// angle but for d.
inline void Plain_Sizing(Plain_Table& t, int points) {
    constexpr double d2r = 3.141592653589793 / 180, r2d = 180 / 3.141592653589793;
    const double d0 = std::sqrt(Rp * Rp - Offset * Offset);
    const double key = -Rot * Keyway_Shift * d2r, ck = std::cos(key), sk = std::sin(key);
    t.phi_lo = t.phi_hi = 0, t.phi_lo_at = t.phi_hi_at = t.th[0];
    t.pos_lo = 1e30f, t.pos_hi = 0, t.neg_lo = 0, t.neg_hi = 0;
    t.pos_lo_at = t.pos_hi_at = t.neg_lo_at = t.neg_hi_at = 0;
    bool any_neg = false;
    for (int i = 0; i <= points; ++i) {
        const double d1 = t.v[i] / Omega, d2 = t.a[i] / (Omega * Omega), d = d0 + t.s[i];
        const float phi = static_cast<float>(std::atan((d1 - Offset) / d) * r2d);
        t.phi[i] = phi;
        if (i == 0) t.phi_lo = t.phi_hi = phi;
        if (phi > t.phi_hi) t.phi_hi = phi, t.phi_hi_at = t.th[i];
        if (phi < t.phi_lo) t.phi_lo = phi, t.phi_lo_at = t.th[i];

        const double rho = std::sqrt(d * d + Offset * Offset);
        const double theta = std::atan(Offset / d) * r2d + t.th[i], a = theta * d2r;
        const double px = rho * std::cos(a), py = -Rot * rho * std::sin(a);
        const double n = Rot * (phi - t.th[i]) * d2r, c = std::cos(n), s = std::sin(n);
        const double qx = px - Roller * c, qy = py - Roller * s;
        t.x[i] = static_cast<float>(px), t.y[i] = static_cast<float>(py);
        t.r[i] = static_cast<float>(rho), t.t[i] = static_cast<float>(theta);
        const float xk = static_cast<float>(px * ck - py * sk),
                    yk = static_cast<float>(px * sk + py * ck);
        t.xk[i] = xk, t.yk[i] = yk;
        t.rk[i] = static_cast<float>(std::sqrt(double(xk) * xk + double(yk) * yk));
        // The program's polar angle runs from -90 to 270 degrees.
        t.tk[i] = static_cast<float>(
            (std::atan(double(yk) / xk) + (xk < 0 ? 3.141592653589793 : 0)) * r2d);
        t.xs[i] = static_cast<float>(qx), t.ys[i] = static_cast<float>(qy);
        t.xsk[i] = static_cast<float>(qx * ck - qy * sk),
        t.ysk[i] = static_cast<float>(qx * sk + qy * ck);
        t.xc[i] = static_cast<float>(px - (Roller - Cutter) * c);
        t.yc[i] = static_cast<float>(py - (Roller - Cutter) * s);
        t.wx[i] = static_cast<float>(d * ck + Rot * Offset * sk);
        const float wy = static_cast<float>(d * sk - Rot * Offset * ck);
        t.wy[i] = std::fabs(wy) < 1e-5f ? 0.0f : wy; // rounding noise about the axis is cleared

        const double slip = d1 - Offset;
        const float r = static_cast<float>(std::pow(d * d + slip * slip, 1.5) /
                                           (d * d + slip * (2 * d1 - Offset) - d * d2));
        if (r > 0) {
            if (r < t.pos_lo) t.pos_lo = r, t.pos_lo_at = t.th[i];
            if (r > t.pos_hi) t.pos_hi = r, t.pos_hi_at = t.th[i];
        } else {
            if (!any_neg || r > t.neg_lo) t.neg_lo = r, t.neg_lo_at = t.th[i];
            if (!any_neg || r < t.neg_hi) t.neg_hi = r, t.neg_hi_at = t.th[i];
            any_neg = true;
        }
        t.rho[i] = r;
    }
}

// Force, friction torque, torque, its running integral and their extremes in one loop; then the
// flywheel column and the energy pulses about the mean torque in another.
inline void Plain_Force(Plain_Table& t, float step, int points, std::vector<double>& torque) {
    constexpr double d2r = 3.141592653589793 / 180;
    // The damping coefficient is kept in single precision, as the design keeps it.
    const double c = static_cast<float>(static_cast<float>(Zeta) *
                                        (2 * Mass * std::sqrt(Spring / Mass))),
                 units = Force_Length_Divisor(DS.WhichUnit);
    const float smin = std::min(t.s_lo, t.s[0]);
    double sum = 0, integral = 0;
    for (int i = 0; i <= points; ++i) {
        const double phi = t.phi[i] * d2r, s = (t.s[i] - smin) / units;
        const double v = t.v[i] / units, a = t.a[i] / units;
        const double f = Spring * s + Preload + c * v + Mass * a;
        const float fk = static_cast<float>(f);
        t.fk[i] = fk;
        const double fn = f / std::cos(phi);
        t.frict[i] = static_cast<float>(std::fabs(Mu * fn * (s + Rp / units)) +
                                        std::fabs(Mu * fn * Bearing / units));
        torque[i] = f * v / Omega;
        const float tq = static_cast<float>(torque[i]);
        t.trq[i] = tq;
        sum += tq;
        if (i > 0) integral += (torque[i - 1] + torque[i]) / 2 * step;
        const float in = static_cast<float>(integral);
        t.integral[i] = in;
        if (i == 0) t.f_lo = t.f_hi = fk, t.t_lo = t.t_hi = tq, t.i_lo = t.i_hi = in;
        t.f_lo = std::min(t.f_lo, fk), t.f_hi = std::max(t.f_hi, fk);
        t.t_lo = std::min(t.t_lo, tq), t.t_hi = std::max(t.t_hi, tq);
        t.i_lo = std::min(t.i_lo, in), t.i_hi = std::max(t.i_hi, in);
    }
    t.avg = static_cast<float>((sum - (t.trq[0] + double(t.trq[points])) / 2) / points);
    // The pulses are counted from row 1 on, as the product's areas start at the interval ending
    // there; each pulse's energy is the trapezoid area of the torque about its mean, in radians.
    for (int i = 0; i <= points; ++i) t.fly[i] = static_cast<float>(Fluctuation * t.trq[i]);
    const float h = static_cast<float>(step * d2r);
    bool above = t.trq[1] - t.avg >= 0;
    int pulses = 1;
    float area = 0;
    for (int i = 1; i <= points; ++i) {
        const bool now = t.trq[i] - t.avg >= 0;
        if (now != above) t.areas[static_cast<size_t>(pulses++ - 1)] = area, area = 0, above = now;
        area += ((t.trq[i - 1] - t.avg) + (t.trq[i] - t.avg)) / 2 * h;
    }
    t.areas[static_cast<size_t>(pulses - 1)] = area;
    t.pulses = pulses;
}

inline void Plain_Chain(Plain_Table& t, float step, int points, std::vector<double>& torque) {
    Plain_Segments(t, step, points);
    Plain_Sizing(t, points);
    Plain_Force(t, step, points, torque);
    benchmark::ClobberMemory();
}

} // namespace bench
