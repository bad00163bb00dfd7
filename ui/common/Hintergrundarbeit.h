#pragma once
// Long work on a worker thread while the windows keep answering: they repaint
// and can be moved, but no input reaches them until the work is over (so no
// second change starts in the middle of the first, and no window closes under
// it). Work that takes longer than a moment shows a progress dialog with what
// is being done and "Abbrechen", which asks the work to stop after the entry
// in hand (see common/Fortschritt.h).
//
// Work that is over within a few tens of milliseconds (a local disk, the
// tests) returns without running the event loop at all, exactly as if it had
// been called directly.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

#include <QString>

#include "common/Fortschritt.h"

class QObject;
class QWidget;

// Runs `arbeit(fortschritt)` on a worker thread and returns when it has
// returned; an exception it throws is thrown here again. `fenster` owns the
// progress dialog, `titel` is its caption. The work must not touch widgets.
void HintergrundAusfuehren(QWidget* fenster, const QString& titel,
                           const std::function<void(Fortschritt&)>& arbeit);

// The same for work that answers something: its answer.
template <typename Arbeit>
auto ImHintergrund(QWidget* fenster, const QString& titel, Arbeit&& arbeit) {
  using Antwort = std::invoke_result_t<Arbeit&, Fortschritt&>;
  if constexpr (std::is_void_v<Antwort>) {
    HintergrundAusfuehren(fenster, titel, arbeit);
  } else {
    std::optional<Antwort> antwort;
    HintergrundAusfuehren(fenster, titel,
                          [&](Fortschritt& fortschritt) { antwort.emplace(arbeit(fortschritt)); });
    return std::move(*antwort);
  }
}

// How long work runs before the progress dialog shows (half a second unless
// a test sets another); the old value.
std::chrono::milliseconds FortschrittAnzeigenNach(std::chrono::milliseconds nach);
// The value in force.
std::chrono::milliseconds FortschrittAnzeigenNach();

// How long the window's thread may simply wait for work it started on a
// worker of its own before it shows that the work goes on: work over by then
// (a local disk) shows its result at once, without a flicker. The same
// moment HintergrundAusfuehren waits before it runs the event loop.
std::chrono::milliseconds StillWarten();

// Work whose answer a window shows when it arrives, while the window goes
// on answering its user (the counts of a status line, the scan of the
// selected folder): unlike HintergrundAusfuehren, nothing waits for it and
// no input is held back. The work answers what to show, which runs on the
// window's thread; a newer start, Anhalten or the end of the window stop
// the work between two entries and drop its answer.
class Hintergrundauftrag {
 public:
  using Anzeige = std::function<void()>;

  // Answers are delivered to `fenster`'s thread and dropped with it; a
  // member of `fenster` (it must not end before `fenster` does).
  explicit Hintergrundauftrag(QObject* fenster) : fenster_(fenster) {}
  ~Hintergrundauftrag() { Anhalten(); }
  Hintergrundauftrag(const Hintergrundauftrag&) = delete;
  Hintergrundauftrag& operator=(const Hintergrundauftrag&) = delete;

  // Stops the work running and runs `arbeit(halt)` on a worker; the work
  // asks `halt` between entries. With `warten`, work over within
  // StillWarten() is shown at once and Starten answers true; else the
  // caller shows that it runs and the answer follows from the event loop.
  // The work must not touch widgets; it must not throw.
  bool Starten(std::function<Anzeige(const Fortschritt& halt)> arbeit, bool warten = true);
  // Stops the work running (if any), waits for its worker and drops its answer.
  void Anhalten();
  // True while an answer is awaited.
  bool Laeuft() const { return lauf_ != nullptr; }
  // Waits for the work running and shows its answer (for tests and
  // measurements: the windows' own flows never wait).
  void Abwarten();

 private:
  struct Lauf;
  void Zeigen(const std::shared_ptr<Lauf>& lauf);

  QObject* fenster_;
  std::thread arbeiter_;
  std::shared_ptr<Lauf> lauf_;
};

// The object name of the progress dialog, for tests that press its button.
inline constexpr const char* kFortschrittsdialog = "Fortschrittsdialog";
