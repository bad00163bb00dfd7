#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running need.
# Does nothing when all of them are present. Extra packages a helper script
# needs may follow as arguments (scripts/install-deps.sh lintian debootstrap).
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-translations-l10n libcups2
  fontconfig fonts-dejavu-core
  # The windows' Arial and Tahoma are shown with Liberation Sans (same widths
  # as Arial); the package depends on it as well.
  fonts-liberation2
  # The menu entry and the AppStream file are validated by the test command;
  # the icon's PNG sizes are rendered by packaging/symbol-rendern.sh.
  desktop-file-utils appstream librsvg2-bin
  xvfb x11-apps imagemagick poppler-utils
  # bench/start-messen.sh times the first window from outside through xcb.
  libxcb1-dev
  util-linux strace
  # Samba's own parser (testparm): the Samba reader's tests compare with it.
  samba-common-bin
  # Fuzzing: clang, its libFuzzer and sanitizer runtimes (which clang-14 only
  # recommends) and llvm-symbolizer for readable reports.
  clang-14 libclang-rt-14-dev llvm-14
  # The operations and their tests for Windows: cross-compiled with mingw-w64
  # (POSIX threads), GoogleTest built from its source, run under Wine; the
  # exes' icon made and checked with icoutils (icotool, wrestool).
  g++-mingw-w64-x86-64-posix googletest wine wine64 icoutils
)
PACKAGES+=("$@")

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
