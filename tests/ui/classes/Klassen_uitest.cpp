// The class-folder manager on real directories, with scripted boxes.
#include "ui/classes/Klassen.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "classes/Klassenordnerliste.h"
#include "common/Meldungen.h"
#include "platform/Codec.h"
#include "support/Eintragsbremse.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"
#include "support/qt/Bildschirmfoto.h"
#include "support/qt/Fortschrittsdialog.h"
#include "support/qt/Kind.h"
#include "support/qt/ScriptedFensterdienste.h"
#include "support/qt/Testfenster.h"
#include "ui/common/Hintergrundarbeit.h"
#include "ui/common/Readme.h"
#include "ui/common/Texte.h"
#include "ui/students/Schueler.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh temp directory, a platform that can be slowed down, scripted boxes, and a
// Testfenster for the windows the manager opens. The manager is declared last, so it is destroyed
// before everything it refers to.
class KlassenFenster : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_TRUE(dienste.AllesVerbraucht()); }

  // Opens the window as the main window does: list from the disk, base path,
  // showing.
  void Oeffne(const AnsiString& basis) {
    // The base is set before showing. Processing events runs what showing starts, and the wait
    // lets the background scan finish so the status texts are final.
    fenster.BasisSetzen(basis);
    fenster.show();
    QApplication::processEvents();
    fenster.HintergrundarbeitAbwarten();
  }
  void Oeffne() { Oeffne(tmp.ansi()); }

  // create_directories also makes missing parents, so "1a/alt" creates both folders.
  void Ordner(const std::string& name) const { fs::create_directories(tmp / name); }
  void Schueler(const std::string& ordner, int anzahl) const {
    // Writes Kind1.LZK up to Kind<anzahl>.LZK, each with the same header line; for example,
    // Schueler("5b", 20) makes twenty files.
    for (int i = 1; i <= anzahl; ++i)
      tmp.Schreibe(ordner + "/Kind" + std::to_string(i) + ".LZK", "0o-QND-LZK\r\n");
  }
  std::vector<AnsiString> Namen() const { return fenster.Klassenordner().Namen(); }

  template <typename W = QWidget>
  W* Control(const char* name) {
    return Kind<W>(fenster, name);
  }
  QString Text(const char* name) { return Control<QLabel>(name)->text(); }
  // isVisible also needs the window itself shown, so this is only meaningful after Oeffne.
  bool Sichtbar(const char* name) { return Control(name)->isVisible(); }
  // Each action of the user, then the scan it started has arrived.
  void Klick(const char* name) {
    QTest::mouseClick(Control(name), Qt::LeftButton);
    fenster.HintergrundarbeitAbwarten();
  }
  QTableWidget* Grid() { return Control<QTableWidget>("StringGrid1"); }
  // A click on the row, without waiting for the scan it starts.
  void KlickeZeile(int zeile) {
    QTableWidget* grid = Grid();
    // Clicks the centre of the row's first cell in viewport coordinates, which is how the grid
    // sees a user's click.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualItemRect(grid->item(zeile, 0)).center());
  }
  void Waehle(int zeile) {
    KlickeZeile(zeile);
    fenster.HintergrundarbeitAbwarten();
  }
  std::vector<QString> GridZeilen() {
    std::vector<QString> zeilen;
    for (int i = 0; i < Grid()->rowCount(); ++i) zeilen.push_back(Grid()->item(i, 0)->text());
    return zeilen;
  }
  // The last box's text as shown (UTF-8 QString).
  QString LetzteBox() const { return VonAnsi(dienste.Boxen().back().text); }

  TempDir tmp;
  // A TestPlatform that can list at a slow server's pace.
  Eintragsbremse platform;
  ScriptedFensterdienste dienste;
  // The windows the manager opens.
  Testfenster andere{platform, dienste};
  // Built after andere and destroyed before it, since the manager opens andere's windows.
  TKlassenmanager fenster{platform, dienste, andere};
};

// Eintrag takes a message as UTF-8; EintragMit fills in one ANSI argument and converts the result
// from ANSI.
QString Eintrag(M m) { return VonUtf8(Meldung(m)); }
QString EintragMit(M m, const AnsiString& text) { return VonAnsi(MeldungAnsi(m, {text})); }

TEST_F(KlassenFenster, FixedSizeAndCaption) {
  Oeffne();
  EXPECT_EQ(fenster.windowTitle(), "Klassen verwalten");
  EXPECT_EQ(fenster.size(), QSize(473, 499));
  EXPECT_EQ(Control<QPushButton>("BTN_NeueKlasse")->text(), "Neuer Klassenordner...");
  EXPECT_EQ(Control<QPushButton>("BTN_Close")->text(), "Schließen");
  EXPECT_EQ(Control<QPushButton>("Btn_LZK")->text(), "Vorhandene Schülerdaten ...");
  EXPECT_EQ(Text("Label7"), "Hilfe");
  EXPECT_EQ(Text("Label5"), "Neuen Klassenordner anlegen ...");
  EXPECT_EQ(Grid()->geometry(), QRect(8, 106, 225, 385));
  EXPECT_EQ(Grid()->columnCount(), 1);
  EXPECT_EQ(Control<QPushButton>("Btn_Loeschen")->palette().color(QPalette::ButtonText),
            QColor(Qt::red));
}

TEST_F(KlassenFenster, BasePathEndsWithASeparator) {
  fenster.BasisSetzen("/daten/lzk");
  // A missing separator is appended, an existing one is kept, and an empty path stays empty
  // instead of becoming a lone separator.
  EXPECT_EQ(fenster.Basis(), "/daten/lzk" + AnsiString(1, kTrenner));
  fenster.BasisSetzen("/daten/lzk/");
  EXPECT_EQ(fenster.Basis(), "/daten/lzk/");
  fenster.BasisSetzen("");
  EXPECT_EQ(fenster.Basis(), "");
}

