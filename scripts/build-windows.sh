#!/usr/bin/env bash
# Builds the portable Windows package dist/QuendalNetzwerk-win64.zip on
# Debian 12: the program and the sample-data tool cross-compiled with
# mingw-w64, the Qt DLLs and plugins they need, Qt's German texts, a qt.conf
# and a LIESMICH.txt. Nothing has to be installed on the Windows PC. The same
# folder becomes the Windows Installer package
# dist/QuendalNetzwerk-<version>-x64.msi for software distribution.
#
# Debian ships no Qt for Windows, so the first run fetches Debian's own
# qt6-base source package (the same version as the host Qt, whose moc, rcc and
# uic serve the cross build) and cross-builds the modules the program uses
# into a cache outside the repository; later runs reuse it and only build the
# program. The Qt build runs at low priority on at most two cores.
#
#   scripts/build-windows.sh
#   QN_QT_WIN_CACHE   cache of the Qt build (default ~/.cache/quendal-qt-win64)
#   QN_WIN_BUILD      build directory of the program (default build-win64)
#   QN_WIN_JOBS       parallel compile jobs (default 2)
#   QN_WIN_PRUEFEN=0  skips the final checks under Wine (scripts/check-windows-zip.sh,
#                     scripts/check-windows-msi.sh)
#   QN_WIN_GUI_TESTS=0  skips the window tests under Wine (scripts/test-windows-gui.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$(pwd)"
cache="${QN_QT_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quendal-qt-win64}"
build="${QN_WIN_BUILD:-build-win64}"
jobs="${QN_WIN_JOBS:-2}"
triple=x86_64-w64-mingw32

schritt() { printf '\n== %s (%s)\n' "$*" "$(date -u +%H:%M:%S)"; }

# ---------------------------------------------------------------------------
schritt "Debian packages"
# The project's set-up, and for this script: the host Qt's tools (moc, rcc,
# uic) for the cross build, Qt's German texts (.qm files are the same on
# every platform), dpkg-source for apt-get source, zip.
scripts/install-deps.sh qt6-base-dev-tools qt6-translations-l10n dpkg-dev xz-utils zip

# The cross-built Qt must be exactly the host's version: the host tools
# generate code for it.
qtquelle="$(dpkg-query -W -f='${source:Package}' qt6-base-dev)"
qtversion="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"
qtdir="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
hostcmake="$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6HostInfo/Qt6HostInfoConfig.cmake$')")"
hostcmake="$(dirname "$hostcmake")"
qmdir="$(dirname "$(dpkg -L qt6-translations-l10n | grep -m1 '/qtbase_de\.qm$')")"

# ---------------------------------------------------------------------------
# Qt for Windows. Everything the program does not use stays off, which keeps
# the build short; changing this list gives a new cache entry.
QT_OPTIONEN=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_pkg_config=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_direct2d=OFF -DFEATURE_freetype=OFF -DFEATURE_fontconfig=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_zstd=OFF
  -DFEATURE_androiddeployqt=OFF
  # The tablet support of the Windows platform plugin needs wintab.h, which
  # Debian's source package leaves out; the program has no use for tablets.
  -DFEATURE_tabletevent=OFF
  # The bundled third-party libraries, never the host's.
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF
)
schluessel="$(printf '%s\n' "$qtversion" "${QT_OPTIONEN[@]}" | sha256sum | cut -c1-10)"
qt="$cache/qt-$qtdir-$schluessel"

# The toolchain of the Qt build: GCC with POSIX threads (std::thread and
# friends), libraries and headers only from the mingw-w64 tree.
qt_toolchain() {
  cat <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $triple-gcc-posix)
set(CMAKE_CXX_COMPILER $triple-g++-posix)
set(CMAKE_RC_COMPILER $triple-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$triple)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
}

t0=$SECONDS
src="$cache/quelle"
qtbau="$cache/bau"
if [ -f "$qt/.fertig" ]; then
  schritt "Qt for Windows: reusing $qt"
fi
# A build of these sources and options that was configured but stopped (the
# machine went down, the session ended) goes on where it stopped: the first
# build takes hours.
if [ ! -f "$qt/.fertig" ] && [ "$(cat "$qtbau/.ziel" 2>/dev/null)" = "$qt" ]; then
  schritt "Qt for Windows: resuming the build in $qtbau"
