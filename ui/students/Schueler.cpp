/*
 * Builds the student manager window and keeps its grid and summary in step with one directory. The
 * constructor creates the bar, band, list and info area, lays them out and wires the signals.
 * SchuelerLaden asks liste_ for the names on a worker; the grid is filled at once, or later
 * through ListeNachgereicht, with a placeholder row from ListeWartet and a delayed progress dialog
 * meanwhile. namen_ mirrors the grid rows and is never left empty here: one empty name means no
 * student, which SchuelerGewaehlt tests. ZusammenfassungZeigen sets the buttons and reads the
 * selected student's summary through zusammenfassung_.
 */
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

namespace {

// A long path has no blanks to wrap at: let the label break it after each
// separator (a zero-width space there), so no part of it is cut off.
QString UmbrechbarerPfad(QString text) {
  // Each separator gets a U+200B after it, which draws nothing but is a line-break opportunity for
  // word wrap; a path A<sep>B<sep>C may then wrap after either separator.
  text.replace(QChar(kTrenner), QString(QChar(kTrenner)) + QChar(0x200B));
  return text;
}

// One text line per summary entry, joined by newlines with none after the last; an empty vector
// gives an empty text.
QString ZeilenText(const std::vector<AnsiString>& zeilen) {
  QStringList teile;
  teile.reserve(static_cast<qsizetype>(zeilen.size()));
  for (const AnsiString& zeile : zeilen) teile.push_back(VonAnsi(zeile));
  return teile.join(QChar('\n'));
}

}  // namespace

// The parts are created before Anordnen, which places them by their pointers, and Verbinden comes
// last because it connects widgets that must already exist.
TFSchueler::TFSchueler(Platform& platform, Fensterdienste& dienste, Programmfenster& fenster,
                       QWidget* parent)
    : QDialog(parent), platform_(platform), dienste_(dienste), fenster_(fenster) {
  FesterDialog(this, QStringLiteral("FSchueler"), QStringLiteral("Schülerdaten verwalten"));
  setAutoFillBackground(true);
  Faerben(this, QPalette::Window, QColor(192, 220, 192));
  QWidget* leiste = LeisteAnlegen();
  QWidget* band = BandAnlegen();
  ListeAnlegen();
  AuskunftAnlegen();
  Anordnen(leiste, band);
  Verbinden();
  // The fixed size overrides whatever size FesterDialog may have set, so the layout works within
  // 720 by 500.
  setFixedSize(720, 500);
  // The list takes the keyboard first: arrows choose a student at once.
  SListe_->setFocus();
}

QWidget* TFSchueler::LeisteAnlegen() {
  // The bar across the top: closing on the left, help on the right.
  QWidget* leiste = Flaeche(this, QStringLiteral("Leiste"), QColor(176, 206, 176));
  Button1_ = Dialogknopf(leiste, "Button1", QStringLiteral("Schließen"));
  Label14_ = Link(leiste, "Label14", QStringLiteral("Hilfe"), false);
  Label_Wiederherstellen_ =
      Link(leiste, "Label_Wiederherstellen",
           QStringLiteral("Gelöschte Schülerdaten wiederherstellen ..."), false);
  auto* leistenLayout = new QHBoxLayout(leiste);
  leistenLayout->setContentsMargins(10, 6, 14, 6);
  leistenLayout->addWidget(Button1_);
  leistenLayout->addStretch(1);
  leistenLayout->addWidget(Label_Wiederherstellen_);
  leistenLayout->addSpacing(16);
  leistenLayout->addWidget(Label14_);
  return leiste;
}

QWidget* TFSchueler::BandAnlegen() {
  // The band that names the directory.
  QWidget* band = Flaeche(this, QStringLiteral("Band"), QColor(232, 244, 232));
  Label1_ = Text(band, "Label1", QStringLiteral("Schülerverwaltung"), kPalettenfarbe);
  Label1_->setWordWrap(true);
  Label1_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Fett(Label1_);
  auto* bandLayout = new QVBoxLayout(band);
  bandLayout->setContentsMargins(10, 6, 10, 6);
  bandLayout->addWidget(Label1_);
  return band;
}

