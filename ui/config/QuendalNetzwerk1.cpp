#include "ui/config/QuendalNetzwerk1.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>

#include "classes/Ordnerscan.h"
#include "common/Meldungen.h"
#include "common/Werkzeugeinstellungen.h"
#include "common/Wiederherstellung.h"
#include "config/Statuszeilen.h"
#include "ui/classes/Klassen.h"
#include "ui/common/Fensterdienste.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/Passwort.h"
#include "ui/common/Programmfenster.h"
#include "ui/common/Protokollfenster.h"
#include "ui/common/Readme.h"
#include "ui/common/Rueckfragen.h"
#include "ui/common/Texte.h"
#include "ui/common/UmbruchLabel.h"
#include "ui/config/Pfadzuordnungen.h"
#include "ui/config/Speicherfragen.h"
#include "ui/config/Verzeichnisliste.h"
#include "ui/students/Schueler.h"

AnsiString TQuenetz::Verzeichnis() const { return DirectoryListBox1_->Verzeichnis(); }

void TQuenetz::SetzeVerzeichnis(const AnsiString& pfad) {
  DirectoryListBox1_->SetzeVerzeichnis(pfad);
}

// ---- Creation, activation, closing ------------------------------------------

void TQuenetz::StartzustandHerstellen() {
  // The settings, the lines read, klassenordner_ and the effective directory start
  // empty, at the defaults or unchanged as constructed.
  const AnsiString start = StartverzeichnisWaehlen(platform_);
  {
    // The first load follows explicitly below.
    const QSignalBlocker stumm(DirectoryListBox1_);
    DirectoryListBox1_->SetzeVerzeichnis(start);
  }
  LaufwerkAnzeigen();
  Label_Nixda_->setText(MitZeilenumbruechen(VonUtf8(Meldung(M::VerzeichnisOhneNetzwerkIni))));
  einstellungen_.ZuordnungenSetzen(Pfadzuordnungen::Laden(platform_));
  PfadAenderung();
  Button_Speichern_->setEnabled(false);
  einstellungen_.Verwerfen();
  Nix_Label_Schueler1_->hide();
  Nix_Label_Schueler2_->hide();
}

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
      {
        const QSignalBlocker stumm(DirectoryListBox1_);
        DirectoryListBox1_->SetzeVerzeichnis(verlassen_);
      }
      LaufwerkAnzeigen();
      return;
    }
    Button_Speichern_->setEnabled(false);
  }
  verlassen_ = d;

  const AnsiString sperre = Programmordnersperre(platform_, d);
  const bool gesperrt = !sperre.empty();
  QWidget* const bearbeiten[] = {Password_Button_, LZKPfad_Button_, Button1Pan1_, LZK_Edit_,
                                 netzwerk_ini_panel_};
  for (QWidget* w : bearbeiten) w->setEnabled(!gesperrt);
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
  QWidget* const mitDatei[] = {netzwerk_ini_panel_, Pan_LZK_,          RedLabel_,
                               LBL_LZK_ist_jetzt_,  SchreibtestLabel_, Button_Kopieren_,
                               Button_Einfuegen_};
  for (QWidget* w : mitDatei) w->setVisible(brauchbar);
  Label_Nixda_->setVisible(!brauchbar);
  // The status panel covers the hint but not its place in the tab order.
  Nix_Label_Schueler2_->setEnabled(!brauchbar);

  if (!brauchbar) {
    const int n = SchuelerdateienZaehlen(platform_, d);
    if (n > 0) Nix_Label_Schueler1_->setText(VonAnsi(SchuelerHinweis(d, n)));
    Nix_Label_Schueler1_->setVisible(n > 0);
    Nix_Label_Schueler2_->setVisible(n > 0);
    Anordnen();
    return;
  }

  // The loaded settings are the comparison base already: the save button
  // ends up disabled. The student and class lines come with the labels.
  EinstellungenZeigen(einstellungen_.Werte());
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
  L3Pan1_->setText(rec.benutzeEigeneDateien ? QStringLiteral("ON") : QStringLiteral("OFF"));
  LZK_Edit_->setText(VonAnsi(rec.lzkVerzeichnis));
  const bool lzkZeile = !rec.benutzeEigeneDateien;
  LZK_Edit_->setVisible(lzkZeile);
  LZKPfad_Button_->setVisible(lzkZeile);
  L2Pan2_->setVisible(lzkZeile);
  DatenverzeichnisBestimmen();
  LabelPassword_->setText(VonAnsi(PasswortAnzeige(rec.passwort)));
  PasswortBenennen(rec.passwort);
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
  LZK_Edit_->setText(VonAnsi(einstellungen_.Werte().lzkVerzeichnis));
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
  RedLabel_->setText(VonAnsi(einstellungen_.Datenverzeichnis()));
  SchreibtestLabel_->setEnabled(!einstellungen_.Arbeitsverzeichnis().empty());
  const Einstellungen::Zuordnungshinweis hinweis = einstellungen_.Hinweis(platform_);
  ZuordnungLabel_->setText(VonAnsi(hinweis.text));
  ZuordnungLabel_->setVisible(!hinweis.text.empty());
  ZuordnungLink_->setVisible(hinweis.zuordnen);
}

