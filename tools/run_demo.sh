#!/usr/bin/env bash
# Sets up the machine, builds the suite and runs the straight grid of Strevo.dll (command 100) through
# the stand-in host, with the user's answers from tools/demo_user.json. Writes demo/drawing.svg,
# demo/drawing.txt and demo/log.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target qvhost Strevo skizzor

build/testhost/qvhost --workdir demo --user tools/demo_user.json \
  --svg demo/drawing.svg --dump demo/drawing.txt --log demo/log.txt \
  -EXEC:"CallDll C:\QUORVIS\Strevo.dll 100"

cat demo/log.txt
echo "The drawing: demo/drawing.svg (picture) and demo/drawing.txt (text form)."
