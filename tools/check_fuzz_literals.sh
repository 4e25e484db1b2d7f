#!/usr/bin/env bash
# The fuzz build compiles with clang, which keeps string literals in UTF-8 where g++ makes them 1252. The parsers
# it fuzzes must therefore hold no literal outside ASCII (a byte escape reads the same in both): this lists every
# line of their sources with a byte above 127 outside a // comment and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
sources=$(ls platform/*.cpp platform/*.h testhost/*.cpp testhost/*.h \
  foundation/info_block.* foundation/info_merge.* foundation/cut_on_reading.* foundation/profile_table.* metal/parameter_liste.* metal/profile_slots.* patterns/common/ini_values.* patterns/common/daten_dat.* patterns/dadodaridi/hole_table.* bom/transfer_profile.* bom/excel_com.* mech/partlist/partlist_csv.* mech/partlist/partlist_keys.h mech/partlist/partlist_output.cpp outside/skizzor/sketch_reader.cpp \
  mech/positions/work_files.* mech/positions/position_list.* mech/positions/dbinf_file.* mech/positions/part_walk.* \
  mech/shaft_drawing.* outside/vodadoz/part_metafile.* foundation/text_lines.* foundation/input_functions.* \
  metal/profile_sketch_materials.cpp outside/perfomat/recipe_records.* outside/vodadoz/attribute_file.* \
  mech/vodadoz_catalogue.* componentdb/datenbank_ruvarodazizoru.* componentdb/article_file.* outside/skizzor/sketch.h \
  outside/sheetforge/csv_cells.* outside/ib_zip/zip_archive.* stairs/run_exec.* stairs/coupling_list.* stairs/conversion_styles.* mech/features/toleranzsuche.* \
  mech/features/tolerance_list.* outside/rastrivo/bmp_image.* exchange/tabulor/part_list_format.* \
  exchange/tabulor/cell_values.* exchange/tabulor/excel_transfer.* exchange/tabulor/tabulor_files.* \
  exchange/tabulor/host_file_pattern.* exchange/tabulor/default_sheets.* tests/fuzz/*.cpp tests/fuzz/*.h)
found=$(grep -nP '^(?:(?!//).)*[^\x00-\x7F]' $sources || true)
if [ -n "$found" ]; then
  echo "Non-ASCII bytes in code of the fuzzed parsers (write them as byte escapes such as \"\\xE4\"):"
  echo "$found"
  exit 1
fi
