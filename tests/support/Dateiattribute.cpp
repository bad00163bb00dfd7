/*
 * Sets up the file attributes tests need, read-only marking and backdated modification times, with
 * one code path per platform.
 */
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
  // A read-only file takes no new time: the attribute goes for a moment.
  const DWORD a = GetFileAttributesW(pfad.c_str());
  const bool nurLesen = a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY);
  if (nurLesen) SetFileAttributesW(pfad.c_str(), a & ~DWORD(FILE_ATTRIBUTE_READONLY));
  std::error_code ec;
  std::filesystem::last_write_time(
      pfad, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(minuten), ec);
  // Puts back the attributes read before, read-only included; a failure of last_write_time only
  // lands in ec.
  if (nurLesen) SetFileAttributesW(pfad.c_str(), a);
#else
  struct timespec zeiten[2];
  clock_gettime(CLOCK_REALTIME, &zeiten[0]);
  // Both access and modification times move back: minuten 5 takes 300 seconds off the current
  // time.
  zeiten[0].tv_sec -= minuten * 60;
  zeiten[1] = zeiten[0];
  // AT_SYMLINK_NOFOLLOW changes a symbolic link itself; errors are ignored.
  utimensat(AT_FDCWD, pfad.c_str(), zeiten, AT_SYMLINK_NOFOLLOW);
#endif
}
