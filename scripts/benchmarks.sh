#!/usr/bin/env bash
# Runs every benchmark and prints its figures; benchmarks report, they never fail the run.
set -uo pipefail
cd "$(dirname "$0")/.."
for bench in build/benchmarks/bench_*; do
  [[ -f "$bench" && -x "$bench" ]] || continue
  echo "== $(basename "$bench")"
  (cd build/dist && "../../$bench") || echo "benchmark $(basename "$bench") did not finish"
done
