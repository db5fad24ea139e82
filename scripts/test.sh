#!/usr/bin/env bash
# Sets everything up and runs the whole test suite twice: in the normal build, and in a
# second build (build-asan) with AddressSanitizer, leak checking and
# UndefinedBehaviorSanitizer, on the normal build's assets; then the benchmarks.
# RUN_SANITIZERS=0 leaves the sanitizer build out. Without a display the tests run under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

run() {
  if [[ -n "${DISPLAY:-}" ]]; then "$@"; else xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; fi
}

status=0
run ctest --test-dir build --output-on-failure --timeout 600 || status=1

if [[ "${RUN_SANITIZERS:-1}" != 0 ]]; then
  if [[ ! -f build-asan/CMakeCache.txt ]]; then
    options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVALINDE_SANITIZE=ON)
    command -v ninja >/dev/null && options+=(-G Ninja)
    command -v ccache >/dev/null && options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S . -B build-asan "${options[@]}"
  fi
  cmake --build build-asan --parallel "$(nproc)"
  # LeakSanitizer's own tracer now and then crashes while a library thread ends, after every
  # test has passed: a program that fails is run once more, so only a repeated failure counts.
  run ctest --test-dir build-asan --output-on-failure --timeout 1200 --repeat until-pass:2 || status=1
fi

if [[ "${SKIP_BENCHMARKS:-0}" != 1 ]]; then
  run bash scripts/benchmarks.sh
fi
exit $status
