#pragma once
// What the main window asks and shows around saving its settings, on the
// boxes of Dialoge (no widget): the settings answer with values
// (Einstellungen::SpeichernPruefen, Schreiben), these turn them into the
// questions before and the messages after.

#include "config/Einstellungen.h"
#include "ui/common/Dialoge.h"

enum class Speicherausgang {
  gespeichert,       // the file was written; Geaendert is cleared
  nichtGespeichert,  // refused or failed, and the message was shown
  neuGeladen,        // the edits were dropped and the file read again: show it anew
  abgebrochen        // cancelled at the question: nothing changed, the edits stay
};

namespace Speicherfragen {
// Saves `rec` into the settings' file: refuses with an error box while the
// file could not be read; when the file on disk is no longer what was read,
// asks first with Ueberschreiben, NeuLaden and Abbrechen (Enter, Esc and the
// close box: Abbrechen); then the quiet write test and the write, showing
// their failure.
Speicherausgang Speichern(Platform& platform, Dialoge& dialoge, Einstellungen& einstellungen,
                          const TNetziniRecord& rec);

// Before unsaved changes are left, by closing the program or by changing the
// directory: entry EingabenSpeichern with the buttons Ja, Nein and Abbrechen
// (Enter: Ja; Esc and the close box: Abbrechen). Ja saves (a failed save has
// shown its message; a reload has dropped the edits), Nein leaves the changes
// unsaved and the comparison base takes them; either answers true: go on.
// Abbrechen, at this question or at the question about a file changed by
// another, changes nothing and answers false: stay, with the edits. Without
// changes, asks nothing and answers true.
bool VorDemVerlassen(Platform& platform, Dialoge& dialoge, Einstellungen& einstellungen);
}  // namespace Speicherfragen
