/*
 * Builds the path-mapping window and keeps it in step with the tool's settings file. The
 * constructor creates the Samba part, the part for the administrator's own pairs and the test
 * field, lays them out, wires the buttons and calls Laden. Laden reads the settings and the Samba
 * configuration into eigene_, sambaDatei_ and alle_ and refills both tables. Each change (add,
 * edit, remove, another Samba file) works on a copy and writes it; Gespeichert then reports any
 * failure and always reloads, so the tables and eigene_ show what the file holds. The test field
 * is resolved with alle_ whenever its text changes.
 */
#include "ui/config/Pfadzuordnungen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/Meldungen.h"
#include "ui/common/Fensterbau.h"
#include "ui/common/Fensterdienste.h"
#include "ui/common/Schriften.h"
#include "ui/common/Texte.h"

namespace {

// A read-only table with one selected row at most, so currentRow names a single pair. Sorting
// stays off, so row i remains entry i of the list handed to Zeilen.
QTableWidget* Tabelle(QWidget* eltern, const char* name, const QStringList& spalten) {
  auto* t = new QTableWidget(0, static_cast<int>(spalten.size()), eltern);
  t->setObjectName(name);
  t->setHorizontalHeaderLabels(spalten);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->verticalHeader()->hide();
  t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
  t->horizontalHeader()->setStretchLastSection(true);
  return t;
}

// Replaces all rows: row i gets one cell for each string in zeilen[i], and a shorter list leaves
// the rest of that row empty. The columns are then fitted to their contents.
void Zeilen(QTableWidget* t, const std::vector<QStringList>& zeilen) {
  t->setRowCount(static_cast<int>(zeilen.size()));
  for (int i = 0; i < t->rowCount(); ++i)
    for (int j = 0; j < zeilen[static_cast<std::size_t>(i)].size(); ++j)
      t->setItem(i, j, new QTableWidgetItem(zeilen[static_cast<std::size_t>(i)][j]));
  t->resizeColumnsToContents();
}

// A wrapping label, empty at first; paths are shown as they are.
QLabel* Beschriftung(QWidget* eltern, const char* name) {
  QLabel* l = Text(eltern, name, QString(), kPalettenfarbe);
  l->setWordWrap(true);
  return l;
}

// Lets the text of a message id be passed directly.
QPushButton* Knopf(QWidget* eltern, const char* name, std::string_view text) {
  return Knopf(eltern, name, VonUtf8(text));
}

}  // namespace

TPfadzuordnungen::TPfadzuordnungen(Platform& platform, Fensterdienste& dienste, QWidget* parent)
    : QDialog(parent), platform_(platform), dienste_(dienste) {
  FesterDialog(this, QStringLiteral("Pfadzuordnungen"), VonUtf8(Meldung(T::ZuordnungenTitel)));
  setFont(Schrift(QStringLiteral("Tahoma"), 11));
  // Both tables share these two columns; the Samba table adds a source column.
  const QStringList spalten = {VonUtf8(Meldung(T::SpalteArbeitsstationen)),
                               VonUtf8(Meldung(T::SpalteHier))};
  // The order matters: the three parts create what Anordnen places, the close button exists before
  // Anordnen, and Laden comes last, once every control it fills exists.
  QHBoxLayout* kopf = SambaAnlegen(spalten);
  QHBoxLayout* knoepfe = EigeneAnlegen(spalten);
  TestAnlegen();
  BTN_Close_ = Knopf(this, "BTN_Close", Meldung(T::ZuordnungenSchliessen));
  Anordnen(kopf, knoepfe);
  setFixedSize(680, 600);
  Verbinden();
  Laden();
}

QHBoxLayout* TPfadzuordnungen::SambaAnlegen(const QStringList& spalten) {
  SambaLabel_ = Beschriftung(this, "SambaLabel");
  Fett(SambaLabel_);
  Btn_Samba_ = Knopf(this, "Btn_Samba", Meldung(T::SambaAendern));
  auto* kopf = new QHBoxLayout;
  kopf->addWidget(SambaLabel_, 1);
  kopf->addWidget(Btn_Samba_);
  SambaTabelle_ =
      Tabelle(this, "SambaTabelle", spalten + QStringList{VonUtf8(Meldung(T::SpalteQuelle))});
  Hinweise_ = new QPlainTextEdit(this);
  Hinweise_->setObjectName("Hinweise");
  Hinweise_->setReadOnly(true);
  Hinweise_->setFixedHeight(64);
  return kopf;
}

