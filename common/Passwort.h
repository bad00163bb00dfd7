#pragma once
// The password dialog: asks for a new password (masked, with a check box to
// show it). The caller scrambles what was typed.

#include <QDialog>

class QLineEdit;
class QPushButton;

class TPasswordDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TPasswordDlg(QWidget* parent = nullptr);
  QLineEdit* Edit1;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  // (further members: the implementer's)
};
