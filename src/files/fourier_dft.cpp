// Discrete Fourier transform of one results-table column: the cosine and sine sums of every
// harmonic (one fast transform), one-sided coefficients per harmonic, and the copy into the
// Fourier columns of Cam_Data.
#include "files/fourier_dft.h"

#include "files/fourier_sums.h"

#include "state/constants.h"
#include "state/design_state.h"
#include "state/error_reporter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {

namespace {
constexpr int First_FFT_Column = 18; // Real, Imag, Mag, Ang FFT, then the power in 22
constexpr int Power_Column = 22;     // shared with the polydyne displacement
// The transform's noise floor. Coefficients below this share of the largest one (the mean
// included) are reported as 0; a fixed floor in table units would wipe out real harmonics of an
// inch or foot design. And the table holds singles: each sample is off by up to 2^-24 of itself,
// which can put up to that share of the largest sample into a coefficient. A harmonic whose
// magnitude is under either floor is rounding residue: it is reported as 0, with
// no phase (its residue's phase is anything, often a full 90 degrees).
constexpr double Relative_Floor = 1e-7;
constexpr double Single_Rounding = 1.0 / (1 << 24);

// Point range of a transform: rounded half to even and kept inside the table.
void Point_Range(float Start, float End, int& s, int& e) {
    s = std::clamp(To_Integer(Start), 0, DS.Num_Points);
    e = std::clamp(To_Integer(End), s, DS.Num_Points);
}

void Calc_DFT_Column(int column, float Start, float End) {
    Clear_DFT_Sums();
    Clear_FFT_Results();
    if (column < 0 || column > DS.Cam_Data.UBound(1)) throw Run_Time_Error(Err_Subscript);
    int s = 0, e = 0;
    Point_Range(Start, End, s, e);
    const int N = e - s;
    DS.DFT_Points = N;
    const int H = DS.DFT_Harmonics;
    if (N == 0 || H == 0) return;

    // The samples are checked once as one run of the column, not point by point.
    const auto samples = DS.Cam_Data.Run(column, s, e - 1);
    std::vector<double> x(static_cast<size_t>(N));
    double total = 0;
    for (int n = 0; n < N; ++n) {
        x[n] = samples[s + n];
        total += x[n];
    }
    // Singles summed in double cannot overflow: the sum is finite exactly when every sample is.
    if (!std::isfinite(total)) throw Run_Time_Error(Err_Overflow);
    std::vector<double> C, S;
    Harmonic_Sums(x, H, C, S);
    // The mean counts among the coefficients: single rounding scales with the samples' size.
    double largest = std::fabs(total), largest_sample = 0;
    for (int h = 1; h <= H; ++h)
        largest = std::max(largest, std::max(std::fabs(C[h]), std::fabs(S[h])));
    for (double v : x) largest_sample = std::max(largest_sample, std::fabs(v));
    const double floor = Relative_Floor * largest / N;
    // Sample rounding puts at most 2^-24 of the largest sample into a coefficient as summed here
    // (before the one-sided doubling); twice that is the floor.
    const double noise = 2 * Single_Rounding * largest_sample;
    for (int h = 1; h <= H; ++h) {
        double re = C[h] / N, im = -S[h] / N;
        // Only the finished coefficients are floored: flooring the running sums lost whole
        // terms (a pure sine read 0.991 instead of 1).
        if (std::fabs(re) < floor) re = 0;
        if (std::fabs(im) < floor) im = 0;
        if (std::hypot(re, im) < noise) re = im = 0;
        const double power = re * re + im * im;
        // The phase keeps its quadrant; it is taken from the coefficients as stored (single).
        const double r = static_cast<float>(re), i = static_cast<float>(im);
        const double phase = (r == 0 && i == 0) ? 0.0 : std::atan2(i, r);
        const auto sums = DS.DFT_Sums.Run(h + 1, 0, 4);
        sums[0] = re;
        sums[1] = im;
        sums[2] = std::sqrt(power);
        sums[3] = phase * Rad_To_Deg;
        sums[4] = power;
    }
}
} // namespace

