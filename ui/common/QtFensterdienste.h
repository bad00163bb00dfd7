/*
 * Declares the Qt-backed Fensterdienste. The main window can be given at construction or set
 * later; it serves only as the last fallback parent for boxes.
 */
#pragma once
#include "ui/common/Fensterdienste.h"

// The real boxes: QMessageBox and QInputDialog with the German captions
// ("Bestätigen", "&Ja", "&Nein", "OK", "Abbrechen"), QDialog::exec,
// QFileDialog for folders, QPrintDialog.
class QtFensterdienste : public Fensterdienste {
 public:
  explicit QtFensterdienste(QWidget* hauptfenster = nullptr) : hauptfenster_(hauptfenster) {}
  // Can be set once the main window exists. Until then, a box opened while no window is active has
  // no parent.
  void SetzeHauptfenster(QWidget* w) { hauptfenster_ = w; }

  void Info(const AnsiString& text) override;
  void Fehler(const AnsiString& text) override;
  bool Frage(const AnsiString& text, bool jaVorgabe) override;
  int Wahl(const AnsiString& text, const std::vector<AnsiString>& knoepfe, int vorgabe,
           int abbruch) override;
  std::optional<AnsiString> Eingabe(const AnsiString& titel, const AnsiString& prompt,
                                    const AnsiString& vorgabe) override;
  int ZeigeModal(QDialog& fenster) override;
  QString OrdnerWaehlen(QWidget* eltern, const QString& titel) override;
  QString DateiWaehlen(QWidget* eltern, const QString& titel, const QString& filter) override;
  bool DruckerEinrichten(QWidget* eltern, QPrinter& drucker) override;

 private:
  QWidget* Eltern() const;
  QWidget* hauptfenster_;
};
