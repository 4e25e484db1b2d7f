#!/usr/bin/env bash
# Sets up the machine, builds the suite and runs every test: the normal build, the 32-bit layout check, the
# same tests again under address and undefined-behaviour sanitizers, and the fuzz lane.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash tools/setup.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

bash tools/check_32bit_layout.sh

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_BENCH=OFF
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

# Fuzz lane: each parser's fuzz target runs from its corpus for a bounded time (tools/fuzz_ci.sh).
bash tools/fuzz_ci.sh
