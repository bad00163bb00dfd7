// The new-students window driven through its real widgets, on real files in
// a temporary directory, with scripted boxes.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextLayout>
#include <cerrno>

#include "common/Meldungen.h"
#include "platform/Codec.h"
#include "students/Schuelerdatei.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"
#include "support/qt/Kind.h"
#include "support/qt/ScriptedFensterdienste.h"
#include "support/qt/Testfenster.h"
#include "ui/common/Texte.h"
#include "ui/students/NeueSchueler.h"
#include "ui/students/Schueler.h"

namespace {

#ifndef _WIN32
// Root ignores permissions: while this lives, the thread has no
// CAP_DAC_OVERRIDE and no CAP_DAC_READ_SEARCH, so mode bits count again.
class OhneDateirechte {
 public:
  // Clears the two file-permission overrides from the calling thread's effective capability set
  // and keeps the old sets for the destructor. A pid of 0 addresses the caller itself, so other
  // threads keep their rights.
  OhneDateirechte() {
    // Version 3 of the capability interface transfers two data words per set, which is why `alt_`
    // and `neu` each hold two entries.
    kopf_.version = _LINUX_CAPABILITY_VERSION_3;
    kopf_.pid = 0;
    syscall(SYS_capget, &kopf_, alt_);
    // Works on a copy so that `alt_` still holds the sets as they were when the destructor
    // restores them.
    __user_cap_data_struct neu[2] = {alt_[0], alt_[1]};
    // Both capability numbers are below 32, so their bits live in the first data word. Only the
    // effective set is lowered; the permitted set keeps them.
    neu[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &kopf_, neu);
  }
  // Raising the effective set back is allowed because the permitted set was never touched.
  ~OhneDateirechte() { syscall(SYS_capset, &kopf_, alt_); }

 private:
  // Header naming the interface version and the thread (pid 0); it is reused unchanged for the
  // restoring call.
  __user_cap_header_struct kopf_{};
  // The thread's capability sets as read before the change.
  __user_cap_data_struct alt_[2]{};
};
#endif

// Members are built in declaration order: `platform` and `dienste` must exist before `satz` uses
// them, and `fenster` refers into `satz`. The constructor body then points the window at `dir`,
// after all of them exist.
class NeueSchuelerFenster : public ::testing::Test {
 protected:
  NeueSchuelerFenster() { fenster.ZielordnerSetzen(dir.ansi()); }

  // Looks up a child widget of the window by its object name.
  template <class T>
  T* Kind(const char* name) {
    return ::Kind<T>(fenster, name);
  }
  QPlainTextEdit* Memo() { return Kind<QPlainTextEdit>("Memo1"); }
  QPushButton* Knopf(const char* name) { return Kind<QPushButton>(name); }
  void Klick(const char* name) { QTest::mouseClick(Knopf(name), Qt::LeftButton); }
  // The save-list button is shown only while the list holds a change not yet saved. The tests
  // below see it hidden right after saving and shown again after one more keystroke.
  bool ListeSichtbar() { return !Knopf("Btn_Liste")->isHidden(); }
  // Processing events lets the show complete before widgets are queried or clicked.
  void Zeigen() {
    fenster.show();
    QApplication::processEvents();
  }

