#!/bin/bash
# The bash completion of quendal-netzwerk, called as bash calls it: the words
# typed so far in COMP_WORDS, the offers compared with what is expected.
# $1: the completion file.
set -u
. "$1" || exit 1
ordner=$(mktemp -d) || exit 1
trap 'rm -rf "$ordner"' EXIT
cd "$ordner" || exit 1
mkdir schule sport
: > schulplan.txt

fehler=0
# pruefe "WORDS TYPED" "EXPECTED OFFERS": the last word is the one being
# completed ("" for a new word); offers are sorted and joined by blanks.
pruefe() {
  local -a woerter
  read -r -a woerter <<< "$1"
  [[ "$1" == *" " ]] && woerter+=("")
  COMP_WORDS=(quendal-netzwerk "${woerter[@]}")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _quendal_netzwerk 2>/dev/null
  local angebot
  angebot=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
  angebot="${angebot% }"
  if [[ "$angebot" != "$2" ]]; then
    echo "quendal-netzwerk $1|: \"$angebot\", erwartet \"$2\""
    fehler=1
  fi
}

pruefe "set" "setzen"
# The folder comes first, with --alle the folder searched; then KEY=VALUE.
pruefe "setzen sch" "schule"
pruefe "setzen schule LZK" "LZKVERZEICHNIS="
pruefe "setzen --alle " "schule sport"
pruefe "setzen --alle sch" "schule"
pruefe "setzen --alle schule " "BENUTZE_EIGENE_DATEIEN=OFF BENUTZE_EIGENE_DATEIEN=ON LZKVERZEICHNIS="
pruefe "setzen --alle --probe --tiefe 3 sp" "sport"
pruefe "setzen --alle --tiefe 3 schule B" "BENUTZE_EIGENE_DATEIEN=OFF BENUTZE_EIGENE_DATEIEN=ON"
pruefe "setzen --alle schule LZKVERZEICHNIS=x BEN" "BENUTZE_EIGENE_DATEIEN=OFF BENUTZE_EIGENE_DATEIEN=ON"
pruefe "setzen --t" "--tiefe"
pruefe "--json setzen --alle sch" "schule"
pruefe "passwort --probe sch" "schule"
pruefe "passwort schule " ""
pruefe "pruefen --tiefe 2 s" "schule sport"
pruefe "zeigen --installation sch" "schule"
exit $fehler
