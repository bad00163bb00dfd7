#include "ui/classes/Klassen.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTableWidget>
#include <QToolBar>
#include <algorithm>

#include "classes/Klassenordner.h"
#include "common/Meldungen.h"
#include "students/Schuelerverwaltung.h"
#include "students/Verschieben.h"
#include "ui/common/Fensterbau.h"
#include "ui/common/Fensterdienste.h"
#include "ui/common/Klassenwahl.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/Programmfenster.h"
#include "ui/common/Readme.h"
#include "ui/common/Rueckfragen.h"
#include "ui/common/Schriften.h"
#include "ui/common/Texte.h"
#include "ui/common/Wiederherstellen.h"
#include "ui/common/Zugang.h"
#include "ui/students/Schueler.h"

namespace {

constexpr int kBreite = 473;
constexpr int kHoehe = 499;
// The search lists at most this many matches; a last row tells how many more.
constexpr std::size_t kHoechstensTreffer = 100;
// The tallest the drop-down of matches gets.
constexpr int kTrefferHoehe = 240;

// The windows' "light caption" colour behind the help link and the pale
// yellow of information areas behind the class list.
const QColor kHilfeHintergrund(191, 205, 219);
const QColor kInfoGelb(255, 255, 225);

// Unlike Schrift (common/Schriften.h), a missing family is left to the
// system's substitute (Arial may become Nimbus Sans, not DejaVu Sans).
QFont SystemSchrift(const char* familie, int pixel, bool fett = false) {
  QFont f(QString::fromLatin1(familie));
  f.setPixelSize(pixel);
  f.setBold(fett);
  return f;
}

// A flat tool-bar button draws no frame, and in most styles no focus
// either: this one marks the focus so keyboard users see where they are.
class FlacherKnopf : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect rahmen;
    rahmen.initFrom(this);
    rahmen.rect = rect().adjusted(2, 2, -2, -2);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, rahmen);
  }
};

template <typename W>
W* Erzeuge(QWidget* eltern, const char* name, int x, int y, int w, int h) {
  W* widget = new W(eltern);
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(x, y, w, h);
  return widget;
}

QLabel* Beschriftung(QWidget* eltern, const char* name, const QString& text, int x, int y, int w,
                     int h, bool umbrechen = false) {
  QLabel* label = Erzeuge<QLabel>(eltern, name, x, y, w, h);
  // Names and paths are shown as they are, never read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setWordWrap(umbrechen);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

template <typename K = QPushButton>
QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text, int x, int y, int w,
                   int h) {
  QPushButton* knopf = Erzeuge<K>(eltern, name, x, y, w, h);
  knopf->setText(text);
  // Enter in the grid must never press a button behind the user's back.
  knopf->setAutoDefault(false);
  return knopf;
}

// Shrinks a one-line label's font until its text fits its width: a wider
// substitute font must not cut a caption that has no room to wrap.
void Einpassen(QLabel* label) {
  QFont f = label->font();
  while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(label->text()) > label->width())
    f.setPixelSize(f.pixelSize() - 1);
  label->setFont(f);
}

// Shows `meldung` unless the operation had nothing to say.
void Melden(Dialoge& dialoge, const AnsiString& meldung) {
  if (!meldung.empty()) dialoge.Info(meldung);
}

}  // namespace

