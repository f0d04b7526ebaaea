// komplex<float> beside std::complex<float>: addition, magnitude over an array, and sorting by
// descending magnitude, each on the same seeded data for both types.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <random>
#include <vector>

#include "komplex.h"

namespace {

constexpr std::size_t kArraySize = 4096;
constexpr std::size_t kSortSize = 100000;

float magnitude(const komplex<float>& value) { return value.abs(); }
float magnitude(const std::complex<float>& value) { return std::abs(value); }

// std::complex with komplex's algorithm, the root of the sum of the squares without scaling: what
// is left between this and komplex is the type, not the algorithm.
struct UnscaledComplex {
  std::complex<float> value;
};
float magnitude(const UnscaledComplex& value) { return std::sqrt(std::norm(value.value)); }

// Count values, the same for every type C with a (real, imag) constructor, for a given seed.
template <typename C, std::size_t count>
std::vector<C> make_values(std::mt19937::result_type seed) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<float> part(-100.0F, 100.0F);
  std::vector<C> values;
  values.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const float real = part(generator);
    const float imag = part(generator);
    values.emplace_back(real, imag);
  }
  return values;
}

template <typename C>
void time_addition(benchmark::State& state) {
  const std::vector<C> lhs = make_values<C, kArraySize>(1);
  const std::vector<C> rhs = make_values<C, kArraySize>(2);
  std::vector<C> sums(kArraySize);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kArraySize; ++i) {
      sums[i] = lhs[i] + rhs[i];
    }
    benchmark::DoNotOptimize(sums.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(kArraySize));
}

template <typename C, typename Magnitude = C>
void time_magnitude(benchmark::State& state) {
  const std::vector<C> values = make_values<C, kArraySize>(3);
  std::vector<float> magnitudes(kArraySize);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kArraySize; ++i) {
      magnitudes[i] = magnitude(Magnitude{values[i]});
    }
    benchmark::DoNotOptimize(magnitudes.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(kArraySize));
}

// Sorts a fresh copy each time, made outside the timed region, with a comparator of the same
// form as the program's larger_abs.
template <typename C>
void time_sort_by_magnitude(benchmark::State& state) {
  const std::vector<C> values = make_values<C, kSortSize>(4);
  std::vector<C> work;
  for (auto _ : state) {
    state.PauseTiming();
    work = values;
    state.ResumeTiming();
    std::sort(work.begin(), work.end(),
              [](const C& a, const C& b) { return magnitude(a) > magnitude(b); });
    benchmark::DoNotOptimize(work.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(kSortSize));
}

void BM_komplex_add(benchmark::State& state) { time_addition<komplex<float>>(state); }
void BM_std_complex_add(benchmark::State& state) { time_addition<std::complex<float>>(state); }
void BM_komplex_abs(benchmark::State& state) { time_magnitude<komplex<float>>(state); }
void BM_std_complex_abs(benchmark::State& state) { time_magnitude<std::complex<float>>(state); }
void BM_std_complex_sqrt_norm(benchmark::State& state) {
  time_magnitude<std::complex<float>, UnscaledComplex>(state);
}
void BM_komplex_sort(benchmark::State& state) { time_sort_by_magnitude<komplex<float>>(state); }
void BM_std_complex_sort(benchmark::State& state) {
  time_sort_by_magnitude<std::complex<float>>(state);
}

}  // namespace

BENCHMARK(BM_komplex_add);
BENCHMARK(BM_std_complex_add);
BENCHMARK(BM_komplex_abs);
BENCHMARK(BM_std_complex_abs);
BENCHMARK(BM_std_complex_sqrt_norm);
BENCHMARK(BM_komplex_sort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_std_complex_sort)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
