#pragma once
// The main window: the directory tree, the settings of the selected
// directory's netzwerk.ini and the status of its student-data directory.

#include <QWidget>

#include "classes/Klassenordnerliste.h"
#include "config/Einstellungen.h"
#include "platform/Platform.h"
#include "students/Verschieben.h"

class Fensterdienste;
class Programmfenster;
class LinkLabel;
class QComboBox;
class QLabel;
class QPushButton;
class UmbruchLabel;
class Verzeichnisliste;

class TQuenetz : public QWidget {
  Q_OBJECT
 public:
  // Runs the creation (catalogue, start directory, first load). `fenster`
  // are the windows this one opens; none is asked for before the first
  // showing, so they may be created after this one.
  TQuenetz(Platform& platform, Fensterdienste& dienste, Programmfenster& fenster,
           QWidget* parent = nullptr);
  Klassenordnerliste& Klassen() { return Klassenordnerliste_; }

  // The state of a run: the settings, their file, the effective directory.
  const Einstellungen& einstellungen() const { return einstellungen_; }
  // Forgets unsaved changes: the next directory change or closing asks nothing.
  void AenderungenVerwerfen() { einstellungen_.Verwerfen(); }

  // The directory selected in the tree, as the tree reports it.
  AnsiString Verzeichnis() const;
  // Makes `pfad` the tree's directory (which runs PfadAenderung on a change).
  void SetzeVerzeichnis(const AnsiString& pfad);

  // ---- Operations -------------------------------------------------------
  // Runs on every change of the tree's directory: offers to save pending
  // changes, applies the program-files rule, loads the directory's
  // netzwerk.ini and shows it (or the hint that there is none). Cancelled at
  // the save question, the tree returns to the directory left and nothing
  // else changes.
  void PfadAenderung();
  // Writes `rec` into the file at LesePfad. True when the file was written
  // (the save button is then disabled).
  bool Speichern(const TNetziniRecord& rec);
  // Shows `rec`, recomputes `geaendert` and refreshes the status panel.
  void Set_Netini_Labels(const TNetziniRecord& rec);
  // Shows the LZKVERZEICHNIS value just set (the field, the effective
  // directory, the save button) and refreshes the class-folder line.
  void LZK_EditChange();
  // Computes the effective student-data directory and shows it in RedLabel.
  void SetRedLabelCaption();
  // Both lay the window out anew: callers that end with one need not.
  void SetSchuelerText();
  void SetKlassenText();
  // The two of them from one listing of the effective directory.
  void StatuszeilenZeigen();
  void SchuelerTextZeigen(int anzahl);
  // `lesen`: list the class folders first (else Klassenordnerliste is current).
  void KlassenTextZeigen(bool lesen);
  // Fills Klassenordnerliste with the class folders of `pfad`; "" changes nothing.
  void GetDirs(const AnsiString& pfad);

  // ---- Event handlers ---------------------------------------------------
  // First activation: warns a non-administrator, then shows the help window.
  void StarthinweiseZeigen();
  void EinstellungenSpeichern();
  void Beenden();
  void EigeneDateienUmschalten();
  void LzkVerzeichnisEingeben();
  void LzkVerzeichnisAuswaehlen();
  void EinstellungenKopieren();
  void EinstellungenEinfuegen();
  void PasswortAendern();
  void KlassenVerwalten();
  void SchuelerVerwalten();
  void SchuelerOhneNetzwerkIniVerwalten();
  void SchreibzugriffTesten();
  // Shows the change log.
  void ProtokollZeigen();
  // The window "Pfadzuordnungen"; afterwards the mappings are read anew and
  // the status panel follows them.
  void PfadzuordnungenZeigen();
  // The "Hilfe" links: loads `thema` into the help window and shows it.
  void HilfeZeigen(const QString& thema);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void StartzustandHerstellen();
  void SteuerelementeAnlegen();
  // Names, descriptions and keys for assistive technology and the keyboard.
  void ZugangEinrichten();
  // Names the password's value for assistive technology by what it holds.
  void PasswortBenennen(const AnsiString& wert);
  // Selects the drive the tree's directory lies on.
  void LaufwerkAnzeigen();
  // Places the word-wrapped labels by the height their texts need, so that
  // no text is cut off; rows below a taller text move down.
  void Anordnen();
  // True when the effective directory is a workstations' path that leads to
  // no folder here; then the reason has been shown.
  bool OhneOrdnerHier();
  // Opens the student manager on `pfad`, a directory of the kind `art`
  // (nothing when it is empty).
  void SchuelerverwaltungZeigen(const AnsiString& pfad, Ordnerart art);
  // Shows the effective student-data directory in RedLabel and where it lies
  // on this machine; the write test is offered only for a folder found here.
  void RedLabelZeigen();

  // The settings panel's heading while it names no directory.
  static constexpr const char* kKopfSchritt2 = "2. Inhalt der Datei \"netzwerk.ini\":";

  Platform& platform_;
  Fensterdienste& dienste_;
  Einstellungen einstellungen_;
  Klassenordnerliste Klassenordnerliste_;
  Programmfenster& fenster_;
  bool aktiviert_ = false;
  // The directory the last PfadAenderung went to: where a cancelled change
  // of the directory returns.
  AnsiString verlassen_;

  QWidget* Panel1;
  QPushButton* Button_Speichern;
  QPushButton* Button_Kopieren;
  QPushButton* Button_Einfuegen;
  QPushButton* Button_Protokoll;
  QPushButton* Button_Zuordnungen;
  QPushButton* Button_Exit;
  QWidget* Shape2;
  QLabel* Label1;
  LinkLabel* Label12;
  QComboBox* DriveComboBox1;
  Verzeichnisliste* DirectoryListBox1;

  QWidget* netzwerk_ini_panel;
  UmbruchLabel* NetIniTopLabel;
  QLabel* L1Pan1;
  QLabel* L2Pan1;
  QLabel* L3Pan1;
  QPushButton* Button1Pan1;
  LinkLabel* Label5;
  QLabel* L1Pan2;
  QLabel* L2Pan2;
  LinkLabel* LZK_Edit;
  QPushButton* LZKPfad_Button;
  LinkLabel* Label8;
  QLabel* Label2;
  QLabel* L1Pan4;
  UmbruchLabel* LabelPassword;
  QPushButton* Password_Button;
  LinkLabel* Label10;

  UmbruchLabel* UAC_Label;

  QWidget* Pan_LZK;
  UmbruchLabel* Label6;
  QLabel* LBL_LZK_ist_jetzt;
  LinkLabel* SchreibtestLabel;
  UmbruchLabel* RedLabel;
  UmbruchLabel* ZuordnungLabel;
  LinkLabel* ZuordnungLink;
  QLabel* Label9;
  LinkLabel* Label3;
  UmbruchLabel* Kls_label;
  LinkLabel* KlassenordnerLabel;
  QLabel* Label13;
  LinkLabel* Label14;
  UmbruchLabel* SchuelerText;
  LinkLabel* SchuelerLabel;

  UmbruchLabel* Label_Nixda;
  UmbruchLabel* Nix_Label_Schueler1;
  LinkLabel* Nix_Label_Schueler2;
};
