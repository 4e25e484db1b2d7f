#!/usr/bin/env bash
# The fuzz lane of CI: builds the fuzz targets with clang (build-fuzz/) and runs each from its corpus for a bounded
# time, several at once. Any crash, leak, sanitizer report, time-out or failed check fails the lane and prints
# the input as hex. New inputs the fuzzer finds stay in build-fuzz/corpus/<target>/, never in the sources.
# The lane's time is fixed, shared by the targets: a new target takes its seconds from the others.
#   QV_FUZZ_TOTAL_SECONDS  fuzzing seconds of all targets together (default 165), at least 5 per target
#   QV_FUZZ_SECONDS        seconds per target instead (overrides the share)
#   QV_FUZZ_JOBS           targets run at once (default: the number of cores)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${QV_FUZZ_JOBS:-$(nproc)}
# The targets write the files they read into a scratch folder: in memory where there is room, several times faster.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

bash tools/check_fuzz_literals.sh
bash tools/build_fuzz.sh

targets=$(sed -n '/^set(qv_fuzz_targets/,/)/p' tests/fuzz/CMakeLists.txt | sed '1d;s/[ )]//g' | grep -v '^$')
count=$(printf '%s\n' $targets | wc -l)
share=$((${QV_FUZZ_TOTAL_SECONDS:-165} / count))
seconds=${QV_FUZZ_SECONDS:-$((share < 5 ? 5 : share))}
out=build-fuzz/lane
rm -rf "$out"
mkdir -p "$out"

# Runs one target; its log goes to $out/<target>.log, a failing input to $out/<target>-crash-... and the like.
run_one() {
  local target=$1 seconds=$2 out=$3
  local scratch=build-fuzz/corpus/$target
  local dict=()
  mkdir -p "$scratch"
  if [ -f "tests/fuzz/dict/$target.dict" ]; then dict=(-dict="tests/fuzz/dict/$target.dict"); fi
  if build-fuzz/tests/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=25 -max_len=4096 -rss_limit_mb=2048 \
      -print_final_stats=1 "${dict[@]}" -artifact_prefix="$out/$target-" "$scratch" "tests/fuzz/corpus/$target" \
      >"$out/$target.log" 2>&1; then
    echo ok >"$out/$target.result"
  else
    echo failed >"$out/$target.result"
  fi
}
export -f run_one
printf '%s\n' $targets | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$out"

failed=0
passed=0
printf '%-18s %10s %10s  %s\n' target runs exec/s result
for target in $targets; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$target.log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$out/$target.log" | tail -1)
  result=$(cat "$out/$target.result" 2>/dev/null || echo missing)
  printf '%-18s %10s %10s  %s\n' "$target" "${runs:-?}" "${rate:-?}" "$result"
  if [ "$result" = ok ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "---- fuzz_$target failed; the end of its log:"
    tail -n 60 "$out/$target.log"
    for input in "$out/$target"-*; do
      [ -f "$input" ] || continue
      echo "---- input $input ($(stat -c %s "$input") bytes), as hex:"
      od -An -tx1 -v "$input" | head -n 200
    done
  fi
done
if [ "$failed" -ne 0 ]; then
  echo "fuzz lane: rerun an input with build-fuzz/tests/fuzz/fuzz_TARGET FILE"
  echo "fuzz: $passed passed, $failed failed"
  exit 1
fi
echo "fuzz lane: every target ran ${seconds}s without a fault"
echo "fuzz: $passed passed, 0 failed"
