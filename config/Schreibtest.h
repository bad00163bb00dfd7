#pragma once
// The directory write test: creates and deletes "$quendtmp.tmp" in the
// directory, offers to create a missing directory, and tells the user the
// outcome (the success message only when `leise` is false).

#include "common/Dialoge.h"
#include "platform/Platform.h"

// True when the test file could be created.
bool TesteSchreibzugriff(Platform& platform, Dialoge& dialoge, const AnsiString& verzeichnis,
                         bool leise);
