/*
 * Builds and runs the dialog that lists learning-program installations found below a folder.
 * Zeigen stores the copied settings and the open callback, empties the table and queues Suchen.
 * Suchen runs LernprogrammeSuchen in the background into suche_, and TabelleFuellen turns suche_
 * into rows, the counter line and the hints. Each row carries its full installation folder in
 * Qt::UserRole; ZeileOeffnen passes that folder to the callback, and Ausgewaehlt collects it for
 * Uebernehmen. Uebernehmen goes from the selection through TSammelwerte, a planned preview and a
 * confirmation to the background apply, then searches again.
 */
#include "ui/config/Lernprogramme.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Meldungen.h"
#include "common/Protokoll.h"
#include "ui/common/Fensterbau.h"
#include "ui/common/Fensterdienste.h"
#include "ui/common/Hintergrundarbeit.h"
#include "ui/common/Rueckfragen.h"
#include "ui/common/Schriften.h"
#include "ui/common/Texte.h"
#include "ui/config/Sammelwerte.h"

namespace {

// Turns a message id into the dialog's text by way of its UTF-8 form.
QString Txt(T t) { return VonUtf8(Meldung(t)); }

// Column order of the table. kSpalten is their count (8) and sets the column count, the cell array
// in TabelleFuellen and its loops, so a new column goes before kSpalten and needs a header at the
// same place in Anlegen.
enum Spalte {
  kInstallation,
  kProbleme,
  kEigene,
  kLzk,
  kHier,
  kPasswort,
  kKodierung,
  kSpeichern,
  kSpalten
};

// No column grows wider than this; its tip shows the whole text.
constexpr int kSpaltenbreite = 300;

// The preview names at most this many files; the rest are counted.
constexpr std::size_t kVorschauZeilen = 40;

// The colour of a row with a problem.
const QColor kProblemfarbe(176, 0, 0);

}  // namespace

TLernprogramme::TLernprogramme(Platform& platform, Fensterdienste& dienste, QWidget* parent)
    : QDialog(parent), platform_(platform), dienste_(dienste) {
  FesterDialog(this, QStringLiteral("Lernprogramme"), Txt(T::LernprogrammeTitel));
  setFont(Schrift(QStringLiteral("Tahoma"), 11));
  Anlegen();
  // The size is fixed once the layout exists; the table has stretch 1, so it takes whatever height
  // the other rows leave.
  setFixedSize(1000, 560);
}

TLernprogramme::~TLernprogramme() = default;

void TLernprogramme::Anlegen() {
  OrdnerLabel_ = Text(this, "OrdnerLabel", Txt(T::LernprogrammeOrdner), kPalettenfarbe);
  Ordner_Edit_ = new QLineEdit(this);
  Ordner_Edit_->setObjectName("Ordner_Edit");
  OrdnerLabel_->setBuddy(Ordner_Edit_);
  Btn_Auswaehlen_ = Dialogknopf(this, "Btn_Auswaehlen", Txt(T::LernprogrammeAuswaehlen));
  TiefeLabel_ = Text(this, "TiefeLabel", Txt(T::LernprogrammeTiefe), kPalettenfarbe);
  Tiefe_ = new QSpinBox(this);
  Tiefe_->setObjectName("Tiefe");
  // The search depth stays between 0 and 32. It starts at kSuchtiefe when the dialog is built, and
  // Zeigen does not reset it.
  Tiefe_->setRange(0, 32);
  Tiefe_->setValue(kSuchtiefe);
  TiefeLabel_->setBuddy(Tiefe_);
  Btn_Suchen_ = Knopf(this, "Btn_Suchen", Txt(T::LernprogrammeSuchen));
  Btn_Suchen_->setDefault(true);

  Tabelle_ = new QTableWidget(0, kSpalten, this);
  Tabelle_->setObjectName("Tabelle");
  Tabelle_->setHorizontalHeaderLabels({Txt(T::SpalteInstallation), Txt(T::SpalteProbleme),
                                       Txt(T::SpalteEigeneDateien), Txt(T::SpalteLzk),
                                       Txt(T::SpalteHier), Txt(T::SpaltePasswort),
                                       Txt(T::SpalteKodierung), Txt(T::SpalteSchreibbar)});
  Tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Several rows can be selected for Uebernehmen, while a double click opens only the row clicked.
  Tabelle_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  Tabelle_->verticalHeader()->hide();
  // Row height follows the font, with 6 pixels of room.
  Tabelle_->verticalHeader()->setDefaultSectionSize(Tabelle_->fontMetrics().height() + 6);
  Tabelle_->horizontalHeader()->setStretchLastSection(true);
  // By folder until the admin clicks another column's header.
  Tabelle_->horizontalHeader()->setSortIndicator(kInstallation, Qt::AscendingOrder);
  Tabelle_->setSortingEnabled(true);
  Tabelle_->setWordWrap(true);
  Zaehler_ = Text(this, "Zaehler", QString(), kPalettenfarbe);
  Fett(Zaehler_);
  Hinweise_ = new QPlainTextEdit(this);
  Hinweise_->setObjectName("Hinweise");
  Hinweise_->setReadOnly(true);
  // Hidden until a search reports hints, because TabelleFuellen shows it only then.
  Hinweise_->setFixedHeight(60);
  Hinweise_->hide();
  Btn_Uebernehmen_ = Dialogknopf(this, "Btn_Uebernehmen", Txt(T::UebernehmenKnopf));
  Btn_Schliessen_ = Dialogknopf(this, "Btn_Schliessen", Txt(T::ZuordnungenSchliessen));
  // Anordnen and Verbinden need every control created above.
  Anordnen();
  Verbinden();
}