TEST_F(KlassenFenster, LongBasePathIsShortenedInTheMiddleAndWholeInItsTooltip) {
  const std::string lang = "Lernzielkontrollen-der-Jahrgangsstufen-fuenf-bis-zehn";
  Ordner(lang + "/" + lang);
  const AnsiString basis = tmp.ansi() + lang + kTrenner + lang + kTrenner;
  Oeffne(basis);
  auto* label = Control<QLabel>("Label2");
  const QString text = label->text();
  // The shortened text keeps the start of the path (its first four characters) and the last folder
  // with its separator, puts an ellipsis between them, and fits the label's width.
  EXPECT_TRUE(text.startsWith(VonAnsi(tmp.ansi()).left(4))) << text.toStdString();
  EXPECT_TRUE(text.endsWith(QStringLiteral("fuenf-bis-zehn") + QChar(kTrenner)))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QChar(0x2026))) << text.toStdString();
  EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->contentsRect().width());
  EXPECT_EQ(label->toolTip(), VonAnsi(basis));
  EXPECT_EQ(label->accessibleName(), VonAnsi(basis));
}

TEST_F(KlassenFenster, EmptyListShowsTheHintAndTheScanOfTheBase) {
  // Student files in the base itself, with no class folder, make the list empty while the scan
  // still finds files.
  Schueler(".", 2);
  Oeffne();
  EXPECT_FALSE(Sichtbar("StringGrid1"));
  for (const char* name : {"Label3", "Label4", "Label6", "Btn_Umbenennen", "Btn_Loeschen"})
    EXPECT_FALSE(Sichtbar(name)) << name;
  EXPECT_TRUE(Sichtbar("LbL_NochNicht"));
  EXPECT_TRUE(Sichtbar("Label5"));
  // The hint breaks its text over three lines.
  EXPECT_EQ(Text("LbL_NochNicht"), "Es wurde noch\n kein Klassenordner\n angelegt.");
  EXPECT_EQ(Text("Label2"), VonAnsi(tmp.ansi()));
  EXPECT_EQ(Text("Ausgewaehlt"), "");
  EXPECT_TRUE(Text("Status").contains("2 Schülerdatendateien"));
  EXPECT_EQ(fenster.LetzterScan().schuelerdateien, 2);
  EXPECT_TRUE(Sichtbar("Btn_LZK"));
}

TEST_F(KlassenFenster, EmptyBaseWithoutStudentFilesHidesTheStudentButton) {
  Oeffne();
  // Without student files in the base, there is nothing for the student button to open.
  EXPECT_FALSE(Sichtbar("Btn_LZK"));
  EXPECT_EQ(Text("Status"), EintragMit(M::VerzeichnisLeer, tmp.ansi()));
}

// On a slow server the scan of the selected folder runs off the window's
// thread: the window answers, the status says what it reads, the buttons
// that act on what the folder holds wait disabled, and a newer selection
// (or closing the window) stops the scan and drops its answer.
TEST_F(KlassenFenster, SelectionScanRunsOffTheWindowsThreadAndANewerOneWins) {
  // 5a holds one file and 5b twenty, so at 50 ms per entry the scan of 5b takes about a second.
  Ordner("5a");
  Schueler("5a", 1);
  Ordner("5b");
  Schueler("5b", 20);
  Oeffne();
  EXPECT_EQ(Text("Ausgewaehlt"), "5a");
  platform.proEintrag = std::chrono::milliseconds(50);
  // KlickeZeile does not wait, so 5b's scan is still running when the label and buttons are
  // checked.
  KlickeZeile(1);
  EXPECT_EQ(Text("Ausgewaehlt"), "5b");
  EXPECT_TRUE(fenster.ScanntNoch());
  EXPECT_EQ(Text("Status"), VonAnsi(MeldungAnsi(T::OrdnerWirdGelesen, {tmp.ansi() + "5b"})));
  EXPECT_FALSE(Control("Btn_LZK")->isEnabled());
  EXPECT_FALSE(Control("Btn_Verschieben")->isEnabled());
  bool getaktet = false;
  bool scannteBeimTakt = false;
  // The zero timer can only fire if the window's event loop runs while the scan is in flight, so
  // it proves the window's thread is not blocked.
  QTimer::singleShot(0, &fenster, [&] {
    getaktet = true;
    scannteBeimTakt = fenster.ScanntNoch();
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return getaktet; }));
  EXPECT_TRUE(scannteBeimTakt);

  // Back to 5a before 5b is read: 5a's scan is shown, 5b's never. The
  // server stays slow until the newer selection has stopped 5b's scan, so
  // how far that got does not depend on how fast this machine is.
  const int vorher = platform.geliefert;
  Waehle(0);
  platform.proEintrag = std::chrono::microseconds(0);
  QApplication::processEvents();
  // Reading 5a's one entry and all of 5b's twenty would add 21; fewer means 5b's scan was stopped
  // before it finished.
  EXPECT_LT(platform.geliefert - vorher, 20 + 1);
  EXPECT_FALSE(fenster.ScanntNoch());
  EXPECT_EQ(Text("Ausgewaehlt"), "5a");
  EXPECT_EQ(fenster.LetzterScan().schuelerdateien, 1);
  EXPECT_TRUE(Text("Status").contains("1 Schülerdatendatei")) << Text("Status").toStdString();
  EXPECT_TRUE(Control("Btn_LZK")->isEnabled());
  EXPECT_TRUE(Sichtbar("Btn_LZK"));

  // Closed while a scan runs, the window stops it.
  platform.proEintrag = std::chrono::milliseconds(50);
  KlickeZeile(1);
  EXPECT_TRUE(fenster.ScanntNoch());
  // Rejecting the dialog stops the running scan before reject returns.
  fenster.reject();
  EXPECT_FALSE(fenster.ScanntNoch());
  platform.proEintrag = std::chrono::microseconds(0);
}

