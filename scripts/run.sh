#!/usr/bin/env bash
# Sets everything up and starts the program from its own folder. Only the program, its
# tools and its assets are built; the test command builds the tests and benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh program
cd build/dist
exec ./korvalinde
