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
#include "common/Protokoll.h"
#include "config/Schreibtest.h"
#include "platform/Codec.h"
#include "ui/common/Fensterbau.h"
#include "ui/common/Fensterdienste.h"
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
    maler->drawText(QRectF(opt.rect.adjusted(kRand, 0, -kRand, 0)), text, Umbruch());
    maler->restore();
  }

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

TFNeueSchueler::TFNeueSchueler(Platform& platform, Fensterdienste& dienste, QWidget* parent)
    : QDialog(parent), platform_(platform), dienste_(dienste) {
  FesterDialog(this, QStringLiteral("FNeueSchueler"),
               QStringLiteral("Neue Schülerdateien anlegen"));

  QWidget* band = Flaeche(this, QStringLiteral("Band"), QColor(255, 248, 220));
  Label1 = new QLabel(band);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setTextFormat(Qt::PlainText);
  Label1->setWordWrap(true);
  auto* bandLayout = new QVBoxLayout(band);
  bandLayout->setContentsMargins(12, 8, 12, 8);
  bandLayout->addWidget(Label1);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setTabChangesFocus(true);
  Memo1->installEventFilter(this);
  Memo1->setAccessibleName(QStringLiteral("Namen der Schüler"));

  Btn_Neu = new QPushButton(QStringLiteral("Neue Schülerdateien jetzt anlegen"), this);
  Btn_Neu->setObjectName(QStringLiteral("Btn_Neu"));
  Btn_Liste = new QPushButton(QStringLiteral("Liste speichern"), this);
  Btn_Liste->setObjectName(QStringLiteral("Btn_Liste"));
  // Hiding the button must not move the others.
  QSizePolicy listePolitik = Btn_Liste->sizePolicy();
  listePolitik.setRetainSizeWhenHidden(true);
  Btn_Liste->setSizePolicy(listePolitik);
  Btn_Close = new QPushButton(QStringLiteral("Schließen"), this);
  Btn_Close->setObjectName(QStringLiteral("Btn_Close"));
  Btn_Close->setAutoDefault(false);
  Btn_Close->setMinimumWidth(Btn_Liste->sizeHint().width());
  Btn_Neu->setAutoDefault(false);
  Btn_Liste->setAutoDefault(false);
  Btn_Import = new QPushButton(VonUtf8(MWechsel::AusDateiEinlesen), this);
  Btn_Import->setObjectName(QStringLiteral("Btn_Import"));
  Btn_Import->setAutoDefault(false);

  auto* raster = new QGridLayout;
  raster->setContentsMargins(12, 10, 12, 12);
  raster->setHorizontalSpacing(16);
  raster->setVerticalSpacing(10);
  raster->addWidget(Memo1, 0, 0);
  raster->addWidget(Btn_Liste, 0, 1, Qt::AlignBottom);
  raster->addWidget(Btn_Import, 0, 1, Qt::AlignTop);
  raster->addWidget(Btn_Neu, 1, 0);
  raster->addWidget(Btn_Close, 2, 1, Qt::AlignRight | Qt::AlignBottom);
  raster->setRowStretch(0, 1);
  raster->setColumnStretch(0, 1);

  // The preview on the right: one row per line of the list.
  LblVorschau = new QLabel(VonUtf8(MWechsel::VorschauTitel), this);
  LblVorschau->setObjectName(QStringLiteral("LblVorschau"));
  Vorschau = new QTableWidget(0, 2, this);
  Vorschau->setObjectName(QStringLiteral("Vorschau"));
  Vorschau->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Zustand")});
  // The names take what they need up to a part of the width, the state the
  // rest; what does not fit goes on over further lines of its row.
  Vorschau->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
  Vorschau->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  Vorschau->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Vorschau->setItemDelegate(new Umbruchzellen(Vorschau));
  Vorschau->setWordWrap(true);
  Vorschau->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Vorschau->viewport()->installEventFilter(this);
  Vorschau->verticalHeader()->hide();
  Vorschau->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Vorschau->setSelectionMode(QAbstractItemView::NoSelection);
  Vorschau->setFocusPolicy(Qt::NoFocus);
  Vorschau->setShowGrid(false);
  Vorschau->verticalHeader()->setDefaultSectionSize(Vorschau->fontMetrics().height() + 4);
  Vorschau->setAccessibleName(QStringLiteral("Vorschau"));
  LblVorschau->setBuddy(Vorschau);
  VorschauZaehler = new QLabel(this);
  VorschauZaehler->setObjectName(QStringLiteral("VorschauZaehler"));
  VorschauZaehler->setTextFormat(Qt::PlainText);
  VorschauZaehler->setWordWrap(true);
  auto* vorschauSpalte = new QVBoxLayout;
  vorschauSpalte->setSpacing(4);
  vorschauSpalte->addWidget(LblVorschau);
  vorschauSpalte->addWidget(Vorschau, 1);
  vorschauSpalte->addWidget(VorschauZaehler);
  raster->addLayout(vorschauSpalte, 0, 2, 3, 1);
  raster->setColumnStretch(2, 1);
  vorschauTakt_ = new QTimer(this);
  vorschauTakt_->setSingleShot(true);
  vorschauTakt_->setInterval(150);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(band);
  layout->addLayout(raster, 1);

  connect(Memo1, &QPlainTextEdit::textChanged, this, &TFNeueSchueler::ListeGeaendert);
  connect(Btn_Liste, &QPushButton::clicked, this, &TFNeueSchueler::ListeSpeichern);
  connect(Btn_Neu, &QPushButton::clicked, this, &TFNeueSchueler::ListeAnlegen);
  connect(Btn_Close, &QPushButton::clicked, this, &QDialog::reject);
  connect(Btn_Import, &QPushButton::clicked, this, &TFNeueSchueler::AusDateiEinlesen);
  connect(Memo1, &QPlainTextEdit::textChanged, vorschauTakt_, qOverload<>(&QTimer::start));
  connect(vorschauTakt_, &QTimer::timeout, this, &TFNeueSchueler::VorschauAktualisieren);

  setFixedSize(960, 480);
}

