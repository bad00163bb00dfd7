#pragma once
// The real platform of the system the program is built for: what the
// program, the sample-data tool, the benchmarks and the tests construct when
// they mean the machine itself.

#ifdef _WIN32
#include "platform/WindowsPlatform.h"
using Systemplattform = WindowsPlatform;
#else
#include "platform/PosixPlatform.h"
using Systemplattform = PosixPlatform;
#endif
