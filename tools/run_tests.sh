#!/usr/bin/env bash
# Sets up the machine, builds the suite and runs every test, compiling the tests once (CI runs exactly this,
# .ci/run):
#   1. the sanitizer build: everything, under address and undefined-behaviour sanitizers; every test runs here,
#      the component-table tests once more on a temporary PostgreSQL server (tools/test_postgres.sh), beside
#      the plain build;
#   2. the plain optimised build of what ships (the plug-ins, the platform, qvhost), built with a distribution's
#      hardening flags (QV_HARDENED, cmake/QvHardened.cmake), with the end-to-end tests, which run again as a user
#      runs them, the host API tests (the math functions meet the optimiser there), and the benchmarks, compiled
#      but not run (tools/run_bench.sh runs them);
#   3. the 32-bit layout check, beside the plain build too;
#   4. the fuzz lane: each parser's fuzz target runs from its corpus for a bounded time (tools/fuzz_ci.sh).
# It prints one line per stage with the seconds so far and a line of each stage's result; each step's whole
# output goes to build-logs/ (one file a step). A failing step prints what failed (the compiler's errors, the
# failing tests' output, the fuzz lane's faulty targets), names its log and ends the run.
# A compiler cache (ccache) serves the builds of a later run. QV_JOBS sets the parallel jobs of the builds (default:
# all cores); twice as many tests run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${QV_JOBS:-$(nproc)}
# Tests wait in part: on the programs they start, on a lock another process holds, on their files reaching the disk
# (where TMPDIR lies on one, see below). Twice as many tests as processors keep the processors busy meanwhile.
test_jobs=$((jobs * 2))

# The tests write their work folders into TMPDIR, and the code they run flushes each file it replaces, and its
# folder, to the disk. In memory (/dev/shm), where there is room and TMPDIR names no other place, a flush costs
# nothing: the code takes the same steps, and no test could tell a disk's flush from none.
test_env=()
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ] &&
    [ "$(df -Pm /dev/shm | awk 'NR == 2 {print $4}')" -ge 1024 ]; then
  test_env=(TMPDIR=/dev/shm)
fi

started=$(date +%s)
logs=build-logs
rm -rf "$logs"
mkdir -p "$logs"
steps=0

stage() { echo "== $1 (at $(($(date +%s) - started)) s)"; }

# What of a failed step's log is shown: the part that says what failed.
show_failure() {
  local kind=$1 log=$2
  case $kind in
    build) if grep -q '^FAILED:' "$log"; then sed -n '/^FAILED:/,$p' "$log" | head -n 80; else tail -n 40 "$log"; fi ;;
    fuzz) if grep -q '^---- ' "$log"; then sed -n '/^---- /,$p' "$log" | head -n 120; else tail -n 40 "$log"; fi ;;
    *) tail -n 40 "$log" ;;
  esac
}

# Runs one step with its output in build-logs/NN-NAME.log; KIND (build, ctest, fuzz, other) says how a failure
# is shown. A failed ctest run shows the failing tests again, each with its output.
step() {
  local kind=$1 name=$2
  shift 2
  steps=$((steps + 1))
  local log
  log=$(printf '%s/%02d-%s.log' "$logs" "$steps" "$name")
  if "$@" >"$log" 2>&1; then
    case $kind in
      ctest) grep -E 'tests passed|tests failed' "$log" | tail -n 1 | sed 's/^/   /' ;;
      fuzz) tail -n 1 "$log" | sed 's/^/   /' ;;
    esac
    return 0
  fi
  echo "== $name failed (at $(($(date +%s) - started)) s); its whole output: $log"
  if [ "$kind" = ctest ]; then
    grep -E '\*\*\*Failed|\*\*\*Exception|Timeout|Not Run|tests failed' "$log" | sed 's/^/   /' || true
    "$@" --rerun-failed --output-on-failure -j1 2>&1 | grep -vE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed' | tail -n 200 || true
  else
    show_failure "$kind" "$log"
  fi
  exit 1
}

# The three builds take about 3 GB of disk (the sanitizer build 2.5 GB) and the compiler cache up to 1.5 GB: a
# full disk fails a compile midway, so a short one is named before anything starts.
free_mb=$(df -Pm . | awk 'NR == 2 {print $4}')
if [ "${free_mb:-0}" -lt 6000 ]; then
  echo "== only ${free_mb} MB of disk free here; the builds need about 5000 MB"
fi

# Runs a step beside the next ones (a step that waits on something else than the processors, or a short one the
# next stage's compilers absorb); wait_beside waits for them and ends the run if one failed, which has then said
# what failed.
beside=()
step_beside() {
  steps=$((steps + 1))
  local number=$steps
  (
    steps=$((number - 1))
    step "$@"
  ) &
  beside+=($!)
}
wait_beside() {
  local pid failed=0
  for pid in "${beside[@]}"; do
    wait "$pid" || failed=1
  done
  beside=()
  if [ "$failed" -ne 0 ]; then exit 1; fi
}

# The packages of the builds first; those that only the later stages need (the cross compiler, the PostgreSQL
# server, clang, ...: more than half of what a fresh machine downloads and unpacks) install beside the sanitizer
# build, which waits for them before its tests.
stage "installing packages"
step other setup bash tools/setup.sh build
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi

stage "sanitizer build (beside it: the later stages' packages)"
step_beside other setup-rest bash tools/setup.sh rest
# The plain build is configured beside the sanitizer build (configuring runs on one core). It takes the flags a
# distribution's package is built with, so that a change such a build refuses (a result the C library marks as one
# to use left unused, an index past a container's end) fails here.
step_beside build configure-plain \
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BENCH=ON -DQV_HARDENED=ON "${launcher[@]}"
step build configure-sanitize \
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_BENCH=OFF "${launcher[@]}"
step build build-sanitize cmake --build build-sanitize -j"$jobs"
wait_beside
stage "every test under the sanitizers"
step ctest tests-sanitize env "${test_env[@]}" ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize -j"$test_jobs"

# The PostgreSQL run mostly waits on its server and runs its tests one at a time, the 32-bit check is short: both
# run beside the plain build.
stage "plain build of what ships, the end-to-end and host API tests and the benchmarks (beside it: PostgreSQL, 32-bit)"
step_beside other tests-postgres env "${test_env[@]}" ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  bash tools/test_postgres.sh build-sanitize
step_beside other layout-32bit bash tools/check_32bit_layout.sh
step build build-plain cmake --build build -j"$jobs" --target qv_e2e_tests qv_hostapi_tests qv_benchmarks
wait_beside
stage "end-to-end and host API tests of the plain build"
step ctest tests-plain env "${test_env[@]}" ctest --test-dir build -j"$test_jobs" -L '^(e2e|hostapi)$'

stage "fuzz lane"
step fuzz fuzz-lane bash tools/fuzz_ci.sh
stage "done (each step's output: $logs/)"
