#!/usr/bin/env bash
# Runs every benchmark and prints its figures; benchmarks report, they never fail the run.
set -uo pipefail
cd "$(dirname "$0")/.."
for bench in build/benchmarks/bench_*; do
  [[ -f "$bench" && -x "$bench" ]] || continue
  # The memory walk runs below, at the size of a common display.
  [[ "$(basename "$bench")" == bench_memory ]] && command -v xvfb-run >/dev/null && continue
  echo "== $(basename "$bench")"
  (cd build/dist && "../../$bench") || echo "benchmark $(basename "$bench") did not finish"
done
# The screen map once more at twice the design's size, on a display that holds it.
if command -v xvfb-run >/dev/null && [[ -x build/benchmarks/bench_pages ]]; then
  echo "== bench_pages at scale 2"
  (cd build/dist && KORVALINDE_SCALE=2 xvfb-run -a -s "-screen 0 1920x1200x24" ../../build/benchmarks/bench_pages) \
    || echo "benchmark bench_pages at scale 2 did not finish"
fi
# The quiz once more at twice the design's size.
if command -v xvfb-run >/dev/null && [[ -x build/benchmarks/bench_quiz ]]; then
  echo "== bench_quiz at scale 2"
  (cd build/dist && KORVALINDE_SCALE=2 xvfb-run -a -s "-screen 0 1920x1200x24" ../../build/benchmarks/bench_quiz) \
    || echo "benchmark bench_quiz at scale 2 did not finish"
fi
# The turning globes at the scales of a 1920 x 1080 and a 3840 x 2160 display.
if command -v xvfb-run >/dev/null && [[ -x build/benchmarks/bench_globe ]]; then
  for size in 1920x1080:1.925 3840x2160:3.85; do
    echo "== bench_globe at scale ${size#*:}"
    (cd build/dist && KORVALINDE_SCALE=${size#*:} xvfb-run -a -s "-screen 0 ${size%:*}x24" ../../build/benchmarks/bench_globe) \
      || echo "benchmark bench_globe at scale ${size#*:} did not finish"
  done
fi
# The memory after walks over every screen, at the scale of a 1920 x 1080 display.
if command -v xvfb-run >/dev/null && [[ -x build/benchmarks/bench_memory ]]; then
  echo "== bench_memory at scale 1.925"
  (cd build/dist && KORVALINDE_SCALE=1.925 xvfb-run -a -s "-screen 0 1920x1080x24" ../../build/benchmarks/bench_memory) \
    || echo "benchmark bench_memory at scale 1.925 did not finish"
fi