void TFSchueler::ListeAnlegen() {
  // One row with an empty item from the start, matching namen_'s single empty name before any
  // directory is loaded.
  SListe_ = new QTableWidget(1, 1, this);
  SListe_->setObjectName(QStringLiteral("SListe"));
  SListe_->setHorizontalHeaderLabels({QStringLiteral("Name")});
  SListe_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  SListe_->horizontalHeader()->setSectionsClickable(false);
  SListe_->horizontalHeader()->setHighlightSections(false);
  SListe_->verticalHeader()->hide();
  SListe_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Ctrl and Shift select several students for deleting or moving at once.
  SListe_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Names are never edited in place; a rename goes through S_Umbenennen and the file.
  SListe_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the table for the next control instead of moving between cells.
  SListe_->setTabKeyNavigation(false);
  SListe_->setWordWrap(false);
  SListe_->setShowGrid(false);
  // Row height is the font height plus 8 pixels, so rows follow the font rather than a fixed pixel
  // size.
  SListe_->verticalHeader()->setDefaultSectionSize(SListe_->fontMetrics().height() + 8);
  SListe_->setItem(0, 0, new QTableWidgetItem);
  SListe_->setAccessibleName(QStringLiteral("Schüler"));

  S_Neu_ = Dialogknopf(this, "S_Neu", QStringLiteral("Jetzt neue Schülerdateien anlegen ..."));
}

void TFSchueler::AuskunftAnlegen() {
  Label2_ = Text(this, "Label2", QStringLiteral("Informationen zum ausgewählten Schüler:"),
                 kPalettenfarbe);
  SchuelerInfo_ = new QPlainTextEdit(this);
  SchuelerInfo_->setObjectName(QStringLiteral("SchuelerInfo"));
  SchuelerInfo_->setReadOnly(true);
  SchuelerInfo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  SchuelerInfo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  SchuelerInfo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  SchuelerInfo_->setAccessibleName(Label2_->text());
  Label2_->setBuddy(SchuelerInfo_);

  S_Umbenennen_ = Dialogknopf(this, "S_Umbenennen", QStringLiteral("Umbenennen"));
  S_Loeschen_ = Dialogknopf(this, "S_Loeschen", QStringLiteral("Löschen"));
  Faerben(S_Loeschen_, QPalette::ButtonText, QColor(200, 0, 0));
  S_Verschieben_ = Dialogknopf(this, "S_Verschieben", VonUtf8(Meldung(T::VerschiebenNach)));
}

void TFSchueler::Anordnen(QWidget* leiste, QWidget* band) {
  auto* links = new QVBoxLayout;
  links->setSpacing(8);
  links->addWidget(SListe_, 1);
  links->addWidget(S_Neu_);
  auto* rechts = new QVBoxLayout;
  rechts->setSpacing(6);
  rechts->addWidget(Label2_);
  rechts->addWidget(SchuelerInfo_, 1);
  rechts->addSpacing(4);
  rechts->addWidget(S_Umbenennen_);
  rechts->addWidget(S_Loeschen_);
  rechts->addWidget(S_Verschieben_);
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
}