  // Fresh directory per test; it is the window's target folder unless a test sets another.
  TempDir dir;
  // The platform layer the window works through; tests inject errors, hold calls and count calls
  // on it.
  TestPlatform platform;
  // Answers the window's message boxes, file choosers and dialogs from a script and records what
  // was shown.
  ScriptedFensterdienste dienste;
  // The window under test is the one the student manager opens.
  Testfenster satz{platform, dienste};
  // Reference into `satz`, valid for the fixture's lifetime.
  TFNeueSchueler& fenster = satz.NeueSchueler();
};

// Checks the static texts, then that Close hides the window.
TEST_F(NeueSchuelerFenster, ShowsTheExplanationAndTheButtons) {
  Zeigen();
  EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Neue Schülerdateien anlegen"));
  EXPECT_EQ(Kind<QLabel>("Label1")->text(),
            QStringLiteral("Tragen Sie in das Eingabefeld untereinander die Namen der Schüler ein, "
                           "für die Sie Schülerdateien anlegen möchten. In jede Zeile bitte nur "
                           "einen Namen schreiben. Sie können die Liste auch aus der "
                           "Zwischenablage einfügen."));
  // Lines are not wrapped, so each line of the field is exactly one name.
  EXPECT_EQ(Memo()->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(Knopf("Btn_Neu")->text(), QStringLiteral("Neue Schülerdateien jetzt anlegen"));
  EXPECT_EQ(Knopf("Btn_Liste")->text(), QStringLiteral("Liste speichern"));
  EXPECT_EQ(Knopf("Btn_Close")->text(), QStringLiteral("Schließen"));
  EXPECT_TRUE(ListeSichtbar());
  Klick("Btn_Close");
  EXPECT_FALSE(fenster.isVisible());
}

// Each case gets its own directory and a reset recorder, so the single expected box belongs to
// that case. Worked example, "the same name twice": "Anna", "  anna " and "Anna" are trimmed and
// compared ignoring case, so one file is made and the count is 1. In "two existing, one new",
// "Anna.LZK" and "ben.lzk" match "anna" and "Ben" regardless of case in name and extension. Only
// "Carl.lzk" is created, count 1.
TEST_F(NeueSchuelerFenster, CreatesTheFilesAndStaysOpen) {
  // `vorhanden` lists files made before clicking. `danach` is the directory listing expected
  // afterwards, in byte order (capitals first). `angelegt` is the count the report must name.
  struct Fall {
    const char* was;
    std::vector<std::string> vorhanden;
    QString liste;
    std::vector<std::string> danach;  // entries of the directory afterwards
    int angelegt;
  };
  // "blank lines between" shows how names become file names: the dot is dropped from "Dr." and "/"
  // turns into a blank. "blank lines only" still gets the count report, with 0, not the
  // ask-for-a-name box.
  const Fall faelle[] = {
      {"three new names",
       {},
       QStringLiteral("Anna Bauer\nJonas Müller\nLea Schäfer"),
       {"Anna Bauer.lzk", "Jonas Müller.lzk", "Lea Schäfer.lzk"},
       3},
      {"the same name twice", {}, QStringLiteral("Anna\n  anna \nAnna\n"), {"Anna.lzk"}, 1},
      {"two existing, one new",
       {"Anna.LZK", "ben.lzk"},
       QStringLiteral("anna\nBen\nCarl\n"),
       {"Anna.LZK", "Carl.lzk", "ben.lzk"},
       1},
      {"blank lines between",
       {},
       QStringLiteral("\n  \nDr. Anna-Lena O'Neill\n\t\n\nAnna/Ben\n"),
       {"Anna Ben.lzk", "Dr Anna-Lena O'Neill.lzk"},
       2},
      {"blank lines only", {}, QStringLiteral("\n \n\t\n"), {}, 0},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.was);
    TempDir ziel;
    // Existing student files only need to exist, so they are left empty.
    for (const std::string& name : fall.vorhanden) ziel.Schreibe(name, "");
    dienste.Zuruecksetzen();
    // Set after `ziel` exists, so creation goes into this case's directory and not into `dir`.
    fenster.ZielordnerSetzen(ziel.ansi());
    Memo()->setPlainText(fall.liste);
    Zeigen();
    Klick("Btn_Neu");

    // Exactly one box, the count report: no question, no error.
    EXPECT_EQ(dienste.Texte(), std::vector<AnsiString>{MeldungAnsi(M::SchuelerdateienAngelegt,
                                                                   {Dezimal(fall.angelegt)})});
    EXPECT_EQ(ziel.Eintraege(), fall.danach);
    EXPECT_TRUE(fenster.isVisible());
    // Creating leaves the typed list as it was.
    EXPECT_EQ(Memo()->toPlainText(), fall.liste);
    // Hidden so the next case's `Zeigen` shows the window afresh.
    fenster.hide();
  }
}

// With nothing typed, the window asks for a name, puts the focus into the list and creates
// nothing.
TEST_F(NeueSchuelerFenster, EmptyListAsksForAName) {
  Zeigen();
  Klick("Btn_Neu");
  EXPECT_EQ(dienste.Texte(), std::vector<AnsiString>{MeldungAnsi(M::NamenEintragen)});
  EXPECT_EQ(fenster.focusWidget(), Memo());
  EXPECT_TRUE(dir.Eintraege().empty());
}

// The target is a subfolder that does not exist yet. Answering the question with yes creates it,
// and then both files are written into it.
TEST_F(NeueSchuelerFenster, MissingFolderIsCreatedOnRequest) {
  const AnsiString neu = dir.ansi() + "5a/";
  fenster.ZielordnerSetzen(neu);
  Memo()->setPlainText(QStringLiteral("Anna\nBen"));
  // Scripts the yes for the folder question that comes first.
  dienste.AntworteJa();
  Klick("Btn_Neu");
  // The question names the missing path, and its box comes before the count report.
  EXPECT_EQ(dienste.Texte(),
            (std::vector<AnsiString>{MeldungAnsi(M::VerzeichnisAnlegenFrage, {neu}),
                                     MeldungAnsi(M::SchuelerdateienAngelegt, {Dezimal(2)})}));
  EXPECT_EQ(dir.Eintraege("5a"), (std::vector<std::string>{"Anna.lzk", "Ben.lzk"}));
}

// Both blocks expect the same pair of boxes. First the no-write-access box, which carries the
// error number and then the folder. Then the count report, in which all three names are still
// tried and counted as failed, with none created.
TEST_F(NeueSchuelerFenster, WithoutWriteRightTheWriteTestAndTheCountReport) {
  const std::string erwartet =
      "Bei 3 Datei(en) traten Fehler auf! 0 neue Schülerdatei(en) wurden angelegt!";
  {
    SCOPED_TRACE("injected");
    // Every open fails with EACCES until the errors are reset, the write test included.
    platform.ImmerFehler(Op::Oeffnen, EACCES);
    Memo()->setPlainText(QStringLiteral("Anna\nBen\nCarl\n"));
    Klick("Btn_Neu");
    EXPECT_EQ(
        dienste.Texte(),
        (std::vector<AnsiString>{MeldungAnsi(M::KeinSchreibzugriff, {Dezimal(EACCES)}) + dir.ansi(),
                                 Utf8ZuAnsi(erwartet)}));
    // Clears the injected error so the second block meets the real file system.
    platform.FehlerZuruecksetzen();
  }
  // Windows has no mode bits of a directory that keep a program from
  // creating files in it (that takes a deny ACL): the injected case serves.
#ifndef _WIN32
  {
    SCOPED_TRACE("read-only directory, no override rights");
    // Drops the boxes of the first block so the comparison below sees only this block's.
    dienste.Zuruecksetzen();
    // Read and search for everyone, write for no one. ASSERT stops here if the mode cannot be set,
    // since the block would then test nothing.
    ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
    {
      // Scoped so the thread's rights come back before the mode is restored. As root the thread
      // would otherwise create files despite the mode bits.
      OhneDateirechte ohne;
      Klick("Btn_Neu");
    }
    // Gives write access back before the checks, so an early return from a failed expectation does
    // not leave the directory read-only.
    chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(
        dienste.Texte(),
        (std::vector<AnsiString>{MeldungAnsi(M::KeinSchreibzugriff, {Dezimal(EACCES)}) + dir.ansi(),
                                 Utf8ZuAnsi(erwartet)}));
  }
#endif
  // Neither way of refusing access left a file behind.
  EXPECT_TRUE(dir.Eintraege().empty());
}

// Types three names through real key events, saves, changes one letter and saves again, then
// clears and saves.
TEST_F(NeueSchuelerFenster, ListIsSavedAndShownAgain) {
  Zeigen();
  EXPECT_TRUE(ListeSichtbar());
  Memo()->setFocus();
  QTest::keyClicks(Memo(), "Anna");
  QTest::keyClick(Memo(), Qt::Key_Return);
  QTest::keyClicks(Memo(), "Ben");
  QTest::keyClick(Memo(), Qt::Key_Return);
  QTest::keyClicks(Memo(), "Carl");
  Klick("Btn_Liste");
  // A successful save shows no box.
  EXPECT_TRUE(dienste.Boxen().empty());
  // Lines are joined with CR LF; no final break is written because none was typed after "Carl".
  EXPECT_EQ(dir.Lies("klasse.txt"), "Anna\r\nBen\r\nCarl");
  EXPECT_FALSE(ListeSichtbar());

  // The cursor still sits after "Carl", so the letter extends that name to "Carla".
  QTest::keyClicks(Memo(), "a");
  EXPECT_TRUE(ListeSichtbar());
  Klick("Btn_Liste");
  EXPECT_EQ(dir.Lies("klasse.txt"), "Anna\r\nBen\r\nCarla");

  // Clearing is a change as well; saving it leaves an empty file as read back.
  Memo()->clear();
  Klick("Btn_Liste");
  EXPECT_EQ(dir.Lies("klasse.txt"), "");
}

// The existing content is the check that a failed save changes nothing on disk.
TEST_F(NeueSchuelerFenster, FailedSaveNamesTheFileAndTheReason) {
  dir.Schreibe("klasse.txt", "Alt\r\n");
  Memo()->setPlainText(QStringLiteral("Anna\nBen\n"));
  // ENOSPC on every open makes the save fail before anything is written.
  platform.ImmerFehler(Op::Oeffnen, ENOSPC);
  Klick("Btn_Liste");

  // Exactly one box, and it is an error box.
  ASSERT_EQ(dienste.Boxen().size(), 1u);
  EXPECT_EQ(dienste.Boxen()[0].art, AufgezeichneteBox::Fehler);
  const AnsiString& text = dienste.Boxen()[0].text;
  // The text must name the full path of the list file and the reason the platform gives for
  // ENOSPC.
  EXPECT_NE(text.find(dir.ansi() + "klasse.txt"), AnsiString::npos) << text;
  EXPECT_NE(text.find(Ergebnis{ENOSPC}.Grund()), AnsiString::npos) << text;
  // The list counts as unsaved still, so the button stays available.
  EXPECT_TRUE(ListeSichtbar());
  EXPECT_EQ(dir.Lies("klasse.txt"), "Alt\r\n");
}

// "klasse.txt" as the student manager loads it into this window and the
// window saves it back: the same bytes, mark and encoding included.
TEST_F(NeueSchuelerFenster, KlasseTxtComesBackByteForByte) {
  // `bytes` is the exact file content written before loading and compared after saving.
  struct Fall {
    const char* was;
    std::string bytes;
  };
  // The encodings are those named in the case names. The UTF-16 case needs its length given,
  // because its bytes contain NULs.
  const Fall faelle[] = {
      {"Windows-1252",
       "J\xFCrgen Wei\xDF\r\nLea Sch\xE4"
       "fer\r\n\r\nTom Berg"},
      {"Windows-1252, final break", "Anna\r\nBen\r\n"},
      {"UTF-8 with mark", "\xEF\xBB\xBFJ\xC3\xBCrgen Wei\xC3\x9F\r\n\xC3\x96zil Y\xC4\xB1lmaz\r\n"},
      {"UTF-16LE with mark", std::string("\xFF\xFE"
                                         "A\0n\0n\0a\0\r\0\n\0\xE4\0",
                                         16)},
      {"empty", ""},
  };
  // A manager window built on the same `satz`: its new-students button opens the very window this
  // fixture queries.
  TFSchueler verwaltung(platform, dienste, satz);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.was);
    dir.Schreibe("klasse.txt", fall.bytes);
    // Loading the folder makes the manager read its "klasse.txt" for the new-students window.
    verwaltung.SchuelerLaden(dir.ansi());
    bool sichtbar = false;
    // Runs when the window is shown modally. It records whether the save button shows, saves,
    // checks that the button is gone, and closes the window with Rejected.
    dienste.BeimNaechstenFenster([&](QDialog&) {
      sichtbar = ListeSichtbar();
      Klick("Btn_Liste");
      EXPECT_FALSE(ListeSichtbar());
      return static_cast<int>(QDialog::Rejected);
    });
    // Opens the new-students window with the loaded list.
    QTest::mouseClick(verwaltung.findChild<QPushButton*>(QStringLiteral("S_Neu")), Qt::LeftButton);
    // Filling the list counts as a change: it may be saved at once.
    EXPECT_TRUE(sichtbar);
    // Saving wrote the same bytes back: byte-order mark, encoding and final break included, and an
    // empty file stays empty.
    EXPECT_EQ(dir.Lies("klasse.txt"), fall.bytes);
  }
  // No case raised any box.
  EXPECT_TRUE(dienste.Boxen().empty());
}

}  // namespace

