#include "ui/config/QuendalNetzwerk1.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <memory>

#include "classes/Ordnerscan.h"
#include "common/Meldungen.h"
#include "common/Werkzeugeinstellungen.h"
#include "common/Wiederherstellung.h"
#include "config/Statuszeilen.h"
#include "platform/Erreichbarkeit.h"
#include "ui/classes/Klassen.h"
#include "ui/common/Fensterdienste.h"
#include "ui/common/Hintergrundarbeit.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/Passwort.h"
#include "ui/common/Programmfenster.h"
#include "ui/common/Protokollfenster.h"
#include "ui/common/Readme.h"
#include "ui/common/Rueckfragen.h"
#include "ui/common/Texte.h"
#include "ui/common/UmbruchLabel.h"
#include "ui/config/Einstellungsfeld.h"
#include "ui/config/Feldanordnung.h"
#include "ui/config/Lernprogramme.h"
#include "ui/config/Pfadzuordnungen.h"
#include "ui/config/Speicherfragen.h"
#include "ui/config/Statusfeld.h"
#include "ui/config/Verzeichnisspalte.h"
#include "ui/students/Schueler.h"

AnsiString TQuenetz::Verzeichnis() const { return Shape2_->Verzeichnis(); }

void TQuenetz::SetzeVerzeichnis(const AnsiString& pfad) { Shape2_->SetzeVerzeichnis(pfad); }

// ---- Creation, activation, closing ------------------------------------------

void TQuenetz::StartzustandHerstellen() {
  // The settings, the lines read, klassenordner_ and the effective directory start
  // empty, at the defaults or unchanged as constructed.
  // The first load follows explicitly below.
  Shape2_->Zeigen(StartverzeichnisWaehlen(platform_));
  Label_Nixda_->setText(MitZeilenumbruechen(VonUtf8(Meldung(M::VerzeichnisOhneNetzwerkIni))));
  einstellungen_.ZuordnungenSetzen(Pfadzuordnungen::Laden(platform_));
  imStart_ = true;
  PfadAenderung();
  imStart_ = false;
  Button_Speichern_->setEnabled(false);
  einstellungen_.Verwerfen();
  Nix_Label_Schueler1_->hide();
  Nix_Label_Schueler2_->hide();
}

TQuenetz::~TQuenetz() { ZaehlungAnhalten(); }

void TQuenetz::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Every other window is modal, so the first showing is the one activation
  // that counts; it does not wait for a window manager to activate the
  // window. Queued, so the window is on screen before the modal ones.
  if (!aktiviert_) {
    aktiviert_ = true;
    QMetaObject::invokeMethod(
        this, [this] { StarthinweiseZeigen(); }, Qt::QueuedConnection);
  }
}

void TQuenetz::StarthinweiseZeigen() {
  // Deleted files older than the recovery period go for good; done once the
  // window is on screen, since the recovery area may hold many files.
  AlteSicherungenEntfernen(platform_, Aufbewahrungstage(platform_));
  if (const AnsiString warnung = Startwarnung(platform_); !warnung.empty()) dienste_.Info(warnung);
  fenster_.Hilfe().Zeigen();
}

void TQuenetz::closeEvent(QCloseEvent* e) {
  // Cancel (or Esc) at the save question keeps the program and the edits.
  if (!Speicherfragen::VorDemVerlassen(platform_, dienste_, einstellungen_)) {
    e->ignore();
    return;
  }
  // Nobody waits for the numbers any more: a large directory on a file
  // server is not listed to its end before the program can quit.
  ZaehlungAnhalten();
  e->accept();
}

void TQuenetz::Beenden() { close(); }

// ---- Directory change -------------------------------------------------------

