// The password dialog: masked input, the check box to show it, the default
// and cancel buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/qt/Kind.h"
#include "ui/common/Passwort.h"

namespace {

// One dialog per test; the control pointers are looked up in dlg by object name while the fixture
// is built, which works because dlg is declared above them and members are initialized in
// declaration order.
class PasswortDialog : public ::testing::Test {
 protected:
  // Draining the event queue after show lets the dialog's show handling and focus change happen
  // before any check runs.
  void Zeigen() {
    dlg.show();
    QApplication::processEvents();
  }
  TPasswordDlg dlg;
  // The controls, found by name.
  QLineEdit* Edit1 = Kind<QLineEdit>(dlg, "Edit1");
  QPushButton* OKBtn = Kind<QPushButton>(dlg, "OKBtn");
  QPushButton* CancelBtn = Kind<QPushButton>(dlg, "CancelBtn");
  QLabel* Label1 = Kind<QLabel>(dlg, "Label1");
  QCheckBox* Anzeigen = Kind<QCheckBox>(dlg, "Anzeigen");
};

TEST_F(PasswortDialog, TextsAndStartState) {
  Zeigen();
  EXPECT_EQ(dlg.windowTitle(), "Passwort-Dialog");
  EXPECT_EQ(Label1->text(), "Bitte neues Passwort eingeben:");
  EXPECT_EQ(OKBtn->text(), "OK");
  EXPECT_EQ(CancelBtn->text(), "Abbrechen");
  EXPECT_TRUE(OKBtn->isDefault());
  EXPECT_EQ(QApplication::focusWidget(), Edit1);
  EXPECT_EQ(Edit1->echoMode(), QLineEdit::Password);
  EXPECT_FALSE(Anzeigen->isChecked());
  EXPECT_EQ(Anzeigen->text(), "Passwort anzeigen");
}

TEST_F(PasswortDialog, CheckBoxShowsTheTypedTextAndEveryShowingMasksAgain) {
  Zeigen();
  QTest::keyClicks(Edit1, "geheim");
  QTest::mouseClick(Anzeigen, Qt::LeftButton);
  EXPECT_EQ(Edit1->echoMode(), QLineEdit::Normal);
  EXPECT_EQ(Edit1->displayText(), "geheim");
  // Hiding and showing again must uncheck the box and mask the field; the display text then
  // differs from the typed word, whether it is masked or cleared.
  dlg.hide();
  Zeigen();
  EXPECT_FALSE(Anzeigen->isChecked());
  EXPECT_EQ(Edit1->echoMode(), QLineEdit::Password);
  EXPECT_NE(Edit1->displayText(), "geheim");
}

TEST_F(PasswortDialog, EnterAcceptsEscapeRejects) {
  Zeigen();
  QTest::keyClicks(Edit1, "abc");
  // Return in the edit triggers the default OK button, which accepts and hides the dialog; it is
  // shown again before each further key.
  QTest::keyClick(Edit1, Qt::Key_Return);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_FALSE(dlg.isVisible());
  Zeigen();
  QTest::keyClick(Edit1, Qt::Key_Escape);
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  Zeigen();
  QTest::mouseClick(CancelBtn, Qt::LeftButton);
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

}  // namespace
