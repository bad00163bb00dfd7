#!/usr/bin/env bash
# The tool's start-up beside a minimal Qt Widgets program that shows one
# window, both started alternately under one Xvfb (each pair in the other
# order than the one before), timed from outside from the fork to the map of
# the first window, with the peak resident memory up to then. For each
# number of student files it prints the ratio (tool / minimal) as median
# [min .. max] over the pairs, and the medians of both.
#
#   bench/start-messen.sh [RUNDEN]     (default 15 pairs per size)
#   QN_START_ANZAHLEN="3000 30000 100000" sizes (student files in the data directory)
#
# The goal (1.3 in time, 1.2 in peak memory) is set for 3,000 student files;
# the larger sizes show whether start-up grows with the student-data
# directory (its count runs on a worker thread and must not hold the window
# back).
set -euo pipefail
cd "$(dirname "$0")/.."
runden="${1:-15}"
anzahlen="${QN_START_ANZAHLEN:-3000 30000 100000}"

QN_ZIELE="QuendalNetzwerk quendal_startdaten quendal_minimal_qt quendal_startzeit" \
  scripts/build.sh >/dev/null
b=build
arbeit="$(mktemp -d /tmp/qn-start-XXXXXX)"
xvfb=""
aufraeumen() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$arbeit"
}
trap aufraeumen EXIT

# A display of our own, so nothing else maps windows meanwhile; Xvfb picks a
# free number and writes it, and stays up between the programs (-noreset).
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$arbeit/anzeige" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 300); do [ -s "$arbeit/anzeige" ] && break; sleep 0.1; done
nummer="$(cat "$arbeit/anzeige")"
[ -n "$nummer" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$nummer" QT_QPA_PLATFORM=xcb
export HOME="$arbeit/home" XDG_RUNTIME_DIR="$arbeit/laufzeit"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

median() { sort -g | awk '{a[NR]=$1} END {if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
spanne() { sort -g | awk '{a[NR]=$1} END {m = NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2; printf "%.2f [%.2f .. %.2f]", m, a[1], a[NR]}'; }

echo "start-up, tool / minimal Qt program, $runden pairs per size; load: $(cut -d' ' -f1-3 /proc/loadavg)"
printf "%-8s %-24s %-24s %10s %10s %10s %10s %s\n" files "time ratio (goal 1.3)" \
  "peak RSS ratio (goal 1.2)" "tool ms" "min. ms" "tool KiB" "min. KiB" ""
for n in $anzahlen; do
  "$b/bench/quendal_startdaten" "$n" "$arbeit/daten$n"
  werkzeug=("$b/app/QuendalNetzwerk" "$arbeit/daten$n/Lernprogramm")
  minimal=("$b/bench/quendal_minimal_qt")
  # One start of each first, untimed: the page cache holds both afterwards.
  "$b/bench/quendal_startzeit" "${werkzeug[@]}" >/dev/null
  "$b/bench/quendal_startzeit" "${minimal[@]}" >/dev/null
  : >"$arbeit/paare"
  for r in $(seq "$runden"); do
    if [ $((r % 2)) -eq 1 ]; then
      w=$("$b/bench/quendal_startzeit" "${werkzeug[@]}")
      m=$("$b/bench/quendal_startzeit" "${minimal[@]}")
    else
      m=$("$b/bench/quendal_startzeit" "${minimal[@]}")
      w=$("$b/bench/quendal_startzeit" "${werkzeug[@]}")
    fi
    echo "$w $m" >>"$arbeit/paare"
  done
  zeit=$(awk '{print $1/$3}' "$arbeit/paare" | spanne)
  rss=$(awk '{print $2/$4}' "$arbeit/paare" | spanne)
  zm=$(awk '{print $1/$3}' "$arbeit/paare" | median)
  rm_=$(awk '{print $2/$4}' "$arbeit/paare" | median)
  if [ "$n" = 3000 ]; then
    urteil=$(awk -v z="$zm" -v r="$rm_" 'BEGIN {print (z <= 1.3 && r <= 1.2) ? "meets goal" : "MISSES goal"}')
  else
    urteil="growth (the goal is set for 3000)"
  fi
  printf "%-8s %-24s %-24s %10s %10s %10s %10s %s\n" "$n" "$zeit" "$rss" \
    "$(awk '{print $1}' "$arbeit/paare" | median)" "$(awk '{print $3}' "$arbeit/paare" | median)" \
    "$(awk '{print $2}' "$arbeit/paare" | median)" "$(awk '{print $4}' "$arbeit/paare" | median)" "$urteil"
  rm -rf "$arbeit/daten$n"
done
