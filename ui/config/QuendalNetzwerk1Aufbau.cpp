// The main window's creation: the frame with its top bar, the three panels
// and the hint without netzwerk.ini, the tab order, the wiring of every
// action to its handler, and what the frame says to assistive technology.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <vector>

#include "common/Meldungen.h"
#include "config/Verzeichnisse.h"
#include "ui/common/Fensterbau.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/Schriften.h"
#include "ui/common/Texte.h"
#include "ui/common/UmbruchLabel.h"
#include "ui/common/Zugang.h"
#include "ui/config/Einstellungsfeld.h"
#include "ui/config/QuendalNetzwerk1.h"
#include "ui/config/Statusfeld.h"
#include "ui/config/Verzeichnisspalte.h"

namespace {

// The window's own shade; silver, red and black are Qt's lightGray, red
// and black.
const QColor kFenster(233, 233, 233);

// A plain top-level QWidget is announced as a filler; the main window is
// a window.
QAccessibleInterface* FensterFabrik(const QString& klasse, QObject* objekt) {
  if (klasse == QLatin1String("TQuenetz") && objekt->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Window);
  return nullptr;
}

}  // namespace

TQuenetz::TQuenetz(Platform& platform, Fensterdienste& dienste, Programmfenster& fenster,
                   QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      platform_(platform),
      dienste_(dienste),
      fenster_(fenster) {
  setObjectName("Quenetz");
  setWindowTitle(QStringLiteral("Quendal netzwerk.ini einstellen ab CD 34 ff"));
  setFont(Schrift(QStringLiteral("Tahoma"), 11));
  setAutoFillBackground(true);
  Faerben(this, QPalette::Window, kFenster);
  setFixedSize(796, 586);
  SteuerelementeAnlegen();
  TabfolgeSetzen();
  Verbinden();
  ZugangEinrichten();
  Shape2_->Baum()->setFocus();  // step 1 is the choice of a directory
  if (QScreen* schirm = QGuiApplication::primaryScreen())
    move(schirm->availableGeometry().center() - rect().center());
  StartzustandHerstellen();
}

void TQuenetz::ObenleisteAnlegen() {
  Panel1_ = Flaeche(this, QStringLiteral("Panel1"), Qt::lightGray);
  Panel1_->setGeometry(0, 0, 790, 33);
  Button_Speichern_ = Knopf(Panel1_, "Button_Speichern", QStringLiteral("Speichern"), true);
  Button_Speichern_->setGeometry(1, 1, 153, 31);
  Button_Speichern_->setEnabled(false);
  // Both captions are a little wider in DejaVu Sans bold than the buttons
  // were; the buttons grow to keep them whole.
  Button_Kopieren_ =
      Knopf(Panel1_, "Button_Kopieren", QStringLiteral("Einstellungen kopieren"), true);
  Button_Kopieren_->setGeometry(154, 1, 160, 31);
  Button_Kopieren_->hide();
  Button_Einfuegen_ =
      Knopf(Panel1_, "Button_Einfuegen", QStringLiteral("Einstellungen einfügen"), true);
  Button_Einfuegen_->setGeometry(314, 1, 160, 31);
  Button_Einfuegen_->hide();
  Button_Einfuegen_->setEnabled(false);
  // The change log, all learning programs and the path mappings share the
  // room left of "Beenden", which gives up what its caption does not need.
  Button_Protokoll_ = Knopf(Panel1_, "Button_Protokoll", QStringLiteral("Protokoll ..."), true);
  Button_Protokoll_->setGeometry(476, 1, 82, 31);
  Button_Lernprogramme_ =
      Knopf(Panel1_, "Button_Lernprogramme", VonUtf8(Meldung(T::LernprogrammeKnopf)), true);
  Button_Lernprogramme_->setGeometry(559, 1, 112, 31);
  // The path mappings are the tool's own settings; Windows reaches the
  // workstations' paths itself and maps nothing.
  Button_Zuordnungen_ =
      Knopf(Panel1_, "Button_Zuordnungen", VonUtf8(Meldung(T::ZuordnungenKnopf)), true);
  Button_Zuordnungen_->setGeometry(672, 1, 60, 31);
  Button_Zuordnungen_->setVisible(kSystempfade != Pfadart::Windows);
  Button_Exit_ = Knopf(Panel1_, "Button_Exit", QStringLiteral("Beenden"), true);
  // Where there is no "Pfade ..." its place goes to "Beenden", whose
  // caption is wider in Windows' own Tahoma than in the stand-in.
  if (kSystempfade != Pfadart::Windows)
    Button_Exit_->setGeometry(733, 1, 55, 31);
  else
    Button_Exit_->setGeometry(672, 1, 116, 31);
}

void TQuenetz::SteuerelementeAnlegen() {
  ObenleisteAnlegen();
  // Each panel places its own controls; the frame places the panels (the
  // column once, the others by the heights they need, in Anordnen).
  Shape2_ = new Verzeichnisspalte(platform_, this);
  Shape2_->setGeometry(1, 33, 250, 519);

  // Hint without netzwerk.ini (below the panels, which cover it).
  Label_Nixda_ = Hinweis(this, "Label_Nixda");
  Nix_Label_Schueler1_ = Hinweis(this, "Nix_Label_Schueler1");
  Nix_Label_Schueler2_ = Link(this, "Nix_Label_Schueler2", QStringLiteral("Schüler verwalten ..."));
  Nix_Label_Schueler2_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Nix_Label_Schueler2_->hide();

  netzwerk_ini_panel_ = new Einstellungsfeld(this);

  // The program-files notice.
  UAC_Label_ = Umbruch(this, "UAC_Label", Qt::red);
  UAC_Label_->setFont(Schrift(QStringLiteral("Arial"), 12));
  UAC_Label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  UAC_Label_->setAutoFillBackground(true);
  Faerben(UAC_Label_, QPalette::Window, Qt::lightGray);
  UAC_Label_->setContentsMargins(2, 2, 2, 2);
  UAC_Label_->hide();

  Pan_LZK_ = new Statusfeld(this);
}

void TQuenetz::TabfolgeSetzen() {
  std::vector<QWidget*> reihenfolge = {
      Button_Speichern_,     Button_Kopieren_,    Button_Einfuegen_, Button_Protokoll_,
      Button_Lernprogramme_, Button_Zuordnungen_, Button_Exit_};
  for (const std::vector<QWidget*>& teil :
       {Shape2_->Tabfolge(), netzwerk_ini_panel_->Tabfolge(), Pan_LZK_->Tabfolge()})
    reihenfolge.insert(reihenfolge.end(), teil.begin(), teil.end());
  reihenfolge.push_back(Nix_Label_Schueler2_);
  for (std::size_t i = 1; i < reihenfolge.size(); ++i)
    setTabOrder(reihenfolge[i - 1], reihenfolge[i]);
}

void TQuenetz::Verbinden() {
  connect(Button_Speichern_, &QPushButton::clicked, this, [this] { EinstellungenSpeichern(); });
  connect(Button_Kopieren_, &QPushButton::clicked, this, [this] { EinstellungenKopieren(); });
  connect(Button_Einfuegen_, &QPushButton::clicked, this, [this] { EinstellungenEinfuegen(); });
  connect(Button_Exit_, &QPushButton::clicked, this, [this] { Beenden(); });
  connect(Button_Protokoll_, &QPushButton::clicked, this, [this] { ProtokollZeigen(); });
  connect(Button_Zuordnungen_, &QPushButton::clicked, this, [this] { PfadzuordnungenZeigen(); });
  connect(Button_Lernprogramme_, &QPushButton::clicked, this, [this] { LernprogrammeZeigen(); });
  connect(Shape2_, &Verzeichnisspalte::Geaendert, this, [this] { PfadAenderung(); });
  const auto einstellungen = netzwerk_ini_panel_;
  connect(einstellungen, &Einstellungsfeld::EigeneDateienGeklickt, this,
          [this] { EigeneDateienUmschalten(); });
  connect(einstellungen, &Einstellungsfeld::LzkFeldGeklickt, this,
          [this] { LzkVerzeichnisEingeben(); });
  connect(einstellungen, &Einstellungsfeld::LzkAuswaehlenGeklickt, this,
          [this] { LzkVerzeichnisAuswaehlen(); });
  connect(einstellungen, &Einstellungsfeld::PasswortGeklickt, this, [this] { PasswortAendern(); });
  connect(Pan_LZK_, &Statusfeld::SchreibtestGeklickt, this, [this] { SchreibzugriffTesten(); });
  connect(Pan_LZK_, &Statusfeld::ZuordnungGeklickt, this, [this] { PfadzuordnungenZeigen(); });
  connect(Pan_LZK_, &Statusfeld::KlassenGeklickt, this, [this] { KlassenVerwalten(); });
  connect(Pan_LZK_, &Statusfeld::SchuelerGeklickt, this, [this] { SchuelerVerwalten(); });
  connect(Nix_Label_Schueler2_, &LinkLabel::clicked, this,
          [this] { SchuelerOhneNetzwerkIniVerwalten(); });
  const auto hilfe = [this](const QString& thema) { HilfeZeigen(thema); };
  connect(Shape2_, &Verzeichnisspalte::HilfeGeklickt, this, hilfe);
  connect(einstellungen, &Einstellungsfeld::HilfeGeklickt, this, hilfe);
  connect(Pan_LZK_, &Statusfeld::HilfeGeklickt, this, hilfe);
}

void TQuenetz::ZugangEinrichten() {
  static const bool fabrik = (QAccessible::installFactory(FensterFabrik), true);
  (void)fabrik;

  // The panels are named by their headings (each names itself).
  Benennen(Panel1_, QStringLiteral("Befehle"));
  Button_Speichern_->setAccessibleDescription(
      QStringLiteral("Schreibt die Einstellungen in die Datei netzwerk.ini (Strg+S)"));
  Button_Kopieren_->setAccessibleDescription(
      QStringLiteral("Merkt sich die Einstellungen dieser netzwerk.ini"));
  Button_Einfuegen_->setAccessibleDescription(
      QStringLiteral("Übernimmt die gemerkten Einstellungen in diese netzwerk.ini"));
  Button_Exit_->setAccessibleDescription(QStringLiteral("Beendet das Programm (Strg+Q)"));
  Button_Protokoll_->setAccessibleDescription(
      QStringLiteral("Zeigt das Änderungsprotokoll: was dieses Programm an netzwerk.ini und den "
                     "Schülerdaten geändert hat"));
  Button_Zuordnungen_->setAccessibleDescription(
      QStringLiteral("Zeigt, welche Pfade der Arbeitsstationen zu welchen Ordnern dieses Rechners "
                     "führen"));
  Button_Lernprogramme_->setAccessibleDescription(
      QStringLiteral("Zeigt alle Lernprogramme unter einem Ordner mit ihren Einstellungen"));
  Nix_Label_Schueler2_->setAccessibleDescription(
      QStringLiteral("Öffnet die Verwaltung der Schülerdateien dieses Verzeichnisses"));

  // F1 gives the help on the area that has the focus (the panels give
  // their controls their topics).
  Nix_Label_Schueler2_->setProperty("hilfethema", QStringLiteral("Schülerdateien"));
  F1Hilfe(this, [this](QWidget* fokus) {
    const QString thema = fokus ? fokus->property("hilfethema").toString() : QString();
    HilfeZeigen(thema.isEmpty() ? QStringLiteral("Start") : thema);
  });

  auto* speichern = new QShortcut(QKeySequence::Save, this);
  connect(speichern, &QShortcut::activated, this, [this] {
    if (Button_Speichern_->isEnabled()) Button_Speichern_->click();
  });
  auto* beenden = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
  connect(beenden, &QShortcut::activated, this, [this] { Beenden(); });
}
