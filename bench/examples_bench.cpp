// Building an example design: a new design from the defaults, then the example's motion program
// computed into the results table (the eight-segment four-dwell and the sixbar-slider example).
#include "design/examples.h"
#include "design/initialize.h"
#include "state/design_state.h"
#include "state/initialize.h"
#include "state/ui_port.h"

#include <benchmark/benchmark.h>

using namespace velmora;

static void New_Design_And_Example(benchmark::State& state) {
    Scoped_Scripted_Ui port;
    Main_Values();
    const int index = static_cast<int>(state.range(0));
    for (auto _ : state) {
        DS.WhichUnit = 5;
        Reset_All();
        Build_Example(index);
        benchmark::DoNotOptimize(DS.Cam_Data(1, 90));
    }
}
BENCHMARK(New_Design_And_Example)->Arg(3)->Arg(8)->Unit(benchmark::kMicrosecond);
