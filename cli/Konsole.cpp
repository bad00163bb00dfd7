/*
 * Provides the real console on the process's own standard streams and a scripted console that
 * reads from a fixed string. Standardkonsole reads lines from std::cin. For hidden input it wraps
 * that same read in a scope guard that switches terminal echo off and restores the saved mode when
 * the guard is destroyed. Skriptkonsole moves a cursor through its string one line at a time.
 */
#include "cli/Konsole.h"

#include <cstdio>
#include <iostream>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#define QN_ISATTY _isatty
#define QN_FILENO _fileno
#else
#include <termios.h>
#include <unistd.h>
#define QN_ISATTY isatty
#define QN_FILENO fileno
#endif

bool Standardkonsole::Terminal() {
  return QN_ISATTY(QN_FILENO(stdin)) && QN_ISATTY(QN_FILENO(stderr));
}

bool Standardkonsole::FortschrittZeigen() { return QN_ISATTY(QN_FILENO(stderr)); }

std::optional<std::string> Standardkonsole::Zeile() {
  std::string zeile;
  if (!std::getline(std::cin, zeile)) return std::nullopt;
  // Dropping a trailing carriage return makes CRLF input read like LF input. An empty line is
  // still answered as an empty string, not as nullopt.
  if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
  return zeile;
}

namespace {

// Switches the terminal's echo off for as long as it lives, and back on.
class OhneEcho {
 public:
#ifdef _WIN32
  OhneEcho() : eingabe_(GetStdHandle(STD_INPUT_HANDLE)) {
    // When standard input is no console, GetConsoleMode fails and aus_ stays false, so the
    // destructor restores nothing.
    if (GetConsoleMode(eingabe_, &alt_))
      aus_ = SetConsoleMode(eingabe_, alt_ & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
  }
  ~OhneEcho() {
    if (aus_) SetConsoleMode(eingabe_, alt_);
  }

 private:
  HANDLE eingabe_;
  DWORD alt_ = 0;
  bool aus_ = false;
#else
  OhneEcho() {
    if (tcgetattr(STDIN_FILENO, &alt_) != 0) return;
    termios neu = alt_;
    neu.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    // ECHONL still echoes the newline, so the cursor moves on after the hidden entry. TCSAFLUSH
    // drops input that was typed but not yet read.
    neu.c_lflag |= ECHONL;
    aus_ = tcsetattr(STDIN_FILENO, TCSAFLUSH, &neu) == 0;
  }
  ~OhneEcho() {
    if (aus_) tcsetattr(STDIN_FILENO, TCSAFLUSH, &alt_);
  }

 private:
  termios alt_{};
  bool aus_ = false;
#endif
 public:
  OhneEcho(const OhneEcho&) = delete;
  OhneEcho& operator=(const OhneEcho&) = delete;
};

}  // namespace

std::optional<std::string> Standardkonsole::Verdeckt() {
  std::optional<std::string> zeile;
  {
    // The inner scope destroys the guard right after the read, so echo is back on before anything
    // else is written.
    const OhneEcho ohneEcho;
    zeile = Zeile();
  }
#ifdef _WIN32
  // The console does not echo the line end either.
  std::fputs("\n", stderr);
#endif
  return zeile;
}

std::optional<std::string> Skriptkonsole::Zeile() {
  if (pos_ >= eingabe_.size()) return std::nullopt;
  std::size_t ende = eingabe_.find('\n', pos_);
  if (ende == std::string::npos) ende = eingabe_.size();
  std::string zeile = eingabe_.substr(pos_, ende - pos_);
  // pos_ steps past the newline. For "a\n", pos_ ends equal to the size, so the next call answers
  // nullopt rather than an empty line. For a last line without a newline, pos_ lands one past the
  // size, which the >= check also treats as the end.
  pos_ = ende + 1;
  if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
  return zeile;
}
