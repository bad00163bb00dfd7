#!/usr/bin/env bash
# Crash test. Runs one save or create of the tool (absturz_treiber) once
# undisturbed under strace to list every system call it makes, from its exec
# to its exit, then runs it again once per call, each time in a fresh copy of
# a small fixture, with strace sending SIGKILL on entry to that call, and
# checks what the killed run left on disk:
#
#   anlegen  every *.lzk (hidden ones too) is a complete new student file, the
#            existing one keeps its bytes, and a second run completes the set;
#   ini      netzwerk.ini holds the old or the new bytes, whole, with its
#   klasse   permission bits (klasse.txt likewise), and a second run saves the
#            new bytes.
#
# Usage: absturz.sh TREIBER anlegen|ini|klasse DATENORDNER [NETZLAUFWERK [ohne-link|alter-kern]]
# With NETZLAUFWERK (the preload library of that name) the driver sees a file
# system without unnamed files, with "ohne-link" also without hard links; with
# "alter-kern" a kernel that links unnamed files only through /proc.
# Exit 0 when every injection point passes, 1 on a fault, 77 (skipped) when
# strace is missing or may not trace here.
set -uo pipefail

treiber=$1
fall=$2
daten=$3
netzlaufwerk=${4:-}
umgebung=()
if [ -n "$netzlaufwerk" ]; then
  umgebung=(LD_PRELOAD="$netzlaufwerk")
  [ "${5:-}" = ohne-link ] && umgebung+=(QN_OHNE_LINK=1)
  [ "${5:-}" = alter-kern ] && umgebung+=(QN_ALTER_KERN=1)
fi
# strace sets them for the driver alone.
strace_umgebung=()
for v in "${umgebung[@]}"; do strace_umgebung+=(-E "$v"); done
# A fixed seed: every run draws the same temporary names and so makes the
# same system calls as the counted one.
saat=(--saat 4711)
# LeakSanitizer refuses to run under ptrace, and AddressSanitizer wants to
# come before a preloaded library; a sanitizer build still runs.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0:verify_asan_link_order=0

if ! command -v strace >/dev/null 2>&1; then
  echo "SKIP: strace is not installed (scripts/install-deps.sh installs it)"
  exit 77
fi
if ! strace -f -qq -o /dev/null true >/dev/null 2>&1; then
  echo "SKIP: strace cannot trace here (ptrace is not permitted)"
  exit 77
fi

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
vorlage=$arbeit/vorlage
# Every run works under this same path, so the calls match the counted run.
lauf=$arbeit/lauf
mkdir "$vorlage"

case $fall in
  anlegen)
    # An existing student file, passed over by the create.
    "$treiber" --saat 1 anlegen "$vorlage" Anna >/dev/null || exit 1
    befehl=(anlegen "$lauf" Anna Ben "Clara Maria" "Jörg")
    erwartet=$'Anna\nBen\nClara Maria\nJörg'
    ;;
  ini)
    cp "$daten/utf8_bom.ini" "$vorlage/netzwerk.ini"
    chmod 640 "$vorlage/netzwerk.ini"
    befehl=(ini "$lauf")
    datei=netzwerk.ini
    ;;
  klasse)
    printf 'Anna\r\nBen\r\n' >"$vorlage/klasse.txt"
    chmod 604 "$vorlage/klasse.txt"
    printf 'Anna\nBen\nClara Maria\nJ\xc3\xb6rg' >"$arbeit/liste.txt"
    befehl=(klasse "$lauf" "$arbeit/liste.txt")
    datei=klasse.txt
    ;;
  *)
    echo "unknown case: $fall"
    exit 2
    ;;
esac

frisch() {
  rm -rf "$lauf"
  cp -a "$vorlage" "$lauf"
}

