// The real boxes: names in their texts are shown as typed, never as markup,
// and the German buttons answer as expected.

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "platform/Codec.h"
#include "support/qt/Textausgabe.h"
#include "ui/common/QtFensterdienste.h"

namespace {

// Runs `handeln` on the modal box as soon as it is open.
void AmModalenFenster(std::function<void(QWidget*)> handeln) {
  // The box is opened by a blocking call made after this returns, so a timer polls every 10 ms; at
  // the first poll that finds a modal widget it stops, deletes itself and runs handeln once.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, handeln] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      handeln(w);
    }
  });
  timer->start(10);
}

// Compares the whole text, including the & of the mnemonic; nullptr when no button matches.
QPushButton* Knopf(QWidget* w, const QString& text) {
  for (QPushButton* b : w->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

}  // namespace

TEST(QtFensterdiensteBoxen, NamesWithMarkupAreShownAsPlainText) {
  QtFensterdienste dienste;
  // Starting at RichText keeps the check below from passing if the handler never ran.
  Qt::TextFormat format = Qt::RichText;
  AmModalenFenster([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    format = box->textFormat();
    Knopf(box, QStringLiteral("&Nein"))->click();
  });
  EXPECT_FALSE(dienste.Frage(Utf8ZuAnsi("Klasse \"<b>1a</b>\" löschen?"), true));
  EXPECT_EQ(format, Qt::PlainText);

  bool nurText = false;
  AmModalenFenster([&](QWidget* w) {
    auto* dlg = qobject_cast<QInputDialog*>(w);
    ASSERT_NE(dlg, nullptr);
    // True only when the dialog has at least one label, and then each label must use plain text.
    nurText = !dlg->findChildren<QLabel*>().isEmpty();
    for (QLabel* l : dlg->findChildren<QLabel*>()) nurText &= l->textFormat() == Qt::PlainText;
    dlg->setTextValue(QStringLiteral("2b"));
    dlg->accept();
  });
  EXPECT_EQ(dienste.Eingabe("Umbenennen", "<i>1a</i>", "1a"), std::optional<AnsiString>("2b"));
  EXPECT_TRUE(nurText);
}

TEST(QtFensterdiensteBoxen, ChoiceShowsItsButtonsInOrderAndEscPressesTheCancelButton) {
  QtFensterdienste dienste;
  QStringList knoepfe;
  QString vorgabe;
  AmModalenFenster([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* b : box->buttons()) knoepfe.push_back(b->text());
    vorgabe = box->defaultButton()->text();
    // Escape must give the answer of index 2, the cancel index passed to Wahl, while the default
    // button is the one at index 0.
    QTest::keyClick(box, Qt::Key_Escape);
  });
  EXPECT_EQ(dienste.Wahl("Speichern?", {"&Ja", "&Nein", "Abbrechen"}, 0, 2), 2);
  EXPECT_EQ(knoepfe, (QStringList{"&Ja", "&Nein", "Abbrechen"}));
  EXPECT_EQ(vorgabe, "&Ja");

  AmModalenFenster([&](QWidget* w) { Knopf(w, QStringLiteral("&Nein"))->click(); });
  // A clicked button answers with its position in the list: "&Nein" is 1.
  EXPECT_EQ(dienste.Wahl("Speichern?", {"&Ja", "&Nein", "Abbrechen"}, 0, 2), 1);
}
