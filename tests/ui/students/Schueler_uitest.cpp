// The student manager driven through its real widgets, on real files in a
// temporary directory, with scripted boxes and a scripted new-students window.
#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <thread>

#include "common/Meldungen.h"
#include "platform/Codec.h"
#include "students/Schuelerdatei.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"
#include "support/Wine.h"
#include "support/qt/Fortschrittsdialog.h"
#include "support/qt/Kind.h"
#include "support/qt/ScriptedFensterdienste.h"
#include "support/qt/Testfenster.h"
#include "ui/common/Hintergrundarbeit.h"
#include "ui/common/Readme.h"
#include "ui/common/Texte.h"
#include "ui/students/NeueSchueler.h"
#include "ui/students/Schueler.h"

namespace {

// Shared setup for the student manager: a temporary directory, the platform, scripted services,
// the set of windows the manager opens, and the manager itself. Members are built in declaration
// order, so `andere` and `fenster` find `platform` and `dienste` ready.
class SchuelerFenster : public ::testing::Test {
 protected:
  template <class T>
  T* Kind(const char* name) {
    return ::Kind<T>(fenster, name);
  }
  // The one-column table of student names.
  QTableWidget* Liste() { return Kind<QTableWidget>("SListe"); }
  QPushButton* Knopf(const char* name) { return Kind<QPushButton>(name); }
  // Plain text of the summary of the chosen student.
  QString Info() { return Kind<QPlainTextEdit>("SchuelerInfo")->toPlainText(); }

  // A real student file made by the program's own creation.
  void Schueler(const std::string& name) {
    // An ASSERT inside a void helper ends only this helper, not the test.
    ASSERT_EQ(SchuelerdateiAnlegen(platform, dir.ansi(), Utf8ZuAnsi(name)),
              Anlegeergebnis::angelegt);
  }
  // Opens the window on the temporary directory, as the callers do.
  void Oeffnen() {
    // Lists the folder first, then shows, then lets the window handle pending events.
    fenster.SchuelerLaden(dir.ansi());
    fenster.show();
    QApplication::processEvents();
  }
  std::vector<std::string> Zeilen() {
    std::vector<std::string> zeilen;
    for (int i = 0; i < Liste()->rowCount(); ++i)
      zeilen.push_back(Liste()->item(i, 0)->text().toStdString());
    return zeilen;
  }
  // Reads the current row; a current row must exist.
  std::string Gewaehlt() { return Liste()->item(Liste()->currentRow(), 0)->text().toStdString(); }
  // One chosen student shows in four places: the current row's text and selection, the labels of
  // both buttons, and the summary's current-name line.
  void PruefeAusgewaehlt(const std::string& name) {
    EXPECT_EQ(Gewaehlt(), name);
    EXPECT_TRUE(Liste()->item(Liste()->currentRow(), 0)->isSelected());
    EXPECT_EQ(Knopf("S_Umbenennen")->text().toStdString(), "Umbenennen: " + name);
    EXPECT_EQ(Knopf("S_Loeschen")->text().toStdString(), "Löschen: " + name);
    // The current-name line begins with eight blanks in the summary.
    EXPECT_TRUE(
        Info().contains(QStringLiteral("        Aktueller Name:  ") + QString::fromStdString(name)))
        << Info().toStdString();
  }

