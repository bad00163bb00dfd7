#pragma once
// The main window: the directory tree, the settings of the selected
// directory's netzwerk.ini and the status of its student-data directory.

#include <QWidget>

#include "classes/Klassenordnerliste.h"
#include "config/Einstellungen.h"
#include "platform/Platform.h"
#include "students/Verschieben.h"
#include "ui/config/Speicherfragen.h"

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
  // The class folders the status panel last listed.
  const Klassenordnerliste& Klassenordner() const { return klassenordner_; }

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
  // Saves `rec` into the file at IniPfad with the questions and messages
  // of Speicherfragen::Speichern; written, the save button is disabled.
  Speicherausgang Speichern(const TNetziniRecord& rec);
  // Shows `rec`, recomputes Geaendert and refreshes the status panel.
  void EinstellungenZeigen(const TNetziniRecord& rec);
  // Shows the LZKVERZEICHNIS value just set (the field, the effective
  // directory, the save button) and refreshes the class-folder line.
  void LzkVerzeichnisUebernehmen();
  // Computes the effective student-data directory and shows it in RedLabel_.
  void DatenverzeichnisBestimmen();
  // Both lay the window out anew: callers that end with one need not.
  void SchuelerzeileAuffrischen();
  void KlassenzeileAuffrischen();
  // The two of them from one listing of the effective directory.
  void StatuszeilenZeigen();
  void SchuelerTextZeigen(int anzahl);
  // `lesen`: list the class folders first (else Klassenordnerliste is current).
  void KlassenTextZeigen(bool lesen);
  // Fills Klassenordnerliste with the class folders of `pfad`; "" changes nothing.
  void KlassenordnerLesen(const AnsiString& pfad);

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
  // Shows the effective student-data directory in RedLabel_ and where it lies
  // on this machine; the write test is offered only for a folder found here.
  void RedLabelZeigen();

  // The settings panel's heading while it names no directory.
  static constexpr const char* kKopfSchritt2 = "2. Inhalt der Datei \"netzwerk.ini\":";

  Platform& platform_;
  Fensterdienste& dienste_;
  Einstellungen einstellungen_;
  Klassenordnerliste klassenordner_;
  Programmfenster& fenster_;
  bool aktiviert_ = false;
  // The directory the last PfadAenderung went to: where a cancelled change
  // of the directory returns.
  AnsiString verlassen_;

  QWidget* Panel1_;
  QPushButton* Button_Speichern_;
  QPushButton* Button_Kopieren_;
  QPushButton* Button_Einfuegen_;
  QPushButton* Button_Protokoll_;
  QPushButton* Button_Zuordnungen_;
  QPushButton* Button_Exit_;
  QWidget* Shape2_;
  QLabel* Label1_;
  LinkLabel* Label12_;
  QComboBox* DriveComboBox1_;
  Verzeichnisliste* DirectoryListBox1_;

  QWidget* netzwerk_ini_panel_;
  UmbruchLabel* NetIniTopLabel_;
  QLabel* L1Pan1_;
  QLabel* L2Pan1_;
  QLabel* L3Pan1_;
  QPushButton* Button1Pan1_;
  LinkLabel* Label5_;
  QLabel* L1Pan2_;
  QLabel* L2Pan2_;
  LinkLabel* LZK_Edit_;
  QPushButton* LZKPfad_Button_;
  LinkLabel* Label8_;
  QLabel* Label2_;
  QLabel* L1Pan4_;
  UmbruchLabel* LabelPassword_;
  QPushButton* Password_Button_;
  LinkLabel* Label10_;

  UmbruchLabel* UAC_Label_;

  QWidget* Pan_LZK_;
  UmbruchLabel* Label6_;
  QLabel* LBL_LZK_ist_jetzt_;
  LinkLabel* SchreibtestLabel_;
  UmbruchLabel* RedLabel_;
  UmbruchLabel* ZuordnungLabel_;
  LinkLabel* ZuordnungLink_;
  QLabel* Label9_;
  LinkLabel* Label3_;
  UmbruchLabel* Kls_label_;
  LinkLabel* KlassenordnerLabel_;
  QLabel* Label13_;
  LinkLabel* Label14_;
  UmbruchLabel* SchuelerText_;
  LinkLabel* SchuelerLabel_;

  UmbruchLabel* Label_Nixda_;
  UmbruchLabel* Nix_Label_Schueler1_;
  LinkLabel* Nix_Label_Schueler2_;
};
