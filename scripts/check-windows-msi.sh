#!/usr/bin/env bash
# Checks the Windows Installer package under Wine the way group policy uses
# it, as an unprivileged user in a fresh Wine prefix: installs it silently
# (msiexec /i ... /qn), finds every file of the package in
# C:\Program Files\QuendalNetzwerk, the Start-menu entry and the entry in
# Apps & Features (name, version, publisher, icon), starts the installed
# program through the Start-menu entry and waits for its window, removes the
# package silently (msiexec /x ... /qn) and finds nothing of it left: no
# folder in Program Files, no Start-menu entry, no Apps & Features entry.
# Given an older package as well, that one is installed first, and the
# newer must replace it in place (one entry, the newer version, the newer
# files); installed after the newer, the older is refused.
#
#   scripts/check-windows-msi.sh MSI [OLDER.msi]
#   QN_MSI_PROGRAMM  the exe the Start-menu entry starts (default QuendalNetzwerk.exe)
#   QN_MSI_FENSTER   the title (regular expression) of the window it opens;
#                    empty for a program without a window, which then is
#                    run on a copy of docs/beispiel and must succeed
#   QN_WIN_TEST_USER user the check runs as when started by root (default nobody)
#   QN_BEHALTEN=1    keeps the Wine prefix and the logs (the path is printed)
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 MSI [OLDER.msi]" >&2
  exit 2
fi
neu="$(realpath "$1")"
alt="${2:+$(realpath "$2")}"
cd "$(dirname "$0")/.."
programm="${QN_MSI_PROGRAMM:-QuendalNetzwerk.exe}"
fenster="${QN_MSI_FENSTER-^Quendal netzwerk\.ini einstellen ab CD 34 ff$}"
pakete=(msitools)
[ -n "$fenster" ] && pakete+=(xvfb xdotool fonts-wine fonts-liberation2)
scripts/install-deps.sh "${pakete[@]}"
source scripts/projektangaben.sh

# The user's own directory: the prefix, the packages (readable for the
# user) and the logs.
source scripts/wine-benutzer.sh quendal-msi
install -m 644 "$neu" "$arbeit/neu.msi"
[ -z "$alt" ] || install -m 644 "$alt" "$arbeit/alt.msi"
fuer_benutzer "$arbeit"/*.msi
[ -z "$fenster" ] || xvfb_starten

start=$SECONDS
wine_prefix_anlegen
echo "Wine prefix of $("${als[@]}" id -un) made in $((SECONDS - start)) s"

c="$arbeit/prefix/drive_c"
ziel="$c/Program Files/QuendalNetzwerk"
# The Start-menu entry for all users (ALLUSERS=1). Wine's installer puts a
# per-machine package's entries into the installing user's Start menu
# instead (it knows that it should, but does not yet), so that one counts
# too.
startmenues=("$c/ProgramData/Microsoft/Windows/Start Menu/Programs"
  "$c/users/$("${als[@]}" id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")
startmenueeintrag() {
  local m
  for m in "${startmenues[@]}"; do
    [ -f "$m/$QN_PRODUKTNAME.lnk" ] && { echo "$m/$QN_PRODUKTNAME.lnk"; return 0; }
  done
  return 1
}
fehler() {
  echo "$*" >&2
  echo "MSI check: FAILED" >&2
  exit 1
}

msiexec() { # LOG ARGS...: msiexec with its own log; fails the check when it does
  local log="$1"
  shift
  local t0=$SECONDS rc=0
  wine_ wine msiexec "$@" /qn /l*v "$log" >/dev/null 2>&1 || rc=$?
  if [ "$rc" -ne 0 ]; then
    iconv -f UTF-16LE -t UTF-8 "$arbeit/$log" 2>/dev/null | grep -a -i -E 'error|fehler|return value 3' | head -n 20 >&2 || true
    fehler "msiexec $* ended with $rc (log $log)"
  fi
  echo "msiexec $* /qn: $((SECONDS - t0)) s"
}

# The registry keys below $1 (searched through) whose value $2 is our
# product's name, as a line with the key and lines NAME TYPE DATA.
eintraege() {
  wine_ wine reg query "$1" /s 2>/dev/null |
    tr -d '\r' | awk -v name="$QN_PRODUKTNAME" -v feld="$2" '
      /^HKEY_/ { schluessel = $0; next }
      NF >= 3 { wert = $0; sub(/^ +/, "", wert); zeilen[schluessel] = zeilen[schluessel] "\n" wert
                if ($1 == feld && substr(wert, index(wert, $3)) == name) treffer[schluessel] = 1 }
      END { for (s in treffer) print s zeilen[s] }'
}
# Apps & Features lists the Uninstall entries; an installer package's icon
# it takes from the product's registration (ProductIcon).
UNINSTALL='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
PRODUKTE='HKLM\Software\Classes\Installer\Products'
wert() { # FILE NAME: the value NAME in the entry FILE
  sed -n "s/^[[:space:]]*$2[[:space:]]\{1,\}REG_[A-Z_]*[[:space:]]\{1,\}//p" "$1" | head -n1
}

# What the package installs: its files as msiextract unpacks them.
mkdir "$arbeit/soll"
msiextract -C "$arbeit/soll" "$neu" >/dev/null
soll="$(find "$arbeit/soll" -type f -path '*/QuendalNetzwerk/*' -printf '%P\n' | sed 's|^.*QuendalNetzwerk/||' | LC_ALL=C sort)"
[ -n "$soll" ] || fehler "no file for QuendalNetzwerk in $neu"
sollordner="$(dirname "$(find "$arbeit/soll" -type f -path "*/QuendalNetzwerk/$programm" | head -n1)")"

