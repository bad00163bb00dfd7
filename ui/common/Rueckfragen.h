#pragma once
// What several windows ask and show around the same operations, on the
// boxes of Dialoge (no widget): the operations answer with values, these
// turn them into the questions before and the messages after.

#include "platform/Platform.h"
#include "ui/common/Dialoge.h"

// Shows the message about a change log that could not be written, once per
// run (Protokoll::FehlerAbholen), in an error box: the windows call it after
// each change they make.
void ProtokollfehlerMelden(Dialoge& dialoge);

// The directory write test (TesteSchreibzugriff) with its boxes: offers to
// create a missing directory (Yes preset), then shows a failure, and the
// success message unless `leise`. True when the test file could be created.
bool SchreibzugriffTesten(Platform& platform, Dialoge& dialoge, const AnsiString& verzeichnis,
                          bool leise);

// The first look at the student-data folder `verzeichnis` before a window
// works there, bounded by Netzwartezeit (VerzeichnisErreichbar): false,
// after showing T::AntwortetNicht, when no answer came in time; true
// otherwise (a missing folder too, which the caller handles as before).
bool DatenordnerAntwortet(Platform& platform, Dialoge& dialoge, const AnsiString& verzeichnis);
