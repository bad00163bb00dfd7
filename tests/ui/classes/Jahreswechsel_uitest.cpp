// The plan window of the change of school year on real directories, with
// scripted boxes: the plan as suggested, a row changed by hand, the run and
// the way back, a failure, and the way in from the class-folder manager.
#include "ui/classes/Jahreswechsel.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <cerrno>
#include <filesystem>

#include "common/Meldungen.h"
#include "support/Fehlerpruefung.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"
#include "support/qt/Kind.h"
#include "support/qt/ScriptedFensterdienste.h"
#include "support/qt/Testfenster.h"
#include "ui/classes/Klassen.h"
#include "ui/common/Texte.h"

namespace fs = std::filesystem;

namespace {

// Each test starts from the same tree: three class folders, a folder that is not a class, and one
// non-student file. The plan window is built on the fixture's platform and scripted boxes.
class JahreswechselFenster : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each file's content is its own path, so a file can still be told apart after a move. The
    // default top grade archives 10a, promotes 5a and 6a, and leaves Lehrer as it is; klasse.txt
    // checks that a folder's other files travel with it.
    for (const char* d : {"5a/Anna.LZK", "5a/Ben.LZK", "5a/klasse.txt", "6a/Cem.LZK",
                          "10a/Dana.LZK", "Lehrer/Frau X.LZK"})
      tmp.Schreibe(d, d);
  }
  // Every scripted answer or window callback the test queued must have been used up; a leftover
  // means a box or window the test expected never came.
  void TearDown() override { EXPECT_TRUE(dienste.AllesVerbraucht()); }

  // Loads the plan for the temp root first, then shows the window and processes the pending
  // events, so the table and the check label are filled before a test reads them.
  void Oeffne() {
    fenster.PlanLaden(tmp.ansi());
    fenster.show();
    QApplication::processEvents();
  }
  QTableWidget* Tabelle() { return Kind<QTableWidget>(fenster, "Plan"); }
  // Column 2 holds a combo box as a cell widget rather than a table item, so the choice is read
  // through the widget.
  QComboBox* Wahl(int zeile) { return qobject_cast<QComboBox*>(Tabelle()->cellWidget(zeile, 2)); }
  // Each row as "class | students | choice | what happens".
  std::vector<QString> Zeilen() {
    // Builds each row from the items in columns 0, 1 and 3 and from the combo text of column 2.
    std::vector<QString> zeilen;
    for (int i = 0; i < Tabelle()->rowCount(); ++i)
      zeilen.push_back(Tabelle()->item(i, 0)->text() + " | " + Tabelle()->item(i, 1)->text() +
                       " | " + Wahl(i)->currentText() + " | " + Tabelle()->item(i, 3)->text());
    return zeilen;
  }
  QString Pruefung() { return Kind<QLabel>(fenster, "Pruefung")->text(); }
  QPushButton* Knopf(const char* name) { return Kind<QPushButton>(fenster, name); }
  // A real mouse click, so the button's slot runs as it would for a user, including any question
  // the scripted boxes answer.
  void Klick(const char* name) { QTest::mouseClick(Knopf(name), Qt::LeftButton); }
  // Boxes are recorded as ANSI text; VonAnsi turns it into a QString so it can be compared with
  // literals, and at() throws if fewer boxes were recorded.
  QString Box(std::size_t i) const { return VonAnsi(dienste.Boxen().at(i).text); }

  TempDir tmp;
  TestPlatform platform;
  ScriptedFensterdienste dienste;
  // Declared last, so it is built after the platform and boxes it refers to and destroyed before
  // them.
  TJahreswechsel fenster{platform, dienste};
};

