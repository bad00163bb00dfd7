#include "students/Schuelerverwaltung.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "common/Meldungen.h"
#include "common/Wiederherstellung.h"
#include "platform/Codec.h"
#include "platform/Systemplattform.h"
#include "students/Schuelerdatei.h"
#include "support/Fehlerpruefung.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

namespace fs = std::filesystem;
using Namen = std::vector<std::string>;

class SchuelerverwaltungTest : public ::testing::Test {
 protected:
  TempDir dir;
  TestPlatform platform;
};

// ---- Listing ----------------------------------------------------------------

TEST_F(SchuelerverwaltungTest, ListsStudentFilesSortedIgnoringCase) {
  for (const char* datei : {"ben.lzk", "Anna.LZK", "notes.txt", ".versteckt.Lzk", "zora.lzK",
                            "Bert.LZK", "x.lzk.bak", "\xC4rger.lzk", "klasse.txt"})
    dir.Schreibe(AnsiZuUtf8(datei), "x");
  fs::create_directory(dir.path() / "1a.LZK");
  EXPECT_EQ(SchuelerNamenLesen(platform, dir.ansi()),
            (Namen{".versteckt", "Anna", "ben", "Bert", "zora", "\xC4rger"}));
  // Without a final separator, and a missing directory.
  EXPECT_EQ(SchuelerNamenLesen(platform, dir.path().string()).size(), 6u);
  EXPECT_TRUE(SchuelerNamenLesen(platform, dir.ansi() + "fehlt/").empty());
}

TEST_F(SchuelerverwaltungTest, SortsManyNamesWithSharedPrefixes) {
  // Names that agree in long prefixes, differ only in case, or only after
  // their first eight differing characters.
  std::vector<std::string> namen = {"Schueler", "schueler 1", "Schueler 1x", "SCHUELER 10"};
  Zufall zufall(8);
  const std::string zeichen = Utf8ZuAnsi("aAbBzZ 09-äÄ_");
  // Letter case ignored as Windows does: "ä" is "Ä" too.
  const auto gefaltet = [](const std::string& n) {
    std::string g = GrossAscii(n);
    std::replace(g.begin(), g.end(), '\xE4', '\xC4');
    return g;
  };
  while (namen.size() < 400) {
    std::string name = zufall.Ganzzahl(2) ? "Schueler " : "schueler ";
    const int laenge = 1 + zufall.Ganzzahl(14);
    for (int i = 0; i < laenge; ++i)
      name.push_back(
          zeichen[static_cast<std::size_t>(zufall.Ganzzahl(static_cast<int>(zeichen.size())))]);
    // A Windows disk holds only one of names that differ in case alone.
    const auto gleich = [&](const std::string& n) {
      return kSystempfade != Pfadart::Windows ? n == name : gefaltet(n) == gefaltet(name);
    };
    if (std::none_of(namen.begin(), namen.end(), gleich)) namen.push_back(name);
  }
  for (const std::string& n : namen) dir.Schreibe(AnsiZuUtf8(n) + ".lzk", "");
  std::sort(namen.begin(), namen.end(), [&](const std::string& a, const std::string& b) {
    const std::string ga = gefaltet(a), gb = gefaltet(b);
    return ga != gb ? ga < gb : a < b;
  });
  EXPECT_EQ(SchuelerNamenLesen(platform, dir.ansi()), namen);
}

// ---- Deleting ---------------------------------------------------------------

TEST_F(SchuelerverwaltungTest, DeletesInAnyCaseAndReportsFailure) {
  dir.Schreibe("Anna.LZK", "x");
  dir.Schreibe("Ben.lzk", "x");
  dir.Schreibe("Nur.lzk", "x");
  fs::permissions(dir.path() / "Nur.lzk", fs::perms::owner_read | fs::perms::group_read);
  EXPECT_TRUE(SchuelerdateiLoeschen(platform, dir.ansi(), "Anna"));
  EXPECT_FALSE(SchuelerdateiLoeschen(platform, dir.ansi(), "Anna")) << "gone already";
  EXPECT_FALSE(SchuelerdateiLoeschen(platform, dir.ansi(), "Nur")) << "read-only";
  platform.FehlerBei(Op::Loeschen, 1, EBUSY);
  EXPECT_FALSE(SchuelerdateiLoeschen(platform, dir.ansi(), "Ben"));
  EXPECT_EQ(dir.Eintraege(), (Namen{"Ben.lzk", "Nur.lzk"}));
}

