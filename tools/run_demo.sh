#!/usr/bin/env bash
# Installs what the machine lacks, builds the suite and runs the straight grid of Strevo.dll (command 100) through the
# stand-in host, with the user's answers from tools/demo_user.json. Prints one line per stage, then what a
# person would have seen; writes demo/drawing.svg, demo/drawing.txt and demo/log.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build
stage_log=build/run_demo.log
: >"$stage_log"

# Runs one stage quietly; on failure shows the end of its output.
stage() {
  local name=$1
  shift
  echo "== $name"
  if ! "$@" >>"$stage_log" 2>&1; then
    echo "== $name failed; the end of $stage_log:" >&2
    tail -n 30 "$stage_log" >&2
    exit 1
  fi
}

stage "installing the packages the machine lacks (tools/setup.sh)" bash tools/setup.sh
# Configured as tools/run_tests.sh configures its plain build (the distribution's hardening flags, the compiler cache
# as launcher where installed), so that the one does not recompile what the other built.
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
stage "configuring the build" \
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BENCH=ON -DQV_HARDENED=ON "${launcher[@]}"
stage "building qvhost, every plug-in library and the programs they start (also for the README's further examples)" \
  cmake --build build -j"$(nproc)" --target qv_demo
echo "== running: qvhost -EXEC:\"CallDll C:\\QUORVIS\\Strevo.dll 100\" in the work folder demo/"
echo
build/testhost/qvhost --workdir demo --user tools/demo_user.json \
  --svg demo/drawing.svg --dump demo/drawing.txt --log demo/log.txt \
  -EXEC:"CallDll C:\QUORVIS\Strevo.dll 100"
cat demo/log.txt
echo
echo "The drawing: demo/drawing.svg (open it in a browser), its text form demo/drawing.txt, this transcript demo/log.txt."