// ---- Preview and import -----------------------------------------------------

namespace {

// Adds access to the preview table and its counter label.
class NeueSchuelerVorschau : public NeueSchuelerFenster {
 protected:
  QTableWidget* Vorschau() { return Kind<QTableWidget>("Vorschau"); }
  // Renders each row as "name | state" from columns 0 and 1, for whole-table comparisons.
  std::vector<std::string> VorschauZeilen() {
    std::vector<std::string> zeilen;
    for (int i = 0; i < Vorschau()->rowCount(); ++i)
      zeilen.push_back(
          (Vorschau()->item(i, 0)->text() + " | " + Vorschau()->item(i, 1)->text()).toStdString());
    return zeilen;
  }
  std::string Zaehler() { return Kind<QLabel>("VorschauZaehler")->text().toStdString(); }
};

// "Ben.LZK" exists before the window lists the folder. Of the typed lines, "ben" matches it
// ignoring case, the second "Anna" is a duplicate, and "?" leaves nothing of a name.
TEST_F(NeueSchuelerVorschau, ShowsWhatCreatingWillDoAfterAShortPause) {
  dir.Schreibe("Ben.LZK", "");
  fenster.ZielordnerSetzen(dir.ansi());
  Zeigen();
  // With no names, the "leer" part is left out; it appears only once a row would be empty.
  EXPECT_EQ(Zaehler(), "0 neu, 0 vorhanden, 0 doppelt");
  // Baseline for directory listings: the preview compares against a listing already taken, and
  // typing must not add one.
  const int listungen = platform.Aufrufe(Op::Auflisten);
  for (const char* zeile : {"Anna", "ben", "Anna", "?"}) {
    QTest::keyClicks(Memo(), QString::fromLatin1(zeile));
    QTest::keyClick(Memo(), Qt::Key_Return);
  }
  // A moment after the last keystroke.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Vorschau()->rowCount() == 4; }, 2000));
  EXPECT_EQ(VorschauZeilen(),
            (std::vector<std::string>{"Anna | neu", "ben | existiert bereits (Ben.LZK)",
                                      "Anna | doppelt in der Liste", " | wird leer"}));
  EXPECT_EQ(Zaehler(), "1 neu, 1 vorhanden, 1 doppelt, 1 leer");
  EXPECT_EQ(platform.Aufrufe(Op::Auflisten), listungen);  // typing lists nothing

  // Creating is unchanged; the preview then shows the new file as existing.
  Klick("Btn_Neu");
  // Only the first "Anna" is new, so one file is created.
  EXPECT_EQ(dienste.Texte().back(), MeldungAnsi(M::SchuelerdateienAngelegt, {Dezimal(1)}));
  // The preview is redone after creating. The first "Anna" now matches the new file, with its
  // lower-case extension.
  EXPECT_EQ(VorschauZeilen().front(), "Anna | existiert bereits (Anna.lzk)");
  // The second "Anna" now also counts as existing, not as a duplicate: 0 new, 3 existing, 0
  // duplicates.
  EXPECT_EQ(Zaehler(), "0 neu, 3 vorhanden, 0 doppelt, 1 leer");
}

// A semicolon file with a byte-order mark, a header row and a quoted field. Two pupils are in
// class "5a" and one in "5b".
TEST_F(NeueSchuelerVorschau, ImportFillsTheListFromTheChosenColumnsAndClass) {
  dir.Schreibe("export.csv",
               "\xEF\xBB\xBFKlasse;Nachname;Vorname\r\n5a;M\xC3\xBCller;J\xC3\xB6rg\r\n"
               "5b;Bauer;Anna\r\n5a;\"Wei\xC3\x9F\";Eva\r\n");
  Memo()->setPlainText(QStringLiteral("bisher"));
  Zeigen();
  // Scripts the file chooser to return the export file.
  dienste.WaehleDatei(QString::fromStdString(dir / "export.csv"));
  QStringList kopf;
  QString anzahl;
  // Reads the column headings and the proposed settings, picks the first class and accepts. The
  // count label is read after the class is set.
  dienste.BeimNaechstenFenster([&](QDialog& d) {
    auto* tabelle = d.findChild<QTableWidget*>(QStringLiteral("Tabelle"));
    for (int s = 0; s < tabelle->columnCount(); ++s)
      kopf << tabelle->horizontalHeaderItem(s)->text();
    // Proposed from the headings: first and last name; then one class.
    EXPECT_TRUE(d.findChild<QRadioButton*>(QStringLiteral("RbZweiSpalten"))->isChecked());
    // The class column is proposed from the "Klasse" heading.
    EXPECT_EQ(d.findChild<QComboBox*>(QStringLiteral("CbKlassenspalte"))->currentIndex(), 1);
    auto* klasse = d.findChild<QComboBox*>(QStringLiteral("CbKlasse"));
    // One entry per distinct class in the file: "5a" and "5b".
    EXPECT_EQ(klasse->count(), 2);
    klasse->setCurrentIndex(0);  // 5a
    anzahl = d.findChild<QLabel*>(QStringLiteral("LblAnzahl"))->text();
    return static_cast<int>(QDialog::Accepted);
  });
  Klick("Btn_Import");
  EXPECT_EQ(dienste.DateiTitel(),
            std::vector<QString>{QStringLiteral("Namensliste aus Datei einlesen")});
  // Only the import dialog was shown as a window, once.
  EXPECT_EQ(dienste.GezeigteFenster(), std::vector<QString>{QStringLiteral("Namensimport")});
  EXPECT_EQ(kopf,
            (QStringList{QStringLiteral("Spalte 1: Klasse"), QStringLiteral("Spalte 2: Nachname"),
                         QStringLiteral("Spalte 3: Vorname")}));
  EXPECT_EQ(anzahl, QStringLiteral("2 Namen werden übernommen."));
  // The imported names replace "bisher" entirely, each as first name then last name with a final
  // break, and the quotes are gone.
  EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("Jörg Müller\nEva Weiß\n"));
  // The preview follows the imported list like a typed one.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Vorschau()->rowCount() == 2; }, 2000));
  EXPECT_EQ(Zaehler(), "2 neu, 0 vorhanden, 0 doppelt");
  EXPECT_TRUE(dienste.Boxen().empty());
  // Importing only fills the list.
  EXPECT_EQ(dir.Eintraege(), std::vector<std::string>{"export.csv"});  // nothing created yet
}

