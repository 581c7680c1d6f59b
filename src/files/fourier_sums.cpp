// Cosine and sine sums of equally spaced samples, from one table of the N roots of unity and the
// symmetry of sample n with sample N - n.
#include "files/fourier_sums.h"

#include <cmath>
#include <numbers>

void Harmonic_Sums(const std::vector<double>& x, int H, std::vector<double>& C,
                   std::vector<double>& S) {
    const int N = static_cast<int>(x.size());
    C.assign(static_cast<size_t>(H) + 1, 0.0);
    S.assign(static_cast<size_t>(H) + 1, 0.0);
    if (N == 0) return;
    std::vector<double> cos_table(static_cast<size_t>(N)), sin_table(static_cast<size_t>(N));
    // The table holds the exact N-th roots of unity: with the program's rounded 2 pi their sum
    // over a period is not zero, and a constant signal then leaks into every harmonic.
    for (int k = 0; k < N; ++k) {
        const double a = 2 * std::numbers::pi * k / N;
        cos_table[k] = std::cos(a);
        sin_table[k] = std::sin(a);
    }
    // Samples n and N - n meet the same cosine and opposite sines.
    const int pairs = (N - 1) / 2;
    std::vector<double> sum(static_cast<size_t>(pairs) + 1), diff(sum.size());
    for (int n = 1; n <= pairs; ++n) {
        sum[n] = x[n] + x[N - n];
        diff[n] = x[n] - x[N - n];
    }
    for (int h = 1; h <= H; ++h) {
        double c = x[0], s = 0;
        int index = 0;
        for (int n = 1; n <= pairs; ++n) {
            index += h % N;
            if (index >= N) index -= N;
            c += sum[n] * cos_table[index];
            s += diff[n] * sin_table[index];
        }
        if (N % 2 == 0) c += (h % 2 == 0 ? 1.0 : -1.0) * x[N / 2];
        C[h] = c;
        S[h] = s;
    }
}
