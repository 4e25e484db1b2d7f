#!/usr/bin/env bash
# Runs one fuzz target by hand for longer: tools/run_fuzz.sh TARGET [SECONDS] [libFuzzer options...]
# (TARGET as in tests/fuzz/CMakeLists.txt, e.g. profile_table; SECONDS default 600). Builds the fuzz targets
# first; the target's dictionary (tests/fuzz/dict/TARGET.dict), where there is one, is used. New inputs collect in build-fuzz/corpus/TARGET/; a failing input is written to build-fuzz/artifacts/.
# A fault found: fix it, copy its input into tests/fuzz/corpus/TARGET/ and add a unit test of the case.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ]; then
  echo "usage: tools/run_fuzz.sh TARGET [SECONDS] [libFuzzer options...]" >&2
  exit 2
fi
target=$1
seconds=${2:-600}
shift $(($# < 2 ? $# : 2))
if [ ! -d "tests/fuzz/corpus/$target" ]; then
  echo "no fuzz target $target; there are: $(ls tests/fuzz/corpus | tr '\n' ' ')" >&2
  exit 2
fi
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
bash tools/build_fuzz.sh
mkdir -p "build-fuzz/corpus/$target" build-fuzz/artifacts
dict=()
if [ -f "tests/fuzz/dict/$target.dict" ]; then dict=(-dict="tests/fuzz/dict/$target.dict"); fi
exec build-fuzz/tests/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=25 -max_len=4096 -print_final_stats=1 "${dict[@]}" \
  -artifact_prefix="build-fuzz/artifacts/$target-" "$@" "build-fuzz/corpus/$target" "tests/fuzz/corpus/$target"
