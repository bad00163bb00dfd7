/*
 * Edits a list of student names, one per line, and previews what each line would become against
 * the files already in the target folder. It can also save the list as klasse.txt, take names from
 * a file through TNamensimport, and create the student files on a worker with progress.
 * ZielordnerSetzen sets the folder and reads its stock, which the preview compares against until
 * ListeAnlegen reads it again after creating files. Each edit shows the save button and restarts a
 * 150 ms single-shot timer, so the preview is rebuilt once typing pauses. A viewport resize limits
 * the name column again.
 */
#include "ui/students/NeueSchueler.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Meldungen.h"
#include "platform/Codec.h"
#include "ui/common/Fensterbau.h"
#include "ui/common/Fensterdienste.h"
#include "ui/common/Hintergrundarbeit.h"
#include "ui/common/Rueckfragen.h"
#include "ui/common/Texte.h"
#include "ui/students/Namensimport.h"

namespace {

// The preview's cells: a text wider than its column goes on over further
// lines, broken at a blank where there is one, else anywhere (a long name
// has none), so every state and every name is readable in full without
// scrolling sideways.
class Umbruchzellen : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The room between the text and the cell's sides.
  static constexpr int kRand = 3;

  // The style draws the cell's background with the text cleared; the text is then drawn here with
  // Umbruch, so a name without blanks also breaks mid-word.
  void paint(QPainter* maler, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QWidget* w = opt.widget;
    (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &opt, maler, w);
    maler->save();
    maler->setFont(opt.font);
    maler->setPen(opt.palette.color(QPalette::Text));
    // Inset by kRand on each side, the same room sizeHint subtracts, so the lines painted match
    // the lines counted.
    maler->drawText(QRectF(opt.rect.adjusted(kRand, 0, -kRand, 0)), text, Umbruch());
    maler->restore();
  }

  // The width is the unwrapped text plus margins. The height counts the wrapped lines at the
  // cell's current width. Example: 300 px of text in a 200 px column leaves 194 px of room, so two
  // lines are likely, giving 2 × lineSpacing + 4. With no width known, platz ≤ 0 and one line is
  // assumed.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QFontMetrics fm(opt.font);
    const int breite = fm.horizontalAdvance(opt.text);
    const int platz = option.rect.width() - 2 * kRand;
    const int zeilen = platz > 0 && breite > platz ? Zeilen(opt.text, opt.font, platz) : 1;
    return {breite + 2 * kRand, zeilen * fm.lineSpacing() + 4};
  }

 private:
  static QTextOption Umbruch() {
    QTextOption umbruch(Qt::AlignLeft | Qt::AlignVCenter);
    umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return umbruch;
  }
  // Lays the text out with the same option paint uses and counts the lines at `breite`; the result
  // is at least 1.
  static int Zeilen(const QString& text, const QFont& schrift, int breite) {
    QTextLayout satz(text, schrift);
    satz.setTextOption(Umbruch());
    satz.beginLayout();
    int zeilen = 0;
    for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
      zeile.setLineWidth(breite);
      ++zeilen;
    }
    satz.endLayout();
    return std::max(1, zeilen);
  }
};

}  // namespace

// A coloured band on top, the input grid below taking all the remaining height; the window keeps a
// fixed 960×480.
TFNeueSchueler::TFNeueSchueler(Platform& platform, Fensterdienste& dienste, QWidget* parent)
    : QDialog(parent), platform_(platform), dienste_(dienste) {
  FesterDialog(this, QStringLiteral("FNeueSchueler"),
               QStringLiteral("Neue Schülerdateien anlegen"));
  QWidget* band = BandAnlegen();
  EingabeAnlegen();
  QGridLayout* raster = EingabeAnordnen();
  VorschauAnlegen(raster);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(band);
  layout->addLayout(raster, 1);

  Verbinden();
  setFixedSize(960, 480);
}

QWidget* TFNeueSchueler::BandAnlegen() {
  QWidget* band = Flaeche(this, QStringLiteral("Band"), QColor(255, 248, 220));
  // Empty until ZielordnerSetzen gives it the instructions.
  Label1_ = Text(band, "Label1", QString(), kPalettenfarbe);
  Label1_->setWordWrap(true);
  auto* bandLayout = new QVBoxLayout(band);
  bandLayout->setContentsMargins(12, 8, 12, 8);
  bandLayout->addWidget(Label1_);
  return band;
}