#ifndef _WIN32
// A link (also a dangling one) or a FIFO under a student's name is removed
// itself; what a link points to stays unread and untouched.
TEST_F(SchuelerverwaltungTest, DeletingALinkOrFifoRemovesTheEntryItself) {
  dir.Schreibe("geheim.txt", "GEHEIM");
  fs::create_directory(dir.path() / "7a");
  fs::create_symlink(dir.path() / "geheim.txt", dir.path() / "7a/Evil.lzk");
  fs::create_symlink(dir.path() / "fehlt", dir.path() / "7a/Weg.LZK");
  ASSERT_EQ(mkfifo((dir.path() / "7a/X.lzk").c_str(), 0666), 0);
  for (const char* name : {"Evil", "Weg", "X"}) {
    AnsiString meldung;
    EXPECT_TRUE(SchuelerdateiLoeschen(platform, dir.ansi() + "7a", name, &meldung)) << meldung;
  }
  EXPECT_TRUE(dir.Eintraege("7a").empty());
  EXPECT_EQ(dir.Lies("geheim.txt"), "GEHEIM");
  EXPECT_TRUE(SicherungenLesen(platform).empty());
}
#endif

TEST_F(SchuelerverwaltungTest, DeleteNeverLeavesTheDirectory) {
  fs::create_directory(dir.path() / "1a");
  dir.Schreibe("Anna.lzk", "x");
  EXPECT_FALSE(SchuelerdateiLoeschen(platform, dir.ansi() + "1a/", "../Anna"));
  EXPECT_TRUE(dir.Existiert("Anna.lzk"));
}

// ---- Renaming ---------------------------------------------------------------

TEST(SchuelerverwaltungEingabe, CleansTheRenameInput) {
  EXPECT_EQ(UmbenennEingabeBereinigen("  Anna   Maria  "), "Anna Maria");
  EXPECT_EQ(UmbenennEingabeBereinigen("\t\r\nAnna\x01"), "Anna");
  EXPECT_EQ(UmbenennEingabeBereinigen("   "), "");
  EXPECT_EQ(UmbenennEingabeBereinigen("Anna\tMaria"), "Anna\tMaria") << "only blanks inside";
}

