#!/usr/bin/env bash
# Installs what is missing, builds the tool and starts it in a fresh copy of
# the sample installation, so that every panel has something to show. The
# tool takes no command line: it starts in the current directory, so the
# script changes into the copy's learning program first.
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$(pwd)"
scripts/install-deps.sh
scripts/build.sh
work="$(mktemp -d -t quendal-beispiel-XXXXXX)"
cp -a docs/beispiel/. "$work/"
# Student data made by the tool's own operations; LZKVERZEICHNIS of the
# learning program is set to the copy's student-data directory.
"$repo/build/app/beispiel_anlegen" "$work"
echo "Beispielinstallation: $work"
cd "$work/Lernprogramm"
exec "$repo/build/app/QuendalNetzwerk"