  TempDir dir;
  TestPlatform platform;
  ScriptedFensterdienste dienste;
  // The windows the manager opens.
  Testfenster andere{platform, dienste};
  TFSchueler fenster{platform, dienste, andere};
};

// Only names ending in ".lzk", in any case, are listed: ".bak" and ".txt" files are not. A name
// starting with a dot counts too. Rows drop the extension and sort ignoring case, so ".Versteckt"
// comes first and "ben" sits between "Anna" and "Carl".
TEST_F(SchuelerFenster, ListsOnlyStudentFilesSortedIgnoringCase) {
  Schueler("ben");
  Schueler("Anna");
  dir.Schreibe("Carl.LZK", "");
  dir.Schreibe("dora.Lzk", "");
  dir.Schreibe("notes.txt", "x");
  dir.Schreibe("Emil.LZK.bak", "x");
  dir.Schreibe(".Versteckt.lzk", "");
  Oeffnen();

  EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Schülerdaten verwalten"));
  EXPECT_EQ(Liste()->columnCount(), 1);
  EXPECT_EQ(Liste()->horizontalHeaderItem(0)->text(), QStringLiteral("Name"));
  EXPECT_EQ(Zeilen(), (std::vector<std::string>{".Versteckt", "Anna", "ben", "Carl", "dora"}));
  // The first row is current after listing.
  EXPECT_EQ(Liste()->currentRow(), 0);
  // The stored path ends with the separator.
  EXPECT_EQ(fenster.Pfad(), dir.ansi());
  // Zero-width spaces may occur in the label and are removed before comparing.
  EXPECT_EQ(Kind<QLabel>("Label1")->text().remove(QChar(0x200B)).toStdString(),
            "Folgende Schülerdateien befinden sich im Verzeichnis " + dir.ansi() + ":");
  EXPECT_EQ(Knopf("S_Neu")->text(), QStringLiteral("Jetzt neue Schülerdateien anlegen ... "));
  EXPECT_TRUE(Knopf("S_Umbenennen")->isEnabled());
  EXPECT_TRUE(Knopf("S_Loeschen")->isEnabled());
}

TEST_F(SchuelerFenster, PathWithoutSeparatorIsCompleted) {
  Schueler("Anna");
  AnsiString ohne = dir.ansi();
  // `dir.ansi()` ends with the separator, so dropping its last character gives the path without
  // it.
  ohne.pop_back();
  fenster.SchuelerLaden(ohne);
  fenster.show();
  QApplication::processEvents();
  // The stored path gets its separator back.
  EXPECT_EQ(fenster.Pfad(), dir.ansi());
  // The label names the directory exactly as passed.
  EXPECT_EQ(Kind<QLabel>("Label1")->text().remove(QChar(0x200B)).toStdString(),
            "Folgende Schülerdateien befinden sich im Verzeichnis " + ohne + ":");
  PruefeAusgewaehlt("Anna");
  // After a deletion the directory is shown again by its path with the separator.
  dienste.AntworteJa();
  // Deleting lists again from the stored path, so the label now shows the separator.
  QTest::mouseClick(Knopf("S_Loeschen"), Qt::LeftButton);
  EXPECT_EQ(Kind<QLabel>("Label1")->text().remove(QChar(0x200B)).toStdString(),
            "Folgende Schülerdateien befinden sich im Verzeichnis " + ohne + kTrenner + ":");
}

// A folder without student files and a folder that is missing look the same: one empty row, the
// placeholder summary, plain button labels with rename and delete disabled, and no box.
// "klasse.txt" is there to show that it does not count as a student file.
TEST_F(SchuelerFenster, WithoutStudentsOneEmptyRowAndDisabledButtons) {
  for (const bool fehlt : {false, true}) {
    SCOPED_TRACE(fehlt ? "missing directory" : "empty directory");
    dir.Schreibe("klasse.txt", "Anna\r\n");
    // A subfolder that does not exist.
    fenster.SchuelerLaden(fehlt ? dir.ansi() + "fehlt/" : dir.ansi());
    fenster.show();
    QApplication::processEvents();
    EXPECT_EQ(Zeilen(), std::vector<std::string>{""});
    EXPECT_EQ(Info(), QStringLiteral("\n< kein Schüler ausgewählt >"));
    EXPECT_FALSE(Knopf("S_Umbenennen")->isEnabled());
    EXPECT_FALSE(Knopf("S_Loeschen")->isEnabled());
    EXPECT_EQ(Knopf("S_Umbenennen")->text(), QStringLiteral("Umbenennen"));
    EXPECT_EQ(Knopf("S_Loeschen")->text(), QStringLiteral("Löschen"));
    // New files can still be made in a folder without students.
    EXPECT_TRUE(Knopf("S_Neu")->isEnabled());
    fenster.hide();
  }
  EXPECT_TRUE(dienste.Boxen().empty());
}

TEST_F(SchuelerFenster, SelectionByKeyboardAndMouseShowsTheSummary) {
  for (const char* n : {"Anna", "Ben", "Carl"}) Schueler(n);
  Oeffnen();
  PruefeAusgewaehlt("Anna");
  // The summary opens with the line on when the file was created.
  EXPECT_TRUE(Info().startsWith(QStringLiteral("Datei wurde angelegt am 01.02.2026 um 08:09\n")))
      << Info().toStdString();
  // The name recorded at creation appears as the original name.
  EXPECT_TRUE(Info().contains(QStringLiteral("Ursprünglicher Name:  Anna\n")));

  // Down moves the current row, and with it the selection and the summary.
  QTest::keyClick(Liste(), Qt::Key_Down);
  PruefeAusgewaehlt("Ben");

  // Clicks the middle of the third row, in viewport coordinates.
  const QRect zeile = Liste()->visualItemRect(Liste()->item(2, 0));
  QTest::mouseClick(Liste()->viewport(), Qt::LeftButton, {}, zeile.center());
  PruefeAusgewaehlt("Carl");
}

// One choice moves the current row and the selection: on a file server each
// read is a round trip, so the file is read once.
TEST_F(SchuelerFenster, EachChoiceReadsTheChosenFileOnce) {
  for (const char* n : {"Anna", "Ben", "Carl"}) Schueler(n);
  Oeffnen();
  // Baseline for file reads before the key press.
  int vorher = platform.Aufrufe(Op::DateiLesen);
  QTest::keyClick(Liste(), Qt::Key_Down);
  PruefeAusgewaehlt("Ben");
  // The current row and the selection both change, yet the file is read only once.
  EXPECT_EQ(platform.Aufrufe(Op::DateiLesen), vorher + 1);
  vorher = platform.Aufrufe(Op::DateiLesen);
  const QRect zeile = Liste()->visualItemRect(Liste()->item(2, 0));
  QTest::mouseClick(Liste()->viewport(), Qt::LeftButton, {}, zeile.center());
  PruefeAusgewaehlt("Carl");
  EXPECT_EQ(platform.Aufrufe(Op::DateiLesen), vorher + 1);
}

// The file is removed while the window is hidden. Showing it again rereads the chosen student's
// file, and the summary reports that access is not possible.
TEST_F(SchuelerFenster, EveryShowingReadsTheFileAgain) {
  Schueler("Anna");
  Oeffnen();
  fenster.hide();
  ASSERT_TRUE(std::filesystem::remove(dir / "Anna.lzk"));
  fenster.show();
  QApplication::processEvents();
  // Unreadable now: the summary says so, and the buttons stay usable.
  EXPECT_EQ(Info(), QStringLiteral("\n< Zugriff derzeit nicht möglich >"));
  // The row is still listed, so the buttons stay usable.
  EXPECT_TRUE(Knopf("S_Loeschen")->isEnabled());
  EXPECT_TRUE(Knopf("S_Umbenennen")->isEnabled());

  // Content without the expected header gives the invalid-format summary on the next showing.
  dir.Schreibe("Anna.lzk", "Kein Kopf\r\n");
  fenster.hide();
  fenster.show();
  QApplication::processEvents();
  EXPECT_EQ(Info(), QStringLiteral("\n< Ungültiges Datenformat >"));
}

// ---- On a slow server ------------------------------------------------------

// Every reading goes to a worker and the progress shows at once, so nothing
// here depends on how fast the machine is.
class SchuelerLangsam : public SchuelerFenster {
 protected:
  // Releases any held call so no worker stays blocked after the test, then restores the progress
  // delay.
  void TearDown() override {
    platform.Freigeben();
    FortschrittAnzeigenNach(vorher_);
  }
  // Finds the progress dialog that is visible at the moment, or null when there is none.
  static QProgressDialog* Dialog() { return SichtbarerFortschrittsdialog(); }
  // True once the summary names the given student as current.
  bool Zusammenfassung(const char* name) {
    return Info().contains(QStringLiteral("Aktueller Name:  ") + QString::fromUtf8(name));
  }
  // Built with the fixture, so the progress dialog appears at once in every test. The previous
  // delay is kept for `TearDown`.
  std::chrono::milliseconds vorher_ = FortschrittAnzeigenNach(std::chrono::milliseconds(0));
};

// The server holds the listing: the window's thread never waits for it, its
// timers go on, the list says that it is read and offers nothing to change,
// a progress dialog names the folder; then the names and the first summary
// fill in and the dialog goes.
TEST_F(SchuelerLangsam, TheListFillsInWhileTheWindowAnswers) {
  for (const char* n : {"Anna", "Ben"}) Schueler(n);
  fenster.show();
  // Calls on this path wait until `Freigeben`.
  platform.Anhalten(dir.ansi());
  int takte = 0;
  QTimer takt;
  QObject::connect(&takt, &QTimer::timeout, [&] { ++takte; });
  // A 5 ms timer: counting at least three ticks below proves the event loop ran while the listing
  // was held.
  takt.start(5);
  // Returns without waiting for the held listing.
  fenster.SchuelerLaden(dir.ansi());
  // While reading, the list shows a single placeholder row and no actions.
  EXPECT_EQ(Zeilen(), std::vector<std::string>{"Schülerdateien werden gelesen …"});
  EXPECT_EQ(Info(), QStringLiteral("\n< wird gelesen … >"));
  EXPECT_FALSE(Knopf("S_Loeschen")->isEnabled());
  EXPECT_FALSE(Knopf("S_Umbenennen")->isEnabled());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Dialog() && takte >= 3; }));
  // The progress label is a title line followed by the folder.
  EXPECT_EQ(Dialog()->labelText(), QStringLiteral("Schülerliste lesen\n") + VonAnsi(dir.ansi()));
  EXPECT_TRUE(fenster.LiestNoch());
  // No held call ran on the test's own thread.
  EXPECT_EQ(platform.AngehaltenImAufrufer(), 0);

  platform.Freigeben();
  // Once released, the names arrive and the first student's summary follows.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Zusammenfassung("Anna"); }));
  EXPECT_EQ(Zeilen(), (std::vector<std::string>{"Anna", "Ben"}));
  PruefeAusgewaehlt("Anna");
  // The progress dialog closes when the list is in.
  EXPECT_EQ(Dialog(), nullptr);
}

