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
#include <optional>
#include <type_traits>
#include <utility>

#include <QString>

#include "common/Fortschritt.h"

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

// How long the window's thread waits for the worker before it goes on
// answering the user: a moment no one notices (or no time at all when a test
// lets the progress show at once).
std::chrono::milliseconds StillWarten();

// The object name of the progress dialog, for tests that press its button.
inline constexpr const char* kFortschrittsdialog = "Fortschrittsdialog";
