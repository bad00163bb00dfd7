#pragma once
// The student file (*.LZK): the learning programs' file of one student. This
// program creates it with its header line, reads it into a summary, and
// otherwise never changes its content. Byte-exact in both directions.

#include <string>
#include <vector>

#include "platform/Platform.h"

// Plain header line for a new file of student `sName`; "" when sName is empty.
AnsiString Create_Schueler_String(const AnsiString& sName, Zufall& zufall, const Zeitpunkt& jetzt);
// Stored (scrambled) form of a plain line.
AnsiString ZeileVerschluesseln(const AnsiString& zeile, Zufall& zufall);
// Plain form of a stored line; a plain line comes back unchanged.
AnsiString ZeileEntschluesseln(const AnsiString& zeile);
// Value of field `feld` in a plain line, or "".
AnsiString GetLZKFeld(const AnsiString& zeile, char feld);

enum class Anlegeergebnis { angelegt, vorhanden, fehlgeschlagen };

// Creates pfad + name + ".lzk" exclusively (pfad ends with a separator).
// `vorhanden` when a file of that name exists in any letter case.
Anlegeergebnis SchuelerdateiAnlegen(Platform& platform, const AnsiString& pfad,
                                    const AnsiString& name);
// The lines the student manager shows for the file pfad + name + ".lzk".
std::vector<AnsiString> SchuelerInfoLesen(Platform& platform, const AnsiString& pfad,
                                          const AnsiString& name);
