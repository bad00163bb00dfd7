#!/usr/bin/env bash
# Configures and builds into build/ (Release with debug info): everything, or
# only the targets named in QN_ZIELE (separated by blanks).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQN_WITH_BENCH=ON "$@" >/dev/null
ziele=()
for ziel in ${QN_ZIELE:-}; do ziele+=(--target "$ziel"); done
cmake --build build -j "$(nproc)" "${ziele[@]}"
