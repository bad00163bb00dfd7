#pragma once
// The directory tree of the main window without a widget: where a typed or
// clicked path leads, the chain of directories from the root down to it and
// its sub-directories, in the manner of a classic directory list box.

#include <vector>

#include "platform/Pfad.h"
#include "platform/Platform.h"

// Paths are normalised by NormalisierterPfad (platform/Pfad.h).

// The directory above `pfad` (a normalised path); the root for the root.
AnsiString Elternverzeichnis(const AnsiString& pfad);

// The directory a choice of `pfad` leads to: `pfad` normalised against the
// process's current directory; a missing directory gives way to its nearest
// existing parent.
AnsiString VorhandenesVerzeichnis(Platform& platform, const AnsiString& pfad);

struct Kettenglied {
  AnsiString name;  // as shown: the root, then each directory's own name
  AnsiString pfad;  // normalised
};
// The root and every directory down to `verzeichnis` (normalised), in order.
std::vector<Kettenglied> Verzeichniskette(const AnsiString& verzeichnis);

// The visible sub-directories of `verzeichnis`, sorted ignoring ASCII case;
// names equal but for case both stay, in byte order.
std::vector<AnsiString> Unterverzeichnisse(Platform& platform, const AnsiString& verzeichnis);

// The roots the drive selector offers.
std::vector<AnsiString> Laufwerksliste(Platform& platform);
// The index in `laufwerke` of the drive holding `verzeichnis`: the one whose
// root is the longest leading part of it; -1 when none does.
int LaufwerkVon(const std::vector<AnsiString>& laufwerke, const AnsiString& verzeichnis);
