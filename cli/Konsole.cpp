#include "cli/Konsole.h"

#include <cstdio>
#include <iostream>

#ifdef _WIN32
#include <io.h>
#define QN_ISATTY _isatty
#define QN_FILENO _fileno
#else
#include <unistd.h>
#define QN_ISATTY isatty
#define QN_FILENO fileno
#endif

bool Standardkonsole::Terminal() {
  return QN_ISATTY(QN_FILENO(stdin)) && QN_ISATTY(QN_FILENO(stderr));
}

std::optional<std::string> Standardkonsole::Zeile() {
  std::string zeile;
  if (!std::getline(std::cin, zeile)) return std::nullopt;
  if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
  return zeile;
}

std::optional<std::string> Skriptkonsole::Zeile() {
  if (pos_ >= eingabe_.size()) return std::nullopt;
  std::size_t ende = eingabe_.find('\n', pos_);
  if (ende == std::string::npos) ende = eingabe_.size();
  std::string zeile = eingabe_.substr(pos_, ende - pos_);
  pos_ = ende + 1;
  if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
  return zeile;
}
