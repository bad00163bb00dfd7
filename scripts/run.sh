#!/usr/bin/env bash
# Installs what is missing, builds the tool (only the program and the
# sample-data tool, not the tests) and starts it in a fresh copy of the sample
# installation, so that every panel has something to show: the copy's
# learning program is the directory the tool starts in.
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$(pwd)"
scripts/install-deps.sh
QN_ZIELE="QuendalNetzwerk beispiel_anlegen" scripts/build.sh
work="$(mktemp -d -t quendal-beispiel-XXXXXX)"
cp -a docs/beispiel/. "$work/"
# Student data made by the tool's own operations; LZKVERZEICHNIS of the
# learning program is set to the copy's student-data directory.
"$repo/build/app/beispiel_anlegen" "$work"
echo "Beispielinstallation: $work"
exec "$repo/build/app/QuendalNetzwerk" "$work/Lernprogramm"
