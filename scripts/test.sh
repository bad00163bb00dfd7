#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
cd ..
# The operations and their tests cross-built for Windows and run under Wine.
scripts/test-windows.sh
# Every fuzz target briefly, two at a time; a finding fails the command and
# is saved under fuzz/regressions/ for the tests above (scripts/fuzz.sh runs
# them longer).
if command -v clang++-14 >/dev/null || command -v clang++ >/dev/null; then
  QN_FUZZ_JOBS=2 scripts/fuzz.sh 20
else
  echo "clang is missing: fuzz targets skipped"
fi
