#!/usr/bin/env python3
"""Writes students/Umschrifttabelle.inc: for every Latin letter that
Windows-1252 lacks, the letter(s) a name is written with instead, and the
letters of Windows-1252 that a base letter and one combining mark compose.

Run from the repository's root: python3 scripts/umschrift-tabelle.py
"""
import re
import unicodedata

# Windows-1252's code points (the five undefined bytes are no letters).
ANSI = set()
for b in range(256):
    try:
        ANSI.add(ord(bytes([b]).decode("cp1252")))
    except UnicodeDecodeError:
        pass

# Letters with no decomposition whose name gives no base letter.
EIGENE = {
    0x0131: "i",   # dotless i
    0x0138: "k",   # kra
    0x0149: "'n",  # n preceded by apostrophe
    0x014A: "N", 0x014B: "n",  # eng
    0x017F: "s",   # long s
    0x018F: "E", 0x0259: "e",  # schwa
    0x1E9E: "\u00df",  # capital sharp s: Windows-1252 has the small one
}

BEREICHE = [(0x0100, 0x024F), (0x1E00, 0x1EFF)]


def ansi(text):
    return all(ord(c) in ANSI for c in text)


def ersatz(cp):
    ch = chr(cp)
    if cp in EIGENE:
        return EIGENE[cp]
    if not unicodedata.category(ch).startswith("L"):
        return None
    zerlegt = unicodedata.normalize("NFKD", ch)
    basis = "".join(c for c in zerlegt if not unicodedata.combining(c))
    if basis != ch and basis and ansi(basis):
        return basis
    m = re.match(r"LATIN (SMALL|CAPITAL) LETTER ([A-Z])( WITH .*)?$", unicodedata.name(ch, ""))
    if m:
        return m.group(2).lower() if m.group(1) == "SMALL" else m.group(2)
    return None


zeilen = []
for von, bis in BEREICHE:
    for cp in range(von, bis + 1):
        if cp in ANSI:
            continue
        e = ersatz(cp)
        if e is None:
            continue
        zeilen.append((cp, e))

paare = []
for cp in sorted(ANSI):
    z = unicodedata.normalize("NFD", chr(cp))
    if len(z) == 2 and unicodedata.combining(z[1]):
        paare.append((ord(z[0]), ord(z[1]), cp))
paare.sort()


def c_text(text):
    if text.isascii():
        return '"' + text + '"'
    return '"' + "".join("\\x%02X" % b for b in text.encode("cp1252")) + '"'


with open("students/Umschrifttabelle.inc", "w", encoding="ascii") as f:
    f.write("// Written by scripts/umschrift-tabelle.py from Unicode %s; do not edit.\n"
            % unicodedata.unidata_version)
    f.write("// Letters Windows-1252 lacks: code point, the Windows-1252 letters written instead.\n")
    f.write("inline constexpr Umschrift kUmschriften[] = {\n")
    for cp, e in zeilen:
        f.write("    {0x%04X, %s},  // %s\n" % (cp, c_text(e), unicodedata.name(chr(cp))))
    f.write("};\n")
    f.write("// A base letter and one combining mark that Windows-1252 holds as one letter.\n")
    f.write("inline constexpr Zusammensetzung kZusammensetzungen[] = {\n")
    for b, m, cp in paare:
        f.write("    {0x%04X, 0x%04X, '\\x%02X'},  // %s\n"
                % (b, m, chr(cp).encode("cp1252")[0], unicodedata.name(chr(cp))))
    f.write("};\n")