TEST_F(KlassenFenster, ListShowsNamesAndSelectsTheFirstRow) {
  // The folders are created out of order; the grid shows them sorted.
  for (const char* k : {"2a", "1b", "1a"}) Ordner(k);
  Schueler("1a", 1);
  Oeffne();
  EXPECT_TRUE(Sichtbar("StringGrid1"));
  EXPECT_FALSE(Sichtbar("Label5"));
  EXPECT_EQ(GridZeilen(), (std::vector<QString>{"1a", "1b", "2a"}));
  EXPECT_EQ(Text("Ausgewaehlt"), "1a");
  EXPECT_EQ(Control<QPushButton>("Btn_Umbenennen")->text(), "Umbenennen: 1a");
  EXPECT_EQ(Control<QPushButton>("Btn_Loeschen")->text(), "Löschen: 1a");
  EXPECT_TRUE(Sichtbar("Btn_LZK"));
  // The selected folder is the base plus the name, with no trailing separator.
  EXPECT_EQ(fenster.AusgewaehlterOrdner(), tmp.ansi() + "1a");

  // A name with "&" and something like markup is shown as it is (Windows
  // forbids "<" and ">" in names; an entity is markup as well).
#ifdef _WIN32
  const std::string markup = "3&amp;c";
#else
  // Only Windows forbids angle brackets in names, so elsewhere the name holds real markup.
  const std::string markup = "3&<b>c";
#endif
  Ordner(markup);
  // Re-reads the folders from disk and refills the grid. Sorted, the new folder is row 3, after
  // 1a, 1b and 2a.
  fenster.KlassenordnerLesen();
  fenster.ListeZeigen();
  Waehle(3);
  EXPECT_EQ(Text("Ausgewaehlt"), QString::fromStdString(markup));
  for (const char* label : {"Ausgewaehlt", "Status", "Label2"})
    EXPECT_EQ(Control<QLabel>(label)->textFormat(), Qt::PlainText) << label;
  for (const char* knopf : {"Btn_Umbenennen", "Btn_Loeschen"}) {
    const QString text = Control<QPushButton>(knopf)->text();
    // The button escapes "&" as "&&": no mnemonic is made, and undoing the escape gives the folder
    // name back.
    EXPECT_TRUE(QKeySequence::mnemonic(text).isEmpty()) << knopf;
    EXPECT_TRUE(QString(text).replace("&&", "&").endsWith(QString::fromStdString(": " + markup)))
        << knopf;
  }
}

TEST_F(KlassenFenster, SelectionByMouseAndArrowKeys) {
  for (const char* k : {"1a", "1b", "2a"}) Ordner(k);
  Schueler("2a", 3);
  Oeffne();
  Waehle(2);
  EXPECT_EQ(Text("Ausgewaehlt"), "2a");
  EXPECT_EQ(fenster.LetzterScan().schuelerdateien, 3);
  EXPECT_TRUE(Sichtbar("Btn_LZK"));
  Grid()->setFocus();
  // Up from row 2 selects 1b, which has no student files, so the scan shows an empty folder and
  // the student button hides.
  QTest::keyClick(Grid(), Qt::Key_Up);
  fenster.HintergrundarbeitAbwarten();
  EXPECT_EQ(Text("Ausgewaehlt"), "1b");
  EXPECT_EQ(fenster.LetzterScan().schuelerdateien, 0);
  EXPECT_FALSE(Sichtbar("Btn_LZK"));
  EXPECT_EQ(Text("Status"), EintragMit(M::VerzeichnisLeer, tmp.ansi() + "1b"));
}

TEST_F(KlassenFenster, NewFolderAlsoCreatesAMissingBase) {
  // Neither the base nor its parent exists yet.
  const AnsiString basis = tmp.ansi() + "lzk/daten";
  Oeffne(basis);
  dienste.GibEin("1a");
  // With the list empty, the hint label acts as the new-folder action.
  Klick("Label5");
  ASSERT_EQ(dienste.Boxen().size(), 1u);
  EXPECT_EQ(dienste.Boxen()[0].titel, "Eingabe");
  EXPECT_EQ(dienste.Boxen()[0].text, MeldungAnsi(M::KlassennameEingeben));
  EXPECT_EQ(dienste.Boxen()[0].vorgabe, "");
  // Both missing levels of the base are created along with the class folder.
  EXPECT_TRUE(fs::is_directory(tmp / "lzk/daten/1a"));
  EXPECT_EQ(Namen(), (std::vector<AnsiString>{"1a"}));
  EXPECT_TRUE(Sichtbar("StringGrid1"));
  EXPECT_EQ(Text("Ausgewaehlt"), "1a");
}

TEST_F(KlassenFenster, NewFolderKeepsALeadingBlank) {
  Ordner("1a");
  Oeffne();
  dienste.GibEin(" 1b");
  Klick("BTN_NeueKlasse");
  EXPECT_TRUE(fs::is_directory(tmp / " 1b"));
  // The leading blank is kept, and a space sorts before "1", so " 1b" comes first.
  EXPECT_EQ(Namen(), (std::vector<AnsiString>{" 1b", "1a"}));
  EXPECT_EQ(GridZeilen(), (std::vector<QString>{" 1b", "1a"}));
}

TEST_F(KlassenFenster, EmptyInputOrCancelDoesNothing) {
  Oeffne();
  dienste.GibEin("   ");
  Klick("BTN_NeueKlasse");
  dienste.BrichEingabeAb();
  Klick("BTN_NeueKlasse");
  // Neither the whitespace-only input nor the cancel creates anything or shows a message.
  EXPECT_EQ(dienste.Boxen().size(), 2u);  // the two input boxes, no message
  EXPECT_EQ(tmp.Eintraege(), std::vector<std::string>{});
  EXPECT_EQ(platform.Aufrufe(Op::VerzeichnisAnlegen), 0);
}

// A name that is not a single path component below the base is refused
// before anything touches the disk, when created and when renamed to.
TEST_F(KlassenFenster, NamesWithAPathAreRefused) {
  Ordner("1a");
  for (const AnsiString name : {"a\\b", "a/b", "../raus", ".", ".."}) {
    SCOPED_TRACE(name);
    Oeffne();
    // The record is cleared for each name, so boxes 0 to 3 are always the input, the refusal, the
    // input and the refusal.
    dienste.Zuruecksetzen();
    dienste.GibEin(name);
    Klick("BTN_NeueKlasse");
    dienste.GibEin(name);
    Klick("Btn_Umbenennen");
    ASSERT_EQ(dienste.Boxen().size(), 4u);
    EXPECT_EQ(dienste.Boxen()[1].text, MeldungAnsi(M::KlassennameUngueltig));
    EXPECT_EQ(dienste.Boxen()[3].text, MeldungAnsi(M::KlassennameUngueltig));
    EXPECT_EQ(Namen(), (std::vector<AnsiString>{"1a"}));
  }
  // The name check refuses every one of these names before any call reaches the platform.
  EXPECT_EQ(tmp.Eintraege(), std::vector<std::string>{"1a"});
  EXPECT_EQ(platform.Aufrufe(Op::VerzeichnisAnlegen), 0);
  EXPECT_EQ(platform.Aufrufe(Op::Umbenennen), 0);
}

