#!/usr/bin/env bash
# Starts the Windows package under Wine, on a virtual X display, the way a
# user would: the zip unpacked to C:\QuendalNetzwerk, a sample installation
# in C:\Quendal whose netzwerk.ini names its student data as a Windows path
# (written by the cross-built beispiel_anlegen.exe), the program started in
# the learning program's directory. Waits for the main window by its title,
# takes a picture of it, opens the student manager and takes a picture of
# that. Fails when a window does not appear.
#
#   scripts/check-windows-zip.sh [ZIP]   (default dist/QuendalNetzwerk-win64.zip)
#   QN_WIN_BUILD   build directory with app/beispiel_anlegen.exe (default build-win64)
#   QN_BILDER      directory for the pictures of the started package,
#                  paket-*.png (default <build>/bilder); the read-me's
#                  windows-*.png come from scripts/test-windows-gui.sh
#   QN_BEHALTEN=1  keeps the Wine prefix and the logs (the path is printed)
set -euo pipefail
cd "$(dirname "$0")/.."
zip="$(realpath "${1:-dist/QuendalNetzwerk-win64.zip}")"
build="${QN_WIN_BUILD:-build-win64}"
bilder="${QN_BILDER:-$build/bilder}"
beispiel_anlegen="$(realpath "$build/app/beispiel_anlegen.exe")"
HAUPTFENSTER='^Quendal netzwerk\.ini einstellen ab CD 34 ff$'
SCHUELERFENSTER='daten verwalten$' # "Schülerdaten verwalten"
HILFEFENSTER='ab Quendal CD 34:$'   # the start hints: "Zur ... ab Quendal CD 34:"

# Wine's own fonts (Tahoma among them), Liberation Sans for Arial, a virtual
# display, xdotool to find and click windows, ImageMagick for the pictures.
scripts/install-deps.sh wine wine64 fonts-wine fonts-liberation2 xvfb xdotool x11-utils \
  imagemagick unzip

work="$(mktemp -d -t quendal-wine-XXXXXX)"
xvfb_pid=""
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko set-up dialogs while the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="
aufraeumen() {
  wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  if [ "${QN_BEHALTEN:-0}" = 1 ]; then
    echo "Kept: $work"
  else
    rm -rf "$work"
  fi
}
trap aufraeumen EXIT

# The X display first: Wine's server binds to the display it starts with.
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.2; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

echo "Wine prefix in $WINEPREFIX (display $DISPLAY)"
wineboot -i >"$work/wineboot.log" 2>&1
# Without a window manager Wine draws the window frames itself, title
# included; Arial is shown with its metric twin.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f >/dev/null 2>&1
wineserver -w
# One persistent server for all that follows, else every start waits for it.
wineserver -p </dev/null >/dev/null 2>&1

c="$WINEPREFIX/drive_c"
unzip -q "$zip" -d "$c"
[ -f "$c/QuendalNetzwerk/QuendalNetzwerk.exe" ] || { echo "no QuendalNetzwerk.exe in $zip" >&2; exit 1; }

# The sample installation, completed by the Windows sample-data tool: class
# folders and student files, and LZKVerzeichnis as a Windows path.
mkdir -p "$c/Quendal"
cp -a docs/beispiel/. "$c/Quendal/"
wine "$beispiel_anlegen" 'C:\Quendal' >"$work/beispiel.log" 2>&1 || {
  cat "$work/beispiel.log"
  echo "beispiel_anlegen.exe failed" >&2
  exit 1
}
ini="$c/Quendal/Lernprogramm/netzwerk.ini"
zeile="$(grep -ai '^LZKVerzeichnis=' "$ini" | iconv -f WINDOWS-1252 -t UTF-8 | tr -d '\r')"
echo "netzwerk.ini: $zeile"
case "$zeile" in
  *'=C:\Quendal\'*) ;;
  *) echo "netzwerk.ini does not name the student data as C:\\Quendal\\..." >&2; exit 1 ;;
esac
daten="${zeile#*=}"
daten="$c/$(printf '%s' "${daten#C:\\}" | tr '\\' /)"
echo "Class folders on the Wine drive: $(cd "$daten" && ls -d -- */ | tr '\n' ' ')"

# Waits up to $2 seconds for a visible window whose title matches $1 and
# prints its id.
warte_auf_fenster() {
  local id=""
  for _ in $(seq "$(($2 * 2))"); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.5
  done
  return 1
}
# The program reads the current directory at start, as it does on Windows.
(cd "$c/Quendal/Lernprogramm" && exec wine 'C:\QuendalNetzwerk\QuendalNetzwerk.exe') \
  >"$work/programm.log" 2>&1 &
programm=$!
start=$SECONDS
if ! haupt="$(warte_auf_fenster "$HAUPTFENSTER" 90)"; then
  echo "The main window did not appear within 90 s. Program output:" >&2
  cat "$work/programm.log" >&2
  echo "Windows on the display:" >&2
  xwininfo -root -tree | grep -v 'has no name' >&2 || true
  exit 1
fi
echo "Main window after $((SECONDS - start)) s: $(xdotool getwindowname "$haupt")"
# At start the program shows its hints in the modal help window; Esc closes
# it, as a user would.
if ! hilfe="$(warte_auf_fenster "$HILFEFENSTER" 30)"; then
  echo "The start hints did not appear." >&2
  exit 1
fi
echo "Start hints: $(xdotool getwindowname "$hilfe")"
sleep 2
xdotool windowfocus --sync "$hilfe" key Escape
for _ in $(seq 20); do
  xdotool search --onlyvisible --name "$HILFEFENSTER" >/dev/null 2>&1 || break
  sleep 0.5
done
sleep 2 # the main window repaints
mkdir -p "$bilder"
import -window "$haupt" "$bilder/paket-hauptfenster.png"
echo "Picture: $bilder/paket-hauptfenster.png"

# "Schüler verwalten ..." in step 3 opens the student manager.
xdotool mousemove --window "$haupt" "${QN_SCHUELER_X:-698}" "${QN_SCHUELER_Y:-557}" click 1
if ! schueler="$(warte_auf_fenster "$SCHUELERFENSTER" 30)"; then
  import -window root "$work/nach-klick.png"
  echo "The student manager did not open (picture of the display: $work/nach-klick.png)." >&2
  QN_BEHALTEN=1
  exit 1
fi
echo "Student manager: $(xdotool getwindowname "$schueler")"
sleep 2
import -window "$schueler" "$bilder/paket-schueler.png"
echo "Picture: $bilder/paket-schueler.png"
xdotool windowfocus --sync "$schueler" key Escape
kill "$programm" 2>/dev/null || true
echo "Windows package: OK"