// Abbrechen leaves the list empty and says so; the names the server sends
// after it never show. Listing again reads what is there.
TEST_F(SchuelerLangsam, AbbrechenLeavesTheListEmptyAndDropsTheLateNames) {
  Schueler("Anna");
  fenster.show();
  platform.Anhalten(dir.ansi());
  fenster.SchuelerLaden(dir.ansi());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Dialog() != nullptr; }));
  // The dialog's button cancels the reading.
  Dialog()->findChild<QPushButton*>()->click();
  // The cancelled state is checked twice: right after cancelling, and after the held listing has
  // finished.
  const auto abgebrochen = [&] {
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Zeilen(), std::vector<std::string>{""});
    EXPECT_EQ(Info(), QStringLiteral("\n< Lesen der Schülerliste abgebrochen >"));
    EXPECT_FALSE(Knopf("S_Loeschen")->isEnabled());
  };
  abgebrochen();

  platform.Freigeben();
  // Waits for the worker to finish, then processes events so any result it posted is handled and
  // must be dropped.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster.LiestNoch(); }));
  QApplication::processEvents();
  abgebrochen();

  // As every caller does: the summary after the listing.
  fenster.SchuelerLaden(dir.ansi());
  // After a new listing, the summary is requested explicitly, as callers do.
  fenster.ZusammenfassungZeigen();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Zusammenfassung("Anna"); }));
  PruefeAusgewaehlt("Anna");
}

// Closing the window while the list is read drops it as well; so does a
// newer listing of another folder.
TEST_F(SchuelerLangsam, ClosingOrAnotherFolderDropsTheListStillRead) {
  Schueler("Anna");
  // Student file in a subfolder whose listing will be held.
  dir.Schreibe("5a/Zora.lzk", "");
  fenster.show();
  // Only the subfolder's listing is held; the main folder is read at once.
  platform.Anhalten(dir.ansi() + "5a");
  fenster.SchuelerLaden(dir.ansi() + "5a");
  fenster.hide();
  // Hiding the window and loading another folder drop the held listing of "5a".
  fenster.SchuelerLaden(dir.ansi());
  fenster.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Zusammenfassung("Anna"); }));
  platform.Freigeben();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster.LiestNoch(); }));
  QApplication::processEvents();
  // "Zora" from the dropped listing never appears, and the path stays the newer one.
  EXPECT_EQ(Zeilen(), std::vector<std::string>{"Anna"});
  PruefeAusgewaehlt("Anna");
  EXPECT_EQ(fenster.Pfad(), dir.ansi());
}

// A summary the server sends after another student was chosen never
// replaces that student's.
TEST_F(SchuelerLangsam, ALateSummaryNeverReplacesTheChosenStudents) {
  for (const char* n : {"Anna", "Ben", "Carl"}) Schueler(n);
  fenster.SchuelerLaden(dir.ansi());
  fenster.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Zusammenfassung("Anna"); }));
  // Holds only the read of "Ben.lzk".
  platform.Anhalten(dir.ansi() + "Ben.lzk");
  QTest::keyClick(Liste(), Qt::Key_Down);
  // The button label follows the choice at once, while the summary waits for the held read.
  EXPECT_EQ(Knopf("S_Loeschen")->text(), QStringLiteral("Löschen: Ben"));
  EXPECT_EQ(Info(), QStringLiteral("\n< wird gelesen … >"));
  QTest::keyClick(Liste(), Qt::Key_Down);
  // Carl's read is not held, so his summary arrives first.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Zusammenfassung("Carl"); }));

  platform.Freigeben();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster.LiestNoch(); }));
  QApplication::processEvents();
  // Ben's summary, arriving later, does not replace Carl's.
  PruefeAusgewaehlt("Carl");
  EXPECT_EQ(platform.AngehaltenImAufrufer(), 0);
}