void TFNeueSchueler::EingabeAnlegen() {
  Memo1_ = new QPlainTextEdit(this);
  Memo1_->setObjectName(QStringLiteral("Memo1"));
  // No wrapping, so each visual line stays one line of the list as typed.
  Memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab moves the focus; the event filter turns Ctrl+Tab into a typed tab.
  Memo1_->setTabChangesFocus(true);
  Memo1_->installEventFilter(this);
  Memo1_->setAccessibleName(QStringLiteral("Namen der Schüler"));

  Btn_Neu_ = Dialogknopf(this, "Btn_Neu", QStringLiteral("Neue Schülerdateien jetzt anlegen"));
  Btn_Liste_ = Knopf(this, "Btn_Liste", QStringLiteral("Liste speichern"));
  // Hiding the button must not move the others.
  QSizePolicy listePolitik = Btn_Liste_->sizePolicy();
  listePolitik.setRetainSizeWhenHidden(true);
  Btn_Liste_->setSizePolicy(listePolitik);
  Btn_Close_ = Dialogknopf(this, "Btn_Close", QStringLiteral("Schließen"));
  // As wide as "Liste speichern" is measured before it stops being pressed by Enter.
  Btn_Close_->setMinimumWidth(Btn_Liste_->sizeHint().width());
  Btn_Liste_->setAutoDefault(false);
  Btn_Import_ = Dialogknopf(this, "Btn_Import", VonUtf8(Meldung(T::AusDateiEinlesen)));
}

QGridLayout* TFNeueSchueler::EingabeAnordnen() {
  auto* raster = new QGridLayout;
  raster->setContentsMargins(12, 10, 12, 12);
  raster->setHorizontalSpacing(16);
  raster->setVerticalSpacing(10);
  raster->addWidget(Memo1_, 0, 0);
  // Both buttons share a cell, one at its top and one at its bottom, with the editor's height
  // between them.
  raster->addWidget(Btn_Liste_, 0, 1, Qt::AlignBottom);
  raster->addWidget(Btn_Import_, 0, 1, Qt::AlignTop);
  raster->addWidget(Btn_Neu_, 1, 0);
  raster->addWidget(Btn_Close_, 2, 1, Qt::AlignRight | Qt::AlignBottom);
  raster->setRowStretch(0, 1);
  raster->setColumnStretch(0, 1);
  return raster;
}

// The preview spans all three grid rows of the third column and stretches like the editor.
void TFNeueSchueler::VorschauAnlegen(QGridLayout* raster) {
  // The preview on the right: one row per line of the list.
  LblVorschau_ = Text(this, "LblVorschau", VonUtf8(Meldung(T::VorschauTitel)), kPalettenfarbe);
  Vorschau_ = new QTableWidget(0, 2, this);
  Vorschau_->setObjectName(QStringLiteral("Vorschau"));
  Vorschau_->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Zustand")});
  // The names take what they need up to a part of the width, the state the
  // rest; what does not fit goes on over further lines of its row.
  Vorschau_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
  Vorschau_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  Vorschau_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Vorschau_->setItemDelegate(new Umbruchzellen(Vorschau_));
  Vorschau_->setWordWrap(true);
  Vorschau_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Its resizes come to eventFilter, which keeps the name column at most two fifths of the
  // viewport.
  Vorschau_->viewport()->installEventFilter(this);
  Vorschau_->verticalHeader()->hide();
  Vorschau_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Vorschau_->setSelectionMode(QAbstractItemView::NoSelection);
  Vorschau_->setFocusPolicy(Qt::NoFocus);
  Vorschau_->setShowGrid(false);
  Vorschau_->verticalHeader()->setDefaultSectionSize(Vorschau_->fontMetrics().height() + 4);
  Vorschau_->setAccessibleName(QStringLiteral("Vorschau"));
  LblVorschau_->setBuddy(Vorschau_);
  VorschauZaehler_ = Text(this, "VorschauZaehler", QString(), kPalettenfarbe);
  VorschauZaehler_->setWordWrap(true);
  auto* vorschauSpalte = new QVBoxLayout;
  vorschauSpalte->setSpacing(4);
  vorschauSpalte->addWidget(LblVorschau_);
  vorschauSpalte->addWidget(Vorschau_, 1);
  vorschauSpalte->addWidget(VorschauZaehler_);
  raster->addLayout(vorschauSpalte, 0, 2, 3, 1);
  raster->setColumnStretch(2, 1);
  vorschauTakt_ = new QTimer(this);
  vorschauTakt_->setSingleShot(true);
  vorschauTakt_->setInterval(150);
}

