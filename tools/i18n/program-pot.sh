#!/usr/bin/env bash
# Writes the template of the program's own texts (every tr() and QCoreApplication::translate
# of src/) as a gettext template with Qt's contexts:
#   tools/i18n/program-pot.sh [OUTPUT]        OUTPUT defaults to po/templates/program.pot
# lupdate and lconvert come from qt6-l10n-tools; LUPDATE and LCONVERT name others.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
output=${1:-$root/po/templates/program.pot}
qt_bin=/usr/lib/qt6/bin
lupdate=${LUPDATE:-$(command -v lupdate || echo "$qt_bin/lupdate")}
lconvert=${LCONVERT:-$(command -v lconvert || echo "$qt_bin/lconvert")}
[[ -x "$lupdate" && -x "$lconvert" ]] || { echo "program-pot.sh: lupdate and lconvert are missing (qt6-l10n-tools)" >&2; exit 1; }

# The Qt translation source lies beside src/ while it is made, so that the template's
# locations read src/<file>; the line numbers are left out, so that the template changes only
# when a text does, not whenever a line moves above it.
ts=$(mktemp "$root/.program-pot.XXXXXX.ts")
made="$output.made"
trap 'rm -f "$ts" "$made"' EXIT
rm -f "$ts" # lupdate reads a file that is there, and an empty one is no translation source
(cd "$root" && "$lupdate" -silent -recursive -no-obsolete -locations absolute -source-language nl \
  -extensions cpp,h src -ts "$ts")
mkdir -p "$(dirname "$output")"
# lconvert writes the header "X-Qt-Contexts: true", with which msgctxt reads "CONTEXT|KEY";
# the template names itself as the content's templates do.
{
  echo "# KORVALINDE: the texts of the program itself (messages, names for screen readers), to translate."
  echo "# Made from src/ by the build target \`pot\`; translations go into po/LANGUAGE/program.po."
  "$lconvert" -i "$ts" -of pot -o - | sed '0,/^msgstr ""$/s//msgstr ""\n"Project-Id-Version: korvalinde\\n"/' \
    | sed -E '/^#: /s/:[0-9]+//g'
} > "$made"
mv "$made" "$output"
