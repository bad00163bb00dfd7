/*
 * Builds the restore dialog. The recovery area's entries are read on a worker into sicherungen_,
 * and a four-column table shows one row per entry, so row i stands for sicherungen_[i]. Restoring
 * runs in two passes. First, a worker tries each selected file under its own name. Then, on the UI
 * thread, the user is asked for a new name where the name was taken or unusable, and failures are
 * reported. The count of restored files accumulates in wiederhergestellt_, and the list is read
 * again after each run.
 */
#include "ui/common/Wiederherstellen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>
#include <set>

#include "common/Meldungen.h"
#include "common/Namen.h"
#include "common/Protokoll.h"
#include "common/Werkzeugeinstellungen.h"
#include "ui/common/Fensterbau.h"
#include "ui/common/Fensterdienste.h"
#include "ui/common/Hintergrundarbeit.h"
#include "ui/common/Rueckfragen.h"
#include "ui/common/Texte.h"

namespace {

QString Datum(const Zeitpunkt& z) {
  // Every field is zero-padded, so day 5 and minute 7 appear as 05 and 07.
  return QString::asprintf("%02d.%02d.%04d %02d:%02d", z.tag, z.monat, z.jahr, z.stunde, z.minute);
}

// The extension of `datei` with its dot ("" for none).
AnsiString Endung(const AnsiString& datei) {
  const std::size_t punkt = datei.rfind('.');
  // A dot at index 0 counts as no extension, so ".profile" gives "". For "a.b.txt" the result is
  // ".txt".
  return punkt == AnsiString::npos || punkt == 0 ? AnsiString() : datei.substr(punkt);
}

}  // namespace

TWiederherstellen::TWiederherstellen(Platform& platform, Fensterdienste& dienste, QWidget* parent)
    : QDialog(parent), platform_(platform), dienste_(dienste) {
  FesterDialog(this, QStringLiteral("Wiederherstellen"),
               QStringLiteral("Gelöschte Schülerdaten wiederherstellen"));

  // The hint includes the number of retention days as a decimal.
  Hinweis_ = Text(
      this, "Hinweis",
      VonAnsi(MeldungAnsi(T::WiederherstellenHinweis, {Dezimal(Aufbewahrungstage(platform_))})),
      kPalettenfarbe);
  Hinweis_->setWordWrap(true);

  Liste_ = new QTableWidget(0, 4, this);
  Liste_->setObjectName(QStringLiteral("Liste"));
  Liste_->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Klasse"),
                                     QStringLiteral("Ursprünglicher Ort"),
                                     QStringLiteral("Gelöscht am")});
  Liste_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Every column fits its contents, except the original-location column, which takes the remaining
  // width.
  Liste_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  Liste_->horizontalHeader()->setHighlightSections(false);
  Liste_->verticalHeader()->hide();
  Liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Several rows can be selected; AuswahlWiederherstellen restores all of them.
  Liste_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  Liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Liste_->setTabKeyNavigation(false);
  // Long cells stay on one line. The tooltip set on each cell shows the full text.
  Liste_->setWordWrap(false);
  Liste_->setAccessibleName(QStringLiteral("Gelöschte Dateien"));

  Btn_Wiederherstellen_ =
      Dialogknopf(this, "Btn_Wiederherstellen", QStringLiteral("Wiederherstellen"));
  Btn_Schliessen_ = Dialogknopf(this, "Btn_Schliessen", QStringLiteral("Schließen"));

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(Btn_Wiederherstellen_);
  knoepfe->addStretch(1);
  knoepfe->addWidget(Btn_Schliessen_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->addWidget(Hinweis_);
  layout->addWidget(Liste_, 1);
  layout->addLayout(knoepfe);

  connect(Btn_Wiederherstellen_, &QPushButton::clicked, this,
          &TWiederherstellen::AuswahlWiederherstellen);
  connect(Btn_Schliessen_, &QPushButton::clicked, this, &QDialog::reject);
  connect(Liste_, &QTableWidget::itemSelectionChanged, this, &TWiederherstellen::KnoepfeSetzen);

  setFixedSize(760, 440);
  // The list is filled as soon as the dialog is built.
  Auffrischen();
}

void TWiederherstellen::Auffrischen() {
  // One read per entry: on a file server a worker does it.
  sicherungen_ = ImHintergrund(this, VonUtf8(Meldung(T::WiederherstellenTitel)),
                               [&](Fortschritt&) { return SicherungenLesen(platform_); });
  Liste_->clearContents();
  Liste_->setRowCount(static_cast<int>(sicherungen_.size()));
  for (std::size_t i = 0; i < sicherungen_.size(); ++i) {
    const Sicherung& s = sicherungen_[i];
    const QString zellen[] = {VonAnsi(s.Name()), VonAnsi(s.Klasse()), VonAnsi(s.Verzeichnis()),
                              Datum(s.geloescht)};
    for (int spalte = 0; spalte < 4; ++spalte) {
      auto* zelle = new QTableWidgetItem(zellen[spalte]);
      zelle->setToolTip(zellen[spalte]);
      Liste_->setItem(static_cast<int>(i), spalte, zelle);
    }
  }
  // Selecting the first row enables the restore button. With an empty list, KnoepfeSetzen leaves
  // it disabled.
  if (!sicherungen_.empty()) Liste_->selectRow(0);
  KnoepfeSetzen();
}