void TFNeueSchueler::setNeueSchueler(const AnsiString& pfad) {
  SPfad = MitTrenner(pfad);
  bestand_ = Verzeichnisbestand::Lesen(platform_, SPfad);
  VorschauAktualisieren();
  Label1->setText(VonUtf8(Meldung(M::NamenslisteAnleitung)) +
                  VonUtf8(Meldung(M::NamenslisteEinNameProZeile)));
}

void TFNeueSchueler::ListeSetzen(const Klassentext& liste) {
  kodierung_ = liste.kodierung;
  Memo1->setPlainText(QString::fromStdString(liste.text));
}

void TFNeueSchueler::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Memo1->setFocus(Qt::OtherFocusReason);
}

bool TFNeueSchueler::eventFilter(QObject* objekt, QEvent* event) {
  if (event->type() == QEvent::Resize && Vorschau && objekt == Vorschau->viewport())
    NamensspalteAnpassen();
  if (objekt == Memo1 && event->type() == QEvent::KeyPress) {
    const auto* taste = static_cast<QKeyEvent*>(event);
    if (taste->key() == Qt::Key_Tab && taste->modifiers() == Qt::ControlModifier) {
      Memo1->insertPlainText(QStringLiteral("\t"));
      return true;
    }
  }
  return QDialog::eventFilter(objekt, event);
}

void TFNeueSchueler::ListeGeaendert() { Btn_Liste->setVisible(true); }

void TFNeueSchueler::ListeSpeichern() {
  const Ergebnis ergebnis = KlasseTxtSchreiben(
      platform_, SPfad, Klassentext{Memo1->toPlainText().toStdString(), kodierung_});
  if (!ergebnis) {
    dienste_.Fehler(Utf8ZuAnsi("Die Liste konnte nicht in der Datei ") + SPfad +
                    Utf8ZuAnsi("klasse.txt gespeichert werden!\r\rGrund: ") + ergebnis.Grund() +
                    " (Fehler-Nr. " + Dezimal(ergebnis.fehler) + ")");
    return;
  }
  // Logged here, not in the writer, which also serves tools without a log.
  Protokoll::KlasseTxtGespeichert(platform_, SPfad + "klasse.txt");
  ProtokollfehlerMelden(dienste_);
  Btn_Liste->setVisible(false);
}

