// The linkage calculation at the finest angle step: every position of a Watt II sixbar driven by
// an oscillating arm, its ratio curves and the reflection of its masses and springs.
#include "design/initialize.h"
#include "linkage/link_arrays.h"
#include "linkage/linkage_state.h"
#include "linkage/mass_reflection.h"
#include "linkage/position_driver.h"
#include "state/design_state.h"
#include "state/initialize.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace velmora;

namespace {
// Loads the global DS with a sixbar design, its arm motion and its link masses and stiffnesses,
// which the benchmark below does once before timing. Each timed pass then solves the whole cycle
// and reflects the masses and springs from that same design, so the passes repeat equal input.
void Sixbar_At_Finest_Step() {
    Main_Values();
    DS.Deltatheta = 0.125f;
    DS.Num_Points = 2880;
    Dimension_Arrays(53, DS.Num_Points);
    Dimension_Link_Arrays(DS, DS.Num_Points);
    DS.Time_Base = 1;
    DS.Omega = 2;
    DS.ArmDirect = 1;
    for (int p = 0; p <= DS.Num_Points; ++p) {
        const double th = p * DS.Deltatheta * 0.017453292522222223;
        // The arm swings between -70 and 110 degrees. The next two columns are its time
        // derivatives at Omega = 2: 90 * 2 = 180 and 90 * 4 = 360.
        DS.Cam_Data(1, p) = static_cast<float>(20 + 90 * std::sin(th));
        DS.Cam_Data(2, p) = static_cast<float>(180 * std::cos(th));
        DS.Cam_Data(3, p) = static_cast<float>(-360 * std::sin(th));
    }
    DS.ArmX = 0, DS.ArmY = 0, DS.Roller_Start_X = 4, DS.Roller_Start_Y = 0;
    // Link_1 is the distance between the pivots, here (0, 0) to (6, 0), and must change with them.
    DS.O4x = 6, DS.O4y = 0, DS.Link_1 = 6;
    DS.Link_2 = 2, DS.Link_3 = 7, DS.Link_4 = 9;
    // The same 40 degrees is stored twice, the second time in radians (about 0.698); change both
    // together.
    DS.Link_4a = 3, DS.Delta4 = 40, DS.Stage2_Delta4_Rad = 40 * 0.017453292522222223f;
    DS.Link_5 = 6, DS.Link_6 = 5, DS.S3x = 11, DS.S3y = 2;
    DS.Linkage_Kind = Link_Screen_Kind::Linkage, DS.Links = Link_Count::Six,
    DS.Linkage_Type = Linkage_Layout::Sixbar;
    DS.Assemflag1 = DS.Assemflag2 = -1;
    DS.Link_Step_Mode = 1;
    Fourbar_To_Link_Array(DS, 6);
    DS.ArmRad = 4;
    for (int j = 2; j <= 6; ++j) {
        DS.Mass_of_link[j] = 0.001f, DS.Inertia_of_link[j] = 0.004f;
        DS.Stiffness_of_link[j] = 5000;
        DS.CG_of_link(j, 0) = 1, DS.CG_of_link(j, 1) = 0;
    }
}
} // namespace

static void Sixbar_Cycle_Ratios_And_Reflection(benchmark::State& state) {
    Sixbar_At_Finest_Step();
    for (auto _ : state) {
        // A new object for each pass keeps messages from piling up over the run.
        Said said;
        Calc_All_Positions(DS.Linkage_Screen, said);
        const auto reflected =
            Link_Mass_Properties(DS.CG_of_link, DS.Mass_of_link, DS.Inertia_of_link, 2, said);
        const auto stiffness = Link_Spring_Properties(2, DS.Stiffness_of_link);
        benchmark::DoNotOptimize(reflected);
        benchmark::DoNotOptimize(stiffness);
        benchmark::DoNotOptimize(DS.Link_Ratio_2(100));
    }
    // The time reported is for a whole cycle; divide it by this count, 2881, for the cost of one
    // position.
    state.counters["positions"] = DS.Num_Points + 1;
}
BENCHMARK(Sixbar_Cycle_Ratios_And_Reflection)->Unit(benchmark::kMicrosecond);