void TWiederherstellen::KnoepfeSetzen() {
  Btn_Wiederherstellen_->setEnabled(!Liste_->selectionModel()->selectedRows().isEmpty());
}

bool TWiederherstellen::EinenWiederherstellen(const Sicherung& s, Wiederherstellung ergebnis,
                                              AnsiString grund) {
  // The extension of the original name is kept across every renaming.
  AnsiString datei = s.Dateiname();
  const AnsiString endung = Endung(datei);
  // Each new name is tried again with Wiederherstellen, and its result goes through the same
  // switch. This repeats until the file is restored, the restore fails or the user cancels.
  for (;;) {
    switch (ergebnis) {
      case Wiederherstellung::wiederhergestellt:
        return true;
      case Wiederherstellung::fehlgeschlagen:
        // The path and the reason are joined by two CR line breaks.
        dienste_.Fehler(MeldungAnsi(T::NichtWiederhergestellt, {s.pfad}) + "\r\r" +
                        MeldungAnsi(T::Grund, {grund}));
        return false;
      case Wiederherstellung::ungueltig:
      case Wiederherstellung::vorhanden: {
        // The suggestion is the current name without its extension: "Aufsatz.txt" suggests
        // "Aufsatz".
        const AnsiString vorschlag = datei.substr(0, datei.size() - endung.size());
        // Another name, without the extension, which stays as it was.
        const std::optional<AnsiString> antwort = dienste_.Eingabe(
            MeldungAnsi(T::WiederherstellenTitel),
            MeldungAnsi(ergebnis == Wiederherstellung::vorhanden ? T::WiederherstellenAndererName
                                                                 : T::WiederherstellenNameUngueltig,
                        {s.Verzeichnis() + datei}),
            vorschlag);
        // A cancelled dialog and an answer that is empty after trimming both end with the file not
        // restored.
        const AnsiString name = antwort ? Trimmen(*antwort) : AnsiString();
        if (name.empty()) return false;  // cancelled: the file is skipped
        // Entering "Aufsatz2" tries "Aufsatz2.txt". grund is cleared so that a new failure reports
        // only its own reason.
        datei = name + endung;
        grund.clear();
        ergebnis = Wiederherstellen(platform_, s, datei, &grund);
        continue;
      }
    }
    // Reached only for a result that no case of the switch handles.
    return false;
  }
}

void TWiederherstellen::AuswahlWiederherstellen() {
  // The std::set orders the row numbers, so files are tried in list order, each only once.
  std::set<int> zeilen;
  for (const QModelIndex& i : Liste_->selectionModel()->selectedRows()) zeilen.insert(i.row());
  std::vector<const Sicherung*> auswahl;
  // These pointers into sicherungen_ stay valid because Auffrischen, which replaces the vector,
  // runs only after both passes.
  for (const int zeile : zeilen) auswahl.push_back(&sicherungen_[static_cast<std::size_t>(zeile)]);
  // Every file under its own name first, on a worker (on a file server each
  // takes a moment), stoppable between files; the questions for a name that
  // is taken come after, here. An entry not reached stays in the list.
  struct Versuch {
    Wiederherstellung ergebnis;
    AnsiString grund;
  };
  // An entry stays empty when the worker was stopped before reaching it. Such entries are skipped
  // in the second pass.
  std::vector<std::optional<Versuch>> versuche(auswahl.size());
  HintergrundAusfuehren(this, VonUtf8(Meldung(T::WiederherstellenTitel)), [&](Fortschritt& f) {
    const Protokoll::Sammlung protokoll(platform_);
    // One Wiederherstellungslauf handles the whole selection, and each file is tried under its own
    // Dateiname.
    Wiederherstellungslauf lauf(platform_, auswahl);
    // The stop request is checked before each file, so a stop takes effect between files.
    for (std::size_t i = 0; i < auswahl.size() && !SollAufhoeren(&f); ++i) {
      FortschrittMelden(&f, i, auswahl.size(), auswahl[i]->pfad);
      Versuch v;
      v.ergebnis = lauf.Wiederherstellen(*auswahl[i], auswahl[i]->Dateiname(), &v.grund);
      versuche[i] = std::move(v);
    }
  });
  // Counts only the files restored in this run, whether on the first try or after a new name.
  int zurueck = 0;
  {
    const Protokoll::Sammlung protokoll(platform_);
    for (std::size_t i = 0; i < auswahl.size(); ++i)
      if (versuche[i] &&
          EinenWiederherstellen(*auswahl[i], versuche[i]->ergebnis, versuche[i]->grund))
        ++zurueck;
  }
  wiederhergestellt_ += zurueck;
  // The count is reported even when it is zero. After that come any change-log error and a fresh
  // read of the recovery area.
  dienste_.Info(MeldungAnsi(T::Wiederhergestellt, {Dezimal(zurueck)}));
  ProtokollfehlerMelden(dienste_);
  Auffrischen();
}
