#!/usr/bin/env bash
# Cross-compiles the entry and the host API layer for 32-bit Windows, where pointers are 4 bytes: the records,
# the argument block and the argument offsets are checked against the host's at compile time, and the DLL must
# export the entry under the host's decorated name. Nothing runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cxx=${QV_MINGW_CXX:-i686-w64-mingw32-g++}
objdump=${QV_MINGW_OBJDUMP:-i686-w64-mingw32-objdump}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$root"
"$cxx" -std=c++20 -Wall -Wextra -Werror -finput-charset=UTF-8 -fexec-charset=CP1252 -I"$root" -shared \
  -o "$work/layout_check.dll" \
  hostapi/entry.cpp hostapi/binding.cpp hostapi/host_functions.cpp hostapi/shared_buffer.cpp \
  tests/hostapi/layout_32bit_check.cpp hostapi/quorvis_entry.def

if ! "$objdump" -p "$work/layout_check.dll" | grep -qE '[[:space:]]_Quorvis_Entry@8$'; then
  echo "check_32bit_layout: the DLL does not export _Quorvis_Entry@8" >&2
  "$objdump" -p "$work/layout_check.dll" | sed -n '/Export Address Table/,/^$/p' >&2
  exit 1
fi
echo "check_32bit_layout: records, argument block and entry export are the host's"