if [ -n "$alt" ]; then
  msiexec alt.log /i alt.msi
  [ -f "$ziel/$programm" ] || fehler "the older package installed no $programm"
fi
msiexec neu.log /i neu.msi

# The files, each as in the package.
ist="$(find "$ziel" -type f -printf '%P\n' 2>/dev/null | LC_ALL=C sort)"
[ "$ist" = "$soll" ] || fehler "Program Files\\QuendalNetzwerk holds other files than the package:
$(diff <(echo "$soll") <(echo "$ist") || true)"
diff -r -q "$sollordner" "$ziel" >&2 || fehler "installed files differ from the package's"
echo "Installed in C:\\Program Files\\QuendalNetzwerk: $(echo "$soll" | wc -l) files, as in the package"

# The Start-menu entry for all users.
eintrag="$(startmenueeintrag)" || fehler "no Start-menu entry \"$QN_PRODUKTNAME\" in C:\\ProgramData\\...\\Start Menu\\Programs:
$(find "$c/ProgramData" "$c/users" -name '*.lnk' 2>/dev/null)"
echo "Start-menu entry: ${eintrag#"$c/"}"

# Apps & Features: one entry, the newer version, the maker, the icon.
eintraege "$UNINSTALL" DisplayName >"$arbeit/apps"
anzahl="$(grep -c '^HKEY_' "$arbeit/apps" || true)"
[ "$anzahl" = 1 ] || fehler "$anzahl entries \"$QN_PRODUKTNAME\" in Apps & Features:
$(cat "$arbeit/apps")"
version="$(msiinfo export "$neu" Property | tr -d '\r' | sed -n 's/^ProductVersion\t//p')"
for pruefung in "DisplayVersion=$version" "Publisher=$QN_HERSTELLER"; do
  ist="$(wert "$arbeit/apps" "${pruefung%%=*}")"
  [ "$ist" = "${pruefung#*=}" ] || fehler "Apps & Features: ${pruefung%%=*} is \"$ist\", expected \"${pruefung#*=}\""