void TLernprogramme::Anordnen() {
  auto* kopf = new QHBoxLayout;
  kopf->addWidget(OrdnerLabel_);
  kopf->addWidget(Ordner_Edit_, 1);
  kopf->addWidget(Btn_Auswaehlen_);
  kopf->addWidget(TiefeLabel_);
  kopf->addWidget(Tiefe_);
  kopf->addWidget(Btn_Suchen_);
  auto* unten = new QHBoxLayout;
  unten->addWidget(Btn_Uebernehmen_);
  unten->addStretch();
  unten->addWidget(Btn_Schliessen_);
  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(kopf);
  spalte->addWidget(Tabelle_, 1);
  spalte->addWidget(Zaehler_);
  spalte->addWidget(Hinweise_);
  spalte->addLayout(unten);
}

void TLernprogramme::Verbinden() {
  connect(Btn_Suchen_, &QPushButton::clicked, this, &TLernprogramme::Suchen);
  connect(Ordner_Edit_, &QLineEdit::returnPressed, this, &TLernprogramme::Suchen);
  connect(Btn_Auswaehlen_, &QPushButton::clicked, this, &TLernprogramme::OrdnerAuswaehlen);
  connect(Btn_Uebernehmen_, &QPushButton::clicked, this, &TLernprogramme::Uebernehmen);
  // Closing rejects; only ZeileOeffnen accepts the dialog.
  connect(Btn_Schliessen_, &QPushButton::clicked, this, &QDialog::reject);
  connect(Tabelle_, &QTableWidget::cellDoubleClicked, this,
          [this](int zeile, int) { ZeileOeffnen(zeile); });
}

void TLernprogramme::Zeigen(const AnsiString& wurzel, const std::optional<TNetziniRecord>& kopie,
                            Oeffnen oeffnen) {
  // Both stay until the next Zeigen: Uebernehmen presets the values dialog with kopie_, and
  // ZeileOeffnen calls oeffnen_.
  kopie_ = kopie;
  oeffnen_ = std::move(oeffnen);
  Ordner_Edit_->setText(VonAnsi(wurzel));
  // Emptying the result and filling the table first means a second showing does not list the
  // previous root's rows while the new search runs.
  suche_ = Lernprogrammsuche{};
  TabelleFuellen();
  // The search starts once the window is on screen, under its progress.
  QMetaObject::invokeMethod(
      this, [this] { Suchen(); }, Qt::QueuedConnection);
  dienste_.ZeigeModal(*this);
}

void TLernprogramme::Suchen() {
  // The trimmed field text is the root. An empty field leaves the table and wurzel_ as they were.
  const AnsiString wurzel = Trimmen(ZuAnsi(Ordner_Edit_->text()));
  if (wurzel.empty()) return;
  // wurzel_ is set before TabelleFuellen, which shortens paths relative to it.
  wurzel_ = wurzel;
  // Mappings are reloaded for each search, so one changed in the path-mapping window counts from
  // the next search on.
  const Pfadzuordnungen zuordnungen = Pfadzuordnungen::Laden(platform_);
  const int tiefe = Tiefe_->value();
  // ImHintergrund returns the search's result, which replaces suche_ as a whole; the lambda reads
  // the locals by reference.
  suche_ = ImHintergrund(this, Txt(T::LernprogrammeTitel), [&](Fortschritt& fortschritt) {
    return LernprogrammeSuchen(platform_, wurzel, zuordnungen, tiefe, &fortschritt);
  });
  TabelleFuellen();
}

