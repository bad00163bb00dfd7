#pragma once
// The password dialog: asks for a new password (masked, with a check box to
// show it). The caller scrambles what was typed.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TPasswordDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TPasswordDlg(QWidget* parent = nullptr);

  // What was typed, as typed.
  QString Passwort() const;
  // Empties the field: before every showing, and once the caller has taken
  // the password, so that the plain text does not stay in the dialog.
  void Leeren();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLineEdit* Edit1_;
  QPushButton* OKBtn_;
  QPushButton* CancelBtn_;
  QLabel* Label1_;
  // Shows the typed password while checked; unchecked at every showing.
  QCheckBox* Anzeigen_;
};
