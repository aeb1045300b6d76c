#!/usr/bin/env bash
# Configures and builds the suite into build/ (executables and data in build/suite).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build