void TFSchueler::Verbinden() {
  connect(Button1_, &QPushButton::clicked, this, &QDialog::reject);
  connect(Label14_, &LinkLabel::clicked, this, &TFSchueler::SchuelerdateienHilfeZeigen);
  connect(Label_Wiederherstellen_, &LinkLabel::clicked, this, &TFSchueler::WiederherstellenOeffnen);
  // Both signals lead to AuswahlZeigen, which drops the second of a pair that concerns the same
  // row.
  connect(SListe_, &QTableWidget::currentCellChanged, this, [this] { AuswahlZeigen(); });
  // Ctrl+click changes the selection without moving to another row, and a
  // click moves the current row before it selects.
  connect(SListe_, &QTableWidget::itemSelectionChanged, this, [this] { AuswahlZeigen(); });
  Label14_->setAccessibleDescription(HilfeBeschreibung(QStringLiteral("Schülerdateien")));
  Label_Wiederherstellen_->setAccessibleDescription(
      QStringLiteral("Zeigt die gelöschten Dateien und legt sie an ihren Ort zurück"));
  // F1 anywhere in the window opens the same help topic as the Hilfe link.
  F1Hilfe(this, [this](QWidget*) { SchuelerdateienHilfeZeigen(); });
  connect(S_Neu_, &QPushButton::clicked, this, &TFSchueler::NeueSchuelerOeffnen);
  connect(S_Umbenennen_, &QPushButton::clicked, this, &TFSchueler::AusgewaehltenUmbenennen);
  connect(S_Loeschen_, &QPushButton::clicked, this, &TFSchueler::AusgewaehltenLoeschen);
  connect(S_Verschieben_, &QPushButton::clicked, this, &TFSchueler::AusgewaehlteVerschieben);
}

// Everything from an earlier listing is reset first: a wanted name, the waiting and aborted flags,
// the progress dialog and any summary still pending.
void TFSchueler::SchuelerLaden(const AnsiString& pfad) {
  Label1_->setText(UmbrechbarerPfad(VonAnsi(MeldungAnsi(M::SchuelerdateienImVerzeichnis, {pfad}))));
  // MitTrenner makes Pfad() end with a separator whether or not the caller gave one.
  pfad_ = MitTrenner(pfad);
  gewuenscht_.clear();
  listeWartet_ = false;
  listeAbgebrochen_ = false;
  FortschrittSchliessen();
  zusammenfassung_.Verwerfen();
  // A local disk answers at once, and the rows are there when this returns.
  const bool sofort = liste_.Fragen(
      [&platform = platform_, pfad = pfad_] { return SchuelerNamenLesen(platform, pfad); },
      [this](std::vector<AnsiString> namen) { ListeNachgereicht(std::move(namen)); });
  // Fragen returned false: the answer has not come, so listeWartet_ tells ListeNachgereicht that
  // it must also close the progress, apply a wanted name and refresh the summary.
  if (sofort) return;
  listeWartet_ = true;
  ListeWartet(VonUtf8(Meldung(T::SchuelerlisteWirdGelesen)));
  // When the timer fires, the dialog is only built if the list is still being read, none exists
  // yet and the window is visible; otherwise an answer, Abbrechen or closing came first.
  QTimer::singleShot(FortschrittAnzeigenNach(), this, [this] {
    if (!liste_.Offen() || fortschritt_ || !isVisible()) return;
    fortschritt_ = new QProgressDialog(this);
    fortschritt_->setObjectName(kFortschrittsdialog);
    fortschritt_->setWindowTitle(QStringLiteral("Schülerliste lesen"));
    fortschritt_->setLabelText(QStringLiteral("Schülerliste lesen\n") + VonAnsi(pfad_));
    fortschritt_->setCancelButtonText(VonUtf8(Meldung(T::Abbrechen)));
    // Neither auto close nor auto reset: the dialog stays until FortschrittSchliessen removes it.
    fortschritt_->setAutoClose(false);
    fortschritt_->setAutoReset(false);
    fortschritt_->setMinimumDuration(0);
    fortschritt_->setMinimumWidth(420);
    // A listing is one call: the bar only shows that it goes on.
    fortschritt_->setRange(0, 0);
    // Abbrechen in the dialog drops the pending listing through ListeAbbrechen.
    connect(fortschritt_, &QProgressDialog::canceled, this, &TFSchueler::ListeAbbrechen);
    fortschritt_->show();
  });
}

