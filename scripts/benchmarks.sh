#!/usr/bin/env bash
# Runs every benchmark and prints its figures; benchmarks report, they never fail the run.
set -uo pipefail
cd "$(dirname "$0")/.."
for bench in build/benchmarks/bench_*; do
  [[ -f "$bench" && -x "$bench" ]] || continue
  echo "== $(basename "$bench")"
  (cd build/dist && "../../$bench") || echo "benchmark $(basename "$bench") did not finish"
done
# The screen map once more at twice the design's size, on a display that holds it.
if command -v xvfb-run >/dev/null && [[ -x build/benchmarks/bench_pages ]]; then
  echo "== bench_pages at scale 2"
  (cd build/dist && KORVALINDE_SCALE=2 xvfb-run -a -s "-screen 0 1920x1200x24" ../../build/benchmarks/bench_pages) \
    || echo "benchmark bench_pages at scale 2 did not finish"
fi
