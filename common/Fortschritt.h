#pragma once
// Long work (a scan of every class, creating a list of students, moving,
// restoring, a search over many folders) runs off the window's thread and is
// watched through this: the operation reports how far it got and asks,
// between entries, whether it should stop. An operation never stops in the
// middle of an entry, so every entry is either done or untouched.
//
// Operations take a `Fortschritt*`; null means nobody watches and nothing
// stops early.

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>

#include "platform/AnsiString.h"
#include "platform/Platform.h"

struct Fortschrittsstand {
  std::size_t erledigt = 0;
  std::size_t gesamt = 0;  // 0 while the total is not known yet
  AnsiString was;          // the entry in hand (Windows-1252), may be empty
};

// Safe to report from one thread and to read and stop from another.
class Fortschritt {
 public:
  void Melden(std::size_t erledigt, std::size_t gesamt, const AnsiString& was = {}) {
    std::lock_guard<std::mutex> sperre(mutex_);
    stand_ = Fortschrittsstand{erledigt, gesamt, was};
  }
  Fortschrittsstand Stand() const {
    std::lock_guard<std::mutex> sperre(mutex_);
    return stand_;
  }
  void Abbrechen() { abbrechen_.store(true, std::memory_order_relaxed); }
  bool Abgebrochen() const { return abbrechen_.load(std::memory_order_relaxed); }

 private:
  mutable std::mutex mutex_;
  Fortschrittsstand stand_;
  std::atomic<bool> abbrechen_{false};
};

inline void FortschrittMelden(Fortschritt* fortschritt, std::size_t erledigt, std::size_t gesamt,
                              const AnsiString& was = {}) {
  if (fortschritt) fortschritt->Melden(erledigt, gesamt, was);
}

inline bool SollAufhoeren(const Fortschritt* fortschritt) {
  return fortschritt && fortschritt->Abgebrochen();
}

// Platform::Auflisten that ends between two entries once `fortschritt` asks
// to stop (the caller tells by SollAufhoeren): a large directory on a file
// server is not read to its end for a count nobody waits for any more.
inline Ergebnis AuflistenBisHalt(Platform& platform, const AnsiString& pfad,
                                 const std::function<void(const Verzeichniseintrag&)>& besuch,
                                 const Fortschritt* fortschritt) {
  if (!fortschritt) return platform.Auflisten(pfad, besuch);
  struct Halt {};
  try {
    return platform.Auflisten(pfad, [&](const Verzeichniseintrag& eintrag) {
      if (fortschritt->Abgebrochen()) throw Halt{};
      besuch(eintrag);
    });
  } catch (const Halt&) {
    return {};
  }
}
