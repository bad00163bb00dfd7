#pragma once
// Names typed, pasted or imported as Unicode become Windows-1252 names for
// the student files: a letter Windows-1252 lacks is written as the letter a
// reader would take for it, never silently left out.

#include <string_view>

#include "platform/AnsiString.h"

// `utf8` as Windows-1252. Every character Windows-1252 holds stays as it is
// (ä, ß, é, ç, æ, ø, œ); a Latin letter it lacks is written as its base letter
// (ğ → g, ł → l, ı → i, ễ → e, ĳ → ij, ẞ → ß); a base letter followed by a
// combining mark becomes the Windows-1252 letter they form (u + ¨ → ü), other
// combining marks are left out; any other character becomes "?", as in
// Utf8ZuAnsi. `angepasst` (when given) tells whether the name is written
// otherwise than it stands: a letter replaced, a mark or a character lost.
AnsiString NameZuAnsi(std::string_view utf8, bool* angepasst = nullptr);
