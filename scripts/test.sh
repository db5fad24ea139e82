#!/usr/bin/env bash
# Sets everything up and runs the whole test suite, then the benchmarks.
# Without a display the tests run under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

run() {
  if [[ -n "${DISPLAY:-}" ]]; then "$@"; else xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; fi
}

run ctest --test-dir build --output-on-failure --timeout 600
if [[ "${SKIP_BENCHMARKS:-0}" != 1 ]]; then
  run bash scripts/benchmarks.sh
fi