void TQuenetz::PfadAenderung() {
  const AnsiString d = Verzeichnis();

  // Pending changes: IniPfad still names the file of the directory left.
  if (einstellungen_.Geaendert()) {
    const bool weiter = Speicherfragen::VorDemVerlassen(platform_, dienste_, einstellungen_);
    ProtokollfehlerMelden(dienste_);
    if (!weiter) {
      // Cancelled: the tree goes back to the directory whose settings are
      // shown, and they stay as edited.
      Shape2_->Zeigen(verlassen_);
      return;
    }
    Button_Speichern_->setEnabled(false);
  }
  verlassen_ = d;

  const AnsiString sperre = Programmordnersperre(platform_, d);
  const bool gesperrt = !sperre.empty();
  netzwerk_ini_panel_->Bearbeitbar(!gesperrt);
  UAC_Label_->setText(VonAnsi(sperre));
  UAC_Label_->setVisible(gesperrt);

  const Ladeergebnis geladen = einstellungen_.Laden(platform_, d);
  if (geladen == Ladeergebnis::Lesefehler) {
    // The display keeps the previous directory's state.
    dienste_.Fehler(einstellungen_.Lesefehler());
    Anordnen();
    return;
  }

  const bool brauchbar = geladen == Ladeergebnis::Geladen;
  QWidget* const mitDatei[] = {netzwerk_ini_panel_, Button_Kopieren_, Button_Einfuegen_};
  for (QWidget* w : mitDatei) w->setVisible(brauchbar);
  Pan_LZK_->MitDatei(brauchbar);
  Label_Nixda_->setVisible(!brauchbar);
  // The status panel covers the hint but not its place in the tab order.
  Nix_Label_Schueler2_->setEnabled(!brauchbar);

  if (!brauchbar) {
    // The status panel is hidden: its count is not needed any more. The
    // student files here are counted for the hint instead, on the worker
    // as well (not at start-up, where the hint waits for the first change).
    ZaehlungAnhalten();
    Nix_Label_Schueler1_->hide();
    Nix_Label_Schueler2_->hide();
    if (!imStart_)
      zaehlung_.Starten(
          [this, &platform = platform_, d](const Fortschritt& halt) -> Hintergrundauftrag::Anzeige {
            const int n = SchuelerdateienZaehlen(platform, d, &halt);
            return [this, d, n] { SchuelerhinweisZeigen(d, n); };
          });
    Anordnen();
    return;
  }

  // The loaded settings are the comparison base already: the save button
  // ends up disabled. The student and class lines come with the labels.
  EinstellungenZeigen(einstellungen_.Werte());
}

// ---- Layout ---------------------------------------------------------------

void TQuenetz::Anordnen() {
  const int hPanel = netzwerk_ini_panel_->ZeilenAnordnen();
  netzwerk_ini_panel_->setGeometry(257, 39, 525, hPanel);
  int unten = hPanel - 194;

  const int hUac = std::max(57, feldanordnung::Bedarf(UAC_Label_, 521) + 4);
  UAC_Label_->setGeometry(257, 248 + unten, 525, hUac);
  unten += hUac - 57;

  Pan_LZK_->setGeometry(257, 311 + unten, 525, Pan_LZK_->ZeilenAnordnen());

  // The hint without netzwerk.ini.
  Label_Nixda_->setGeometry(312, 52, 385, std::max(170, feldanordnung::Bedarf(Label_Nixda_, 385)));
  const int zHinweis = feldanordnung::Bedarf(Nix_Label_Schueler1_, 385);
  Nix_Label_Schueler1_->setGeometry(312, 336, 385, std::max(62, zHinweis));
  Nix_Label_Schueler2_->setGeometry(312, std::max(401, 336 + zHinweis + 3), 385, 27);

  // The window keeps its size unless a very long text needs more room.
  const int bedarfFenster =
      std::max({Pan_LZK_->isHidden() ? 0 : Pan_LZK_->geometry().bottom(),
                Nix_Label_Schueler2_->isHidden() ? 0 : Nix_Label_Schueler2_->geometry().bottom()}) +
      8;
  setFixedSize(796, std::max(586, bedarfFenster));
}

// ---- Saving -----------------------------------------------------------------

Speicherausgang TQuenetz::Speichern(const TNetziniRecord& rec) {
  const Speicherausgang ausgang =
      Speicherfragen::Speichern(platform_, dienste_, einstellungen_, rec);
  ProtokollfehlerMelden(dienste_);
  if (ausgang == Speicherausgang::gespeichert) Button_Speichern_->setEnabled(false);
  return ausgang;
}

