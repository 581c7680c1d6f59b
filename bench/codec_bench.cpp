// Speed of the text codec on the bulk of a design file: the results block at the finest angle step,
// 2881 points x 54 columns of Singles, one per line, written (with the atomic save) and read back.
#include "state/text_codec.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace velmora;

namespace {

// 2881 is the 360 / 0.125 = 2880 steps plus the closing row, so the block holds 2881 * 54 =
// 155,574 values.
constexpr int Points = 2881, Columns = 54;

// Each column has its own frequency, and its scale cycles with v % 7: v = 0 and v = 7 are both
// scaled by 0.001, v = 6 by 1000. The codec so meets texts of many lengths, and the fixed formula
// lets the read bench compare against the same values it wrote.
std::vector<float> Results_Block() {
    std::vector<float> values;
    values.reserve(Points * Columns);
    for (int v = 0; v < Columns; ++v)
        for (int p = 0; p < Points; ++p)
            values.push_back(
                static_cast<float>(std::sin(0.001 * p * (v + 1)) * std::pow(10.0, v % 7 - 3)));
    return values;
}

std::string Bench_Path() {
    return (std::filesystem::temp_directory_path() / "velmora-codec-bench.cam").string();
}

void Write_Results_Block(benchmark::State& state) {
    const std::vector<float> values = Results_Block();
    const std::string path = Bench_Path();
    // The writer is built and closed inside the loop, so each iteration pays for the save as well
    // as the formatting.
    for (auto _ : state) {
        Seq_Writer w(path);
        for (float f : values) w.Write(f);
        w.Close();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
    std::filesystem::remove(path);
}
BENCHMARK(Write_Results_Block)->Unit(benchmark::kMillisecond);

void Read_Results_Block(benchmark::State& state) {
    const std::vector<float> values = Results_Block();
    const std::string path = Bench_Path();
    {
        Seq_Writer w(path);
        for (float f : values) w.Write(f);
        w.Close();
    }
    std::vector<float> back(values.size());
    for (auto _ : state) {
        Seq_Reader r = Seq_Reader::Open(path);
        for (float& f : back) r.Input(f);
        benchmark::DoNotOptimize(back.data());
    }
    // Compares the last pass bit for value with no tolerance, so a text form that loses a digit of
    // a Single fails the bench.
    if (back != values) state.SkipWithError("the block did not read back exact");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
    std::filesystem::remove(path);
}
BENCHMARK(Read_Results_Block)->Unit(benchmark::kMillisecond);

void Str_Of_Singles(benchmark::State& state) {
    const std::vector<float> values = Results_Block();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Str(values[i]));
        // Wraps at the end of the block, since the iteration count is not bounded by its size.
        i = (i + 1) % values.size();
    }
}
BENCHMARK(Str_Of_Singles);

} // namespace
