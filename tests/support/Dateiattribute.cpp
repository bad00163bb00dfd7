#include "support/Dateiattribute.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#endif

void SchreibschutzSetzen(const std::filesystem::path& pfad) {
#ifdef _WIN32
  const DWORD a = GetFileAttributesW(pfad.c_str());
  if (a != INVALID_FILE_ATTRIBUTES) SetFileAttributesW(pfad.c_str(), a | FILE_ATTRIBUTE_READONLY);
#else
  chmod(pfad.c_str(), 0444);
#endif
}

void Zurueckdatieren(const std::filesystem::path& pfad, int minuten) {
#ifdef _WIN32
  std::error_code ec;
  std::filesystem::last_write_time(
      pfad, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(minuten), ec);
#else
  struct timespec zeiten[2];
  clock_gettime(CLOCK_REALTIME, &zeiten[0]);
  zeiten[0].tv_sec -= minuten * 60;
  zeiten[1] = zeiten[0];
  utimensat(AT_FDCWD, pfad.c_str(), zeiten, AT_SYMLINK_NOFOLLOW);
#endif
}
