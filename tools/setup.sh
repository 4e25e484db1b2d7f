#!/usr/bin/env bash
# Installs what the suite needs to build and test on a fresh Debian machine (run as root, or with sudo).
#   tools/setup.sh         everything
#   tools/setup.sh build   what the two builds and the tests of the sanitizer build need before they start
#   tools/setup.sh rest    the rest: the 32-bit check's cross compiler, the PostgreSQL run's server, the fuzz lane's
#                          clang, the SVG test's renderer, the benchmark's peer (tools/run_tests.sh installs these
#                          beside the sanitizer build, which needs none of them)
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
build=(g++ cmake ninja-build pkg-config make mold lld
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libmuparser-dev libexpat1-dev libxml2-utils python3 libxlsxwriter-dev
  unixodbc unixodbc-dev libsqliteodbc sqlite3 ccache
  libzip-dev unzip libdxflib-dev libpng-dev file locales)
rest=(postgresql odbc-postgresql
  g++-mingw-w64-i686 binutils-mingw-w64-i686
  librsvg2-bin clang libclang-rt-14-dev python3-ezdxf)
case "${1:-all}" in
  build) packages=("${build[@]}") ;;
  rest) packages=("${rest[@]}") ;;
  all) packages=("${build[@]}" "${rest[@]}") ;;
  *) echo "usage: tools/setup.sh [build|rest]" >&2; exit 2 ;;
esac
# The rest, installed right after the build's packages, takes the package lists they just read.
if [ "${1:-all}" != rest ] || ! compgen -G '/var/lib/apt/lists/*_Packages*' >/dev/null; then
  $SUDO apt-get update -qq
fi
$SUDO apt-get install -y -qq --no-install-recommends "${packages[@]}" >/dev/null
if [ "${1:-all}" = rest ]; then exit 0; fi
# The locales the end-to-end tests run the stand-in host under (a decimal comma; Turkish case rules), made where
# the machine lacks them.
for name in de_DE tr_TR; do
  if ! locale -a 2>/dev/null | grep -qix "$name.utf-\?8"; then
    $SUDO localedef -i "$name" -c -f UTF-8 "$name.UTF-8"
  fi
done
