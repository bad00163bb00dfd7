#pragma once
// The numbered catalogue of the program's German texts, entries 1 to 120.
// Filled once at start, read only afterwards. Texts are held as UTF-8 (as the
// windows show them); the substitutions answer Windows-1252.

#include <string>

#include "platform/AnsiString.h"

inline constexpr int kMeldungenAnzahl = 120;

// Sets all 120 entries: first every one to "", then the filled ones. Calling
// it again gives the same content.
void MeldungenFuellen();
// Entry i (1..120) as UTF-8; "" outside that range or before filling.
const std::string& Meldung(int i);
// Entry i as Windows-1252.
AnsiString MeldungAnsi(int i);
// Entry `index` in Windows-1252 with its first "#" replaced by `text`.
AnsiString MeldungMitText(int index, const AnsiString& text);
// Entry `index` in Windows-1252 with its first "#" replaced by the decimal number.
AnsiString MeldungMitZahl(int index, int zahl);
