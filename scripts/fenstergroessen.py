#!/usr/bin/env python3
"""Lists the window sources that grew past what one reader takes in at once.

Prints every source file under the given folders (default: ui/) with more
than --datei lines and every function body with more than --funktion lines
(counted from the first line of its signature to its closing brace), and
exits with 1 when it found any. Functions are found by their braces after
comments, strings and character literals are blanked out; a lambda counts
as part of the function it is written in.

  scripts/fenstergroessen.py                 # ui/, 450 and 60 lines
  scripts/fenstergroessen.py --alle ui/classes
"""

import argparse
import pathlib
import re
import sys

ENDUNGEN = {".cpp", ".h"}
# A brace after these opens a block that is not a function body.
KEIN_KOERPER = re.compile(
    r"(\b(namespace|class|struct|union|enum)\b[^(]*$)|(^\s*(extern\s+\"C\"\s*)$)|(=\s*$)"
)
STEUERWORT = re.compile(r"^\s*(if|for|while|switch|catch|do|else|try)\b")


def leeren(text):
    """Blanks comments, strings and character literals, keeping line breaks."""
    aus = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            aus.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            aus.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == "R" and text.startswith('R"', i):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                aus.append(c)
                i += 1
                continue
            ende = ")" + m.group(1) + '"'
            j = text.find(ende, i + m.end())
            j = n if j < 0 else j + len(ende)
            aus.append('""' + re.sub(r"[^\n]", " ", text[i + 2 : j]))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            aus.append(c + " " * (j - i - 1) + c)
            i = j + 1
        else:
            aus.append(c)
            i += 1
    return "".join(aus)


def funktionen(text):
    """Yields (name, first line, last line) of every function body in `text`."""
    text = leeren(text)
    zeilen_vor = [0]
    for z in text.split("\n"):
        zeilen_vor.append(zeilen_vor[-1] + len(z) + 1)

    def zeile(pos):
        lo, hi = 0, len(zeilen_vor) - 1
        while lo < hi:
            mid = (lo + hi + 1) // 2
            if zeilen_vor[mid] <= pos:
                lo = mid
            else:
                hi = mid - 1
        return lo + 1

    # Each open brace remembers whether it belongs to a function body.
    stapel = []
    anfang = 0  # where the current declaration began
    for pos, c in enumerate(text):
        if c == "{":
            kopf = text[anfang:pos].strip()
            # Preprocessor lines (#include, #define …) are no part of a signature.
            kopf = "\n".join(z for z in kopf.split("\n") if not z.lstrip().startswith("#"))
            in_funktion = any(k for k, *_ in stapel)
            ist_koerper = (
                not in_funktion
                and ")" in kopf
                and not KEIN_KOERPER.search(kopf)
                and not STEUERWORT.match(kopf)
            )
            if ist_koerper:
                name = re.search(r"([~\w:<>]+)\s*\(", kopf)
                start = anfang
                for z in text[anfang:pos].split("\n"):
                    if z.strip() and not z.lstrip().startswith("#"):
                        start += len(z) - len(z.lstrip())
                        break
                    start += len(z) + 1
                stapel.append((True, name.group(1) if name else "?", zeile(start)))
            else:
                stapel.append((False, None, None))
            anfang = pos + 1
        elif c == "}":
            if stapel:
                ist, name, start = stapel.pop()
                if ist:
                    yield name, start, zeile(pos)
            anfang = pos + 1
        elif c == ";" and not any(k for k, *_ in stapel):
            anfang = pos + 1
        elif c == ":" and not any(k for k, *_ in stapel):
            # "public:" and friends end what came before.
            vor = text[anfang:pos].strip()
            if vor in ("public", "private", "protected", "signals", "public slots",
                       "private slots", "protected slots", "Q_SIGNALS", "Q_SLOTS"):
                anfang = pos + 1


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("ordner", nargs="*", default=["ui"])
    p.add_argument("--datei", type=int, default=450, help="most lines of a file")
    p.add_argument("--funktion", type=int, default=60, help="most lines of a function")
    p.add_argument("--alle", action="store_true", help="list every file and function")
    a = p.parse_args()

    zu_gross = 0
    for ordner in a.ordner:
        for datei in sorted(pathlib.Path(ordner).rglob("*")):
            if datei.suffix not in ENDUNGEN or not datei.is_file():
                continue
            text = datei.read_text(encoding="utf-8")
            zeilen = text.count("\n") + (0 if text.endswith("\n") else 1)
            if zeilen > a.datei:
                zu_gross += 1
            if a.alle or zeilen > a.datei:
                mark = "  ZU LANG" if zeilen > a.datei else ""
                print(f"{datei}: {zeilen} Zeilen{mark}")
            for name, von, bis in funktionen(text):
                laenge = bis - von + 1
                if laenge > a.funktion:
                    zu_gross += 1
                if a.alle or laenge > a.funktion:
                    mark = "  ZU LANG" if laenge > a.funktion else ""
                    print(f"  {datei}:{von}: {name} {laenge} Zeilen{mark}")
    return 1 if zu_gross else 0


if __name__ == "__main__":
    sys.exit(main())