// Opened on a student whose list comes late: that student is selected when
// it comes.
TEST_F(SchuelerLangsam, OpenedOnAStudentSelectsItWhenTheListComes) {
  for (const char* n : {"Anna", "Ben", "Carl"}) Schueler(n);
  bool geprueft = false;
  // The manager itself is shown as the next dialog. The check runs inside it, before the dialog is
  // closed with Rejected.
  dienste.BeimNaechstenFenster([&](QDialog&) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return Zusammenfassung("Ben"); }));
    PruefeAusgewaehlt("Ben");
    geprueft = true;
    return QDialog::Rejected;
  });
  // The student is given in lower case; "Ben" is found ignoring case once the list arrives.
  fenster.Zeigen(dir.ansi(), Ordnerart::Klassenordner, "ben");
  // Proves the window was shown through the scripted services.
  EXPECT_TRUE(geprueft);
}

// Deleting and renaming one student run on a worker as deleting several does.
TEST_F(SchuelerLangsam, OneStudentIsDeletedAndRenamedOnAWorker) {
  for (const char* n : {"Anna", "Ben"}) Schueler(n);
  fenster.SchuelerLaden(dir.ansi());
  fenster.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Zusammenfassung("Anna"); }));
  std::thread::id loescher, umbenenner;
  // Each hook records the thread on which the first call of its kind runs.
  platform.VorAufruf(Op::Loeschen, 1, [&] { loescher = std::this_thread::get_id(); });
  platform.VorAufruf(Op::Umbenennen, 1, [&] { umbenenner = std::this_thread::get_id(); });

  // Scripts the rename input.
  dienste.GibEin("Berta");
  QTest::mouseClick(Knopf("S_Umbenennen"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Zusammenfassung("Berta"); }));
  // The renamed file gets an upper-case extension.
  EXPECT_EQ(dir.Eintraege(), (std::vector<std::string>{"Ben.lzk", "Berta.LZK"}));
  // Renaming keeps the row in place, so "Berta" stays before "Ben".
  EXPECT_EQ(Zeilen(), (std::vector<std::string>{"Berta", "Ben"}));

  dienste.AntworteJa();
  // Deletes the current student, "Berta", after the scripted yes.
  QTest::mouseClick(Knopf("S_Loeschen"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Zusammenfassung("Ben"); }));
  EXPECT_EQ(dir.Eintraege(), std::vector<std::string>{"Ben.lzk"});
  EXPECT_EQ(Zeilen(), std::vector<std::string>{"Ben"});
  // Both operations ran, each on a thread other than the test's.
  EXPECT_NE(loescher, std::thread::id());
  EXPECT_NE(loescher, std::this_thread::get_id());
  EXPECT_NE(umbenenner, std::thread::id());
  EXPECT_NE(umbenenner, std::this_thread::get_id());
}

// ---- Deleting ---------------------------------------------------------------

TEST_F(SchuelerFenster, DeleteAnsweredNoChangesNothing) {
  Schueler("Anna");
  Schueler("Ben");
  Oeffnen();
  QTest::keyClick(Liste(), Qt::Key_Down);
  // Presses the default button, which is No here.
  dienste.AntworteStandard();  // Enter at once
  QTest::mouseClick(Knopf("S_Loeschen"), Qt::LeftButton);

  ASSERT_EQ(dienste.Boxen().size(), 1u);
  EXPECT_EQ(dienste.Boxen()[0].art, AufgezeichneteBox::Frage);
  EXPECT_EQ(dienste.Boxen()[0].text,
            Utf8ZuAnsi("Möchten Sie die Schülerdatei \"Ben\" wirklich löschen?"));
  // The question's default answer is No.
  EXPECT_FALSE(dienste.Boxen()[0].jaVorgabe);
  EXPECT_TRUE(dir.Existiert("Ben.lzk"));
  EXPECT_EQ(Zeilen(), (std::vector<std::string>{"Anna", "Ben"}));
  // Nothing changed, and Ben stays chosen.
  PruefeAusgewaehlt("Ben");
}

TEST_F(SchuelerFenster, DeleteAnsweredYesListsAgainAndSelectsTheFirst) {
  // The upper-case file "Fritz.LZK" is listed like the others.
  for (const char* n : {"Anna", "Ben", "Carl", "Dora", "Emil"}) Schueler(n);
  dir.Schreibe("Fritz.LZK", "");
  Oeffnen();
  QTest::keyClick(Liste(), Qt::Key_Down);
  // Two steps down: "Carl" is chosen.
  QTest::keyClick(Liste(), Qt::Key_Down);
  // A file another machine added meanwhile shows up with the new listing.
  Schueler("Aaron");
  dienste.AntworteJa();
  QTest::mouseClick(Knopf("S_Loeschen"), Qt::LeftButton);

  // The question is the only box: a successful delete reports nothing.
  EXPECT_EQ(dienste.Texte(), std::vector<AnsiString>{Utf8ZuAnsi(
                                 "Möchten Sie die Schülerdatei \"Carl\" wirklich löschen?")});
  EXPECT_FALSE(dir.Existiert("Carl.lzk"));
  EXPECT_EQ(Zeilen(), (std::vector<std::string>{"Aaron", "Anna", "Ben", "Dora", "Emil", "Fritz"}));
  // After the new listing, the first row is chosen, not the neighbour of the deleted one.
  PruefeAusgewaehlt("Aaron");
}