void TFNeueSchueler::VorschauAktualisieren() {
  vorschauTakt_->stop();
  const Namensliste liste = NamenslisteLesen(Memo1->toPlainText().toStdString());
  const std::vector<Vorschauzeile> vorschau =
      NamenVorschau(bestand_, liste.zeilen, liste.angepasst);
  Vorschau->setUpdatesEnabled(false);
  Vorschau->setRowCount(static_cast<int>(vorschau.size()));
  for (std::size_t i = 0; i < vorschau.size(); ++i) {
    const int zeile = static_cast<int>(i);
    const Vorschauzeile& z = vorschau[i];
    for (int spalte = 0; spalte < 2; ++spalte)
      if (!Vorschau->item(zeile, spalte)) Vorschau->setItem(zeile, spalte, new QTableWidgetItem);
    Vorschau->item(zeile, 0)->setText(VonAnsi(z.name));
    Vorschau->item(zeile, 1)->setText(VonAnsi(VorschauZustandText(z)));
    // Only what will be created stands out; what is passed over is grey.
    const bool neu = z.zustand == Vorschauzustand::neu;
    const QBrush farbe =
        neu ? palette().text() : palette().brush(QPalette::Disabled, QPalette::Text);
    Vorschau->item(zeile, 0)->setForeground(farbe);
    Vorschau->item(zeile, 1)->setForeground(farbe);
  }
  NamensspalteAnpassen();
  Vorschau->setUpdatesEnabled(true);
  VorschauZaehler->setText(VonAnsi(VorschauZaehlerText(VorschauZaehlen(vorschau))));
}

void TFNeueSchueler::NamensspalteAnpassen() {
  // As wide as the widest name, at most two fifths of the table: the state,
  // which may name the file or the name as it will be, keeps the rest.
  int breiteste = Vorschau->horizontalHeader()->sectionSizeHint(0);
  const QFontMetrics fm(Vorschau->font());
  for (int zeile = 0; zeile < Vorschau->rowCount(); ++zeile)
    breiteste = std::max(breiteste, fm.horizontalAdvance(Vorschau->item(zeile, 0)->text()) +
                                        2 * Umbruchzellen::kRand);
  Vorschau->horizontalHeader()->resizeSection(
      0, std::min(breiteste, Vorschau->viewport()->width() * 2 / 5));
}

void TFNeueSchueler::AusDateiEinlesen() {
  const QString datei = dienste_.DateiWaehlen(this, VonUtf8(MWechsel::ImportDateiWaehlen),
                                              VonUtf8(MWechsel::ImportDateitypen));
  if (datei.isEmpty()) return;
  Importtabelle tabelle = ImportDateiLesen(platform_, ZuAnsi(datei));
  if (tabelle.fehler != Importfehler::keiner) {
    dienste_.Info(ImportMeldung(tabelle.fehler));
    return;
  }
  TNamensimport wahl(std::move(tabelle), this);
  if (dienste_.ZeigeModal(wahl) != QDialog::Accepted) return;
  const std::vector<std::string> namen = wahl.Namen();
  if (namen.empty()) return;
  QString liste;
  for (const std::string& name : namen) liste += QString::fromStdString(name) + QChar('\n');
  // One step of the edit's undo, like a paste.
  QTextCursor alles = Memo1->textCursor();
  alles.select(QTextCursor::Document);
  alles.insertText(liste);
  Memo1->setFocus();
}

void TFNeueSchueler::ListeAnlegen() {
  // The names as the preview showed them: letters Windows-1252 lacks written
  // as their base letters.
  const std::vector<AnsiString> zeilen =
      NamenslisteLesen(Memo1->toPlainText().toStdString()).zeilen;
  if (zeilen.empty()) {
    dienste_.Info(MeldungAnsi(M::NamenEintragen));
    Memo1->setFocus();
    return;
  }
  // The write test tells the user what is wrong; the files are attempted all
  // the same, and each one that cannot be created is counted.
  TesteSchreibzugriff(platform_, dienste_, SPfad, true);
  const AnlegeZaehler zaehler = SchuelerdateienAnlegen(platform_, SPfad, zeilen);
  if (zaehler.angelegt > 0) Protokoll::SchuelerdateienAngelegt(platform_, SPfad, zaehler.angelegt);
  bestand_ = Verzeichnisbestand::Lesen(platform_, SPfad);
  VorschauAktualisieren();
  dienste_.Info(AnlegeMeldung(zaehler));
  ProtokollfehlerMelden(dienste_);
}
