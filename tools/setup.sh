#!/usr/bin/env bash
# Installs what the suite needs to build and test on a Debian machine, as far as the machine lacks it.
#   tools/setup.sh         everything
#   tools/setup.sh build   what the two builds and the tests of the sanitizer build need before they start
#   tools/setup.sh rest    the rest: the 32-bit check's cross compiler, the PostgreSQL run's server, the fuzz lane's
#                          clang, the SVG test's renderer, the benchmark's peer (tools/run_tests.sh installs these
#                          beside the sanitizer build, which needs none of them)
# Each package is looked up (dpkg-query) and each locale (locale -a) first. Only what is missing is installed, by
# apt-get and localedef, which need root: run as root, else through sudo (at a terminal it may ask for the password;
# without one, only where sudo runs them without a password: it is never left waiting at a prompt no one sees). Where nothing is missing it calls neither, so that an ordinary user
# runs tools/run_demo.sh and tools/run_tests.sh (which start with it) once root has set the machine up; a user who may
# not install what is missing (no sudo, a sudo that wants a password or refuses the user) is told what it is and what
# root runs to install it.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
build=(g++ libc6-dev dpkg-dev cmake ninja-build pkg-config make mold lld
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libmuparser-dev libexpat1-dev libxml2-utils python3 libxlsxwriter-dev
  unixodbc unixodbc-dev libsqliteodbc sqlite3 ccache
  libzip-dev unzip libdxflib-dev libpng-dev file locales)
rest=(postgresql odbc-postgresql
  g++-mingw-w64-i686 binutils-mingw-w64-i686
  librsvg2-bin clang libclang-rt-14-dev python3-ezdxf)
part=${1:-all}
case $part in
  build) packages=("${build[@]}") ;;
  rest) packages=("${rest[@]}") ;;
  all) packages=("${build[@]}" "${rest[@]}") ;;
  *) echo "usage: tools/setup.sh [build|rest]" >&2; exit 2 ;;
esac

# The packages not installed: dpkg-query names those it knows with their state, "install ok installed" when they are.
declare -A installed=()
while read -r name; do installed[$name]=1; done < <(
  dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null | awk '$NF == "installed" {print $1}' || true)
missing=()
for package in "${packages[@]}"; do
  if [ -z "${installed[$package]:-}" ]; then missing+=("$package"); fi
done
# The locales the end-to-end tests run the stand-in host under (a decimal comma; Turkish case rules).
locales=()
if [ "$part" != rest ]; then
  available=$(locale -a 2>/dev/null || true)
  for name in de_DE tr_TR; do
    if ! grep -qix "$name.utf-\?8" <<<"$available"; then locales+=("$name"); fi
  done
fi
if [ "${#missing[@]}" -eq 0 ] && [ "${#locales[@]}" -eq 0 ]; then exit 0; fi

# What installs them, in order: the locales are made by the package "locales", which may be among the missing.
commands=()
if [ "${#missing[@]}" -gt 0 ]; then
  # The rest, installed right after the build's packages, takes the package lists they just read.
  if [ "$part" != rest ] || ! compgen -G '/var/lib/apt/lists/*_Packages*' >/dev/null; then
    commands+=("apt-get update -qq")
  fi
  commands+=("apt-get install -y -qq --no-install-recommends ${missing[*]}")
fi
for name in "${locales[@]}"; do commands+=("localedef -i $name -c -f UTF-8 $name.UTF-8"); done

# What is missing and the commands root runs to install it, on the error output, with why this run cannot run them;
# nothing is installed.
tell_what_root_runs() {
  {
    echo "tools/setup.sh: this machine lacks what the suite needs:"
    if [ "${#missing[@]}" -gt 0 ]; then echo "  packages: ${missing[*]}"; fi
    if [ "${#locales[@]}" -gt 0 ]; then echo "  locales: ${locales[*]/%/.UTF-8}"; fi
    echo "Installing them needs root, and $1. As root, run:"
    printf '  %s\n' "${commands[@]}"
    echo "(or tools/setup.sh as root)."
  } >&2
  exit 1
}

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then tell_what_root_runs "there is no sudo here"; fi
  if [ -t 0 ]; then
    # At a terminal sudo may ask for the user's password, once; a sudo that refuses the user installs nothing.
    if ! sudo -v; then tell_what_root_runs "sudo did not let this user run them"; fi
    as_root=(sudo)
  else
    # Without a terminal sudo never asks (-n): its prompt would wait for ever. Each command is asked about first (-l),
    # so that a sudo that would refuse one, or want a password for it, installs nothing; its own line says why.
    for command in "${commands[@]}"; do
      # shellcheck disable=SC2086 # each command is its words
      if ! refusal=$(sudo -n -l $command 2>&1 >/dev/null); then
        refusal=${refusal%%$'\n'*}
        tell_what_root_runs "sudo refused to run them without a password (${refusal:-sudo -n -l failed})"
      fi
    done
    as_root=(sudo -n)
  fi
fi
for command in "${commands[@]}"; do
  # shellcheck disable=SC2086 # each command is its words
  "${as_root[@]}" $command >/dev/null
done
