#!/usr/bin/env bash
# tools/setup.sh installs only what the machine lacks. On this machine, once the set-up has run (CI's sanitizer build
# runs its tests after it), it makes no package call, so that an ordinary user runs the README's commands. On a
# machine of stubs that lacks some packages or locales it installs only those, as root or through a sudo that runs them
# without a password, and tells a user without sudo, or whose sudo wants a password or refuses the user, what is
# missing and what root runs, installing nothing. Whether it runs as root it learns from `id`, which the machine of
# stubs answers, so the test is the same whoever runs it (CI runs it as root).
#   setup_test.sh SOURCE_DIR
set -euo pipefail
setup=$1/tools/setup.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
calls=$scratch/calls
failed=0

# The package tools, each writing down its call instead of making it; sudo apart, as a machine may lack it. Three
# sudos, each writing down its call too: one that runs what it is asked without a password, one that wants a password
# it cannot ask for without a terminal (as sudo -n says), one that refuses the user.
mkdir "$scratch/record" "$scratch/sudo" "$scratch/sudo-password" "$scratch/sudo-refused" "$scratch/machine" \
  "$scratch/tools"
for tool in apt-get localedef; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\n' "$tool" "$calls" >"$scratch/record/$tool"
done
printf '#!/bin/sh\necho "sudo $*" >>"%s"\n' "$calls" >"$scratch/sudo/sudo"
printf '#!/bin/sh\necho "sudo $*" >>"%s"\necho "sudo: a password is required" >&2\nexit 1\n' "$calls" \
  >"$scratch/sudo-password/sudo"
printf '#!/bin/sh\necho "sudo $*" >>"%s"\necho "Sorry, user tester may not run sudo on build." >&2\nexit 1\n' \
  "$calls" >"$scratch/sudo-refused/sudo"
# A machine of stubs: the user id, the installed packages (all but those in $QV_MISSING) and locales ($QV_LOCALES).
cat >"$scratch/machine/id" <<'STUB'
#!/bin/sh
echo "$QV_USER_ID"
STUB
cat >"$scratch/machine/dpkg-query" <<'STUB'
#!/bin/bash
shift 2
for package in "$@"; do
  case " $QV_MISSING " in *" $package "*) ;; *) echo "$package install ok installed" ;; esac
done
STUB
cat >"$scratch/machine/locale" <<'STUB'
#!/bin/sh
printf 'C\nC.utf8\nPOSIX\n'
for name in $QV_LOCALES; do echo "$name"; done
STUB
chmod +x "$scratch"/*/*
# The other programs setup.sh calls, from this machine.
for tool in awk grep; do ln -s "$(command -v "$tool")" "$scratch/tools/$tool"; done

# Runs setup.sh (with the arguments) and compares its exit code and the calls made with those expected; a message
# expected must stand in its error output.
check() {
  local name=$1 code=$2 expected=$3 message=$4
  shift 4
  rm -f "$calls"
  local got=0
  "$@" >"$scratch/out" 2>&1 || got=$?
  local made=""
  if [ -f "$calls" ]; then made=$(cat "$calls"); fi
  local output
  output=$(cat "$scratch/out")
  if [ "$got" -ne "$code" ] || [ "$made" != "$expected" ] || [[ "$output" != *"$message"* ]]; then
    echo "FAILED: $name: exit code $got (expected $code)"
    echo "  calls made:"; sed 's/^/    /' <<<"$made"
    echo "  calls expected:"; sed 's/^/    /' <<<"$expected"
    echo "  its output${message:+ (expected to hold \"$message\")}:"; sed 's/^/    /' "$scratch/out"
    failed=1
  fi
}

# This machine, whose set-up has run: nothing missing, no package call.
check "this machine, set up" 0 "" "" env PATH="$scratch/record:$scratch/sudo:$PATH" bash "$setup"

# A machine of stubs: the user, with or without sudo, and what it lacks.
on_machine() {
  local user=$1 sudo=$2 missing=$3 locales=$4
  shift 4
  local path=$scratch/record:$scratch/machine:$scratch/tools
  if [ "$sudo" != no ]; then path=$scratch/$sudo:$path; fi
  env PATH="$path" QV_USER_ID="$user" QV_MISSING="$missing" QV_LOCALES="$locales" "$BASH" "$setup" "$@"
}
all_locales="de_DE.utf8 tr_TR.utf8"
check "everything installed, a user without sudo" 0 "" "" on_machine 1000 no "" "$all_locales"
check "a package missing, root" 0 "apt-get update -qq
apt-get install -y -qq --no-install-recommends mold" "" on_machine 0 no "mold" "$all_locales"
check "a package and a locale missing, a user with sudo: each asked about, then run, never at a prompt" 0 \
  "sudo -n -l apt-get update -qq
sudo -n -l apt-get install -y -qq --no-install-recommends libgtest-dev
sudo -n -l localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
sudo -n apt-get update -qq
sudo -n apt-get install -y -qq --no-install-recommends libgtest-dev
sudo -n localedef -i de_DE -c -f UTF-8 de_DE.UTF-8" "" on_machine 1000 sudo "libgtest-dev" "tr_TR.utf8"
check "a locale missing, root: only the locale made" 0 "localedef -i tr_TR -c -f UTF-8 tr_TR.UTF-8" "" \
  on_machine 0 no "" "de_DE.utf8"
check "packages of the rest missing, a user without sudo: told what and how" 1 "" "  packages: clang python3-ezdxf
Installing them needs root, and there is no sudo here. As root, run:" on_machine 1000 no "clang python3-ezdxf" "" rest
check "a package and a locale missing, a user without sudo: the commands root runs" 1 "" \
  "  apt-get install -y -qq --no-install-recommends unzip
  localedef -i de_DE -c -f UTF-8 de_DE.UTF-8" on_machine 1000 no "unzip" "tr_TR.utf8" build
# A user whose sudo wants a password (no terminal to ask on) or refuses the user: asked once, it installs nothing,
# and the user is told what is missing, sudo's answer and what root runs.
for sudo in sudo-password sudo-refused; do
  answer="sudo: a password is required"
  if [ "$sudo" = sudo-refused ]; then answer="Sorry, user tester may not run sudo on build."; fi
  check "a package and a locale missing, a user whose sudo will not run them ($sudo): told what and how" 1 \
    "sudo -n -l apt-get update -qq" "  packages: unzip
  locales: de_DE.UTF-8
Installing them needs root, and sudo refused to run them without a password ($answer). As root, run:
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends unzip
  localedef -i de_DE -c -f UTF-8 de_DE.UTF-8" on_machine 1000 "$sudo" "unzip" "tr_TR.utf8" build
done
exit "$failed"
