#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, installs it into a
# fresh Debian 12 root (debootstrap) with nothing but its dependencies, and
# starts the program there: first --version, then the main window on a
# virtual X display (Xvfb on this machine; the window is found by its title
# with xdotool and photographed). Needs root (debootstrap, chroot, mounts)
# and Debian's mirror. Prints the package's file list, size and lintian's
# report.
#
#   scripts/paket-pruefen.sh
#   QN_PAKET_BUILD    build directory (default build-paket)
#   QN_SPIEGEL        Debian mirror (default: the one this machine's apt
#                     configuration names, see scripts/debian-spiegel.sh)
#   QN_BOOTSTRAP_CACHE  cache of the downloaded packages of the root
#                     (default ~/.cache/quendal-debootstrap); the root itself
#                     is made anew on every run
#   QN_BEHALTEN=1     keeps the root and the logs (the path is printed)
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$(pwd)"
build="${QN_PAKET_BUILD:-build-paket}"
spiegel="${QN_SPIEGEL:-$(scripts/debian-spiegel.sh)}"
sicherheit="$(scripts/debian-spiegel.sh sicherheit)"
cache="${QN_BOOTSTRAP_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quendal-debootstrap}"
HAUPTFENSTER='^Quendal netzwerk\.ini einstellen ab CD 34 ff$'

schritt() { printf '\n== %s (%s)\n' "$*" "$(date -u +%H:%M:%S)"; }
[ "$(id -u)" -eq 0 ] || { echo "needs root (debootstrap, chroot, mount)" >&2; exit 1; }

schritt "Debian packages"
scripts/install-deps.sh lintian debootstrap xdotool x11-utils

schritt "Building the package"
# Debian's build flags (hardening included), as a package built by Debian
# would get them.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQN_WITH_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
nice -n 10 cmake --build "$build" -j 2
rm -rf "$build/paket"
(cd "$build" && cpack >cpack.log) || { cat "$build/cpack.log"; exit 1; }
deb="$(ls "$build"/paket/*.deb)"
echo "$deb: $(du -k "$deb" | cut -f1) KiB"
dpkg-deb --info "$deb" | sed -n '/^ Package:/,$p'
dpkg-deb --contents "$deb"

schritt "lintian"
# Exit code 0 unless lintian finds an error; warnings are listed.
lintian --info --display-info --fail-on error "$deb" || { echo "lintian found errors" >&2; exit 1; }
echo "lintian: no errors"

schritt "A fresh Debian 12 root"
work="$(mktemp -d -t quendal-paket-XXXXXX)"
root="$work/root"
xvfb_pid=""
programm=""
aushaengen() {
  local m
  for m in "$root/tmp/.X11-unix" "$root/dev/pts" "$root/dev" "$root/proc"; do
    mountpoint -q "$m" 2>/dev/null && umount -l "$m"
  done
  return 0
}
aufraeumen() {
  [ -n "$programm" ] && kill "$programm" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  aushaengen
  if [ "${QN_BEHALTEN:-0}" = 1 ]; then
    echo "Kept: $work"
  else
    # Never across a mount that is still there.
    rm -rf --one-file-system "$work"
  fi
}
trap aufraeumen EXIT
mkdir -p "$cache"
t0=$SECONDS
debootstrap --variant=minbase --cache-dir="$cache" bookworm "$root" "$spiegel" \
  >"$work/debootstrap.log" 2>&1 || { tail -n 30 "$work/debootstrap.log"; exit 1; }
echo "debootstrap: $((SECONDS - t0)) s"
cat >"$root/etc/apt/sources.list" <<EOF2
deb $spiegel bookworm main
deb $spiegel bookworm-updates main
deb $sicherheit bookworm-security main
EOF2
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

schritt "Installing the package there (its dependencies only, no recommends)"
cp "$deb" "$root/tmp/"
im_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
im_root apt-get update -qq
im_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  "/tmp/$(basename "$deb")" >"$work/apt.log" 2>&1 || { tail -n 30 "$work/apt.log"; exit 1; }
im_root dpkg -s quendalnetzwerk | sed -n 's/^\(Version\|Depends\): /  \1: /p'
for f in /usr/bin/QuendalNetzwerk /usr/share/applications/de.quendal.QuendalNetzwerk.desktop \
         /usr/share/metainfo/de.quendal.QuendalNetzwerk.metainfo.xml \
         /usr/share/icons/hicolor/scalable/apps/de.quendal.QuendalNetzwerk.svg \
         /usr/share/man/man1/QuendalNetzwerk.1.gz; do
  [ -f "$root$f" ] || { echo "missing after installation: $f" >&2; exit 1; }
done

schritt "QuendalNetzwerk --version (no display)"
version="$(im_root QuendalNetzwerk --version)"
echo "$version"
[ "$version" = "QuendalNetzwerk $(dpkg-deb -f "$deb" Version)" ] || { echo "unexpected version" >&2; exit 1; }

schritt "The main window on a virtual display"
# Xvfb runs here; the root sees its socket. The sample installation from
# docs/beispiel is the directory the program starts in.
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.2; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
mkdir -p "$root/root/beispiel" && mkdir -m 700 "$root/tmp/laufzeit"
cp -a docs/beispiel/. "$root/root/beispiel/"
start=$SECONDS
im_root DISPLAY="$DISPLAY" XDG_RUNTIME_DIR=/tmp/laufzeit QuendalNetzwerk /root/beispiel/Lernprogramm \
  >"$work/programm.log" 2>&1 &
programm=$!
fenster=""
for _ in $(seq 120); do
  fenster="$(xdotool search --onlyvisible --name "$HAUPTFENSTER" 2>/dev/null | head -n1 || true)"
  [ -n "$fenster" ] && break
  kill -0 "$programm" 2>/dev/null || break
  sleep 0.5
done
if [ -z "$fenster" ]; then
  echo "The main window did not appear. Program output:" >&2
  cat "$work/programm.log" >&2
  xwininfo -root -tree | grep -v 'has no name' >&2 || true
  exit 1
fi
echo "Main window after $((SECONDS - start)) s: $(xdotool getwindowname "$fenster")"
sleep 2
mkdir -p "$build/bilder"
# The whole display: the start hints open over the main window.
import -window root "$build/bilder/paket-hauptfenster.png"
echo "Picture: $build/bilder/paket-hauptfenster.png"
[ -s "$work/programm.log" ] && { echo "Program output:"; sed 's/^/  /' "$work/programm.log"; }
kill "$programm" 2>/dev/null || true
wait "$programm" 2>/dev/null || true
programm=""
echo
echo "Package $(basename "$deb"): OK"
