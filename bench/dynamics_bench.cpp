// Dynamics at the finest step (0.125 degree, 2881 rows): the force, torque and flywheel analysis,
// and a vibration run of two revolutions (integration and resampling onto the table).
#include "design/initialize.h"
#include "dynamics/follower_model.h"
#include "dynamics/force_torque.h"
#include "dynamics/model_calc.h"
#include "dynamics/model_data.h"
#include "state/columns.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/initialize.h"
#include "state/ui_port.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace velmora;

namespace {
// A cycloidal rise of 10 mm over half a turn and its return, 5 mm above the base, at 600 rpm.
void Finest_Step_Design() {
    Main_Values();
    Initialize();
    DS.WhichUnit = 5;
    DS.Deltatheta = 0.125f;
    DS.Num_Points = 2880;
    Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
    DS.Time_Base = 1;
    DS.Omega = static_cast<float>(600 * Pi / 30);
    DS.Num_Segments = 2;
    DS.Beta_Rad[1] = DS.Beta_Rad[2] = static_cast<float>(Pi);
    const double om = DS.Omega, h = 10;
    for (int p = 0; p <= DS.Num_Points; ++p) {
        const double th = p * 0.125 * Deg_To_Rad;
        const double u = th < Pi ? th : 2 * Pi - th, sgn = th < Pi ? 1 : -1;
        const double w = 2.0;
        DS.Cam_Data(Col_Cam_Angle, p) = static_cast<float>(p * 0.125);
        DS.Cam_Data(Col_Displacement, p) =
            static_cast<float>(5 + h * (u / Pi - std::sin(w * u) / (2 * Pi)));
        DS.Cam_Data(Col_Velocity, p) =
            static_cast<float>(sgn * h / Pi * (1 - std::cos(w * u)) * om);
        DS.Cam_Data(Col_Acceleration, p) =
            static_cast<float>(h / Pi * w * std::sin(w * u) * om * om);
    }
    DS.Mass = 2;
    DS.Return_Spring_Rate = 1000;
    DS.Preload = 200;
    DS.Zeta_Initial = 0.05f;
    DS.Model_Type = Model_Kind::One_Mass_Follower_Spring;
    Model_Input& box = DS.Model;
    box.txt_Mass = {"2", "3"};
    box.txt_Spring = {"1000", "400000"};
    box.txt_Zeta = {"0.05", "0.05"};
    box.txt_Preload = "200";
    // One-letter texts as characters: GCC 12 at -O3 warns falsely (-Wrestrict) on a one-letter
    // literal assigned to a string.
    box.txt_x_start = '5';
    box.txt_t_start = '0';
    box.txt_t_end = "0.2";
    box.txt_max_steps = "1000";
    box.txt_eps = "0.001";
    box.txt_start_step = "0.01";
}

void BM_Force_Torque_Flywheel(benchmark::State& state) {
    Scoped_Scripted_Ui port;
    Finest_Step_Design();
    for (auto _ : state) {
        if (!Dynamics().Ok) state.SkipWithError("force analysis failed");
        benchmark::DoNotOptimize(DS.Cam_Data(Col_Torque, 100));
    }
}
BENCHMARK(BM_Force_Torque_Flywheel)->Unit(benchmark::kMicrosecond);

void BM_Vibration_Two_Revolutions(benchmark::State& state) {
    Scoped_Scripted_Ui port;
    Finest_Step_Design();
    if (!Get_ModelData().Ok || !Dynamics().Ok) state.SkipWithError("model refused");
    for (auto _ : state) {
        Said said;
        if (!Solve_Model(said) || !Xdoubledot(said)) state.SkipWithError("vibration run failed");
        benchmark::DoNotOptimize(DS.Cam_Data(Col_Force_Dyn, 100));
    }
    state.counters["saved_points"] = DS.Kount;
}
BENCHMARK(BM_Vibration_Two_Revolutions)->Unit(benchmark::kMillisecond);
} // namespace
