#pragma once
// The numbered catalogue of the program's German texts, entries 1 to 120.
// A constant table: readable from the start, never changed, no set-up step.
// Texts are held as UTF-8 (as the windows show them); the substitutions
// answer Windows-1252.

#include <string_view>

#include "platform/AnsiString.h"

inline constexpr int kMeldungenAnzahl = 120;

// The entries by what they say; each value is the entry's number. A number
// without a name is an empty entry.
enum class M : int {
  // Main window: directory, netzwerk.ini, data directory.
  VerzeichnisOhneNetzwerkIni = 1,
  LzkPfadEingeben = 2,
  StammverzeichnisVerboten = 3,
  EingabenSpeichern = 4,
  NetzwerkIniSchreibgeschuetzt = 5,
  KeinVerzeichnisZumTesten = 6,
  VerzeichnisAnlegenFrage = 7,   // "#": the directory
  VerzeichnisNichtAngelegt = 8,  // "#": the directory
  KeinSchreibzugriff = 9,        // "#": the error number; the directory follows
  SchreibzugriffOk = 10,
  UsernameOhneKlassenordner = 11,
  KeineSchuelerdateien = 12,
  EineSchuelerdatei = 13,
  AnzahlSchuelerdateien = 14,  // "#": the count
  NetzwerkIniEinsehen = 15,    // "#": the directory
  KeineKlassenordner = 16,
  EinKlassenordner = 17,     // "#": the folder
  AnzahlKlassenordner = 18,  // "#": the count; the folder list follows
  // Student manager and new student files.
  SchuelerdateienImVerzeichnis = 19,  // "#": the directory
  NeueSchuelerdateienAnlegen = 20,
  SchuelerdateiNichtGeloescht = 21,
  SchuelerdateiUmbenennen = 22,  // "#": the student's name
  NameZuLang = 23,
  SchuelerdateiNichtUmbenannt = 24,
  NamenEintragen = 25,
  NamenslisteZuLang = 26,        // "#": the last valid name
  SchuelerdateienAngelegt = 27,  // "#": the count
  NamenslisteAnleitung = 28,
  NamenslisteEinNameProZeile = 29,
  // Class-folder manager.
  KlassenordnerMitFremdenDateien = 30,  // "#": the folder
  FremdeDateienImExplorerLoeschen = 31,
  QuendalDateienLoeschenFrage = 32,
  KlassenordnerLoeschenFrage = 33,   // "#": the folder
  KlassenordnerNichtGeloescht = 34,  // "#": the folder
  KlasseUmbenennen = 35,             // "#": the class
  UmbenennenZielVorhanden = 36,      // "#": the new name
  UmbenennenFehlgeschlagen = 37,
  KlassennameEingeben = 38,
  KlassennameUngueltig = 39,
  KlassenordnerVorhanden = 40,
  AnlegenInternerFehler = 41,
  KlassenordnerNichtAngelegt = 42,  // "#": the path
  NochKeinKlassenordner = 43,
  VerzeichnisLeer = 44,  // "#": the directory
  SchuelerdateiVorhanden = 45,
  KeinAdministrator = 46,
  // Help topics: a heading, then the paragraphs.
  HilfeStart = 50,
  HilfeStart1 = 51,
  HilfeStart2 = 52,
  HilfeStart3 = 53,
  HilfeStart4 = 54,
  HilfeSicherheit = 56,
  HilfeSicherheit1 = 57,
  HilfeSicherheit2 = 58,
  HilfeSicherheit3 = 59,
  HilfeSicherheit4 = 60,
  HilfeEigeneDateien = 62,
  HilfeEigeneDateien1 = 63,
  HilfeEigeneDateien2 = 64,
  HilfeEigeneDateien3 = 65,
  HilfeNamenSperren = 67,
  HilfeNamenSperren1 = 68,
  HilfeNamenSperren2 = 69,
  HilfePasswort = 71,
  HilfePasswort1 = 72,
  HilfePasswort2 = 73,
  HilfePasswort3 = 74,
  HilfeLzkVerzeichnis = 76,
  HilfeLzkVerzeichnis1 = 77,
  HilfeLzkVerzeichnis2 = 78,
  HilfeLzkVerzeichnis3 = 79,
  HilfeLzkVerzeichnis4 = 80,
  HilfeAuswahl = 82,
  HilfeAuswahl1 = 83,
  HilfeAuswahl2 = 84,
  HilfeAuswahl3 = 85,
  HilfeAuswahl4 = 86,
  HilfeKlassenordner = 88,
  HilfeKlassenordner1 = 89,
  HilfeKlassenordner2 = 90,
  HilfeKlassenordner3 = 91,
  HilfeKlassenordner4 = 92,
  HilfeSchuelerdateien = 94,
  HilfeSchuelerdateien1 = 95,
  HilfeSchuelerdateien2 = 96,
  HilfeSchuelerdateien3 = 97,
  HilfeSchuelerdateien4 = 98,
  // Placeholders in the student manager's info field.
  KeinSchuelerAusgewaehlt = 100,
  ZugriffNichtMoeglich = 101,
  UngueltigesDatenformat = 102,
};

// Entry `m` as UTF-8.
std::string_view Meldung(M m);
// Entry i (1..120) as UTF-8, for walking a range of entries; "" outside that range.
std::string_view Meldung(int i);
// Entry `m` as Windows-1252.
AnsiString MeldungAnsi(M m);
// Entry `m` in Windows-1252 with its first "#" replaced by `text`.
AnsiString MeldungMitText(M m, const AnsiString& text);
// Entry `m` in Windows-1252 with its first "#" replaced by the decimal number.
AnsiString MeldungMitZahl(M m, int zahl);
