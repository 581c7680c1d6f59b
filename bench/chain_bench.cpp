// The calculation the program runs after every change, at the finest step (0.125 degree, 2881
// rows): a 20-segment program of five laws, then pressure angle, the full profile, radius of
// curvature, force and torque. Each figure stands beside a plain loop doing the same work on bare
// arrays, written the simple way here, and the ratio product / plain is reported.
#include "bench_ratio.h"

#include "design/initialize.h"
#include "dynamics/force_torque.h"
#include "engine/program_codes.h"
#include "engine/segment_driver.h"
#include "sizing/sizing_chain.h"
#include "state/columns.h"
#include "state/design_state.h"
#include "state/initialize.h"
#include "state/ui_port.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace velmora;

namespace {
constexpr int Segments = 20, Points = 2880;
constexpr float Step = 0.125f, Seg_Beta = 18, Seg_Lift = 0.5f;
constexpr double Omega = 15, Rp = 3, Offset = 0.3, Roller = 0.25, Cutter = 0.5;
constexpr double Rot = -1, Keyway_Shift = 30; // clockwise; the cam's zero 30 degrees off the key
constexpr double Mass = 2, Spring = 1000, Preload = 200, Zeta = 0.05, Mu = 0.05, Bearing = 0.5,
                 Fluctuation = 0.1;
const char* const Laws[5] = {"CF", "SF", "45", "MS", "MT"};

// The design both sides compute: laws cycle through cycloid, harmonic, 3-4-5, modified sine and
// modified trapezoid, rising and falling in turn; a translating offset roller follower.
void Chain_Design() {
    Reset_Design_State_For_Test();
    Main_Values();
    Initialize();
    DS.Starting_Up = false;
    DS.Deltatheta = Step;
    DS.Num_Points = Points;
    Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
    Fill_Cam_Angles(DS.Num_Points, DS.Max_Cols);
    DS.Time_Base = 1;
    DS.Omega = static_cast<float>(Omega);
    Omega_Powers();
    DS.Num_Segments = Segments;
    for (int s = 1; s <= Segments; ++s) {
        DS.Rise_Fall_Dwell[s] = s % 2 ? Motion_Kind::Rise : Motion_Kind::Fall;
        Apply_Program(s, Program_Entry_Of(Laws[(s - 1) % 5]));
        DS.Beta_Deg[s] = Seg_Beta;
        DS.Beta_Rad[s] = static_cast<float>(Seg_Beta / 57.29577950560105);
        DS.Total_Displacement[s] = Seg_Lift;
        DS.Base_Shift[s] = 0;
    }
    Segment_Start_Angles();
    DS.Camtype = Cam_Kind::Radial;
    DS.Translating = true;
    DS.Followtype = 1;
    DS.Prime_Rad = static_cast<float>(Rp);
    DS.Follow_Rad = static_cast<float>(Roller);
    DS.Cutter_Radius = static_cast<float>(Cutter);
    DS.Offset = static_cast<float>(Offset);
    DS.Rotflag = static_cast<int>(Rot);
    DS.Shift_Angle = static_cast<float>(Keyway_Shift);
    DS.Mass = static_cast<float>(Mass);
    DS.Return_Spring_Rate = static_cast<float>(Spring);
    DS.Preload = static_cast<float>(Preload);
    DS.Zeta_Initial = static_cast<float>(Zeta);
    DS.Mu_of_Follower = DS.Mu_of_Shaft = static_cast<float>(Mu);
    DS.Bearing_Radius = static_cast<float>(Bearing);
    DS.Coeff_of_Fluctuation = static_cast<float>(Fluctuation);
}

// The segments as Calc All runs them: the spread of the displacement taken once, after the last.
void Product_Segments() {
    {
        const Held_Spread whole_program;
        for (int s = 1; s <= Segments; ++s) {
            DS.Seg = s;
            DS.Lift = DS.Total_Displacement[s];
            Calc_Segment(s);
        }
    }
    Refresh_Spread();
}

void Product_Chain() {
    Product_Segments();
    Calculate_Sizing(1);
    Dynamics();
}

// ---- The plain side: bare arrays, one loop per stage, no checks. ----
struct Plain_Table {
    std::vector<float> th, s, v, a, j, p, phi, rho, fk, trq, x, y, r, t, xk, yk, rk, tk, xs, ys,
        xsk, ysk, xc, yc, frict, fly, integral;
    explicit Plain_Table(int n) {
        for (auto* c :
             {&th, &s,  &v,  &a,  &j,  &p,  &phi, &rho, &fk, &trq, &x,     &y,   &r,       &t,
              &xk, &yk, &rk, &tk, &xs, &ys, &xsk, &ysk, &xc, &yc,  &frict, &fly, &integral})
            c->assign(static_cast<size_t>(n) + 1, 0.0f);
    }
};

struct Plain_Point {
    double S, V, A, J, P;
};

Plain_Point Plain_Law(int law, double x, float theta, float beta) {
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
                    69.4663577 * c, 0};
        }
        if (theta <= beta * 7 / 8) {
            const double f = fp / 3 * x - pi / 6, s = std::sin(f), c = std::cos(f);
            return {0.43990085 * x + 0.28004957 - 0.31505577 * c, 0.43990085 + 1.31970255 * s,
                    5.5279571 * c, -23.1553 * s, 0};
        }
        const double f = tp * (2 * x - 1), s = std::sin(f), c = std::cos(f);
        return {0.43990085 * x + 0.56009915 - 0.0350062 * s, 0.43990085 * (1 - c), 5.5279571 * s,
                69.4663577 * c, 0};
    }
    default: {
        if (theta <= beta / 8) {
            const double s = std::sin(fp * x), c = std::cos(fp * x);
            return {0.3889845 * x - 0.03095 * s, 0.3889845 * (1 - c), 4.888124 * s, 61.425769 * c,
                    0};
        }
        if (theta <= beta * 3 / 8)
            return {2.44406184 * x * x - 0.22203097 * x + 0.00723407, 4.888124 * x - 0.222031,
                    4.888124, 0, 0};
        if (theta <= beta / 2) {
            const double f = fp * x - pi, s = std::sin(f), c = std::cos(f);
            return {1.6110154 * x - 0.0309544 * s - 0.3055077, 1.61102 - 0.3889845 * c,
                    4.888124 * s, 61.425769 * c, 0};
        }
        if (theta <= beta * 5 / 8) {
            const double f = fp * x - tp, s = std::sin(f), c = std::cos(f);
            return {1.6110154 * x + 0.0309544 * s - 0.3055077, 1.61102 + 0.3889845 * c,
                    -4.888124 * s, -61.425769 * c, 0};
        }
        if (theta <= beta * 7 / 8)
            return {-2.44406184 * x * x + 4.6660917 * x - 1.2292648, 4.6660917 - 4.888124 * x,
                    -4.888124, 0, 0};
        const double f = fp * x - 3 * pi, s = std::sin(f), c = std::cos(f);
        return {0.3889845 * x + 0.6110154 + 0.0309544 * s, 0.3889845 * (1 + c), -4.888124 * s,
                -61.425769 * c, 0};
    }
    }
}

