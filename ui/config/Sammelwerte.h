#pragma once
// The small dialog of "Einstellungen übernehmen ...": the settings
// remembered with "Einstellungen kopieren", or values chosen here, each of
// the three settings left as each file has it unless ticked.

#include <QDialog>
#include <optional>

#include "config/Lernprogramme.h"
#include "platform/Platform.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TSammelwerte : public QDialog {
  Q_OBJECT
 public:
  explicit TSammelwerte(QWidget* parent = nullptr);

  // Starts anew: the copy offered (and chosen) when there is one, nothing ticked.
  void Vorbereiten(const std::optional<TNetziniRecord>& kopie);
  // What was chosen; the password given here is scrambled with `zufall`.
  Sammelwerte Werte(Zufall& zufall) const;

 private:
  void Anordnen();
  void Verbinden();

  std::optional<TNetziniRecord> kopie_;
  QRadioButton* Rb_Kopie_;
  QRadioButton* Rb_Werte_;
  QCheckBox* Cb_Eigene_;
  QComboBox* Eigene_Wert_;
  QCheckBox* Cb_Lzk_;
  QLineEdit* Lzk_Edit_;
  QCheckBox* Cb_Passwort_;
  QLineEdit* Passwort_Edit_;
  QPushButton* Btn_Weiter_;
  QPushButton* Btn_Abbrechen_;
};