// A name that is no valid text on disk is shown with U+FFFD, apart from a
// real "?", and deleting it deletes that file, not the other.
TEST_F(SchuelerFenster, UndisplayableNameIsShownApartAndReachedExactly) {
  // A name no text can show beside a real name that a careless conversion
  // would show alike: on Linux a stray byte beside "?", on Windows (whose
  // names hold no "?") an unpaired surrogate beside a letter 1252 lacks.
#ifdef _WIN32
  if (UnterWine())
    GTEST_SKIP() << "Wine keeps Windows names as UTF-8 on a Linux file system, where a name "
                    "with an unpaired surrogate cannot be made";
  // A letter Windows-1252 lacks, as the real name.
  const std::string echt = "\u03A9";
  // A file name with an unpaired surrogate, which cannot be shown as text.
  const std::filesystem::path stoerend = std::wstring(L"\xD800.lzk");
#else
  // A real question mark, as the real name.
  const std::string echt = "?";
  // A file name whose byte is not valid UTF-8.
  const std::filesystem::path stoerend = "\xFF.lzk";
#endif
  Schueler("x");
  // Renamed on disk after the program created the file.
  std::filesystem::rename(dir / "x.lzk", dir.path() / stoerend);
  Schueler("y");
  std::filesystem::rename(dir / "y.lzk", dir / (echt + ".lzk"));
  Oeffnen();
  // The odd name shows as U+FFFD, which sorts after the real name.
  EXPECT_EQ(Zeilen(), (std::vector<std::string>{echt, "\uFFFD"}));
  QTest::keyClick(Liste(), Qt::Key_Down);
  PruefeAusgewaehlt("\uFFFD");
  dienste.AntworteJa();
  QTest::mouseClick(Knopf("S_Loeschen"), Qt::LeftButton);
  // Deleting the U+FFFD row removed the odd file, and the real one remains.
  EXPECT_EQ(dir.Eintraege(), std::vector<std::string>{echt + ".lzk"});
  EXPECT_EQ(Zeilen(), std::vector<std::string>{echt});
}

TEST_F(SchuelerFenster, DeletingTheLastLeavesTheEmptyRow) {
  // An empty file with an upper-case extension is still listed.
  dir.Schreibe("Anna.LZK", "");
  Oeffnen();
  dienste.AntworteJa();
  QTest::mouseClick(Knopf("S_Loeschen"), Qt::LeftButton);
  EXPECT_TRUE(dir.Eintraege().empty());
  EXPECT_EQ(Zeilen(), std::vector<std::string>{""});
  // With no students left, the list falls back to the empty state.
  EXPECT_FALSE(Knopf("S_Loeschen")->isEnabled());
  EXPECT_EQ(Info(), QStringLiteral("\n< kein Schüler ausgewählt >"));
}

TEST_F(SchuelerFenster, FailedDeleteReportsEntry21) {
  Schueler("Anna");
  Schueler("Ben");
  Oeffnen();
  QTest::keyClick(Liste(), Qt::Key_Down);
  // The first delete call fails with EACCES.
  platform.FehlerBei(Op::Loeschen, 1, EACCES);
  dienste.AntworteJa();
  QTest::mouseClick(Knopf("S_Loeschen"), Qt::LeftButton);

  ASSERT_EQ(dienste.Boxen().size(), 2u);
  // The second box, after the question, is the info that the file was not deleted.
  EXPECT_EQ(dienste.Boxen()[1].art, AufgezeichneteBox::Info);
  EXPECT_EQ(dienste.Boxen()[1].text, MeldungAnsi(M::SchuelerdateiNichtGeloescht));
  EXPECT_TRUE(dir.Existiert("Ben.lzk"));
  // Listed again all the same: the first student is selected.
  EXPECT_EQ(Zeilen(), (std::vector<std::string>{"Anna", "Ben"}));
  PruefeAusgewaehlt("Anna");
}

// ---- Renaming ---------------------------------------------------------------

TEST_F(SchuelerFenster, RenameCollapsesBlanks) {
  Schueler("Anna");
  Schueler("Ben");
  Schueler("Carl");
  Oeffnen();
  QTest::keyClick(Liste(), Qt::Key_Down);
  // Blanks at both ends are removed and runs inside collapse to one, giving "Ben Maria".
  dienste.GibEin("  Ben   Maria  ");
  QTest::mouseClick(Knopf("S_Umbenennen"), Qt::LeftButton);

  ASSERT_EQ(dienste.Boxen().size(), 1u);
  // Only the input box is shown: no success box.
  EXPECT_EQ(dienste.Boxen()[0].art, AufgezeichneteBox::Eingabe);
  EXPECT_EQ(dienste.Boxen()[0].titel, "Umbenennen");
  EXPECT_EQ(dienste.Boxen()[0].text, MeldungAnsi(M::SchuelerdateiUmbenennen, {"Ben"}));
  // The input box is prefilled with the current name.
  EXPECT_EQ(dienste.Boxen()[0].vorgabe, "Ben");
  // The new file gets an upper-case extension.
  EXPECT_EQ(dir.Eintraege(), (std::vector<std::string>{"Anna.lzk", "Ben Maria.LZK", "Carl.lzk"}));
  // The row keeps its place (no new listing) and stays selected.
  EXPECT_EQ(Zeilen(), (std::vector<std::string>{"Anna", "Ben Maria", "Carl"}));
  EXPECT_EQ(Liste()->currentRow(), 1);
  PruefeAusgewaehlt("Ben Maria");
  // The summary still records "Ben" as the original name.
  EXPECT_TRUE(Info().contains(QStringLiteral("Ursprünglicher Name:  Ben\n")));
}

// Input differing only in case, the same name, blanks only, and a cancelled input each leave the
// file alone and show no box beyond the input.
TEST_F(SchuelerFenster, RenameWithoutChangeShowsNothing) {
  struct Fall {
    const char* was;
    std::optional<AnsiString> eingabe;
  };
  const Fall faelle[] = {
      {"only the case differs", AnsiString("ANNA")},
      {"unchanged", AnsiString("Anna")},
      {"blank", AnsiString("   ")},
      {"cancelled", std::nullopt},
  };
  Schueler("Anna");
  Oeffnen();
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.was);
    // Each case counts its boxes from zero.
    dienste.Zuruecksetzen();
    if (fall.eingabe)
      dienste.GibEin(*fall.eingabe);
    else
      dienste.BrichEingabeAb();
    QTest::mouseClick(Knopf("S_Umbenennen"), Qt::LeftButton);
    EXPECT_EQ(dienste.Boxen().size(), 1u);
    EXPECT_EQ(dir.Eintraege(), std::vector<std::string>{"Anna.lzk"});
    PruefeAusgewaehlt("Anna");
  }
}