void TQuenetz::EinstellungenSpeichern() {
  // The admin chose to drop the edits for the file as another changed it.
  if (Speichern(einstellungen_.Werte()) == Speicherausgang::neuGeladen) PfadAenderung();
}

// ---- Settings panel ---------------------------------------------------------

void TQuenetz::EinstellungenZeigen(const TNetziniRecord& rec) {
  netzwerk_ini_panel_->Zeigen(rec);
  DatenverzeichnisBestimmen();
  einstellungen_.Vergleichen();
  Button_Speichern_->setEnabled(einstellungen_.Geaendert());
  // KlassenzeileAuffrischen shows or hides KlassenordnerLabel_ by own-files mode.
  StatuszeilenZeigen();
}

void TQuenetz::EigeneDateienUmschalten() {
  einstellungen_.EigeneDateienUmschalten();
  EinstellungenZeigen(einstellungen_.Werte());
}

void TQuenetz::LzkVerzeichnisEingeben() {
  // The field shows the value of LZKVERZEICHNIS as it stands.
  const std::optional<AnsiString> antwort = dienste_.Eingabe(
      "Pfad angeben", MeldungAnsi(M::LzkPfadEingeben), einstellungen_.Werte().lzkVerzeichnis);
  const LzkAntwort ergebnis = einstellungen_.LzkEingabe(platform_, antwort, Verzeichnis());
  if (ergebnis == LzkAntwort::Keine) return;
  LzkVerzeichnisUebernehmen();
  if (ergebnis == LzkAntwort::Stammverzeichnis)
    dienste_.Info(MeldungAnsi(M::StammverzeichnisVerboten));
}

void TQuenetz::LzkVerzeichnisUebernehmen() {
  netzwerk_ini_panel_->LzkZeigen(einstellungen_.Werte().lzkVerzeichnis);
  RedLabelZeigen();
  Button_Speichern_->setEnabled(einstellungen_.Geaendert());
  KlassenzeileAuffrischen();
}

void TQuenetz::LzkVerzeichnisAuswaehlen() {
  const AnsiString pfad =
      ZuAnsi(dienste_.OrdnerWaehlen(this, QStringLiteral("Verzeichnis auswählen...")));
  switch (einstellungen_.LzkGewaehlt(platform_, pfad)) {
    case LzkAntwort::Stammverzeichnis:
      dienste_.Info(MeldungAnsi(M::StammverzeichnisVerboten));
      break;
    case LzkAntwort::Uebernommen:
      // Shows the path in LZK_Edit_ and recomputes the effective directory.
      EinstellungenZeigen(einstellungen_.Werte());
      break;
    case LzkAntwort::Keine:
      break;
  }
}

void TQuenetz::EinstellungenKopieren() {
  einstellungen_.Kopieren();
  Button_Einfuegen_->setEnabled(true);
}

void TQuenetz::EinstellungenEinfuegen() {
  einstellungen_.Einfuegen();
  EinstellungenZeigen(einstellungen_.Werte());
}

void TQuenetz::PasswortAendern() {
  TPasswordDlg& dlg = fenster_.Passwort();
  dlg.Leeren();
  if (dienste_.ZeigeModal(dlg) == QDialog::Accepted)
    einstellungen_.PasswortSetzen(platform_, ZuAnsi(dlg.Passwort()));
  // The plain password does not stay in the dialog once it is scrambled.
  dlg.Leeren();
  EinstellungenZeigen(einstellungen_.Werte());
}

// ---- Status panel -----------------------------------------------------------

void TQuenetz::DatenverzeichnisBestimmen() {
  einstellungen_.DatenverzeichnisBestimmen(platform_, Verzeichnis());
  RedLabelZeigen();
}