float Plain_Segments(Plain_Table& t) {
    const double w = Omega, w2 = w * w, w3 = w2 * w / 1000, w4 = w2 * w2 / 1000;
    float start = 0;
    for (int seg = 1; seg <= Segments; ++seg) {
        const double h = Seg_Lift, b = static_cast<float>(Seg_Beta / 57.29577950560105);
        const double k1 = h / b, k2 = k1 / b, k3 = k2 / b, k4 = k3 / b;
        const bool fall = seg % 2 == 0;
        const int law = (seg - 1) % 5;
        for (float theta = 0; theta <= Seg_Beta; theta += Step) {
            const float x = theta / Seg_Beta;
            Plain_Point q = Plain_Law(law, x, theta, Seg_Beta);
            double S = h * q.S, V = k1 * q.V, A = k2 * q.A, J = k3 * q.J, P = k4 * q.P;
            if (fall) S = h - S, V = -V, A = -A, J = -J, P = -P;
            const float angle = theta + start;
            const int row = static_cast<int>(std::nearbyint(angle / Step));
            t.th[row] = angle;
            t.s[row] = static_cast<float>(S);
            t.v[row] = static_cast<float>(V * w);
            t.a[row] = static_cast<float>(A * w2);
            t.j[row] = static_cast<float>(J * w3);
            t.p[row] = static_cast<float>(P * w4);
        }
        start += Seg_Beta;
    }
    float hi = t.s[1], lo = hi;
    for (int i = 1; i <= Points; ++i) hi = std::max(hi, t.s[i]), lo = std::min(lo, t.s[i]);
    return hi - lo;
}

