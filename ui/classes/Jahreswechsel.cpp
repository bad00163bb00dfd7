/*
 * A dialog that reads a plan of class folders from a base directory and shows one row per folder.
 * Each row has an editable choice: a target name, archiving, or staying. Every edit handler
 * updates plan_ and then calls Pruefen, directly or through TabelleFuellen. Pruefen alone
 * recomputes pruefung_, the preview column, the status text and which buttons are enabled. Execute
 * and undo run through ImHintergrund, and Berichten then reports the result, records whether
 * anything changed and reloads the plan, keeping the archive name the admin entered.
 */
#include "ui/classes/Jahreswechsel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Meldungen.h"
#include "ui/common/Fensterbau.h"
#include "ui/common/Fensterdienste.h"
#include "ui/common/Hintergrundarbeit.h"
#include "ui/common/Rueckfragen.h"
#include "ui/common/Texte.h"

namespace {

// These are the column indices; kSpalten is their count and sets the table's width.
enum Spalte { kKlasse, kSchueler, kNeu, kVorschau, kSpalten };

// Catalogue texts as QString, so they can be compared with the text a combo box shows.
QString Katalog(T t) { return VonUtf8(Meldung(t)); }

// What the admin chose in a row's box, as the plan holds it.
void VorhabenAus(const QString& text, Planzeile& zeile) {
  // Only the catalogue comparisons use the trimmed text. The row's own folder name counts as
  // staying only when it matches exactly, so "5a" in row 5a stays, while " 5a" becomes a rename
  // target.
  const QString t = text.trimmed();
  if (t == Katalog(T::VorhabenArchivieren)) {
    zeile.vorhaben = Vorhaben::archivieren;
  } else if (t == Katalog(T::VorhabenBleibt) || text == VonAnsi(zeile.klasse)) {
    zeile.vorhaben = Vorhaben::bleibt;
  } else {
    // Taken as typed, blanks and all: the check names what cannot be a folder.
    zeile.vorhaben = Vorhaben::aufruecken;
    // For the other two choices zeile.ziel keeps its previous value.
    zeile.ziel = ZuAnsi(text);
  }
}

QString VorhabenAnzeige(const Planzeile& zeile) {
  switch (zeile.vorhaben) {
    case Vorhaben::archivieren:
      return Katalog(T::VorhabenArchivieren);
    case Vorhaben::bleibt:
      return Katalog(T::VorhabenBleibt);
    case Vorhaben::aufruecken:
      break;
  }
  // For aufruecken the box shows the target name itself.
  return VonAnsi(zeile.ziel);
}

// Counts the entries of reihenfolge, which are indices into plan.zeilen, whose row archives.
// Callers treat the remaining entries as renames.
long long Archivierte(const Jahreswechselplan& plan, const Planpruefung& pruefung) {
  return std::count_if(pruefung.reihenfolge.begin(), pruefung.reihenfolge.end(),
                       [&](auto i) { return plan.zeilen[i].vorhaben == Vorhaben::archivieren; });
}

}  // namespace

TJahreswechsel::TJahreswechsel(Platform& platform, Fensterdienste& dienste, QWidget* parent)
    : QDialog(parent), platform_(platform), dienste_(dienste) {
  FesterDialog(this, QStringLiteral("Jahreswechsel"), Katalog(T::JahreswechselTitel));
  Aufbauen();
  setFixedSize(640, 480);
}

