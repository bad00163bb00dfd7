#!/usr/bin/env bash
# Cross-builds the window tests against the cross-built Qt of
# scripts/build-windows.sh and runs them under Wine with Qt's Windows
# platform, on a virtual X display, as an unprivileged user (Wine run as
# root neither reports nor enforces the read-only attribute). Prints how many
# tests passed, failed and were skipped on Windows (with the reasons); fails
# when one fails.
#
#   scripts/test-windows-gui.sh [QT]
#   QT                  the cross-built Qt (default: the newest finished one in
#                       QN_QT_WIN_CACHE, ~/.cache/quendal-qt-win64)
#   QN_WIN_GUI_BUILD    build directory (default build-win64-tests)
#   QN_WIN_JOBS         parallel compile jobs (default 2)
#   QN_GTEST_FILTER     runs only these tests (GoogleTest's --gtest_filter)
#   QN_BILDER           directory for the picture tests' Windows pictures
#                       (windows-*.png); QN_BILDER=docs/screenshots renews the
#                       read-me's, QN_GTEST_FILTER='*Bilder*' makes only them
#   QN_WIN_TEST_USER    user the tests run as when started by root (default nobody)
#   QN_BEHALTEN=1       keeps the Wine prefix and the logs (the path is printed)
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$(pwd)"
start=$SECONDS
build="${QN_WIN_GUI_BUILD:-build-win64-tests}"
jobs="${QN_WIN_JOBS:-2}"

qt="${1:-}"
if [ -z "$qt" ]; then
  cache="${QN_QT_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quendal-qt-win64}"
  fertig="$(ls -t "$cache"/qt-*/.fertig 2>/dev/null | head -n1 || true)"
  [ -n "$fertig" ] || {
    echo "no finished Qt for Windows in $cache: scripts/build-windows.sh builds it" >&2
    exit 1
  }
  qt="$(dirname "$fertig")"
fi
[ -f "$qt/.fertig" ] || { echo "$qt is no finished Qt for Windows" >&2; exit 1; }

# Wine's own fonts (Tahoma among them), Liberation Sans for Arial, a virtual
# display, xwininfo to name what is on it.
scripts/install-deps.sh wine wine64 fonts-wine fonts-liberation2 xvfb x11-utils

toolchain="$(ls "$repo"/cmake/*mingw*.cmake 2>/dev/null | head -n1)"
[ -f "$toolchain" ] || { echo "no mingw-w64 toolchain file in cmake/" >&2; exit 1; }
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
  -DQN_WITH_TESTS=ON -DQN_WITH_BENCH=OFF >/dev/null
if ! nice -n 10 cmake --build "$build" -j "$jobs" --target quendal_ui_tests >"$build/bau.log" 2>&1; then
  grep -E -m 20 'error|Error' "$build/bau.log" || tail -n 40 "$build/bau.log"
  echo "Building the window tests for Windows failed, see $build/bau.log" >&2
  exit 1
fi
gebaut=$SECONDS

# The test program in a directory of the test user's own, as the package
# has it: Qt's DLLs beside it, the platform and style plug-ins below, a
# qt.conf that says so. The test data stay where they are (the tests name
# them by absolute path, which Wine finds on its drive Z:, the Linux root,
# while the current directory is there too).
source scripts/wine-benutzer.sh quendal-wine-gui
mkdir -p "$arbeit/platforms" "$arbeit/styles"
cp "$build/quendal_ui_tests.exe" "$arbeit/"
cp "$qt/plugins/platforms/qwindows.dll" "$arbeit/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$arbeit/styles/"
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\n' >"$arbeit/qt.conf"
scripts/windows-dlls.sh "$qt" "$arbeit" \
  "$arbeit/quendal_ui_tests.exe" "$arbeit/platforms/qwindows.dll" "$arbeit/styles/qwindowsvistastyle.dll"
fuer_benutzer "$arbeit"

xvfb_starten
wine_prefix_anlegen
# Wine's own Tahoma comes with fonts-wine, but this Wine finds its fonts only
# in the prefix's Fonts folder (the Linux fonts it finds through fontconfig).
for schrift in /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf; do
  [ -f "$schrift" ] || { echo "$schrift missing: fonts-wine is not installed" >&2; exit 1; }
  wine_ cp "$schrift" "$arbeit/prefix/drive_c/windows/Fonts/"
done
# P:\ and \\schulserver\lzk\ for the tests of the users' paths.
netzorte_anlegen
# Without a window manager Wine draws the window frames and activates the
# windows itself; Arial is shown with its metric twin.
wine_ wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
wine_ wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f \
  >/dev/null 2>&1