void Plain_Sizing(Plain_Table& t) {
    constexpr double d2r = 3.141592653589793 / 180, r2d = 180 / 3.141592653589793;
    const double d0 = std::sqrt(Rp * Rp - Offset * Offset);
    float phi_max = t.phi[0], phi_min = phi_max;
    for (int i = 0; i <= Points; ++i) {
        const double v = t.v[i] / Omega;
        t.phi[i] = static_cast<float>(std::atan((v - Offset) / (t.s[i] + d0)) * r2d);
        phi_max = std::max(phi_max, t.phi[i]), phi_min = std::min(phi_min, t.phi[i]);
    }
    benchmark::DoNotOptimize(phi_max + phi_min);
    // The profile: pitch point, surface and cutter, and the same turned to the keyway.
    const double key = -Rot * Keyway_Shift * d2r, ck = std::cos(key), sk = std::sin(key);
    double diag = 0;
    for (int i = 0; i <= Points; ++i) {
        const double d = d0 + t.s[i], rho = std::sqrt(d * d + Offset * Offset);
        const double theta = std::atan(Offset / d) * r2d + t.th[i], a = theta * d2r;
        const double px = rho * std::cos(a), py = -Rot * rho * std::sin(a);
        const double n = Rot * (t.phi[i] - t.th[i]) * d2r, c = std::cos(n), s = std::sin(n);
        const double qx = px - Roller * c, qy = py - Roller * s;
        diag += std::hypot(px, py) + std::hypot(qx, qy);
        t.x[i] = static_cast<float>(px), t.y[i] = static_cast<float>(py);
        t.r[i] = static_cast<float>(rho), t.t[i] = static_cast<float>(theta);
        t.xk[i] = static_cast<float>(px * ck - py * sk),
        t.yk[i] = static_cast<float>(px * sk + py * ck);
        t.rk[i] = static_cast<float>(std::sqrt(t.xk[i] * t.xk[i] + t.yk[i] * t.yk[i]));
        // The program's polar angle runs from -90 to 270 degrees.
        const double xk = t.xk[i], yk = t.yk[i];
        t.tk[i] = static_cast<float>((std::atan(yk / xk) + (xk < 0 ? 3.141592653589793 : 0)) * r2d);
        t.xs[i] = static_cast<float>(qx), t.ys[i] = static_cast<float>(qy);
        t.xsk[i] = static_cast<float>(qx * ck - qy * sk),
        t.ysk[i] = static_cast<float>(qx * sk + qy * ck);
        t.xc[i] = static_cast<float>(px - (Roller - Cutter) * c);
        t.yc[i] = static_cast<float>(py - (Roller - Cutter) * s);
    }
    benchmark::DoNotOptimize(diag);
    // Radius of curvature of the pitch curve, its extremes by sign, then the clamp.
    float pos_min = 1e30f, pos_max = 0, neg_min = 0, neg_max = 0;
    for (int i = 0; i <= Points; ++i) {
        const double R = d0 + t.s[i], d1 = t.v[i] / Omega, d2 = t.a[i] / (Omega * Omega);
        const double slip = d1 - Offset;
        const double num = std::pow(R * R + slip * slip, 1.5);
        t.rho[i] = static_cast<float>(num / (R * R + slip * (2 * d1 - Offset) - R * d2));
        const float r = t.rho[i];
        if (r > 0)
            pos_min = std::min(pos_min, r), pos_max = std::max(pos_max, r);
        else
            neg_min = std::max(neg_min, r), neg_max = std::min(neg_max, r);
    }
    benchmark::DoNotOptimize(pos_min + pos_max + neg_min + neg_max);
    const float limit = static_cast<float>(10 * Rp);
    for (float& r : t.rho) r = std::clamp(r, -limit, limit);
}

