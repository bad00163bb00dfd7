#!/usr/bin/env bash
# Installs what is missing, builds the tool and starts it in a fresh copy of
# the sample installation, so that every panel has something to show.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
work="$(mktemp -d -t quendal-beispiel-XXXXXX)"
cp -a docs/beispiel/. "$work/"
echo "Beispielinstallation: $work"
cd "$work/Lernprogramm"
exec "$OLDPWD/build/app/QuendalNetzwerk"