elif [ ! -f "$qt/.fertig" ]; then
  schritt "Qt for Windows: fetching the source package $qtquelle $qtversion"
  mkdir -p "$cache"
  rm -rf "$src"
  mkdir -p "$src"
  # A private apt configuration with the machine's Debian mirrors as source
  # lists; the machine's own apt configuration stays untouched.
  apt="$(mktemp -d -t quendal-apt-XXXXXX)"
  trap 'rm -rf "$apt"' EXIT
  chmod 755 "$apt" # apt downloads as the user _apt
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$apt/parts/debian-src.sources"
  else
    cat >"$apt/parts/debian-src.sources" <<EOF
Types: deb-src
URIs: $(scripts/debian-spiegel.sh)
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  fi
  cat >"$apt/apt.conf" <<EOF
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$apt/parts";
Dir::State::Lists "$apt/lists";
Dir::Cache "$apt/cache";
Dir::Cache::pkgcache "";
Dir::Cache::srcpkgcache "";
APT::Sandbox::User "$(id -un)";
EOF
  APT_CONFIG="$apt/apt.conf" apt-get update -qq
  (cd "$src" && APT_CONFIG="$apt/apt.conf" apt-get source -qq "$qtquelle=$qtversion" >/dev/null)
  qtsrc="$(find "$src" -mindepth 1 -maxdepth 1 -type d -name "$qtquelle-*" | head -n1)"
  [ -f "$qtsrc/CMakeLists.txt" ] || { echo "no unpacked source in $src" >&2; exit 1; }
  # Qt 6.4 builds its DirectWrite font engine and database only together
  # with Direct2D, but the print engine and the Windows platform plugin call
  # them whenever DirectWrite is on: without Direct2D they never exist, so
  # those branches go too (the GDI font database serves).
  sed -i 's/^#if QT_CONFIG(directwrite)$/#if QT_CONFIG(directwrite) \&\& QT_CONFIG(direct2d)/' \
    "$qtsrc/src/printsupport/platform/windows/qprintengine_win.cpp"
  sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
    "$qtsrc/src/plugins/platforms/windows/qwindowsintegration.cpp"
  # Likewise the Windows platform plugin asks the dynamic OpenGL loader about
  # software rendering even when OpenGL is off; without OpenGL it is none.
  sed -i '/^static inline bool isSoftwareGl()/,/^}/ s/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
    "$qtsrc/src/plugins/platforms/windows/qwindowswindow.cpp"

  schritt "Qt for Windows: configuring"
  rm -rf "$qtbau" "$qt"
  mkdir -p "$qtbau"
  qt_toolchain >"$cache/mingw-w64-qt.cmake"
  nice -n 15 cmake -S "$qtsrc" -B "$qtbau" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$cache/mingw-w64-qt.cmake" \
    -DCMAKE_INSTALL_PREFIX="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$hostcmake" \
    "${QT_OPTIONEN[@]}" >"$cache/konfiguration.log" 2>&1 || {
    tail -n 40 "$cache/konfiguration.log"
    echo "Qt configuration failed, see $cache/konfiguration.log" >&2
    exit 1
  }
  echo "$qt" >"$qtbau/.ziel"
fi
if [ ! -f "$qt/.fertig" ]; then
  schritt "Qt for Windows: building (nice, -j$jobs; about an hour)"
  nice -n 15 cmake --build "$qtbau" -j "$jobs" >"$cache/bau.log" 2>&1 || {
    grep -E -m 20 'error|Error' "$cache/bau.log" || tail -n 40 "$cache/bau.log"
    echo "Qt build failed, see $cache/bau.log" >&2
    exit 1
  }
  nice -n 15 cmake --install "$qtbau" >"$cache/installation.log" 2>&1
  touch "$qt/.fertig"
  rm -rf "$qtbau" "$src"
  echo "Qt for Windows built in $(((SECONDS - t0) / 60)) min: $qt"
fi

# ---------------------------------------------------------------------------
schritt "QuendalNetzwerk.exe, quendal-netzwerk.exe and beispiel_anlegen.exe"
# The project's mingw-w64 toolchain, chained behind the one the Qt build
# installed (which brings the host tools and finds the cross-built Qt).
toolchain="${QN_WIN_TOOLCHAIN:-$(ls "$repo"/cmake/*mingw*.cmake 2>/dev/null | head -n1)}"
[ -f "$toolchain" ] || { echo "no mingw-w64 toolchain file in cmake/" >&2; exit 1; }
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
  -DQN_WITH_TESTS=OFF >/dev/null
nice -n 10 cmake --build "$build" -j "$jobs" --target QuendalNetzwerk quendal-netzwerk beispiel_anlegen

