#!/usr/bin/env bash
# Runs the check of what Orca says at a page change, on its own X server, session and
# accessibility buses, sound server and speech service. Exit code 77 (skipped) when one of
# them is not installed.
set -euo pipefail
dist=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in xvfb-run dbus-run-session /usr/libexec/at-spi-bus-launcher orca speech-dispatcher pulseaudio; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed, so Orca cannot run here"
    exit 77
  fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "SKIP: pyatspi (python3-pyatspi) is not installed"
  exit 77
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- /usr/bin/python3 "$here/orcacheck.py" "$dist"
