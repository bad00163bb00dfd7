#pragma once
// Whether the tests run as a Windows program under Wine on Linux (where the
// Linux tools and fonts are at hand too).

#ifdef _WIN32
#include <windows.h>

inline bool UnterWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}
#else
inline bool UnterWine() { return false; }
#endif
