#!/usr/bin/env bash
# Builds the shipped component database data/kelvrin/Ruvarodazizoru.db from tools/catalogue/*.sql (sqlite3): the
# table, the decorative bars and the components.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
db="$here/../data/kelvrin/Ruvarodazizoru.db"
rm -f "$db"
cat "$here/catalogue/baugruppen.sql" "$here/catalogue/zierstaebe.sql" "$here/catalogue/bauteile.sql" | sqlite3 "$db"
echo "written $db"