void Plain_Force(Plain_Table& t) {
    constexpr double d2r = 3.141592653589793 / 180;
    const double c = Zeta * 2 * std::sqrt(Spring * Mass),
                 units = Force_Length_Divisor(DS.WhichUnit);
    const float smin = *std::min_element(t.s.begin(), t.s.end());
    std::vector<double> torque(Points + 1);
    for (int i = 0; i <= Points; ++i) {
        const double phi = t.phi[i] * d2r, s = (t.s[i] - smin) / units;
        const double v = t.v[i] / units, a = t.a[i] / units;
        const double f = Spring * s + Preload + c * v + Mass * a;
        t.fk[i] = static_cast<float>(f);
        const double fn = f / std::cos(phi);
        benchmark::DoNotOptimize(std::fabs(f * std::tan(phi)));
        t.frict[i] = static_cast<float>(std::fabs(Mu * fn * (s + Rp / units)) +
                                        std::fabs(Mu * fn * Bearing / units));
        torque[i] = f * v / Omega;
        t.trq[i] = static_cast<float>(torque[i]);
    }
    double sum = 0, avg = 0;
    t.integral[0] = 0;
    for (int i = 1; i <= Points; ++i) {
        sum += (torque[i - 1] + torque[i]) / 2 * Step;
        t.integral[i] = static_cast<float>(sum);
        avg += t.trq[i];
    }
    avg /= Points;
    // Energy pulses above and below the mean torque, then the flywheel column.
    double area = 0, pulses = 0;
    for (int i = 1; i <= Points; ++i) {
        const double w0 = t.trq[i - 1] - avg, w1 = t.trq[i] - avg;
        area += (w0 + w1) / 2 * Step * d2r;
        if ((w0 < 0) != (w1 < 0)) pulses += area, area = 0;
    }
    benchmark::DoNotOptimize(pulses);
    for (int i = 0; i <= Points; ++i) t.fly[i] = static_cast<float>(Fluctuation * t.trq[i]);
    auto [fmin, fmax] = std::minmax_element(t.fk.begin(), t.fk.end());
    auto [tmin, tmax] = std::minmax_element(t.trq.begin(), t.trq.end());
    benchmark::DoNotOptimize(*fmin + *fmax + *tmin + *tmax);
}

void Chain_Ratio(benchmark::State& state) {
    Scoped_Scripted_Ui port;
    Chain_Design();
    Plain_Table plain(Points);
    bench::Product_Against_Plain(state, Product_Chain, [&] {
        benchmark::DoNotOptimize(Plain_Segments(plain));
        Plain_Sizing(plain);
        Plain_Force(plain);
        benchmark::ClobberMemory();
    });
    if (!DS.Sized || !DS.Dynamicflag) state.SkipWithError("the chain did not complete");
    // The largest gap between the two sides over the columns both write, as a share of the
    // column's largest magnitude: a plain side doing other work than the product would show here.
    const std::pair<int, const std::vector<float>*> columns[] = {
        {Col_Displacement, &plain.s},
        {Col_Velocity, &plain.v},
        {Col_Acceleration, &plain.a},
        {Col_Pressure_Angle, &plain.phi},
        {Col_X_coord, &plain.x},
        {Col_Y_Cutter, &plain.yc},
        {Col_Radius_Of_Curvature, &plain.rho},
        {Col_Theta_key, &plain.tk},
        {Col_Torque, &plain.trq}};
    double gap = 0;
    for (const auto& [col, values] : columns) {
        double top = 0, worst = 0;
        for (int i = 0; i <= Points; ++i) {
            top = std::max(top, std::fabs(static_cast<double>((*values)[i])));
            worst =
                std::max(worst, std::fabs(static_cast<double>(DS.Cam_Data(col, i)) - (*values)[i]));
        }
        gap = std::max(gap, top > 0 ? worst / top : worst);
    }
    state.counters["plain_gap"] = gap;
}

void Segment_Stage_Ratio(benchmark::State& state) {
    Scoped_Scripted_Ui port;
    Chain_Design();
    Plain_Table plain(Points);
    bench::Product_Against_Plain(state, Product_Segments, [&] {
        benchmark::DoNotOptimize(Plain_Segments(plain));
        benchmark::ClobberMemory();
    });
}
} // namespace

BENCHMARK(Chain_Ratio)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(Segment_Stage_Ratio)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