TKlassenmanager::TKlassenmanager(Platform& platform, Fensterdienste& dienste,
                                 Programmfenster& fenster, QWidget* parent)
    : QDialog(parent), platform_(platform), dienste_(dienste), fenster_(fenster) {
  FesterDialog(this, QStringLiteral("Klassenmanager"), QStringLiteral("Klassen verwalten"));
  setFixedSize(kBreite, kHoehe);
  setFont(SystemSchrift("Tahoma", 11));

  // The white band first, so the tool bar and its labels lie above it.
  Shape1_ = Erzeuge<QFrame>(this, "Shape1", 0, 24, 475, 58);
  Shape1_->setFrameShape(QFrame::NoFrame);
  Shape1_->setAutoFillBackground(true);
  Faerben(Shape1_, QPalette::Window, Qt::white);

  ToolBar1_ = Erzeuge<QToolBar>(this, "ToolBar1", 0, 0, kBreite, 26);
  ToolBar1_->setMovable(false);
  ToolBar1_->setFloatable(false);
  ToolBar1_->setContentsMargins(0, 0, 0, 0);
  const QFont knopfSchrift = SystemSchrift("Arial", 13, true);
  BTN_NeueKlasse_ = Knopf<FlacherKnopf>(ToolBar1_, "BTN_NeueKlasse",
                                        QStringLiteral("Neuer Klassenordner..."), 0, 0, 161, 24);
  BTN_NeueKlasse_->setFont(knopfSchrift);
  BTN_NeueKlasse_->setFixedSize(161, 24);
  BTN_NeueKlasse_->setFlat(true);
  ToolBar1_->addWidget(BTN_NeueKlasse_);
  BTN_Close_ =
      Knopf<FlacherKnopf>(ToolBar1_, "BTN_Close", QStringLiteral("Schließen"), 0, 0, 160, 24);
  BTN_Close_->setFont(knopfSchrift);
  BTN_Close_->setFixedSize(160, 24);
  BTN_Close_->setFlat(true);
  ToolBar1_->addWidget(BTN_Close_);
  // The search across all classes sits in the rest of the tool bar; its
  // matches drop down over the window while there is a query.
  Suche_ = new QLineEdit(ToolBar1_);
  Suche_->setObjectName(QStringLiteral("Suche"));
  Suche_->setPlaceholderText(VonUtf8(Meldung(T::SchuelerSuchen)));
  Suche_->setClearButtonEnabled(true);
  // What the two buttons and the tool bar's spacing leave.
  Suche_->setFixedSize(kBreite - 161 - 160 - 24, 22);
  Suche_->installEventFilter(this);
  ToolBar1_->addWidget(Suche_);

  // The path label wraps below a first line that DejaVu Sans makes too
  // wide for the room left of the help link.
  Label1_ =
      Beschriftung(this, "Label1",
                   QStringLiteral("Dies ist das aktuell vorgegebene Lernzielkontrollverzeichnis "
                                  "(Hauptverzeichnis):"),
                   8, 31, 390, 30, true);
  Label2_ = Beschriftung(this, "Label2", QStringLiteral("???"), 8, 62, 463, 18);
  Fett(Label2_);
  Label7_ = new LinkLabel(QStringLiteral("Hilfe"), this);
  Label7_->setObjectName(QStringLiteral("Label7"));
  Label7_->setGeometry(402, 35, 66, 16);
  Label7_->setAlignment(Qt::AlignCenter);
  Label7_->setAutoFillBackground(true);
  Faerben(Label7_, QPalette::Window, kHilfeHintergrund);

  Label3_ =
      Beschriftung(this, "Label3", QStringLiteral("Hier sehen Sie die bereits angelegten Klassen:"),
                   8, 88, 242, 16);
  Einpassen(Label3_);

  // The empty-list hint and its link lie in the grid's area, below it.
  LbL_NochNicht_ = Beschriftung(this, "LbL_NochNicht", QString(), 24, 208, 193, 129, true);
  LbL_NochNicht_->setAlignment(Qt::AlignCenter);
  LbL_NochNicht_->setFont(SystemSchrift("Arial", 16));
  Faerben(LbL_NochNicht_, QPalette::WindowText, Qt::gray);
  Label5_ = new LinkLabel(QStringLiteral("Neuen Klassenordner anlegen ..."), this);
  Label5_->setObjectName(QStringLiteral("Label5"));
  Label5_->setGeometry(8, 360, 225, 18);
  Label5_->setAlignment(Qt::AlignCenter);
  Label5_->setFont(SystemSchrift("Arial", 11));
  {
    QFont f = Label5_->font();
    f.setUnderline(true);
    Label5_->setFont(f);
  }

  StringGrid1_ = Erzeuge<QTableWidget>(this, "StringGrid1", 8, 106, 225, 385);
  StringGrid1_->setColumnCount(1);
  StringGrid1_->setColumnWidth(0, 200);
  StringGrid1_->horizontalHeader()->hide();
  StringGrid1_->verticalHeader()->hide();
  StringGrid1_->verticalHeader()->setDefaultSectionSize(20);
  StringGrid1_->setShowGrid(true);
  StringGrid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1_->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid1_->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid1_->setTabKeyNavigation(false);
  {
    QPalette p = StringGrid1_->palette();
    p.setColor(QPalette::Base, kInfoGelb);
    StringGrid1_->setPalette(p);
  }

  Label6_ = Beschriftung(
      this, "Label6",
      QStringLiteral("Hier können Sie den gerade ausgewählten Klassenordner bearbeiten"), 251, 88,
      206, 42, true);
  Label4_ = Beschriftung(this, "Label4", QStringLiteral("Momentan ausgewählt:"), 251, 130, 206, 16);
  Ausgewaehlt_ = Beschriftung(this, "Ausgewaehlt", QString(), 251, 147, 206, 18);
  Fett(Ausgewaehlt_);
  Btn_Umbenennen_ =
      Knopf(this, "Btn_Umbenennen", QStringLiteral("Diese Klasse umbenennen"), 251, 183, 198, 25);
  Btn_Loeschen_ =
      Knopf(this, "Btn_Loeschen", QStringLiteral("Diese Klasse löschen"), 251, 222, 198, 25);
  Faerben(Btn_Loeschen_, QPalette::ButtonText, Qt::red);
  Btn_LZK_ =
      Knopf(this, "Btn_LZK", QStringLiteral("Vorhandene Schülerdaten ..."), 251, 261, 198, 25);
  Status_ = Beschriftung(this, "Status", QStringLiteral("..."), 251, 303, 198, 128, true);
  // Files deleted here (and in the student manager) can be put back.
  BTN_Wiederherstellen_ = Knopf(this, "BTN_Wiederherstellen",
                                QStringLiteral("Wiederherstellen ..."), 251, 436, 198, 25);
  BTN_Wiederherstellen_->setToolTip(QStringLiteral("Gelöschte Schülerdaten wiederherstellen ..."));
  BTN_Wiederherstellen_->setAccessibleName(
      QStringLiteral("Gelöschte Schülerdaten wiederherstellen ..."));
  Status_->setFont(SystemSchrift("Arial", 13));
  Btn_Verschieben_ =
      Knopf(this, "Btn_Verschieben", VonUtf8(Meldung(T::AlleVerschieben)), 251, 466, 198, 25);

  Trefferliste_ = Erzeuge<QListWidget>(this, "Trefferliste", 8, 26, kBreite - 16, kTrefferHoehe);
  Trefferliste_->setFrameShape(QFrame::Box);
  Trefferliste_->installEventFilter(this);
  Trefferliste_->hide();

  connect(BTN_NeueKlasse_, &QPushButton::clicked, this,
          &TKlassenmanager::NeuenKlassenordnerAnlegen);
  connect(BTN_Close_, &QPushButton::clicked, this, &TKlassenmanager::FensterSchliessen);
  connect(BTN_Wiederherstellen_, &QPushButton::clicked, this,
          &TKlassenmanager::WiederherstellenOeffnen);
  connect(Label5_, &LinkLabel::clicked, this, &TKlassenmanager::NeuenKlassenordnerAnlegen);
  connect(Label7_, &LinkLabel::clicked, this, &TKlassenmanager::KlassenordnerHilfeZeigen);
  connect(Btn_Umbenennen_, &QPushButton::clicked, this, &TKlassenmanager::AusgewaehltenUmbenennen);
  connect(Btn_Loeschen_, &QPushButton::clicked, this, &TKlassenmanager::AusgewaehltenLoeschen);
  connect(Btn_LZK_, &QPushButton::clicked, this, &TKlassenmanager::SchuelerdateienVerwalten);
  connect(Btn_Verschieben_, &QPushButton::clicked, this, &TKlassenmanager::AlleSchuelerVerschieben);
  connect(Suche_, &QLineEdit::textChanged, this, &TKlassenmanager::SucheAktualisieren);
  connect(Trefferliste_, &QListWidget::itemActivated, this, &TKlassenmanager::TrefferOeffnen);
  // Mouse and arrow keys both move the current cell.
  connect(StringGrid1_, &QTableWidget::currentCellChanged, this, [this](int zeile, int, int, int) {
    if (zeile < 0) return;
    zeile_ = zeile;
    AuswahlGeaendert();
  });

  // For assistive technology and the keyboard.
  Benennen(StringGrid1_, QStringLiteral("Klassenordner"));
  Label5_->setAccessibleDescription(QStringLiteral("Legt einen neuen Klassenordner an"));
  Label7_->setAccessibleDescription(HilfeBeschreibung(QStringLiteral("Klassenordner")));
  Benennen(Suche_, VonUtf8(Meldung(T::SchuelerSuchen)));
  Benennen(Trefferliste_, QStringLiteral("Gefundene Schüler"));
  F1Hilfe(this, [this](QWidget*) { KlassenordnerHilfeZeigen(); });

  // Tab order follows the reading order of the window.
  setTabOrder(BTN_NeueKlasse_, BTN_Close_);
  setTabOrder(Label7_, StringGrid1_);
  setTabOrder(StringGrid1_, Label5_);
  setTabOrder(Label5_, Btn_Umbenennen_);
  setTabOrder(Btn_Umbenennen_, Btn_Loeschen_);
  setTabOrder(Btn_Loeschen_, Btn_LZK_);
  setTabOrder(Btn_LZK_, BTN_Wiederherstellen_);
  setTabOrder(BTN_Wiederherstellen_, Btn_Verschieben_);
  setTabOrder(BTN_Close_, Suche_);
  setTabOrder(Suche_, Trefferliste_);
  setTabOrder(Trefferliste_, Label7_);
}

