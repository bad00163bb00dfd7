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
# The tool's own settings live in a configuration folder inside the copy,
# so the user's own (~/.config) is never touched.
export XDG_CONFIG_HOME="$work/.config"
# Student data made by the tool's own operations, in a folder the copy's
# sample smb.conf shares as \\SCHULSERVER\lzk; LZKVERZEICHNIS of the learning
# program names it as the workstations do, and the tool's settings point at
# that smb.conf, so the tool finds the folder on this machine.
"$repo/build/app/beispiel_anlegen" "$work"
echo "Beispielinstallation: $work"
exec "$repo/build/app/QuendalNetzwerk" "$work/Lernprogramm"
