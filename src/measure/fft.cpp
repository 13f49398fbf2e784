#include "measure/fft.h"

#include <fftw3.h>

#include <algorithm>
#include <memory>

namespace halvo {
namespace {

struct FftwFree {
  void operator()(void* p) const { fftw_free(p); }
};
template <class T>
using FftwBuffer = std::unique_ptr<T[], FftwFree>;

template <class T>
FftwBuffer<T> Allocate(std::size_t n) {
  return FftwBuffer<T>(static_cast<T*>(fftw_malloc(sizeof(T) * std::max<std::size_t>(n, 1))));
}

struct PlanDestroy {
  void operator()(fftw_plan p) const { fftw_destroy_plan(p); }
};
using Plan = std::unique_ptr<std::remove_pointer_t<fftw_plan>, PlanDestroy>;

template <class Sample>
Bins Forward(std::span<const Sample> signal, std::size_t n) {
  auto in = Allocate<double>(n);
  auto out = Allocate<fftw_complex>(n / 2 + 1);
  const Plan plan(fftw_plan_dft_r2c_1d(static_cast<int>(n), in.get(), out.get(), FFTW_ESTIMATE));
  const std::size_t used = std::min(n, signal.size());
  for (std::size_t i = 0; i < used; ++i) in[i] = static_cast<double>(signal[i]);
  std::fill(in.get() + used, in.get() + n, 0.0);
  fftw_execute(plan.get());
  Bins bins(n / 2 + 1);
  for (std::size_t k = 0; k < bins.size(); ++k) bins[k] = {out[k][0], out[k][1]};
  return bins;
}

}  // namespace

std::size_t NextFftSize(std::size_t n) {
  // FFTW is as fast on products of small primes as on powers of two, and the nearest such
  // length is at most a few percent above n where the next power of two may be twice it.
  std::size_t best = 1;
  while (best < n) best *= 2;
  for (std::size_t p2 = 1; p2 < best; p2 *= 2) {
    for (std::size_t p3 = p2; p3 < best; p3 *= 3) {
      for (std::size_t p5 = p3; p5 < best; p5 *= 5) {
        if (p5 >= n && p5 % 2 == 0) best = p5;
      }
    }
  }
  return best;
}

Bins ForwardReal(std::span<const double> signal, std::size_t n) { return Forward(signal, n); }
Bins ForwardReal(std::span<const float> signal, std::size_t n) { return Forward(signal, n); }

std::vector<double> InverseReal(std::span<const std::complex<double>> bins, std::size_t n) {
  auto in = Allocate<fftw_complex>(n / 2 + 1);
  auto out = Allocate<double>(n);
  // c2r destroys its input: plan before filling it.
  const Plan plan(fftw_plan_dft_c2r_1d(static_cast<int>(n), in.get(), out.get(), FFTW_ESTIMATE));
  for (std::size_t k = 0; k < n / 2 + 1; ++k) {
    const std::complex<double> b = k < bins.size() ? bins[k] : std::complex<double>{};
    in[k][0] = b.real();
    in[k][1] = b.imag();
  }
  fftw_execute(plan.get());
  std::vector<double> signal(n);
  const double scale = 1.0 / static_cast<double>(n);
  for (std::size_t i = 0; i < n; ++i) signal[i] = out[i] * scale;
  return signal;
}

}  // namespace halvo
