// Deleted student data and the change log through the real windows: the
// student manager's delete goes into the recovery area, the restore window
// puts files back without replacing any, the class-folder manager gets a
// deleted class back, and the log window lists and filters the changes.
#include "ui/common/Wiederherstellen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cerrno>
#include <filesystem>
#include <thread>

#include "classes/Klassenordnerliste.h"
#include "common/Meldungen.h"
#include "common/Protokoll.h"
#include "students/Schuelerdatei.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"
#include "support/qt/Kind.h"
#include "support/qt/ScriptedFensterdienste.h"
#include "support/qt/Testfenster.h"
#include "ui/classes/Klassen.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/Protokollfenster.h"
#include "ui/common/Texte.h"
#include "ui/students/Schueler.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a temporary directory, a TestPlatform, scripted window services and the other
// windows in `andere`; SetUp resets the log's error state and TearDown requires dienste to report
// AllesVerbraucht.
class WiederherstellenFenster : public ::testing::Test {
 protected:
  void SetUp() override { Protokoll::FehlerZuruecksetzen(); }
  void TearDown() override { EXPECT_TRUE(dienste.AllesVerbraucht()); }

  void Schueler(const std::string& ordner, const std::string& name) {
    fs::create_directories(tmp / ordner);
    // The trailing "/" marks the folder; the file then appears as name.lzk in it.
    ASSERT_EQ(SchuelerdateiAnlegen(platform, tmp.ansi() + ordner + "/", name),
              Anlegeergebnis::angelegt);
  }
  // Deletes `name` in the student manager opened on `ordner`.
  void ImManagerLoeschen(TFSchueler& manager, const std::string& ordner, const std::string& name) {
    manager.SchuelerLaden(tmp.ansi() + ordner);
    manager.show();
    QApplication::processEvents();
    auto* liste = Kind<QTableWidget>(manager, "SListe");
    // Selects the row whose first column is `name`, the last one if several match; with no match
    // the current cell is left as it was, and the Yes scripted next answers the delete question.
    for (int i = 0; i < liste->rowCount(); ++i)
      if (liste->item(i, 0)->text().toStdString() == name) liste->setCurrentCell(i, 0);
    dienste.AntworteJa();
    QTest::mouseClick(Kind<QPushButton>(manager, "S_Loeschen"), Qt::LeftButton);
  }
  // Reads top to bottom; each row needs an item in `spalte`.
  static std::vector<std::string> Spalte(QTableWidget* t, int spalte) {
    std::vector<std::string> werte;
    for (int i = 0; i < t->rowCount(); ++i)
      werte.push_back(t->item(i, spalte)->text().toStdString());
    return werte;
  }

  TempDir tmp;
  TestPlatform platform;
  ScriptedFensterdienste dienste;
  Testfenster andere{platform, dienste};
};

TEST_F(WiederherstellenFenster, DeletedStudentIsListedAndComesBackWithoutReplacingAnyFile) {
  Schueler("1a", "Anna");
  Schueler("1a", "Ben");
  const std::string anna = tmp.Lies("1a/Anna.lzk");
  TFSchueler& manager = andere.Schueler();
  // A fixed clock gives Anna's deletion time 07:08 and Ben's a minute later, so Ben is newer and
  // listed first below.
  platform.SetzeJetzt({2026, 5, 6, 7, 8, 9});
  ImManagerLoeschen(manager, "1a", "Anna");
  platform.SetzeJetzt({2026, 5, 6, 7, 9, 0});
  ImManagerLoeschen(manager, "1a", "Ben");
  // The folder is empty and, as the next check shows, the recovery area lies outside the temporary
  // directory.
  EXPECT_EQ(tmp.Eintraege("1a"), std::vector<std::string>{});
  // Nothing of it among the student data.
  EXPECT_EQ(tmp.Eintraege(), std::vector<std::string>{"1a"});

  // Meanwhile a new Anna in another case.
  tmp.Schreibe("1a/ANNA.LZK", "neu");
  // The handler runs when the restore dialog opens and its return value ends it; row 1 is Anna,
  // whose folder column ends with the separator.
  dienste.BeimNaechstenFenster([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Gelöschte Schülerdaten wiederherstellen");
    EXPECT_EQ(Kind<QLabel>(d, "Hinweis")->text(),
              VonAnsi(MeldungAnsi(T::WiederherstellenHinweis, {"30"})));
    auto* liste = Kind<QTableWidget>(d, "Liste");
    EXPECT_EQ(Spalte(liste, 0), (std::vector<std::string>{"Ben", "Anna"}));
    EXPECT_EQ(Spalte(liste, 1), (std::vector<std::string>{"1a", "1a"}));
    EXPECT_EQ(Spalte(liste, 2)[1], tmp / "1a" + kTrenner);
    EXPECT_EQ(Spalte(liste, 3)[1], "06.05.2026 07:08");
    liste->selectRow(1);
    // First another existing name, then one that is free.
    dienste.GibEin("anna");
    dienste.GibEin(" Anna 2 ");
    QTest::mouseClick(Kind<QPushButton>(d, "Btn_Wiederherstellen"), Qt::LeftButton);
    // A restored entry leaves the list at once.
    EXPECT_EQ(Spalte(liste, 0), std::vector<std::string>{"Ben"});
    return QDialog::Rejected;
  });
  QTest::mouseClick(Kind<LinkLabel>(manager, "Label_Wiederherstellen"), Qt::LeftButton);

  const auto& boxen = dienste.Boxen();
  // Boxes 0 and 1 are the delete questions, 2 and 3 the name prompts, 4 the count of restored
  // files.
  ASSERT_EQ(boxen.size(), 5u);  // two questions, two names, the result
  EXPECT_EQ(boxen[2].art, AufgezeichneteBox::Eingabe);
  EXPECT_EQ(boxen[2].text, MeldungAnsi(T::WiederherstellenAndererName,
                                       {tmp.ansi() + "1a" + kTrenner + "Anna.lzk"}));
  // The first prompt offers the original name.
  EXPECT_EQ(boxen[2].vorgabe, "Anna");
  EXPECT_EQ(boxen[3].text, MeldungAnsi(T::WiederherstellenAndererName,
                                       {tmp.ansi() + "1a" + kTrenner + "anna.lzk"}));
  EXPECT_EQ(boxen[4].text, MeldungAnsi(T::Wiederhergestellt, {"1"}));
  // The newer file is untouched and the restored one keeps Anna's original content.
  EXPECT_EQ(tmp.Lies("1a/ANNA.LZK"), "neu");
  EXPECT_EQ(tmp.Lies("1a/Anna 2.lzk"), anna);
  // The manager lists its directory again.
  EXPECT_EQ(Spalte(Kind<QTableWidget>(manager, "SListe"), 0),
            (std::vector<std::string>{"ANNA", "Anna 2"}));
}

