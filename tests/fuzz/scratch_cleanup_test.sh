#!/usr/bin/env bash
# A fuzz target's scratch work folder goes also when the target is killed (as a crash ends it, without exit
# handlers): the target runs one input, then waits on a pipe as its second input and is killed there.
#   scratch_cleanup_test.sh TARGET_PROGRAM INPUT
set -euo pipefail
program=$1
input=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp" "$work/inputs"
cp "$input" "$work/inputs/a"
mkfifo "$work/inputs/b"
TMPDIR="$work/tmp" "$program" "$work/inputs/a" "$work/inputs/b" >/dev/null 2>&1 &
target=$!
# A sanitizer build on a busy machine may take seconds to start: up to a minute.
for _ in $(seq 600); do
  [ -n "$(ls -A "$work/tmp")" ] && break
  sleep 0.1
done
if [ -z "$(ls -A "$work/tmp")" ]; then
  echo "the target made no scratch folder below $work/tmp"
  kill -9 "$target"
  exit 1
fi
kill -9 "$target"
wait "$target" 2>/dev/null || true
for _ in $(seq 50); do
  [ -z "$(ls -A "$work/tmp")" ] && exit 0
  sleep 0.1
done
echo "left behind: $(ls -A "$work/tmp")"
exit 1
