// Writing and reading a whole design at the finest angle step (0.125 degrees, 2881 points): the
// results table is nearly all of the file, 155,574 one-number lines.
#include "design/initialize.h"
#include "files/design_file.h"
#include "state/design_state.h"
#include "state/initialize.h"
#include "state/ui_port.h"
#include "state/units.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

void Fine_Design() {
    Reset_Design_State_For_Test();
    Main_Values();
    DS.Keep_Step = true;
    DS.Deltatheta = 0.125f;
    DS.Num_Points = 2880;
    Initialize();
    CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
    DS.Num_Segments = 4;
    for (int v = 0; v <= DS.Max_Cols; ++v)
        for (int p = 0; p <= DS.Num_Points; ++p)
            DS.Cam_Data(v, p) = static_cast<float>(std::sin(0.001 * p * (v + 1)) * (v + 1));
}

void BM_Write_Design_2881(benchmark::State& state) {
    Scoped_Scripted_Ui port;
    Fine_Design();
    const std::string path = "/tmp/velmora_bench_design.cam";
    for (auto _ : state) {
        Seq_Writer out(path);
        WriteFile_8(out, path);
        out.Close();
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_Write_Design_2881)->Unit(benchmark::kMillisecond);

void BM_Read_Design_2881(benchmark::State& state) {
    Scoped_Scripted_Ui port;
    Fine_Design();
    const std::string path = "/tmp/velmora_bench_read.cam";
    {
        Seq_Writer out(path);
        WriteFile_8(out, path);
        out.Close();
    }
    for (auto _ : state) {
        Seq_Reader in = Seq_Reader::Open(path);
        ReadFile(in);
        if (DS.Read_Partial || !DS.Calc_Data_Loaded) state.SkipWithError("read failed");
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_Read_Design_2881)->Unit(benchmark::kMillisecond);

} // namespace
