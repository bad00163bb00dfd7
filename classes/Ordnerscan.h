#pragma once
// Looking into one directory of the student-data tree (never below it):
// sorting its entries into five kinds, deleting the program's own files,
// counting the student files.

#include "common/Dialoge.h"
#include "platform/Platform.h"

struct Scanergebnis {
  int LZK_Count = 0;
  int Ini_Count = 0;
  int USR_Count = 0;
  int Sonstige_Count = 0;
  int Dir_Count = 0;
  AnsiString Status;  // the status text, CR line breaks
};

// Scans `pfad` (with or without a final separator) into `ergebnis`; returns
// LZK_Count. A directory that cannot be listed counts as empty.
int GetLZKFiles(Platform& platform, const AnsiString& pfad, Scanergebnis& ergebnis);
// Deletes every LZK, INI and USR file directly in `pfad` and shows one
// message with how many of how many were deleted.
void DelLZKFiles(Platform& platform, Dialoge& dialoge, const AnsiString& pfad);
// Number of student files directly in `pfad`; 0 when it cannot be listed.
int AnzahlLZKFiles(Platform& platform, const AnsiString& pfad);
