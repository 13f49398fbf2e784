#pragma once

// Real-signal FFTs through FFTW3 (planned with FFTW_ESTIMATE: every analysis has its own sizes,
// and measuring plans would cost more than the transforms). One thread only: FFTW's planner is
// not re-entrant, and the measurement runs on the caller's thread.
//
//   ForwardReal(signal, n)     the n/2 + 1 bins of the zero-padded (or cut) signal
//   InverseReal(bins, n)       the n samples whose forward transform is bins, scaled by 1/n
//   NextFftSize(n)             the smallest even 2^a 3^b 5^c >= n (a length FFTW is fast at)

#include <complex>
#include <cstddef>
#include <span>
#include <vector>

namespace halvo {

using Bins = std::vector<std::complex<double>>;

std::size_t NextFftSize(std::size_t n);
Bins ForwardReal(std::span<const double> signal, std::size_t n);
Bins ForwardReal(std::span<const float> signal, std::size_t n);
std::vector<double> InverseReal(std::span<const std::complex<double>> bins, std::size_t n);

}  // namespace halvo
