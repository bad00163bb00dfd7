#!/usr/bin/env bash
# Prints the Debian mirror this machine's apt configuration names for the
# main archive (the first one), or with "sicherheit" the one for security
# updates, so that scripts take their package sources from the machine and
# name no host themselves. Fails when none is found.
#
#   scripts/debian-spiegel.sh [sicherheit]
set -euo pipefail
if [ "${1:-}" = sicherheit ]; then passt='$i ~ /security/'; else passt='$i !~ /security/'; fi
url=""
for datei in /etc/apt/sources.list.d/*.sources; do
  [ -f "$datei" ] || continue
  url="$(awk "/^URIs:/ { for (i = 2; i <= NF; ++i) if ($passt) { print \$i; exit } }" "$datei")"
  [ -n "$url" ] && break
done
if [ -z "$url" ]; then
  for datei in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$datei" ] || continue
    url="$(awk "\$1 == \"deb\" { for (i = 2; i <= NF; ++i) if (\$i ~ /^[a-z+]+:\\/\\//) { if ($passt) { print \$i; exit } else break } }" "$datei")"
    [ -n "$url" ] && break
  done
fi
[ -n "$url" ] || { echo "no Debian mirror in the apt configuration of this machine" >&2; exit 1; }
printf '%s\n' "$url"
