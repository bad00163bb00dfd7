#!/usr/bin/env bash
# Checks what Windows shows of the cross-built exes, read from their PE
# resources: the version resource (file and product version in numbers and
# as text equal to the project's version, product name, maker, copyright,
# the exe's own name, a description, German as its language) and the icon
# (every size of the program's symbol, pixel for pixel the PNGs it was
# made from). Prints what Explorer's properties would show; fails on the
# first difference.
#
#   scripts/check-windows-exe.sh EXE...
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || { echo "usage: $0 EXE..." >&2; exit 2; }
scripts/install-deps.sh icoutils imagemagick python3
source scripts/projektangaben.sh

arbeit="$(mktemp -d -t quendal-exe-XXXXXX)"
trap 'rm -rf "$arbeit"' EXIT

# The version resource (VS_VERSIONINFO) as lines KEY=VALUE: the numbers of
# the fixed part, then every text of StringFileInfo and the Translation.
versionsangaben() {
  python3 - "$1" <<'PY'
import struct, sys

daten = open(sys.argv[1], "rb").read()

def knoten(anfang):
    laenge, wertlaenge, art = struct.unpack_from("<HHH", daten, anfang)
    ende = anfang + laenge
    pos = anfang + 6
    schluesselende = pos
    while daten[schluesselende:schluesselende + 2] != b"\0\0":
        schluesselende += 2
    schluessel = daten[pos:schluesselende].decode("utf-16-le")
    pos = (schluesselende + 2 + 3) & ~3
    wertbytes = wertlaenge * 2 if art == 1 else wertlaenge
    wert = daten[pos:pos + wertbytes]
    pos = (pos + wertbytes + 3) & ~3
    kinder = []
    while pos < ende:
        kind = knoten(pos)
        kinder.append(kind)
        pos = (kind[3] + 3) & ~3
    return schluessel, (art, wert), kinder, ende

schluessel, (_, fest), kinder, _ = knoten(0)
if schluessel != "VS_VERSION_INFO" or len(fest) != 52:
    sys.exit("no VS_VERSION_INFO with a fixed part")
signatur, _, datei_ms, datei_ls, produkt_ms, produkt_ls = struct.unpack_from("<6I", fest)
if signatur != 0xFEEF04BD:
    sys.exit("the fixed part has no signature")
zahlen = lambda ms, ls: f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"
print(f"Fest.FileVersion={zahlen(datei_ms, datei_ls)}")
print(f"Fest.ProductVersion={zahlen(produkt_ms, produkt_ls)}")
for block, _, tabellen, _ in kinder:
    if block == "StringFileInfo":
        for sprache, _, eintraege, _ in tabellen:
            print(f"Sprache={sprache}")
            for name, (_, wert), _, _ in eintraege:
                print(f"{name}={wert.decode('utf-16-le').rstrip(chr(0))}")
    elif block == "VarFileInfo":
        for name, (_, wert), _, _ in tabellen:
            print(f"{name}=" + " ".join(f"{w:04X}" for w in struct.unpack(f"<{len(wert) // 2}H", wert)))
PY
}

fehler=0
erwarte() { # NAME VALUE: the resource's NAME must be VALUE
  local ist
  ist="$(sed -n "s/^$1=//p" "$angaben")"
  if [ "$ist" != "$2" ]; then
    echo "  $1 is \"$ist\", expected \"$2\"" >&2
    fehler=1
  fi
}

for exe in "$@"; do
  name="$(basename "$exe")"
  echo "$name:"
  wrestool -l "$exe" >"$arbeit/liste"
  if ! wrestool -x --raw --type=16 "$exe" >"$arbeit/version" || [ ! -s "$arbeit/version" ]; then
    echo "  no version resource" >&2
    exit 1
  fi
  angaben="$arbeit/angaben"
  versionsangaben "$arbeit/version" >"$angaben"
  sed 's/^/  /' "$angaben"
  erwarte Fest.FileVersion "$QN_VERSION.0"
  erwarte Fest.ProductVersion "$QN_VERSION.0"
  erwarte Sprache 040704B0
  erwarte Translation "0407 04B0"
  erwarte FileVersion "$QN_VERSION"
  erwarte ProductVersion "$QN_VERSION"
  erwarte ProductName "$QN_PRODUKTNAME"
  erwarte CompanyName "$QN_HERSTELLER"
  erwarte LegalCopyright "$QN_COPYRIGHT"
  erwarte OriginalFilename "$name"
  erwarte InternalName "${name%.exe}"
  grep -q '^FileDescription=..' "$angaben" || { echo "  no FileDescription" >&2; fehler=1; }

  # The icon group Explorer shows (the first), extracted as an .ico, and
  # each of its images against the PNG of that size.
  if ! grep -q -- '--type=14 ' "$arbeit/liste"; then
    echo "  no icon" >&2
    exit 1
  fi
  gruppe="$(grep -m1 -- '--type=14 ' "$arbeit/liste" | sed 's/^\(--type=14 --name=[^ ]*\).*/\1/')"
  # shellcheck disable=SC2086 # the group's options, one word each
  wrestool -x $gruppe "$exe" >"$arbeit/symbol.ico"
  groessen="$(icotool -l "$arbeit/symbol.ico" | sed -n 's/.*--width=\([0-9]*\) .*/\1/p' | tr '\n' ' ')"
  echo "  Symbol: ${groessen}pixels"
  for groesse in 16 32 48 256; do
    case " $groessen" in *" $groesse "*) ;; *) echo "  the icon has no $groesse pixel image" >&2; fehler=1; continue ;; esac
    rm -f "$arbeit"/bild*.png
    icotool -x -w "$groesse" -o "$arbeit/bild.png" "$arbeit/symbol.ico"
    # Fully transparent pixels may keep any colour: compared on white.
    convert "$arbeit/bild.png" -background white -flatten "$arbeit/bild-ist.png"
    convert "packaging/symbol/$groesse/QuendalNetzwerk.png" -background white -flatten \
      "$arbeit/bild-soll.png"
    abweichend="$(compare -metric AE "$arbeit/bild-ist.png" "$arbeit/bild-soll.png" null: 2>&1 || true)"
    if [ "$abweichend" != 0 ]; then
      echo "  the $groesse pixel image differs from packaging/symbol/$groesse/QuendalNetzwerk.png in $abweichend pixels" >&2
      fehler=1
    fi
  done
done
[ "$fehler" = 0 ] || { echo "Version resource or icon: FAILED" >&2; exit 1; }
echo "Version resource and icon: OK"
