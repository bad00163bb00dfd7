#!/usr/bin/env bash
# Makes the Windows Installer package of a package folder with msitools'
# wixl: packaging/windows/QuendalNetzwerk.wxs plus a component list of every
# file in the folder, generated here (wixl-heat), so that a new DLL needs no
# hand edit. The icon of the Start-menu entry and of Apps & Features is taken
# from the program's exe itself.
#
#   scripts/windows-msi.sh ORDNER PROGRAMM.exe AUSGABE.msi
#   ORDNER         the package folder (scripts/build-windows.sh: build-win64/paket/QuendalNetzwerk)
#   PROGRAMM.exe   the exe in it that the Start-menu entry starts
#   QN_MSI_VERSION the package's version (default: the project's)
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 ORDNER PROGRAMM.exe AUSGABE.msi" >&2; exit 2; }
ordner="$(realpath "$1")"
programm="$2"
ausgabe="$(realpath -m "$3")"
cd "$(dirname "$0")/.."
[ -f "$ordner/$programm" ] || { echo "no $programm in $ordner" >&2; exit 1; }
scripts/install-deps.sh wixl msitools icoutils
source scripts/projektangaben.sh
version="${QN_MSI_VERSION:-$QN_VERSION}"

arbeit="$(mktemp -d -t quendal-msi-XXXXXX)"
trap 'rm -rf "$arbeit"' EXIT

# The component list: one component per file, under the folder's own
# subfolders, in a stable order.
find "$ordner" -type f | LC_ALL=C sort |
  wixl-heat -p "$ordner/" --directory-ref INSTALLDIR --var var.Quelle --component-group Programmdateien \
    --win64 >"$arbeit/dateien.wxs"

# The icon group Explorer shows of the program (the first) as an .ico.
gruppe="$(wrestool -l "$ordner/$programm" | grep -m1 -- '--type=14 ' | sed 's/^\(--type=14 --name=[^ ]*\).*/\1/')"
[ -n "$gruppe" ] || { echo "$programm has no icon" >&2; exit 1; }
# shellcheck disable=SC2086 # the group's options, one word each
wrestool -x $gruppe "$ordner/$programm" >"$arbeit/QuendalNetzwerk.ico"

# wixl takes the sources relative to the working directory.
ln -s "$ordner" "$arbeit/quelle"
cp packaging/windows/QuendalNetzwerk.wxs "$arbeit/"
mkdir -p "$(dirname "$ausgabe")"
rm -f "$ausgabe"
(cd "$arbeit" && wixl --arch x64 -o "$ausgabe" \
  -D Produktname="$QN_PRODUKTNAME" -D Hersteller="$QN_HERSTELLER" -D Version="$version" \
  -D Quelle=quelle -D Programm="$programm" -D Symbol=QuendalNetzwerk.ico -D Win64=yes \
  QuendalNetzwerk.wxs dateien.wxs)
echo "$3: $(du -k "$ausgabe" | cut -f1) KiB, version $version"
