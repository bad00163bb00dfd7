#pragma once
// The windows a window under test opens: the program's own set, on the test's
// platform and Fensterdienste, without a main window; each is created when
// first asked for, so a test builds only the window it drives.

#include "ui/Nebenfenster.h"

using Testfenster = Nebenfenster;
