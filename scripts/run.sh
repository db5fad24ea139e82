#!/usr/bin/env bash
# Sets everything up and starts the program from its own folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cd build/dist
exec ./korvalinde