void TFSchueler::ListeFuellen(std::vector<AnsiString> namen) {
  // The row numbers change, so a remembered summary row would match by chance; -1 makes the next
  // AuswahlZeigen read afresh.
  zusammenfassungZeile_ = -1;
  namen_ = std::move(namen);
  // No names become one empty name: row 0 always exists and SchuelerGewaehlt reports no student.
  // Example: a directory without student files gives namen_ = {""} and one blank row.
  if (namen_.empty()) namen_.emplace_back();

  // Filling the grid moves the current cell; the callers refresh the summary once.
  const QSignalBlocker sperre(SListe_);
  SListe_->clearContents();
  SListe_->setRowCount(static_cast<int>(namen_.size()));
  for (std::size_t i = 0; i < namen_.size(); ++i)
    SListe_->setItem(static_cast<int>(i), 0, new QTableWidgetItem(VonAnsi(namen_[i])));
  SListe_->setCurrentCell(0, 0);
  SListe_->scrollToTop();
}

void TFSchueler::ListeWartet(const QString& text) {
  zusammenfassungZeile_ = -1;
  // One empty name, so SchuelerGewaehlt is false and ZusammenfassungZeigen below disables the
  // buttons.
  namen_ = {AnsiString()};
  const QSignalBlocker sperre(SListe_);
  SListe_->clearContents();
  SListe_->setRowCount(1);
  // Shown, but nothing to choose.
  auto* zeile = new QTableWidgetItem(text);
  // Enabled but not selectable: the text is readable, yet no row can be chosen as a student.
  zeile->setFlags(Qt::ItemIsEnabled);
  zeile->setForeground(SListe_->palette().brush(QPalette::Disabled, QPalette::Text));
  SListe_->setItem(0, 0, zeile);
  SListe_->setCurrentCell(0, 0);
  // The summary takes its reason from liste_ and listeAbgebrochen_, so it says either that the
  // list is being read or that reading was stopped.
  ZusammenfassungZeigen();
}

void TFSchueler::ListeNachgereicht(std::vector<AnsiString> namen) {
  ListeFuellen(std::move(namen));
  // When Fragen answered at once, this callback ran before SchuelerLaden set listeWartet_, so it
  // returns here and leaves selection and summary to the callers.
  if (!std::exchange(listeWartet_, false)) return;
  // Late: the window refreshes what the callers refreshed without it.
  FortschrittSchliessen();
  // A name given to Zeigen while the list was still read is selected now and cleared.
  if (!gewuenscht_.empty()) NameWaehlen(std::exchange(gewuenscht_, AnsiString()));
  ZusammenfassungZeigen();
}

void TFSchueler::ListeAbbrechen() {
  // Closing the window calls this each time; with nothing being read there is nothing to drop.
  if (!liste_.Offen()) return;
  liste_.Verwerfen();
  listeWartet_ = false;
  listeAbgebrochen_ = true;
  gewuenscht_.clear();
  FortschrittSchliessen();
  // An empty placeholder row; with listeAbgebrochen_ set, its summary says the reading was
  // stopped.
  ListeWartet(QString());
}

void TFSchueler::FortschrittSchliessen() {
  if (!fortschritt_) return;
  fortschritt_->hide();
  // deleteLater rather than delete, because this also runs from the dialog's own canceled signal
  // through ListeAbbrechen.
  fortschritt_->deleteLater();
  fortschritt_ = nullptr;
}

void TFSchueler::NameWaehlen(const AnsiString& name) {
  // The exact spelling first; only when it is missing does a name differing only in case match.
  auto zeile = std::find(namen_.begin(), namen_.end(), name);
  if (zeile == namen_.end())
    zeile = std::find_if(namen_.begin(), namen_.end(),
                         [&](const AnsiString& n) { return GleichOhneFall(n, name); });
  if (zeile == namen_.end()) return;
  // The signals stay blocked: callers refresh the summary themselves, once.
  const QSignalBlocker sperre(SListe_);
  SListe_->setCurrentCell(static_cast<int>(zeile - namen_.begin()), 0);
  SListe_->scrollToItem(SListe_->currentItem());
}

void TFSchueler::SchuelerLaden(const AnsiString& pfad, Ordnerart art) {
  art_ = art;
  SchuelerLaden(pfad);
}

