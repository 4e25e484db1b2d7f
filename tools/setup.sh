#!/usr/bin/env bash
# Installs what the suite needs to build and test on a fresh Debian machine (run as root, or with sudo).
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  g++ cmake ninja-build pkg-config make mold lld \
  libgtest-dev libgmock-dev libbenchmark-dev \
  nlohmann-json3-dev libmuparser-dev libexpat1-dev libxml2-utils python3 libxlsxwriter-dev \
  unixodbc unixodbc-dev libsqliteodbc sqlite3 postgresql odbc-postgresql \
  g++-mingw-w64-i686 binutils-mingw-w64-i686 \
  librsvg2-bin ccache clang libclang-rt-14-dev python3-ezdxf \
  libzip-dev unzip libdxflib-dev libpng-dev file locales >/dev/null
# The locales the end-to-end tests run the stand-in host under (a decimal comma; Turkish case rules), made where
# the machine lacks them.
for name in de_DE tr_TR; do
  if ! locale -a 2>/dev/null | grep -qix "$name.utf-\?8"; then
    $SUDO localedef -i "$name" -c -f UTF-8 "$name.UTF-8"
  fi
done
