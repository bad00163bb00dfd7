#!/usr/bin/env bash
# Cross-builds the operations and their tests, and the command-line program
# with its table of calls, for Windows (mingw-w64, static) and runs the tests
# under Wine as an unprivileged user: Wine run as root
# neither reports nor enforces the read-only attribute. Prints how many
# tests passed; fails when one fails. Also builds beispiel_anlegen.exe,
# checks the version resource and icon Windows shows of it, and with it as
# the program installs, upgrades and removes an installer package.
#
#   scripts/test-windows.sh
#   QN_WIN_TEST_BUILD   build directory (default build-windows-tests)
#   QN_WIN_TEST_USER    user the tests run as when started by root (default nobody)
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
build="${QN_WIN_TEST_BUILD:-build-windows-tests}"

scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DQN_WITH_GUI=OFF -DQN_WITH_BENCH=OFF >/dev/null
if ! nice -n 10 cmake --build "$build" -j "$(nproc)" --target quendal_ops_tests beispiel_anlegen \
  quendal-netzwerk quendal_cli_tests >"$build/bau.log" 2>&1; then
  tail -n 40 "$build/bau.log"
  exit 1
fi
gebaut=$SECONDS

# A Wine prefix of its own in a fresh directory that the test user owns; the
# program is copied there so that the user can read it. The test data stay
# where they are (the tests name them by absolute path, which Wine finds on
# its drive Z:, the Linux root, while the current directory is there too).
source scripts/wine-benutzer.sh quendal-wine
for exe in quendal_ops_tests.exe tests/quendal_cli_tests.exe cli/quendal-netzwerk.exe; do
  install -m 755 "$build/$exe" "$arbeit/${exe##*/}"
  fuer_benutzer "$arbeit/${exe##*/}"
done
# The command-line tests run the program copied beside them, by its path on
# Wine's drive Z: (the Linux root).
wine_umgebung+=(QN_CLI_PROGRAMM="Z:${arbeit//\//\\}\\quendal-netzwerk.exe")

wine_prefix_anlegen
# P:\ and \\schulserver\lzk\ for the tests of the users' paths.
netzorte_anlegen
bereit=$SECONDS

cd "$arbeit"

rc=0
# A bound on the whole run, so that a test that hangs fails the command.
timeout -k 10 1200 "${als[@]}" "${wine_umgebung[@]}" wine ./quendal_ops_tests.exe \
  </dev/null >"$arbeit/tests.log" 2>&1 || rc=$?
cli_rc=0
timeout -k 10 600 "${als[@]}" "${wine_umgebung[@]}" wine ./quendal_cli_tests.exe \
  </dev/null >"$arbeit/cli-tests.log" 2>&1 || cli_rc=$?
cd - >/dev/null
cp "$arbeit/tests.log" "$build/wine-tests.log"
cp "$arbeit/cli-tests.log" "$build/wine-cli-tests.log"
cli_bestanden="$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\./\1/p' "$build/wine-cli-tests.log" | tail -n1)"
if [ "$cli_rc" -ne 0 ] || [ -z "$cli_bestanden" ]; then
  grep -E -A8 '^\[  FAILED  \]|Failure$' "$build/wine-cli-tests.log" | head -n 80 || true
  tail -n 5 "$build/wine-cli-tests.log"
  echo "Windows command-line tests under Wine: FAILED (exit $cli_rc), log: $build/wine-cli-tests.log"
  cli_rc=1
fi

bestanden="$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\./\1/p' "$build/wine-tests.log" | tail -n1)"
uebersprungen="$(sed -n 's/^\[  SKIPPED \] \([0-9]*\) tests\{0,1\}.*/\1/p' "$build/wine-tests.log" | tail -n1)"
if [ "$rc" -ne 0 ] || [ -z "$bestanden" ]; then
  grep -E -A8 '^\[  FAILED  \]|Failure$' "$build/wine-tests.log" | head -n 80 || true
  tail -n 5 "$build/wine-tests.log"
  echo "Windows operation tests under Wine: FAILED (exit $rc), log: $build/wine-tests.log"
  exit 1
fi
grep -E '^\[  SKIPPED \] [A-Za-z]' "$build/wine-tests.log" | sed 's/ (.*//; s/[[:space:]]*$//' | sort -u || true
echo "Windows operation tests under Wine (as $(
  [ "$(id -u)" -eq 0 ] && echo "$benutzer" || id -un
)): ${bestanden} passed, ${uebersprungen:-0} skipped on Windows;" \
  "command line: ${cli_bestanden} passed" \
  "(build $((gebaut - start)) s, Wine start $((bereit - gebaut)) s, tests $((SECONDS - bereit)) s)"
[ "$cli_rc" -eq 0 ] || exit 1
# What Windows shows of the sample-data tool and the command line: version
# resource and icon.
scripts/check-windows-exe.sh "$build/app/beispiel_anlegen.exe" "$build/cli/quendal-netzwerk.exe"

# The installer package's mechanics with the sample-data tool as the
# program (the real package needs the cross-built Qt: scripts/build-windows.sh):
# the generated component list, silent installation, an older version
# replaced in place (a file only it had goes), silent removal.
probe="$build/msi-probe"
rm -rf "$probe"
for v in alt neu; do
  mkdir -p "$probe/$v/QuendalNetzwerk"
  cp "$build/app/beispiel_anlegen.exe" "$probe/$v/QuendalNetzwerk/"
  echo "$v" >"$probe/$v/QuendalNetzwerk/LIESMICH.txt"
done
echo "nur in der alten Version" >"$probe/alt/QuendalNetzwerk/alt.txt"
mkdir -p "$probe/neu/QuendalNetzwerk/translations"
echo "neu" >"$probe/neu/QuendalNetzwerk/translations/neu.txt"
QN_MSI_VERSION=0.0.1 scripts/windows-msi.sh "$probe/alt/QuendalNetzwerk" beispiel_anlegen.exe "$probe/alt.msi"
scripts/windows-msi.sh "$probe/neu/QuendalNetzwerk" beispiel_anlegen.exe "$probe/neu.msi"
QN_MSI_PROGRAMM=beispiel_anlegen.exe QN_MSI_FENSTER='' \
  scripts/check-windows-msi.sh "$probe/neu.msi" "$probe/alt.msi"
