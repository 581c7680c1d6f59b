// Cosine and sine sums of equally spaced samples over one period, harmonic by harmonic: the
// common core of the Fourier transform and the Fourier-series fit.
#pragma once

#include <vector>

namespace velmora {

// For h = 1..H: C[h] = sum x[n] cos(2 pi h n / N) and S[h] = sum x[n] sin(2 pi h n / N), n =
// 0..N-1, with N = x.size() (C[0] and S[0] are 0). Every harmonic is periodic in N whatever its
// order (harmonic h is harmonic h mod N). Any N; the cost is one fast transform of the samples.
void Harmonic_Sums(const std::vector<double>& x, int H, std::vector<double>& C,
                   std::vector<double>& S);

} // namespace velmora
