#!/usr/bin/env bash
# Builds and runs every benchmark of bench/ (optimised build in build/), printing their lines: each names what
# it measures, the records or items it worked on and the time in ms. Goals are in each benchmark's first lines.
set -euo pipefail
cd "$(dirname "$0")/.."
# Configured as tools/run_tests.sh configures its plain build (the distribution's hardening flags too), so that
# neither recompiles the other's build/.
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BENCH=ON -DQV_HARDENED=ON "${launcher[@]}" \
  >/dev/null
cmake --build build -j"${QV_JOBS:-$(nproc)}" >/dev/null
status=0
for program in build/bench/bench_*; do
  [ -x "$program" ] || continue
  echo "== ${program#build/bench/}"
  "$program" --benchmark_counters_tabular=true "$@" 2>&1 | grep -v '^\*\*\*WARNING\*\*\*' || status=1
done
exit $status