void TKlassenmanager::BasisSetzen(const AnsiString& s) {
  basis_ = MitTrenner(s);
  KlassenordnerLesen();
}

void TKlassenmanager::KlassenordnerLesen() {
  klassenordner_.Leeren();
  ::KlassenordnerLesen(platform_, basis_, klassenordner_);
}

void TKlassenmanager::Zeigen(const AnsiString& basis) {
  BasisSetzen(basis);
  dienste_.ZeigeModal(*this);
}

AnsiString TKlassenmanager::AusgewaehlterOrdner() const { return basis_ + ausgewaehlt_; }

void TKlassenmanager::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A window opened from here gives the focus back without a new showing;
  // only a real opening refreshes.
  if (!event->spontaneous()) {
    SucheVergessen();
    AnzeigeAuffrischen();
  }
}

void TKlassenmanager::AnzeigeAuffrischen() {
  LbL_NochNicht_->setText(MitZeilenumbruechen(VonUtf8(Meldung(M::NochKeinKlassenordner))));
  Label2_->setText(VonAnsi(basis_));
  Label2_->setToolTip(Label2_->text());
  ListeZeigen();
}

Scanergebnis TKlassenmanager::Scannen(const AnsiString& pfad) {
  Scanergebnis ergebnis;
  OrdnerScannen(platform_, pfad, ergebnis);
  scan_ = ergebnis;
  Status_->setText(MitZeilenumbruechen(VonAnsi(ergebnis.status)));
  Btn_LZK_->setVisible(scan_.schuelerdateien > 0);
  // Moving needs student files and a folder of the list to move out of.
  Btn_Verschieben_->setVisible(scan_.schuelerdateien > 0 && !ausgewaehlt_.empty());
  return ergebnis;
}

