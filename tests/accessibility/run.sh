#!/usr/bin/env bash
# Runs the screen-reader check on its own X server and its own session and accessibility
# buses. Exit code 77 (skipped) when the desktop's accessibility pieces are not installed.
set -euo pipefail
dist=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in xvfb-run dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "SKIP: pyatspi (python3-pyatspi) is not installed"
  exit 77
fi
exec xvfb-run -a -s "-screen 0 2048x1280x24" dbus-run-session -- /usr/bin/python3 "$here/screenreader.py" "$dist"
