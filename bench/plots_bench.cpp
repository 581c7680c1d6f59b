// Speed of the plot and table routines at the finest angle step (2881 points): four stacked
// picture plots onto recording surfaces, the chart fill and rendering, and the data grid fill.
#include "design/initialize.h"
#include "plots/chart_plots.h"
#include "plots/graph_renderer.h"
#include "plots/picture_plots.h"
#include "plots/print_data.h"
#include "plots/recording_canvas.h"
#include "state/design_state.h"
#include "state/initialize.h"
#include "state/ui_port.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace velmora;

namespace {

// Prepares one shared set of motion curves in the global DS and times three ways of showing it:
// stacked picture plots, a rendered chart and a filled grid. Each benchmark calls this first, but
// the static flag lets only the first call do the work, so later ones find DS as the earlier ones
// left it.
void Fine_Motion() {
    static bool done = false;
    if (done) return;
    done = true;
    Main_Values();
    Initialize();
    Set_Colors();
    DS.Deltatheta = 0.125f;
    DS.Num_Points = 2880;
    // Resized only after Num_Points is set, since the row bound comes from it; the fill below
    // writes rows 0 to 2880.
    DS.Cam_Data.ReDim(0, DS.Max_Cols, 0, DS.Num_Points);
    for (int i = 0; i <= DS.Num_Points; ++i) {
        const double a = i * 0.125 * 0.017453292522222223;
        DS.Cam_Data(0, i) = static_cast<float>(i * 0.125);
        // Each column is the same sine shifted by c radians, so the four curves differ but all
        // stay within -10 to 10.
        for (int c = 1; c <= 4; ++c) DS.Cam_Data(c, i) = static_cast<float>(10 * std::sin(a + c));
    }
    DS.Plot_Slot_Codes = {0, 1, 2, 3, 4};
    DS.Plot_Var_Index = {0, 0, 1, 2, 3};
    DS.Num_Sets = 4;
    DS.Num_Print_Vars = 4;
    DS.Print_Decimals = {3, 3, 3, 3, 0};
    // The end is 2880, the last row number, not 360: 2880 * 0.125 = 360 degrees.
    DS.Plot_Start_Angle = 0, DS.Plot_End_Angle = 2880;
}

void BM_Four_Stacked_Picture_Plots(benchmark::State& state) {
    Fine_Motion();
    std::vector<std::unique_ptr<Recording_Canvas>> canvases;
    Picture_Plot_Screen screen;
    for (int i = 0; i < 4; ++i) {
        // The screen holds bare pointers, so this vector must outlive its use; the canvases stay
        // put on the heap when the vector grows.
        canvases.push_back(std::make_unique<Recording_Canvas>(1600, 250));
        screen.pct_Plot.push_back(canvases.back().get());
    }
    for (auto _ : state) {
        Myplots_PlotSetup(screen, 4, 0, 2880);
        Show(Myplots_Plot(screen, 4, 0, 2880));
        benchmark::DoNotOptimize(canvases[3]->Prims.size());
    }
}
BENCHMARK(BM_Four_Stacked_Picture_Plots)->Unit(benchmark::kMillisecond);

void BM_Chart_Fill_And_Render(benchmark::State& state) {
    Fine_Motion();
    Chart_Screen screen;
    screen.grf_Plot.assign(1, Graph());
    Recording_Canvas canvas(1600, 1000);
    for (auto _ : state) {
        CamPlotsubs_PlotSetup(screen, 1, 0, 2880);
        MultiPlot(screen);
        // Without this the canvas would gather the primitives of every pass, and memory growth
        // would enter the timing.
        canvas.Prims.clear();
        Render_Graph(screen.grf_Plot[0], canvas);
        benchmark::DoNotOptimize(canvas.Prims.size());
    }
}
BENCHMARK(BM_Chart_Fill_And_Render)->Unit(benchmark::kMillisecond);

void BM_Grid_Fill_2881_Rows(benchmark::State& state) {
    Fine_Motion();
    Memory_Grid grid;
    Print_Data_Screen frm;
    frm.grd_Data = &grid;
    // Set after the shared setup because that may return early; it stays set in DS when this
    // benchmark ends.
    DS.OutputDest = 1;
    for (auto _ : state) {
        Print_cam_data(frm);
        benchmark::DoNotOptimize(grid.Cells.size());
    }
}
BENCHMARK(BM_Grid_Fill_2881_Rows)->Unit(benchmark::kMillisecond);

} // namespace
