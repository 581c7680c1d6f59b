// Sizing at the finest angle step: pressure angle, profile and curvature of a dwell-rise-dwell-
// fall cam (cycloidal rise and fall) with a translating and with an oscillating roller follower.
#include "design/initialize.h"
#include "sizing/cam_profile.h"
#include "sizing/curvature.h"
#include "sizing/pressure_angle.h"
#include "sizing/sizing_chain.h"
#include "state/design_state.h"
#include "state/initialize.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace velmora;

namespace {
// Writes the motion table straight into DS, with no segment calculation, so both benchmarks size
// the same motion. The point count follows from the step, 360 / 0.125 = 2880, and the arrays are
// dimensioned to it before the loop fills points 0 to 2880, both ends included.
void Finest_Step_Cam(bool translating) {
    Main_Values();
    Initialize();
    DS.Starting_Up = false;
    DS.Deltatheta = 0.125f;
    DS.Num_Points = 2880;
    Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
    DS.Camtype = Cam_Kind::Radial;
    DS.Translating = translating;
    DS.Followtype = Follower_Type::Roller;
    DS.Time_Base = 3;
    DS.Prime_Rad = translating ? 3.0f : 2.5f;
    DS.Follow_Rad = 0.25f;
    DS.Cutter_Radius = 0.5f;
    DS.Offset = translating ? 0.3f : 0.0f;
    DS.ArmX = 4, DS.ArmY = 1, DS.ArmRad = 3.5f, DS.ArmDirect = 1, DS.Rotflag = 1;
    const double h = translating ? 1.0 : 12.0, beta = 2 * M_PI / 3;
    for (int i = 0; i <= DS.Num_Points; ++i) {
        const double th = i * 0.125;
        // These starting values serve the last dwell, past 300 degrees, where no branch applies
        // and the lift is zero. At 180 the dwell branch wins over the fall.
        double x = 0, sign = 1, base = 0;
        if (th <= 120)
            x = th / 120;
        else if (th <= 180)
            x = 1;
        else if (th <= 300)
            x = (th - 180) / 120, sign = -1, base = h;
        const double w = 2 * M_PI * x;
        DS.Cam_Data(0, i) = static_cast<float>(th);
        // With h = 1, 60 degrees gives x = 0.5 and a displacement of 0.5; 240 degrees gives 1 -
        // 0.5 = 0.5. The next two columns are its derivatives per radian, hence beta in radians,
        // and come to zero, rounding aside, at x = 0 and 1.
        DS.Cam_Data(1, i) = static_cast<float>(base + sign * h * (x - std::sin(w) / (2 * M_PI)));
        DS.Cam_Data(2, i) = static_cast<float>(sign * h / beta * (1 - std::cos(w)));
        DS.Cam_Data(3, i) = static_cast<float>(sign * 2 * M_PI * h / (beta * beta) * std::sin(w));
    }
    DS.Liftmax = DS.Lift = static_cast<float>(h);
}

void Sizing_Chain(benchmark::State& state) {
    Finest_Step_Cam(state.range(0) != 0);
    for (auto _ : state) {
        static_cast<void>(Calculate_Sizing(Follower_Type::Roller));
        benchmark::DoNotOptimize(DS.Cam_Data(6, 100));
    }
    state.SetLabel(state.range(0) ? "translating" : "oscillating");
}

void Profile_Only(benchmark::State& state) {
    Finest_Step_Cam(state.range(0) != 0);
    // Run once ahead of the loop, so the timing covers CamProfile alone.
    static_cast<void>(Autopress(Follower_Type::Roller));
    for (auto _ : state) {
        static_cast<void>(CamProfile());
        benchmark::DoNotOptimize(DS.Cam_Data(40, 100));
    }
    state.SetLabel(state.range(0) ? "translating" : "oscillating");
}
} // namespace

// Autopress (which rebuilds the profile) and AutoRad: the whole size-cam calculation.
BENCHMARK(Sizing_Chain)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(Profile_Only)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
