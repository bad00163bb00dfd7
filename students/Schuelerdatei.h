#pragma once
// The student file (*.LZK): the learning programs' file of one student. This
// program creates it with its header line, reads it into a summary, and
// otherwise never changes its content. Byte-exact in both directions.

#include <string>
#include <vector>

#include "platform/Platform.h"

// Plain header line for a new file of student `sName`; "" when sName is empty.
AnsiString KopfzeileErzeugen(const AnsiString& sName, Zufall& zufall, const Zeitpunkt& jetzt);
// Stored (scrambled) form of a plain line.
AnsiString ZeileVerschluesseln(const AnsiString& zeile, Zufall& zufall);
// Plain form of a stored line; a plain line comes back unchanged.
AnsiString ZeileEntschluesseln(const AnsiString& zeile);
// Value of field `feld` in a plain line, or "".
AnsiString KopfFeld(const AnsiString& zeile, char feld);

enum class Anlegeergebnis { angelegt, vorhanden, fehlgeschlagen };

// Creates pfad + name + ".lzk" exclusively (pfad ends with a separator).
// `vorhanden` when a file of that name exists in any letter case, or appears
// between that test and the exclusive create; `fehlgeschlagen` when the
// create fails otherwise, when the header cannot be written completely (the
// file just created is then removed again, so no student file without a
// complete header is left), or when the name is empty or not a bare name
// (holds "/", "\" or a NUL byte).
Anlegeergebnis SchuelerdateiAnlegen(Platform& platform, const AnsiString& pfad,
                                    const AnsiString& name);
// SchuelerdateiAnlegen without the existence test, for a caller that has
// checked the directory itself; the create is exclusive all the same.
// `angelegterInhalt`, when given, receives the bytes meant for the file, so
// after `angelegt` the caller can tell whether the file is still as made.
Anlegeergebnis SchuelerdateiExklusivAnlegen(Platform& platform, const AnsiString& pfad,
                                            const AnsiString& name,
                                            AnsiString* angelegterInhalt = nullptr);
// The lines the student manager shows for the file pfad + name + ".lzk":
// the summary, or an empty line and M::ZugriffNichtMoeglich when the file cannot be read
// (or the name is not a bare name), or an empty line and M::UngueltigesDatenformat when its
// first line is not a header. The last-write time is the one of the file
// as it was read; a creation date too short for
// the repair of "u." to "um" is shown as stored.
std::vector<AnsiString> SchuelerInfoLesen(Platform& platform, const AnsiString& pfad,
                                          const AnsiString& name);
