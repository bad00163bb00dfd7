#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang and runs each for the given
# number of seconds (default 300). A finding is saved as
# fuzz/regressions/<target>/crash-... (or timeout-..., leak-...), which the
# normal tests then replay through the same property; the script then fails.
# Prints the number of executions of every target.
#
#   scripts/fuzz.sh [seconds]
#   QN_FUZZ_BUILD   build directory (default build-fuzz)
#   QN_FUZZ_JOBS    targets run at the same time (default 1)
#   QN_FUZZ_ZIELE   targets to run, separated by blanks (default all)
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${1:-300}"
build="${QN_FUZZ_BUILD:-build-fuzz}"
jobs="${QN_FUZZ_JOBS:-1}"

cc=clang-14 cxx=clang++-14
command -v "$cxx" >/dev/null || { cc=clang; cxx=clang++; }
CC="$cc" CXX="$cxx" cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQN_WITH_GUI=OFF -DQN_WITH_TESTS=OFF -DQN_FUZZ=ON >/dev/null
if ! cmake --build "$build" --target fuzzers -j "$(nproc)" >"$build/bau.log" 2>&1; then
  cat "$build/bau.log"
  exit 1
fi

for s in llvm-symbolizer-14 llvm-symbolizer; do
  if command -v "$s" >/dev/null; then
    export ASAN_SYMBOLIZER_PATH="$(command -v "$s")"
    break
  fi
done

ziele="${QN_FUZZ_ZIELE:-$(ls fuzz/corpus)}"
logs="$build/fuzz/logs"
mkdir -p "$logs"

# Runs one target; its log goes to $logs/<target>.log, its exit code to
# $logs/<target>.rc.
laufen() {
  local ziel="$1"
  local korpus="$build/fuzz/korpus/$ziel"
  local funde="fuzz/regressions/$ziel"
  mkdir -p "$korpus" "$funde"
  local optionen=(-max_total_time="$sekunden" -print_final_stats=1 -timeout=10
                  -rss_limit_mb=2048 -artifact_prefix="$funde/")
  [ -f "fuzz/dict/$ziel.dict" ] && optionen+=(-dict="fuzz/dict/$ziel.dict")
  # New inputs go into the first directory (in the build tree); the seeds,
  # the saved findings and, for the text formats, the test fixtures are read.
  local saaten=("$korpus" "fuzz/corpus/$ziel" "$funde")
  case "$ziel" in netzini | codec) saaten+=(tests/data) ;; esac
  local rc=0
  "$build/fuzz/fuzz_$ziel" "${optionen[@]}" "${saaten[@]}" >"$logs/$ziel.log" 2>&1 || rc=$?
  echo "$rc" >"$logs/$ziel.rc"
}

laufend=0
for ziel in $ziele; do
  [ -x "$build/fuzz/fuzz_$ziel" ] || { echo "no fuzz target $ziel" >&2; exit 2; }
  rm -f "$logs/$ziel.rc"
  laufen "$ziel" &
  laufend=$((laufend + 1))
  if [ "$laufend" -ge "$jobs" ]; then
    wait -n || true
    laufend=$((laufend - 1))
  fi
done
wait

fehler=0
printf '%-14s %12s %10s  %s\n' "target" "executions" "exec/s" "result"
for ziel in $ziele; do
  log="$logs/$ziel.log"
  rc="$(cat "$logs/$ziel.rc" 2>/dev/null || echo 99)"
  laeufe="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)"
  [ -n "$laeufe" ] || laeufe="$(sed -n 's/^#\([0-9]*\).*/\1/p' "$log" | tail -n1)"
  proSek="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n1)"
  if [ "$rc" = 0 ]; then
    ergebnis="ok"
  else
    ergebnis="FINDING (exit $rc), see $log"
    fehler=1
  fi
  printf '%-14s %12s %10s  %s\n' "$ziel" "${laeufe:-?}" "${proSek:-?}" "$ergebnis"
done

if [ "$fehler" -ne 0 ]; then
  echo
  for ziel in $ziele; do
    if [ "$(cat "$logs/$ziel.rc")" != 0 ]; then
      echo "---- $ziel"
      grep -E "property violated|ERROR:|SUMMARY:|Test unit written to" "$logs/$ziel.log" | head -n 8
    fi
  done
  echo
  echo "Findings are saved under fuzz/regressions/<target>/; the normal tests replay them."
  exit 1
fi