void TFSchueler::Zeigen(const AnsiString& pfad, Ordnerart art) {
  // When the data folder does not answer, nothing is loaded and the window stays hidden.
  if (!DatenordnerAntwortet(platform_, dienste_, pfad)) return;
  SchuelerLaden(pfad, art);
  dienste_.ZeigeModal(*this);
}

void TFSchueler::Zeigen(const AnsiString& pfad, Ordnerart art, const AnsiString& name) {
  if (!DatenordnerAntwortet(platform_, dienste_, pfad)) return;
  SchuelerLaden(pfad, art);
  // While the list is still read the row does not exist yet, so the name waits in gewuenscht_ for
  // ListeNachgereicht.
  if (liste_.Offen())
    gewuenscht_ = name;
  else
    NameWaehlen(name);
  dienste_.ZeigeModal(*this);
}

int TFSchueler::GewaehlteZeile() const {
  // Ctrl+click may leave one row selected that is not the current one: the
  // selection is what the user means.
  const QModelIndexList auswahl = SListe_->selectionModel()->selectedRows();
  const int zeile = auswahl.size() == 1 ? auswahl.front().row() : SListe_->currentRow();
  // Any row outside namen_ falls back to row 0. Example: no selection and currentRow -1 give 0,
  // the first name.
  return zeile >= 0 && zeile < static_cast<int>(namen_.size()) ? zeile : 0;
}

// namen_ is never empty, so namen_[0] is valid; two or more rows, or one row with a name, mean a
// student is listed.
bool TFSchueler::SchuelerGewaehlt() const { return namen_.size() > 1 || !namen_[0].empty(); }

