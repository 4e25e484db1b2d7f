#!/usr/bin/env bash
# Runs every example command of the README, read from it, in order, as a user does after tools/run_demo.sh: in a
# fresh folder that holds the checkout's tools/, tests/ and data/ and the build folder as build/. Each must exit 0,
# start no program the build lacks and write nothing beside demo/. Each library path of the README's table must be
# one the build gives a work folder.
#   readme_examples.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for linked in tools tests data; do ln -s "$source_dir/$linked" "$work/$linked"; done
ln -s "$build_dir" "$work/build"

# The README's commands: the lines of its code blocks (indented by four blanks), a line ending in a backslash
# joined with the next; the set-up, test and benchmark scripts are not examples.
mapfile -t examples < <(awk '
  /^    [^ ]/ || (joining && /^      /) {
    line = $0; sub(/^ +/, "", line)
    command = joining ? command " " line : line
    joining = sub(/ *\\$/, "", command)
    if (!joining) { print command; command = "" }
    next
  }
  { joining = 0; command = "" }' "$source_dir/README.md" | grep -vE '^(bash )?tools/')

if [ "${#examples[@]}" -lt 3 ]; then
  echo "found only ${#examples[@]} example commands in $source_dir/README.md" >&2
  exit 1
fi
failed=0
# The table of the libraries' paths in the host: "C:\QUORVIS\<path>" is "<build>/plugins/<path>".
mapfile -t library_paths < <(grep -oE '^\| [^|]+ \| `C:\\QUORVIS\\[^`]+\.dll` \|$' "$source_dir/README.md" |
  sed -E 's/.*`C:\\QUORVIS\\([^`]+)`.*/\1/; s/\\/\//g')
if [ "${#library_paths[@]}" -ne 12 ]; then
  echo "the README's table names ${#library_paths[@]} library paths, not the twelve libraries'"
  failed=1
fi
for path in "${library_paths[@]}"; do
  if [ ! -f "$build_dir/plugins/$path" ]; then
    echo "the README names C:\\QUORVIS\\${path//\//\\}, which the build does not give a work folder"
    failed=1
  fi
done
cd "$work"
for example in "${examples[@]}"; do
  echo "== $example"
  status=0
  bash -c "$example" >"$work/output.txt" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAILED (exit code $status):"
    cat "$work/output.txt"
    failed=1
  elif grep -q "not started (no stand-in here)" "$work/output.txt"; then
    echo "FAILED: it starts a program the build lacks:"
    grep "not started" "$work/output.txt"
    failed=1
  fi
  rm -f "$work/output.txt"
done
left=$(ls -A "$work" | grep -vxE 'tools|tests|data|build|demo' || true)
if [ -n "$left" ]; then
  echo "written beside demo/: $left"
  failed=1
fi
exit "$failed"