TEST_F(SchuelerverwaltungTest, RenameChecksInOrder) {
  const std::string anna = "Anna-Inhalt";
  dir.Schreibe("Anna.lzk", anna);
  dir.Schreibe("ben.lzk", "Ben-Inhalt");
  const std::string lang43(43, 'x');
  struct Fall {
    std::string neu;
    Umbenennergebnis ergebnis;
    const char* warum;
  } faelle[] = {
      {"", Umbenennergebnis::unveraendert, "empty"},
      {"Anna", Umbenennergebnis::unveraendert, "unchanged"},
      {"ANNA", Umbenennergebnis::unveraendert, "only the case differs"},
      {lang43, Umbenennergebnis::zuLang, "43 characters"},
      {lang43.substr(0, 40) + "a:b", Umbenennergebnis::zuLang, "length before characters"},
      {"a/b", Umbenennergebnis::ungueltig, "slash"},
      {"a\\b", Umbenennergebnis::ungueltig, "backslash"},
      {"C:Anna", Umbenennergebnis::ungueltig, "colon"},
      {"..\\ben", Umbenennergebnis::ungueltig, "separator before existence"},
      {std::string("An\0na", 5), Umbenennergebnis::ungueltig, "NUL byte"},
      {"ben", Umbenennergebnis::vorhanden, "exists"},
      {"BEN", Umbenennergebnis::vorhanden, "exists in another case"},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(SchuelerdateiUmbenennen(platform, dir.ansi(), "Anna", f.neu), f.ergebnis) << f.warum;
  EXPECT_EQ(dir.Eintraege(), (Namen{"Anna.lzk", "ben.lzk"}));

  const std::string lang42(42, 'y');
  ASSERT_EQ(SchuelerdateiUmbenennen(platform, dir.path().string(), "Anna", lang42),
            Umbenennergebnis::umbenannt);
  ASSERT_EQ(SchuelerdateiUmbenennen(platform, dir.ansi(), lang42, "Anna Maria"),
            Umbenennergebnis::umbenannt);
  EXPECT_EQ(dir.Eintraege(), (Namen{"Anna Maria.LZK", "ben.lzk"}));
  EXPECT_EQ(dir.Lies("Anna Maria.LZK"), anna) << "only the name changes";
}

TEST_F(SchuelerverwaltungTest, RenameFailures) {
  dir.Schreibe("Anna.lzk", "x");
  platform.FehlerBei(Op::Umbenennen, 1, EBUSY);
  EXPECT_EQ(SchuelerdateiUmbenennen(platform, dir.ansi(), "Anna", "Anne"),
            Umbenennergebnis::fehlgeschlagen);
  EXPECT_EQ(SchuelerdateiUmbenennen(platform, dir.ansi(), "Fehlt", "Anne"),
            Umbenennergebnis::fehlgeschlagen);
  EXPECT_EQ(dir.Eintraege(), Namen{"Anna.lzk"});
  // A read-only file can still be renamed.
  fs::permissions(dir.path() / "Anna.lzk", fs::perms::owner_read);
  EXPECT_EQ(SchuelerdateiUmbenennen(platform, dir.ansi(), "Anna", "Anne"),
            Umbenennergebnis::umbenannt);
}

// ---- Cleaning names ---------------------------------------------------------

TEST(SchuelerverwaltungBereinigen, CleaningTable) {
  std::string alleBytes;
  for (int c = 1; c < 256; ++c) alleBytes.push_back(static_cast<char>(c));
  struct Fall {
    std::string zeile;
    std::string name;
    const char* warum;
  } faelle[] = {
      {"Anna", "Anna", "plain"},
      {"  Anna  ", "Anna", "trimmed"},
      {"Dr. Anna-Lena O'Neill", "Dr Anna-Lena O'Neill", "full stop"},
      {"Anna/Ben", "Anna Ben", "slash"},
      {"Anna\tBen", "Anna Ben", "tab"},
      {"Anna \t \x01 Ben", "Anna Ben", "control characters and blanks make one blank"},
      {"!$*,./:;<>?[\\]^{|}\xA7\xB0", "", "each of the twenty characters"},
      {"a!b$c*d,e.f/g:h;i<j>k?l[m\\n]o^p{q|r}s\xA7t\xB0u",
       "a b c d e f g h i j k l m n o p q r s t u", "each of the twenty becomes a blank"},
      {"\"#&'()-_\xE4\xF6\xFC\xDF\xC9", "\"#&'()-_\xE4\xF6\xFC\xDF\xC9", "characters that stay"},
      {"A\x1E"
       "B\x1F"
       "C",
       "A\x1E"
       "B\x1F"
       "C",
       "codes 30 and 31 stay inside"},
      {"\x1E"
       "Anna\x1F",
       "Anna", "but go at the ends"},
      {std::string(50, 'L'), std::string(42, 'L'), "cut to 42"},
      {std::string(41, 'L') + " Mustermann", std::string(41, 'L') + " ", "a final blank stays"},
      {std::string(10000, 'k'), std::string(42, 'k'), "10,000 characters"},
      {"/\\/:\\", "", "only separators"},
      {"", "", "empty"},
      {std::string("A\0B", 3), "A B", "NUL"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(SchuelerNameBereinigen(f.zeile), f.name) << f.warum;

  const std::string binaer = SchuelerNameBereinigen(alleBytes);
  EXPECT_LE(binaer.size(), 42u);
  EXPECT_EQ(binaer.find_first_of(std::string("/\\:.\0", 5)), std::string::npos);
  for (char c : binaer) EXPECT_GE(static_cast<unsigned char>(c), 30);
}

// ---- Creating the files of a list -------------------------------------------

TEST_F(SchuelerverwaltungTest, CreatesEachNameOnce) {
  dir.Schreibe("ALT.LZK", "alt");
  dir.Schreibe("bestand.lzk", "bestand");
  const AnlegeZaehler z =
      SchuelerdateienAnlegen(platform, dir.path().string(),
                             {"Dr. Anna-Lena O'Neill", "", "   ", "Anna/Ben", "anna ben", "alt",
                              "Bestand", "Neu", "!!!", std::string(50, 'L')});
  EXPECT_EQ(z.angelegt, 4);
  EXPECT_EQ(z.fehlgeschlagen, 0);
  EXPECT_EQ(dir.Eintraege(), (Namen{"ALT.LZK", "Anna Ben.lzk", "Dr Anna-Lena O'Neill.lzk",
                                    std::string(42, 'L') + ".lzk", "Neu.lzk", "bestand.lzk"}));
  EXPECT_EQ(dir.Lies("ALT.LZK"), "alt");
  EXPECT_EQ(dir.Lies("bestand.lzk"), "bestand");
  EXPECT_EQ(dir.Lies("Neu.lzk").size(), 3u + 78);
  EXPECT_EQ(AnlegeMeldung(z), Utf8ZuAnsi("4 neue Schülerdatei(en) wurden angelegt!"));
}

TEST_F(SchuelerverwaltungTest, ListsTheDirectoryOnceForALongList) {
  std::vector<std::string> zeilen;
  for (int i = 0; i < 150; ++i) zeilen.push_back("Schueler " + std::to_string(i));
  const int vorher = platform.Aufrufe(Op::Auflisten);
  const AnlegeZaehler z = SchuelerdateienAnlegen(platform, dir.ansi(), zeilen);
  EXPECT_EQ(z.angelegt, 150);
  // Once before creating, once after it to look for case twins made meanwhile.
  EXPECT_EQ(platform.Aufrufe(Op::Auflisten) - vorher, 2);
  EXPECT_EQ(dir.Eintraege().size(), 150u);
}

TEST_F(SchuelerverwaltungTest, FileAppearingAfterTheListingIsPassedOver) {
  // Someone else was quicker with "Ben".
  platform.FehlerBei(Op::Oeffnen, 2, Fehlernummer(Fehlerart::Vorhanden));
  const AnlegeZaehler z = SchuelerdateienAnlegen(platform, dir.ansi(), {"Anna", "Ben", "Cem"});
  EXPECT_EQ(z.angelegt, 2);
  EXPECT_EQ(z.fehlgeschlagen, 0);
  EXPECT_EQ(AnlegeMeldung(z), Utf8ZuAnsi("2 neue Schülerdatei(en) wurden angelegt!"));
}

TEST_F(SchuelerverwaltungTest, FailuresAreCountedAndTheRestGoesOn) {
  platform.FehlerBei(Op::Oeffnen, 1, EACCES);
  AnlegeZaehler z = SchuelerdateienAnlegen(platform, dir.ansi(), {"Anna", "Ben"});
  EXPECT_EQ(z.angelegt, 1);
  EXPECT_EQ(z.fehlgeschlagen, 1);
  EXPECT_EQ(
      AnlegeMeldung(z),
      Utf8ZuAnsi("Bei 1 Datei(en) traten Fehler auf! 1 neue Schülerdatei(en) wurden angelegt!"));

  z = SchuelerdateienAnlegen(platform, dir.ansi() + "fehlt/", {"A", "B", "C"});
  EXPECT_EQ(z.angelegt, 0);
  EXPECT_EQ(z.fehlgeschlagen, 3);
  EXPECT_EQ(
      AnlegeMeldung(z),
      Utf8ZuAnsi("Bei 3 Datei(en) traten Fehler auf! 0 neue Schülerdatei(en) wurden angelegt!"));
  EXPECT_EQ(AnlegeMeldung(AnlegeZaehler{}), Utf8ZuAnsi("0 neue Schülerdatei(en) wurden angelegt!"));
}

// The test double with two hooks, so a test can plant or change a file at
// exactly one moment of a batch: before each Oeffnen (given its path) and
// before each listing (given its number, 1 = the first).
class EingriffPlatform : public TestPlatform {
 public:
  std::function<void(const AnsiString& pfad)> vorOeffnen;
  std::function<void(int nummer)> vorAuflisten;

  Ergebnis Oeffnen(const AnsiString& pfad, OeffnenArt art, DateiHandle& handle) override {
    if (vorOeffnen) vorOeffnen(pfad);
    return TestPlatform::Oeffnen(pfad, art, handle);
  }
  Ergebnis Auflisten(const AnsiString& pfad,
                     const std::function<void(const Verzeichniseintrag&)>& besuch) override {
    if (vorAuflisten) vorAuflisten(Aufrufe(Op::Auflisten) + 1);
    return TestPlatform::Auflisten(pfad, besuch);
  }
};

// Someone else (another window, or a learning program) creates a case twin
// of "Ben" after the batch has listed the directory and before it creates
// "Ben.lzk". The batch's own file gives way, whichever twin sorts first,
// unless it can't or must not be removed, or another window decides.
TEST_F(SchuelerverwaltungTest, OwnFileGivesWayToACaseTwinMadeMeanwhile) {
  if (kSystempfade == Pfadart::Windows)
    GTEST_SKIP() << "a Windows disk cannot hold two names that differ in case only, so no case "
                    "twin can appear there";
  static const std::string kMarkeBen = ".BEN.LZK.anlegen";
  const std::string fremd = "made by someone else";
  struct Fall {
    const char* warum;
    std::string zwilling;
    std::function<void(EingriffPlatform&, const TempDir&)> ruesten;
    int angelegt;
    Namen bleiben;
  } faelle[] = {
      {"a twin that sorts first", "BEN.lzk", nullptr, 1, {"Anna.lzk", "BEN.lzk"}},
      {"a twin that sorts last", "ben.lzk", nullptr, 1, {"Anna.lzk", "ben.lzk"}},
      {"a learning program wrote to our file before the decision",
       "BEN.lzk",
       [](EingriffPlatform& p, const TempDir& d) {
         p.vorAuflisten = [&d](int nummer) {
           if (nummer == 3) d.Schreibe("Ben.lzk", d.Lies("Ben.lzk") + "1o t{Lesen}\r\n");
         };
       },
       2,
       {"Anna.lzk", "BEN.lzk", "Ben.lzk"}},
      {"the other window has given way before the decision",
       "ben.lzk",
       [](EingriffPlatform& p, const TempDir& d) {
         p.vorAuflisten = [&d](int nummer) {
           if (nummer == 3) fs::remove(d.path() / "ben.lzk");
         };
       },
       2,
       {"Anna.lzk", "Ben.lzk"}},
      // The mark by which a window claims the decision on a name: the window
      // holding it finds our file and gives way itself.
      {"another window decides this name",
       "BEN.lzk",
       [](EingriffPlatform&, const TempDir& d) { d.Schreibe(kMarkeBen, ""); },
       2,
       {kMarkeBen, "Anna.lzk", "BEN.lzk", "Ben.lzk"}},
      {"a mark left long ago by a window that died",
       "BEN.lzk",
       [](EingriffPlatform&, const TempDir& d) {
         d.Schreibe(kMarkeBen, "");
         fs::last_write_time(d.path() / kMarkeBen,
                             fs::file_time_type::clock::now() - std::chrono::hours(1));
       },
       1,
       {"Anna.lzk", "BEN.lzk"}},
      {"our file cannot be removed",
       "ben.lzk",
       [](EingriffPlatform& p, const TempDir&) { p.FehlerBei(Op::Loeschen, 1, EACCES); },
       2,
       {"Anna.lzk", "Ben.lzk", "ben.lzk"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.warum);
    TempDir d;
    EingriffPlatform p;
    p.vorOeffnen = [&](const AnsiString& pfad) {
      if (pfad == d.ansi() + "Ben.lzk") d.Schreibe(f.zwilling, fremd);
    };
    if (f.ruesten) f.ruesten(p, d);
    const AnlegeZaehler z = SchuelerdateienAnlegen(p, d.ansi(), {"Anna", "Ben"});
    EXPECT_EQ(z.angelegt, f.angelegt);
    EXPECT_EQ(z.fehlgeschlagen, 0);
    EXPECT_EQ(d.Eintraege(), f.bleiben);  // no mark left behind either
    if (d.Existiert(f.zwilling)) {
      EXPECT_EQ(d.Lies(f.zwilling), fremd);
    }
  }
}

// Runs SchuelerdateienAnlegen once per list, each on a thread of its own
// with its own platform, all released at the same moment (as two windows on
// two machines sharing the directory); answers their counts in list order.
std::vector<AnlegeZaehler> GleichzeitigAnlegen(const AnsiString& pfad,
                                               const std::vector<Namen>& listen) {
  // The start gate: every thread waits until all are ready.
  std::mutex m;
  std::condition_variable alleBereit;
  std::size_t bereit = 0;
  std::vector<AnlegeZaehler> zaehler(listen.size(), AnlegeZaehler{-1, -1});
  std::vector<std::thread> laeufe;
  for (std::size_t i = 0; i < listen.size(); ++i)
    laeufe.emplace_back([&, i] {
      Systemplattform eigene;
      {
        std::unique_lock<std::mutex> sperre(m);
        if (++bereit == listen.size()) alleBereit.notify_all();
        alleBereit.wait(sperre, [&] { return bereit == listen.size(); });
      }
      zaehler[i] = SchuelerdateienAnlegen(eigene, pfad, listen[i]);
    });
  for (std::thread& t : laeufe) t.join();
  return zaehler;
}

// Two windows create the same 200 names at the same moment: every file is
// created by exactly one of them and holds exactly one header.
TEST_F(SchuelerverwaltungTest, ConcurrentCreatorsNeverOverwrite) {
  std::vector<std::string> zeilen;
  for (int i = 0; i < 200; ++i) zeilen.push_back("Kind " + std::to_string(i));

  const std::vector<AnlegeZaehler> z = GleichzeitigAnlegen(dir.ansi(), {zeilen, zeilen});
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0].fehlgeschlagen, 0);
  EXPECT_EQ(z[1].fehlgeschlagen, 0);
  EXPECT_EQ(z[0].angelegt + z[1].angelegt, 200);
  ASSERT_EQ(dir.Eintraege().size(), 200u);
  for (const std::string& name : zeilen) {
    const std::string bytes = dir.Lies(name + ".lzk");
    ASSERT_EQ(bytes.size(), name.size() + 78) << name;
    EXPECT_EQ(KopfFeld(ZeileEntschluesseln(bytes.substr(0, bytes.size() - 2)), 'n'), name);
  }
}

// Two windows create the same 300 names at the same moment, the second list
// with two thirds of them in another letter case. Each lists the directory
// before it starts, so each creates names the other made meanwhile in
// another case. In the end every name has exactly one file (ignoring case),
// complete and as it was written, and the two windows' "created" counts add
// up to the files there are. Several rounds, as the interleaving varies.
TEST_F(SchuelerverwaltungTest, ConcurrentBatchesLeaveNoCaseTwins) {
  const auto klein = [](std::string text) {
    for (char& c : text)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return text;
  };
  Namen erste, zweite;
  for (int i = 0; i < 300; ++i) {
    const std::string name = "Kind Nr " + std::to_string(i);
    erste.push_back(name);
    zweite.push_back(i % 3 == 0 ? name : i % 3 == 1 ? GrossAscii(name) : klein(name));
  }
  for (int runde = 0; runde < 8 && !HasFailure(); ++runde) {
    SCOPED_TRACE("round " + std::to_string(runde));
    TempDir frisch;
    const std::vector<AnlegeZaehler> z = GleichzeitigAnlegen(frisch.ansi(), {erste, zweite});
    ASSERT_EQ(z.size(), 2u);
    const Namen dateien = frisch.Eintraege();
    std::set<std::string> namen;
    for (const std::string& datei : dateien) {
      ASSERT_TRUE(EndetOhneFall(datei, ".lzk")) << datei << " left behind";
      EXPECT_TRUE(namen.insert(GrossAscii(datei)).second) << "a case twin: " << datei;
      const std::string name = datei.substr(0, datei.size() - 4);
      const std::string bytes = frisch.Lies(datei);
      ASSERT_EQ(bytes.size(), name.size() + 78) << datei;
      const AnsiString kopf = ZeileEntschluesseln(bytes.substr(0, bytes.size() - 2));
      EXPECT_EQ(kopf.substr(0, 10), "0o-QND-LZK") << datei;
      EXPECT_EQ(KopfFeld(kopf, 'n'), name);
    }
    EXPECT_EQ(namen.size(), 300u);
    EXPECT_EQ(z[0].fehlgeschlagen + z[1].fehlgeschlagen, 0);
    EXPECT_EQ(z[0].angelegt + z[1].angelegt, static_cast<int>(dateien.size()));
  }
}

// ---- klasse.txt ---------------------------------------------------------------

TEST_F(SchuelerverwaltungTest, KlasseTxtLineBreaks) {
  struct Fall {
    std::string text;
    std::string bytes;
    const char* warum;
  } faelle[] = {
      {"Anna\nBen\nCem", "Anna\r\nBen\r\nCem", "no break after the last line"},
      {"Anna\nBen\n", "Anna\r\nBen\r\n", "a final break"},
      {"", "", "empty list, empty file"},
      {"\n\n", "\r\n\r\n", "empty lines"},
      {"J\xC3\xBCrgen\n\xE2\x82\xAC\n\xE6\x97\xA5", "J\xFCrgen\r\n\x80\r\n?", "Windows-1252"},
      {"A\r\nB\rC", "A\r\nB\r\nC", "CR LF and CR in the text are breaks too"},
  };
  for (const Fall& f : faelle) {
    ASSERT_TRUE(KlasseTxtSchreiben(platform, dir.ansi(), Klassentext{f.text, TextKodierung::Ansi}))
        << f.warum;
    EXPECT_EQ(dir.Lies("klasse.txt"), f.bytes) << f.warum;
  }
}

TEST_F(SchuelerverwaltungTest, KlasseTxtKeepsEncodingAndMark) {
  struct Fall {
    std::string datei;
    TextKodierung kodierung;
    std::string text;
    bool kanonisch;  // saving gives back the very bytes
  } faelle[] = {
      {"J\xFCrgen\r\nBen", TextKodierung::Ansi, "J\xC3\xBCrgen\nBen", true},
      {"\xEF\xBB\xBFJ\xC3\xBCrgen\r\n\xE6\x97\xA5\r\n", TextKodierung::Utf8,
       "J\xC3\xBCrgen\n\xE6\x97\xA5\n", true},
      {std::string("\xFF\xFE"
                   "A\0\r\0\n\0\xE5\x65",
                   10),
       TextKodierung::Utf16LE, "A\n\xE6\x97\xA5", true},
      {std::string("\xFE\xFF\0A\0\r\0B", 8), TextKodierung::Utf16BE, "A\nB", false},
      {"\xEF\xBB\xBF", TextKodierung::Utf8, "", true},
      {"A\rB\nC\r\n\r", TextKodierung::Ansi, "A\nB\nC\n\n", false},
  };
  for (const Fall& f : faelle) {
    dir.Schreibe("Klasse.TXT", f.datei);
    const auto gelesen = KlasseTxtLesen(platform, dir.path().string());
    ASSERT_TRUE(gelesen.has_value());
    EXPECT_EQ(gelesen->text, f.text);
    EXPECT_EQ(gelesen->kodierung, f.kodierung);
    ASSERT_TRUE(KlasseTxtSchreiben(platform, dir.ansi(), *gelesen));
    const std::string erste = dir.Lies("Klasse.TXT");
    if (f.kanonisch) {
      EXPECT_EQ(erste, f.datei);
    }
    // Loading what was saved and saving it again changes no byte.
    ASSERT_TRUE(KlasseTxtSchreiben(platform, dir.ansi(), *KlasseTxtLesen(platform, dir.ansi())));
    EXPECT_EQ(dir.Lies("Klasse.TXT"), erste);
    EXPECT_EQ(dir.Eintraege(), Namen{"Klasse.TXT"}) << "replaced under its own name";
  }
  EXPECT_EQ(dir.Lies("Klasse.TXT"), "A\r\nB\r\nC\r\n\r\n");
}

TEST_F(SchuelerverwaltungTest, KlasseTxtFailures) {
  EXPECT_FALSE(KlasseTxtLesen(platform, dir.ansi()).has_value());
  dir.Schreibe("klasse.txt", "Alt\r\n");
  platform.FehlerBei(Op::DateiLesen, 1, EACCES);
  EXPECT_FALSE(KlasseTxtLesen(platform, dir.ansi()).has_value());
  platform.FehlerBei(Op::Ersetzen, 1, EACCES);
  const Ergebnis e = KlasseTxtSchreiben(platform, dir.ansi(), Klassentext{"Neu", {}});
  EXPECT_EQ(e.fehler, EACCES);
  EXPECT_EQ(dir.Eintraege(), Namen{"klasse.txt"});
  EXPECT_EQ(dir.Lies("klasse.txt"), "Alt\r\n");
}

// klasse.txt lies among the student data: a link or a FIFO in its place is
// not read (the window then starts with an empty list).
TEST_F(SchuelerverwaltungTest, KlasseTxtIsReadOnlyAsARegularFile) {
#ifdef _WIN32
  GTEST_SKIP() << "no FIFOs or symbolic links on a Windows disk";
#else
  dir.Schreibe("geheim.txt", "Geheim\r\n");
  ASSERT_EQ(symlink((dir / "geheim.txt").c_str(), (dir / "klasse.txt").c_str()), 0);
  EXPECT_FALSE(KlasseTxtLesen(platform, dir.ansi()).has_value());
  std::filesystem::remove(dir / "klasse.txt");
  ASSERT_EQ(mkfifo((dir / "klasse.txt").c_str(), 0666), 0);
  EXPECT_FALSE(KlasseTxtLesen(platform, dir.ansi()).has_value());
#endif
}

// ---- Names on disk that are no valid text or lack a Windows-1252 form ------
// They are listed apart and reached by exactly their own name.

class FremdeDateinamenTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    GTEST_SKIP() << "a Windows disk holds neither names that are no valid text nor \"?\" (a "
                    "name without a 1252 form: PlatformTest.NamesOutside1252AreShown...)";
#endif
    // "\xFF" is no valid UTF-8; "?" is a real question mark; the Polish
    // letter has no Windows-1252 form.
    for (const char* name : {"\xFF.lzk", "?.lzk", "\xC5\x81ukasz.lzk"}) {
      Systemplattform echt;
      ASSERT_EQ(SchuelerdateiExklusivAnlegen(echt, dir.ansi(), "x"), Anlegeergebnis::angelegt);
      std::filesystem::rename(dir / "x.lzk", dir / name);
    }
  }
  TempDir dir;
  TestPlatform platform;
};

