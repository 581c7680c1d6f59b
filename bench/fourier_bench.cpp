// Fourier transform and profile-import numerics at the finest angle step: the transform of a
// whole cycle, the spline and Fourier resampling of a 2881-point profile, and the smoothed route.
#include "bench_ratio.h"

#include "design/initialize.h"
#include "files/fourier_dft.h"
#include "files/fourier_fit.h"
#include "files/periodic_spline.h"
#include "files/profile_import.h"
#include "files/smoothing.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/initialize.h"
#include "state/ui_port.h"

#include <benchmark/benchmark.h>
#include <kissfft.hh>

#include <cmath>
#include <complex>
#include <cstdio>
#include <fstream>
#include <vector>

using namespace velmora;

namespace {
void Finest_Step() {
    Main_Values();
    DS.Deltatheta = 0.125f;
    DS.Num_Points = 2880;
    Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
}

// A cycloidal rise and return sampled at n + 1 angles over one revolution (closed).
void Profile(int n, VB_Array1<float>& X, VB_Array1<float>& Y) {
    X.ReDim(0, n);
    Y.ReDim(0, n);
    for (int i = 0; i <= n; ++i) {
        const double t = i * (360.0 / n) * Deg_To_Rad;
        X(i) = static_cast<float>(t);
        Y(i) = static_cast<float>(10 * (t / Two_Pi - std::sin(2 * t) / (2 * Pi)) +
                                  0.3 * std::sin(5 * t));
    }
    Y(n) = Y(0);
}
} // namespace

static void DFT_Whole_Cycle_2880(benchmark::State& state) {
    Finest_Step();
    for (int p = 0; p <= 2880; ++p)
        DS.Cam_Data(1, p) = static_cast<float>(std::sin(p * 0.01) + 0.1 * std::cos(p * 0.37));
    for (auto _ : state) {
        Do_DFT_Column(1, 0, 2880);
        benchmark::DoNotOptimize(DS.FFT_Result(1, 2));
    }
}
BENCHMARK(DFT_Whole_Cycle_2880)->Unit(benchmark::kMillisecond);

// The same transform beside a plain one: the samples through the FFT library's real transform
// (its plan made once) and the one-sided amplitude and phase of each harmonic.
static void DFT_Whole_Cycle_2880_Ratio(benchmark::State& state) {
    Finest_Step();
    for (int p = 0; p <= 2880; ++p)
        DS.Cam_Data(1, p) = static_cast<float>(std::sin(p * 0.01) + 0.1 * std::cos(p * 0.37));
    const int N = 2880;
    const kissfft<double> plan(N / 2, false);
    std::vector<double> x(N), amplitude(N / 2 + 1), phase(N / 2 + 1);
    std::vector<std::complex<double>> X(N / 2 + 1);
    auto plain = [&] {
        for (int n = 0; n < N; ++n) x[n] = DS.Cam_Data(1, n);
        plan.transform_real(x.data(), X.data());
        for (int h = 1; h < N / 2; ++h) {
            amplitude[h] = 2 * std::abs(X[h]) / N;
            phase[h] = std::arg(std::conj(X[h]));
        }
        benchmark::DoNotOptimize(amplitude.data());
        benchmark::DoNotOptimize(phase.data());
    };
    bench::Product_Against_Plain(
        state, [] { Do_DFT_Column(1, 0, 2880); }, plain);
}
BENCHMARK(DFT_Whole_Cycle_2880_Ratio)->Unit(benchmark::kMicrosecond);

static void Spline_Resample_2881(benchmark::State& state) {
    Finest_Step();
    VB_Array1<float> X, Y;
    Profile(2880, X, Y);
    VB_Array2<float> work(0, 4, 0, 2880);
    for (auto _ : state) {
        Show(Interpolate(DS, 2880, X, Y, work));
        benchmark::DoNotOptimize(work(1, 5));
    }
}
BENCHMARK(Spline_Resample_2881)->Unit(benchmark::kMillisecond);

static void Smoothed_Route_2881(benchmark::State& state) {
    Finest_Step();
    VB_Array1<float> X, Y;
    Profile(2880, X, Y);
    VB_Array2<float> work(0, 4, 0, 2880);
    VB_Array1<double> S(0, 2880), smooth;
    for (auto _ : state) {
        Show(Interpolate(DS, 2880, X, Y, work));
        for (int p = 0; p <= 2880; ++p) S(p) = work(1, p);
        Smooth(2880, S, smooth);
        Lanzcos(2880, smooth, work, DS.Deltatheta);
        benchmark::DoNotOptimize(work(4, 5));
    }
}
BENCHMARK(Smoothed_Route_2881)->Unit(benchmark::kMillisecond);

static void Fourier_Fit_2880(benchmark::State& state) {
    Finest_Step();
    VB_Array1<float> X, Y;
    Profile(2880, X, Y);
    VB_Array2<float> work(0, 4, 0, 2880);
    for (auto _ : state) {
        Show(Fourier_Interpolate(DS, 2880, Y, work));
        benchmark::DoNotOptimize(work(1, 5));
    }
}
BENCHMARK(Fourier_Fit_2880)->Unit(benchmark::kMillisecond);

// The import's whole road for a 2881-point polar file: read and check, fit by the periodic
// spline, and convert into the S-V-A-J columns.
static void Import_Resample_And_Convert_2881(benchmark::State& state) {
    Finest_Step();
    const std::string path = "/tmp/velmora_bench_profile_2881.txt";
    {
        VB_Array1<float> X, Y;
        Profile(2880, X, Y);
        std::ofstream out(path);
        for (int i = 0; i <= 2880; ++i) out << i * 0.125 << ", " << 30 + Y(i) << "\n";
    }
    DS.Starting_Up = true; // no boxes
    Import_Form_Load();
    DS.Import_data.opt_Interpolate = 0;
    DS.Import_data.Omega_Typed = DS.Import_data.Prime_Typed = true;
    Import_Form_Activate();
    for (auto _ : state) {
        Show(Import_Profile(path));
        Show(cmd_Calc_Click());
        Show(cmd_Save_Functions_Click());
        benchmark::DoNotOptimize(DS.Cam_Data(2, 5));
    }
    std::remove(path.c_str());
}
BENCHMARK(Import_Resample_And_Convert_2881)->Unit(benchmark::kMillisecond);
