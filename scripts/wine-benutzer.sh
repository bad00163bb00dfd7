# shellcheck shell=bash
# Sourced by the scripts that run Windows programs under Wine as an
# unprivileged user: run by root, as QN_WIN_TEST_USER (default nobody), for
# Wine run as root neither reports nor enforces the read-only attribute;
# otherwise as the calling user. Makes a fresh directory of that user's own
# (mode 700, $arbeit, prefix mktemp -t $1) for the Wine prefix, the
# programs the user must read and the logs, and removes it at exit (after
# ending the Wine server and the virtual display) unless QN_BEHALTEN=1.
#
#   als            the command words that run a command as that user
#   wine_umgebung  the environment of every Wine call (env ...)
#   fuer_benutzer FILE...  hands files in $arbeit to that user
#   wine_ CMD...   runs CMD as that user in $arbeit with Wine's environment
#   wine_prefix_anlegen  makes the prefix and starts the Wine server
#   xvfb_starten   starts a virtual display of that user for what follows
#                  (before wine_prefix_anlegen)
#   netzorte_anlegen  maps the drive P: and the share \\schulserver\lzk to
#                  folders of their own in $arbeit (after wine_prefix_anlegen)
benutzer="${QN_WIN_TEST_USER:-nobody}"
arbeit="$(mktemp -d -t "$1-XXXXXX")"
als=()
if [ "$(id -u)" -eq 0 ]; then
  chown "$benutzer" "$arbeit"
  als=(runuser -u "$benutzer" --)
fi
chmod 700 "$arbeit"
fuer_benutzer() {
  if [ "$(id -u)" -eq 0 ]; then chown -R "$benutzer" "$@"; fi
}

wine_umgebung=(env HOME="$arbeit" WINEPREFIX="$arbeit/prefix" WINEARCH=win64 WINEDEBUG=-all
  WINEDLLOVERRIDES="mscoree=;mshtml=" LANG=C.UTF-8)
wine_() { (cd "$arbeit" && "${als[@]}" "${wine_umgebung[@]}" "$@" </dev/null); }

# The Wine server stays for the whole run, and the prefix with its
# background services is made once, each with every standard stream
# redirected: a service that inherits the terminal keeps every later call
# waiting.
wine_prefix_anlegen() {
  wine_ mkdir "$arbeit/prefix"
  wine_ wineserver -p >/dev/null 2>&1
  wine_ wine cmd /c exit >"$arbeit/wineboot.log" 2>&1 || true
}

# The workstations' places of a school network, played by folders: Wine
# takes a drive letter from the link dosdevices/p: and a network path
# \\server\share\... from the link dosdevices/unc/server/share. The tests
# learn the folders behind them from the environment, by their path on
# Wine's drive Z: (the Linux root), and look at the bytes there.
netzorte_anlegen() {
  local p="$arbeit/netz/laufwerk_p" lzk="$arbeit/netz/schulserver_lzk"
  wine_ mkdir -p "$p" "$lzk" "$arbeit/prefix/dosdevices/unc/schulserver"
  wine_ ln -sfn "$p" "$arbeit/prefix/dosdevices/p:"
  wine_ ln -sfn "$lzk" "$arbeit/prefix/dosdevices/unc/schulserver/lzk"
  wine_umgebung+=(QN_WINE_LAUFWERK_P="Z:${p//\//\\}" QN_WINE_FREIGABE_LZK="Z:${lzk//\//\\}")
}

xvfb_pid=""
xvfb_starten() {
  # Before the Wine server: it binds to the display it starts with.
  "${als[@]}" Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp \
    5>"$arbeit/display" >"$arbeit/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$arbeit/display" ] && break; sleep 0.2; done
  [ -s "$arbeit/display" ] || { cat "$arbeit/xvfb.log"; echo "Xvfb did not start" >&2; exit 1; }
  wine_umgebung+=(DISPLAY=":$(cat "$arbeit/display")")
}

wine_beenden() {
  wine_ wineserver -k >/dev/null 2>&1 || true
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  if [ "${QN_BEHALTEN:-0}" = 1 ]; then
    echo "Kept: $arbeit"
  else
    rm -rf "$arbeit"
  fi
}
trap wine_beenden EXIT