TEST_F(FremdeDateinamenTest, EachNameIsListedApartAndShownApart) {
  const std::vector<AnsiString> namen = SchuelerNamenLesen(platform, dir.ansi());
  ASSERT_EQ(namen.size(), 3u);
  std::vector<std::string> gezeigt;
  for (const AnsiString& n : namen) gezeigt.push_back(AnsiZuAnzeige(n));
  std::sort(gezeigt.begin(), gezeigt.end());
  EXPECT_EQ(gezeigt, (Namen{"?", "Łukasz", "\uFFFD"}));
}

TEST_F(FremdeDateinamenTest, ActionsReachExactlyTheListedFile) {
  const std::vector<AnsiString> namen = SchuelerNamenLesen(platform, dir.ansi());
  const auto name = [&](const std::string& gezeigt) {
    for (const AnsiString& n : namen)
      if (AnsiZuAnzeige(n) == gezeigt) return n;
    return AnsiString("<fehlt>");
  };
  // The summary of each is read from its own file.
  for (const char* gezeigt : {"\uFFFD", "Łukasz", "?"}) {
    const std::vector<AnsiString> info = SchuelerInfoLesen(platform, dir.ansi(), name(gezeigt));
    ASSERT_EQ(info.size(), 9u) << gezeigt;
    EXPECT_EQ(info[4], "        Aktueller Name:  " + name(gezeigt));
  }

  EXPECT_EQ(SchuelerdateiUmbenennen(platform, dir.ansi(), name("Łukasz"), "Lukas"),
            Umbenennergebnis::umbenannt);
  ASSERT_TRUE(SchuelerdateiLoeschen(platform, dir.ansi(), name("\uFFFD")));
  EXPECT_EQ(dir.Eintraege(), (Namen{"?.lzk", "Lukas.LZK"}));
  ASSERT_TRUE(SchuelerdateiLoeschen(platform, dir.ansi(), name("?")));
  EXPECT_EQ(dir.Eintraege(), Namen{"Lukas.LZK"});
}

}  // namespace
