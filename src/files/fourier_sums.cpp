// Cosine and sine sums of equally spaced samples, all harmonics at once by a fast Fourier
// transform (KissFFT, BSD-3-Clause, header-only class in double precision): the direct sums cost
// N/2 multiply-adds per harmonic, some 90 times the transform for a whole cycle of 2880 points.
#include "files/fourier_sums.h"

#include <kissfft.hh>

#include <algorithm>
#include <complex>
#include <vector>

namespace velmora {

namespace {
using Complex = std::complex<double>;

// The transform's twiddle table costs about as much as a transform, so one plan per thread is
// kept while the length stays the same, with the bins it fills (no allocation per call).
struct Transform {
    kissfft<double> Plan{1, false};
    std::size_t Planned = 1;
    std::vector<Complex> In, Out;

    const kissfft<double>& For(std::size_t n) {
        if (Planned != n) {
            Plan.assign(n, false);
            Planned = n;
        }
        return Plan;
    }
};
} // namespace

void Harmonic_Sums(const std::vector<double>& x, int H, std::vector<double>& C,
                   std::vector<double>& S) {
    const std::size_t N = x.size();
    C.assign(static_cast<size_t>(H) + 1, 0.0);
    S.assign(static_cast<size_t>(H) + 1, 0.0);
    if (N == 0 || H < 1) return;
    thread_local Transform t;
    // X[k] = sum x[n] e^(-2 pi i k n / N) = C[k] - i S[k] for k = 0 .. N/2; the rest mirror.
    std::vector<Complex>& X = t.Out;
    if (N % 2 == 0) {
        // An even count as N/2 complex samples; slot 0 packs bin 0 and bin N/2.
        const std::size_t half = N / 2;
        X.resize(half + 1);
        t.For(half).transform_real(x.data(), X.data());
        X[half] = Complex(X[0].imag(), 0.0);
        X[0] = Complex(X[0].real(), 0.0);
    } else {
        t.In.assign(x.begin(), x.end());
        X.resize(N);
        t.For(N).transform(t.In.data(), X.data());
    }
    // Harmonics up to N/2 are bins of their own (a transform's usual case); past it, harmonic h is
    // the mirror of bin h mod N.
    const int own = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(H), N / 2));
    for (int h = 1; h <= own; ++h) {
        C[h] = X[h].real();
        S[h] = -X[h].imag();
    }
    for (int h = own + 1; h <= H; ++h) {
        const std::size_t k = static_cast<std::size_t>(h) % N;
        const bool mirror = k > N / 2;
        const Complex bin = X[mirror ? N - k : k];
        C[h] = bin.real();
        S[h] = mirror ? bin.imag() : -bin.imag();
    }
}

} // namespace velmora
