// What the student manager does to the chosen students (delete, move,
// rename): each runs as one operation off the window's thread; the window
// asks before and shows the result after.
#include "ui/students/Schueler.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "common/Meldungen.h"
#include "common/Protokoll.h"
#include "platform/Codec.h"
#include "students/Schuelerdatei.h"
#include "students/Schuelerverwaltung.h"
#include "students/Verschieben.h"
#include "ui/common/Fensterbau.h"
#include "ui/common/Fensterdienste.h"
#include "ui/common/Hintergrundarbeit.h"
#include "ui/common/Klassenwahl.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/Programmfenster.h"
#include "ui/common/Readme.h"
#include "ui/common/Rueckfragen.h"
#include "ui/common/Schriften.h"
#include "ui/common/Texte.h"
#include "ui/common/Wiederherstellen.h"
#include "ui/common/Zugang.h"
#include "ui/students/NeueSchueler.h"

// One selected student is deleted here; several go to MehrereLoeschen with a single question for
// all.
void TFSchueler::AusgewaehltenLoeschen() {
  if (!SchuelerGewaehlt()) return;
  if (const std::vector<AnsiString> namen = GewaehlteNamen(); namen.size() > 1) {
    MehrereLoeschen(namen);
    return;
  }
  const AnsiString name = namen_[GewaehlteZeile()];
  if (!dienste_.Frage(MeldungAnsi(T::LoeschenEinenFrage, {name}), false)) return;
  // The file goes into the recovery area first; without a copy it stays,
  // and the message says why.
  AnsiString meldung;
  // ImHintergrund runs the deletion off the window's thread and returns its result; on failure
  // meldung holds the reason shown next.
  const bool geloescht = ImHintergrund(
      this, QStringLiteral("Schülerdatei löschen"),
      [&](Fortschritt&) { return SchuelerdateiLoeschen(platform_, pfad_, name, &meldung); });
  if (!geloescht) dienste_.Info(meldung);
  ProtokollfehlerMelden(dienste_);
  // The directory is listed again either way, so the grid matches the files.
  SchuelerLaden(pfad_);
  ZusammenfassungZeigen();
}

void TFSchueler::MehrereLoeschen(const std::vector<AnsiString>& namen) {
  if (!dienste_.Frage(MeldungAnsi(T::LoeschenMehrereFrage, {Dezimal(namen.size())}), false)) return;
  // Each through the one-file deletion, so every safeguard of it applies.
  AnsiString fehler;
  // Names not tried because of a stop. Example: 5 names and a stop before the third (i = 2) leaves
  // 3 untouched.
  std::size_t unberuehrt = 0;
  HintergrundAusfuehren(this, QStringLiteral("Schülerdateien löschen"), [&](Fortschritt& f) {
    const Protokoll::Sammlung protokoll(platform_);
    for (std::size_t i = 0; i < namen.size(); ++i) {
      if (SollAufhoeren(&f)) {
        unberuehrt = namen.size() - i;
        break;
      }
      FortschrittMelden(&f, i, namen.size(), namen[i]);
      // Each failed name is appended after "\r" and four spaces, and the loop goes on with the
      // next name.
      if (!SchuelerdateiLoeschen(platform_, pfad_, namen[i])) fehler += "\r    " + namen[i];
    }
  });
  if (!fehler.empty()) dienste_.Info(MeldungAnsi(T::NichtGeloescht) + fehler);
  // A stop gives its own message with the count left untouched, after the list of failures.
  if (unberuehrt > 0) dienste_.Info(MeldungAnsi(T::LoeschenAbgebrochen, {Dezimal(unberuehrt)}));
  SchuelerLaden(pfad_);
  ZusammenfassungZeigen();
}

void TFSchueler::AusgewaehlteVerschieben() {
  const std::vector<AnsiString> namen = GewaehlteNamen();
  if (namen.empty()) return;
  // The offered classes depend on art_, the kind of folder set by SchuelerLaden.
  const std::vector<Zielklasse> ziele = Zielklassen(platform_, pfad_, art_);
  if (ziele.empty()) {
    dienste_.Info(MeldungAnsi(T::KeineZielklasse));
    return;
  }
  std::vector<AnsiString> klassen;
  for (const Zielklasse& ziel : ziele) klassen.push_back(ziel.name);
  TKlassenwahl wahl(MeldungAnsi(T::ZielklasseWaehlen, {Dezimal(namen.size())}), klassen, this);
  if (dienste_.ZeigeModal(wahl) != QDialog::Accepted) return;
  const int gewaehlt = wahl.Gewaehlt();
  // A choice outside the list of targets ends here without moving anything.
  if (gewaehlt < 0 || gewaehlt >= static_cast<int>(ziele.size())) return;
  const AnsiString& ziel = ziele[gewaehlt].pfad;
  const Verschiebebericht bericht =
      ImHintergrund(this, QStringLiteral("Schülerdateien verschieben"), [&](Fortschritt& f) {
        return SchuelerdateienVerschieben(platform_, pfad_, ziel, namen, &f);
      });
  // The list is read again before the report, so the window behind the message already shows what
  // is left.
  SchuelerLaden(pfad_);
  ZusammenfassungZeigen();
  // klassen was built from ziele in the same order, so the index names the chosen class.
  dienste_.Info(VerschiebeMeldung(bericht, klassen[gewaehlt]));
}

void TFSchueler::AusgewaehltenUmbenennen() {
  if (!SchuelerGewaehlt()) return;
  const int zeile = GewaehlteZeile();
  const AnsiString aktuell = namen_[zeile];
  AnsiString vorschlag = aktuell;
  // On a name that is too long or already taken, the question comes again with the last entry as
  // its suggestion.
  for (;;) {
    const std::optional<AnsiString> antwort = dienste_.Eingabe(
        "Umbenennen", MeldungAnsi(M::SchuelerdateiUmbenennen, {aktuell}), vorschlag);
    if (!antwort) return;
    // The entry is cleaned before the rename, and that cleaned name is the one that is checked and
    // stored.
    const AnsiString neu = UmbenennEingabeBereinigen(*antwort);
    const Umbenennergebnis ergebnis = ImHintergrund(
        this, QStringLiteral("Schülerdatei umbenennen"),
        [&](Fortschritt&) { return SchuelerdateiUmbenennen(platform_, pfad_, aktuell, neu); });
    switch (ergebnis) {
      case Umbenennergebnis::unveraendert:
        // An unchanged name ends the loop without any message.
        return;
      case Umbenennergebnis::zuLang:
        dienste_.Info(MeldungAnsi(M::NameZuLang));
        vorschlag = neu;
        continue;
      case Umbenennergebnis::vorhanden:
        dienste_.Info(MeldungAnsi(M::SchuelerdateiVorhanden));
        vorschlag = neu;
        continue;
      case Umbenennergebnis::ungueltig:
      case Umbenennergebnis::fehlgeschlagen:
        dienste_.Info(MeldungAnsi(M::SchuelerdateiNichtUmbenannt));
        return;
      case Umbenennergebnis::umbenannt:
        // The list is not read again: the row keeps its place.
        namen_[zeile] = neu;
        SListe_->item(zeile, 0)->setText(VonAnsi(neu));
        ZusammenfassungZeigen();
        ProtokollfehlerMelden(dienste_);
        return;
    }
    return;
  }
}