done
eintraege "$PRODUKTE" ProductName >"$arbeit/produkt"
symbol="$(wert "$arbeit/produkt" ProductIcon)"
[ -n "$symbol" ] || fehler "the product has no icon (ProductIcon)"
symboldatei="$c/$(printf '%s' "${symbol#?:\\}" | tr '\\' /)"
icotool -l "$symboldatei" 2>/dev/null | grep -q -- '--width=32 ' ||
  fehler "the product's icon $symbol is no icon with a 32 pixel image"
echo "Apps & Features: $QN_PRODUKTNAME $(wert "$arbeit/apps" DisplayVersion), $(wert "$arbeit/apps" Publisher), icon $symbol"

# The older package after the newer: refused, nothing changes.
if [ -n "$alt" ]; then
  if wine_ wine msiexec /i alt.msi /qn /l*v zurueck.log >/dev/null 2>&1; then
    fehler "the older package installed over the newer"
  fi
  eintraege "$UNINSTALL" DisplayName >"$arbeit/apps"
  [ "$(grep -c '^HKEY_' "$arbeit/apps")" = 1 ] && [ "$(wert "$arbeit/apps" DisplayVersion)" = "$version" ] ||
    fehler "after the refused older package, Apps & Features shows: $(cat "$arbeit/apps")"
  diff -r -q "$sollordner" "$ziel" >&2 || fehler "the refused older package changed the installed files"
  echo "The older package after the newer: refused, nothing changed"
fi

# The installed program, as a user starts it.
if [ -n "$fenster" ]; then
  (cd "$arbeit" && "${als[@]}" "${wine_umgebung[@]}" wine start /wait /unix "$eintrag" \
    </dev/null >"$arbeit/programm.log" 2>&1) &
  gestartet=$!
  t0=$SECONDS
  id=""
  for _ in $(seq 180); do
    id="$(wine_ xdotool search --onlyvisible --name "$fenster" 2>/dev/null | head -n1 || true)"
    [ -n "$id" ] && break
    sleep 0.5
  done
  [ -n "$id" ] || fehler "the installed program showed no window within 90 s: $(cat "$arbeit/programm.log")"
  echo "Started from the Start menu: window \"$(wine_ xdotool getwindowname "$id")\" after $((SECONDS - t0)) s"
  wine_ wine taskkill /f /im "$programm" >/dev/null 2>&1 || true
  timeout 30 tail --pid="$gestartet" -f /dev/null || kill "$gestartet" 2>/dev/null || true
else
  cp -a docs/beispiel "$c/Quendal"
  fuer_benutzer "$c/Quendal"
  wine_ wine "C:\\Program Files\\QuendalNetzwerk\\$programm" 'C:\Quendal' >"$arbeit/programm.log" 2>&1 ||
    fehler "the installed $programm failed: $(cat "$arbeit/programm.log")"
  echo "Ran the installed $programm on a copy of docs/beispiel"
fi

msiexec entfernen.log /x neu.msi
reste=""
[ -e "$ziel" ] && reste+="C:\\Program Files\\QuendalNetzwerk: $(find "$ziel" | head -n 5 | tr '\n' ' ')
"
startmenueeintrag >/dev/null && reste+="the Start-menu entry
"
[ -n "$(eintraege "$UNINSTALL" DisplayName)" ] && reste+="the entry in Apps & Features
"
[ -n "$(eintraege "$PRODUKTE" ProductName)" ] && reste+="the product's registration
"
[ -e "$symboldatei" ] && reste+="the product's icon
"
wine_ wine reg query 'HKLM\Software\QuendalNetzwerk' >/dev/null 2>&1 && reste+="the key HKLM\\Software\\QuendalNetzwerk
"
[ -z "$reste" ] || fehler "left after removal: $reste"
echo "Removed: nothing left in Program Files, the Start menu or Apps & Features"
echo "MSI check: OK ($((SECONDS - start)) s)"
