#!/usr/bin/env bash
# Copies into DIR every DLL that the given Windows programs and plug-ins
# import, and those DLLs' imports in turn, that is not part of Windows: Qt's
# from the cross-built Qt, the GCC runtime from mingw-w64. A DLL already in
# DIR stays as it is.
#
#   scripts/windows-dlls.sh QT DIR FILE...
set -euo pipefail
qt="$1"
ziel="$2"
shift 2
triple=x86_64-w64-mingw32

dll_quelle() {
  if [ -f "$qt/bin/$1" ]; then
    echo "$qt/bin/$1"
  else
    local p
    p="$($triple-g++-posix -print-file-name="$1")"
    [ "$p" != "$1" ] && [ -f "$p" ] && echo "$p"
  fi
  return 0
}
offen=("$@")
while [ ${#offen[@]} -gt 0 ]; do
  datei="${offen[0]}"
  offen=("${offen[@]:1}")
  while read -r dll; do
    [ -e "$ziel/$dll" ] && continue
    quelle="$(dll_quelle "$dll")"
    [ -n "$quelle" ] || continue
    cp "$quelle" "$ziel/$dll"
    offen+=("$ziel/$dll")
  done < <($triple-objdump -p "$datei" | sed -n 's/^[[:space:]]*DLL Name: //p')
done