TEST_F(SchuelerFenster, TooLongNameComesBackAndCanBeShortened) {
  Schueler("Anna");
  Oeffnen();
  const AnsiString lang43(43, 'x');
  const AnsiString lang42(42, 'x');
  // Trimmed, 43 characters remain, one more than allowed.
  dienste.GibEin(" " + lang43 + " ");
  // The second input is the one that succeeds.
  dienste.GibEin(lang42);
  QTest::mouseClick(Knopf("S_Umbenennen"), Qt::LeftButton);

  // Input, too-long message, then input again.
  ASSERT_EQ(dienste.Boxen().size(), 3u);
  EXPECT_EQ(dienste.Boxen()[1].text, MeldungAnsi(M::NameZuLang));
  EXPECT_EQ(dienste.Boxen()[2].art, AufgezeichneteBox::Eingabe);
  // The repeated prompt still names the current name.
  EXPECT_EQ(dienste.Boxen()[2].text, MeldungAnsi(M::SchuelerdateiUmbenennen, {"Anna"}));
  // The repeated input is prefilled with the rejected name, trimmed.
  EXPECT_EQ(dienste.Boxen()[2].vorgabe, lang43);
  // The 42-character name is accepted.
  EXPECT_EQ(dir.Eintraege(), std::vector<std::string>{lang42 + ".LZK"});
  PruefeAusgewaehlt(lang42);
}

TEST_F(SchuelerFenster, ExistingNameComesBack) {
  Schueler("Anna");
  Schueler("ben");
  Oeffnen();
  // "BEN" matches the existing "ben" ignoring case.
  dienste.GibEin("BEN");
  // The repeated input is cancelled.
  dienste.BrichEingabeAb();
  QTest::mouseClick(Knopf("S_Umbenennen"), Qt::LeftButton);

  ASSERT_EQ(dienste.Boxen().size(), 3u);
  EXPECT_EQ(dienste.Boxen()[1].text, MeldungAnsi(M::SchuelerdateiVorhanden));
  // The repeated input offers the rejected name.
  EXPECT_EQ(dienste.Boxen()[2].vorgabe, "BEN");
  EXPECT_EQ(dir.Eintraege(), (std::vector<std::string>{"Anna.lzk", "ben.lzk"}));
  // Nothing changed, and Anna stays chosen.
  PruefeAusgewaehlt("Anna");
}

TEST_F(SchuelerFenster, InvalidNameOrFailedRenameReportsEntry24) {
  Schueler("Anna");
  Oeffnen();
  // Names holding a path part or a drive are refused with the same report as a failed rename.
  for (const char* eingabe : {"../Anna", "Anna\\Ben", "C:Anna"}) {
    SCOPED_TRACE(eingabe);
    dienste.Zuruecksetzen();
    dienste.GibEin(eingabe);
    QTest::mouseClick(Knopf("S_Umbenennen"), Qt::LeftButton);
    EXPECT_EQ(dienste.Texte(),
              (std::vector<AnsiString>{MeldungAnsi(M::SchuelerdateiUmbenennen, {"Anna"}),
                                       MeldungAnsi(M::SchuelerdateiNichtUmbenannt)}));
  }
  dienste.Zuruecksetzen();
  // The first rename call fails with EBUSY.
  platform.FehlerBei(Op::Umbenennen, 1, EBUSY);
  dienste.GibEin("Anne");
  QTest::mouseClick(Knopf("S_Umbenennen"), Qt::LeftButton);
  EXPECT_EQ(dienste.Texte(),
            (std::vector<AnsiString>{MeldungAnsi(M::SchuelerdateiUmbenennen, {"Anna"}),
                                     MeldungAnsi(M::SchuelerdateiNichtUmbenannt)}));
  // A failed rename leaves the old file and selection.
  EXPECT_EQ(dir.Eintraege(), std::vector<std::string>{"Anna.lzk"});
  PruefeAusgewaehlt("Anna");
}

// ---- New student files ------------------------------------------------------

TEST_F(SchuelerFenster, NewStudentsWithKlasseTxtAndListingAgain) {
  Schueler("Zora");
  // The list file is in Windows-1252 with CR LF breaks.
  dir.Schreibe("klasse.txt", Utf8ZuAnsi("Lea Schäfer\r\nTom Berg\r\nZora\r\n"));
  Oeffnen();
  QString liste;
  // Inside the new-students window: reads the list it was given, checks its target folder, creates
  // the files and closes.
  dienste.BeimNaechstenFenster([&](QDialog& f) {
    liste = f.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
    EXPECT_EQ(static_cast<TFNeueSchueler&>(f).Pfad(), dir.ansi());
    QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("Btn_Neu")), Qt::LeftButton);
    return static_cast<int>(QDialog::Rejected);
  });
  QTest::mouseClick(Knopf("S_Neu"), Qt::LeftButton);

  // The new-students window was shown once.
  EXPECT_EQ(dienste.GezeigteFenster(), std::vector<QString>{QStringLiteral("FNeueSchueler")});
  // The file's CR LF breaks become plain line breaks, and the final break is kept.
  EXPECT_EQ(liste, QStringLiteral("Lea Schäfer\nTom Berg\nZora\n"));
  // "Zora" exists already, so two files are created.
  EXPECT_EQ(dienste.Texte(),
            std::vector<AnsiString>{MeldungAnsi(M::SchuelerdateienAngelegt, {Dezimal(2)})});
  // The manager lists again after the window closes, and the first row is chosen.
  EXPECT_EQ(Zeilen(), (std::vector<std::string>{"Lea Schäfer", "Tom Berg", "Zora"}));
  PruefeAusgewaehlt("Lea Schäfer");
}

