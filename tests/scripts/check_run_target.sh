#!/usr/bin/env bash
# The run command builds the program, its tools and its assets, and no test, benchmark or
# fuzz target: asks ninja for every command the run command's targets take from scratch.
# Usage: check_run_target.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

[[ -f "$build/build.ninja" ]] || { echo "SKIP: the build does not use ninja"; exit 77; }
# The targets that run.sh hands to the set-up.
line=$(grep -E '^[^#]*scripts/setup\.sh' "$source/scripts/run.sh") || fail "run.sh does not call the set-up"
read -ra targets <<< "${line#*scripts/setup.sh}"
((${#targets[@]})) || fail "run.sh builds every target"

commands=$(ninja -C "$build" -t commands "${targets[@]}") || fail "ninja does not know ${targets[*]}"
# Every object file and program of a folder is built under its CMakeFiles.
for folder in tests benchmarks fuzz; do
  if found=$(grep -o "[^ ]*$folder/CMakeFiles/[^ ]*" <<< "$commands" | head -3) && [[ -n "$found" ]]; then
    fail "the run command builds something of $folder/: $found"
  fi
done
grep -qF -- "-o dist/korvalinde " <<< "$commands" || fail "the run command does not build the program"
grep -q -- "tools/assetgen/assetgen .*$build/dist" <<< "$commands" || fail "the run command does not make the assets"
echo "the run command builds $(wc -l <<< "$commands") steps, none of them a test"