TEST_F(KlassenFenster, NewFolderThatExistsAlready) {
  Ordner("1a");
  Oeffne();
  // "1A" is refused as already present, so existing names are compared without regard to case.
  dienste.GibEin("1A");
  Klick("BTN_NeueKlasse");
  EXPECT_EQ(LetzteBox(), Eintrag(M::KlassenordnerVorhanden));
  EXPECT_EQ(Namen(), (std::vector<AnsiString>{"1a"}));
}

TEST_F(KlassenFenster, NewFolderThatCannotBeCreated) {
  Oeffne();
  // The first attempt to create a directory fails with EACCES.
  platform.FehlerBei(Op::VerzeichnisAnlegen, 1, EACCES);
  dienste.GibEin("1a");
  Klick("BTN_NeueKlasse");
  EXPECT_EQ(LetzteBox(), EintragMit(M::KlassenordnerNichtAngelegt, tmp.ansi() + "1a"));
  EXPECT_TRUE(Namen().empty());
  EXPECT_FALSE(Sichtbar("StringGrid1"));
}

TEST_F(KlassenFenster, RenameSortsAgainAndTheSelectionFollowsTheRow) {
  for (const char* k : {"1a", "1b", "2a"}) Ordner(k);
  Oeffne();
  dienste.GibEin("9z");
  Klick("Btn_Umbenennen");
  ASSERT_EQ(dienste.Boxen().size(), 1u);
  EXPECT_EQ(dienste.Boxen()[0].titel, "Umbenennen");
  EXPECT_EQ(dienste.Boxen()[0].text, MeldungAnsi(M::KlasseUmbenennen, {"1a"}));
  EXPECT_EQ(dienste.Boxen()[0].vorgabe, "1a");
  EXPECT_EQ(tmp.Eintraege(), (std::vector<std::string>{"1b", "2a", "9z"}));
  // The renamed folder sorts to the end, while the selection stays on row 0.
  EXPECT_EQ(Namen(), (std::vector<AnsiString>{"1b", "2a", "9z"}));
  // Row 0 stays current: it now holds another class.
  EXPECT_EQ(Text("Ausgewaehlt"), "1b");
}

TEST_F(KlassenFenster, RenameWithoutEffect) {
  Ordner("1a");
  Oeffne();
  dienste.GibEin("1A");  // a change of case only
  Klick("Btn_Umbenennen");
  dienste.BrichEingabeAb();
  Klick("Btn_Umbenennen");
  dienste.GibEin("  ");
  Klick("Btn_Umbenennen");
  // Three input boxes and no message; the case-only change is not passed on as a rename.
  EXPECT_EQ(dienste.Boxen().size(), 3u);
  EXPECT_EQ(platform.Aufrufe(Op::Umbenennen), 0);
  EXPECT_EQ(tmp.Eintraege(), std::vector<std::string>{"1a"});
}

TEST_F(KlassenFenster, RenameToAnExistingName) {
  Ordner("1a");
  Ordner("1b");
  Oeffne();
  dienste.GibEin("1B");
  Klick("Btn_Umbenennen");
  // The target check ignores case, and the message quotes the name as it was typed.
  EXPECT_EQ(LetzteBox(), EintragMit(M::UmbenennenZielVorhanden, "1B"));
  EXPECT_EQ(tmp.Eintraege(), (std::vector<std::string>{"1a", "1b"}));
}

TEST_F(KlassenFenster, RenameThatFails) {
  Ordner("1a");
  Oeffne();
  platform.FehlerBei(Op::Umbenennen, 1, EACCES);
  dienste.GibEin("2b");
  Klick("Btn_Umbenennen");
  // After the failure the list and the selection are unchanged.
  EXPECT_EQ(LetzteBox(), Eintrag(M::UmbenennenFehlgeschlagen));
  EXPECT_EQ(Namen(), (std::vector<AnsiString>{"1a"}));
  EXPECT_EQ(Text("Ausgewaehlt"), "1a");
}

TEST_F(KlassenFenster, DeleteAnEmptyFolder) {
  Ordner("1a");
  Ordner("1b");
  Oeffne();
  dienste.AntworteJa();
  Klick("Btn_Loeschen");
  // An empty folder gets the question only, with no report of deleted files.
  ASSERT_EQ(dienste.Boxen().size(), 1u);  // the question, no deletion message
  EXPECT_EQ(dienste.Boxen()[0].text, MeldungAnsi(M::KlassenordnerLoeschenFrage, {"1a"}));
  EXPECT_FALSE(dienste.Boxen()[0].jaVorgabe);
  EXPECT_EQ(tmp.Eintraege(), std::vector<std::string>{"1b"});
  EXPECT_EQ(Namen(), std::vector<AnsiString>{"1b"});
  // After deleting, the first remaining row is selected.
  EXPECT_EQ(Text("Ausgewaehlt"), "1b");
}

TEST_F(KlassenFenster, DeleteAFolderWithThreeStudentFiles) {
  Ordner("1a");
  Schueler("1a", 3);
  Oeffne();
  dienste.AntworteJa();
  Klick("Btn_Loeschen");
  ASSERT_EQ(dienste.Boxen().size(), 2u);
  EXPECT_EQ(dienste.Boxen()[0].text, MeldungAnsi(M::KlassenordnerLoeschenFrage, {"1a"}));
  // The report gives the deleted files out of all the student files in the folder.
  EXPECT_EQ(LetzteBox(), "3 von 3 Quendal-Dateien gelöscht!");
  EXPECT_EQ(tmp.Eintraege(), std::vector<std::string>{});
  EXPECT_TRUE(Namen().empty());
  EXPECT_FALSE(Sichtbar("StringGrid1"));
  EXPECT_TRUE(Sichtbar("Label5"));
}