# Checks the directory a run (killed or not) left; prints the fault, if any.
# $1: "ganz" when the run completed, so only the new state will do.
zustand_pruefen() {
  if [ "$fall" = anlegen ]; then
    local liste
    if ! liste=$("$treiber" pruefen "$lauf"); then
      grep UNVOLLSTAENDIG <<<"$liste"
      return 1
    fi
    if ! cmp -s "$vorlage/Anna.lzk" "$lauf/Anna.lzk"; then
      echo "the existing Anna.lzk was changed"
      return 1
    fi
    local name
    while IFS= read -r name; do
      [ -z "$name" ] || grep -qxF -- "$name" <<<"$erwartet" || {
        echo "unexpected student file $name.lzk"
        return 1
      }
    done <<<"$liste"
    if [ "$1" = ganz ] && [ "$liste" != "$erwartet" ]; then
      echo "student files after a complete run: $(tr '\n' ',' <<<"$liste")"
      return 1
    fi
    return 0
  fi

  local f=$lauf/$datei
  if [ ! -e "$f" ]; then
    echo "$datei is missing"
    return 1
  fi
  if cmp -s "$f" "$arbeit/neu"; then
    :
  elif [ "$1" = ganz ]; then
    echo "$datei is not the new file after a complete run ($(stat -c %s "$f") bytes)"
    return 1
  elif ! cmp -s "$f" "$vorlage/$datei"; then
    echo "$datei is neither old nor new ($(stat -c %s "$f") bytes)"
    return 1
  fi
  if [ "$(stat -c %a "$f")" != "$modus" ]; then
    echo "$datei has mode $(stat -c %a "$f"), not $modus"
    return 1
  fi
}

# The undisturbed run: the list of calls and the new state.
frisch
if ! strace -f -qq -o "$arbeit/spur" "${strace_umgebung[@]}" -- "$treiber" "${saat[@]}" "${befehl[@]}" >"$arbeit/ausgabe" 2>&1; then
  echo "the undisturbed run failed:"
  cat "$arbeit/ausgabe"
  exit 1
fi
if [ "$fall" != anlegen ]; then
  cp "$lauf/$datei" "$arbeit/neu"
  modus=$(stat -c %a "$vorlage/$datei")
  if cmp -s "$arbeit/neu" "$vorlage/$datei"; then
    echo "the run did not change $datei: the test would show nothing"
    exit 1
  fi
fi
if ! meldung=$(zustand_pruefen ganz); then
  echo "the undisturbed run left a wrong state: $meldung"
  exit 1
fi

# One line per system call, in order: "pid name(args) = result".
mapfile -t spur < <(grep -E '^[0-9]+ +[a-z0-9_]+\(' "$arbeit/spur")
if [ ${#spur[@]} -eq 0 ]; then
  echo "strace recorded no system calls"
  exit 1
fi

declare -A gezaehlt
fehler=0
punkte=0
for i in "${!spur[@]}"; do
  zeile=${spur[i]}
  [[ $zeile =~ ^[0-9]+\ +(([a-z0-9_]+)\(.*)$ ]]
  aufruf=${BASH_REMATCH[2]}
  n=$((${gezaehlt[$aufruf]:-0} + 1))
  gezaehlt[$aufruf]=$n
  # strace sees the exec of the program only on its way out; nothing has
  # run before it.
  [ "$i" -eq 0 ] && [ "$aufruf" = execve ] && continue
  punkte=$((punkte + 1))
  ort="call $((i + 1)) of ${#spur[@]} (${aufruf} #$n: ${BASH_REMATCH[1]})"

  frisch
  # In a subshell that outlives strace, so the shell's "Killed" notice goes
  # nowhere.
  (
    strace -f -qq -o /dev/null -e trace="$aufruf" -e inject="$aufruf:signal=SIGKILL:when=$n" \
      "${strace_umgebung[@]}" -- "$treiber" "${saat[@]}" "${befehl[@]}" >/dev/null
    exit $?
  ) 2>/dev/null
  rc=$?
  if [ $rc -ne 137 ]; then
    echo "FAULT at $ort: not killed (exit $rc); the run did not repeat the counted calls"
    fehler=$((fehler + 1))
    continue
  fi
  if ! meldung=$(zustand_pruefen getoetet); then
    echo "FAULT at $ort: $meldung"
    fehler=$((fehler + 1))
    continue
  fi

  # Running the operation again after the crash reaches the new state. A
  # crash that left the fixture as it was needs no second run: that run
  # would be the undisturbed one again.
  if diff -rq "$vorlage" "$lauf" >/dev/null 2>&1; then
    continue
  elif ! ausgabe=$(env "${umgebung[@]}" "$treiber" "${befehl[@]}" 2>&1); then
    echo "FAULT at $ort: the run after the crash failed: $ausgabe"
    fehler=$((fehler + 1))
  elif ! meldung=$(zustand_pruefen ganz); then
    echo "FAULT at $ort: after a second run: $meldung"
    fehler=$((fehler + 1))
  fi
done

echo "$fall${umgebung[*]:+ (${umgebung[*]##*/})}: $punkte injection points (every system call after the exec, up to the exit), $fehler faults"
[ $fehler -eq 0 ]