void TQuenetz::RedLabelZeigen() {
  // The first look at the folder has a bound: a server that does not answer
  // would hold the window, and every later look at it as well.
  const AnsiString& ordner = einstellungen_.Arbeitsverzeichnis();
  stumm_ = VerzeichnisErreichbar(platform_, ordner, Netzwartezeit(platform_)) ==
           Erreichbarkeit::antwortetNicht;
  const Einstellungen::Zuordnungshinweis hinweis =
      stumm_ ? Einstellungen::Zuordnungshinweis{MeldungAnsi(T::AntwortetNicht, {ordner}), false}
             : einstellungen_.Hinweis(platform_);
  Pan_LZK_->Datenverzeichnis(einstellungen_.Datenverzeichnis(), !Datenordner().empty(),
                             hinweis.text, hinweis.zuordnen);
}

AnsiString TQuenetz::Datenordner() const {
  return stumm_ ? AnsiString() : einstellungen_.Arbeitsverzeichnis();
}

bool TQuenetz::OhneOrdnerHier() {
  if (!einstellungen_.Arbeitsverzeichnis().empty() || einstellungen_.Datenverzeichnis().empty())
    return false;
  dienste_.Info(einstellungen_.Hinweis(platform_).text);
  return true;
}

void TQuenetz::SchuelerTextZeigen(int anzahl) {
  Pan_LZK_->Schuelerzeile(SchuelerZeile(anzahl));
  Anordnen();
}

void TQuenetz::SchuelerhinweisZeigen(const AnsiString& verzeichnis, int anzahl) {
  if (anzahl > 0) Nix_Label_Schueler1_->setText(VonAnsi(SchuelerHinweis(verzeichnis, anzahl)));
  Nix_Label_Schueler1_->setVisible(anzahl > 0);
  Nix_Label_Schueler2_->setVisible(anzahl > 0);
  Anordnen();
}

void TQuenetz::StatuszeilenZeigen() { Zaehlen(true); }

void TQuenetz::KlassenzeileAuffrischen() { Zaehlen(false); }

void TQuenetz::Zaehlen(bool schueler) {
  // A count stopped here still owes its student line.
  schueler = schueler || schuelerOffen_;
  ZaehlungAnhalten();
  schuelerOffen_ = klassenOffen_ = false;
  const AnsiString ordner = Datenordner();
  const bool klassen = !einstellungen_.EigeneDateien();
  // In own-files mode the class line is hidden and nothing is read for it.
  if (!klassen) KlassenTextZeigen(false);
  if (ordner.empty()) {
    // A workstations' path that leads nowhere here, or a folder that does
    // not answer, has no class folders and no student files.
    if (schueler) SchuelerTextZeigen(0);
    if (klassen) KlassenTextZeigen(!einstellungen_.Datenverzeichnis().empty());
    return;
  }
  if (schueler || klassen) ImHintergrundZaehlen(ordner, schueler, klassen);
}

void TQuenetz::ImHintergrundZaehlen(const AnsiString& ordner, bool schueler, bool klassen) {
  schuelerOffen_ = schueler;
  klassenOffen_ = klassen;
  // A local disk answers before anyone could see that it counts; at
  // start-up the window appears first.
  const bool gezeigt = zaehlung_.Starten(
      [this, &platform = platform_,
       ordner](const Fortschritt& halt) -> Hintergrundauftrag::Anzeige {
        auto klassen = std::make_shared<Klassenordnerliste>();
        const int anzahl = SchuelerUndKlassenLesen(platform, ordner, *klassen, &halt);
        return [this, anzahl, klassen] { ZaehlungZeigen(anzahl, *klassen); };
      },
      !imStart_);
  if (gezeigt) return;
  if (klassen) {
    klassenordner_.Leeren();
    KlassenTextZeigen(false);
    Pan_LZK_->Klassenzeile(true, MeldungAnsi(T::KlassenordnerWerdenGezaehlt));
  }
  if (schueler) Pan_LZK_->Schuelerzeile(MeldungAnsi(T::SchuelerdateienWerdenGezaehlt));
  Anordnen();
}

void TQuenetz::ZaehlungZeigen(int schueler, Klassenordnerliste& klassen) {
  if (klassenOffen_) {
    klassenordner_ = std::move(klassen);
    KlassenTextZeigen(false);
  }
  if (schuelerOffen_) SchuelerTextZeigen(schueler);
  schuelerOffen_ = klassenOffen_ = false;
}