# Smoothed fonts as Windows has them: unsmoothed, Wine's Tahoma loses strokes
# below 11 pixels.
wine_ wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothing /d 2 /f >/dev/null 2>&1
wine_ wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothingType /t REG_DWORD /d 2 /f \
  >/dev/null 2>&1
bereit=$SECONDS

# Qt's messages on stderr: without a console window Qt sends them to the
# debugger, and Wine started without a terminal gives the program none.
wine_umgebung+=(QT_QPA_PLATFORM=windows QT_FORCE_STDERR_LOGGING=1)

# First only the list of tests, with a short bound. QApplication starts
# before it: when Qt cannot load its platform plug-in and the program has no
# console window, Qt shows a message box and waits for its OK, which on the
# virtual display nobody gives; the run would hang without a word.
(cd "$arbeit" && exec "${als[@]}" "${wine_umgebung[@]}" \
  wine ./quendal_ui_tests.exe --gtest_list_tests </dev/null >"$arbeit/liste.log" 2>&1) &
liste=$!
for _ in $(seq 120); do
  kill -0 "$liste" 2>/dev/null || break
  sleep 1
done
if kill -0 "$liste" 2>/dev/null; then
  cat "$arbeit/liste.log"
  echo "The window tests did not list themselves within 120 s. Windows on the display" \
    "(a box of Qt about its platform plug-in is one of them if that is why):"
  "${als[@]}" env DISPLAY=":$(cat "$arbeit/display")" xwininfo -root -tree |
    grep -v 'has no name' | grep '"' || true
  kill "$liste" 2>/dev/null || true
  exit 1
fi
if ! wait "$liste"; then
  cat "$arbeit/liste.log"
  echo "The window tests did not start under Wine." >&2
  exit 1
fi
echo "Window tests under Wine: $(grep -c '^  ' "$arbeit/liste.log") tests"

argumente=()
[ -n "${QN_GTEST_FILTER:-}" ] && argumente+=("--gtest_filter=$QN_GTEST_FILTER")
# The pictures go to a directory of the test user's own first, named as
# Windows sees it (the Linux root is drive Z:).
if [ -n "${QN_BILDER:-}" ]; then
  mkdir -p "$arbeit/bilder"
  fuer_benutzer "$arbeit/bilder"
  wine_umgebung+=("QN_BILDER=Z:${arbeit//\//\\}\\bilder")
fi
rc=0
# A bound on the whole run, so that a test that hangs fails the command.
(cd "$arbeit" && timeout -k 10 1800 "${als[@]}" "${wine_umgebung[@]}" \
  wine ./quendal_ui_tests.exe "${argumente[@]}" </dev/null >"$arbeit/tests.log" 2>&1) || rc=$?
cp "$arbeit/tests.log" "$build/wine-ui-tests.log"
if [ -n "${QN_BILDER:-}" ]; then
  mkdir -p "$QN_BILDER"
  for bild in "$arbeit"/bilder/*.png; do
    [ -e "$bild" ] || continue
    cp "$bild" "$QN_BILDER/"
    echo "Picture: $QN_BILDER/$(basename "$bild")"
  done
fi
log="$build/wine-ui-tests.log"

zahl() { sed -n "s/^\[  $1 *\] \([0-9]*\) tests\{0,1\}.*/\1/p" "$log" | tail -n1; }
bestanden="$(zahl PASSED)"
uebersprungen="$(zahl SKIPPED)"
fehlgeschlagen="$(zahl FAILED)"
if [ -n "$uebersprungen" ]; then
  echo "Skipped on Windows:"
  # Each skipped test with the reason it gave (Wine writes CR LF).
  awk '/^\[ RUN      \]/ { test = $4 }
       /^\[  SKIPPED \] [A-Za-z]/ { if (grund != "") print "  " test ": " grund; grund = "" }
       /Skipped$/ { getline; grund = $0 }' <(tr -d '\r' <"$log") | sort -u
fi
if [ "$rc" -ne 0 ] || [ -z "$bestanden" ]; then
  grep -E -A8 '^\[  FAILED  \]|Failure$' "$log" | head -n 120 || true
  tail -n 5 "$log"
  [ "$rc" -eq 124 ] && echo "The window tests did not end within 30 minutes."
  echo "Window tests under Wine: FAILED (exit $rc; ${bestanden:-0} passed," \
    "${fehlgeschlagen:-0} failed, ${uebersprungen:-0} skipped), log: $log"
  exit 1
fi
echo "Window tests under Wine (Qt's Windows platform, as $(
  [ "$(id -u)" -eq 0 ] && echo "$benutzer" || id -un
)): $bestanden passed, ${uebersprungen:-0} skipped on Windows" \
  "(build $((gebaut - start)) s, Wine start $((bereit - gebaut)) s, tests $((SECONDS - bereit)) s)"