TEST_F(SchuelerFenster, WithoutKlasseTxtTheLastListStays) {
  TempDir anderes;
  // A list file without a final break, in another folder.
  anderes.Schreibe("klasse.txt", "Anna\r\nBen");
  fenster.SchuelerLaden(anderes.ansi());
  fenster.show();
  // Opens the new-students window once, so it receives this folder's list.
  QTest::mouseClick(Knopf("S_Neu"), Qt::LeftButton);

  // The fixture's folder has no "klasse.txt".
  Oeffnen();
  QString liste;
  dienste.BeimNaechstenFenster([&](QDialog& f) {
    liste = f.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
    // The target follows the folder now shown.
    EXPECT_EQ(static_cast<TFNeueSchueler&>(f).Pfad(), dir.ansi());
    return static_cast<int>(QDialog::Rejected);
  });
  QTest::mouseClick(Knopf("S_Neu"), Qt::LeftButton);
  // Without a list file, the window keeps the list it last received.
  EXPECT_EQ(liste, QStringLiteral("Anna\nBen"));
  EXPECT_TRUE(dienste.Boxen().empty());
}

TEST_F(SchuelerFenster, HelpShowsTheStudentFilesTopic) {
  // The help window is taken from the set of windows the manager opens.
  TLiesmich& hilfe = andere.Hilfe();
  Schueler("Anna");
  Oeffnen();
  QWidget* link = Kind<QWidget>("Label14");
  QTest::mouseClick(link, Qt::LeftButton);
  // Space on the link opens the help as a click does.
  QTest::keyClick(link, Qt::Key_Space);
  // Each activation showed the help once.
  EXPECT_EQ(dienste.GezeigteFenster(), std::vector<QString>(2, hilfe.objectName()));
  EXPECT_EQ(hilfe.windowTitle(), QStringLiteral("Verwaltung der Schülerdateien"));
  // Closing the help is no new showing: the summary is not read again.
  platform.ImmerFehler(Op::DateiLesen, EACCES);
  QTest::mouseClick(link, Qt::LeftButton);
  // Anna's summary is still shown, so closing the help read nothing.
  PruefeAusgewaehlt("Anna");
}

TEST_F(SchuelerFenster, CloseClosesTheWindow) {
  Oeffnen();
  ASSERT_TRUE(fenster.isVisible());
  QTest::mouseClick(Knopf("Button1"), Qt::LeftButton);
  EXPECT_FALSE(fenster.isVisible());
  // Close ends the dialog with Rejected.
  EXPECT_EQ(fenster.result(), QDialog::Rejected);
}

}  // namespace

// ---- Several students at once, moving into another class -------------------

class SchuelerMehrere : public SchuelerFenster {
 protected:
  // Runs after the fixture's constructor. It creates three class folders beside each other, four
  // students in "5a", and lists "5a" as a class folder.
  void SetUp() override {
    for (const char* klasse : {"4b", "5a", "6a"}) std::filesystem::create_directory(dir / klasse);
    for (const char* n : {"Anna", "Ben", "Carl", "Dora"})
      ASSERT_EQ(SchuelerdateiAnlegen(platform, dir.ansi() + "5a/", n), Anlegeergebnis::angelegt);
    fenster.SchuelerLaden(dir.ansi() + "5a", Ordnerart::Klassenordner);
    fenster.show();
    QApplication::processEvents();
  }
  // Ctrl+click on each row of `zeilen` after the first, which is clicked plainly.
  void Waehle(std::initializer_list<int> zeilen) {
    // The first row is clicked without modifiers; each later one with Ctrl, which adds it to the
    // selection.
    Qt::KeyboardModifiers taste = {};
    for (const int z : zeilen) {
      const QRect rechteck = Liste()->visualItemRect(Liste()->item(z, 0));
      QTest::mouseClick(Liste()->viewport(), Qt::LeftButton, taste, rechteck.center());
      taste = Qt::ControlModifier;
    }
  }
  // Scripts the class chooser: checks its list and picks `klasse`.
  void WaehleKlasse(const QString& klasse, const QStringList& erwartet,
                    AnsiString* frage = nullptr) {
    // Captured by value because the dialog runs after this function has returned; `frage` must
    // outlive that run.
    dienste.BeimNaechstenFenster([=](QDialog& d) {
      auto* liste = d.findChild<QListWidget*>(QStringLiteral("Liste"));
      QStringList angeboten;
      for (int i = 0; i < liste->count(); ++i) angeboten << liste->item(i)->text();
      EXPECT_EQ(angeboten, erwartet);
      // Keeps the chooser's question for the caller.
      if (frage) *frage = ZuAnsi(d.findChild<QLabel*>(QStringLiteral("Label1"))->text());
      const auto treffer = liste->findItems(klasse, Qt::MatchExactly);
      // A class not offered, such as an empty string, cancels the chooser.
      if (treffer.isEmpty()) return static_cast<int>(QDialog::Rejected);
      liste->setCurrentItem(treffer.front());
      return static_cast<int>(QDialog::Accepted);
    });
  }
};

TEST_F(SchuelerMehrere, SeveralSelectedShowTheirCountAndNoRename) {
  // Anna, Carl and Dora are chosen.
  Waehle({0, 2, 3});
  EXPECT_EQ(Knopf("S_Loeschen")->text(), QStringLiteral("Löschen: 3 Schüler"));
  EXPECT_FALSE(Knopf("S_Umbenennen")->isEnabled());
  EXPECT_TRUE(Knopf("S_Verschieben")->isEnabled());
  // The summary gives the count and then the chosen names, one per line.
  EXPECT_EQ(Info(), QStringLiteral("\n< 3 Schüler ausgewählt >\n\nAnna\nCarl\nDora"));
  // One again: everything as with a single student.
  Waehle({1});
  PruefeAusgewaehlt("Ben");
  EXPECT_TRUE(Knopf("S_Umbenennen")->isEnabled());
}