// On a slow file server the deletion runs on a worker: the window keeps
// answering (its timers run), a progress dialog shows, and Abbrechen stops
// between files: each file is either gone (with its recovery copy) or
// untouched, and the message says how many of each.
TEST_F(KlassenFenster, DeletingOnASlowServerShowsProgressAndAbbrechenStopsBetweenFiles) {
  Ordner("1a");
  Schueler("1a", 12);
  Oeffne();
  // Each platform operation is delayed by 4 ms, so deleting twelve files takes long enough to
  // cancel.
  platform.Verzoegern(std::chrono::milliseconds(4));
  // Makes the progress dialog appear at once; the returned previous delay is restored afterwards.
  const auto vorher = FortschrittAnzeigenNach(std::chrono::milliseconds(0));
  dienste.AntworteJa();
  int takte = 0;
  {
    // Presses Abbrechen once the dialog shows at least three files done; Takte counts the
    // event-loop ticks it saw.
    AbbrechenSobald wache([](QProgressDialog& d) { return d.value() >= 3; });
    Klick("Btn_Loeschen");
    takte = wache.Takte();
  }
  FortschrittAnzeigenNach(vorher);
  platform.Verzoegern(std::chrono::microseconds(0));
  EXPECT_GT(takte, 3) << "the window's event loop ran while the files went";
  // Some files were deleted and some were not, whichever file the cancel landed on.
  const std::size_t uebrig = tmp.Eintraege("1a").size();
  ASSERT_GT(uebrig, 0u);
  ASSERT_LT(uebrig, 12u);
  // Every remaining file still has its original content, so no file was left half-deleted.
  for (const std::string& name : tmp.Eintraege("1a"))
    EXPECT_EQ(tmp.Lies("1a/" + name), "0o-QND-LZK\r\n");
  // Three boxes: the question, the report of partial deletion with its cancel note, and the
  // message that the folder stayed.
  ASSERT_EQ(dienste.Boxen().size(), 3u);
  EXPECT_EQ(LetzteBox(), VonAnsi(MeldungAnsi(M::KlassenordnerNichtGeloescht, {"1a"})));
  // For example, with 5 files left the report reads 7 of 12 deleted, and the cancel note names 5.
  EXPECT_EQ(VonAnsi(dienste.Boxen()[1].text),
            VonAnsi(MeldungAnsi(T::QuendalDateienTeilweiseGeloescht,
                                {Dezimal(12 - uebrig), Dezimal(12)}) +
                    "\r\r" + MeldungAnsi(T::LoeschenAbgebrochen, {Dezimal(uebrig)})));
  EXPECT_EQ(Namen(), std::vector<AnsiString>{"1a"});
}

// On a slow file server the class list is read by a worker with the
// progress dialog; Abbrechen there stops the reading between two entries,
// and the window does not open on a list that is not the directory's.
TEST_F(KlassenFenster, AbbrechenWhileTheClassListIsReadKeepsTheWindowClosed) {
  // Six folders at 100 ms per entry give time to cancel while the list is being read.
  for (const char* k : {"5a", "5b", "6a", "6b", "7a", "7b"}) Ordner(k);
  const auto vorher = FortschrittAnzeigenNach(std::chrono::milliseconds(0));
  platform.proEintrag = std::chrono::milliseconds(100);
  {
    // With no condition, the guard presses Abbrechen as soon as the dialog shows.
    AbbrechenSobald wache;
    fenster.Zeigen(tmp.ansi());
  }
  platform.proEintrag = std::chrono::microseconds(0);
  FortschrittAnzeigenNach(vorher);
  EXPECT_TRUE(dienste.GezeigteFenster().empty());
  EXPECT_FALSE(fenster.isVisible());
  EXPECT_TRUE(Namen().empty());
  // Fewer than six entries were delivered, so reading stopped early.
  EXPECT_LT(platform.geliefert.load(), 6);
}

TEST_F(KlassenFenster, DeleteWithASubfolderRemovesOnlyStudentFiles) {
  Ordner("1a/alt");
  Schueler("1a", 2);
  Oeffne();
  dienste.AntworteJa();
  Klick("Btn_Loeschen");
  ASSERT_EQ(dienste.Boxen().size(), 2u);
  EXPECT_EQ(dienste.Boxen()[0].art, AufgezeichneteBox::Frage);
  // With a subfolder present, the question combines three messages: the foreign content, deleting
  // it in the Explorer, and deleting the student files.
  EXPECT_EQ(dienste.Boxen()[0].text, MeldungAnsi(M::KlassenordnerMitFremdenDateien, {"1a"}) +
                                         MeldungAnsi(M::FremdeDateienImExplorerLoeschen) +
                                         MeldungAnsi(M::QuendalDateienLoeschenFrage));
  EXPECT_FALSE(dienste.Boxen()[0].jaVorgabe);
  EXPECT_EQ(LetzteBox(), "2 von 2 Quendal-Dateien gelöscht!");
  // Only the student files go; the subfolder, and so the class folder, stay.
  EXPECT_EQ(tmp.Eintraege("1a"), std::vector<std::string>{"alt"});
  EXPECT_EQ(Namen(), std::vector<AnsiString>{"1a"});
  EXPECT_EQ(Text("Status"),
            MitZeilenumbruechen(VonAnsi("Das angegebene Verzeichnis  " + tmp.ansi() +
                                        Utf8ZuAnsi("1a enthält \r") + "1 Verzeichnis \r")));
  // The fresh scan counts no student files and one folder.
  EXPECT_EQ(fenster.LetzterScan().schuelerdateien, 0);
  EXPECT_EQ(fenster.LetzterScan().ordner, 1);
  EXPECT_FALSE(Sichtbar("Btn_LZK"));
}

TEST_F(KlassenFenster, DeleteWithOnlyForeignContentDoesNotAsk) {
  Ordner("1a/alt");
  tmp.Schreibe("1a/notizen.txt", "x");
  Oeffne();
  Klick("Btn_Loeschen");
  ASSERT_EQ(dienste.Boxen().size(), 1u);
  EXPECT_EQ(dienste.Boxen()[0].art, AufgezeichneteBox::Info);
  EXPECT_EQ(dienste.Boxen()[0].text, MeldungAnsi(M::KlassenordnerMitFremdenDateien, {"1a"}) +
                                         MeldungAnsi(M::FremdeDateienImExplorerLoeschen));
  EXPECT_EQ(tmp.Eintraege("1a"), (std::vector<std::string>{"alt", "notizen.txt"}));
  EXPECT_EQ(Namen(), std::vector<AnsiString>{"1a"});
}

TEST_F(KlassenFenster, DeleteWithAReadOnlyFile) {
  Ordner("1a");
  Schueler("1a", 3);
  // Kind2.LZK is made read-only. The test expects its deletion to fail, the folder to stay, and
  // the scan to count that one file.
  ASSERT_EQ(chmod((tmp / "1a/Kind2.LZK").c_str(), 0444), 0);
  Oeffne();
  dienste.AntworteJa();
  Klick("Btn_Loeschen");
  ASSERT_EQ(dienste.Boxen().size(), 3u);
  EXPECT_EQ(VonAnsi(dienste.Boxen()[1].text),
            "Nur 2 von 3 Quendal-Dateien konnten gelöscht werden!");
  EXPECT_EQ(LetzteBox(), EintragMit(M::KlassenordnerNichtGeloescht, "1a"));
  EXPECT_EQ(tmp.Eintraege("1a"), std::vector<std::string>{"Kind2.LZK"});
  EXPECT_EQ(Namen(), std::vector<AnsiString>{"1a"});
  EXPECT_EQ(fenster.LetzterScan().schuelerdateien, 1);
}

