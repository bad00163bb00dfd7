// The main window for assistive technology and the keyboard: names, values
// tied to their keys, the role of a window, F1, Ctrl+S and Ctrl+Q.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <vector>

#include "ui/common/LinkLabel.h"
#include "ui/common/UmbruchLabel.h"
#include "ui/common/Zugang.h"
#include "ui/config/QuendalNetzwerk1.h"
#include "ui/config/Verzeichnisliste.h"

namespace {

// A plain top-level QWidget is announced as a filler; the main window is
// a window.
QAccessibleInterface* FensterFabrik(const QString& klasse, QObject* objekt) {
  if (klasse == QLatin1String("TQuenetz") && objekt->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Window);
  return nullptr;
}

}  // namespace

void TQuenetz::ZugangEinrichten() {
  static const bool fabrik = (QAccessible::installFactory(FensterFabrik), true);
  (void)fabrik;

  // The panels are named by their headings.
  Benennen(Panel1_, QStringLiteral("Befehle"));
  Benennen(Shape2_, QStringLiteral("1. Installationsverzeichnis auswählen"));
  Benennen(netzwerk_ini_panel_, QStringLiteral("2. Inhalt der Datei netzwerk.ini"));
  Benennen(Pan_LZK_, QStringLiteral("3. Verzeichnis der Schülerdaten"));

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

  // On Linux a combo box's accessible name is its value; its label comes
  // through the label relation, from a label that is not shown.
  Benennen(DriveComboBox1_, QStringLiteral("Laufwerk"));
  auto* laufwerk = new QLabel(QStringLiteral("Laufwerk"), DriveComboBox1_->parentWidget());
  laufwerk->setObjectName(QStringLiteral("LaufwerkBeschriftung"));
  laufwerk->hide();
  Beschriften(laufwerk, DriveComboBox1_);
  Benennen(DirectoryListBox1_, QStringLiteral("Verzeichnisse"),
           QStringLiteral("Ein Klick öffnet das Verzeichnis und lädt seine netzwerk.ini"));
  DirectoryListBox1_->setHeaderLabels({QStringLiteral("Verzeichnisse")});

  // Each value is heard with the key that names it; the buttons say which
  // setting they change.
  Beschriften(L2Pan1_, L3Pan1_);
  Benennen(Button1Pan1_, QStringLiteral("BENUTZE_EIGENE_DATEIEN ändern"),
           QStringLiteral("Schaltet zwischen ON und OFF um"));
  Beschriften(L2Pan2_, LZK_Edit_);
  LZK_Edit_->SetzeFeldname(QStringLiteral("LZKVERZEICHNIS"));
  LZK_Edit_->setAccessibleDescription(QStringLiteral("Verzeichnis der Schülerdaten eingeben"));
  Benennen(LZKPfad_Button_, QStringLiteral("LZKVERZEICHNIS auswählen..."),
           QStringLiteral("Verzeichnis der Schülerdaten in einem Ordnerfenster auswählen"));
  Beschriften(L1Pan4_, LabelPassword_);
  Benennen(Password_Button_, QStringLiteral("PASSWORT ändern..."),
           QStringLiteral("Setzt oder entfernt das Passwort"));

  Beschriften(LBL_LZK_ist_jetzt_, RedLabel_);
  ZuordnungLink_->setAccessibleDescription(QStringLiteral("Öffnet das Fenster Pfadzuordnungen"));
  Beschriften(Label9_, Kls_label_);
  Beschriften(Label13_, SchuelerText_);
  SchreibtestLabel_->setAccessibleDescription(
      QStringLiteral("Prüft, ob in das Verzeichnis der Schülerdaten geschrieben werden kann"));
  KlassenordnerLabel_->setAccessibleDescription(
      QStringLiteral("Öffnet die Verwaltung der Klassenordner"));
  SchuelerLabel_->setAccessibleDescription(
      QStringLiteral("Öffnet die Verwaltung der Schülerdateien"));
  Nix_Label_Schueler2_->setAccessibleDescription(
      QStringLiteral("Öffnet die Verwaltung der Schülerdateien dieses Verzeichnisses"));

  // F1 gives the help on the area that has the focus (the help links carry
  // their topic already).
  const std::pair<QString, std::vector<QWidget*>> bereiche[] = {
      {QStringLiteral("Auswahl"), {DriveComboBox1_, DirectoryListBox1_}},
      {QStringLiteral("EigeneDateien"), {Button1Pan1_}},
      {QStringLiteral("LZKVerzeichnis"), {LZK_Edit_, LZKPfad_Button_, SchreibtestLabel_}},
      {QStringLiteral("Passwort"), {Password_Button_}},
      {QStringLiteral("Klassenordner"), {KlassenordnerLabel_}},
      {QStringLiteral("Schülerdateien"), {SchuelerLabel_, Nix_Label_Schueler2_}},
  };
  for (const auto& [thema, widgets] : bereiche)
    for (QWidget* w : widgets) w->setProperty("hilfethema", thema);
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

void TQuenetz::PasswortBenennen(const AnsiString& wert) {
  // An empty label would be named after its key ("PASSWORT="), and the
  // stored value is no text to read aloud: the name says what is set.
  switch (PasswortStand(wert)) {
    case Passwortstand::Keins:
      LabelPassword_->setAccessibleName(QStringLiteral("kein Passwort gesetzt"));
      break;
    case Passwortstand::Verschluesselt:
      LabelPassword_->setAccessibleName(QStringLiteral("Passwort gesetzt (verschlüsselt)"));
      break;
    case Passwortstand::Klartext:
      LabelPassword_->setAccessibleName(
          QStringLiteral("Passwort gesetzt (unverschlüsselt in der Datei)"));
      break;
  }
}
