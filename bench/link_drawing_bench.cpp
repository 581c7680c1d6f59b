// One animation step of a cam-driven fourbar at the finest angle step: the cam outline turned,
// the follower, pivots, links and axes drawn on a recording picture.
#include "design/initialize.h"
#include "linkage/link_arrays.h"
#include "linkage/linkage_drawing.h"
#include "linkage/linkage_state.h"
#include "linkage/position_driver.h"
#include "plots/recording_canvas.h"
#include "state/design_state.h"
#include "state/initialize.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace velmora;

// Builds one fourbar design in the global DS, solves its positions and scales the drawing once,
// all ahead of the timed loop. Each timed pass then empties the same recording canvas and draws
// the linkage at one cam row, so only the row number moves on between passes.
static void Fourbar_Animation_Step(benchmark::State& state) {
    Main_Values();
    Set_Colors();
    DS.Deltatheta = 0.125f;
    DS.Num_Points = 2880;
    Dimension_Arrays(53, DS.Num_Points);
    Dimension_Link_Arrays(DS, DS.Num_Points);
    DS.Time_Base = 1, DS.Omega = 2, DS.ArmDirect = 1, DS.Rotflag = 1;
    for (int p = 0; p <= DS.Num_Points; ++p) {
        const double th = p * DS.Deltatheta * 0.017453292522222223;
        DS.Cam_Data(0, p) = static_cast<float>(p * DS.Deltatheta);
        // Columns 2 and 3 are the time derivatives of column 1 at Omega = 2, so the amplitude goes
        // 30, 30 * 2 = 60, 30 * 4 = 120.
        DS.Cam_Data(1, p) = static_cast<float>(20 + 30 * std::sin(th));
        DS.Cam_Data(2, p) = static_cast<float>(60 * std::cos(th));
        DS.Cam_Data(3, p) = static_cast<float>(-120 * std::sin(th));
        DS.Cam_Data(36, p) = static_cast<float>(3 * std::cos(th));
        DS.Cam_Data(37, p) = static_cast<float>(3 * std::sin(th));
    }
    DS.ArmX = 6, DS.ArmY = -3, DS.ArmRad = 6, DS.Roller_Start_X = 2, DS.Roller_Start_Y = 1.5f;
    DS.Follow_Rad = 0.5f, DS.Draw_Radius = 3;
    DS.O4x = 3, DS.O4y = 8, DS.Link_2 = 9, DS.Link_3 = 12, DS.Link_4 = 6, DS.Delta2 = -6;
    // The ground link must span the two fixed pivots: 3 - 6 = -3 across and 8 - (-3) = 11 up,
    // about 11.4.
    DS.Link_1 = static_cast<float>(std::hypot(-3.0, 11.0));
    DS.Linkage_Kind = Link_Screen_Kind::Linkage, DS.Links = Link_Count::Four,
    DS.Linkage_Type = Linkage_Layout::Fourbar;
    DS.Assemflag1 = -1;
    Fourbar_To_Link_Array(DS, 4);
    Said said;
    Calc_All_Positions(DS.Linkage_Screen, said);
    AutoScale_Linkage(4, 0);
    Recording_Canvas rec;
    Linkage_Plot_Setup(rec, DS.Linkage_Screen);
    int p = 0;
    for (auto _ : state) {
        // Cleared before the step, not after, so the counter below still finds the last step's
        // primitives.
        rec.Prims.clear();
        benchmark::DoNotOptimize(Step_Linkage(rec, DS.Linkage_Screen, p));
        // Eight rows are one degree. After row 2880 comes 2888 % 2881 = 7, so later turns land on
        // different rows.
        p = (p + 8) % (DS.Num_Points + 1);
    }
    state.counters["primitives"] = static_cast<double>(rec.Prims.size());
}
BENCHMARK(Fourbar_Animation_Step)->Unit(benchmark::kMicrosecond);