# ---------------------------------------------------------------------------
schritt "Packing dist/QuendalNetzwerk-win64.zip"
paket="$build/paket/QuendalNetzwerk"
rm -rf "$build/paket"
mkdir -p "$paket/platforms" "$paket/styles" "$paket/translations"
cp "$build/app/QuendalNetzwerk.exe" "$paket/"
# The console program for scripts and the command line, beside the window.
cp "$build/cli/quendal-netzwerk.exe" "$paket/"
cp "$qt/plugins/platforms/qwindows.dll" "$paket/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$paket/styles/"
cp "$qmdir/qtbase_de.qm" "$paket/translations/"
# qt.conf: Qt's plugins and translations are beside the program (without
# it, Qt would look for them one folder up, where its DLLs sit in a Qt tree).
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' >"$paket/qt.conf"

# Every DLL the program and the plugins import that is not part of Windows.
scripts/windows-dlls.sh "$qt" "$paket" \
  "$paket/QuendalNetzwerk.exe" "$paket/quendal-netzwerk.exe" "$paket/platforms/qwindows.dll" \
  "$paket/styles/qwindowsvistastyle.dll"
$triple-strip --strip-unneeded "$paket"/*.exe "$paket"/*.dll "$paket"/*/*.dll

schritt "Version resource and icon of the exes"
scripts/check-windows-exe.sh "$paket/QuendalNetzwerk.exe" "$paket/quendal-netzwerk.exe" "$build/app/beispiel_anlegen.exe"

# The short German read-me, UTF-8 with byte-order mark and CR LF, which every
# Windows editor shows correctly.
{
  printf '\xef\xbb\xbf'
  sed 's/$/\r/' <<'EOF'
QuendalNetzwerk für Windows
===========================

Netzwerkkonfiguration für Quendal Lernprogramme ab CD34: Einstellungen der
Datei netzwerk.ini bearbeiten, Klassenordner und Schülerdateien verwalten.

Installation
------------
Keine. Den Ordner "QuendalNetzwerk" aus dem Zip-Archiv an einen beliebigen
Ort entpacken, z. B. auf den Server oder einen USB-Stick. Alle Dateien im
Ordner gehören zum Programm und müssen beisammen bleiben.

Start
-----
QuendalNetzwerk.exe doppelklicken und im Programm das Installations-
verzeichnis des Lernprogramms wählen. Wird das Programm in diesem Verzeichnis
gestartet (Verknüpfung mit "Ausführen in" = Verzeichnis des Lernprogramms),
ist es gleich ausgewählt.

Zum Speichern der netzwerk.ini und zum Verwalten der Schülerdaten braucht das
Programm Schreibrechte in diesen Verzeichnissen.

Ohne Fenster
------------
quendal-netzwerk.exe erledigt dieselben Aufgaben in der Eingabeaufforderung
und in Skripten, z. B. "quendal-netzwerk zeigen C:\Quendal\Mathe".
Übersicht der Befehle: "quendal-netzwerk --help".

Entfernen
---------
Den Ordner löschen.
EOF
} >"$paket/LIESMICH.txt"

mkdir -p dist
rm -f dist/QuendalNetzwerk-win64.zip
(cd "$build/paket" && zip -q -X -r -9 "$repo/dist/QuendalNetzwerk-win64.zip" QuendalNetzwerk)
echo "dist/QuendalNetzwerk-win64.zip: $(du -k dist/QuendalNetzwerk-win64.zip | cut -f1) KiB"
unzip -l dist/QuendalNetzwerk-win64.zip | sed -n '4,$p'

# ---------------------------------------------------------------------------
source scripts/projektangaben.sh
msi="dist/QuendalNetzwerk-$QN_VERSION-x64.msi"
schritt "Packing $msi"
scripts/windows-msi.sh "$paket" QuendalNetzwerk.exe "$msi"
msiextract -l "$msi" | sed 's/^/  /'

# ---------------------------------------------------------------------------
if [ "${QN_WIN_PRUEFEN:-1}" != 0 ]; then
  schritt "Starting the package under Wine"
  QN_WIN_BUILD="$build" scripts/check-windows-zip.sh dist/QuendalNetzwerk-win64.zip
  schritt "Installing, starting and removing the MSI under Wine"
  # An older version of the same files first, which the MSI must replace.
  QN_MSI_VERSION=0.0.1 scripts/windows-msi.sh "$paket" QuendalNetzwerk.exe "$build/aelter.msi"
  scripts/check-windows-msi.sh "$msi" "$build/aelter.msi"
fi

# ---------------------------------------------------------------------------
# The window tests against the same Qt, under Wine.
if [ "${QN_WIN_GUI_TESTS:-1}" != 0 ]; then
  schritt "The window tests under Wine"
  QN_WIN_JOBS="$jobs" scripts/test-windows-gui.sh "$qt"
fi