void TLernprogramme::OrdnerAuswaehlen() {
  // A cancelled choice returns an empty string and changes nothing. A chosen folder is searched at
  // once.
  const QString ordner = dienste_.OrdnerWaehlen(this, Txt(T::LernprogrammeAuswaehlen));
  if (ordner.isEmpty()) return;
  Ordner_Edit_->setText(ordner);
  Suchen();
}

void TLernprogramme::TabelleFuellen() {
  // Sorting is off while the rows are filled: with it on, the table re-sorts after each setItem,
  // and the later cells of a row could land in another row. Turning it back on after the loop
  // sorts once by the current indicator.
  Tabelle_->setSortingEnabled(false);
  Tabelle_->setRowCount(static_cast<int>(suche_.programme.size()));
  for (std::size_t i = 0; i < suche_.programme.size(); ++i) {
    const Lernprogramm& p = suche_.programme[i];
    QStringList erklaerung;
    // Each problem becomes one sentence; a row counts as free of problems only when p.probleme is
    // empty.
    for (Lernprogrammproblem problem : p.probleme)
      erklaerung << VonAnsi(ProblemText(p, problem, suche_));
    // The local path shows only for Zugeordnet; every other kind leaves the cell blank.
    const QString hier = p.ort.art == Zuordnungsart::Zugeordnet ? VonAnsi(p.ort.pfad) : QString();
    // Below the folder searched, the path from there is enough.
    const AnsiString basis = MitTrenner(wurzel_);
    // With basis "/srv/lp/", the folder "/srv/lp/mathe" shows as "mathe". A folder equal to basis,
    // or one outside it, fails these tests and shows in full.
    const bool darunter =
        p.verzeichnis.size() > basis.size() && p.verzeichnis.compare(0, basis.size(), basis) == 0;
    const QString zellen[kSpalten] = {
        VonAnsi(darunter ? p.verzeichnis.substr(basis.size()) : p.verzeichnis),
        erklaerung.isEmpty() ? Txt(T::KeinProblem) : erklaerung.join(QStringLiteral(" ")),
        p.lesbar ? QString::fromLatin1(p.eigeneDateien ? "ON" : "OFF") : QString(),
        VonAnsi(p.lzkVerzeichnis),
        hier,
        p.lesbar ? Txt(p.passwortGesetzt ? T::PasswortGesetzt : T::PasswortFehlt) : QString(),
        p.lesbar ? QString::fromLatin1(KodierungName(p.kodierung)) : QString(),
        VonAnsi(BeschreibbarkeitText(p.beschreibbar))};
    for (int j = 0; j < kSpalten; ++j) {
      auto* zelle = new QTableWidgetItem(zellen[j]);
      // The row keeps its installation however the table is sorted.
      zelle->setData(Qt::UserRole, VonAnsi(p.verzeichnis));
      // Any problem turns the whole row red.
      if (!erklaerung.isEmpty()) zelle->setForeground(kProblemfarbe);
      // The installation cell's tip is always the full folder. The other cells show the problems
      // one per line when there are any, else their own text.
      zelle->setToolTip(j == kInstallation     ? VonAnsi(p.verzeichnis)
                        : erklaerung.isEmpty() ? zellen[j]
                                               : erklaerung.join(QStringLiteral("\n")));
      Tabelle_->setItem(static_cast<int>(i), j, zelle);
    }
  }
  Tabelle_->setSortingEnabled(true);
  // Where no path is mapped, the column of where it lies here stays empty.
  bool zugeordnet = false;
  for (const Lernprogramm& p : suche_.programme)
    zugeordnet = zugeordnet || p.ort.art == Zuordnungsart::Zugeordnet;
  Tabelle_->setColumnHidden(kHier, !zugeordnet);
  // Columns first fit their contents and are then capped at kSpaltenbreite. Rows are fitted
  // afterwards, so wrapped text gets its height at the capped width.
  Tabelle_->resizeColumnsToContents();
  for (int j = 0; j < kSpalten; ++j)
    Tabelle_->setColumnWidth(j, std::min(Tabelle_->columnWidth(j), kSpaltenbreite));
  // A long explanation wraps within its column.
  Tabelle_->resizeRowsToContents();
  // The counter is blank only when there are no results and the folder field is empty, as when
  // Zeigen gets an empty root.
  Zaehler_->setText(suche_.programme.empty() && Ordner_Edit_->text().isEmpty()
                        ? QString()
                        : VonAnsi(SuchzeileText(suche_)));
  QStringList hinweise;
  for (const Suchhinweis& h : suche_.hinweise) hinweise << VonAnsi(SuchhinweisText(h));
  // A heading line comes before the hints, and the box shows only when there is at least one hint.
  Hinweise_->setPlainText(hinweise.isEmpty()
                              ? QString()
                              : Txt(T::SucheHinweise) + "\n" + hinweise.join(QStringLiteral("\n")));
  Hinweise_->setVisible(!hinweise.isEmpty());
}