QHBoxLayout* TPfadzuordnungen::EigeneAnlegen(const QStringList& spalten) {
  EigeneLabel_ = Beschriftung(this, "EigeneLabel");
  EigeneLabel_->setText(VonUtf8(Meldung(T::EigeneZuordnungen)));
  Fett(EigeneLabel_);
  EigeneTabelle_ = Tabelle(this, "EigeneTabelle", spalten);
  Btn_Hinzufuegen_ = Knopf(this, "Btn_Hinzufuegen", Meldung(T::ZuordnungHinzufuegen));
  Btn_Bearbeiten_ = Knopf(this, "Btn_Bearbeiten", Meldung(T::ZuordnungBearbeiten));
  Btn_Entfernen_ = Knopf(this, "Btn_Entfernen", Meldung(T::ZuordnungEntfernen));
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(Btn_Hinzufuegen_);
  knoepfe->addWidget(Btn_Bearbeiten_);
  knoepfe->addWidget(Btn_Entfernen_);
  knoepfe->addStretch();
  return knoepfe;
}

void TPfadzuordnungen::TestAnlegen() {
  TestLabel_ = Beschriftung(this, "TestLabel");
  TestLabel_->setText(VonUtf8(Meldung(T::PfadTesten)));
  Fett(TestLabel_);
  TestEdit_ = new QLineEdit(this);
  TestEdit_->setObjectName("TestEdit");
  TestLabel_->setBuddy(TestEdit_);
  TestErgebnis_ = Beschriftung(this, "TestErgebnis");
  // The result can be selected and copied but not edited.
  TestErgebnis_->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void TPfadzuordnungen::Anordnen(QHBoxLayout* kopf, QHBoxLayout* knoepfe) {
  auto* unten = new QHBoxLayout;
  unten->addStretch();
  unten->addWidget(BTN_Close_);

  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(kopf);
  for (QWidget* w : {static_cast<QWidget*>(SambaTabelle_), static_cast<QWidget*>(Hinweise_),
                     static_cast<QWidget*>(EigeneLabel_), static_cast<QWidget*>(EigeneTabelle_)})
    spalte->addWidget(w);
  spalte->addLayout(knoepfe);
  spalte->addSpacing(8);
  spalte->addWidget(TestLabel_);
  spalte->addWidget(TestEdit_);
  spalte->addWidget(TestErgebnis_);
  spalte->addLayout(unten);
}

void TPfadzuordnungen::Verbinden() {
  connect(Btn_Samba_, &QPushButton::clicked, this, [this] { SambaDateiWaehlen(); });
  connect(Btn_Hinzufuegen_, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
  connect(Btn_Bearbeiten_, &QPushButton::clicked, this, [this] { Bearbeiten(); });
  connect(Btn_Entfernen_, &QPushButton::clicked, this, [this] { Entfernen(); });
  connect(EigeneTabelle_, &QTableWidget::cellDoubleClicked, this, [this] { Bearbeiten(); });
  // Every change of the text resolves it anew.
  connect(TestEdit_, &QLineEdit::textChanged, this, [this] { Testen(); });
  connect(BTN_Close_, &QPushButton::clicked, this, &QDialog::accept);
}

QString TPfadzuordnungen::Ordner(const Zuordnungsstand& stand) {
  const AnsiString& hier = stand.zuordnung.hier;
  // A missing local folder is shown through the ZuordnungOrdnerFehlt message naming it; any other
  // folder shows as stored.
  return VonAnsi(stand.ordnerFehlt ? MeldungAnsi(T::ZuordnungOrdnerFehlt, {hier}) : hier);
}

void TPfadzuordnungen::Laden() {
  Werkzeugeinstellungen einstellungen;
  einstellungen.Laden(platform_);
  eigene_ = EigeneZuordnungen(einstellungen);
  sambaDatei_ = einstellungen.Wert(kAbschnittSamba, "Konfiguration");
  SambaAuswertung samba;
  // alle_ holds every mapping used to resolve paths; samba receives the Samba pairs and the hints
  // found while reading them.
  alle_ = Pfadzuordnungen::Laden(platform_, &samba);
  SambaLabel_->setText(
      VonAnsi(MeldungAnsi(T::SambaZuordnungen, {SambaKonfiguration(einstellungen)})));

  std::vector<QStringList> zeilen;
  // Each Samba row holds the workstations' path, the local folder as marked by Ordner, and where
  // the pair was read.
  for (const Zuordnungsstand& z : MitOrdnerstand(platform_, samba.zuordnungen))
    zeilen.push_back(
        {VonAnsi(z.zuordnung.arbeitsstationen), Ordner(z), VonAnsi(z.zuordnung.quelle)});
  Zeilen(SambaTabelle_, zeilen);
  QStringList hinweise;
  for (const AnsiString& h : samba.hinweise) hinweise << VonAnsi(h);
  Hinweise_->setPlainText(hinweise.join('\n'));
  // The hint box is hidden when there are no hints.
  Hinweise_->setVisible(!hinweise.isEmpty());

  zeilen.clear();
  for (const Zuordnungsstand& z : MitOrdnerstand(platform_, eigene_))
    zeilen.push_back({VonAnsi(z.zuordnung.arbeitsstationen), Ordner(z)});
  Zeilen(EigeneTabelle_, zeilen);
  const bool auswahl = !eigene_.empty();
  // With own pairs and no current row, the first row is selected, so editing and removing have a
  // target; without any own pairs, both buttons are off.
  if (auswahl && EigeneTabelle_->currentRow() < 0) EigeneTabelle_->selectRow(0);
  Btn_Bearbeiten_->setEnabled(auswahl);
  Btn_Entfernen_->setEnabled(auswahl);
  // The test result is recomputed against the freshly loaded alle_.
  Testen();
}

std::optional<Pfadzuordnung> TPfadzuordnungen::Erfragen(const Pfadzuordnung& vorlage) {
  const auto links =
      dienste_.Eingabe(MeldungAnsi(T::ZuordnungEingabetitel), MeldungAnsi(T::FrageArbeitsstationen),
                       vorlage.arbeitsstationen);
  // Cancelling or leaving the box blank ends the question. Both boxes are preset from vorlage,
  // which is empty when adding.
  if (!links || Trimmen(*links).empty()) return std::nullopt;
  const AnsiString arbeitsstationen = Trimmen(*links);
  if (!IstArbeitsstationspfad(arbeitsstationen)) {
    dienste_.Info(MeldungAnsi(T::KeinArbeitsstationspfad, {arbeitsstationen}));
    return std::nullopt;
  }
  const auto rechts = dienste_.Eingabe(MeldungAnsi(T::ZuordnungEingabetitel),
                                       MeldungAnsi(T::FrageHier), vorlage.hier);
  if (!rechts || Trimmen(*rechts).empty()) return std::nullopt;
  const AnsiString hier = Trimmen(*rechts);
  // A relative folder would depend on where the tool was started.
  if (!IstArbeitsstationspfad(hier) && !IstTrenner(hier[0])) {
    dienste_.Info(MeldungAnsi(T::KeinOrdnerHier, {hier}));
    return std::nullopt;
  }
  return Pfadzuordnung{arbeitsstationen, hier, {}};
}

void TPfadzuordnungen::Hinzufuegen() {
  const auto neu = Erfragen({});
  if (!neu) return;
  // Works on a copy: eigene_ changes only through the reload after saving, so it holds only pairs
  // read from the file.
  std::vector<Pfadzuordnung> eigene = eigene_;
  eigene.push_back(*neu);
  Speichern(eigene);
  // Selects the last row of the reloaded table, which holds the new pair after a successful save
  // if the file keeps the order written.
  EigeneTabelle_->selectRow(static_cast<int>(eigene_.size()) - 1);
}

void TPfadzuordnungen::Bearbeiten() {
  const int zeile = EigeneTabelle_->currentRow();
  // The row must also be an index into eigene_, because the table's rows are filled from eigene_
  // one to one.
  if (zeile < 0 || zeile >= static_cast<int>(eigene_.size())) return;
  const auto neu = Erfragen(eigene_[static_cast<std::size_t>(zeile)]);
  // An answer equal to the stored pair saves nothing.
  if (!neu || *neu == eigene_[static_cast<std::size_t>(zeile)]) return;
  std::vector<Pfadzuordnung> eigene = eigene_;
  eigene[static_cast<std::size_t>(zeile)] = *neu;
  Speichern(eigene);
}

void TPfadzuordnungen::Entfernen() {
  const int zeile = EigeneTabelle_->currentRow();
  if (zeile < 0 || zeile >= static_cast<int>(eigene_.size())) return;
  const Pfadzuordnung& z = eigene_[static_cast<std::size_t>(zeile)];
  // The question names the pair as "workstations' path = local folder".
  if (!dienste_.Frage(
          MeldungAnsi(T::ZuordnungEntfernenFrage, {z.arbeitsstationen + " = " + z.hier}), false))
    return;
  std::vector<Pfadzuordnung> eigene = eigene_;
  eigene.erase(eigene.begin() + zeile);
  Speichern(eigene);
}

void TPfadzuordnungen::Speichern(const std::vector<Pfadzuordnung>& eigene) {
  AnsiString ort;
  // ort receives the file written to, for the error message.
  Gespeichert(EigeneZuordnungenSpeichern(platform_, eigene, &ort), ort);
}

void TPfadzuordnungen::SambaDateiWaehlen() {
  const auto antwort =
      dienste_.Eingabe(MeldungAnsi(T::SambaTitel), MeldungAnsi(T::SambaFrage), sambaDatei_);
  // If the answer is cancelled or equals the current name after trimming, nothing is written. An
  // empty answer writes the Samba section without a Konfiguration entry, which means the default
  // configuration.
  if (!antwort || Trimmen(*antwort) == sambaDatei_) return;
  const AnsiString datei = Trimmen(*antwort);
  Einstellungszeilen werte;
  if (!datei.empty()) werte.emplace_back("Konfiguration", datei);
  AnsiString ort;
  Gespeichert(AbschnittSchreiben(platform_, kAbschnittSamba, werte, &ort), ort);
}

void TPfadzuordnungen::Gespeichert(const Ergebnis& e, const AnsiString& ort) {
  // A failure names the file and appends the reason. The reload follows in either case, since the
  // Samba choice and the own pairs both feed alle_.
  if (!e) dienste_.Fehler(MeldungAnsi(T::ZuordnungenNichtGespeichert, {ort}) + e.Grund());
  Laden();
}

void TPfadzuordnungen::Testen() {
  const AnsiString pfad = Trimmen(ZuAnsi(TestEdit_->text()));
  // An empty field clears the result instead of resolving.
  if (pfad.empty()) {
    TestErgebnis_->clear();
    return;
  }
  // Resolves with alle_ as of the last Laden.
  const Aufloesung a = alle_.Aufloesen(pfad, platform_);
  AnsiString text;
  switch (a.art) {
    case Zuordnungsart::Lokal:
      text = MeldungAnsi(T::PfadUnveraendert);
      break;
    case Zuordnungsart::Zugeordnet:
      // A mapped path says where it leads and, with a different message, whether that folder is
      // missing.
      text = MeldungAnsi(a.fehlt ? T::FuehrtZuFehlt : T::FuehrtZu, {a.pfad});
      break;
    case Zuordnungsart::NichtZugeordnet:
      text = MeldungAnsi(T::NichtZugeordnet);
      break;
    case Zuordnungsart::Verweigert:
      text = MeldungAnsi(T::ZuordnungVerweigert);
      break;
  }
  TestErgebnis_->setText(VonAnsi(text));
}
