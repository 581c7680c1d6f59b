// The torque-compensation calculation at 1 degree: a dwell-rise-dwell-fall cam with cycloidal
// rise and fall driving a follower train with mass, spring and preload, compensated by a light
// follower with the screen's default solver settings.
#include "design/initialize.h"
#include "dynamics/compcam_calc.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/initialize.h"
#include "state/ui_port.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

using namespace velmora;

namespace {
void Cycloidal_Design() {
    Main_Values();
    Initialize();
    DS.Starting_Up = false;
    DS.WhichUnit = 1;
    DS.Time_Base = 3;
    DS.Omega = 5, DS.Omega_Squared = 25;
    DS.Translating = true;
    DS.Mass = 0.04f, DS.Return_Spring_Rate = 75, DS.Preload = 25;
    DS.Max_Steps = 10000; // the default 1000 runs out in the fall segment at this accuracy
    const double beta = 2 * Pi / 3;
    for (int i = 0; i <= DS.Num_Points; ++i) {
        const double th = i * Deg_To_Rad;
        double s = 1, v = 0, a = 0;
        auto cyc = [&](double x, double sign, double base) {
            s = base + sign * (x - std::sin(2 * Pi * x) / (2 * Pi));
            v = sign * (1 - std::cos(2 * Pi * x)) / beta;
            a = sign * 2 * Pi * std::sin(2 * Pi * x) / (beta * beta);
        };
        if (i <= 120)
            cyc(th / beta, 1, 0);
        else if (i > 180 && i <= 300)
            cyc((th - Pi) / beta, -1, 1);
        else if (i > 300)
            s = 0;
        DS.Cam_Data(1, i) = static_cast<float>(s);
        DS.Cam_Data(2, i) = static_cast<float>(v);
        DS.Cam_Data(3, i) = static_cast<float>(a);
    }
}

void BM_Comp_Cam_1_Degree(benchmark::State& state) {
    Scoped_Scripted_Ui port;
    Cycloidal_Design();
    for (auto _ : state) {
        if (!Calculate_Comp_Cam().Ok) {
            for (auto& b : port->Boxes) fprintf(stderr, "%s\n", b.Text.c_str());
            state.SkipWithError("the compensation did not complete");
            break;
        }
        benchmark::DoNotOptimize(DS.Comp_Tc(90));
    }
}
BENCHMARK(BM_Comp_Cam_1_Degree)->Unit(benchmark::kMillisecond);
} // namespace
