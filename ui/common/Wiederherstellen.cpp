#include "ui/common/Wiederherstellen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <set>

#include "common/Meldungen.h"
#include "common/Namen.h"
#include "common/Protokoll.h"
#include "common/Werkzeugeinstellungen.h"
#include "ui/common/Fensterbau.h"
#include "ui/common/Fensterdienste.h"
#include "ui/common/Texte.h"

namespace T = Wiederherstellungstexte;

namespace {

QString Datum(const Zeitpunkt& z) {
  return QString::asprintf("%02d.%02d.%04d %02d:%02d", z.tag, z.monat, z.jahr, z.stunde, z.minute);
}

// The extension of `datei` with its dot ("" for none).
AnsiString Endung(const AnsiString& datei) {
  const std::size_t punkt = datei.rfind('.');
  return punkt == AnsiString::npos || punkt == 0 ? AnsiString() : datei.substr(punkt);
}

}  // namespace

TWiederherstellen::TWiederherstellen(Platform& platform, Fensterdienste& dienste, QWidget* parent)
    : QDialog(parent), platform_(platform), dienste_(dienste) {
  FesterDialog(this, QStringLiteral("Wiederherstellen"),
               QStringLiteral("Gelöschte Schülerdaten wiederherstellen"));

  Hinweis = new QLabel(this);
  Hinweis->setObjectName(QStringLiteral("Hinweis"));
  Hinweis->setTextFormat(Qt::PlainText);
  Hinweis->setWordWrap(true);
  Hinweis->setText(
      VonAnsi(Einsetzen(T::kWiederherstellenHinweis, Dezimal(Aufbewahrungstage(platform_)))));

  Liste = new QTableWidget(0, 4, this);
  Liste->setObjectName(QStringLiteral("Liste"));
  Liste->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Klasse"),
                                    QStringLiteral("Ursprünglicher Ort"),
                                    QStringLiteral("Gelöscht am")});
  Liste->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Liste->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  Liste->horizontalHeader()->setHighlightSections(false);
  Liste->verticalHeader()->hide();
  Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
  Liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
  Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Liste->setTabKeyNavigation(false);
  Liste->setWordWrap(false);
  Liste->setAccessibleName(QStringLiteral("Gelöschte Dateien"));

  Btn_Wiederherstellen = new QPushButton(QStringLiteral("Wiederherstellen"), this);
  Btn_Wiederherstellen->setObjectName(QStringLiteral("Btn_Wiederherstellen"));
  Btn_Wiederherstellen->setAutoDefault(false);
  Btn_Schliessen = new QPushButton(QStringLiteral("Schließen"), this);
  Btn_Schliessen->setObjectName(QStringLiteral("Btn_Schliessen"));
  Btn_Schliessen->setAutoDefault(false);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(Btn_Wiederherstellen);
  knoepfe->addStretch(1);
  knoepfe->addWidget(Btn_Schliessen);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->addWidget(Hinweis);
  layout->addWidget(Liste, 1);
  layout->addLayout(knoepfe);

  connect(Btn_Wiederherstellen, &QPushButton::clicked, this,
          &TWiederherstellen::AuswahlWiederherstellen);
  connect(Btn_Schliessen, &QPushButton::clicked, this, &QDialog::reject);
  connect(Liste, &QTableWidget::itemSelectionChanged, this, &TWiederherstellen::KnoepfeSetzen);

  setFixedSize(760, 440);
  Auffrischen();
}

void TWiederherstellen::Auffrischen() {
  sicherungen_ = SicherungenLesen(platform_);
  Liste->clearContents();
  Liste->setRowCount(static_cast<int>(sicherungen_.size()));
  for (std::size_t i = 0; i < sicherungen_.size(); ++i) {
    const Sicherung& s = sicherungen_[i];
    const QString zellen[] = {VonAnsi(s.Name()), VonAnsi(s.Klasse()), VonAnsi(s.Verzeichnis()),
                              Datum(s.geloescht)};
    for (int spalte = 0; spalte < 4; ++spalte) {
      auto* zelle = new QTableWidgetItem(zellen[spalte]);
      zelle->setToolTip(zellen[spalte]);
      Liste->setItem(static_cast<int>(i), spalte, zelle);
    }
  }
  if (!sicherungen_.empty()) Liste->selectRow(0);
  KnoepfeSetzen();
}

void TWiederherstellen::KnoepfeSetzen() {
  Btn_Wiederherstellen->setEnabled(!Liste->selectionModel()->selectedRows().isEmpty());
}

bool TWiederherstellen::EinenWiederherstellen(const Sicherung& s) {
  AnsiString datei = s.Dateiname();
  const AnsiString endung = Endung(datei);
  for (;;) {
    AnsiString grund;
    const Wiederherstellung ergebnis = Wiederherstellen(platform_, s, datei, &grund);
    switch (ergebnis) {
      case Wiederherstellung::wiederhergestellt:
        return true;
      case Wiederherstellung::fehlgeschlagen:
        dienste_.Fehler(Einsetzen(T::kNichtWiederhergestellt, s.pfad) + "\r\r" +
                        Einsetzen(T::kGrund, grund));
        return false;
      case Wiederherstellung::ungueltig:
      case Wiederherstellung::vorhanden: {
        const AnsiString vorschlag = datei.substr(0, datei.size() - endung.size());
        // Another name, without the extension, which stays as it was.
        const std::optional<AnsiString> antwort =
            dienste_.Eingabe(Utf8ZuAnsi(T::kWiederherstellenTitel),
                             Einsetzen(ergebnis == Wiederherstellung::vorhanden ? T::kAndererName
                                                                                : T::kNameUngueltig,
                                       s.Verzeichnis() + datei),
                             vorschlag);
        const AnsiString name = antwort ? Trimmen(*antwort) : AnsiString();
        if (name.empty()) return false;  // cancelled: the file is skipped
        datei = name + endung;
        continue;
      }
    }
    return false;
  }
}

void TWiederherstellen::AuswahlWiederherstellen() {
  std::set<int> zeilen;
  for (const QModelIndex& i : Liste->selectionModel()->selectedRows()) zeilen.insert(i.row());
  int zurueck = 0;
  for (const int zeile : zeilen)
    if (EinenWiederherstellen(sicherungen_[static_cast<std::size_t>(zeile)])) ++zurueck;
  wiederhergestellt_ += zurueck;
  dienste_.Info(Einsetzen(T::kWiederhergestellt, Dezimal(zurueck)));
  ProtokollfehlerMelden(dienste_);
  Auffrischen();
}
