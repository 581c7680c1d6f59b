// Cosine and sine sums of equally spaced samples, all harmonics at once by a fast Fourier
// transform (KissFFT, BSD-3-Clause, header-only class in double precision): the direct sums cost
// N/2 multiply-adds per harmonic, some 90 times the transform for a whole cycle of 2880 points.
#include "files/fourier_sums.h"

#include <kissfft.hh>

#include <complex>

namespace {
using Complex = std::complex<double>;

// The transform's twiddle table costs about as much as a transform: one plan per thread, kept
// while the length stays the same.
const kissfft<double>& Plan(std::size_t n) {
    thread_local kissfft<double> plan(1, false);
    thread_local std::size_t planned = 1;
    if (planned != n) {
        plan.assign(n, false);
        planned = n;
    }
    return plan;
}
} // namespace

void Harmonic_Sums(const std::vector<double>& x, int H, std::vector<double>& C,
                   std::vector<double>& S) {
    const std::size_t N = x.size();
    C.assign(static_cast<size_t>(H) + 1, 0.0);
    S.assign(static_cast<size_t>(H) + 1, 0.0);
    if (N == 0 || H < 1) return;
    // X[k] = sum x[n] e^(-2 pi i k n / N) = C[k] - i S[k] for k = 0 .. N/2; the rest mirror.
    std::vector<Complex> X;
    if (N % 2 == 0) {
        // An even count as N/2 complex samples; slot 0 packs bin 0 and bin N/2.
        const std::size_t half = N / 2;
        X.resize(half + 1);
        Plan(half).transform_real(x.data(), X.data());
        X[half] = Complex(X[0].imag(), 0.0);
        X[0] = Complex(X[0].real(), 0.0);
    } else {
        const std::vector<Complex> in(x.begin(), x.end());
        X.resize(N);
        Plan(N).transform(in.data(), X.data());
    }
    for (int h = 1; h <= H; ++h) {
        const std::size_t k = static_cast<std::size_t>(h) % N;
        const bool mirror = k > N / 2;
        const Complex bin = X[mirror ? N - k : k];
        C[h] = bin.real();
        S[h] = mirror ? bin.imag() : -bin.imag();
    }
}
