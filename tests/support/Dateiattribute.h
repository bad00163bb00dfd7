#pragma once
// What the tests set up on disk beside the platform, on either system.

#include <filesystem>

// Makes the file read-only as the platform understands it: mode 0444
// (POSIX), the read-only attribute (Windows).
void SchreibschutzSetzen(const std::filesystem::path& pfad);
// The last modification `minuten` minutes back (a symbolic link itself, not
// what it points to, where the system can).
void Zurueckdatieren(const std::filesystem::path& pfad, int minuten);