void TKlassenmanager::ListeZeigen() {
  const int n = klassenordner_.Anzahl();
  zeile_ = std::clamp(zeile_, 0, std::max(0, n - 1));

  {
    // Filling the grid moves its current cell: not a choice of the user.
    const QSignalBlocker sperre(StringGrid1_);
    StringGrid1_->setRowCount(n);
    for (int i = 0; i < n; ++i) {
      auto* zelle = new QTableWidgetItem(VonAnsi(klassenordner_[i]));
      zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      StringGrid1_->setItem(i, 0, zelle);
    }
    if (n > 0) StringGrid1_->setCurrentCell(zeile_, 0);
  }

  const bool liste = n > 0;
  for (QWidget* w : {static_cast<QWidget*>(Label3_), static_cast<QWidget*>(Label4_),
                     static_cast<QWidget*>(Label6_), static_cast<QWidget*>(Btn_Umbenennen_),
                     static_cast<QWidget*>(Btn_Loeschen_), static_cast<QWidget*>(StringGrid1_)})
    w->setVisible(liste);
  // The hint and its link lie under the grid; hidden with it shown, so the
  // link is not reachable with Tab behind the grid either.
  LbL_NochNicht_->setVisible(!liste);
  Label5_->setVisible(!liste);

  if (!liste) {
    ausgewaehlt_.clear();
    Ausgewaehlt_->clear();
    Scannen(basis_);
    return;
  }

  ausgewaehlt_ = klassenordner_[zeile_];
  const QString name = VonAnsi(ausgewaehlt_);
  Btn_Umbenennen_->setText(QStringLiteral("Umbenennen: ") + OhneKuerzel(name));
  Btn_Loeschen_->setText(QStringLiteral("Löschen: ") + OhneKuerzel(name));
  Ausgewaehlt_->setText(name);
  Scannen(AusgewaehlterOrdner());
}

void TKlassenmanager::AuswahlGeaendert() { ListeZeigen(); }