// The recovery area takes a read per entry, seconds on a file server: a
// worker reads it.
TEST_F(WiederherstellenFenster, TheAreaIsReadOnAWorker) {
  Schueler("1a", "Anna");
  ImManagerLoeschen(andere.Schueler(), "1a", "Anna");
  std::thread::id leser;
  // The hook on the first file read records the thread; the window is queried right after
  // construction, so it has waited for the worker's result by then.
  platform.VorAufruf(Op::DateiLesen, 1, [&] { leser = std::this_thread::get_id(); });
  TWiederherstellen fenster(platform, dienste);
  EXPECT_EQ(Kind<QTableWidget>(fenster, "Liste")->rowCount(), 1);
  EXPECT_NE(leser, std::thread::id());
  EXPECT_NE(leser, std::this_thread::get_id());
}

TEST_F(WiederherstellenFenster, CancelSkipsAFileAndADeleteWithoutCopyKeepsTheFile) {
  Schueler(".", "Anna");
  TFSchueler& manager = andere.Schueler();
  // No copy can be made (its link into the recovery area fails): the file
  // stays and the admin reads why.
  platform.FehlerBei(Op::Verknuepfen, 1, EIO);
  ImManagerLoeschen(manager, ".", "Anna");
  // The second box, after the delete question, gives the path and the reason; only the first link
  // fails, so the next deletion succeeds.
  ASSERT_EQ(dienste.Boxen().size(), 2u);
  EXPECT_EQ(dienste.Boxen()[1].text,
            MeldungAnsi(T::NichtGesichert, {tmp.ansi() + "." + kTrenner + "Anna.lzk"}) + "\r\r" +
                MeldungAnsi(T::Grund, {Ergebnis{EIO}.Grund()}));
  EXPECT_TRUE(tmp.Existiert("Anna.lzk"));

  ImManagerLoeschen(manager, ".", "Anna");
  // A new Anna.LZK blocks the old name; cancelling the prompt for another name skips the file, so
  // nothing is restored, the entry stays listed and the new file is kept.
  tmp.Schreibe("Anna.LZK", "neu");
  dienste.Zuruecksetzen();
  TWiederherstellen fenster(platform, dienste);
  dienste.BrichEingabeAb();
  QTest::mouseClick(Kind<QPushButton>(fenster, "Btn_Wiederherstellen"), Qt::LeftButton);
  EXPECT_EQ(dienste.Texte().back(), MeldungAnsi(T::Wiederhergestellt, {"0"}));
  EXPECT_FALSE(fenster.EtwasWiederhergestellt());
  EXPECT_EQ(Kind<QTableWidget>(fenster, "Liste")->rowCount(), 1);
  EXPECT_EQ(tmp.Lies("Anna.LZK"), "neu");
}

