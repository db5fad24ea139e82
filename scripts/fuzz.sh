#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (in build-fuzz) and runs each in turn for
# a bounded time, at low priority: scripts/fuzz.sh [seconds per target, default 60] [target...].
# Each run starts from the seeds in fuzz/corpus and the small generated assets of build/dist;
# an input that crashes a reader is saved in fuzz/findings/<target>/, where the test suite
# replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

if [[ ! -f build-fuzz/CMakeCache.txt ]]; then
  options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKORVALINDE_FUZZ=ON)
  command -v ninja >/dev/null && options+=(-G Ninja)
  command -v ccache >/dev/null && options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B build-fuzz "${options[@]}"
fi
cmake --build build-fuzz

declare -A assets=([gifsplitter]="Beeld2 *.gif" [gifloader]="Beeld2 *.gif" [mesh]="Data *.X" [texture]="Beeld *.bmp"
                   [wordlist]="Data woordenlijst.txt" [tune]="Geluid *.mid")
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
status=0
targets=(gifsplitter gifloader mesh texture wordlist tune)
# Only the targets named after the seconds, if any: scripts/fuzz.sh 300 tune
if (( $# > 1 )); then targets=("${@:2}"); fi
for target in "${targets[@]}"; do
  work=build-fuzz/corpus/$target
  mkdir -p "$work" "fuzz/findings/$target"
  read -r folder pattern <<< "${assets[$target]}"
  if [[ -d build/dist/$folder ]]; then
    find "build/dist/$folder" -maxdepth 1 -name "$pattern" -size -64k -exec cp -n {} "$work/" \;
  fi
  dictionary=()
  [[ -f fuzz/$target.dict ]] && dictionary=(-dict="fuzz/$target.dict")
  echo "== $target: $seconds s"
  nice "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=65536 -timeout=20 "${dictionary[@]}" \
       -artifact_prefix="fuzz/findings/$target/" -print_final_stats=1 "$work" "fuzz/corpus/$target" || status=1
done
exit $status