TEST_F(JahreswechselFenster, ShowsEveryClassWithItsStudentsAndWhatBecomesOfIt) {
  Oeffne();
  EXPECT_EQ(fenster.windowTitle(), "Schuljahreswechsel");
  // Rows are sorted as strings, so "10a" comes before "5a".
  EXPECT_EQ(Zeilen(), (std::vector<QString>{
                          "10a | 1 | archivieren | kommt ins Archiv \"Archiv 2025-26\"",
                          "5a | 2 | 6a | wird zu \"6a\"",
                          "6a | 1 | 7a | wird zu \"7a\"",
                          "Lehrer | 1 | bleibt | bleibt, wie er ist",
                      }));
  EXPECT_EQ(Pruefung(),
            "Der Plan ist in Ordnung: 2 Klassenordner werden umbenannt, 1 ins Archiv "
            "\"Archiv 2025-26\" verschoben.");
  EXPECT_TRUE(Knopf("Btn_Ausfuehren")->isEnabled());
  // Nothing has run yet, so there is nothing to undo.
  EXPECT_FALSE(Knopf("Btn_Rueckgaengig")->isEnabled());
}

TEST_F(JahreswechselFenster, ARowChangedByHandIsCheckedAtOnce) {
  Oeffne();
  Wahl(1)->setCurrentText(QStringLiteral("7A"));  // 5a into the folder 6a moves to
  // 6a is also suggested to become 7a, and the message names both rows, so the check treats "7A"
  // and "7a" as the same target.
  EXPECT_EQ(Pruefung(), "\"5a\", \"6a\" sollen alle zu \"7A\" werden.");
  EXPECT_EQ(Kind<QLabel>(fenster, "Pruefung")->palette().color(QPalette::WindowText),
            QColor(Qt::red));
  EXPECT_FALSE(Knopf("Btn_Ausfuehren")->isEnabled());
  Wahl(1)->setCurrentText(QStringLiteral("bleibt"));
  Wahl(2)->setCurrentText(QStringLiteral("archivieren"));
  // With 5a kept, 6a archived and 10a archived, the conflict is gone: 0 renames and 2 archive
  // moves.
  EXPECT_EQ(Tabelle()->item(2, 3)->text(), "kommt ins Archiv \"Archiv 2025-26\"");
  EXPECT_EQ(Pruefung(),
            "Der Plan ist in Ordnung: 0 Klassenordner werden umbenannt, 2 ins Archiv "
            "\"Archiv 2025-26\" verschoben.");
  // A higher top grade changes the suggestion of every row.
  Kind<QSpinBox>(fenster, "Abschluss")->setValue(11);
  // Row 0 is 10a, which with a top grade of 11 is promoted instead of archived.
  EXPECT_EQ(Wahl(0)->currentText(), "11a");
}

TEST_F(JahreswechselFenster, RunsAfterTheQuestionAndGoesBackOnce) {
  Oeffne();
  dienste.AntworteJa();
  Klick("Btn_Ausfuehren");
  // Two boxes: the confirming question, answered Yes, and the report.
  ASSERT_EQ(dienste.Boxen().size(), 2u);
  EXPECT_EQ(Box(0),
            "2 Klassenordner werden umbenannt, 1 ins Archiv \"Archiv 2025-26\" verschoben. Den "
            "Schuljahreswechsel jetzt ausführen?");
  // No is the question's default button, so Enter does not start the run.
  EXPECT_FALSE(dienste.Boxen()[0].jaVorgabe);
  EXPECT_TRUE(Box(1).startsWith(
      "Der Schuljahreswechsel ist abgeschlossen: 2 Klassenordner umbenannt, 1 ins Archiv"))
      << Box(1).toStdString();
  EXPECT_TRUE(tmp.Existiert("6a/Anna.LZK"));
  EXPECT_TRUE(tmp.Existiert("6a/klasse.txt"));
  EXPECT_TRUE(tmp.Existiert("7a/Cem.LZK"));
  EXPECT_TRUE(tmp.Existiert("Archiv 2025-26/10a/Dana.LZK"));
  // The plan of the folders as they are now; the way back is offered.
  EXPECT_EQ(Tabelle()->item(0, 0)->text(), "6a");
  EXPECT_TRUE(Knopf("Btn_Rueckgaengig")->isEnabled());

  dienste.AntworteJa();
  Klick("Btn_Rueckgaengig");
  // Undo adds its own question and report, bringing the count to four.
  ASSERT_EQ(dienste.Boxen().size(), 4u);
  EXPECT_EQ(Box(2),
            "Den letzten Schuljahreswechsel rückgängig machen? 3 Klassenordner erhalten ihren "
            "alten Namen und Platz wieder.");
  EXPECT_EQ(Box(3),
            "Der Schuljahreswechsel ist rückgängig gemacht: 3 Klassenordner haben ihren alten "
            "Namen wieder.");
  EXPECT_TRUE(tmp.Existiert("5a/Anna.LZK"));
  EXPECT_TRUE(tmp.Existiert("10a/Dana.LZK"));
  EXPECT_FALSE(tmp.Existiert("Archiv 2025-26"));
  // Only the last run can be undone, and only once.
  EXPECT_FALSE(Knopf("Btn_Rueckgaengig")->isEnabled());
}