void TQuenetz::ZaehlungAnhalten() { zaehlung_.Anhalten(); }

void TQuenetz::HintergrundarbeitAbwarten() { zaehlung_.Abwarten(); }

void TQuenetz::KlassenTextZeigen(bool leeren) {
  const bool zeigen = !einstellungen_.EigeneDateien();
  if (zeigen) {
    netzwerk_ini_panel_->Kopf(VonAnsi(MeldungAnsi(M::NetzwerkIniEinsehen, {Verzeichnis()})));
    if (leeren) klassenordner_.Leeren();
  } else {
    // In own-files mode the heading must not name a directory shown before.
    netzwerk_ini_panel_->Kopf(QString::fromUtf8(Einstellungsfeld::kKopfSchritt2));
  }
  Pan_LZK_->Klassenzeile(zeigen, zeigen ? KlassenZeile(klassenordner_) : AnsiString());
  Anordnen();
}

void TQuenetz::KlassenVerwalten() {
  if (OhneOrdnerHier()) return;
  if (einstellungen_.ProSchueler()) dienste_.Info(MeldungAnsi(M::UsernameOhneKlassenordner));
  fenster_.Klassenmanager().Zeigen(einstellungen_.Arbeitsverzeichnis());
  // The reload asks the save question first while there are unsaved
  // changes (PfadAenderung), so no edit is replaced by the file's unasked.
  EinstellungenZeigen(einstellungen_.Werte());
  PfadAenderung();
  Shape2_->Aktualisieren();
}

void TQuenetz::SchuelerVerwalten() {
  if (!OhneOrdnerHier())
    SchuelerverwaltungZeigen(einstellungen_.Arbeitsverzeichnis(), Ordnerart::Datenverzeichnis);
}

// A folder of student files picked in the tree, without a learning program
// there: a class folder, whose fellow classes lie beside it.
void TQuenetz::SchuelerOhneNetzwerkIniVerwalten() {
  SchuelerverwaltungZeigen(Verzeichnis(), Ordnerart::Klassenordner);
}

void TQuenetz::SchuelerverwaltungZeigen(const AnsiString& pfad, Ordnerart art) {
  if (pfad.empty()) return;
  fenster_.Schueler().Zeigen(pfad, art);
}

void TQuenetz::SchreibzugriffTesten() {
  if (!OhneOrdnerHier() &&
      DatenordnerAntwortet(platform_, dienste_, einstellungen_.Arbeitsverzeichnis()))
    ::SchreibzugriffTesten(platform_, dienste_, einstellungen_.Arbeitsverzeichnis(), false);
}

void TQuenetz::PfadzuordnungenZeigen() {
  TPfadzuordnungen fenster(platform_, dienste_, this);
  dienste_.ZeigeModal(fenster);
  einstellungen_.ZuordnungenSetzen(Pfadzuordnungen::Laden(platform_));
  // Only the display follows: nothing of netzwerk.ini changes by a mapping.
  if (!Pan_LZK_->isHidden()) {
    DatenverzeichnisBestimmen();
    StatuszeilenZeigen();
  }
}

void TQuenetz::HilfeZeigen(const QString& thema) { fenster_.Hilfe().Zeigen(thema); }

void TQuenetz::ProtokollZeigen() {
  TProtokoll protokoll(platform_, this);
  dienste_.ZeigeModal(protokoll);
}

void TQuenetz::LernprogrammeZeigen() {
  const std::optional<TNetziniRecord> kopie =
      Button_Einfuegen_->isEnabled() ? std::optional(einstellungen_.Kopie()) : std::nullopt;
  fenster_.Lernprogramme().Zeigen(
      UebergeordneterPfad(Verzeichnis()), kopie, [this](const AnsiString& verzeichnis) {
        const AnsiString ziel = NormalisierterPfad(verzeichnis, Verzeichnis());
        SetzeVerzeichnis(ziel);
        return GleichOhneFall(Verzeichnis(), ziel);
      });
  // Settings applied there may have changed the file shown here.
  if (!einstellungen_.Geaendert()) PfadAenderung();
}
