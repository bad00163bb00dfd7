/*
 * Implements the Fensterdienste operations with Qt's standard modal dialogs, each of which blocks
 * in exec until answered. Boxes without an explicit parent get one from Eltern, which prefers the
 * active modal dialog, then the active window, then the main window. Message and prompt texts pass
 * through MitZeilenumbruechen and are shown as plain text.
 */
#include "ui/common/QtFensterdienste.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include "common/Meldungen.h"
#include "ui/common/Texte.h"

QWidget* QtFensterdienste::Eltern() const {
  // Preferring the topmost modal widget stacks a box over an open dialog rather than behind it.
  if (QWidget* aktiv = QApplication::activeModalWidget()) return aktiv;
  if (QWidget* aktiv = QApplication::activeWindow()) return aktiv;
  return hauptfenster_;
}

namespace {
// A message box with the application title and one "OK" button.
void OkBox(QMessageBox::Icon symbol, const AnsiString& text, QWidget* eltern) {
  QMessageBox box(symbol, VonUtf8(Meldung(T::Anwendungstitel)), MitZeilenumbruechen(VonAnsi(text)),
                  QMessageBox::NoButton, eltern);
  box.setTextFormat(Qt::PlainText);
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
}
}  // namespace

void QtFensterdienste::Info(const AnsiString& text) { OkBox(QMessageBox::NoIcon, text, Eltern()); }

void QtFensterdienste::Fehler(const AnsiString& text) {
  OkBox(QMessageBox::Critical, text, Eltern());
}

bool QtFensterdienste::Frage(const AnsiString& text, bool jaVorgabe) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigen"),
                  MitZeilenumbruechen(VonAnsi(text)), QMessageBox::NoButton, Eltern());
  box.setTextFormat(Qt::PlainText);
  QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
  QPushButton* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
  // Escape and the window's close button act as Nein; the result is true only when Ja was clicked.
  box.setDefaultButton(jaVorgabe ? ja : nein);
  box.setEscapeButton(nein);
  box.exec();
  return box.clickedButton() == ja;
}

int QtFensterdienste::Wahl(const AnsiString& text, const std::vector<AnsiString>& knoepfe,
                           int vorgabe, int abbruch) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigen"),
                  MitZeilenumbruechen(VonAnsi(text)), QMessageBox::NoButton, Eltern());
  box.setTextFormat(Qt::PlainText);
  std::vector<QPushButton*> gebaut;
  for (const AnsiString& knopf : knoepfe)
    gebaut.push_back(box.addButton(VonAnsi(knopf), QMessageBox::ActionRole));
  // vorgabe and abbruch must be valid indexes into knoepfe. Otherwise at throws std::out_of_range,
  // and with an empty knoepfe it always throws.
  const auto index = [&](int i) { return static_cast<std::size_t>(i); };
  box.setDefaultButton(gebaut.at(index(vorgabe)));
  box.setEscapeButton(gebaut.at(index(abbruch)));
  box.exec();
  // The position of the clicked button is the answer: with three buttons and the second one
  // clicked, 1 is returned. abbruch is the result when no button matches.
  for (std::size_t i = 0; i < gebaut.size(); ++i)
    if (box.clickedButton() == gebaut[i]) return static_cast<int>(i);
  return abbruch;
}

std::optional<AnsiString> QtFensterdienste::Eingabe(const AnsiString& titel,
                                                    const AnsiString& prompt,
                                                    const AnsiString& vorgabe) {
  QInputDialog dlg(Eltern());
  dlg.setWindowTitle(VonAnsi(titel));
  dlg.setLabelText(MitZeilenumbruechen(VonAnsi(prompt)));
  // Prompts carry folder and student names: never read them as markup.
  for (QLabel* label : dlg.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  dlg.setTextValue(VonAnsi(vorgabe));
  dlg.setOkButtonText(QStringLiteral("OK"));
  dlg.setCancelButtonText(QStringLiteral("Abbrechen"));
  dlg.setMinimumWidth(420);
  // Cancel or close gives nullopt, so it stays distinct from an accepted empty entry, which is an
  // empty string.
  if (dlg.exec() != QDialog::Accepted) return std::nullopt;
  return ZuAnsi(dlg.textValue());
}

int QtFensterdienste::ZeigeModal(QDialog& fenster) { return fenster.exec(); }

QString QtFensterdienste::OrdnerWaehlen(QWidget* eltern, const QString& titel) {
  // Starts at the file system root and lists folders only; an empty string means the user
  // cancelled.
  return QFileDialog::getExistingDirectory(eltern ? eltern : Eltern(), titel, QStringLiteral("/"),
                                           QFileDialog::ShowDirsOnly);
}

QString QtFensterdienste::DateiWaehlen(QWidget* eltern, const QString& titel,
                                       const QString& filter) {
  return QFileDialog::getOpenFileName(eltern ? eltern : Eltern(), titel, QString(), filter);
}

bool QtFensterdienste::DruckerEinrichten(QWidget* eltern, QPrinter& drucker) {
  const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
  // Preselects the system's default printer; without one, the QPrinter keeps its own choice.
  if (!standard.isNull()) drucker.setPrinterName(standard.printerName());
  QPrintDialog dlg(&drucker, eltern ? eltern : Eltern());
  // True only when the user confirmed; the chosen settings stay in drucker for the caller's print
  // job.
  return dlg.exec() == QDialog::Accepted;
}