void TFNeueSchueler::Verbinden() {
  // The edit's textChanged is connected twice: one connection shows the save button, the other
  // restarts the timer. Each keystroke restarts the timer, so the preview follows 150 ms after the
  // last change.
  connect(Memo1_, &QPlainTextEdit::textChanged, this, &TFNeueSchueler::ListeGeaendert);
  connect(Btn_Liste_, &QPushButton::clicked, this, &TFNeueSchueler::ListeSpeichern);
  connect(Btn_Neu_, &QPushButton::clicked, this, &TFNeueSchueler::ListeAnlegen);
  connect(Btn_Close_, &QPushButton::clicked, this, &QDialog::reject);
  connect(Btn_Import_, &QPushButton::clicked, this, &TFNeueSchueler::AusDateiEinlesen);
  connect(Memo1_, &QPlainTextEdit::textChanged, vorschauTakt_, qOverload<>(&QTimer::start));
  connect(vorschauTakt_, &QTimer::timeout, this, &TFNeueSchueler::VorschauAktualisieren);
}

// The folder's stock is read once here and used by every preview until it is read again after
// files are created.
void TFNeueSchueler::ZielordnerSetzen(const AnsiString& pfad) {
  pfad_ = MitTrenner(pfad);
  bestand_ = Verzeichnisbestand::Lesen(platform_, pfad_);
  VorschauAktualisieren();
  Label1_->setText(VonUtf8(Meldung(M::NamenslisteAnleitung)) +
                   VonUtf8(Meldung(M::NamenslisteEinNameProZeile)));
}

// The encoding is kept for saving. setPlainText emits textChanged, so this also shows the save
// button and schedules a preview.
void TFNeueSchueler::ListeSetzen(const Klassentext& liste) {
  kodierung_ = liste.kodierung;
  Memo1_->setPlainText(QString::fromStdString(liste.text));
}

void TFNeueSchueler::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only a show made by the program moves the focus into the list, not one from the window system.
  if (!event->spontaneous()) Memo1_->setFocus(Qt::OtherFocusReason);
}

bool TFNeueSchueler::eventFilter(QObject* objekt, QEvent* event) {
  // The name column's limit depends on the viewport width, so it is recomputed on every resize.
  if (event->type() == QEvent::Resize && Vorschau_ && objekt == Vorschau_->viewport())
    NamensspalteAnpassen();
  if (objekt == Memo1_ && event->type() == QEvent::KeyPress) {
    const auto* taste = static_cast<QKeyEvent*>(event);
    if (taste->key() == Qt::Key_Tab && taste->modifiers() == Qt::ControlModifier) {
      Memo1_->insertPlainText(QStringLiteral("\t"));
      return true;
    }
  }
  return QDialog::eventFilter(objekt, event);
}

// Any edit makes the save button visible; only a successful save hides it again.
void TFNeueSchueler::ListeGeaendert() { Btn_Liste_->setVisible(true); }

void TFNeueSchueler::ListeSpeichern() {
  // Written in the encoding from ListeSetzen. On failure the reason and number are shown and the
  // button stays visible.
  const Ergebnis ergebnis = KlasseTxtSchreiben(
      platform_, pfad_, Klassentext{Memo1_->toPlainText().toStdString(), kodierung_});
  if (!ergebnis) {
    dienste_.Fehler(Utf8ZuAnsi("Die Liste konnte nicht in der Datei ") + pfad_ +
                    Utf8ZuAnsi("klasse.txt gespeichert werden!\r\rGrund: ") + ergebnis.Grund() +
                    " (Fehler-Nr. " + Dezimal(ergebnis.fehler) + ")");
    return;
  }
  ProtokollfehlerMelden(dienste_);
  Btn_Liste_->setVisible(false);
}

