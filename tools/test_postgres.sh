#!/usr/bin/env bash
# Runs the component-table tests (record set, filters, browser fill, article import) once more on a PostgreSQL
# server of their own: a temporary cluster listening on a Unix socket only, started here, bounded in time and
# removed at the end. The tests find it through QV_TEST_POSTGRES and run one at a time, as they share its database.
#   tools/test_postgres.sh [build folder]   (default: build-sanitize)
# Skips with a line saying so when the server programs are not installed; anything else that fails, fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-sanitize}
port=5439
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ] || [ ! -x "$bin/pg_ctl" ]; then
  echo "PostgreSQL tests skipped: the server programs (initdb, pg_ctl) are not installed"
  exit 0
fi

dir=$(mktemp -d /tmp/qvpg-XXXXXX)
chmod 755 "$dir"
# The server refuses to run as root: it then runs as the system's postgres user.
as=()
if [ "$(id -u)" -eq 0 ]; then
  chown postgres "$dir"
  as=(runuser -u postgres --)
fi
stop() {
  timeout 30 "${as[@]}" "$bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap stop EXIT

timeout 120 "${as[@]}" "$bin/initdb" -D "$dir/data" -A trust -U quorvis -E UTF8 --no-locale >"$dir/initdb.log" 2>&1 ||
  { cat "$dir/initdb.log"; exit 1; }
timeout 60 "${as[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 50 \
  -o "-k $dir -c listen_addresses= -p $port -c fsync=off" start >/dev/null ||
  { cat "$dir/server.log"; exit 1; }
timeout 30 "$bin/createdb" -h "$dir" -p "$port" -U quorvis quorvis

# The PostgreSQL driver the driver manager loads keeps thread-local data of its own. The sanitizers' record of such
# dynamic thread-local blocks does not read this system's C library's layout right: the leak check at a test's exit
# then follows a bogus block and ends the process ("Tracer caught signal 11", "LeakSanitizer has encountered a fatal
# error") after the test passed, depending on the test program's layout. Their interception is left off here;
# leaks are still checked.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0"
export QV_TEST_POSTGRES="Servername=$dir;Port=$port;Database=quorvis;Username=quorvis"
timeout 900 ctest --test-dir "$build" --output-on-failure -j1 -R '/Postgres( |$)'
