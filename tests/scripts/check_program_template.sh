#!/usr/bin/env bash
# The template of the program's own texts is the one its code gives now: a tr() text added
# or changed without `cmake --build build --target pot` leaves the translators behind.
# Usage: check_program_template.sh SOURCE_DIR OUTPUT_DIR
set -euo pipefail
source=$1
output=$2
if ! command -v lupdate > /dev/null && [[ ! -x /usr/lib/qt6/bin/lupdate ]]; then
  echo "SKIP: lupdate is missing (qt6-l10n-tools)"
  exit 77
fi
mkdir -p "$output"
bash "$source/tools/i18n/program-pot.sh" "$output/program.pot"
if ! diff -u "$source/po/templates/program.pot" "$output/program.pot"; then
  echo "po/templates/program.pot is out of date: run \`cmake --build build --target pot\`"
  exit 1
fi
