# shellcheck shell=bash disable=SC2034  # the values are for the scripts that source this
# Sourced by the Windows scripts: the program's version and how Windows names
# it and its maker, read from the top CMakeLists.txt, their single source
# (the exes' version resource is made from the same lines).
_qn_cmakelists="$(dirname "${BASH_SOURCE[0]}")/../CMakeLists.txt"
_qn_wert() { sed -n "s/^set($1 \"\(.*\)\")\$/\1/p" "$_qn_cmakelists"; }
QN_VERSION="$(sed -n 's/^project(QuendalNetzwerk VERSION \([0-9][0-9.]*\).*/\1/p' "$_qn_cmakelists")"
QN_PRODUKTNAME="$(_qn_wert QN_PRODUKTNAME)"
QN_HERSTELLER="$(_qn_wert QN_HERSTELLER)"
QN_COPYRIGHT="$(_qn_wert QN_COPYRIGHT)"
for _qn_name in QN_VERSION QN_PRODUKTNAME QN_HERSTELLER QN_COPYRIGHT; do
  [ -n "${!_qn_name}" ] || { echo "$_qn_name not found in $_qn_cmakelists" >&2; exit 1; }
done
unset -f _qn_wert
unset _qn_cmakelists _qn_name
