#!/usr/bin/env bash
# Installs the program into a temporary folder and checks it as a school's computer would
# meet it: the desktop entry and the AppStream data validate and speak every language of the
# program, so do the manual pages, every asset the screens name
# is there, the installed program started from another folder reaches its menu, and the
# Debian package holds the right files, names every package it needs and passes lintian.
# Usage: check_install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(readlink -f "$1")
source=$(readlink -f "$2")
app=example.veldak.korvalinde
work=$(mktemp -d)
program_pid=
cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

echo "== staged install"
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr > "$work/install.log"
root="$work/stage/usr"
for file in bin/korvalinde libexec/korvalinde/korvalinde share/applications/$app.desktop \
            share/metainfo/$app.metainfo.xml share/icons/hicolor/scalable/apps/$app.svg \
            share/icons/hicolor/16x16/apps/$app.png share/icons/hicolor/256x256/apps/$app.png \
            share/man/man1/korvalinde.1.gz share/man/nl/man1/korvalinde.1.gz share/man/fr/man1/korvalinde.1.gz \
            share/doc/korvalinde/copyright share/doc/korvalinde/CREDITS; do
  [[ -f "$root/$file" ]] || fail "the install lacks $file"
done
[[ -x "$root/bin/korvalinde" ]] || fail "the launcher is not executable"

echo "== desktop entry and AppStream data"
desktop-file-validate "$root/share/applications/$app.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/share/metainfo/$app.metainfo.xml" || fail "appstreamcli validate"

echo "== the menu entry, AppStream data and manual page in each language"
# English is the untranslated text of each; Dutch and French are translations of it.
desktop="$root/share/applications/$app.desktop"
for language in nl fr en_GB; do
  for key in Name GenericName Comment Keywords; do
    grep -Eq "^$key\[$language\]=.+" "$desktop" || fail "the desktop entry lacks $key[$language]"
  done
done
python3 - "$root/share/metainfo/$app.metainfo.xml" <<'PYTHON' || fail "the AppStream data is not translated whole"
import sys
import xml.etree.ElementTree as tree
lang = '{http://www.w3.org/XML/1998/namespace}lang'
component = tree.parse(sys.argv[1]).getroot()
paragraphs = component.findall('description/p')
english = [p for p in paragraphs if lang not in p.attrib]
for language in ('nl', 'fr'):
    summaries = [s for s in component.findall('summary') if s.get(lang) == language]
    translated = [p for p in paragraphs if p.get(lang) == language]
    if not summaries or len(translated) != len(english):
        sys.exit(f'{language}: {len(summaries)} summaries, {len(translated)} of {len(english)} paragraphs')
PYTHON
if command -v man > /dev/null; then
  for page in man/man1 man/nl/man1 man/fr/man1; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -l "$root/share/$page/korvalinde.1.gz" 2>&1 > /dev/null)
    [[ -z "$warnings" ]] || fail "the manual page $page/korvalinde.1 has faults: $warnings"
  done
else
  echo "SKIP: no man command here to check the manual pages with"
fi

echo "== assets"
missing=0
while read -r name; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  [[ -f "$root/share/korvalinde/$name" ]] || { fail "asset $name is not installed"; missing=$((missing + 1)); }
done < "$source/tests/data/assetnames.txt"
for folder in Beeld Beeld2 Beeld3 Beeld4 Beeld5 Data; do
  [[ -d "$root/share/korvalinde/$folder" ]] || fail "folder $folder is not installed"
done

echo "== the installed program reaches its menu"
mkdir -p "$work/elsewhere"
(cd "$work/elsewhere" && exec "$root/bin/korvalinde" > "$work/program.log" 2>&1) &
program_pid=$!
reached=0
for _ in $(seq 1 60); do
  sleep 0.5
  kill -0 "$program_pid" 2>/dev/null || break
  for window in $(xwininfo -root -children 2>/dev/null | awk '/^ +0x/ {print $1}'); do
    if xprop -id "$window" WM_WINDOW_ROLE 2>/dev/null | grep -q '"frmMenu"'; then reached=1; fi
  done
  ((reached)) && break
done
((reached)) || { fail "the installed program did not reach its menu"; cat "$work/program.log"; }
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
program_pid=

echo "== Debian package"
(cd "$build" && cpack -G DEB -B "$work/package" > "$work/cpack.log") || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/package/korvalinde_*.deb 2>/dev/null | head -n 1)
if [[ -n "$deb" ]]; then
  contents=$(dpkg-deb -c "$deb")
  for file in ./usr/bin/korvalinde ./usr/libexec/korvalinde/korvalinde ./usr/share/applications/$app.desktop \
              ./usr/share/metainfo/$app.metainfo.xml ./usr/share/korvalinde/Beeld/9planeten.jpg \
              ./usr/share/korvalinde/Data/wereldbol.X ./usr/share/man/man1/korvalinde.1.gz \
              ./usr/share/man/nl/man1/korvalinde.1.gz ./usr/share/man/fr/man1/korvalinde.1.gz; do
    grep -q " $file\$" <<< "$contents" || fail "the package lacks $file"
  done
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  for package in qt6-qpa-plugins qt6-wayland timgm6mb-soundfont fonts-liberation2 libgl1-mesa-dri qt6-speech-speechd-plugin \
                 speech-dispatcher speech-dispatcher-espeak-ng espeak-ng; do
    grep -q "\b$package\b" <<< "$depends" || fail "Depends lacks $package"
  done
  # Every library the program needs belongs to a package the Depends line names.
  for library in $(objdump -p "$root/libexec/korvalinde/korvalinde" | awk '/NEEDED/ {print $2}'); do
    # The library as the loader finds it, looked up under both of its merged-/usr names.
    path=$(ldd "$root/libexec/korvalinde/korvalinde" | awk -v lib="$library" '$1 == lib {print $3}')
    [[ -z "$path" ]] && continue
    owner=$( (dpkg -S "$path" || dpkg -S "/usr$path" || dpkg -S "${path#/usr}") 2>/dev/null | head -n 1 | cut -d: -f1)
    [[ -z "$owner" ]] && continue
    grep -q "\b$owner\b" <<< "$depends" || fail "Depends lacks $owner (for $library)"
  done
  echo "== lintian"
  lintian --no-tag-display-limit "$deb" > "$work/lintian.log" 2>&1 || true
  cat "$work/lintian.log"
  if grep -q '^E:' "$work/lintian.log"; then fail "lintian reports errors"; fi
else
  fail "cpack made no package"
fi

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the install, the menu entry and the package are in order"
