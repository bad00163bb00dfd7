/*
 * Turns the settings' save checks and results into questions and messages on the Dialoge boxes.
 * Speichern first checks the file on disk. A read error ends with an error box, and a changed file
 * asks whether to overwrite, reload or cancel. Only after that do the write test and the write
 * run. VorDemVerlassen asks about unsaved changes and calls Speichern for yes; every outcome but a
 * cancel lets the caller go on.
 */
#include "ui/config/Speicherfragen.h"

#include "common/Meldungen.h"
#include "platform/Codec.h"
#include "ui/common/Rueckfragen.h"

namespace Speicherfragen {

Speicherausgang Speichern(Platform& platform, Dialoge& dialoge, Einstellungen& einstellungen,
                          const TNetziniRecord& rec) {
  const Speicherpruefung pruefung = einstellungen.SpeichernPruefen(platform);
  if (pruefung == Speicherpruefung::lesefehler) {
    dialoge.Fehler(einstellungen.PruefungText(pruefung));
    return Speicherausgang::nichtGespeichert;
  }
  // Every check result other than frei and lesefehler reaches this question before anything is
  // written.
  if (pruefung != Speicherpruefung::frei) {
    // The indices follow the order of the three button texts passed to Wahl.
    enum { kUeberschreiben, kNeuLaden, kAbbrechen };
    const int antwort = dialoge.Wahl(
        einstellungen.PruefungText(pruefung),
        {MeldungAnsi(T::Ueberschreiben), MeldungAnsi(T::NeuLaden), MeldungAnsi(T::Abbrechen)},
        kAbbrechen, kAbbrechen);
    if (antwort == kAbbrechen) {
      // Nothing happens: a later comparison still sees the edits as changes.
      einstellungen.SpeichernAbbrechen();
      return Speicherausgang::abgebrochen;
    }
    if (antwort == kNeuLaden) {
      einstellungen.NeuLaden(platform);
      return Speicherausgang::neuGeladen;
    }
  }
  if (!SchreibzugriffTesten(platform, dialoge, einstellungen.Speicherordner(), true))
    return Speicherausgang::nichtGespeichert;
  if (const Inischreibung schreibung = einstellungen.Schreiben(platform, rec); !schreibung) {
    dialoge.Info(NetziniSchreibfehler(schreibung));
    return Speicherausgang::nichtGespeichert;
  }
  return Speicherausgang::gespeichert;
}

bool VorDemVerlassen(Platform& platform, Dialoge& dialoge, Einstellungen& einstellungen) {
  if (!einstellungen.Geaendert()) return true;
  enum { kJa, kNein, kAbbrechen };
  const int antwort = dialoge.Wahl(
      MeldungAnsi(M::EingabenSpeichern),
      {MeldungAnsi(T::Ja), MeldungAnsi(T::Nein), MeldungAnsi(T::Abbrechen)}, kJa, kAbbrechen);
  if (antwort == kAbbrechen) return false;
  if (antwort == kNein) {
    einstellungen.UngespeichertBelassen();
    return true;
  }
  return Speichern(platform, dialoge, einstellungen, einstellungen.Werte()) !=
         Speicherausgang::abgebrochen;
}

}  // namespace Speicherfragen
