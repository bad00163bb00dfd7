// The class-folder manager's controls: their creation from the top of the
// window down, their wiring, names and tab order. The behaviour behind them
// is in Klassen.cpp, the search in KlassenSuche.cpp.
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTableWidget>
#include <QToolBar>

#include "common/Meldungen.h"
#include "ui/classes/Klassen.h"
#include "ui/common/Fensterbau.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/Schriften.h"
#include "ui/common/Texte.h"
#include "ui/common/Zugang.h"

namespace {

constexpr int kBreite = 473;
constexpr int kHoehe = 499;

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

// A label of this window at its place, its text from the top left.
QLabel* TextBei(QWidget* eltern, const char* name, const QString& text, const QRect& ort,
                bool umbrechen = false) {
  QLabel* label = Text(eltern, name, text, kPalettenfarbe);
  label->setGeometry(ort);
  label->setWordWrap(umbrechen);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// A button of the right-hand column at its place; Enter in the grid must
// never press it behind the user's back.
QPushButton* KnopfBei(QWidget* eltern, const char* name, const QString& text, const QRect& ort) {
  QPushButton* knopf = Dialogknopf(eltern, name, text);
  knopf->setGeometry(ort);
  return knopf;
}

// A flat button of the tool bar, `breite` wide, in its bold Arial.
QPushButton* Werkzeugknopf(QToolBar* leiste, const char* name, const QString& text, int breite) {
  auto* knopf = new FlacherKnopf(text, leiste);
  knopf->setObjectName(QString::fromLatin1(name));
  knopf->setAutoDefault(false);
  knopf->setFont(SystemSchrift("Arial", 13, true));
  knopf->setFixedSize(breite, 24);
  knopf->setFlat(true);
  leiste->addWidget(knopf);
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

}  // namespace

TKlassenmanager::TKlassenmanager(Platform& platform, Fensterdienste& dienste,
                                 Programmfenster& fenster, QWidget* parent)
    : QDialog(parent), platform_(platform), dienste_(dienste), fenster_(fenster) {
  FesterDialog(this, QStringLiteral("Klassenmanager"), QStringLiteral("Klassen verwalten"));
  setFixedSize(kBreite, kHoehe);
  setFont(SystemSchrift("Tahoma", 11));
  WerkzeugleisteAnlegen();
  KopfAnlegen();
  KlassenlisteAnlegen();
  BearbeitungAnlegen();
  // Created last, the matches lie over everything they drop down across.
  Trefferliste_ = Erzeuge<QListWidget>(this, "Trefferliste", 8, 26, kBreite - 16, kTrefferHoehe);
  Trefferliste_->setFrameShape(QFrame::Box);
  Trefferliste_->installEventFilter(this);
  Trefferliste_->hide();
  Verbinden();
  ZugangEinrichten();
}

void TKlassenmanager::WerkzeugleisteAnlegen() {
  // The white band first, so the tool bar and its labels lie above it.
  Shape1_ = Erzeuge<QFrame>(this, "Shape1", 0, 24, 475, 58);
  Shape1_->setFrameShape(QFrame::NoFrame);
  Shape1_->setAutoFillBackground(true);
  Faerben(Shape1_, QPalette::Window, Qt::white);

  ToolBar1_ = Erzeuge<QToolBar>(this, "ToolBar1", 0, 0, kBreite, 26);
  ToolBar1_->setMovable(false);
  ToolBar1_->setFloatable(false);
  ToolBar1_->setContentsMargins(0, 0, 0, 0);
  BTN_NeueKlasse_ =
      Werkzeugknopf(ToolBar1_, "BTN_NeueKlasse", QStringLiteral("Neuer Klassenordner..."), 161);
  BTN_Close_ = Werkzeugknopf(ToolBar1_, "BTN_Close", QStringLiteral("Schließen"), 160);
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
}

void TKlassenmanager::KopfAnlegen() {
  // The path label wraps below a first line that DejaVu Sans makes too
  // wide for the room left of the help link.
  Label1_ = TextBei(this, "Label1",
                    QStringLiteral("Dies ist das aktuell vorgegebene Lernzielkontrollverzeichnis "
                                   "(Hauptverzeichnis):"),
                    {8, 31, 390, 30}, true);
  Label2_ = TextBei(this, "Label2", QStringLiteral("???"), {8, 62, 463, 18});
  Fett(Label2_);
  Label7_ = Link(this, "Label7", QStringLiteral("Hilfe"), false);
  Label7_->setGeometry(402, 35, 66, 16);
  Label7_->setAlignment(Qt::AlignCenter);
  Label7_->setAutoFillBackground(true);
  Faerben(Label7_, QPalette::Window, kHilfeHintergrund);
}

void TKlassenmanager::KlassenlisteAnlegen() {
  Label3_ =
      TextBei(this, "Label3", QStringLiteral("Hier sehen Sie die bereits angelegten Klassen:"),
              {8, 88, 242, 16});
  Einpassen(Label3_);

  // The empty-list hint and its link lie in the grid's area, below it.
  LbL_NochNicht_ = TextBei(this, "LbL_NochNicht", QString(), {24, 208, 193, 129}, true);
  LbL_NochNicht_->setAlignment(Qt::AlignCenter);
  LbL_NochNicht_->setFont(SystemSchrift("Arial", 16));
  Faerben(LbL_NochNicht_, QPalette::WindowText, Qt::gray);
  Label5_ = Link(this, "Label5", QStringLiteral("Neuen Klassenordner anlegen ..."), false);
  Label5_->setGeometry(8, 360, 225, 18);
  Label5_->setAlignment(Qt::AlignCenter);
  QFont unterstrichen = SystemSchrift("Arial", 11);
  unterstrichen.setUnderline(true);
  Label5_->setFont(unterstrichen);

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
  QPalette p = StringGrid1_->palette();
  p.setColor(QPalette::Base, kInfoGelb);
  StringGrid1_->setPalette(p);
}

void TKlassenmanager::BearbeitungAnlegen() {
  Label6_ =
      TextBei(this, "Label6",
              QStringLiteral("Hier können Sie den gerade ausgewählten Klassenordner bearbeiten"),
              {251, 88, 206, 42}, true);
  Label4_ = TextBei(this, "Label4", QStringLiteral("Momentan ausgewählt:"), {251, 130, 206, 16});
  Ausgewaehlt_ = TextBei(this, "Ausgewaehlt", QString(), {251, 147, 206, 18});
  Fett(Ausgewaehlt_);
  Btn_Umbenennen_ = KnopfBei(this, "Btn_Umbenennen", QStringLiteral("Diese Klasse umbenennen"),
                             {251, 183, 198, 25});
  Btn_Loeschen_ =
      KnopfBei(this, "Btn_Loeschen", QStringLiteral("Diese Klasse löschen"), {251, 222, 198, 25});
  Faerben(Btn_Loeschen_, QPalette::ButtonText, Qt::red);
  Btn_LZK_ =
      KnopfBei(this, "Btn_LZK", QStringLiteral("Vorhandene Schülerdaten ..."), {251, 261, 198, 25});
  // The status leaves room below it for the buttons that act on the whole
  // class or on all classes.
  Status_ = TextBei(this, "Status", QStringLiteral("..."), {251, 303, 198, 99}, true);
  Status_->setFont(SystemSchrift("Arial", 13));
  // Files deleted here (and in the student manager) can be put back.
  BTN_Wiederherstellen_ = KnopfBei(this, "BTN_Wiederherstellen",
                                   QStringLiteral("Wiederherstellen ..."), {251, 406, 198, 25});
  BTN_Wiederherstellen_->setToolTip(QStringLiteral("Gelöschte Schülerdaten wiederherstellen ..."));
  BTN_Wiederherstellen_->setAccessibleName(
      QStringLiteral("Gelöschte Schülerdaten wiederherstellen ..."));
  Btn_Verschieben_ =
      KnopfBei(this, "Btn_Verschieben", VonUtf8(Meldung(T::AlleVerschieben)), {251, 436, 198, 25});
  // Every class at once.
  Btn_Jahreswechsel_ = KnopfBei(this, "Btn_Jahreswechsel", VonUtf8(Meldung(T::JahreswechselKnopf)),
                                {251, 466, 198, 25});
}

void TKlassenmanager::Verbinden() {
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
  connect(Btn_Jahreswechsel_, &QPushButton::clicked, this, &TKlassenmanager::JahreswechselOeffnen);
  connect(Suche_, &QLineEdit::textChanged, this, &TKlassenmanager::SucheAktualisieren);
  connect(Trefferliste_, &QListWidget::itemActivated, this, &TKlassenmanager::TrefferOeffnen);
  // Mouse and arrow keys both move the current cell.
  connect(StringGrid1_, &QTableWidget::currentCellChanged, this, [this](int zeile, int, int, int) {
    if (zeile < 0) return;
    zeile_ = zeile;
    AuswahlGeaendert();
  });
}

void TKlassenmanager::ZugangEinrichten() {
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
  setTabOrder(Btn_Verschieben_, Btn_Jahreswechsel_);
  setTabOrder(BTN_Close_, Suche_);
  setTabOrder(Suche_, Trefferliste_);
  setTabOrder(Trefferliste_, Label7_);
}
