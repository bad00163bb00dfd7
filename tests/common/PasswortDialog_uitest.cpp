// The password dialog: masked input, the check box to show it, the default
// and cancel buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/Passwort.h"

namespace {

// Each test gets its own dialog from this fixture; Zeigen shows it and runs pending events, so
// focus and the check box state are settled before anything is checked.
class PasswortDialog : public ::testing::Test {
 protected:
  void Zeigen() {
    dlg.show();
    QApplication::processEvents();
  }
  TPasswordDlg dlg;
};

TEST_F(PasswortDialog, TextsAndStartState) {
  Zeigen();
  EXPECT_EQ(dlg.windowTitle(), "Passwort-Dialog");
  EXPECT_EQ(dlg.Label1->text(), "Bitte neues Passwort eingeben:");
  EXPECT_EQ(dlg.OKBtn->text(), "OK");
  EXPECT_EQ(dlg.CancelBtn->text(), "Abbrechen");
  EXPECT_TRUE(dlg.OKBtn->isDefault());
  EXPECT_EQ(QApplication::focusWidget(), dlg.Edit1);
  EXPECT_EQ(dlg.Edit1->echoMode(), QLineEdit::Password);
  EXPECT_FALSE(dlg.Anzeigen->isChecked());
  EXPECT_EQ(dlg.Anzeigen->text(), "Passwort anzeigen");
}

// The typed text survives switching to plain display, but hiding the dialog and showing it again
// must clear the check box and mask the field once more.
TEST_F(PasswortDialog, CheckBoxShowsTheTypedTextAndEveryShowingMasksAgain) {
  Zeigen();
  QTest::keyClicks(dlg.Edit1, "geheim");
  QTest::mouseClick(dlg.Anzeigen, Qt::LeftButton);
  EXPECT_EQ(dlg.Edit1->echoMode(), QLineEdit::Normal);
  EXPECT_EQ(dlg.Edit1->displayText(), "geheim");
  dlg.hide();
  Zeigen();
  EXPECT_FALSE(dlg.Anzeigen->isChecked());
  EXPECT_EQ(dlg.Edit1->echoMode(), QLineEdit::Password);
  EXPECT_NE(dlg.Edit1->displayText(), "geheim");
}

// One dialog is reused: after Return closes it through the default OK button, Zeigen opens it
// again for the Escape and Cancel cases, and each of those must leave the result Rejected.
TEST_F(PasswortDialog, EnterAcceptsEscapeRejects) {
  Zeigen();
  QTest::keyClicks(dlg.Edit1, "abc");
  QTest::keyClick(dlg.Edit1, Qt::Key_Return);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_FALSE(dlg.isVisible());
  Zeigen();
  QTest::keyClick(dlg.Edit1, Qt::Key_Escape);
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  Zeigen();
  QTest::mouseClick(dlg.CancelBtn, Qt::LeftButton);
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

}  // namespace
