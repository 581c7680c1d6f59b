// Writing and reading a whole design at the finest angle step (0.125 degrees, 2881 points): the
// results table is nearly all of the file, 155,574 one-number lines.
#include "fine_design.h"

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

using namespace velmora;

namespace {

using bench::Fine_Design;

void BM_Write_Design_2881(benchmark::State& state) {
    Scoped_Scripted_Ui port;
    Fine_Design();
    const std::string path = "/tmp/velmora_bench_design.cam";
    // Each iteration covers the whole life of the writer, from opening the path to Close, and
    // writes the same unchanged design over the previous file.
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
        // Reading replaces the shared design, but the file came from that same design, so every
        // pass starts from like contents.
        const Said read = ReadFile(in);
        // Ok alone is not enough: a read that stopped early or left out the results table would be
        // timed as a fast one.
        if (!read.Ok || DS.Read_Partial || !DS.Calc_Data_Loaded) state.SkipWithError("read failed");
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_Read_Design_2881)->Unit(benchmark::kMillisecond);

} // namespace
