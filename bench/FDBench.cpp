// The plate solver: the whole RijesiFD at the program's N = 30 and at the 90 × 90 grid limit, and
// its band elimination against LAPACK's band solvers on the same matrix (dgbsv: general band LU
// with partial pivoting; dpbsv: band Cholesky, the matrix being symmetric positive definite).
// The FDUsporedba benchmarks time the three solvers alternately in one loop and report
//   nas/dgbsv, nas/dpbsv = time of our elimination / time of the LAPACK solver (below 1: faster),
// plus the mean time of each in ms. The times are the thread's CPU time, so that other load on
// the machine does not tilt the ratios. Only the solves are timed: the copies of the unsolved
// band that each solve overwrites are made outside the timed spans.
#include "core/ZopraFD.h"
#include "core/fd/Traka.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include <time.h>

extern "C" {
// Fortran LAPACK; the trailing size_t is the hidden length of the character argument.
void dgbsv_(const int* n, const int* kl, const int* ku, const int* nrhs, double* ab,
            const int* ldab, int* ipiv, double* b, const int* ldb, int* info);
void dpbsv_(const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab,
            const int* ldab, double* b, const int* ldb, int* info, std::size_t uploLen);
}

namespace {

using zopra::TNiz1;
using zopra::fd::TSustavFD;
using zopra::fd::TTraka;

// The system of a plate with all edges simply supported, nx × ny intervals of a unit square grid
// spacing (the band structure and the cost depend only on the counts).
TSustavFD Sustav(int nx, int ny) {
  TNiz1<double> f;
  for (int k = 1; k <= 4; ++k) f[k] = -1;
  return zopra::fd::SastaviSustav(nx, ny, 1.0 / nx, 1.0 / ny, f);
}

// The band in LAPACK's general band layout for dgbsv: column-major, leading dimension
// 2·kl + ku + 1, entry (i, j) at row kl + ku + i − j of column j (the first kl rows are room for
// the fill-in of pivoting).
struct TGbTraka {
  int n, kl, ku, ldab;
  std::vector<double> ab;
};
TGbTraka UGb(const TTraka& a) {
  TGbTraka g{a.n, a.m, a.m, 3 * a.m + 1, {}};
  g.ab.assign(static_cast<std::size_t>(g.ldab) * static_cast<std::size_t>(g.n), 0.0);
  for (int j = 0; j < a.n; ++j)
    for (int i = std::max(0, j - a.m); i <= std::min(a.n - 1, j + a.m); ++i)
      g.ab[static_cast<std::size_t>(j) * static_cast<std::size_t>(g.ldab) +
           static_cast<std::size_t>(g.kl + g.ku + i - j)] = a(i, j);
  return g;
}

// The upper half of the band in LAPACK's symmetric band layout for dpbsv ('U'): column-major,
// leading dimension kd + 1, entry (i, j), i ≤ j, at row kd + i − j of column j.
struct TPbTraka {
  int n, kd, ldab;
  std::vector<double> ab;
};
TPbTraka UPb(const TTraka& a) {
  TPbTraka p{a.n, a.m, a.m + 1, {}};
  p.ab.assign(static_cast<std::size_t>(p.ldab) * static_cast<std::size_t>(p.n), 0.0);
  for (int j = 0; j < a.n; ++j)
    for (int i = std::max(0, j - a.m); i <= j; ++i)
      p.ab[static_cast<std::size_t>(j) * static_cast<std::size_t>(p.ldab) +
           static_cast<std::size_t>(p.kd + i - j)] = a(i, j);
  return p;
}

void RijesiGb(TGbTraka& g, std::vector<double>& b, std::vector<int>& ipiv) {
  const int nrhs = 1;
  int info = 0;
  dgbsv_(&g.n, &g.kl, &g.ku, &nrhs, g.ab.data(), &g.ldab, ipiv.data(), b.data(), &g.n, &info);
  if (info != 0) std::abort();
}

void RijesiPb(TPbTraka& p, std::vector<double>& b) {
  const int nrhs = 1;
  int info = 0;
  dpbsv_("U", &p.n, &p.kd, &nrhs, p.ab.data(), &p.ldab, b.data(), &p.n, &info, 1);
  if (info != 0) std::abort();
}

double NajvecaRazlika(const std::vector<double>& x, const std::vector<double>& y) {
  double d = 0, m = 0;
  for (std::size_t k = 0; k < x.size(); ++k) {
    d = std::max(d, std::abs(x[k] - y[k]));
    m = std::max(m, std::abs(y[k]));
  }
  return d / m;
}

// ---- The whole solver ----

void BM_RijesiFD(benchmark::State& state, double lx, double ly, int n) {
  zopra::TRezFD rez;
  for (auto _ : state) {
    zopra::RijesiFD(lx, ly, 0.2, false, false, false, false, n, rez);
    benchmark::DoNotOptimize(rez.WMax);
  }
  state.counters["Nx"] = rez.Nx;
  state.counters["Ny"] = rez.Ny;
  state.counters["nepoznanica"] = (rez.Nx - 1) * (rez.Ny - 1);
}
BENCHMARK_CAPTURE(BM_RijesiFD, kvadrat_N30, 1.0, 1.0, 30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RijesiFD, 2x1_N30, 2.0, 1.0, 30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RijesiFD, 1x2_N30, 1.0, 2.0, 30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RijesiFD, 90x90, 1.0, 1.0, 90)->Unit(benchmark::kMillisecond);

// ---- The band solve alone, each solver on its own ----

void BM_TrakaNasa(benchmark::State& state) {
  const TSustavFD izvor =
      Sustav(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  TTraka a;
  std::vector<double> b;
  for (auto _ : state) {
    state.PauseTiming();
    a = izvor.A;
    b = izvor.b;
    state.ResumeTiming();
    zopra::fd::RijesiTraku(a, b);
    benchmark::DoNotOptimize(b.data());
  }
}

void BM_TrakaDgbsv(benchmark::State& state) {
  const TSustavFD izvor =
      Sustav(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const TGbTraka g0 = UGb(izvor.A);
  TGbTraka g = g0;
  std::vector<double> b;
  std::vector<int> ipiv(static_cast<std::size_t>(g0.n));
  for (auto _ : state) {
    state.PauseTiming();
    g.ab = g0.ab;
    b = izvor.b;
    state.ResumeTiming();
    RijesiGb(g, b, ipiv);
    benchmark::DoNotOptimize(b.data());
  }
}

void BM_TrakaDpbsv(benchmark::State& state) {
  const TSustavFD izvor =
      Sustav(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const TPbTraka p0 = UPb(izvor.A);
  TPbTraka p = p0;
  std::vector<double> b;
  for (auto _ : state) {
    state.PauseTiming();
    p.ab = p0.ab;
    b = izvor.b;
    state.ResumeTiming();
    RijesiPb(p, b);
    benchmark::DoNotOptimize(b.data());
  }
}

// Grids: the program's N = 30 for side ratios 1 and 2 in both orientations (the half
// band-width follows Nx), and the 90 × 90 limit.
void Mreze(benchmark::internal::Benchmark* b) {
  b->ArgNames({"Nx", "Ny"});
  b->Args({30, 30})->Args({60, 30})->Args({30, 60})->Args({90, 90});
  b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_TrakaNasa)->Apply(Mreze);
BENCHMARK(BM_TrakaDgbsv)->Apply(Mreze);
BENCHMARK(BM_TrakaDpbsv)->Apply(Mreze);

// ---- The three solvers alternately in one loop, as ratios ----

// CPU time of the calling thread, s.
double CpuSekunde() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void BM_FDUsporedba(benchmark::State& state) {
  const TSustavFD izvor =
      Sustav(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const TGbTraka g0 = UGb(izvor.A);
  const TPbTraka p0 = UPb(izvor.A);
  TTraka a;
  TGbTraka g = g0;
  TPbTraka p = p0;
  std::vector<double> bNas, bGb, bPb;
  std::vector<int> ipiv(static_cast<std::size_t>(g0.n));
  double tNas = 0, tGb = 0, tPb = 0;
  for (auto _ : state) {
    a = izvor.A;
    g.ab = g0.ab;
    p.ab = p0.ab;
    bNas = bGb = bPb = izvor.b;

    const double t0 = CpuSekunde();
    zopra::fd::RijesiTraku(a, bNas);
    const double t1 = CpuSekunde();
    RijesiGb(g, bGb, ipiv);
    const double t2 = CpuSekunde();
    RijesiPb(p, bPb);
    const double t3 = CpuSekunde();

    benchmark::DoNotOptimize(bNas.data());
    benchmark::DoNotOptimize(bGb.data());
    benchmark::DoNotOptimize(bPb.data());
    tNas += t1 - t0;
    tGb += t2 - t1;
    tPb += t3 - t2;
    state.SetIterationTime(t3 - t0);
  }
  // The three must have solved the same system.
  if (NajvecaRazlika(bNas, bGb) > 1e-8 || NajvecaRazlika(bNas, bPb) > 1e-8) {
    state.SkipWithError("solutions differ");
    return;
  }
  const auto it = static_cast<double>(state.iterations());
  state.counters["nas_ms"] = 1e3 * tNas / it;
  state.counters["dgbsv_ms"] = 1e3 * tGb / it;
  state.counters["dpbsv_ms"] = 1e3 * tPb / it;
  state.counters["nas/dgbsv"] = tNas / tGb;
  state.counters["nas/dpbsv"] = tNas / tPb;
}
BENCHMARK(BM_FDUsporedba)->Apply(Mreze)->UseManualTime()->MinTime(2.0);

}  // namespace