TEST_F(JahreswechselFenster, AClassThatCannotMoveIsNamedAndTheRestStays) {
  Oeffne();
  // The second rename fails with access denied. 10a's move into the archive is the first rename
  // and 6a's is the second, which the message confirms, so the run stops before 5a moves.
  platform.FehlerBei(Op::Umbenennen, 2, Fehlernummer(Fehlerart::ZugriffVerweigert));
  dienste.AntworteJa();
  Klick("Btn_Ausfuehren");
  ASSERT_EQ(dienste.Boxen().size(), 2u);
  EXPECT_EQ(dienste.Boxen()[1].art, AufgezeichneteBox::Fehler);
  EXPECT_TRUE(
      Box(1).startsWith("Der Schuljahreswechsel wurde angehalten: \"6a\" ließ sich nicht "
                        "verschieben."))
      << Box(1).toStdString();
  // The report ends with the steps already done: only 10a's move into the archive.
  EXPECT_TRUE(Box(1).endsWith(QStringLiteral("Erledigt sind:\r10a » Archiv 2025-26") +
                              QChar(kTrenner) + QStringLiteral("10a")))
      << Box(1).toStdString();
  // Neither 6a nor 5a was moved, so both keep their files.
  EXPECT_TRUE(tmp.Existiert("6a/Cem.LZK"));
  EXPECT_TRUE(tmp.Existiert("5a/Anna.LZK"));
}

TEST_F(JahreswechselFenster, TheClassManagerOpensItAndShowsTheNewClasses) {
  // Testfenster supplies the other windows the manager opens, on the same platform and boxes.
  Testfenster andere{platform, dienste};
  TKlassenmanager& manager = andere.Klassenmanager();
  // Without a class folder there is nothing to move up.
  TempDir leer;
  manager.BasisSetzen(leer.ansi());
  manager.show();
  QApplication::processEvents();
  EXPECT_FALSE(Kind<QPushButton>(manager, "Btn_Jahreswechsel")->isVisible());
  // Refreshing after the base changes is what makes the button appear.
  manager.BasisSetzen(tmp.ansi());
  manager.AnzeigeAuffrischen();
  EXPECT_TRUE(Kind<QPushButton>(manager, "Btn_Jahreswechsel")->isVisible());
  EXPECT_EQ(Kind<QPushButton>(manager, "Btn_Jahreswechsel")->text(), "Schuljahreswechsel ...");
  // Runs when the plan dialog is shown modally: the click inside it executes the plan, answered by
  // the queued Yes, and the dialog then returns Rejected.
  dienste.BeimNaechstenFenster([&](QDialog& plan) {
    EXPECT_EQ(plan.objectName(), "Jahreswechsel");
    QTest::mouseClick(plan.findChild<QPushButton*>(QStringLiteral("Btn_Ausfuehren")),
                      Qt::LeftButton);
    return static_cast<int>(QDialog::Rejected);
  });
  dienste.AntworteJa();
  QTest::mouseClick(Kind<QPushButton>(manager, "Btn_Jahreswechsel"), Qt::LeftButton);
  // The manager's list shows the new folder names even though the dialog returned Rejected.
  EXPECT_EQ(manager.Klassenordner().Namen(),
            (std::vector<AnsiString>{"6a", "7a", "Archiv 2025-26", "Lehrer"}));
}

}  // namespace