// Enter answers the default button: No, in both questions, and nothing goes.
TEST_F(KlassenFenster, EnterAnswersNo) {
  Ordner("1a/alt");
  Schueler("1a", 1);
  Ordner("1b");
  Schueler("1b", 1);
  Oeffne();
  // Each question is answered with its default button, as Enter would.
  dienste.AntworteStandard();
  Klick("Btn_Loeschen");
  Waehle(1);
  dienste.AntworteStandard();
  Klick("Btn_Loeschen");
  ASSERT_EQ(dienste.Boxen().size(), 2u);
  EXPECT_EQ(dienste.Boxen()[0].text, MeldungAnsi(M::KlassenordnerMitFremdenDateien, {"1a"}) +
                                         MeldungAnsi(M::FremdeDateienImExplorerLoeschen) +
                                         MeldungAnsi(M::QuendalDateienLoeschenFrage));
  EXPECT_EQ(dienste.Boxen()[1].text, MeldungAnsi(M::KlassenordnerLoeschenFrage, {"1b"}));
  // Both questions default to No.
  for (const auto& box : dienste.Boxen()) EXPECT_FALSE(box.jaVorgabe);
  EXPECT_EQ(tmp.Eintraege("1a"), (std::vector<std::string>{"Kind1.LZK", "alt"}));
  EXPECT_EQ(tmp.Eintraege("1b"), std::vector<std::string>{"Kind1.LZK"});
  EXPECT_EQ(Namen(), (std::vector<AnsiString>{"1a", "1b"}));
}

// The student manager opens on the base while the list is empty, on the
// selected folder otherwise; nothing is refreshed when it closes.
TEST_F(KlassenFenster, StudentDataOpensTheStudentManager) {
  TFSchueler& schueler = andere.Schueler();
  Schueler(".", 2);
  Oeffne();
  Klick("Btn_LZK");
  // With the list empty, the student manager opens on the base.
  ASSERT_EQ(dienste.GezeigteFenster(), std::vector<QString>{"FSchueler"});
  EXPECT_EQ(schueler.Pfad(), tmp.ansi());

  Ordner("1a");
  Schueler("1a", 1);
  fenster.KlassenordnerLesen();
  fenster.ListeZeigen();
  fenster.HintergrundarbeitAbwarten();
  const QString vorher = Text("Status");
  // While the student manager is open, four more files are added to 1a.
  dienste.BeimNaechstenFenster([&](QDialog&) {
    Schueler("1a", 4);
    return QDialog::Rejected;
  });
  Klick("Btn_LZK");
  EXPECT_EQ(dienste.GezeigteFenster().size(), 2u);
  EXPECT_EQ(schueler.Pfad(), tmp.ansi() + "1a" + kTrenner);
  // The status still shows the earlier scan, so closing the student manager does not rescan.
  EXPECT_EQ(Text("Status"), vorher);
}

// The student manager opened on a class folder that holds a folder of its
// own offers the other classes as targets of a move, not that folder.
TEST_F(KlassenFenster, MovingFromAClassWithASubfolderOffersTheOtherClasses) {
  // 5a holds a subfolder of its own, next to two other classes.
  for (const char* ordner : {"5a/Archiv 2023", "5b", "6a"}) Ordner(ordner);
  tmp.Schreibe("5a/Anna.LZK", "0o-QND-LZK\r\n");
  Oeffne();
  Waehle(0);  // 5a
  QStringList angeboten;
  // Callbacks run in order: the first clicks the move button inside the student manager, and the
  // second records what the class choice offers.
  dienste.BeimNaechstenFenster([&](QDialog& schueler) {
    QTest::mouseClick(schueler.findChild<QPushButton*>(QStringLiteral("S_Verschieben")),
                      Qt::LeftButton);
    return static_cast<int>(QDialog::Rejected);
  });
  dienste.BeimNaechstenFenster([&](QDialog& wahl) {
    auto* liste = wahl.findChild<QListWidget*>(QStringLiteral("Liste"));
    for (int i = 0; i < liste->count(); ++i) angeboten << liste->item(i)->text();
    return static_cast<int>(QDialog::Rejected);
  });
  Klick("Btn_LZK");
  EXPECT_EQ(dienste.GezeigteFenster(),
            (std::vector<QString>{QStringLiteral("FSchueler"), QStringLiteral("Klassenwahl")}));
  // Neither the subfolder nor 5a itself is offered.
  EXPECT_EQ(angeboten, (QStringList{QStringLiteral("5b"), QStringLiteral("6a")}));
  EXPECT_TRUE(tmp.Existiert("5a/Anna.LZK"));
}

TEST_F(KlassenFenster, HelpShowsTheClassFolderTopic) {
  TLiesmich& hilfe = andere.Hilfe();
  Oeffne();
  Klick("Label7");
  EXPECT_EQ(dienste.GezeigteFenster(), std::vector<QString>{"Liesmich"});
  EXPECT_EQ(hilfe.windowTitle(), Eintrag(M::HilfeKlassenordner));
}

TEST_F(KlassenFenster, CloseHidesTheWindow) {
  Oeffne();
  Klick("BTN_Close");
  EXPECT_FALSE(fenster.isVisible());
}

// Pictures for the documentation, as the other windows' (tests/ui/Bilder_uitest.cpp):
// the window with a few classes into $QN_BILDER/klassen.png (on Windows
// windows-klassen.png) and the empty list into klassen_leer.png.
TEST_F(KlassenFenster, Bilder) {
  const char* ziel = std::getenv("QN_BILDER");
  // Runs only when QN_BILDER names a directory.
  if (!ziel || !*ziel) GTEST_SKIP() << "QN_BILDER not set";
  const fs::path bilder = fs::absolute(ziel);
  Schueler("Lernzielkontrollen", 2);
  Oeffne(tmp.ansi() + "Lernzielkontrollen");
  // The short wait lets the window finish painting before the picture is taken.
  QTest::qWait(200);
  DokumentbildSpeichern(fenster, bilder, "klassen_leer");
  fenster.hide();

  for (const char* k : {"1a", "1b", "2a", "3c", "4b"})
    Ordner("Lernzielkontrollen/" + std::string(k));
  Schueler("Lernzielkontrollen/1a", 3);
  tmp.Schreibe("Lernzielkontrollen/1a/quendal.ini", "x");
  tmp.Schreibe("Lernzielkontrollen/1a/Max M\xc3\xbcller.usr", "x");
  Oeffne(tmp.ansi() + "Lernzielkontrollen");
  QTest::qWait(200);
  DokumentbildSpeichern(fenster, bilder, "klassen", "klassen");
}

}  // namespace