// Three ways an import can end without names. A file rejected as containing no text, a cancelled
// file chooser (an empty path), and a cancelled column dialog. Only the first shows a box.
TEST_F(NeueSchuelerVorschau, ABadFileOrCancellingLeavesTheList) {
  // Explicit length, because the content holds NUL bytes.
  dir.Schreibe("bild.csv", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  Memo()->setPlainText(QStringLiteral("Anna\n"));
  Zeigen();
  dienste.WaehleDatei(QString::fromStdString(dir / "bild.csv"));
  Klick("Btn_Import");
  EXPECT_EQ(dienste.Texte(),
            std::vector<AnsiString>{Utf8ZuAnsi(
                "Die Datei enthält keinen Text. Bitte wählen Sie eine CSV- oder Textdatei aus "
                "dem Schulverwaltungsprogramm.")});
  // The file browser cancelled, and the column dialog cancelled.
  dienste.WaehleDatei(QString());
  // An empty path stands for a cancelled chooser: no box, no dialog.
  Klick("Btn_Import");
  dir.Schreibe("ok.csv", "Name;Klasse\r\nBen;5a\r\n");
  dienste.WaehleDatei(QString::fromStdString(dir / "ok.csv"));
  // The column dialog is cancelled, so nothing is taken over.
  dienste.BeimNaechstenFenster([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
  Klick("Btn_Import");
  EXPECT_EQ(dienste.Boxen().size(), 1u);
  // The earlier list survives all three attempts.
  EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("Anna\n"));
}

// A row of 100,000 separators and 100,000 empty rows (200 KB) used to
// exhaust the memory; the dialog now offers the first 256 columns.
TEST_F(NeueSchuelerVorschau, AFileOfManySeparatorsOpensAndLeavesTheList) {
  // The first row holds 100,001 empty fields, and every following row is empty.
  dir.Schreibe("breit.csv", std::string(100000, ';') + std::string(100000, '\n'));
  Memo()->setPlainText(QStringLiteral("Anna\n"));
  Zeigen();
  dienste.WaehleDatei(QString::fromStdString(dir / "breit.csv"));
  int spalten = 0;
  QString anzahl;
  // Records the column count and the count label, and checks that OK cannot be pressed when no
  // name would be taken over.
  dienste.BeimNaechstenFenster([&](QDialog& d) {
    spalten = d.findChild<QTableWidget*>(QStringLiteral("Tabelle"))->columnCount();
    anzahl = d.findChild<QLabel*>(QStringLiteral("LblAnzahl"))->text();
    EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("Btn_OK"))->isEnabled());
    return static_cast<int>(QDialog::Rejected);
  });
  Klick("Btn_Import");
  // The offered columns are capped at 256 however many fields a row has.
  EXPECT_EQ(spalten, 256);
  EXPECT_EQ(anzahl, QStringLiteral("0 Namen werden übernommen."));
  EXPECT_TRUE(dienste.Boxen().empty());
  // Cancelling keeps the list.
  EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("Anna\n"));
}

