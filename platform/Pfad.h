#pragma once
// The rules of path text: separators, roots, the directory part of a path,
// normalising, the chain of directories from a root down. Both families of
// file system are described here, so the rules of either can be tested on
// any machine; the program itself uses those of the system it runs on.
//
// Windows roots: "C:\" (also "C:/"), "C:" (the drive as typed), "\" or "/"
// (the root of the current drive), "\\server\share\" (network path, also
// without the final separator) and the long forms "\\?\C:\" and
// "\\?\UNC\server\share\". POSIX has one root, "/".

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/AnsiString.h"

enum class Pfadart { Posix, Windows };

#ifdef _WIN32
inline constexpr Pfadart kSystempfade = Pfadart::Windows;
#else
inline constexpr Pfadart kSystempfade = Pfadart::Posix;
#endif

// The separator written into new paths: "\" on Windows, "/" on POSIX.
constexpr char Trenner(Pfadart art) { return art == Pfadart::Windows ? '\\' : '/'; }
// True for a separator: on Windows "\" and "/" (accepted as input), on POSIX "/".
constexpr bool IstTrenner(char c, Pfadart art = kSystempfade) {
  return c == '/' || (art == Pfadart::Windows && c == '\\');
}

// Length of the root at the start of `pfad`, its final separator included
// when there is one; 0 for a relative path (or one relative to a drive's
// current directory, "C:name", whose root is "C:" of length 2).
std::size_t Wurzellaenge(std::string_view pfad, Pfadart art = kSystempfade);
// True when `pfad` is a root and nothing else ("C:\", "C:", "\\server\share").
bool IstWurzel(std::string_view pfad, Pfadart art = kSystempfade);
// The drive letter (upper case) of a path that begins with "X:" (also after
// "\\?\"); 0 for any other path and on POSIX.
char Laufwerksbuchstabe(std::string_view pfad, Pfadart art = kSystempfade);

// Where the last component of `pfad` begins: after its last separator, never
// inside its root ("C:name" -> 2, "\\server\share\x" -> the "x").
std::size_t NamensAnfang(std::string_view pfad, Pfadart art = kSystempfade);
// `pfad` up to where its last component begins ("" when it has no directory
// part): the directory with its separator, or a root as written.
AnsiString Verzeichnisteil(std::string_view pfad, Pfadart art = kSystempfade);

// `pfad` made absolute against `basis` (an absolute directory) and cleared of
// ".", ".." (which never climbs above the root) and doubled separators. The
// root keeps its form with one separator at its end ("C:" -> "C:\", "/" on
// Windows -> the root of `basis`'s drive); the rest is joined with the
// separator of `art` and ends without one.
AnsiString NormalisierterPfad(std::string_view pfad, std::string_view basis,
                              Pfadart art = kSystempfade);
// The parent of a normalised path; a root is its own parent.
AnsiString UebergeordneterPfad(std::string_view pfad, Pfadart art = kSystempfade);
// The names between the separators after the root of `pfad`, empty ones left out.
std::vector<AnsiString> Pfadbestandteile(std::string_view pfad, Pfadart art = kSystempfade);