void TKlassenmanager::NeuenKlassenordnerAnlegen() {
  const AnsiString name =
      dienste_.Eingabe("Eingabe", MeldungAnsi(M::KlassennameEingeben), AnsiString())
          .value_or(AnsiString());
  const Klassenanlage ergebnis = KlassenordnerAnlegen(platform_, basis_, name);
  Melden(dienste_, AnlageMeldung(ergebnis, basis_, name));
  if (ergebnis != Klassenanlage::angelegt) return;
  ProtokollfehlerMelden(dienste_);
  klassenordner_.Hinzufuegen(name);
  SucheVergessen();
  ListeZeigen();
}

void TKlassenmanager::AusgewaehltenUmbenennen() {
  const AnsiString alt = ausgewaehlt_;
  const AnsiString neu =
      dienste_.Eingabe("Umbenennen", MeldungAnsi(M::KlasseUmbenennen, {alt}), alt).value_or(alt);
  const Klassenumbenennung ergebnis = KlassenordnerUmbenennen(platform_, basis_, alt, neu);
  Melden(dienste_, UmbenennMeldung(ergebnis, neu));
  if (ergebnis != Klassenumbenennung::umbenannt) return;
  ProtokollfehlerMelden(dienste_);
  klassenordner_.Entfernen(alt);
  klassenordner_.Hinzufuegen(neu);
  SucheVergessen();
  ListeZeigen();
}

void TKlassenmanager::AusgewaehltenLoeschen() {
  const AnsiString name = ausgewaehlt_;
  const AnsiString ordner = AusgewaehlterOrdner();
  const Scanergebnis scan = Scannen(ordner);
  const Loeschfall fall = LoeschfallVon(scan);
  if (fall == Loeschfall::nurFremdes) {
    dienste_.Info(LoeschText(fall, name));
    return;
  }
  if (!dienste_.Frage(LoeschText(fall, name), false)) return;

  const Klassenloeschung ergebnis = KlassenordnerLoeschen(platform_, ordner, scan);
  SucheVergessen();
  if (ergebnis.dateien) dienste_.Info(LoeschMeldung(*ergebnis.dateien));
  ProtokollfehlerMelden(dienste_);
  if (fall == Loeschfall::fremdesUndEigene) {
    // The folder stays; the status shows what is left in it.
    Scannen(ordner);
    return;
  }
  if (ergebnis.ordnerEntfernt)
    klassenordner_.Entfernen(name);
  else
    dienste_.Info(MeldungAnsi(M::KlassenordnerNichtGeloescht, {name}));
  ListeZeigen();
}

void TKlassenmanager::SchuelerdateienVerwalten() {
  // With no class listed, the base itself is shown: the student-data directory.
  fenster_.Schueler().Zeigen(AusgewaehlterOrdner(), ausgewaehlt_.empty()
                                                        ? Ordnerart::Datenverzeichnis
                                                        : Ordnerart::Klassenordner);
  // Students may have been renamed, deleted, moved or added there.
  SucheVergessen();
}

void TKlassenmanager::AlleSchuelerVerschieben() {
  if (ausgewaehlt_.empty()) return;
  const AnsiString von = ausgewaehlt_;
  const std::vector<AnsiString> namen = SchuelerNamenLesen(platform_, AusgewaehlterOrdner());
  if (namen.empty()) return;
  std::vector<AnsiString> ziele;
  for (const AnsiString& klasse : klassenordner_.Namen())
    if (!GleichOhneFall(klasse, von)) ziele.push_back(klasse);
  if (ziele.empty()) {
    dienste_.Info(MeldungAnsi(T::KeineZielklasse));
    return;
  }
  TKlassenwahl wahl(MeldungAnsi(T::AlleVerschiebenWaehlen, {Dezimal(namen.size()), von}), ziele,
                    this);
  if (dienste_.ZeigeModal(wahl) != QDialog::Accepted) return;
  const int gewaehlt = wahl.Gewaehlt();
  if (gewaehlt < 0 || gewaehlt >= static_cast<int>(ziele.size())) return;
  const AnsiString nach = ziele[static_cast<std::size_t>(gewaehlt)];
  // The class list goes along only when the admin wants it so.
  const bool mitListe = HatKlasseTxt(platform_, AusgewaehlterOrdner()) &&
                        dienste_.Frage(MeldungAnsi(T::KlasseTxtFrage, {von, nach}), true);
  Verschiebebericht bericht =
      SchuelerdateienVerschieben(platform_, AusgewaehlterOrdner(), basis_ + nach, namen);
  if (mitListe) KlasseTxtVerschieben(platform_, AusgewaehlterOrdner(), basis_ + nach, bericht);
  SucheVergessen();
  ListeZeigen();
  dienste_.Info(VerschiebeMeldung(bericht, nach));
}