// ---- Search across classes, moving a whole class ----------------------------

namespace {

// Files spread over 5a and 6b with both extension cases; 7c holds only a non-student file.
class KlassenSuche : public KlassenFenster {
 protected:
  void SetUp() override {
    for (const char* datei : {"5a/Anna Müller.lzk", "5a/Ben.lzk", "6b/Lena Mueller.LZK",
                              "6b/Anna Bauer.lzk", "7c/notiz.txt"})
      tmp.Schreibe(datei, "0o-QND-LZK\r\n");
    Oeffne();
  }
  QLineEdit* Suchfeld() { return Control<QLineEdit>("Suche"); }
  QListWidget* Treffer() { return Control<QListWidget>("Trefferliste"); }
  QStringList TrefferZeilen() {
    QStringList zeilen;
    for (int i = 0; i < Treffer()->count(); ++i) zeilen << Treffer()->item(i)->text();
    return zeilen;
  }
};

TEST_F(KlassenSuche, TypingListsMatchesOfEveryClass) {
  EXPECT_FALSE(Treffer()->isVisible());
  EXPECT_EQ(Suchfeld()->placeholderText(), QStringLiteral("Schüler suchen"));
  // Counts the listings the search makes from here on.
  const int vorher = platform.Aufrufe(Op::Auflisten);
  QTest::keyClicks(Suchfeld(), QStringLiteral("muel"));
  EXPECT_TRUE(Treffer()->isVisible());
  // "muel" also finds the name spelled with "ü", so the search treats the umlaut and "ue" alike.
  EXPECT_EQ(TrefferZeilen(),
            (QStringList{QStringLiteral("5a / Anna Müller"), QStringLiteral("6b / Lena Mueller")}));
  // One scan for all the keystrokes.
  EXPECT_EQ(platform.Aufrufe(Op::Auflisten), vorher + 1 + 3);  // the base, each class
  Suchfeld()->setText(QStringLiteral("xyz"));
  EXPECT_EQ(TrefferZeilen(), QStringList{QStringLiteral("Kein Schüler gefunden")});
  // The no-match row cannot be selected.
  EXPECT_FALSE(Treffer()->item(0)->flags() & Qt::ItemIsSelectable);
  // Esc closes the matches, not the window; an empty field hides them too.
  QTest::keyClick(Suchfeld(), Qt::Key_Escape);
  EXPECT_FALSE(Treffer()->isVisible());
  EXPECT_TRUE(fenster.isVisible());
  Suchfeld()->setText(QStringLiteral("anna"));
  EXPECT_TRUE(Treffer()->isVisible());
  Suchfeld()->clear();
  EXPECT_FALSE(Treffer()->isVisible());
}

// Abbrechen while the search reads the classes from a slow server: what
// was found so far, and a last row that says not every class was searched;
// the next change of the text reads them all again.
TEST_F(KlassenSuche, AbbrechenKeepsTheMatchesSoFarAndSaysTheSearchIsNotWhole) {
  const auto vorher = FortschrittAnzeigenNach(std::chrono::milliseconds(0));
  // A delay of 150 ms per operation leaves time to cancel the search.
  platform.Verzoegern(std::chrono::milliseconds(150));
  {
    AbbrechenSobald wache;
    // Setting the text starts the search; the guard cancels it as soon as the progress dialog
    // shows.
    Suchfeld()->setText(QStringLiteral("anna"));
  }
  platform.Verzoegern(std::chrono::microseconds(0));
  FortschrittAnzeigenNach(vorher);
  const QStringList abgebrochen = TrefferZeilen();
  ASSERT_FALSE(abgebrochen.isEmpty());
  EXPECT_EQ(abgebrochen.back(),
            QStringLiteral("Abgebrochen: nicht alle Klassen wurden durchsucht"));
  EXPECT_FALSE(Treffer()->item(Treffer()->count() - 1)->flags() & Qt::ItemIsSelectable);
  // However far the reading got: only true matches above that row.
  for (qsizetype i = 0; i + 1 < abgebrochen.size(); ++i)
    EXPECT_TRUE(abgebrochen[i] == QStringLiteral("5a / Anna Müller") ||
                abgebrochen[i] == QStringLiteral("6b / Anna Bauer"))
        << abgebrochen[i].toStdString();
  // A new text starts a full read of all classes again.
  Suchfeld()->setText(QStringLiteral("ann"));
  EXPECT_EQ(TrefferZeilen(),
            (QStringList{QStringLiteral("5a / Anna Müller"), QStringLiteral("6b / Anna Bauer")}));
}

TEST_F(KlassenSuche, AMatchOpensTheStudentManagerOnItsClassWithTheStudentSelected) {
  TFSchueler& schueler = andere.Schueler();
  QTest::keyClicks(Suchfeld(), QStringLiteral("bauer"));
  QString gewaehlt;
  dienste.BeimNaechstenFenster([&](QDialog& d) {
    auto* liste = d.findChild<QTableWidget*>(QStringLiteral("SListe"));
    gewaehlt = liste->item(liste->currentRow(), 0)->text();
    // A student added there shows in the next search.
    tmp.Schreibe("6b/Anna Neu.lzk", "0o-QND-LZK\r\n");
    return static_cast<int>(QDialog::Rejected);
  });
  // Return opens the first match.
  QTest::keyClick(Suchfeld(), Qt::Key_Return);
  EXPECT_EQ(dienste.GezeigteFenster(), std::vector<QString>{"FSchueler"});
  // The student manager opens on the match's class, with the separator.
  EXPECT_EQ(schueler.Pfad(), tmp.ansi() + "6b" + kTrenner);
  EXPECT_EQ(gewaehlt, QStringLiteral("Anna Bauer"));
  // The manager's own selection moves to the match's class.
  EXPECT_EQ(fenster.AusgewaehlterName(), "6b");
  Suchfeld()->setText(QStringLiteral("anna"));
  // The file added during the dialog is found, so each search reads the disk again.
  EXPECT_EQ(TrefferZeilen(),
            (QStringList{QStringLiteral("5a / Anna Müller"), QStringLiteral("6b / Anna Bauer"),
                         QStringLiteral("6b / Anna Neu")}));
}

TEST_F(KlassenSuche, MovingAWholeClassAsksForTheTargetAndReports) {
  // This name clashes, ignoring case, with a file in 5a.
  tmp.Schreibe("6b/BEN.lzk", "anderer Ben");
  Waehle(0);  // 5a
  EXPECT_TRUE(Sichtbar("Btn_Verschieben"));
  EXPECT_EQ(Control<QPushButton>("Btn_Verschieben")->text(),
            QStringLiteral("Alle Schüler verschieben nach ..."));
  QString frage;
  QStringList angeboten;
  dienste.BeimNaechstenFenster([&](QDialog& d) {
    frage = d.findChild<QLabel*>(QStringLiteral("Label1"))->text();
    auto* liste = d.findChild<QListWidget*>(QStringLiteral("Liste"));
    for (int i = 0; i < liste->count(); ++i) angeboten << liste->item(i)->text();
    // Row 0 of the offered list is 6b.
    liste->setCurrentRow(0);
    return static_cast<int>(QDialog::Accepted);
  });
  Klick("Btn_Verschieben");
  EXPECT_EQ(frage, QStringLiteral("In welchen Klassenordner sollen alle 2 Schülerdateien der "
                                  "Klasse \"5a\" verschoben werden?"));
  // The class being moved is not offered as a target.
  EXPECT_EQ(angeboten, (QStringList{QStringLiteral("6b"), QStringLiteral("7c")}));
  // The clashing file is named and left where it was. Boxes use carriage returns, hence the
  // replace.
  EXPECT_EQ(LetzteBox(), QStringLiteral("1 Schülerdatei(en) nach \"6b\" verschoben.\n\nNicht "
                                        "verschoben, weil in \"6b\" schon eine Datei dieses "
                                        "Namens vorhanden ist:\n    Ben")
                             .replace('\n', '\r'));
  EXPECT_EQ(tmp.Eintraege("5a"), std::vector<std::string>{"Ben.lzk"});
  // The file already in the target is not overwritten.
  EXPECT_EQ(tmp.Lies("6b/BEN.lzk"), "anderer Ben");
  EXPECT_TRUE(tmp.Existiert("6b/Anna Müller.lzk"));
  // The folder's scan is shown anew; a class without students offers no move.
  EXPECT_TRUE(Text("Status").contains(QStringLiteral("1 Schülerdatendatei")));
  Waehle(2);  // 7c
  // 7c has no student files, so it offers no move.
  EXPECT_FALSE(Sichtbar("Btn_Verschieben"));
}

// Moving a whole class asks whether its class list goes along; the list
// never replaces one in the target, and the summary says what became of it.
TEST_F(KlassenSuche, MovingAWholeClassAsksAboutItsClassList) {
  // The two class lists differ in the case of their names.
  tmp.Schreibe("5a/klasse.txt", "Anna Müller\r\nBen\r\n");
  tmp.Schreibe("6b/Klasse.txt", "Lena Mueller\r\nAnna Bauer\r\n");
  // Resets the record, selects the row, picks the target by name in the choice dialog, queues the
  // answer to the class-list question, then moves.
  const auto verschiebe = [&](int zeile, const QString& ziel, bool ja) {
    dienste.Zuruecksetzen();
    Waehle(zeile);
    dienste.BeimNaechstenFenster([=](QDialog& d) {
      auto* liste = d.findChild<QListWidget*>(QStringLiteral("Liste"));
      liste->setCurrentItem(liste->findItems(ziel, Qt::MatchExactly).front());
      return static_cast<int>(QDialog::Accepted);
    });
    if (ja)
      dienste.AntworteJa();
    else
      dienste.AntworteNein();
    Klick("Btn_Verschieben");
  };
  // Messages are recorded as ANSI, so the expected texts are converted from UTF-8.
  const auto text = [](const char* utf8) { return Utf8ZuAnsi(utf8); };

  // No: the list stays, and the summary needs no word on it.
  verschiebe(1, QStringLiteral("7c"), false);
  EXPECT_EQ(dienste.Texte(),
            (std::vector<AnsiString>{
                text("Soll auch die Klassenliste \"klasse.txt\" der Klasse \"6b\" nach \"7c\" "
                     "verschoben werden?"),
                text("2 Schülerdatei(en) nach \"7c\" verschoben.")}));
  // Yes is the default answer to the class-list question.
  EXPECT_TRUE(dienste.Boxen()[0].jaVorgabe);
  // Answering No leaves 6b's list as the folder's only file.
  EXPECT_EQ(tmp.Eintraege("6b"), std::vector<std::string>{"Klasse.txt"});

  // Yes, but the target has a list: neither is touched.
  verschiebe(0, QStringLiteral("6b"), true);
  EXPECT_EQ(dienste.Texte().back(),
            text("2 Schülerdatei(en) nach \"6b\" verschoben.\r\rDie Klassenliste \"klasse.txt\" "
                 "ist an ihrem alten Platz geblieben, weil in \"6b\" schon eine vorhanden ist."));
  // The target's list blocks the move even though its name differs only in case.
  EXPECT_EQ(tmp.Eintraege("5a"), std::vector<std::string>{"klasse.txt"});
  EXPECT_EQ(tmp.Lies("6b/Klasse.txt"), "Lena Mueller\r\nAnna Bauer\r\n");

  // Yes into a class without one: the list goes along.
  verschiebe(1, QStringLiteral("7c"), true);
  // By now 6b holds 5a's two files and its own list; 7c has no list, so the list moves along.
  EXPECT_EQ(dienste.Texte().back(),
            text("2 Schülerdatei(en) nach \"7c\" verschoben.\r\rDie Klassenliste \"klasse.txt\" "
                 "wurde mit nach \"7c\" verschoben."));
  EXPECT_TRUE(tmp.Eintraege("6b").empty());
  EXPECT_EQ(tmp.Lies("7c/Klasse.txt"), "Lena Mueller\r\nAnna Bauer\r\n");
}

}  // namespace