// The lines `text` takes at `breite` pixels when broken at blanks, else
// anywhere, as a reader would break it; -1 when a line is still wider.
int Zeilenzahl(const QString& text, const QFont& schrift, int breite) {
  // Breaks at blanks where possible and anywhere otherwise, so a long word still yields lines.
  QTextOption umbruch;
  umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  QTextLayout satz(text, schrift);
  satz.setTextOption(umbruch);
  satz.beginLayout();
  int zeilen = 0;
  bool passt = true;
  // Each line is laid out at `breite`. Its natural width exceeds `breite` only when a piece could
  // not be broken to fit, and that turns the whole result to -1.
  for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
    zeile.setLineWidth(breite);
    passt = passt && zeile.naturalTextWidth() <= breite;
    ++zeilen;
  }
  satz.endLayout();
  // A -1 makes the caller's check for at least one line fail for that cell.
  return passt ? zeilen : -1;
}

// A long name (cut to 42 characters) beside the state used to push the state
// column out of view: only its first characters showed, and the admin had
// to scroll sideways.
TEST_F(NeueSchuelerVorschau, EveryStateIsReadableInFullBesideLongNames) {
  // Longer than the 42 characters a name is cut to.
  const std::string lang = "Maximilian-Alexander Hohenzollern-Sigmaringen";  // 44 characters
  // The existing file is named by the first 42 characters, so the long typed name matches it once
  // cut.
  dir.Schreibe(lang.substr(0, 42) + ".LZK", "");
  fenster.ZielordnerSetzen(dir.ansi());
  Zeigen();
  // Five lines: the long name, a short one, the long name plus "x" (cut to the same 42
  // characters), 47 wide letters, and a name with letters that get adjusted.
  Memo()->setPlainText(
      QString::fromStdString(lang + "\nAnna\n" + lang +
                             "x\nWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\nDoğan Yıldız\n"));
  // Updates the preview at once instead of waiting for the pause after typing.
  fenster.VorschauAktualisieren();
  QApplication::processEvents();
  QTableWidget* tabelle = Vorschau();
  ASSERT_EQ(tabelle->rowCount(), 5);
  // A cut name that matches an existing file reports both the file and the cut.
  EXPECT_EQ(tabelle->item(0, 1)->text().toStdString(),
            "existiert bereits (" + lang.substr(0, 42) + ".LZK), gekürzt: " + lang.substr(0, 42));
  EXPECT_EQ(tabelle->item(3, 1)->text(),
            QStringLiteral("neu, gekürzt: ") + QString(42, QChar('W')));
  // Letters that are replaced are reported as "angepasst" with the name as it will be written.
  EXPECT_EQ(tabelle->item(4, 1)->text(), QStringLiteral("neu, angepasst: Dogan Yildiz"));
  // Both columns lie inside the visible part of the table: nothing to scroll to.
  const int sichtbar = tabelle->viewport()->width();
  // The right edge of the state column lies inside the viewport, so the table needs no sideways
  // scrolling.
  EXPECT_LE(tabelle->columnViewportPosition(1) + tabelle->columnWidth(1), sichtbar);
  // The state column gets at least half of the visible width.
  EXPECT_GE(tabelle->columnWidth(1), sichtbar / 2);
  const QFontMetrics fm(tabelle->font());
  // A short state fits its column on one line; a long one goes on over lines
  // of its row, each inside the column, and the row is tall enough for them.
  EXPECT_LE(fm.horizontalAdvance(tabelle->item(1, 1)->text()), tabelle->columnWidth(1));
  // A short state's row stays under two lines high.
  EXPECT_LT(tabelle->rowHeight(1), 2 * fm.lineSpacing());
  for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile)
    for (int spalte = 0; spalte < 2; ++spalte) {
      const QString text = tabelle->item(zeile, spalte)->text();
      SCOPED_TRACE(text.toStdString());
      // Each cell is measured 6 pixels narrower than its column. The row height must hold as many
      // lines as the text then needs, and no piece may be wider than that.
      const int zeilen = Zeilenzahl(text, tabelle->font(), tabelle->columnWidth(spalte) - 6);
      EXPECT_GE(zeilen, 1);
      EXPECT_GE(tabelle->rowHeight(zeile), zeilen * fm.lineSpacing());
    }
}