void TKlassenmanager::SucheVergessen() {
  index_.reset();
  if (!Suche_->text().isEmpty()) SucheAktualisieren();
}

void TKlassenmanager::SucheAktualisieren() {
  const AnsiString anfrage = ZuAnsi(Suche_->text());
  Trefferliste_->clear();
  treffer_.clear();
  if (Trimmen(anfrage).empty() || basis_.empty()) {
    Trefferliste_->hide();
    return;
  }
  if (!index_) index_ = Schuelerindex::Lesen(platform_, basis_);
  treffer_ = index_->Suchen(anfrage, kHoechstensTreffer);
  for (const Suchtreffer& t : treffer_)
    Trefferliste_->addItem(VonAnsi(MeldungAnsi(T::SucheTreffer, {t.klasse, t.name})));
  // A last row that cannot be opened says what is not listed, or that
  // nothing was found.
  QString hinweis;
  if (treffer_.empty()) {
    hinweis = VonUtf8(Meldung(T::SucheKeinTreffer));
  } else if (treffer_.size() == kHoechstensTreffer) {
    const std::size_t alle = index_->Zaehlen(anfrage);
    if (alle > treffer_.size())
      hinweis = VonAnsi(MeldungAnsi(T::SucheWeitere, {Dezimal(alle - treffer_.size())}));
  }
  if (!hinweis.isEmpty()) {
    auto* zeile = new QListWidgetItem(hinweis, Trefferliste_);
    zeile->setFlags(Qt::ItemIsEnabled);
    zeile->setForeground(Trefferliste_->palette().brush(QPalette::Disabled, QPalette::Text));
  }
  if (!treffer_.empty()) Trefferliste_->setCurrentRow(0);
  // As tall as its rows need, up to the room above the buttons' area.
  const int zeilen = Trefferliste_->count();
  const int hoehe =
      zeilen * Trefferliste_->sizeHintForRow(0) + 2 * Trefferliste_->frameWidth() + 10;
  Trefferliste_->setFixedHeight(std::min(hoehe, kTrefferHoehe));
  Trefferliste_->setVerticalScrollBarPolicy(hoehe > kTrefferHoehe ? Qt::ScrollBarAsNeeded
                                                                  : Qt::ScrollBarAlwaysOff);
  Trefferliste_->show();
  Trefferliste_->raise();
}

void TKlassenmanager::TrefferOeffnen(QListWidgetItem* eintrag) {
  const int zeile = eintrag ? Trefferliste_->row(eintrag) : -1;
  if (zeile < 0 || zeile >= static_cast<int>(treffer_.size())) return;
  const Suchtreffer treffer = treffer_[static_cast<std::size_t>(zeile)];
  // The class becomes the selected one here as well.
  for (int i = 0; i < klassenordner_.Anzahl(); ++i)
    if (klassenordner_[i] == treffer.klasse) zeile_ = i;
  Trefferliste_->hide();
  fenster_.Schueler().Zeigen(basis_ + treffer.klasse, Ordnerart::Klassenordner, treffer.name);
  SucheVergessen();
  ListeZeigen();
}

bool TKlassenmanager::eventFilter(QObject* objekt, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (objekt == Suche_ || objekt == Trefferliste_)) {
    const int taste = static_cast<QKeyEvent*>(event)->key();
    if (taste == Qt::Key_Escape && Trefferliste_->isVisible()) {
      // Esc closes the matches first, the window only after.
      Trefferliste_->hide();
      Suche_->setFocus();
      return true;
    }
    if (objekt == Suche_ && Trefferliste_->isVisible() &&
        (taste == Qt::Key_Down || taste == Qt::Key_Return || taste == Qt::Key_Enter)) {
      if (taste == Qt::Key_Down) {
        Trefferliste_->setFocus();
      } else {
        TrefferOeffnen(Trefferliste_->currentItem());
      }
      return true;
    }
  }
  return QDialog::eventFilter(objekt, event);
}

void TKlassenmanager::WiederherstellenOeffnen() {
  TWiederherstellen fenster(platform_, dienste_, this);
  dienste_.ZeigeModal(fenster);
  if (!fenster.EtwasWiederhergestellt()) return;
  // A class folder deleted with its files may be back.
  KlassenordnerLesen();
  ListeZeigen();
}

void TKlassenmanager::FensterSchliessen() { reject(); }

void TKlassenmanager::KlassenordnerHilfeZeigen() {
  fenster_.Hilfe().Zeigen(QStringLiteral("Klassenordner"));
}
