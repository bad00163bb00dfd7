#include "ui/students/Schueler.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/Meldungen.h"
#include "platform/Codec.h"
#include "students/Schuelerdatei.h"
#include "students/Schuelerverwaltung.h"
#include "ui/common/Fensterbau.h"
#include "ui/common/Fensterdienste.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/Programmfenster.h"
#include "ui/common/Readme.h"
#include "ui/common/Schriften.h"
#include "ui/common/Texte.h"
#include "ui/common/Zugang.h"
#include "ui/students/NeueSchueler.h"

namespace {

// A long path has no blanks to wrap at: let the label break it after each
// separator (a zero-width space there), so no part of it is cut off.
QString UmbrechbarerPfad(QString text) {
  text.replace(QChar(kTrenner), QString(QChar(kTrenner)) + QChar(0x200B));
  return text;
}

QString ZeilenText(const std::vector<AnsiString>& zeilen) {
  QStringList teile;
  teile.reserve(static_cast<qsizetype>(zeilen.size()));
  for (const AnsiString& zeile : zeilen) teile.push_back(VonAnsi(zeile));
  return teile.join(QChar('\n'));
}

}  // namespace

TFSchueler::TFSchueler(Platform& platform, Fensterdienste& dienste, Programmfenster& fenster,
                       QWidget* parent)
    : QDialog(parent), platform_(platform), dienste_(dienste), fenster_(fenster) {
  FesterDialog(this, QStringLiteral("FSchueler"), QStringLiteral("Schülerdaten verwalten"));
  setAutoFillBackground(true);
  Faerben(this, QPalette::Window, QColor(192, 220, 192));

  // The bar across the top: closing on the left, help on the right.
  QWidget* leiste = Flaeche(this, QStringLiteral("Leiste"), QColor(176, 206, 176));
  Button1 = new QPushButton(QStringLiteral("Schließen"), leiste);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setAutoDefault(false);
  Label14 = new LinkLabel(QStringLiteral("Hilfe"), leiste);
  Label14->setObjectName(QStringLiteral("Label14"));
  auto* leistenLayout = new QHBoxLayout(leiste);
  leistenLayout->setContentsMargins(10, 6, 14, 6);
  leistenLayout->addWidget(Button1);
  leistenLayout->addStretch(1);
  leistenLayout->addWidget(Label14);

  // The band that names the directory.
  QWidget* band = Flaeche(this, QStringLiteral("Band"), QColor(232, 244, 232));
  Label1 = new QLabel(QStringLiteral("Schülerverwaltung"), band);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setTextFormat(Qt::PlainText);
  Label1->setWordWrap(true);
  Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Fett(Label1);
  auto* bandLayout = new QVBoxLayout(band);
  bandLayout->setContentsMargins(10, 6, 10, 6);
  bandLayout->addWidget(Label1);

  SListe = new QTableWidget(1, 1, this);
  SListe->setObjectName(QStringLiteral("SListe"));
  SListe->setHorizontalHeaderLabels({QStringLiteral("Name")});
  SListe->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  SListe->horizontalHeader()->setSectionsClickable(false);
  SListe->horizontalHeader()->setHighlightSections(false);
  SListe->verticalHeader()->hide();
  SListe->setSelectionBehavior(QAbstractItemView::SelectRows);
  SListe->setSelectionMode(QAbstractItemView::SingleSelection);
  SListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SListe->setTabKeyNavigation(false);
  SListe->setWordWrap(false);
  SListe->setShowGrid(false);
  SListe->verticalHeader()->setDefaultSectionSize(SListe->fontMetrics().height() + 8);
  SListe->setItem(0, 0, new QTableWidgetItem);
  SListe->setAccessibleName(QStringLiteral("Schüler"));

  S_Neu = new QPushButton(QStringLiteral("Jetzt neue Schülerdateien anlegen ..."), this);
  S_Neu->setObjectName(QStringLiteral("S_Neu"));
  S_Neu->setAutoDefault(false);

  Label2 = new QLabel(QStringLiteral("Informationen zum ausgewählten Schüler:"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  SchuelerInfo = new QPlainTextEdit(this);
  SchuelerInfo->setObjectName(QStringLiteral("SchuelerInfo"));
  SchuelerInfo->setReadOnly(true);
  SchuelerInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
  SchuelerInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  SchuelerInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  SchuelerInfo->setAccessibleName(Label2->text());
  Label2->setBuddy(SchuelerInfo);

  S_Umbenennen = new QPushButton(QStringLiteral("Umbenennen"), this);
  S_Umbenennen->setObjectName(QStringLiteral("S_Umbenennen"));
  S_Umbenennen->setAutoDefault(false);
  S_Loeschen = new QPushButton(QStringLiteral("Löschen"), this);
  S_Loeschen->setObjectName(QStringLiteral("S_Loeschen"));
  S_Loeschen->setAutoDefault(false);
  Faerben(S_Loeschen, QPalette::ButtonText, QColor(200, 0, 0));

  auto* links = new QVBoxLayout;
  links->setSpacing(8);
  links->addWidget(SListe, 1);
  links->addWidget(S_Neu);
  auto* rechts = new QVBoxLayout;
  rechts->setSpacing(6);
  rechts->addWidget(Label2);
  rechts->addWidget(SchuelerInfo, 1);
  rechts->addSpacing(4);
  rechts->addWidget(S_Umbenennen);
  rechts->addWidget(S_Loeschen);
  auto* inhalt = new QHBoxLayout;
  inhalt->setContentsMargins(12, 10, 12, 12);
  inhalt->setSpacing(16);
  inhalt->addLayout(links, 2);
  inhalt->addLayout(rechts, 3);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(leiste);
  layout->addWidget(band);
  layout->addLayout(inhalt, 1);

  connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
  connect(Label14, &LinkLabel::clicked, this, &TFSchueler::SchuelerdateienHilfeZeigen);
  connect(SListe, &QTableWidget::currentCellChanged, this, [this] { ZusammenfassungZeigen(); });
  Label14->setAccessibleDescription(HilfeBeschreibung(QStringLiteral("Schülerdateien")));
  F1Hilfe(this, [this](QWidget*) { SchuelerdateienHilfeZeigen(); });
  connect(S_Neu, &QPushButton::clicked, this, &TFSchueler::NeueSchuelerOeffnen);
  connect(S_Umbenennen, &QPushButton::clicked, this, &TFSchueler::AusgewaehltenUmbenennen);
  connect(S_Loeschen, &QPushButton::clicked, this, &TFSchueler::AusgewaehltenLoeschen);

  setFixedSize(720, 500);
  // The list takes the keyboard first: arrows choose a student at once.
  SListe->setFocus();
}

void TFSchueler::SetSchuelerVerwaltung(const AnsiString& pfad) {
  Label1->setText(UmbrechbarerPfad(VonAnsi(MeldungMitText(M::SchuelerdateienImVerzeichnis, pfad))));
  SchuelerPfad = MitTrenner(pfad);
  namen_ = SchuelerNamenLesen(platform_, SchuelerPfad);
  if (namen_.empty()) namen_.emplace_back();

  // Filling the grid moves the current cell; the callers refresh the summary once.
  const QSignalBlocker sperre(SListe);
  SListe->clearContents();
  SListe->setRowCount(static_cast<int>(namen_.size()));
  for (std::size_t i = 0; i < namen_.size(); ++i)
    SListe->setItem(static_cast<int>(i), 0, new QTableWidgetItem(VonAnsi(namen_[i])));
  SListe->setCurrentCell(0, 0);
  SListe->scrollToTop();
}

void TFSchueler::Zeigen(const AnsiString& pfad) {
  SetSchuelerVerwaltung(pfad);
  dienste_.ZeigeModal(*this);
}

int TFSchueler::GewaehlteZeile() const {
  const int zeile = SListe->currentRow();
  return zeile >= 0 && zeile < static_cast<int>(namen_.size()) ? zeile : 0;
}

bool TFSchueler::SchuelerGewaehlt() const { return namen_.size() > 1 || !namen_[0].empty(); }

void TFSchueler::ZusammenfassungZeigen() {
  const bool gewaehlt = SchuelerGewaehlt();
  S_Umbenennen->setEnabled(gewaehlt);
  S_Loeschen->setEnabled(gewaehlt);
  S_Neu->setText(VonUtf8(Meldung(M::NeueSchuelerdateienAnlegen)));
  if (!gewaehlt) {
    SchuelerInfo->setPlainText(QStringLiteral("\n") + VonUtf8(Meldung(M::KeinSchuelerAusgewaehlt)));
    S_Umbenennen->setText(QStringLiteral("Umbenennen"));
    S_Loeschen->setText(QStringLiteral("Löschen"));
    return;
  }
  const AnsiString& name = namen_[GewaehlteZeile()];
  const QString angezeigt = OhneKuerzel(VonAnsi(name));
  S_Umbenennen->setText(QStringLiteral("Umbenennen: ") + angezeigt);
  S_Loeschen->setText(QStringLiteral("Löschen: ") + angezeigt);
  SchuelerInfo->setPlainText(ZeilenText(SchuelerInfoLesen(platform_, SchuelerPfad, name)));
}

void TFSchueler::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) ZusammenfassungZeigen();
}