TEST_F(WiederherstellenFenster, ClassFolderDeletedWithItsStudentsComesBackInTheManager) {
  Schueler("1a", "Anna");
  Schueler("1a", "Ben");
  TKlassenmanager manager(platform, dienste, andere);
  // A reference into the manager's list, read again after delete and restore.
  const Klassenordnerliste& klassen = manager.Klassenordner();
  manager.BasisSetzen(tmp.ansi());
  manager.show();
  QApplication::processEvents();
  dienste.AntworteJa();
  // One Yes deletes the class folder with both student files.
  QTest::mouseClick(Kind<QPushButton>(manager, "Btn_Loeschen"), Qt::LeftButton);
  ASSERT_FALSE(tmp.Existiert("1a"));
  EXPECT_TRUE(klassen.Namen().empty());

  dienste.BeimNaechstenFenster([&](QDialog& d) {
    auto* liste = Kind<QTableWidget>(d, "Liste");
    // Restoring all rows brings back both files; the manager then lists 1a again and selects it.
    liste->selectAll();
    QTest::mouseClick(Kind<QPushButton>(d, "Btn_Wiederherstellen"), Qt::LeftButton);
    return QDialog::Rejected;
  });
  // In the tool bar itself, not in its overflow menu.
  ASSERT_TRUE(Kind<QPushButton>(manager, "BTN_Wiederherstellen")->isVisible());
  QTest::mouseClick(Kind<QPushButton>(manager, "BTN_Wiederherstellen"), Qt::LeftButton);
  EXPECT_EQ(dienste.Texte().back(), MeldungAnsi(T::Wiederhergestellt, {"2"}));
  EXPECT_EQ(tmp.Eintraege("1a"), (std::vector<std::string>{"Anna.lzk", "Ben.lzk"}));
  EXPECT_EQ(klassen.Namen(), std::vector<AnsiString>{"1a"});
  EXPECT_EQ(Kind<QLabel>(manager, "Ausgewaehlt")->text(), "1a");
}

TEST_F(WiederherstellenFenster, LogWindowShowsNewestFirstAndFilters) {
  // Two class folders an hour apart, then a rename at 09:00; the list shows them newest first,
  // with the rename, logged last, on top.
  platform.SetzeJetzt({2026, 2, 1, 8, 0, 0});
  Protokoll::KlassenordnerAngelegt(platform, "/daten/1a");
  platform.SetzeJetzt({2026, 2, 1, 9, 0, 0});
  Protokoll::KlassenordnerAngelegt(platform, "/daten/2b");
  Protokoll::SchuelerdateiUmbenannt(platform, "/daten/2b/Anna.LZK", "Anne.LZK");

  TProtokoll fenster(platform);
  auto* liste = Kind<QTableWidget>(fenster, "Liste");
  EXPECT_EQ(Spalte(liste, 3),
            (std::vector<std::string>{"/daten/2b/Anna.LZK", "/daten/2b", "/daten/1a"}));
  EXPECT_EQ(Spalte(liste, 0)[2], "2026-02-01 08:00:00");
  EXPECT_EQ(Spalte(liste, 1)[0], "lehrer");
  EXPECT_EQ(Spalte(liste, 2)[0], "Schülerdatei umbenannt");
  EXPECT_EQ(Spalte(liste, 4)[0], "neuer Name: Anne.LZK");
  // The filter ignores case: "2B" keeps the two rows with /daten/2b, "anne" only the rename,
  // matched in its detail column; clearing shows all three again.
  QTest::keyClicks(Kind<QLineEdit>(fenster, "Filter"), "2B");
  EXPECT_EQ(liste->rowCount(), 2);
  Kind<QLineEdit>(fenster, "Filter")->setText("anne");
  EXPECT_EQ(Spalte(liste, 3), std::vector<std::string>{"/daten/2b/Anna.LZK"});
  Kind<QLineEdit>(fenster, "Filter")->clear();
  EXPECT_EQ(liste->rowCount(), 3);
}

#ifndef _WIN32
TEST_F(WiederherstellenFenster, LogWindowSaysWhenTheLogCannotBeRead) {
  {
    // With no log file yet, the window shows no error.
    TProtokoll fenster(platform);  // no log yet: nothing to say
    EXPECT_TRUE(Kind<QLabel>(fenster, "Label_Fehler")->isHidden());
  }
  Protokoll::KlassenordnerAngelegt(platform, "/daten/1a");
  // NameZuNativ gives the log path in the file system's own form for std::filesystem.
  const std::filesystem::path datei(NameZuNativ(Protokoll::Datei(platform)));
  // The log file is replaced by a symbolic link to its renamed content; the window then refuses to
  // read it, shows no rows and names the Vertauscht reason.
  std::filesystem::rename(datei, datei.parent_path() / "echt.txt");
  std::filesystem::create_symlink(datei.parent_path() / "echt.txt", datei);
  TProtokoll fenster(platform);
  EXPECT_EQ(Kind<QTableWidget>(fenster, "Liste")->rowCount(), 0);
  auto* fehler = Kind<QLabel>(fenster, "Label_Fehler");
  EXPECT_FALSE(fehler->isHidden());
  EXPECT_EQ(fehler->text(), VonAnsi(MeldungAnsi(T::ProtokollNichtLesbar,
                                                {Ergebnis::Aus(Fehlerart::Vertauscht).Grund()})));
}
#endif

}  // namespace