bool TQuenetz::OhneOrdnerHier() {
  if (!einstellungen_.Arbeitsverzeichnis().empty() || einstellungen_.Datenverzeichnis().empty())
    return false;
  dienste_.Info(einstellungen_.Hinweis(platform_).text);
  return true;
}

void TQuenetz::SchuelerzeileAuffrischen() {
  const AnsiString& ordner = einstellungen_.Arbeitsverzeichnis();
  SchuelerTextZeigen(ordner.empty() ? 0 : SchuelerdateienZaehlen(platform_, ordner));
}

void TQuenetz::SchuelerTextZeigen(int anzahl) {
  SchuelerText_->setText(VonAnsi(SchuelerZeile(anzahl)));
  SchuelerLabel_->show();
  Anordnen();
}

void TQuenetz::StatuszeilenZeigen() {
  const AnsiString& ordner = einstellungen_.Arbeitsverzeichnis();
  if (einstellungen_.EigeneDateien() || ordner.empty()) {
    SchuelerzeileAuffrischen();
    KlassenzeileAuffrischen();
    return;
  }
  // A large student-data directory is listed once for both lines.
  SchuelerTextZeigen(SchuelerUndKlassenLesen(platform_, ordner, klassenordner_));
  KlassenTextZeigen(false);
}

void TQuenetz::KlassenzeileAuffrischen() { KlassenTextZeigen(true); }

void TQuenetz::KlassenTextZeigen(bool lesen) {
  const bool zeigen = !einstellungen_.EigeneDateien();
  Kls_label_->setVisible(zeigen);
  KlassenordnerLabel_->setVisible(zeigen);
  if (zeigen) {
    NetIniTopLabel_->setText(VonAnsi(MeldungAnsi(M::NetzwerkIniEinsehen, {Verzeichnis()})));
    if (lesen) {
      // A workstations' path that leads nowhere here has no class folders.
      if (einstellungen_.Arbeitsverzeichnis().empty() && !einstellungen_.Datenverzeichnis().empty())
        klassenordner_.Leeren();
      KlassenordnerLesen(einstellungen_.Arbeitsverzeichnis());
    }
    Kls_label_->setText(VonAnsi(KlassenZeile(klassenordner_)));
  } else {
    // In own-files mode the heading must not name a directory shown before.
    NetIniTopLabel_->setText(QString::fromUtf8(kKopfSchritt2));
  }
  Anordnen();
}

void TQuenetz::KlassenordnerLesen(const AnsiString& pfad) {
  if (pfad.empty()) return;
  ::KlassenordnerLesen(platform_, pfad, klassenordner_);
}

void TQuenetz::KlassenVerwalten() {
  if (OhneOrdnerHier()) return;
  if (einstellungen_.ProSchueler()) dienste_.Info(MeldungAnsi(M::UsernameOhneKlassenordner));
  fenster_.Klassenmanager().Zeigen(einstellungen_.Arbeitsverzeichnis());
  // The reload asks the save question first while there are unsaved
  // changes (PfadAenderung), so no edit is replaced by the file's unasked.
  EinstellungenZeigen(einstellungen_.Werte());
  PfadAenderung();
  DirectoryListBox1_->Aktualisieren();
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
  if (!OhneOrdnerHier())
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
