#!/usr/bin/env bash
# Sets up the machine, builds the suite and runs every test, compiling the tests once (CI runs exactly this,
# .ci/run):
#   1. the sanitizer build: everything, under address and undefined-behaviour sanitizers; every test runs here,
#      the component-table tests once more on a temporary PostgreSQL server (tools/test_postgres.sh);
#   2. the plain optimised build of what ships (the plug-ins, the platform, qvhost) with the end-to-end tests,
#      which run again as a user runs them, the host API tests (the math functions meet the optimiser there),
#      and the benchmarks, compiled but not run (tools/run_bench.sh runs them);
#   3. the 32-bit layout check;
#   4. the fuzz lane: each parser's fuzz target runs from its corpus for a bounded time (tools/fuzz_ci.sh).
# A compiler cache (ccache) serves the builds of a later run. QV_JOBS sets the parallel jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${QV_JOBS:-$(nproc)}
started=$(date +%s)
stage() { echo "== $1 (at $(($(date +%s) - started)) s)"; }

stage "installing packages"
bash tools/setup.sh
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi

stage "sanitizer build"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_BENCH=OFF "${launcher[@]}"
cmake --build build-sanitize -j"$jobs"
stage "every test under the sanitizers"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
stage "component-table tests on PostgreSQL"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 bash tools/test_postgres.sh build-sanitize

stage "plain build of what ships, the end-to-end and host API tests and the benchmarks"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BENCH=ON "${launcher[@]}"
cmake --build build -j"$jobs" --target qv_e2e_tests qv_hostapi_tests qv_benchmarks
stage "end-to-end and host API tests of the plain build"
ctest --test-dir build --output-on-failure -j"$jobs" -L '^(e2e|hostapi)$'

stage "32-bit layout check"
bash tools/check_32bit_layout.sh
stage "fuzz lane"
bash tools/fuzz_ci.sh
stage "done"
