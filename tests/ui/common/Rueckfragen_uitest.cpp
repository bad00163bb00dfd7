// The write test as the windows ask and show it: the question before
// creating a missing directory, the failure and success messages, with the
// test file really created and deleted.
#include "ui/common/Rueckfragen.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "common/Meldungen.h"
#include "common/Protokoll.h"
#include "common/Wiederherstellung.h"
#include "platform/Codec.h"
#include "platform/Systemplattform.h"
#include "support/AlsNobody.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"
#include "support/qt/ScriptedDialoge.h"

namespace fs = std::filesystem;

namespace {

// Remembers the paths the test file is created at.
class MerkendePlatform : public TestPlatform {
 public:
  // Records the path and mode before delegating, so an open that the base is set to fail is
  // recorded too.
  Ergebnis Oeffnen(const AnsiString& pfad, OeffnenArt art, DateiHandle& handle) override {
    geoeffnet.push_back(pfad);
    arten.push_back(art);
    return TestPlatform::Oeffnen(pfad, art, handle);
  }
  std::vector<AnsiString> geoeffnet;
  std::vector<OeffnenArt> arten;
};

class SchreibtestTest : public ::testing::Test {
 protected:
  // Without a name, the temporary directory itself; otherwise the path of `name` below it, which
  // need not exist.
  AnsiString Verzeichnis(const std::string& name = "") const {
    return name.empty() ? dir.path().string() : dir / name;
  }
  // The expected failure text: the error number in decimal, then the directory; fehler 30 puts
  // "(Fehler-Nr. 30)" into it.
  static AnsiString Fehlertext(int fehler, const AnsiString& verzeichnis) {
    return Utf8ZuAnsi("Kein Schreibzugriff möglich!  (Fehler-Nr. ") + std::to_string(fehler) +
           Utf8ZuAnsi(
               ")  Ggf. als Administrator starten! Bitte überprüfen Sie die Schreibberechtigung "
               "folgendem Verzeichnis: ") +
           verzeichnis;
  }
  TempDir dir;
  MerkendePlatform platform;
  ScriptedDialoge dialoge;
};

TEST_F(SchreibtestTest, EmptyDirectoryText) {
  EXPECT_FALSE(SchreibzugriffTesten(platform, dialoge, "", false));
  EXPECT_EQ(dialoge.Texte(), std::vector<AnsiString>{MeldungAnsi(M::KeinVerzeichnisZumTesten)});
  EXPECT_TRUE(platform.geoeffnet.empty());
}

TEST_F(SchreibtestTest, WritableDirectoryShowsSuccessUnlessQuiet) {
  EXPECT_TRUE(SchreibzugriffTesten(platform, dialoge, Verzeichnis(), false));
  ASSERT_EQ(dialoge.Boxen().size(), 1u);
  EXPECT_EQ(dialoge.Boxen()[0].art, AufgezeichneteBox::Info);
  EXPECT_EQ(
      dialoge.Boxen()[0].text,
      Utf8ZuAnsi("Schreibzugriff wurde erfolgreich getestet!   Alles OK!\r\r(Beachten Sie bitte, "
                 "dass Sie den Schreibzugriff im Netz von einem Client-Rechner prüfen müssen!)"));
  EXPECT_TRUE(dir.Eintraege().empty()) << "test file left behind";

  // Clearing the recorded boxes lets the quiet run be checked for showing none; platform.arten is
  // not cleared, so it holds the modes of both runs.
  dialoge.Zuruecksetzen();
  EXPECT_TRUE(SchreibzugriffTesten(platform, dialoge, Verzeichnis(), true));
  EXPECT_TRUE(dialoge.Boxen().empty());
  EXPECT_TRUE(dir.Eintraege().empty());
  EXPECT_EQ(platform.arten,
            (std::vector<OeffnenArt>{OeffnenArt::NeuOderLeeren, OeffnenArt::NeuOderLeeren}));
}

TEST_F(SchreibtestTest, TrailingSeparatorIsNotDoubled) {
  // With or without a trailing separator, the test file path has exactly one separator before
  // $quendtmp.tmp.
  EXPECT_TRUE(SchreibzugriffTesten(platform, dialoge, Verzeichnis() + kTrenner, true));
  EXPECT_TRUE(SchreibzugriffTesten(platform, dialoge, Verzeichnis(), true));
  const AnsiString erwartet = Verzeichnis() + kTrenner + "$quendtmp.tmp";
  EXPECT_EQ(platform.geoeffnet, (std::vector<AnsiString>{erwartet, erwartet}));
}

TEST_F(SchreibtestTest, MissingDirectoryIsCreatedWithAllLevelsAfterYes) {
  // Three missing levels, all created after one question whose default answer is yes; the new
  // directory is left empty.
  const AnsiString tief = Verzeichnis("a/b/c");
  dialoge.AntworteJa();
  EXPECT_TRUE(SchreibzugriffTesten(platform, dialoge, tief, false));
  ASSERT_EQ(dialoge.Boxen().size(), 2u);
  EXPECT_EQ(dialoge.Boxen()[0].art, AufgezeichneteBox::Frage);
  EXPECT_EQ(dialoge.Boxen()[0].text,
            "Das Verzeichnis " + tief + " besteht nicht. Soll es nun angelegt werden?");
  EXPECT_TRUE(dialoge.Boxen()[0].jaVorgabe);
  EXPECT_EQ(dialoge.Boxen()[1].text, MeldungAnsi(M::SchreibzugriffOk));
  EXPECT_TRUE(fs::is_directory(tief));
  EXPECT_TRUE(dir.Eintraege("a/b/c").empty());
}

TEST_F(SchreibtestTest, MissingDirectoryDeclinedShowsOnlyTheQuestion) {
  dialoge.AntworteNein();
  // A declined question ends the test at once: false, no further box, nothing created.
  EXPECT_FALSE(SchreibzugriffTesten(platform, dialoge, Verzeichnis("a/b"), true));
  EXPECT_EQ(dialoge.Texte(),
            std::vector<AnsiString>{MeldungAnsi(M::VerzeichnisAnlegenFrage, {Verzeichnis("a/b")})});
  EXPECT_TRUE(dir.Eintraege().empty());
}

TEST_F(SchreibtestTest, MissingDirectoryThatCannotBeCreated) {
  // The first attempt to create a directory fails with EACCES; AntworteStandard takes the
  // question's default, yes, so creation is tried, reported as failed, and no test file is opened.
  platform.FehlerBei(Op::VerzeichnisAnlegen, 1, EACCES);
  dialoge.AntworteStandard();
  const AnsiString neu = Verzeichnis("neu");
  EXPECT_FALSE(SchreibzugriffTesten(platform, dialoge, neu, true));
  EXPECT_EQ(dialoge.Texte(),
            (std::vector<AnsiString>{
                MeldungAnsi(M::VerzeichnisAnlegenFrage, {neu}),
                "Das Verzeichnis " + neu +
                    " konnte nicht angelegt werden! Starten Sie das Programm als Administrator!"}));
  EXPECT_TRUE(platform.geoeffnet.empty());
}

TEST_F(SchreibtestTest, TestFileThatCannotBeCreatedShowsTheErrorNumberAndTheDirectory) {
  // The errno of the failed open appears as the error number in the text.
  platform.FehlerBei(Op::Oeffnen, 1, EROFS);
  EXPECT_FALSE(SchreibzugriffTesten(platform, dialoge, Verzeichnis(), false));
  EXPECT_EQ(dialoge.Texte(), std::vector<AnsiString>{Fehlertext(EROFS, Verzeichnis())});
}

// On Windows the code of "access denied" is 5, as the texts expect.
TEST_F(SchreibtestTest, ReadOnlyTestFileFailsEvenForRoot) {
  // An existing read-only test file makes the run fail; its content "alt" must survive, so it is
  // neither overwritten nor deleted.
  dir.Schreibe("$quendtmp.tmp", "alt");
  fs::permissions(dir / "$quendtmp.tmp", fs::perms::owner_read);
  EXPECT_FALSE(SchreibzugriffTesten(platform, dialoge, Verzeichnis(), true));
  // The expected number comes from Ergebnis for access denied, 5 with Windows paths and EACCES
  // otherwise, so one expectation holds on both.
  const int verweigert = Ergebnis::Aus(Fehlerart::ZugriffVerweigert).fehler;
  EXPECT_EQ(verweigert, kSystempfade == Pfadart::Windows ? 5 : EACCES);
  EXPECT_EQ(dialoge.Texte(), std::vector<AnsiString>{Fehlertext(verweigert, Verzeichnis())});
  EXPECT_EQ(dir.Lies("$quendtmp.tmp"), "alt");
}

TEST_F(SchreibtestTest, WritableTestFileIsOverwrittenAndDeleted) {
  // The existing file is spelled in upper case; the directory must still end up empty.
  dir.Schreibe("$QUENDTMP.TMP", "alt");
  EXPECT_TRUE(SchreibzugriffTesten(platform, dialoge, Verzeichnis(), true));
  EXPECT_TRUE(dir.Eintraege().empty());
}

TEST_F(SchreibtestTest, CloseAndDeleteErrorsAreIgnored) {
  // Failures closing or deleting the test file do not change the success result or its box.
  platform.FehlerBei(Op::Schliessen, 1, EIO);
  platform.FehlerBei(Op::Loeschen, 1, EBUSY);
  EXPECT_TRUE(SchreibzugriffTesten(platform, dialoge, Verzeichnis(), false));
  EXPECT_EQ(dialoge.Texte(), std::vector<AnsiString>{MeldungAnsi(M::SchreibzugriffOk)});
}

// A real "access denied": the test runs as user nobody in a directory only
// root may write to (as root the privileges are dropped in a child process).
TEST_F(SchreibtestTest, DirectoryWithoutWriteRightAsUnprivilegedUser) {
#ifdef _WIN32
  GTEST_SKIP() << "a directory without write right needs a deny ACL; the read-only attribute of "
                  "a directory does not stop creating files in it (the Windows twin with code 5 "
                  "is ReadOnlyTestFileFailsEvenForRoot)";
#else
  // The parent stays reachable for others, and gesperrt has no write bit for anyone, so an
  // unprivileged user can enter it but cannot create the test file.
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  fs::create_directory(dir / "gesperrt");
  fs::permissions(dir / "gesperrt", fs::perms::owner_read | fs::perms::owner_exec |
                                        fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
  const AnsiString gesperrt = Verzeichnis("gesperrt");

  // The first byte tells whether the test passed, the texts of the boxes follow.
  const std::optional<std::string> gelesen = AlsNobody([&] {
    // A real Systemplattform lets the operating system's permissions decide, not scripted
    // failures.
    Systemplattform echt;
    ScriptedDialoge aufzeichnung;
    std::string antwort = SchreibzugriffTesten(echt, aufzeichnung, gesperrt, false) ? "1" : "0";
    for (const auto& t : aufzeichnung.Texte()) antwort += t + '\x1e';
    return antwort;
  });
  // An empty result means the privileges could not be dropped.
  ASSERT_TRUE(gelesen) << "could not drop privileges";
  ASSERT_EQ(gelesen->substr(0, 1), "0") << "the test passed";
  // Exactly one box text with its 0x1E separator: the failure text with EACCES.
  EXPECT_EQ(gelesen->substr(1), Fehlertext(EACCES, gesperrt) + '\x1e');
  EXPECT_TRUE(dir.Eintraege("gesperrt").empty());
#endif
}

}  // namespace

namespace {

TEST(ProtokollfehlerTest, AFailedLogIsShownOnceInAnErrorBox) {
  TempDir tmp;
  TestPlatform platform;
  // The log's error state is reached through static calls and outlives this test, so it is reset
  // before and after.
  Protokoll::FehlerZuruecksetzen();
  // The application-data folder is a file: nothing can be made below it.
  tmp.Schreibe("appdata", "x");
  // Anwendungsdaten points at a file, so the log folder below it cannot be created and writing the
  // log fails.
  platform.SetzeAnwendungsdaten(tmp.ansi() + "appdata");
  Protokoll::KlassenordnerAngelegt(platform, "/x");
  ScriptedDialoge dialoge;
  ProtokollfehlerMelden(dialoge);
  ProtokollfehlerMelden(dialoge);
  ASSERT_EQ(dialoge.Boxen().size(), 1u);
  EXPECT_EQ(dialoge.Boxen()[0].art, AufgezeichneteBox::Fehler);
  // rfind with position 0 only matches at the start, so this checks that the box text begins with
  // the message naming appdata/QuendalNetzwerk/protokoll.txt; more text may follow.
  EXPECT_EQ(
      dialoge.Boxen()[0].text.rfind(MeldungAnsi(T::ProtokollNichtGeschrieben,
                                                {tmp.ansi() + "appdata" + kTrenner +
                                                 "QuendalNetzwerk" + kTrenner + "protokoll.txt"}),
                                    0),
      0u);
  Protokoll::FehlerZuruecksetzen();
}

}  // namespace
