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
        {DS.Rho_Max_Neg, plain.neg_hi, 0},
        {DS.Rho_Min_Neg, plain.neg_lo, 0},
        {DS.Force_Max, plain.f_hi, 0},
        {DS.Force_Min, plain.f_lo, 0},
        {DS.Torque_Max, plain.t_hi, 0},
        {DS.Torque_Min, plain.t_lo, 0},
        {DS.Torque_Integral_Max, plain.i_hi, integral_top},
        {DS.Torque_Integral_Min, plain.i_lo, integral_top},
        {DS.Fly_Areas.Average_Torque, plain.avg, 0},
        {static_cast<double>(DS.Fly_Areas.Slots), static_cast<double>(plain.pulses + 1), 0}};
    for (const auto& e : extremes)
        gap = std::max(gap, std::fabs(e.Product - e.Plain) /
                                std::max({1e-6, std::fabs(e.Plain), e.Scale}));
    // Where an extreme occurs: the product's cam angle must be a row of the table at which the
    // plain column reaches the plain extreme, to the columns' tolerance. Rows whose values tie to
    // within rounding may give either side the other's angle, so the angles are not matched
    // exactly; an angle where the column is elsewhere shows as the gap of its value.
    const float step = plain.th[1] - plain.th[0];
    const struct {
        float Product_Angle, Plain_Angle, Plain_Extreme;
        const std::vector<float>& Column;
    } places[] = {{DS.Phi_Max_Angle, plain.phi_hi_at, plain.phi_hi, plain.phi},
                  {DS.Phi_Min_Angle, plain.phi_lo_at, plain.phi_lo, plain.phi},
                  {DS.Rho_Max_Pos_Angle, plain.pos_hi_at, plain.pos_hi, plain.rho},
                  {DS.Rho_Min_Pos_Angle, plain.pos_lo_at, plain.pos_lo, plain.rho},
                  {DS.Rho_Max_Neg_Angle, plain.neg_hi_at, plain.neg_hi, plain.rho},
                  {DS.Rho_Min_Neg_Angle, plain.neg_lo_at, plain.neg_lo, plain.rho}};
    for (const auto& e : places) {
        if (e.Product_Angle == e.Plain_Angle) continue;
        const long row = std::lround(e.Product_Angle / step);
        if (row < 0 || row > points ||
            std::fabs(plain.th[static_cast<size_t>(row)] - e.Product_Angle) > 1e-3f * step)
            return 1; // no row of the table
        gap = std::max(gap, std::fabs(static_cast<double>(e.Column[static_cast<size_t>(row)]) -
                                      e.Plain_Extreme) /
                                std::max({1e-6, top(e.Column)}));
    }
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

// The work timed: the whole chain, or one stage of it on the motion (and sizing) the stages
// before it left, on both sides.
enum class Stage { Chain, Segments, Sizing, Force };

// Times the product's stage against the plain side's in interleaved rounds on the largest design
// at the given step; plain holds the plain side's outputs afterwards.
void Stage_Ratio(benchmark::State& state, Stage stage, float step, Plain_Table& plain) {
    const int points = static_cast<int>(360 / step);
    Chain_Design(step);
    std::vector<double> torque(static_cast<size_t>(points) + 1);
    if (stage == Stage::Sizing || stage == Stage::Force) {
        Product_Segments();
        Plain_Segments(plain, step, points);
    }
    if (stage == Stage::Force) {
        static_cast<void>(Calculate_Sizing(Follower_Type::Roller));
        Plain_Sizing(plain, points);
    }
    bench::Product_Against_Plain(
        state,
        [stage] {
            switch (stage) {
            case Stage::Chain:
                return Product_Chain();
            case Stage::Segments:
                return Product_Segments();
            case Stage::Sizing:
                return static_cast<void>(Calculate_Sizing(Follower_Type::Roller));
            case Stage::Force:
                return static_cast<void>(Dynamics());
            }
        },
        [&] {
            switch (stage) {
            case Stage::Chain:
                Plain_Chain(plain, step, points, torque);
                break;
            case Stage::Segments:
                Plain_Segments(plain, step, points);
                break;
            case Stage::Sizing:
                Plain_Sizing(plain, points);
                break;
            case Stage::Force:
                Plain_Force(plain, step, points, torque);
                break;
            }
            benchmark::ClobberMemory();
        });
}

void Stage_Ratio(benchmark::State& state, Stage stage) {
    Scoped_Scripted_Ui port;
    Plain_Table plain(2880);
    Stage_Ratio(state, stage, 0.125f, plain);
}

// Arg: 0 for 0.125 degree, 1 for 0.0625.
void Chain_Ratio(benchmark::State& state) {
    const float step = state.range(0) == 0 ? 0.125f : 0.0625f;
    const int points = static_cast<int>(360 / step);
    Scoped_Scripted_Ui port;
    Plain_Table plain(points);
    Stage_Ratio(state, Stage::Chain, step, plain);
    if (!DS.Sized || !DS.Dynamicflag) state.SkipWithError("the chain did not complete");
    const double gap = Gap(plain, points);
    state.counters["plain_gap"] = gap;
    // The columns agree to 2e-5 of their largest magnitudes; the torque integral's peak, a running
    // sum over every row, to about 1.4e-4 of it at 5761 rows.
    if (!(gap <= 2e-4)) state.SkipWithError("the plain side does not give the product's outputs");
    state.SetLabel(step == 0.125f ? "0.125 deg" : "0.0625 deg");
}

// Each stage alone beside its plain loop at 0.125 degree: where the chain's ratio comes from.
void Segment_Stage_Ratio(benchmark::State& state) {
    Stage_Ratio(state, Stage::Segments);
}
void Sizing_Stage_Ratio(benchmark::State& state) {
    Stage_Ratio(state, Stage::Sizing);
}
void Force_Stage_Ratio(benchmark::State& state) {
    Stage_Ratio(state, Stage::Force);
}
} // namespace

BENCHMARK(Chain_Ratio)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(Segment_Stage_Ratio)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(Sizing_Stage_Ratio)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(Force_Stage_Ratio)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