std::vector<AnsiString> TFSchueler::GewaehlteNamen() const {
  if (!SchuelerGewaehlt()) return {};
  QModelIndexList zeilen = SListe_->selectionModel()->selectedRows();
  // With zero or one selected row, the name comes from GewaehlteZeile, so a current row without a
  // selection still counts.
  if (zeilen.size() <= 1) return {namen_[GewaehlteZeile()]};
  // selectedRows is not promised in row order, so the names are sorted by row to follow the list.
  std::sort(zeilen.begin(), zeilen.end(),
            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  std::vector<AnsiString> namen;
  for (const QModelIndex& zeile : zeilen)
    if (zeile.row() < static_cast<int>(namen_.size())) namen.push_back(namen_[zeile.row()]);
  return namen;
}

// Example: clicking row 3 emits currentCellChanged and itemSelectionChanged; the first call
// records row 3 and reads its summary, the second finds 3 equal to zusammenfassungZeile_ and
// returns.
void TFSchueler::AuswahlZeigen() {
  // One choice moves the current row and the selection, one signal each: the
  // summary in hand is not read again.
  if (SchuelerGewaehlt() && SListe_->selectionModel()->selectedRows().size() <= 1 &&
      GewaehlteZeile() == zusammenfassungZeile_)
    return;
  ZusammenfassungZeigen();
}

void TFSchueler::ZusammenfassungZeigen() {
  // Only the single-student path below sets a row again, so after none or several selected the
  // next AuswahlZeigen always refreshes.
  zusammenfassungZeile_ = -1;
  const bool gewaehlt = SchuelerGewaehlt();
  S_Umbenennen_->setEnabled(gewaehlt);
  S_Loeschen_->setEnabled(gewaehlt);
  S_Verschieben_->setEnabled(gewaehlt);
  S_Neu_->setText(VonUtf8(Meldung(M::NeueSchuelerdateienAnlegen)));
  if (!gewaehlt) {
    zusammenfassung_.Verwerfen();
    // The reason for an empty summary: the list is still read, its reading was stopped, or simply
    // no student.
    const std::string_view grund = liste_.Offen()      ? Meldung(T::ZusammenfassungWirdGelesen)
                                   : listeAbgebrochen_ ? Meldung(T::SchuelerlisteAbgebrochen)
                                                       : Meldung(M::KeinSchuelerAusgewaehlt);
    SchuelerInfo_->setPlainText(QStringLiteral("\n") + VonUtf8(grund));
    S_Umbenennen_->setText(QStringLiteral("Umbenennen"));
    S_Loeschen_->setText(QStringLiteral("Löschen"));
    return;
  }
  // Several students: rename is off, and the delete button and the info area name the count, with
  // the names below in list order.
  if (const std::vector<AnsiString> namen = GewaehlteNamen(); namen.size() > 1) {
    zusammenfassung_.Verwerfen();
    const AnsiString anzahl = Dezimal(namen.size());
    S_Umbenennen_->setEnabled(false);
    S_Umbenennen_->setText(QStringLiteral("Umbenennen"));
    S_Loeschen_->setText(VonAnsi(MeldungAnsi(T::LoeschenMehrere, {anzahl})));
    QString info = QStringLiteral("\n") + VonAnsi(MeldungAnsi(T::MehrereAusgewaehlt, {anzahl})) +
                   QStringLiteral("\n");
    for (const AnsiString& n : namen) info += QStringLiteral("\n") + VonAnsi(n);
    SchuelerInfo_->setPlainText(info);
    return;
  }
  // Recorded before the read starts, so AuswahlZeigen treats a summary in progress as already
  // shown.
  zusammenfassungZeile_ = GewaehlteZeile();
  const AnsiString& name = namen_[zusammenfassungZeile_];
  const QString angezeigt = OhneKuerzel(VonAnsi(name));
  S_Umbenennen_->setText(QStringLiteral("Umbenennen: ") + angezeigt);
  S_Loeschen_->setText(QStringLiteral("Löschen: ") + angezeigt);
  // A summary that comes after another row was chosen is dropped.
  const bool sofort =
      zusammenfassung_.Fragen([&platform = platform_, pfad = pfad_,
                               name] { return SchuelerInfoLesen(platform, pfad, name); },
                              [this](const std::vector<AnsiString>& zeilen) {
                                // Runs only for the latest request; an answer for a row chosen
                                // earlier is dropped.
                                SchuelerInfo_->setPlainText(ZeilenText(zeilen));
                              });
  // Until the answer comes, the info area says that the summary is being read.
  if (!sofort)
    SchuelerInfo_->setPlainText(QStringLiteral("\n") +
                                VonUtf8(Meldung(T::ZusammenfassungWirdGelesen)));
}

void TFSchueler::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only shows caused by the program, not by the window system (such as restoring a minimized
  // window), rebuild the summary.
  if (!event->spontaneous()) ZusammenfassungZeigen();
}

void TFSchueler::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  // Likewise only a real close drops a list still being read.
  if (!event->spontaneous()) ListeAbbrechen();
}

void TFSchueler::NeueSchuelerOeffnen() {
  TFNeueSchueler& neue = fenster_.NeueSchueler();
  // An existing "klasse.txt" prefills the list; without one the list keeps what it held.
  if (std::optional<Klassentext> liste = KlasseTxtLesen(platform_, pfad_)) neue.ListeSetzen(*liste);
  // The target directory is set after the list, and the window opens modally.
  neue.ZielordnerSetzen(pfad_);
  dienste_.ZeigeModal(neue);
  // After that window closes, the directory is listed again, as new files may now exist.
  SchuelerLaden(pfad_);
  ZusammenfassungZeigen();
}

void TFSchueler::WiederherstellenOeffnen() {
  TWiederherstellen fenster(platform_, dienste_, this);
  dienste_.ZeigeModal(fenster);
  // Nothing restored: the listing and summary are left as they were.
  if (!fenster.EtwasWiederhergestellt()) return;
  SchuelerLaden(pfad_);
  ZusammenfassungZeigen();
}

void TFSchueler::SchuelerdateienHilfeZeigen() {
  // The same topic as the F1 key and the Hilfe link.
  fenster_.Hilfe().Zeigen(QStringLiteral("Schülerdateien"));
}