// Names with letters Windows-1252 lacks, typed, pasted or imported: the
// preview says how they will be written, and creating writes just that
// (before, the letters were dropped without a word: "Do an Y ld z.lzk").
TEST_F(NeueSchuelerVorschau, AdjustedNamesAreShownAsTheyWillBeWritten) {
  // Semicolon file with first name, last name and class columns, no byte-order mark. Four rows are
  // in "5a" and one in "6b".
  dir.Schreibe("export.csv",
               "Vorname;Nachname;Klasse\r\nDo\xC4\x9F"
               "an;Y\xC4\xB1ld\xC4\xB1z;5a\r\n"
               "\xC5\x81ukasz;W\xC3\xB3jcik;5a\r\n\xC5\x9E"
               "eyma;\xC3\x87"
               "elik;5a\r\n"
               "Nguy\xE1\xBB\x85n V\xC4\x83n;An;5a\r\nTom;Berg;6b\r\n");
  Zeigen();
  dienste.WaehleDatei(QString::fromStdString(dir / "export.csv"));
  QStringList anzahl;
  dienste.BeimNaechstenFenster([&](QDialog& d) {
    auto* klassenspalte = d.findChild<QComboBox*>(QStringLiteral("CbKlassenspalte"));
    auto* klasse = d.findChild<QComboBox*>(QStringLiteral("CbKlasse"));
    auto* lbl = d.findChild<QLabel*>(QStringLiteral("LblAnzahl"));
    // The class column is the third file column.
    EXPECT_EQ(klassenspalte->currentIndex(), 3);
    // One name in "6b" gives the singular wording.
    klasse->setCurrentIndex(klasse->findText(QStringLiteral("6b")));
    anzahl << lbl->text();
    // Four names in "5a" give the plural. The dialog is accepted with this class.
    klasse->setCurrentIndex(klasse->findText(QStringLiteral("5a")));
    anzahl << lbl->text();
    return static_cast<int>(QDialog::Accepted);
  });
  Klick("Btn_Import");
  EXPECT_EQ(anzahl, (QStringList{QStringLiteral("1 Name wird übernommen."),
                                 QStringLiteral("4 Namen werden übernommen.")}));
  // The list holds what the file holds; typed after it, one more name.
  EXPECT_EQ(Memo()->toPlainText(),
            QStringLiteral("Doğan Yıldız\nŁukasz Wójcik\nŞeyma Çelik\nNguyễn Văn An\n"));
  // Moves to the end, after the final break, so the typed name becomes a fifth line.
  QTextCursor ende = Memo()->textCursor();
  ende.movePosition(QTextCursor::End);
  Memo()->setTextCursor(ende);
  // Typed letter by letter (QTest's key clicks know only Latin-1).
  for (const QChar c : QStringLiteral("Ħana Đurić")) {
    // Key code 0 with the character as text: the field inserts the text, which is how letters
    // outside Latin-1 are typed here.
    QKeyEvent taste(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(Memo(), &taste);
  }
  // Waits for the preview after the last keystroke.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Vorschau()->rowCount() == 5; }, 2000));
  // Both columns show the adjusted spelling. Letters that Windows-1252 has, such as "ó" and "Ç",
  // are kept.
  EXPECT_EQ(VorschauZeilen(), (std::vector<std::string>{
                                  "Dogan Yildiz | neu, angepasst: Dogan Yildiz",
                                  "Lukasz Wójcik | neu, angepasst: Lukasz Wójcik",
                                  "Seyma Çelik | neu, angepasst: Seyma Çelik",
                                  "Nguyen Van An | neu, angepasst: Nguyen Van An",
                                  "Hana Duric | neu, angepasst: Hana Duric",
                              }));
  // All five names were adjusted; the "angepasst" part follows the duplicates count.
  EXPECT_EQ(Zaehler(), "5 neu, 0 vorhanden, 0 doppelt, 5 angepasst");

  Klick("Btn_Neu");
  // All five are created.
  EXPECT_EQ(dienste.Texte().back(), MeldungAnsi(M::SchuelerdateienAngelegt, {Dezimal(5)}));
  // The files carry the spellings the preview showed; "export.csv" is still there.
  EXPECT_EQ(dir.Eintraege(),
            (std::vector<std::string>{"Dogan Yildiz.lzk", "Hana Duric.lzk", "Lukasz Wójcik.lzk",
                                      "Nguyen Van An.lzk", "Seyma Çelik.lzk", "export.csv"}));
}

}  // namespace