TEST_F(SchuelerMehrere, DeletingSeveralAsksOnceAndNamesFailures) {
  Waehle({0, 1, 3});
  // The default button of the question is No.
  dienste.AntworteStandard();  // Enter: No
  QTest::mouseClick(Knopf("S_Loeschen"), Qt::LeftButton);
  ASSERT_EQ(dienste.Boxen().size(), 1u);
  EXPECT_EQ(dienste.Boxen()[0].text,
            Utf8ZuAnsi("Möchten Sie die 3 ausgewählten Schülerdateien wirklich löschen?"));
  EXPECT_FALSE(dienste.Boxen()[0].jaVorgabe);
  // Answering No kept all four files.
  EXPECT_EQ(dir.Eintraege("5a").size(), 4u);

  dienste.Zuruecksetzen();
  dienste.AntworteJa();
  // The second delete call fails. The chosen rows are Anna, Ben and Dora, so Ben's file stays.
  platform.FehlerBei(Op::Loeschen, 2, EACCES);  // Ben stays
  QTest::mouseClick(Knopf("S_Loeschen"), Qt::LeftButton);
  EXPECT_EQ(dienste.Texte(),
            (std::vector<AnsiString>{
                Utf8ZuAnsi("Möchten Sie die 3 ausgewählten Schülerdateien wirklich löschen?"),
                Utf8ZuAnsi("Folgende Schülerdateien konnten nicht gelöscht werden:\r    Ben")}));
  EXPECT_EQ(dir.Eintraege("5a"), (std::vector<std::string>{"Ben.lzk", "Carl.lzk"}));
  EXPECT_EQ(Zeilen(), (std::vector<std::string>{"Ben", "Carl"}));
  // The new listing chooses its first row, Ben.
  PruefeAusgewaehlt("Ben");
}

TEST_F(SchuelerMehrere, MovesTheSelectedIntoTheChosenClass) {
  // Clashes with Carl's file, ignoring case.
  dir.Schreibe("6a/carl.LZK", "anderer Carl");
  Waehle({0, 2});
  AnsiString frage;
  // The current class, "5a", is not offered.
  WaehleKlasse(QStringLiteral("6a"), {QStringLiteral("4b"), QStringLiteral("6a")}, &frage);
  QTest::mouseClick(Knopf("S_Verschieben"), Qt::LeftButton);

  EXPECT_EQ(dienste.GezeigteFenster(), std::vector<QString>{QStringLiteral("Klassenwahl")});
  EXPECT_EQ(frage, Utf8ZuAnsi("In welchen Klassenordner sollen die 2 ausgewählten "
                              "Schülerdateien verschoben werden?"));
  // Anna moved; Carl was skipped because of the name clash, and the report names him.
  EXPECT_EQ(dienste.Texte(),
            std::vector<AnsiString>{Utf8ZuAnsi(
                "1 Schülerdatei(en) nach \"6a\" verschoben.\r\rNicht verschoben, weil in \"6a\" "
                "schon eine Datei dieses Namens vorhanden ist:\r    Carl")});
  EXPECT_EQ(dir.Eintraege("6a"), (std::vector<std::string>{"Anna.lzk", "carl.LZK"}));
  // The clashing file in the target keeps its own content.
  EXPECT_EQ(dir.Lies("6a/carl.LZK"), "anderer Carl");
  // The list is read again without Anna.
  EXPECT_EQ(Zeilen(), (std::vector<std::string>{"Ben", "Carl", "Dora"}));
}

TEST_F(SchuelerMehrere, MovingOneOrCancellingOrWithoutOtherClass) {
  // One student, chooser cancelled: nothing happens.
  WaehleKlasse(QString(), {QStringLiteral("4b"), QStringLiteral("6a")});
  QTest::mouseClick(Knopf("S_Verschieben"), Qt::LeftButton);
  // Cancelling shows no box and moves nothing.
  EXPECT_TRUE(dienste.Boxen().empty());
  EXPECT_EQ(dir.Eintraege("5a").size(), 4u);
  // One student moved.
  WaehleKlasse(QStringLiteral("4b"), {QStringLiteral("4b"), QStringLiteral("6a")});
  QTest::mouseClick(Knopf("S_Verschieben"), Qt::LeftButton);
  // A single move gives only the count report.
  EXPECT_EQ(dienste.Texte(),
            std::vector<AnsiString>{Utf8ZuAnsi("1 Schülerdatei(en) nach \"4b\" verschoben.")});
  EXPECT_EQ(dir.Eintraege("4b"), std::vector<std::string>{"Anna.lzk"});
  // No other class: a message, no chooser.
  dienste.Zuruecksetzen();
  std::filesystem::remove_all(dir / "4b");
  std::filesystem::remove_all(dir / "6a");
  // With no sibling class left, a message replaces the chooser.
  QTest::mouseClick(Knopf("S_Verschieben"), Qt::LeftButton);
  EXPECT_EQ(dienste.Texte(),
            std::vector<AnsiString>{Utf8ZuAnsi("Es gibt keinen anderen Klassenordner, in den die "
                                               "Schülerdateien verschoben werden könnten.")});
  // The count of windows shown is still two, from the two choosers before.
  EXPECT_EQ(dienste.GezeigteFenster().size(), 2u);
}

// Which folders a move offers follows what the opening window says the
// directory is, whatever folders it holds.
TEST_F(SchuelerMehrere, TheTargetsFollowWhatTheDirectoryIsToTheOpeningWindow) {
  // A class folder with a folder of its own: the classes beside it.
  std::filesystem::create_directory(dir / "5a/Archiv 2023");
  // Only the sibling class folders are offered, not the subfolder of "5a".
  WaehleKlasse(QString(), {QStringLiteral("4b"), QStringLiteral("6a")});
  QTest::mouseClick(Knopf("S_Verschieben"), Qt::LeftButton);
  // The student-data directory: the class folders in it.
  ASSERT_EQ(SchuelerdateiAnlegen(platform, dir.ansi(), "Zora"), Anlegeergebnis::angelegt);
  // A student in the data directory itself, so there is a row to move.
  fenster.SchuelerLaden(dir.ansi(), Ordnerart::Datenverzeichnis);
  // Opened as the data directory, every class folder in it is offered, "5a" included.
  WaehleKlasse(QString(), {QStringLiteral("4b"), QStringLiteral("5a"), QStringLiteral("6a")});
  QTest::mouseClick(Knopf("S_Verschieben"), Qt::LeftButton);
  // Both choosers were shown and cancelled, and no box appeared.
  EXPECT_EQ(dienste.GezeigteFenster(), std::vector<QString>(2, QStringLiteral("Klassenwahl")));
  EXPECT_TRUE(dienste.Boxen().empty());
}
