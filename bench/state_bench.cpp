// Start-up work of the design state: sizing every per-point array at the finest step.
#include "design/initialize.h"
#include "state/design_state.h"
#include "state/initialize.h"

#include <benchmark/benchmark.h>

using namespace velmora;

static void Dimension_Arrays_Finest_Step(benchmark::State& state) {
    Main_Values();
    for (auto _ : state) {
        Dimension_Arrays(53, 2880);
        benchmark::DoNotOptimize(DS.Cam_Data(0, 0));
    }
}
BENCHMARK(Dimension_Arrays_Finest_Step)->Unit(benchmark::kMicrosecond);
