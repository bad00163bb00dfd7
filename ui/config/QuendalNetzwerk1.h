#pragma once
// The main window: a frame with the top bar around three panels, one per
// step (the directory column, the settings of the selected directory's
// netzwerk.ini, the status of its student-data directory). The frame holds
// the state of a run and the handlers behind the panels' actions.

#include <QWidget>

#include "classes/Klassenordnerliste.h"
#include "config/Einstellungen.h"
#include "platform/Platform.h"
#include "students/Verschieben.h"
#include "ui/common/Hintergrundarbeit.h"
#include "ui/config/Speicherfragen.h"

class Einstellungsfeld;
class Fensterdienste;
class LinkLabel;
class Programmfenster;
class QPushButton;
class Statusfeld;
class UmbruchLabel;
class Verzeichnisspalte;

class TQuenetz : public QWidget {
  Q_OBJECT
 public:
  // Runs the creation (catalogue, start directory, first load). `fenster`
  // are the windows this one opens; none is asked for before the first
  // showing, so they may be created after this one.
  TQuenetz(Platform& platform, Fensterdienste& dienste, Programmfenster& fenster,
           QWidget* parent = nullptr);
  // Stops a count of the status panel still running and waits for its
  // worker, which ends between two entries.
  ~TQuenetz() override;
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
  // True while the status panel waits for a count (see StatuszeilenZeigen).
  bool ZaehltNoch() const { return zaehlung_.Laeuft(); }
  // Waits until the count running has ended and shows its numbers (for
  // tests and measurements: the window's own flow never waits).
  void HintergrundarbeitAbwarten();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // ---- Creation (QuendalNetzwerk1Aufbau.cpp) -----------------------------
  void ObenleisteAnlegen();
  void SteuerelementeAnlegen();
  // The order the keyboard walks: the top bar, the column, the panels.
  void TabfolgeSetzen();
  // The panels' and the top bar's actions to their handlers.
  void Verbinden();
  // Names and keys of the frame for assistive technology and the keyboard.
  void ZugangEinrichten();

  // ---- Operations -------------------------------------------------------
  void StartzustandHerstellen();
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
  // Computes the effective student-data directory and shows it.
  void DatenverzeichnisBestimmen();
  // Both lines of the status panel from one listing of the effective
  // directory (the class line only, or nothing else, in own-files mode);
  // both lay the window out anew, callers that end with one need not.
  void StatuszeilenZeigen();
  void KlassenzeileAuffrischen();
  // The listing runs on a worker thread, so the window answers while a
  // large student-data directory (on a file server) is listed; the lines
  // say meanwhile that they count. A count over within a moment is shown at
  // once (none at start-up: the window appears first). A newer count or
  // closing stops the one running between two entries; a result that
  // arrives after a newer request is dropped.
  void Zaehlen(bool schueler);
  void ImHintergrundZaehlen(const AnsiString& ordner, bool schueler, bool klassen);
  // Shows the numbers of the count that just ended.
  void ZaehlungZeigen(int schueler, Klassenordnerliste& klassen);
  // Stops the count running (if any) and waits for its worker.
  void ZaehlungAnhalten();
  void SchuelerTextZeigen(int anzahl);
  // The hint of a directory without netzwerk.ini that holds `anzahl`
  // student files (none: no hint).
  void SchuelerhinweisZeigen(const AnsiString& verzeichnis, int anzahl);
  // The class line from Klassenordnerliste; `leeren`: the effective
  // directory leads to no folder here (a workstations' path without a
  // mapping, or a folder that does not answer), so it has no class folders.
  void KlassenTextZeigen(bool leeren);
  // Places the panels below each other by the heights they need, the
  // program-files notice between them and the hint without netzwerk.ini.
  void Anordnen();
  // True when the effective directory is a workstations' path that leads to
  // no folder here; then the reason has been shown.
  bool OhneOrdnerHier();
  // Opens the student manager on `pfad`, a directory of the kind `art`
  // (nothing when it is empty).
  void SchuelerverwaltungZeigen(const AnsiString& pfad, Ordnerart art);
  // Shows the effective student-data directory and where it lies on this
  // machine; the write test is offered only for a folder found here.
  void RedLabelZeigen();
  // The folder the status panel reads: Arbeitsverzeichnis, "" while it did
  // not answer the last look (RedLabelZeigen).
  AnsiString Datenordner() const;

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
  // The window "Alle Lernprogramme", searching the folder above the
  // selected one; a double click there comes back as a directory change
  // (with its question about unsaved edits). Afterwards the selected
  // directory's settings are read anew unless they hold unsaved edits.
  void LernprogrammeZeigen();
  // The "Hilfe" links: loads `thema` into the help window and shows it.
  void HilfeZeigen(const QString& thema);

  Platform& platform_;
  Fensterdienste& dienste_;
  Einstellungen einstellungen_;
  Klassenordnerliste klassenordner_;
  Programmfenster& fenster_;
  bool aktiviert_ = false;
  // The count of the status panel (see Zaehlen) and which lines wait for it.
  bool imStart_ = false;
  bool schuelerOffen_ = false;
  bool klassenOffen_ = false;
  Hintergrundauftrag zaehlung_{this};
  // The student-data folder did not answer the last look within the bound.
  bool stumm_ = false;
  // The directory the last PfadAenderung went to: where a cancelled change
  // of the directory returns.
  AnsiString verlassen_;

  QWidget* Panel1_;
  QPushButton* Button_Speichern_;
  QPushButton* Button_Kopieren_;
  QPushButton* Button_Einfuegen_;
  QPushButton* Button_Protokoll_;
  QPushButton* Button_Zuordnungen_;
  QPushButton* Button_Lernprogramme_;
  QPushButton* Button_Exit_;

  // The panels, one per step, and the program-files notice between the
  // second and the third.
  Verzeichnisspalte* Shape2_;
  Einstellungsfeld* netzwerk_ini_panel_;
  UmbruchLabel* UAC_Label_;
  Statusfeld* Pan_LZK_;

  // The hint without netzwerk.ini, below the panels, which cover it.
  UmbruchLabel* Label_Nixda_;
  UmbruchLabel* Nix_Label_Schueler1_;
  LinkLabel* Nix_Label_Schueler2_;
};
