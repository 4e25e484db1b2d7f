#!/usr/bin/env bash
# Cross-compiles the entry and the host API layer for 32-bit Windows, where pointers are 4 bytes: every record
# field and the argument offsets of every host code (hostapi/host_code_table.h) are checked against the host's
# at compile time, and the DLL must export the entry under the host's decorated name. Then the check proves
# itself: scratch copies with two fields of a record swapped, and with two arguments of a host function swapped,
# must fail to compile. Nothing runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cxx=${QV_MINGW_CXX:-i686-w64-mingw32-g++}
objdump=${QV_MINGW_OBJDUMP:-i686-w64-mingw32-objdump}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$root"
"$cxx" -std=c++20 -Wall -Wextra -Werror -finput-charset=UTF-8 -fexec-charset=CP1252 -I"$root" -shared \
  -o "$work/layout_check.dll" \
  hostapi/entry.cpp hostapi/binding.cpp hostapi/host_functions.cpp hostapi/host_limits.cpp hostapi/shared_buffer.cpp \
  tests/hostapi/layout_32bit_check.cpp hostapi/quorvis_entry.def

# The whole listing first: grep -q would stop reading early and, with pipefail, fail the pipe.
exports=$("$objdump" -p "$work/layout_check.dll")
if ! grep -qE '[[:space:]]_Quorvis_Entry@8$' <<<"$exports"; then
  echo "check_32bit_layout: the DLL does not export _Quorvis_Entry@8" >&2
  sed -n '/Export Address Table/,/^$/p' <<<"$exports" >&2
  exit 1
fi
# A check that passes whatever the layout would guard nothing.
mutant() {
  local what=$1 file=$2 perl_edit=$3
  rm -rf "$work/src" && mkdir -p "$work/src/tests"
  cp -r hostapi "$work/src/hostapi" && cp -r tests/hostapi "$work/src/tests/hostapi"
  perl -0pi -e "$perl_edit" "$work/src/$file"
  if cmp -s "$file" "$work/src/$file"; then
    echo "check_32bit_layout: the scratch copy of $file was not changed ($what)" >&2
    exit 1
  fi
  if "$cxx" -std=c++20 -fsyntax-only -finput-charset=UTF-8 -fexec-charset=CP1252 -I"$work/src" \
      "$work/src/tests/hostapi/layout_32bit_check.cpp" 2>/dev/null; then
    echo "check_32bit_layout: $what still passes the check" >&2
    exit 1
  fi
}
mutant "PointXY with x and y swapped" hostapi/records.h 's/(struct PointXY \{\n)(\s*double x;\n)(\s*double y;\n)/$1$3$2/'
mutant "HostDrawPreview with its first two arguments swapped" hostapi/host_functions.h \
  's/HostDrawPreview\(int16_t type, void\* data,/HostDrawPreview(void* data, int16_t type,/'

echo "check_32bit_layout: records, argument block and entry export are the host's; a swapped field fails"
