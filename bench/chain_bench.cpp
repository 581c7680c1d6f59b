// The calculation the program runs after every change, at the finest steps (0.125 degree, 2881
// rows, and 0.0625 degree, 5761 rows): a 20-segment program of five laws, then pressure angle,
// the full profile, radius of curvature, force, torque, its integral and the flywheel. Each
// figure stands beside the leanest plain loop that gives every output the product gives (the 29
// columns the chain writes and their extremes, checked equal), and the ratio product / plain is
// reported.
#include "bench_ratio.h"
#include "chain_design.h"
#include "plain_chain.h"

#include "state/columns.h"
#include "state/ui_port.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace velmora;

namespace {
using namespace bench;

// The largest gap between the two sides over every column and extreme, each as a share of the
// largest magnitude of its column: a plain side doing other work than the product shows here.
double Gap(const Plain_Table& plain, int points) {
    const std::pair<int, const std::vector<float>*> columns[] = {
        {Col_Cam_Angle, &plain.th},
        {Col_Displacement, &plain.s},
        {Col_Velocity, &plain.v},
        {Col_Acceleration, &plain.a},
        {Col_Jerk, &plain.j},
        {Col_Ping, &plain.p},
        {Col_Pressure_Angle, &plain.phi},
        {Col_Radius_Of_Curvature, &plain.rho},
        {Col_X_coord, &plain.x},
        {Col_Y_coord, &plain.y},
        {Col_Radius, &plain.r},
        {Col_Theta, &plain.t},
        {Col_X_vs_key, &plain.xk},
        {Col_Y_vs_key, &plain.yk},
        {Col_Radius_key, &plain.rk},
        {Col_Theta_key, &plain.tk},
        {Col_X_Surface, &plain.xs},
        {Col_Y_Surface, &plain.ys},
        {Col_X_Surf_key, &plain.xsk},
        {Col_Y_Surf_key, &plain.ysk},
        {Col_X_Cutter, &plain.xc},
        {Col_Y_Cutter, &plain.yc},
        {Col_World_X, &plain.wx},
        {Col_World_Y, &plain.wy},
        {Col_Force_Kin, &plain.fk},
        {Col_Frict_Trq, &plain.frict},
        {Col_Torque, &plain.trq},
        {Col_Torque_Integral, &plain.integral},
        {Col_Flywhl_Trq, &plain.fly}};
    double gap = 0;
    for (const auto& [col, values] : columns) {
        double top = 0, worst = 0;
        for (int i = 0; i <= points; ++i) {
            top = std::max(top, std::fabs(static_cast<double>((*values)[i])));
            worst =
                std::max(worst, std::fabs(static_cast<double>(DS.Cam_Data(col, i)) - (*values)[i]));
        }
        gap = std::max(gap, top > 0 ? worst / top : worst);
    }
    // An extreme against its column's largest magnitude, as the columns are checked: the
    // integral's peak is a difference of large sums.
    const auto top = [&](const std::vector<float>& c) {
        double m = 0;
        for (int i = 0; i <= points; ++i) m = std::max(m, std::fabs(static_cast<double>(c[i])));
        return m;
    };
    const double integral_top = top(plain.integral);
    const struct {
        double Product, Plain, Scale;
    } extremes[] = {
        {DS.Liftmax, plain.s_hi - plain.s_lo, 0},
        {DS.Phi_Max, plain.phi_hi, 0},
        {DS.Phi_Min, plain.phi_lo, 0},
        {DS.Rho_Max_Pos, plain.pos_hi, 0},
        {DS.Rho_Min_Pos, plain.pos_lo, 0},
        {DS.Torque_Integral_Max, plain.i_hi, integral_top},
        {DS.Torque_Integral_Min, plain.i_lo, integral_top},
        {DS.Fly_Areas.Average_Torque, plain.avg, 0},
        {static_cast<double>(DS.Fly_Areas.Slots), static_cast<double>(plain.pulses + 1), 0}};
    for (const auto& e : extremes)
        gap = std::max(gap, std::fabs(e.Product - e.Plain) /
                                std::max({1e-6, std::fabs(e.Plain), e.Scale}));
    // The energy of each pulse, in the order met (the product keeps the positive and the
    // negative ones apart), against the largest.
    const Flywheel_Result& fly = DS.Fly_Areas;
    if (fly.Slots - 1 != plain.pulses) return 1;
    double area_top = 0;
    for (int k = 0; k < plain.pulses; ++k)
        area_top = std::max(area_top, std::fabs(static_cast<double>(plain.areas[k])));
    for (int k = 0; k < plain.pulses; ++k) {
        const bool positive = (k % 2 == 0) == (fly.First_Sign > 0);
        const float product = (positive ? fly.Pos_Area : fly.Neg_Area)(k / 2 + 1);
        gap = std::max(gap, std::fabs(product - plain.areas[k]) / std::max(1e-6, area_top));
    }
    return gap;
}

// Arg: 0 for 0.125 degree, 1 for 0.0625.
void Chain_Ratio(benchmark::State& state) {
    const float step = state.range(0) == 0 ? 0.125f : 0.0625f;
    const int points = static_cast<int>(360 / step);
    Scoped_Scripted_Ui port;
    Chain_Design(step);
    Plain_Table plain(points);
    std::vector<double> torque(static_cast<size_t>(points) + 1);
    bench::Product_Against_Plain(state, Product_Chain,
                                 [&] { Plain_Chain(plain, step, points, torque); });
    if (!DS.Sized || !DS.Dynamicflag) state.SkipWithError("the chain did not complete");
    const double gap = Gap(plain, points);
    state.counters["plain_gap"] = gap;
    // The columns agree to 2e-5 of their largest magnitudes; the torque integral's peak, a running
    // sum over every row, to about 1.4e-4 of it at 5761 rows.
    if (!(gap <= 2e-4)) state.SkipWithError("the plain side does not give the product's outputs");
    state.SetLabel(step == 0.125f ? "0.125 deg" : "0.0625 deg");
}

void Segment_Stage_Ratio(benchmark::State& state) {
    constexpr float step = 0.125f;
    constexpr int points = 2880;
    Scoped_Scripted_Ui port;
    Chain_Design(step);
    Plain_Table plain(points);
    bench::Product_Against_Plain(state, Product_Segments, [&] {
        Plain_Segments(plain, step, points);
        benchmark::ClobberMemory();
    });
}

// The sizing and force stages alone, each on the motion (and sizing) the stages before left: where
// the chain's ratio comes from.
void Sizing_Stage_Ratio(benchmark::State& state) {
    constexpr float step = 0.125f;
    constexpr int points = 2880;
    Scoped_Scripted_Ui port;
    Chain_Design(step);
    Plain_Table plain(points);
    Product_Segments();
    Plain_Segments(plain, step, points);
    bench::Product_Against_Plain(
        state, [] { static_cast<void>(Calculate_Sizing(Follower_Type::Roller)); },
        [&] {
            Plain_Sizing(plain, points);
            benchmark::ClobberMemory();
        });
}

void Force_Stage_Ratio(benchmark::State& state) {
    constexpr float step = 0.125f;
    constexpr int points = 2880;
    Scoped_Scripted_Ui port;
    Chain_Design(step);
    Plain_Table plain(points);
    std::vector<double> torque(static_cast<size_t>(points) + 1);
    Product_Segments();
    static_cast<void>(Calculate_Sizing(Follower_Type::Roller));
    Plain_Segments(plain, step, points);
    Plain_Sizing(plain, points);
    bench::Product_Against_Plain(
        state, [] { static_cast<void>(Dynamics()); },
        [&] {
            Plain_Force(plain, step, points, torque);
            benchmark::ClobberMemory();
        });
}
} // namespace

BENCHMARK(Chain_Ratio)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(Segment_Stage_Ratio)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(Sizing_Stage_Ratio)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(Force_Stage_Ratio)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