bool Do_DFT(float Start, float End) {
    return Do_DFT_Column(DS.Plot_Slot_Codes[1], Start, End);
}

bool Do_DFT_Column(int column, float Start, float End) {
    int s = 0, e = 0;
    Trap("Calc_DFT", [&] { Point_Range(Start, End, s, e); });
    // N samples carry the harmonics 1 .. N/2; one more would only repeat harmonic N - h.
    DS.DFT_Harmonics = (e - s) / 2;
    const bool ok = Trap("Calc_DFT", [&] { Calc_DFT_Column(column, Start, End); });
    if (!ok) {
        DS.DFT_Harmonics = 0;
        Clear_DFT_Sums();
    }
    DFT_Mag_Phase();
    return ok;
}

bool Calc_DFT(float Start, float End) {
    return Trap("Calc_DFT", [&] { Calc_DFT_Column(DS.Plot_Slot_Codes[1], Start, End); });
}

void DFT_Mag_Phase() {
    const int H = std::min(DS.DFT_Harmonics, DS.FFT_Result.UBound(1));
    for (int k = 0; k <= 4; ++k) DS.FFT_Result(0, k) = 0;
    for (int h = 1; h <= H; ++h) {
        // One-sided: a harmonic below N/2 stands for itself and its mirror N - h; harmonic N/2 of
        // an even count has no mirror and is not doubled.
        const double side = (2 * h == DS.DFT_Points) ? 1.0 : 2.0;
        const auto sums = DS.DFT_Sums.Run(h + 1, 0, 4);
        const auto out = DS.FFT_Result.Run(h, 0, 4);
        const double re = side * sums[0];
        const double im = side * sums[1];
        out[0] = re;
        out[1] = im;
        out[2] = side * sums[2];
        out[3] = sums[3];
        out[4] = re * re + im * im;
    }
    Copy_FFT_To_Data();
}

void Copy_FFT_To_Data() {
    const int H = std::min(DS.DFT_Harmonics, DS.FFT_Result.UBound(1));
    const int last_column = DS.Polydyne_Calc ? Power_Column - 1 : Power_Column;
    const int rows = std::min(DS.Num_Points, DS.Cam_Data.UBound(2));
    const int filled = std::min(H, rows); // the rows past it are cleared
    const int columns = last_column - First_FFT_Column + 1;
    // Each column of the table lies in one piece, each harmonic's results in another: one pass
    // down the harmonics feeds every column.
    VB_Array2<float>::Run_Of<float> out[Power_Column - First_FFT_Column + 1] = {};
    for (int k = 0; k < columns; ++k) out[k] = DS.Cam_Data.Run(First_FFT_Column + k, 0, rows);
    for (int row = 0; row <= filled; ++row) {
        const auto in = DS.FFT_Result.Run(row, 0, 4);
        for (int k = 0; k < columns; ++k) out[k][row] = static_cast<float>(in[k]);
    }
    for (int k = 0; k < columns; ++k)
        for (int row = std::max(filled + 1, 0); row <= rows; ++row) out[k][row] = 0.0f;
}

void Clear_FFT_Results() {
    DS.FFT_Result.Clear();
}

void Clear_DFT_Sums() {
    DS.DFT_Sums.Clear();
}

int Clamp_Harmonics(int count) {
    const int limit = std::min(DS.Num_Points / 2, DS.FFT_Result.UBound(1));
    return std::clamp(count, 0, std::max(limit, 0));
}

void FFT_Segment_Range(int seg, int& first, int& last) {
    first = 0;
    last = DS.Num_Points;
    if (seg < 1 || seg > DS.Num_Segments || seg > Max_Segments) return;
    first = std::clamp(To_Integer(DS.Shift[seg] / DS.Deltatheta), 0, DS.Num_Points);
    last = std::clamp(To_Integer(DS.Gamma[seg] / DS.Deltatheta), first, DS.Num_Points);
}

bool Calculate_Fourier(const std::string& name, float Start, float End) {
    const bool done = Do_DFT(Start, End);
    DS.FFT_Done = done;
    DS.FFT_Var_Text = done ? name : std::string();
    return done;
}

} // namespace velmora
