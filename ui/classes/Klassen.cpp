#include "ui/classes/Klassen.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <memory>
#include <optional>

#include "classes/Klassenordner.h"
#include "common/Meldungen.h"
#include "students/Schuelerverwaltung.h"
#include "students/Verschieben.h"
#include "ui/classes/Jahreswechsel.h"
#include "ui/common/Fensterdienste.h"
#include "ui/common/Hintergrundarbeit.h"
#include "ui/common/Klassenwahl.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/Programmfenster.h"
#include "ui/common/Readme.h"
#include "ui/common/Rueckfragen.h"
#include "ui/common/Texte.h"
#include "ui/common/Wiederherstellen.h"
#include "ui/students/Schueler.h"

namespace {

// Shows `meldung` unless the operation had nothing to say.
void Melden(Dialoge& dialoge, const AnsiString& meldung) {
  if (!meldung.empty()) dialoge.Info(meldung);
}

}  // namespace

bool TKlassenmanager::BasisSetzen(const AnsiString& s) {
  basis_ = MitTrenner(s);
  if (KlassenordnerLesen()) return true;
  // Not the folders of another directory.
  klassenordner_.Leeren();
  return false;
}

bool TKlassenmanager::KlassenordnerLesen() {
  const std::optional<Klassenordnerliste> gelesen =
      ImHintergrund(this, QStringLiteral("Klassenordner lesen"),
                    [&](Fortschritt& fortschritt) -> std::optional<Klassenordnerliste> {
                      Klassenordnerliste liste;
                      ::KlassenordnerLesen(platform_, basis_, liste, &fortschritt);
                      if (fortschritt.Abgebrochen()) return std::nullopt;
                      return liste;
                    });
  if (!gelesen) return false;
  klassenordner_ = *gelesen;
  return true;
}

void TKlassenmanager::Zeigen(const AnsiString& basis) {
  if (!DatenordnerAntwortet(platform_, dienste_, basis)) return;
  // Stopped while its folders were read, the window does not open on a
  // list that is not the directory's.
  if (!BasisSetzen(basis)) return;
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

void TKlassenmanager::hideEvent(QHideEvent* event) {
  // Nobody waits for the scan of a closed window.
  scannen_.Anhalten();
  QDialog::hideEvent(event);
}

void TKlassenmanager::AnzeigeAuffrischen() {
  LbL_NochNicht_->setText(MitZeilenumbruechen(VonUtf8(Meldung(M::NochKeinKlassenordner))));
  // A path wider than its line is shortened in the middle, as Windows
  // shortens paths; the tooltip and the accessible name hold it whole.
  const QString basis = VonAnsi(basis_);
  Label2_->setText(
      Label2_->fontMetrics().elidedText(basis, Qt::ElideMiddle, Label2_->contentsRect().width()));
  Label2_->setToolTip(basis);
  Label2_->setAccessibleName(basis);
  ListeZeigen();
}

void TKlassenmanager::Scannen(const AnsiString& pfad) {
  const bool gezeigt = scannen_.Starten(
      [this, &platform = platform_, pfad](const Fortschritt& halt) -> Hintergrundauftrag::Anzeige {
        auto ergebnis = std::make_shared<Scanergebnis>();
        OrdnerScannen(platform, pfad, *ergebnis, &halt);
        return [this, ergebnis] { ScanZeigen(*ergebnis); };
      });
  if (gezeigt) return;
  Status_->setText(VonAnsi(MeldungAnsi(T::OrdnerWirdGelesen, {pfad})));
  // What they act on is not known yet.
  Btn_LZK_->setEnabled(false);
  Btn_Verschieben_->setEnabled(false);
}

void TKlassenmanager::ScanZeigen(const Scanergebnis& ergebnis) {
  scan_ = ergebnis;
  Status_->setText(MitZeilenumbruechen(VonAnsi(ergebnis.status)));
  Btn_LZK_->setVisible(scan_.schuelerdateien > 0);
  // Moving needs student files and a folder of the list to move out of.
  Btn_Verschieben_->setVisible(scan_.schuelerdateien > 0 && !ausgewaehlt_.empty());
  Btn_LZK_->setEnabled(true);
  Btn_Verschieben_->setEnabled(true);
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
                     static_cast<QWidget*>(Btn_Loeschen_), static_cast<QWidget*>(StringGrid1_),
                     static_cast<QWidget*>(Btn_Jahreswechsel_)})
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
  // What is deleted follows what the folder holds now: a worker reads it,
  // with the progress dialog on a slow server; stopped, nothing is deleted.
  scannen_.Anhalten();
  const std::optional<Scanergebnis> gescannt =
      ImHintergrund(this, QStringLiteral("Klassenordner löschen"),
                    [&](Fortschritt& fortschritt) -> std::optional<Scanergebnis> {
                      Scanergebnis ergebnis;
                      OrdnerScannen(platform_, ordner, ergebnis, &fortschritt);
                      if (fortschritt.Abgebrochen()) return std::nullopt;
                      return ergebnis;
                    });
  if (!gescannt) {
    Scannen(ordner);
    return;
  }
  const Scanergebnis scan = *gescannt;
  ScanZeigen(scan);
  const Loeschfall fall = LoeschfallVon(scan);
  if (fall == Loeschfall::nurFremdes) {
    dienste_.Info(LoeschText(fall, name));
    return;
  }
  if (!dienste_.Frage(LoeschText(fall, name), false)) return;

  // On a file server this takes seconds: a worker does it, stoppable between files.
  const Klassenloeschung ergebnis =
      ImHintergrund(this, QStringLiteral("Klassenordner löschen"), [&](Fortschritt& fortschritt) {
        return KlassenordnerLoeschen(platform_, ordner, scan, &fortschritt);
      });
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
  const std::vector<AnsiString> namen = ImHintergrund(
      this, QStringLiteral("Schülerdateien verschieben"),
      [&](Fortschritt&) { return SchuelerNamenLesen(platform_, AusgewaehlterOrdner()); });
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
  const AnsiString quelle = AusgewaehlterOrdner();
  const AnsiString ziel = basis_ + nach;
  // The class list goes last, and only when every student went along.
  const Verschiebebericht bericht = ImHintergrund(
      this, QStringLiteral("Schülerdateien verschieben"), [&](Fortschritt& fortschritt) {
        Verschiebebericht b =
            SchuelerdateienVerschieben(platform_, quelle, ziel, namen, &fortschritt);
        if (mitListe && b.unberuehrt.empty()) KlasseTxtVerschieben(platform_, quelle, ziel, b);
        return b;
      });
  SucheVergessen();
  ListeZeigen();
  dienste_.Info(VerschiebeMeldung(bericht, nach));
}

void TKlassenmanager::WiederherstellenOeffnen() {
  TWiederherstellen fenster(platform_, dienste_, this);
  dienste_.ZeigeModal(fenster);
  if (!fenster.EtwasWiederhergestellt()) return;
  // A class folder deleted with its files may be back.
  if (KlassenordnerLesen()) ListeZeigen();
}

void TKlassenmanager::FensterSchliessen() { reject(); }

void TKlassenmanager::KlassenordnerHilfeZeigen() {
  fenster_.Hilfe().Zeigen(QStringLiteral("Klassenordner"));
}

void TKlassenmanager::JahreswechselOeffnen() {
  if (basis_.empty()) return;
  if (!fenster_.Jahreswechsel().Zeigen(basis_)) return;
  KlassenordnerLesen();
  SucheVergessen();
  ListeZeigen();
}
