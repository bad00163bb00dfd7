#pragma once
// Long work's progress for a person at a terminal: one line on standard
// error, rewritten in place ("\r"), from half a second on, and wiped when the
// work is over. Scripts, whose standard error is no terminal, never see it.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include "common/Fortschritt.h"

class Fortschrittszeile {
 public:
  // Shows `was` (UTF-8) and the work's progress on `fehler` when `zeigen`,
  // after `nach`; does nothing otherwise.
  Fortschrittszeile(std::ostream& fehler, std::string was, bool zeigen,
                    std::chrono::milliseconds nach);
  ~Fortschrittszeile();
  Fortschrittszeile(const Fortschrittszeile&) = delete;
  Fortschrittszeile& operator=(const Fortschrittszeile&) = delete;

  // What the work reports to.
  Fortschritt* Beobachter() { return &fortschritt_; }

 private:
  void Zeigen(const Fortschrittsstand& stand);

  std::ostream& fehler_;
  const std::string was_;
  Fortschritt fortschritt_;
  std::mutex mutex_;
  std::condition_variable signal_;
  bool ende_ = false;
  bool faellig_ = false;    // the line is due (the delay has passed)
  std::size_t breite_ = 0;  // characters on the line now, to wipe them
  std::thread zeichner_;
};