void TJahreswechsel::Aufbauen() {
  Hinweis_ = Text(this, "Hinweis", Katalog(T::JahreswechselHinweis), kPalettenfarbe);
  Hinweis_->setWordWrap(true);

  Abschluss_ = new QSpinBox(this);
  Abschluss_->setObjectName(QStringLiteral("Abschluss"));
  // PlanLaden sets this from VorgeschlageneAbschlussstufe, and any later change rebuilds the whole
  // plan in AbschlussGeaendert.
  Abschluss_->setRange(1, 13);
  Abschluss_->setAccessibleName(Katalog(T::JahreswechselAbschlussstufe));
  Archiv_ = new QLineEdit(this);
  Archiv_->setObjectName(QStringLiteral("Archiv"));
  Archiv_->setAccessibleName(Katalog(T::JahreswechselArchivordner));
  auto* einstellungen = new QHBoxLayout;
  einstellungen->addWidget(
      Text(this, "AbschlussText", Katalog(T::JahreswechselAbschlussstufe), kPalettenfarbe));
  einstellungen->addWidget(Abschluss_);
  einstellungen->addSpacing(16);
  einstellungen->addWidget(
      Text(this, "ArchivText", Katalog(T::JahreswechselArchivordner), kPalettenfarbe));
  einstellungen->addWidget(Archiv_, 1);

  TabelleAnlegen();

  // It stays empty until Pruefen fills it with the errors or a summary.
  Pruefung_ = Text(this, "Pruefung", QString(), kPalettenfarbe);
  Pruefung_->setWordWrap(true);
  Pruefung_->setMinimumHeight(48);
  Pruefung_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  Btn_Ausfuehren_ = Dialogknopf(this, "Btn_Ausfuehren", Katalog(T::JahreswechselAusfuehren));
  Btn_Rueckgaengig_ =
      Dialogknopf(this, "Btn_Rueckgaengig", Katalog(T::JahreswechselRueckgaengigKnopf));
  Btn_Schliessen_ = Dialogknopf(this, "Btn_Schliessen", Katalog(T::JahreswechselSchliessen));
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(Btn_Ausfuehren_);
  knoepfe->addWidget(Btn_Rueckgaengig_);
  knoepfe->addStretch(1);
  knoepfe->addWidget(Btn_Schliessen_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->addWidget(Hinweis_);
  layout->addLayout(einstellungen);
  layout->addWidget(Plan_, 1);
  layout->addWidget(Pruefung_);
  layout->addLayout(knoepfe);

  // The archive field uses textEdited, not textChanged, so the setText calls in PlanLaden and
  // Neuladen do not re-enter ArchivGeaendert.
  connect(Abschluss_, &QSpinBox::valueChanged, this, &TJahreswechsel::AbschlussGeaendert);
  connect(Archiv_, &QLineEdit::textEdited, this, &TJahreswechsel::ArchivGeaendert);
  connect(Btn_Ausfuehren_, &QPushButton::clicked, this, &TJahreswechsel::Ausfuehren);
  connect(Btn_Rueckgaengig_, &QPushButton::clicked, this, &TJahreswechsel::Rueckgaengig);
  // Closing rejects the dialog; Zeigen returns geaendert_ however the dialog was closed.
  connect(Btn_Schliessen_, &QPushButton::clicked, this, &QDialog::reject);
}

void TJahreswechsel::TabelleAnlegen() {
  // Rows are made in TabelleFuellen. The kNeu cells hold combo boxes, and the table itself allows
  // no editing or selection.
  Plan_ = new QTableWidget(0, kSpalten, this);
  Plan_->setObjectName(QStringLiteral("Plan"));
  Plan_->setHorizontalHeaderLabels({Katalog(T::SpalteKlassenordner), Katalog(T::SpalteSchueler),
                                    Katalog(T::SpalteNeu), Katalog(T::SpalteVorschau)});
  Plan_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Plan_->horizontalHeader()->setSectionResizeMode(kNeu, QHeaderView::Interactive);
  Plan_->horizontalHeader()->setSectionResizeMode(kVorschau, QHeaderView::Stretch);
  Plan_->setColumnWidth(kNeu, 150);
  Plan_->verticalHeader()->hide();
  Plan_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Plan_->setSelectionMode(QAbstractItemView::NoSelection);
  Plan_->setTabKeyNavigation(false);
  Plan_->setAccessibleName(Katalog(T::JahreswechselTitel));
}

// Reports whether any execute or undo run during this showing completed at least one step; each
// call resets the flag.
bool TJahreswechsel::Zeigen(const AnsiString& basis) {
  geaendert_ = false;
  PlanLaden(basis);
  dienste_.ZeigeModal(*this);
  return geaendert_;
}

void TJahreswechsel::PlanLaden(const AnsiString& basis) {
  plan_ = PlanLesen(platform_, basis);
  std::vector<AnsiString> klassen;
  for (const Planzeile& z : plan_.zeilen) klassen.push_back(z.klasse);
  {
    // The blocker keeps the suggested value from firing AbschlussGeaendert, which would replace
    // the plan just read with a fresh suggestion.
    const QSignalBlocker sperre(Abschluss_);
    Abschluss_->setValue(VorgeschlageneAbschlussstufe(klassen));
  }
  Archiv_->setText(VonAnsi(plan_.archiv));
  TabelleFuellen();
}

void TJahreswechsel::TabelleFuellen() {
  Plan_->clearContents();
  // Rows are rebuilt from plan_ each time, so row i matches plan_.zeilen[i].
  Plan_->setRowCount(static_cast<int>(plan_.zeilen.size()));
  for (int i = 0; i < Plan_->rowCount(); ++i) {
    const Planzeile& z = plan_.zeilen[static_cast<std::size_t>(i)];
    Plan_->setItem(i, kKlasse, new QTableWidgetItem(VonAnsi(z.klasse)));
    auto* anzahl = new QTableWidgetItem(QString::number(z.schueler));
    anzahl->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Plan_->setItem(i, kSchueler, anzahl);
    // The empty preview item is made here so Pruefen can call item(i, kVorschau) directly.
    Plan_->setItem(i, kVorschau, new QTableWidgetItem);
    // The suggestion first, then the two other choices; any name may be typed.
    auto* wahl = new QComboBox;
    wahl->setObjectName(QStringLiteral("Neu%1").arg(i));
    wahl->setEditable(true);
    // Typed names are not added to the list but still become the current text.
    wahl->setInsertPolicy(QComboBox::NoInsert);
    // Only a row planned to move up gets its target as the first entry. If row 5a is planned to
    // move to 6a, for example, the list reads 6a, archive, stays.
    const QString vorschlag = z.vorhaben == Vorhaben::aufruecken ? VonAnsi(z.ziel) : QString();
    if (!vorschlag.isEmpty()) wahl->addItem(vorschlag);
    wahl->addItem(Katalog(T::VorhabenArchivieren));
    wahl->addItem(Katalog(T::VorhabenBleibt));
    // This is set before the connect below, so filling the row does not call ZeileGeaendert.
    wahl->setCurrentText(VorhabenAnzeige(z));
    wahl->setAccessibleName(Katalog(T::SpalteNeu) + QStringLiteral(": ") + VonAnsi(z.klasse));
    // ZeileGeaendert checks the captured index again against the plan's current size.
    connect(wahl, &QComboBox::currentTextChanged, this, [this, i] { ZeileGeaendert(i); });
    Plan_->setCellWidget(i, kNeu, wahl);
  }
  Pruefen();
}

void TJahreswechsel::Pruefen() {
  pruefung_ = PlanPruefen(platform_, plan_);
  for (int i = 0; i < Plan_->rowCount(); ++i)
    Plan_->item(i, kVorschau)
        ->setText(VonAnsi(VorhabenText(plan_.zeilen[static_cast<std::size_t>(i)], plan_.archiv)));
  QString text;
  // Each error gets its own line, with no leading or trailing newline.
  if (!pruefung_.ok()) {
    for (const Planfehler& f : pruefung_.fehler)
      text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + VonAnsi(PlanfehlerText(f));
  } else if (pruefung_.reihenfolge.empty()) {
    text = Katalog(T::JahreswechselNichtsZuTun);
  } else {
    // For example, five moves of which two archive give 3 renamed and 2 archived.
    const long long archiviert = Archivierte(plan_, pruefung_);
    const auto umbenannt = static_cast<long long>(pruefung_.reihenfolge.size()) - archiviert;
    text = VonAnsi(MeldungAnsi(T::JahreswechselBereit,
                               {Dezimal(umbenannt), Dezimal(archiviert), plan_.archiv}));
  }
  Pruefung_->setText(text);
  QPalette farbe = Pruefung_->palette();
  // The text is red only on errors; otherwise it uses the dialog's own text colour.
  farbe.setColor(QPalette::WindowText,
                 pruefung_.ok() ? palette().color(QPalette::WindowText) : QColor(Qt::red));
  Pruefung_->setPalette(farbe);
  Btn_Ausfuehren_->setEnabled(pruefung_.ok() && !pruefung_.reihenfolge.empty());
  // Undo depends only on RueckgaengigPruefen for the base directory reporting fertig, not on the
  // current plan's check.
  Btn_Rueckgaengig_->setEnabled(RueckgaengigPruefen(platform_, plan_.basis).ende ==
                                Jahreswechselende::fertig);
}

void TJahreswechsel::AbschlussGeaendert() {
  std::vector<AnsiString> klassen;
  for (const Planzeile& z : plan_.zeilen) klassen.push_back(z.klasse);
  // The new value replaces every row with a fresh suggestion and discards what was typed in the
  // boxes. Student counts are copied back by index, which relies on PlanVorschlagen returning the
  // rows in the order of klassen.
  std::vector<Planzeile> neu = PlanVorschlagen(klassen, Abschluss_->value());
  for (std::size_t i = 0; i < neu.size(); ++i) neu[i].schueler = plan_.zeilen[i].schueler;
  // The archive name and basis of plan_ are left as they were.
  plan_.zeilen = std::move(neu);
  TabelleFuellen();
}

void TJahreswechsel::ArchivGeaendert() {
  plan_.archiv = ZuAnsi(Archiv_->text());
  Pruefen();
}

void TJahreswechsel::ZeileGeaendert(int zeile) {
  auto* wahl = qobject_cast<QComboBox*>(Plan_->cellWidget(zeile, kNeu));
  if (!wahl || zeile < 0 || zeile >= static_cast<int>(plan_.zeilen.size())) return;
  VorhabenAus(wahl->currentText(), plan_.zeilen[static_cast<std::size_t>(zeile)]);
  Pruefen();
}

void TJahreswechsel::Ausfuehren() {
  // The plan is checked again right before running, so the decision uses the current plan_.
  Pruefen();
  if (!pruefung_.ok() || pruefung_.reihenfolge.empty()) return;
  const long long archiviert = Archivierte(plan_, pruefung_);
  const auto umbenannt = static_cast<long long>(pruefung_.reihenfolge.size()) - archiviert;
  if (!dienste_.Frage(MeldungAnsi(T::JahreswechselFrage,
                                  {Dezimal(umbenannt), Dezimal(archiviert), plan_.archiv}),
                      false))
    return;
  // This copy gives the background work a fixed plan, separate from the dialog's plan_.
  const Jahreswechselplan plan = plan_;
  const Jahreswechselbericht bericht =
      ImHintergrund(this, Katalog(T::JahreswechselTitel), [&](Fortschritt& fortschritt) {
        return JahreswechselAusfuehren(platform_, plan, &fortschritt);
      });
  Berichten(bericht, false);
}

void TJahreswechsel::Rueckgaengig() {
  // Undo runs only when the check ends in fertig; otherwise the check's own report is shown
  // instead.
  const Jahreswechselbericht pruefung = RueckgaengigPruefen(platform_, plan_.basis);
  if (pruefung.ende != Jahreswechselende::fertig) {
    dienste_.Info(JahreswechselMeldung(pruefung, true));
    return;
  }
  // The count of steps to undo is the number of entries in erledigt.
  const auto anzahl = static_cast<long long>(pruefung.erledigt.size());
  if (!dienste_.Frage(MeldungAnsi(T::RueckgaengigFrage, {Dezimal(anzahl)}), false)) return;
  // This copy is kept for the same reason as the plan in Ausfuehren.
  const AnsiString basis = plan_.basis;
  const Jahreswechselbericht bericht =
      ImHintergrund(this, Katalog(T::JahreswechselTitel), [&](Fortschritt& fortschritt) {
        return JahreswechselRueckgaengig(platform_, basis, &fortschritt);
      });
  Berichten(bericht, true);
}

void TJahreswechsel::Berichten(const Jahreswechselbericht& bericht, bool rueckgaengig) {
  // The |= keeps an earlier successful run from being forgotten by a later empty one. Any
  // completed step counts, even when the run ended in an error.
  geaendert_ |= !bericht.erledigt.empty();
  const AnsiString meldung = JahreswechselMeldung(bericht, rueckgaengig);
  if (bericht.ende == Jahreswechselende::fertig)
    dienste_.Info(meldung);
  else
    dienste_.Fehler(meldung);
  // Log errors are reported after the result message.
  ProtokollfehlerMelden(dienste_);
  Neuladen();
}

void TJahreswechsel::Neuladen() {
  // PlanLaden resets the archive name to the one read from the base. The admin's entry is saved
  // first and restored afterwards, and Pruefen runs again because PlanLaden's check used the
  // loaded name.
  const AnsiString archiv = plan_.archiv;
  PlanLaden(plan_.basis);
  // The archive's name the admin set stays for the next plan.
  plan_.archiv = archiv;
  Archiv_->setText(VonAnsi(archiv));
  Pruefen();
}