void TFNeueSchueler::VorschauAktualisieren() {
  // Stopped so a timeout still pending does not rebuild again after a direct call.
  vorschauTakt_->stop();
  const Namensliste liste = NamenslisteLesen(Memo1_->toPlainText().toStdString());
  const std::vector<Vorschauzeile> vorschau =
      NamenVorschau(bestand_, liste.zeilen, liste.angepasst);
  // Existing items are reused and setRowCount drops surplus rows. Repaints are held until every
  // cell is set.
  Vorschau_->setUpdatesEnabled(false);
  Vorschau_->setRowCount(static_cast<int>(vorschau.size()));
  for (std::size_t i = 0; i < vorschau.size(); ++i) {
    const int zeile = static_cast<int>(i);
    const Vorschauzeile& z = vorschau[i];
    for (int spalte = 0; spalte < 2; ++spalte)
      if (!Vorschau_->item(zeile, spalte)) Vorschau_->setItem(zeile, spalte, new QTableWidgetItem);
    Vorschau_->item(zeile, 0)->setText(VonAnsi(z.name));
    Vorschau_->item(zeile, 1)->setText(VonAnsi(VorschauZustandText(z)));
    // Only what will be created stands out; what is passed over is grey.
    const bool neu = z.zustand == Vorschauzustand::neu;
    const QBrush farbe =
        neu ? palette().text() : palette().brush(QPalette::Disabled, QPalette::Text);
    Vorschau_->item(zeile, 0)->setForeground(farbe);
    Vorschau_->item(zeile, 1)->setForeground(farbe);
  }
  NamensspalteAnpassen();
  Vorschau_->setUpdatesEnabled(true);
  VorschauZaehler_->setText(VonAnsi(VorschauZaehlerText(VorschauZaehlen(vorschau))));
}

// Example: a 500 px viewport limits the column to 200 px. A widest name of 150 px gives 156, and
// 260 px is cut to 200, the rest wrapping in the cell. The header's own hint is the minimum.
void TFNeueSchueler::NamensspalteAnpassen() {
  // As wide as the widest name, at most two fifths of the table: the state,
  // which may name the file or the name as it will be, keeps the rest.
  int breiteste = Vorschau_->horizontalHeader()->sectionSizeHint(0);
  const QFontMetrics fm(Vorschau_->font());
  for (int zeile = 0; zeile < Vorschau_->rowCount(); ++zeile)
    breiteste = std::max(breiteste, fm.horizontalAdvance(Vorschau_->item(zeile, 0)->text()) +
                                        2 * Umbruchzellen::kRand);
  Vorschau_->horizontalHeader()->resizeSection(
      0, std::min(breiteste, Vorschau_->viewport()->width() * 2 / 5));
}

void TFNeueSchueler::AusDateiEinlesen() {
  const QString datei = dienste_.DateiWaehlen(this, VonUtf8(Meldung(T::ImportDateiWaehlen)),
                                              VonUtf8(Meldung(T::ImportDateitypen)));
  // An empty path means the choice was cancelled.
  if (datei.isEmpty()) return;
  Importtabelle tabelle = ImportDateiLesen(platform_, ZuAnsi(datei));
  if (tabelle.fehler != Importfehler::keiner) {
    dienste_.Info(ImportMeldung(tabelle.fehler));
    return;
  }
  TNamensimport wahl(std::move(tabelle), this);
  // Cancel, or a choice that yields no names, leaves the list unchanged.
  if (dienste_.ZeigeModal(wahl) != QDialog::Accepted) return;
  const std::vector<std::string> namen = wahl.Namen();
  if (namen.empty()) return;
  QString liste;
  for (const std::string& name : namen) liste += QString::fromStdString(name) + QChar('\n');
  // One step of the edit's undo, like a paste.
  QTextCursor alles = Memo1_->textCursor();
  alles.select(QTextCursor::Document);
  alles.insertText(liste);
  Memo1_->setFocus();
}

void TFNeueSchueler::ListeAnlegen() {
  // The names as the preview showed them: letters Windows-1252 lacks written
  // as their base letters.
  const std::vector<AnsiString> zeilen =
      NamenslisteLesen(Memo1_->toPlainText().toStdString()).zeilen;
  // An empty list yields a prompt instead of the write test and the creation.
  if (zeilen.empty()) {
    dienste_.Info(MeldungAnsi(M::NamenEintragen));
    Memo1_->setFocus();
    return;
  }
  // The write test tells the user what is wrong; the files are attempted all
  // the same, and each one that cannot be created is counted.
  SchreibzugriffTesten(platform_, dienste_, pfad_, true);
  // Runs on a worker with progress, and the counts it returns make up the closing message.
  const AnlegeZaehler zaehler = ImHintergrund(
      this, QStringLiteral("Schülerdateien anlegen"),
      [&](Fortschritt& f) { return SchuelerdateienAnlegen(platform_, pfad_, zeilen, &f); });
  // Reread so that the preview now shows the new files as existing.
  bestand_ = Verzeichnisbestand::Lesen(platform_, pfad_);
  VorschauAktualisieren();
  dienste_.Info(AnlegeMeldung(zaehler));
  ProtokollfehlerMelden(dienste_);
}
