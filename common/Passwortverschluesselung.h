#pragma once
// The scrambled form of the learning programs' password: "#", upper-case hex
// digits of the start byte and the scrambled bytes, "#". An external format:
// the learning programs read it.

#include <cstdint>
#include <string>

#include "platform/AnsiString.h"
#include "platform/Zufall.h"

// Plain password -> stored value; blank passwords come back unchanged and
// draw no random number. Only the first `laenge` bytes (1..255) are kept.
AnsiString PasswortVerschluesseln(const AnsiString& passwort, int laenge, Zufall& zufall);
// Stored value -> plain password, trimmed; a value without "#" comes back unchanged.
AnsiString PasswortEntschluesseln(const AnsiString& wert);
std::string HexKodieren(const std::string& bytes);
std::string HexDekodieren(const AnsiString& text);
unsigned char HexZiffernwert(char c);