void TFSchueler::AusgewaehltenLoeschen() {
  if (!SchuelerGewaehlt()) return;
  const AnsiString name = namen_[GewaehlteZeile()];
  if (!dienste_.Frage(
          Utf8ZuAnsi("Möchten Sie die Schülerdatei \"") + name + Utf8ZuAnsi("\" wirklich löschen?"),
          false))
    return;
  if (!SchuelerdateiLoeschen(platform_, SchuelerPfad, name))
    dienste_.Info(MeldungAnsi(M::SchuelerdateiNichtGeloescht));
  SetSchuelerVerwaltung(SchuelerPfad);
  ZusammenfassungZeigen();
}

void TFSchueler::AusgewaehltenUmbenennen() {
  if (!SchuelerGewaehlt()) return;
  const int zeile = GewaehlteZeile();
  const AnsiString aktuell = namen_[zeile];
  AnsiString vorschlag = aktuell;
  for (;;) {
    const std::optional<AnsiString> antwort = dienste_.Eingabe(
        "Umbenennen", MeldungMitText(M::SchuelerdateiUmbenennen, aktuell), vorschlag);
    if (!antwort) return;
    const AnsiString neu = UmbenennEingabeBereinigen(*antwort);
    switch (SchuelerdateiUmbenennen(platform_, SchuelerPfad, aktuell, neu)) {
      case Umbenennergebnis::unveraendert:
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
        SListe->item(zeile, 0)->setText(VonAnsi(neu));
        ZusammenfassungZeigen();
        return;
    }
    return;
  }
}

void TFSchueler::NeueSchuelerOeffnen() {
  TFNeueSchueler& neue = fenster_.NeueSchueler();
  if (std::optional<Klassentext> liste = KlasseTxtLesen(platform_, SchuelerPfad))
    neue.ListeSetzen(*liste);
  neue.setNeueSchueler(SchuelerPfad);
  dienste_.ZeigeModal(neue);
  SetSchuelerVerwaltung(SchuelerPfad);
  ZusammenfassungZeigen();
}

void TFSchueler::SchuelerdateienHilfeZeigen() {
  fenster_.Hilfe().Zeigen(QStringLiteral("Schülerdateien"));
}