std::vector<AnsiString> TLernprogramme::Ausgewaehlt() const {
  std::vector<AnsiString> liste;
  // Walks the rows in their displayed order and reads the full folder from the installation cell.
  // Rows are selected whole, so that cell is selected whenever its row is.
  for (int zeile = 0; zeile < Tabelle_->rowCount(); ++zeile)
    if (QTableWidgetItem* z = Tabelle_->item(zeile, kInstallation); z && z->isSelected())
      liste.push_back(ZuAnsi(z->data(Qt::UserRole).toString()));
  return liste;
}

void TLernprogramme::ZeileOeffnen(int zeile) {
  // The row index is the view's, so the folder comes from the item's UserRole and not from
  // suche_.programme at that index.
  QTableWidgetItem* z = Tabelle_->item(zeile, kInstallation);
  if (!z || !oeffnen_) return;
  // The main window asks its own question about unsaved edits; staying
  // there keeps this window open.
  if (oeffnen_(ZuAnsi(z->data(Qt::UserRole).toString()))) accept();
}

void TLernprogramme::Uebernehmen() {
  const std::vector<AnsiString> verzeichnisse = Ausgewaehlt();
  if (verzeichnisse.empty()) {
    dienste_.Info(MeldungAnsi(T::UebernehmenKeineAuswahl));
    return;
  }
  // The values dialog is created once, as a child of this dialog, and reused; Vorbereiten presets
  // it from kopie_ each time.
  if (!sammelwerte_) sammelwerte_ = new TSammelwerte(this);
  sammelwerte_->Vorbereiten(kopie_);
  if (dienste_.ZeigeModal(*sammelwerte_) != QDialog::Accepted) return;
  // The platform's random generator goes to Werte. If nothing was chosen, the method stops here
  // with a message.
  const Sammelwerte werte = sammelwerte_->Werte(platform_.Zufallsgenerator());
  if (werte.Leer()) {
    dienste_.Info(MeldungAnsi(T::UebernehmenNichtsGewaehlt));
    return;
  }
  std::vector<Uebernahme> plaene =
      ImHintergrund(this, Txt(T::UebernehmenTitel), [&](Fortschritt& fortschritt) {
        return UebernahmePlanen(platform_, verzeichnisse, werte, &fortschritt);
      });
  std::size_t aendern = 0;
  AnsiString liste;
  // Counts the files that would change and lists at most kVorschauZeilen plans. With 45 plans, the
  // list has 40 lines followed by "... (5)".
  for (std::size_t i = 0; i < plaene.size(); ++i) {
    if (plaene[i].plan == Uebernahmeplan::Aendern) ++aendern;
    if (i < kVorschauZeilen) liste += (liste.empty() ? "" : "\r") + UebernahmeZeile(plaene[i]);
  }
  if (plaene.size() > kVorschauZeilen)
    liste += "\r... (" + Dezimal(static_cast<long long>(plaene.size() - kVorschauZeilen)) + ")";
  // If no file would change, the list is shown for information and nothing is asked or written.
  if (aendern == 0) {
    dienste_.Info(MeldungAnsi(T::UebernehmenNichtsZuTun, {liste}));
    return;
  }
  // The question gives the number of changes, the number of files and the list; declining stops
  // before anything is written.
  if (!dienste_.Frage(MeldungAnsi(T::UebernehmenVorschau,
                                  {Dezimal(static_cast<long long>(aendern)),
                                   Dezimal(static_cast<long long>(plaene.size())), liste}),
                      false))
    return;
  const std::vector<Uebernahmeergebnis> ergebnisse =
      ImHintergrund(this, Txt(T::UebernehmenTitel), [&](Fortschritt& fortschritt) {
        return UebernahmeAusfuehren(platform_, plaene, &fortschritt);
      });
  // The report has one line per result, in the order UebernahmeAusfuehren returned them.
  AnsiString bericht;
  for (const Uebernahmeergebnis& r : ergebnisse)
    bericht += (bericht.empty() ? "" : "\r") + ErgebnisZeile(r);
  dienste_.Info(MeldungAnsi(T::UebernehmenErgebnis, {bericht}));
  // After log write errors are reported, the folder in the field is searched again, so the table
  // shows the files as they now stand.
  ProtokollfehlerMelden(dienste_);
  Suchen();
}
