/*
 * Exercises Systemplattform, the real file-system implementation, inside a fresh temporary
 * directory per test. The tests cover name lookup that ignores case in every component, and
 * conversion of names between Windows-1252 and the disk's UTF-8. They also cover the open modes,
 * rename and replace rules, read-only handling, copying permissions, times and status onto an open
 * handle, listing, creating directories, bounded reads and the answers taken from the environment.
 * The fixture's helpers go through the platform itself, so the lookup under test is also used to
 * set up and read back. Parts that depend on the system are chosen by _WIN32. Where root would
 * bypass permissions, the check is rerun through AlsNobody and its string answer compared.
 */
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "common/Lesegrenzen.h"
#include "platform/Codec.h"
#include "platform/SicherSchreiben.h"
#include "platform/Systemplattform.h"
#include "support/AlsNobody.h"
#include "support/Dateiattribute.h"
#include "support/Fehlerpruefung.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own directory and platform object; P builds the full path from the
// directory's Windows-1252 form.
class PlatformTest : public ::testing::Test {
 protected:
  // Full path of `name` in the temporary directory, as the operations pass it.
  AnsiString P(const std::string& name) const { return dir.ansi() + name; }
  // A failed read returns "<n>" with the error number instead of content, so a single EXPECT_EQ
  // covers both a hit and a miss. Example: a missing file reads as "<" plus NichtGefunden's number
  // plus ">".
  std::string Lies(const AnsiString& name) {
    std::string inhalt;
    const Ergebnis e = platform.DateiLesen(P(name), inhalt, Lesegrenze::kSchuelerdatei);
    return e ? inhalt : "<" + std::to_string(e.fehler) + ">";
  }
#ifndef _WIN32
  // lstat, so a link reports its own mode, not its target's; 07777 keeps the set-id and sticky
  // bits besides rwx.
  mode_t Modus(const std::string& name) const { struct stat st { };
    lstat((dir / name).c_str(), &st);
    return st.st_mode & 07777;
  }
#endif
  // Requires the whole content to go out in one write call and be synced. An ASSERT failure here
  // ends only this helper, not the calling test.
  void ErstelleNeu(const AnsiString& name, std::string_view inhalt) {
    DateiHandle h = 0;
    ASSERT_TRUE(platform.Oeffnen(P(name), OeffnenArt::NeuExklusiv, h));
    std::size_t n = 0;
    ASSERT_TRUE(platform.Schreiben(h, inhalt, n));
    ASSERT_EQ(n, inhalt.size());
    ASSERT_TRUE(platform.Synchronisieren(h));
    ASSERT_TRUE(platform.Schliessen(h));
  }

  // Writes a new file through the platform and gives its identity.
  Dateikennung Geschrieben(const AnsiString& name, std::string_view inhalt) {
    // The identity is taken from the open handle before closing; Ersetzen later compares the
    // temporary entry against it. EXPECT rather than ASSERT, because ASSERT needs a void function.
    DateiHandle h = 0;
    Dateikennung kennung;
    EXPECT_TRUE(platform.Oeffnen(P(name), OeffnenArt::NeuExklusiv, h));
    std::size_t n = 0;
    EXPECT_TRUE(platform.Schreiben(h, inhalt, n));
    EXPECT_TRUE(platform.Kennung(h, kennung));
    EXPECT_TRUE(platform.Schliessen(h));
    return kennung;
  }

  // Declared before platform, so the platform is destroyed first and dir cleans up afterwards.
  TempDir dir;
  Systemplattform platform;
};

// Why a case is left out on a Windows disk.
constexpr const char* kOhneFallzwillinge =
    "a Windows disk ignores case: it cannot hold two names that differ in case only";
// Reason given when a link case is skipped on Windows; it is also cited at the loop that skips
// symbolic links.
constexpr const char* kOhneLinks =
    "symbolic links need a privilege on Windows that a test cannot count on";

using Namen = std::vector<std::string>;

// Every component, directories as well as the file, is matched ignoring case. DateiExistiert is
// false for a directory, VerzeichnisExistiert is false for a file, and a trailing separator is
// accepted.
TEST_F(PlatformTest, LookupIgnoresCaseInEveryComponent) {
  dir.Schreibe("a.lzk", "klein");
  dir.Schreibe("Sub/Anna.lzk", "anna");
  EXPECT_EQ(Lies("A.LZK"), "klein");
  EXPECT_EQ(Lies("SUB/ANNA.LZK"), "anna");
  EXPECT_EQ(Lies("sub/anna.lzk"), "anna");
  EXPECT_TRUE(platform.DateiExistiert(P("sUb/aNNa.Lzk")));
  EXPECT_FALSE(platform.DateiExistiert(P("SUB")));
  EXPECT_TRUE(platform.VerzeichnisExistiert(P("SUB")));
  EXPECT_TRUE(platform.VerzeichnisExistiert(P("sub/")));
  EXPECT_FALSE(platform.VerzeichnisExistiert(P("sub/anna.lzk")));
  EXPECT_FALSE(platform.DateiExistiert(P("sub/bert.lzk")));
  Namen gelistet;
  ASSERT_TRUE(platform.Auflisten(P("SUB"),
                                 [&](const Verzeichniseintrag& e) { gelistet.push_back(e.name); }));
  // The listing gives the spelling stored on disk, not the case the caller asked with.
  EXPECT_EQ(gelistet, Namen{"Anna.lzk"});

  ASSERT_TRUE(platform.Loeschen(P("sub/ANNA.lzk")));
  EXPECT_EQ(dir.Eintraege("Sub"), Namen{});
  // The second delete finds nothing, because the first one took the only entry.
  EXPECT_TRUE(IstFehler(platform.Loeschen(P("sub/ANNA.lzk")), Fehlerart::NichtGefunden));
  ASSERT_TRUE(platform.Loeschen(P("A.lzk")));
  EXPECT_EQ(dir.Eintraege(), Namen{"Sub"});
}

// Only a file system that tells case apart can hold twins. An exact spelling wins; a spelling that
// matches neither exactly may land on either one.
TEST_F(PlatformTest, ExactMatchIsTakenBeforeACaseTwin) {
  if (kSystempfade == Pfadart::Windows) GTEST_SKIP() << kOhneFallzwillinge;
  dir.Schreibe("a.lzk", "klein");
  dir.Schreibe("A.LZK", "gross");
  EXPECT_EQ(Lies("a.lzk"), "klein");
  EXPECT_EQ(Lies("A.LZK"), "gross");
  const std::string beliebig = Lies("a.LZK");
  EXPECT_TRUE(beliebig == "klein" || beliebig == "gross") << beliebig;
  // Deleting by exact name takes the exact entry, not its twin.
  ASSERT_TRUE(platform.Loeschen(P("A.LZK")));
  // Only the exact entry "A.LZK" is gone; its twin survives.
  EXPECT_EQ(dir.Eintraege(), Namen{"a.lzk"});
}

// On failure the output string keeps its old value, both for a missing file and for a directory.
TEST_F(PlatformTest, DateiLesenFailureLeavesContentUntouched) {
  std::string inhalt = "vorher";
  EXPECT_TRUE(IstFehler(platform.DateiLesen(P("fehlt.ini"), inhalt, Lesegrenze::kSchuelerdatei),
                        Fehlerart::NichtGefunden));
  EXPECT_EQ(inhalt, "vorher");
  fs::create_directory(dir.path() / "ordner");
  EXPECT_FALSE(platform.DateiLesen(P("ordner"), inhalt, Lesegrenze::kSchuelerdatei));
  EXPECT_EQ(inhalt, "vorher");
}

// The name is passed as Windows-1252 bytes; the split literal stops "\x80" from running on into
// the following letters.
TEST_F(PlatformTest, NamesAreConvertedBetween1252AndUtf8) {
  ErstelleNeu(
      "M\xFC"
      "ller \x80.lzk",
      "x");
  // On disk the same name is stored as UTF-8.
  EXPECT_EQ(dir.Eintraege(), Namen{"Müller €.lzk"});
  std::vector<AnsiString> gelistet;
  ASSERT_TRUE(platform.Auflisten(dir.ansi(),
                                 [&](const Verzeichniseintrag& e) { gelistet.push_back(e.name); }));
  // Listing converts back to exactly the bytes that were passed in.
  EXPECT_EQ(gelistet, std::vector<AnsiString>{"M\xFCller \x80.lzk"});
  // Case folding covers the 1252 letters beyond ASCII as well: \xFC and \xDC name the same entry.
  EXPECT_TRUE(platform.DateiExistiert(P("M\xFCLLER \x80.LZK")));
  // "ü" matches "Ü", as on a Windows disk.
  EXPECT_TRUE(platform.DateiExistiert(P("M\xDCller \x80.lzk")));
}

// A name with characters 1252 lacks (made by another program) is listed in
// a form that shows those characters and addresses exactly that entry.
TEST_F(PlatformTest, NamesOutside1252AreShownAndStillAddressable) {
  // Ł has no Windows-1252 code, so the name can't be converted directly.
  dir.Schreibe("\xC5\x81ukasz \xE2\x82\xAC.lzk", "polnisch");  // "Łukasz €.lzk"
  std::vector<AnsiString> gelistet;
  ASSERT_TRUE(platform.Auflisten(dir.ansi(),
                                 [&](const Verzeichniseintrag& e) { gelistet.push_back(e.name); }));
  ASSERT_EQ(gelistet.size(), 1u);
  const AnsiString name = gelistet[0];
  // No '?' stands in for the missing letter. AnsiZuAnzeige recovers the original UTF-8, and the
  // same listed string reads and renames that very entry.
  EXPECT_EQ(name.find('?'), AnsiString::npos) << name;
  EXPECT_EQ(AnsiZuAnzeige(name), "\xC5\x81ukasz \xE2\x82\xAC.lzk");
  EXPECT_EQ(Lies(name), "polnisch");
  ASSERT_TRUE(platform.Umbenennen(P(name), P("Lukasz.lzk")));
  EXPECT_EQ(dir.Eintraege(), Namen{"Lukasz.lzk"});
}

// NeuExklusiv refuses a name that exists in any case. NeuOderLeeren empties the existing file and
// keeps its stored spelling "anna.lzk" rather than the "Anna.Lzk" asked for.
TEST_F(PlatformTest, NeuExklusivRefusesAnyCaseAndNeuOderLeerenKeepsTheName) {
  dir.Schreibe("anna.lzk", "alt");
  DateiHandle h = 0;
  EXPECT_TRUE(
      IstFehler(platform.Oeffnen(P("ANNA.LZK"), OeffnenArt::NeuExklusiv, h), Fehlerart::Vorhanden));
  EXPECT_TRUE(
      IstFehler(platform.Oeffnen(P("anna.lzk"), OeffnenArt::NeuExklusiv, h), Fehlerart::Vorhanden));
  EXPECT_EQ(dir.Lies("anna.lzk"), "alt");

  ASSERT_TRUE(platform.Oeffnen(P("Anna.Lzk"), OeffnenArt::NeuOderLeeren, h));
  std::size_t n = 0;
  ASSERT_TRUE(platform.Schreiben(h, "neu", n));
  ASSERT_TRUE(platform.Schliessen(h));
  EXPECT_EQ(dir.Eintraege(), Namen{"anna.lzk"});
  EXPECT_EQ(dir.Lies("anna.lzk"), "neu");

  // A read-only file is not truncated, not even by root.
  SchreibschutzSetzen(dir / "anna.lzk");
  // Emptying a read-only file is refused outright, and the content stays.
  EXPECT_TRUE(IstFehler(platform.Oeffnen(P("ANNA.lzk"), OeffnenArt::NeuOderLeeren, h),
                        Fehlerart::ZugriffVerweigert));
  EXPECT_EQ(dir.Lies("anna.lzk"), "neu");
#ifdef _WIN32
  ErstelleNeu("Bert.LZK", "b");
  EXPECT_EQ(dir.Eintraege(), (Namen{"Bert.LZK", "anna.lzk"}));
#else

  // A new file keeps the case it was given and gets 0666 minus the umask.
  const mode_t maske = umask(022);
  // The umask is fixed at 022, so the expected 0666 & ~022 = 0644 holds whatever mask the runner
  // has; it is restored right after.
  ErstelleNeu("Bert.LZK", "b");
  umask(maske);
  EXPECT_EQ(dir.Eintraege(), (Namen{"Bert.LZK", "anna.lzk"}));
  EXPECT_EQ(Modus("Bert.LZK"), 0644u);
  // The descriptor is not inherited by programs started later.
  ASSERT_TRUE(platform.Oeffnen(P("c"), OeffnenArt::NeuExklusiv, h));
  // On POSIX the handle is the descriptor itself, so fcntl can read its close-on-exec flag.
  EXPECT_TRUE(fcntl(static_cast<int>(h), F_GETFD) & FD_CLOEXEC);
  platform.Schliessen(h);
#endif
}

// Rename never overwrites, and the target counts as taken in any case spelling; a missing source
// gives NichtGefunden.
TEST_F(PlatformTest, UmbenennenNeverReplacesButAllowsACaseChange) {
  dir.Schreibe("anna.lzk", "anna");
  dir.Schreibe("bert.lzk", "bert");
  EXPECT_TRUE(IstFehler(platform.Umbenennen(P("anna.lzk"), P("bert.lzk")), Fehlerart::Vorhanden));
  EXPECT_TRUE(IstFehler(platform.Umbenennen(P("anna.lzk"), P("BERT.LZK")), Fehlerart::Vorhanden));
  EXPECT_TRUE(IstFehler(platform.Umbenennen(P("fehlt.lzk"), P("x.lzk")), Fehlerart::NichtGefunden));
  EXPECT_EQ(dir.Eintraege(), (Namen{"anna.lzk", "bert.lzk"}));
  EXPECT_EQ(dir.Lies("bert.lzk"), "bert");

  // Case-only change of the same entry; the source is found ignoring case.
  ASSERT_TRUE(platform.Umbenennen(P("ANNA.lzk"), P("Anna.LZK")));
  EXPECT_EQ(dir.Eintraege(), (Namen{"Anna.LZK", "bert.lzk"}));
  EXPECT_EQ(dir.Lies("Anna.LZK"), "anna");
  // Renaming an entry to its own exact name succeeds and changes nothing.
  ASSERT_TRUE(platform.Umbenennen(P("Anna.LZK"), P("Anna.LZK")));

  // A read-only file can be renamed; the name can move to a sub-directory.
  fs::create_directory(dir.path() / "Klasse");
  SchreibschutzSetzen(dir / "bert.lzk");
  // A read-only file can be renamed, and the target's directory is found ignoring case ("KLASSE"
  // reaches "Klasse").
  ASSERT_TRUE(platform.Umbenennen(P("bert.lzk"), P("KLASSE/Bert2.lzk")));
  EXPECT_EQ(dir.Eintraege("Klasse"), Namen{"Bert2.lzk"});
  // Directories too, and not over one that exists in another case.
  fs::create_directory(dir.path() / "5a");
  // "klasse" is taken by the directory "Klasse", so the rename is refused; "5A" then finds "5a".
  EXPECT_TRUE(IstFehler(platform.Umbenennen(P("5a"), P("klasse")), Fehlerart::Vorhanden));
  ASSERT_TRUE(platform.Umbenennen(P("5A"), P("5b")));
  EXPECT_EQ(dir.Eintraege(), (Namen{"5b", "Anna.LZK", "Klasse"}));
}

// With a real twin present, "Anna.lzk" matches "ANNA.LZK", which is a different entry from the
// source, so the case change is refused.
TEST_F(PlatformTest, CaseOnlyRenameRefusedWhenAnotherEntryHasThatName) {
  if (kSystempfade == Pfadart::Windows) GTEST_SKIP() << kOhneFallzwillinge;
  dir.Schreibe("anna.lzk", "1");
  dir.Schreibe("ANNA.LZK", "2");
  EXPECT_TRUE(IstFehler(platform.Umbenennen(P("anna.lzk"), P("Anna.lzk")), Fehlerart::Vorhanden));
  EXPECT_EQ(dir.Eintraege(), (Namen{"ANNA.LZK", "anna.lzk"}));
}

// Windows and Samba take a name in any case of every letter of
// Windows-1252 as one name; ß has no capital there, × and ÷ are no letters.
TEST_F(PlatformTest, EveryLetterOfWindows1252IsOneNameInAnyCase) {
  // gleich is true when the two spellings must count as one name. "Straße" against "STRASSE" is
  // false, because ß has no capital.
  struct Paar {
    const char* aufDisk;  // UTF-8, as on disk
    const char* gesucht;  // UTF-8, turned into Windows-1252 for the platform
    bool gleich;
  } paare[] = {
      {"Ümit Kaya.LZK", "ümit kaya.lzk", true}, {"élodie.LZK", "ÉLODIE.LZK", true},
      {"Œuvre.LZK", "œuvre.LZK", true},         {"šárka žák.LZK", "ŠÁRKA ŽÁK.LZK", true},
      {"Ÿvonne.LZK", "ÿvonne.LZK", true},       {"þór ødegård.LZK", "ÞÓR ØDEGÅRD.LZK", true},
      {"Straße.LZK", "STRASSE.LZK", false},     {"a×b.LZK", "a÷b.LZK", false},
  };
  // Each pair gets its own folder (f0/, f1/, ...) so entries from earlier pairs don't interfere.
  int nummer = 0;
  for (const Paar& p : paare) {
    SCOPED_TRACE(std::string(p.aufDisk) + " / " + p.gesucht);
    const std::string ordner = "f" + std::to_string(nummer++) + "/";
    dir.Schreibe(ordner + p.aufDisk, "da");
    dir.Schreibe(ordner + "anderer.LZK", "anderer");
    // The search name is converted to Windows-1252, the form the platform takes.
    const AnsiString gesucht = Utf8ZuAnsi(ordner + p.gesucht);
    // What Lies returns for a missing file.
    const std::string fehlt =
        "<" + std::to_string(Ergebnis::Aus(Fehlerart::NichtGefunden).fehler) + ">";
    EXPECT_EQ(platform.DateiExistiert(P(gesucht)), p.gleich);
    EXPECT_EQ(Lies(gesucht), p.gleich ? "da" : fehlt);
    // Neither a create nor a rename makes the name twice.
    DateiHandle h = 0;
    // A create must fail with Vorhanden exactly when the names are equal. When it does succeed,
    // the new file is closed and deleted so the rename below starts from the same two entries.
    const Ergebnis angelegt = platform.Oeffnen(P(gesucht), OeffnenArt::NeuExklusiv, h);
    if (angelegt) platform.Schliessen(h);
    EXPECT_EQ(angelegt.Ist(Fehlerart::Vorhanden), p.gleich);
    if (angelegt) ASSERT_TRUE(platform.Loeschen(P(gesucht)));
    const Ergebnis umbenannt =
        platform.Umbenennen(P(Utf8ZuAnsi(ordner + "anderer.LZK")), P(gesucht));
    EXPECT_EQ(umbenannt.Ist(Fehlerart::Vorhanden), p.gleich);
    Namen eintraege = dir.Eintraege(ordner);
    std::sort(eintraege.begin(), eintraege.end());
    Namen erwartet = {p.aufDisk, p.gleich ? "anderer.LZK" : p.gesucht};
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(eintraege, erwartet);
    EXPECT_EQ(dir.Lies(ordner + p.aufDisk), "da");
    if (!p.gleich) EXPECT_EQ(dir.Lies(ordner + p.gesucht), "anderer");
  }
}

// The read-only state comes back through the out parameter, with the file found ignoring case.
// Deletion is refused with ZugriffVerweigert even for root.
TEST_F(PlatformTest, ReadOnlyFilesResistDeletion) {
  dir.Schreibe("nur.lzk", "x");
  bool rs = true;
  ASSERT_TRUE(platform.IstSchreibgeschuetzt(P("NUR.lzk"), rs));
  EXPECT_FALSE(rs);
  SchreibschutzSetzen(dir / "nur.lzk");
  ASSERT_TRUE(platform.IstSchreibgeschuetzt(P("NUR.lzk"), rs));
  EXPECT_TRUE(rs);
  // Refused even for root, whom the permissions would not stop.
  EXPECT_TRUE(IstFehler(platform.Loeschen(P("nur.lzk")), Fehlerart::ZugriffVerweigert));
  EXPECT_TRUE(dir.Existiert("nur.lzk"));

  ASSERT_TRUE(platform.SchreibschutzEntfernen(P("Nur.Lzk")));
#ifndef _WIN32
  // After the protection is lifted the test expects mode 0644.
  EXPECT_EQ(Modus("nur.lzk"), 0644u);
#endif
  ASSERT_TRUE(platform.IstSchreibgeschuetzt(P("nur.lzk"), rs));
  EXPECT_FALSE(rs);
  EXPECT_TRUE(platform.Loeschen(P("nur.lzk")));

#ifndef _WIN32
  // Group write alone is enough to count as writable.
  dir.Schreibe("gruppe", "g");
  // 0464 gives the owner only read but the group read and write; any write bit counts as writable.
  chmod((dir / "gruppe").c_str(), 0464);
  ASSERT_TRUE(platform.IstSchreibgeschuetzt(P("gruppe"), rs));
  EXPECT_FALSE(rs);
#endif
  // Both calls report NichtGefunden for a missing file instead of an answer.
  EXPECT_TRUE(IstFehler(platform.IstSchreibgeschuetzt(P("fehlt"), rs), Fehlerart::NichtGefunden));
  EXPECT_TRUE(IstFehler(platform.SchreibschutzEntfernen(P("fehlt")), Fehlerart::NichtGefunden));
}

// Permissions are copied from a model path, found ignoring case, onto an open handle; on Windows
// they come down to the read-only attribute.
TEST_F(PlatformTest, RechteUebernehmenCopiesPermissionBits) {
  dir.Schreibe("vorbild", "v");
#ifdef _WIN32
  SchreibschutzSetzen(dir / "vorbild");  // the permission bits of Windows
#else
  chmod((dir / "vorbild").c_str(), 0440);
#endif
  DateiHandle ziel = 0;
  ASSERT_TRUE(platform.Oeffnen(P("ziel"), OeffnenArt::NeuExklusiv, ziel));
  ASSERT_TRUE(platform.RechteUebernehmen(P("VORBILD"), ziel));
#ifdef _WIN32
  bool rs = false;
  ASSERT_TRUE(platform.IstSchreibgeschuetzt(P("ziel"), rs));
  EXPECT_TRUE(rs);
#else
  // The new file ends up with exactly the model's 0440.
  EXPECT_EQ(Modus("ziel"), 0440u);
#endif
  EXPECT_TRUE(IstFehler(platform.RechteUebernehmen(P("fehlt"), ziel), Fehlerart::NichtGefunden));
  ASSERT_TRUE(platform.Schliessen(ziel));
}

// The content is written before the times are copied, since a later write would move the
// modification time again.
TEST_F(PlatformTest, ZeitenUebernehmenGivesACopyTheOriginalsTimes) {
  dir.Schreibe("vorbild", "v");
  // 400 days back, far enough that the copy's own creation time could not match by chance.
  const auto alt = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  std::filesystem::last_write_time(dir / "vorbild", alt);
  DateiHandle ziel = 0;
  ASSERT_TRUE(platform.Oeffnen(P("ziel"), OeffnenArt::NeuExklusiv, ziel));
  ASSERT_TRUE(AllesSchreiben(platform, ziel, "kopie"));
  ASSERT_TRUE(platform.ZeitenUebernehmen(P("VORBILD"), ziel));
  EXPECT_TRUE(IstFehler(platform.ZeitenUebernehmen(P("fehlt"), ziel), Fehlerart::NichtGefunden));
  ASSERT_TRUE(platform.Schliessen(ziel));
#ifdef _WIN32  // Wine keeps Windows times more coarsely than it is given them
  // Under Wine a gap of up to two seconds is accepted.
  const auto abstand = std::filesystem::last_write_time(dir / "ziel") - alt;
  EXPECT_LT(std::chrono::abs(abstand), std::chrono::seconds(2));
#else
  EXPECT_EQ(std::filesystem::last_write_time(dir / "ziel"), alt);
#endif
  EXPECT_EQ(Lies("ziel"), "kopie");
}

// Only a rename across two devices, with different st_dev, must come back as Laufwerkswechsel; the
// test is skipped when /dev/shm is on the same device.
TEST_F(PlatformTest, RenameAcrossFileSystemsIsToldApart) {
#ifdef _WIN32
  GTEST_SKIP() << "no second volume to be relied on under Wine";
#else
  struct stat a, b;
  if (stat("/dev/shm", &a) != 0 || stat(dir.path().c_str(), &b) != 0 || a.st_dev == b.st_dev)
    GTEST_SKIP() << "no second file system at /dev/shm";
  std::string anderer = "/dev/shm/umbenennen_XXXXXX";
  // mkdtemp fills in the XXXXXX for a unique directory, which is removed at the end.
  ASSERT_NE(mkdtemp(anderer.data()), nullptr);
  dir.Schreibe("anna.lzk", "a");
  EXPECT_TRUE(IstFehler(platform.Umbenennen(P("anna.lzk"), anderer + "/anna.lzk"),
                        Fehlerart::Laufwerkswechsel));
  // After the refusal the source is still in place with its content.
  EXPECT_EQ(Lies("anna.lzk"), "a");
  std::filesystem::remove_all(anderer);
#endif
}

// Ersetzen takes the written file's identity, the temporary path and the target. The target is
// found ignoring case and keeps its stored name "netzwerk.ini". A second call finds no temporary
// file and gives NichtGefunden.
TEST_F(PlatformTest, ErsetzenReplacesTheTargetUnderItsOwnName) {
  dir.Schreibe("netzwerk.ini", "alt");
  const Dateikennung kennung = Geschrieben(".tmp1", "neu");
  ASSERT_TRUE(platform.Ersetzen(kennung, P(".tmp1"), P("NETZWERK.INI")));
  EXPECT_EQ(dir.Eintraege(), Namen{"netzwerk.ini"});
  EXPECT_EQ(dir.Lies("netzwerk.ini"), "neu");
  EXPECT_TRUE(IstFehler(platform.Ersetzen(kennung, P(".tmp1"), P("netzwerk.ini")),
                        Fehlerart::NichtGefunden));
}

// Someone who may write the directory swaps the temporary file for a link
// to a file elsewhere (symbolic or hard): the rename refuses, the target
// keeps its content, and no link takes its place.
TEST_F(PlatformTest, ErsetzenRefusesAnEntryThatIsNotTheWrittenFile) {
  dir.Schreibe("draussen", "fremd");
  const std::string draussen = dir / "draussen";
  // The same check runs with a symbolic link and then with a hard link; the symbolic case is
  // skipped on Windows.
  for (const bool verknuepfung : {true, false}) {
    SCOPED_TRACE(verknuepfung ? "symbolic link" : "hard link");
    if (verknuepfung && kSystempfade == Pfadart::Windows) continue;  // kOhneLinks
    dir.Schreibe("klasse.txt", "alt");
    // The recorded identity belongs to the file that was written. The entry is then swapped for a
    // link to "draussen", so the identities differ and Ersetzen must answer Vertauscht.
    const Dateikennung kennung = Geschrieben(".klasse.txt.tmp1", "neu");
    fs::remove(dir / ".klasse.txt.tmp1");
    if (verknuepfung)
      fs::create_symlink(draussen, dir / ".klasse.txt.tmp1");
    else
      fs::create_hard_link(draussen, dir / ".klasse.txt.tmp1");
    EXPECT_TRUE(IstFehler(platform.Ersetzen(kennung, P(".klasse.txt.tmp1"), P("klasse.txt")),
                          Fehlerart::Vertauscht));
    EXPECT_EQ(dir.Lies("klasse.txt"), "alt");
    EXPECT_FALSE(fs::is_symlink(dir / "klasse.txt"));
#ifndef _WIN32  // the C library of mingw-w64 counts one link always
    // "draussen" keeps only the links the test made: its own, plus the planted hard link.
    EXPECT_EQ(fs::hard_link_count(draussen), verknuepfung ? 1u : 2u);
#endif
    EXPECT_EQ(dir.Lies("draussen"), "fremd");
    fs::remove(dir / ".klasse.txt.tmp1");
  }
}

// Every entry carries flags for directory, hidden and link. On POSIX a leading dot marks hidden; a
// link to a directory counts as a directory, and a broken link does not.
TEST_F(PlatformTest, AuflistenReportsDirectoriesHiddenEntriesAndLinks) {
  dir.Schreibe("datei.lzk", "");
  dir.Schreibe(".versteckt", "");
  fs::create_directory(dir.path() / "Klasse5");
  fs::create_directory(dir.path() / ".hiddendir");
#ifdef _WIN32
  // Hidden is an attribute on Windows; a leading "." means nothing there.
  for (const char* name : {".versteckt", ".hiddendir"})
    SetFileAttributesW((dir.path() / name).c_str(),
                       GetFileAttributesW((dir.path() / name).c_str()) | FILE_ATTRIBUTE_HIDDEN);
  const bool mitLinks = false;  // kOhneLinks
#else
  const bool mitLinks = true;
  fs::create_directory_symlink(dir.path() / "Klasse5", dir.path() / "link_ordner");
  fs::create_symlink(dir.path() / "datei.lzk", dir.path() / "link_datei");
  fs::create_symlink(dir.path() / "nirgends", dir.path() / "link_kaputt");
#endif
  struct Erwartet {
    // verknuepfung defaults to false, so rows without links give only two values.
    bool verzeichnis, versteckt, verknuepfung = false;
    bool operator==(const Erwartet&) const = default;
  };
  std::map<std::string, Erwartet> gesehen;
  // The callback always gets the same Verzeichniseintrag object, refilled for each entry, so a
  // callback must copy what it keeps.
  const Verzeichniseintrag* objekt = nullptr;
  bool immerDasselbe = true;
  // "klasse5/.." reaches "Klasse5" ignoring case and goes back up, so the temporary directory
  // itself is listed.
  ASSERT_TRUE(platform.Auflisten(P("klasse5/.."), [&](const Verzeichniseintrag& e) {
    if (objekt && objekt != &e) immerDasselbe = false;
    objekt = &e;
    // emplace fails when a name is reported twice.
    EXPECT_TRUE(gesehen.emplace(e.name, Erwartet{e.verzeichnis, e.versteckt, e.verknuepfung}).second) << e.name;
  }));
  EXPECT_TRUE(immerDasselbe);
  std::map<std::string, Erwartet> soll = {
      {"datei.lzk", {false, false}},
      {".versteckt", {false, true}},
      {"Klasse5", {true, false}},
      {".hiddendir", {true, true}},
  };
  if (mitLinks)
    soll.insert({{"link_ordner", {true, false, true}},
                 {"link_datei", {false, false, true}},
                 {"link_kaputt", {false, false, true}}});
  EXPECT_EQ(gesehen.size(), soll.size());
  for (const auto& [name, e] : soll) {
    ASSERT_TRUE(gesehen.count(name)) << name;
    EXPECT_EQ(gesehen[name].verzeichnis, e.verzeichnis) << name;
    EXPECT_EQ(gesehen[name].versteckt, e.versteckt) << name;
    EXPECT_EQ(gesehen[name].verknuepfung, e.verknuepfung) << name;
  }
  // A missing path gives NichtGefunden, and a file given as the directory gives KeinVerzeichnis.
  EXPECT_TRUE(IstFehler(platform.Auflisten(P("fehlt"), [](const Verzeichniseintrag&) {}),
                        Fehlerart::NichtGefunden));
  EXPECT_TRUE(IstFehler(platform.Auflisten(P("datei.lzk"), [](const Verzeichniseintrag&) {}),
                        Fehlerart::KeinVerzeichnis));
}

// Every missing level is created. Existing levels are reused in any case, so "DATEN/quendal/5B/"
// adds only "5B" under "Daten/Quendal".
TEST_F(PlatformTest, VerzeichnisAnlegenCreatesLevelsAndReusesAnyCase) {
  ASSERT_TRUE(platform.VerzeichnisAnlegen(P("Daten/Quendal/5a")));
  EXPECT_TRUE(fs::is_directory(dir.path() / "Daten/Quendal/5a"));
  ASSERT_TRUE(platform.VerzeichnisAnlegen(P("DATEN/quendal/5B/")));
  EXPECT_EQ(dir.Eintraege(), Namen{"Daten"});
  EXPECT_EQ(dir.Eintraege("Daten/Quendal"), (Namen{"5B", "5a"}));
  // A directory that already exists counts as success.
  EXPECT_TRUE(platform.VerzeichnisAnlegen(P("daten")));  // exists: fine

  dir.Schreibe("datei", "x");
  // A file in the way is Vorhanden; a file used as a parent directory is KeinVerzeichnis.
  EXPECT_TRUE(IstFehler(platform.VerzeichnisAnlegen(P("datei")), Fehlerart::Vorhanden));
  EXPECT_TRUE(IstFehler(platform.VerzeichnisAnlegen(P("datei/unter")), Fehlerart::KeinVerzeichnis));

  // A directory that is not empty is not removed.
  EXPECT_TRUE(IstFehler(platform.VerzeichnisEntfernen(P("daten")), Fehlerart::NichtLeer));
  ASSERT_TRUE(platform.VerzeichnisEntfernen(P("daten/quendal/5b")));
  EXPECT_EQ(dir.Eintraege("Daten/Quendal"), Namen{"5a"});
}

// tm_mon counts from 0, so 2 is March and the expected month is 3. tm_isdst = -1 lets mktime
// decide daylight saving, so the result is local time.
TEST_F(PlatformTest, LetzteAenderungIsLocalTime) {
  dir.Schreibe("f", "");
  std::tm tm{};
  tm.tm_year = 2020 - 1900;
  tm.tm_mon = 2;
  tm.tm_mday = 4;
  tm.tm_hour = 5;
  tm.tm_min = 6;
  tm.tm_sec = 7;
  tm.tm_isdst = -1;
  const auto zeit = std::chrono::system_clock::from_time_t(std::mktime(&tm));
  std::error_code ec;
  // The system time is converted to the file clock before it is set.
  fs::last_write_time(dir.path() / "f", std::chrono::file_clock::from_sys(zeit), ec);
  ASSERT_FALSE(ec) << ec.message();
  Zeitpunkt z;
  ASSERT_TRUE(platform.LetzteAenderung(P("F"), z));
  EXPECT_EQ((std::vector<int>{z.jahr, z.monat, z.tag, z.stunde, z.minute, z.sekunde}),
            (std::vector<int>{2020, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(IstFehler(platform.LetzteAenderung(P("fehlt"), z), Fehlerart::NichtGefunden));
}

// The platform can change into a directory found ignoring case. On POSIX the result equals the
// canonical path with its stored spelling "Arbeit".
TEST_F(PlatformTest, VerzeichnisWechselnFindsAnyCase) {
  fs::create_directory(dir.path() / "Arbeit");
  const AnsiString vorher = platform.AktuellesVerzeichnis();
  ASSERT_TRUE(platform.VerzeichnisWechseln(P("ARBEIT")));
#ifdef _WIN32
  // Windows keeps the letter case the directory was entered with.
  EXPECT_TRUE(GleichOhneFall(platform.AktuellesVerzeichnis(), P("Arbeit")))
      << platform.AktuellesVerzeichnis();
#else
  EXPECT_EQ(platform.AktuellesVerzeichnis(), fs::canonical(dir.path() / "Arbeit").string());
#endif
  dir.Schreibe("Arbeit/x.ini", "rel");
  // A relative name is resolved against the new current directory.
  EXPECT_TRUE(platform.DateiExistiert("X.INI"));  // relative to the current directory
  // The current directory belongs to the whole process, so it is changed back before later tests
  // run.
  ASSERT_TRUE(platform.VerzeichnisWechseln(vorher));
  EXPECT_TRUE(IstFehler(platform.VerzeichnisWechseln(P("fehlt")), Fehlerart::NichtGefunden));
}

// NeuExklusivGeprueft refuses an existing file of the exact name, and finds the directory ignoring
// case; the new file keeps the spelling "Bert.lzk".
TEST_F(PlatformTest, NeuExklusivGeprueftGuardsOnlyTheExactNameAndFindsTheDirectoryInAnyCase) {
  dir.Schreibe("Klasse/anna.lzk", "alt");
  DateiHandle h = 0;
  EXPECT_TRUE(IstFehler(platform.Oeffnen(P("KLASSE/anna.lzk"), OeffnenArt::NeuExklusivGeprueft, h),
                        Fehlerart::Vorhanden));
  ASSERT_TRUE(platform.Oeffnen(P("klasse/Bert.lzk"), OeffnenArt::NeuExklusivGeprueft, h));
  ASSERT_TRUE(platform.Schliessen(h));
  EXPECT_EQ(dir.Eintraege("Klasse"), (Namen{"Bert.lzk", "anna.lzk"}));
  EXPECT_EQ(dir.Lies("Klasse/anna.lzk"), "alt");
}

// Neither NeuOderLeeren nor NeuExklusiv, in any case spelling, opens through a symbolic link at
// the last component; the link's target keeps its content.
TEST_F(PlatformTest, OeffnenNeverFollowsALinkAtTheLastComponent) {
#ifdef _WIN32
  GTEST_SKIP() << kOhneLinks;
#else
  // A client could plant a link under the name of the write test's file.
  dir.Schreibe("wichtig.txt", "behalten");
  ASSERT_EQ(symlink((dir / "wichtig.txt").c_str(), (dir / "$quendtmp.tmp").c_str()), 0);
  DateiHandle h = 0;
  EXPECT_FALSE(platform.Oeffnen(P("$quendtmp.tmp"), OeffnenArt::NeuOderLeeren, h).ok());
  EXPECT_FALSE(platform.Oeffnen(P("$QUENDTMP.TMP"), OeffnenArt::NeuExklusiv, h).ok());
  EXPECT_EQ(dir.Lies("wichtig.txt"), "behalten");
#endif
}

// Outsiders write the student data: what a read takes is bounded by the
// kind, a link at the end is refused unless asked for, and nothing but a
// regular file is read (a FIFO would block, a device never end).
TEST_F(PlatformTest, DateiLesenTakesOnlyARegularFileWithinItsBound) {
  // The first Leseart value is a byte limit that the file may reach but not exceed. 9 on a 10-byte
  // file gives ZuGross and leaves the string alone; 10 reads it all.
  dir.Schreibe("klein", "0123456789");
  std::string inhalt = "vorher";
  EXPECT_TRUE(IstFehler(platform.DateiLesen(P("klein"), inhalt, Leseart{9}), Fehlerart::ZuGross));
  EXPECT_EQ(inhalt, "vorher");
  Dateimerkmale m;
  ASSERT_TRUE(platform.DateiLesen(P("KLEIN"), inhalt, Leseart{10}, &m));
  EXPECT_EQ(inhalt, "0123456789");
  EXPECT_EQ(m.groesse, 10u);
  // With the third value set, the limit applies from the end: the last 4 bytes, "6789".
  ASSERT_TRUE(platform.DateiLesen(P("klein"), inhalt, Leseart{4, false, true}));
  EXPECT_EQ(inhalt, "6789");  // a log shown from its end
  // Reading a directory must fail; any error is accepted.
  EXPECT_TRUE(IstFehler(platform.DateiLesen(P("."), inhalt, Leseart{100}), Fehlerart::KeineDatei) ||
              !platform.DateiLesen(P("."), inhalt, Leseart{100}).ok());
#ifndef _WIN32
  // The FIFO, reached as "x.LZK", is refused as KeineDatei instead of blocking the read.
  ASSERT_EQ(mkfifo((dir / "X.lzk").c_str(), 0666), 0);
  EXPECT_TRUE(
      IstFehler(platform.DateiLesen(P("x.LZK"), inhalt, Leseart{100}), Fehlerart::KeineDatei));
  // Without the second Leseart value a link at the end is Vertauscht. With it, "Null.lzk" is still
  // refused because /dev/zero is not a regular file, while "Evil.lzk" reads its regular target.
  ASSERT_EQ(symlink("/dev/zero", (dir / "Null.lzk").c_str()), 0);
  ASSERT_EQ(symlink((dir / "klein").c_str(), (dir / "Evil.lzk").c_str()), 0);
  EXPECT_TRUE(
      IstFehler(platform.DateiLesen(P("Null.lzk"), inhalt, Leseart{100}), Fehlerart::Vertauscht));
  EXPECT_TRUE(IstFehler(platform.DateiLesen(P("Null.lzk"), inhalt, Leseart{100, true}),
                        Fehlerart::KeineDatei));
  EXPECT_TRUE(
      IstFehler(platform.DateiLesen(P("Evil.lzk"), inhalt, Leseart{100}), Fehlerart::Vertauscht));
  ASSERT_TRUE(platform.DateiLesen(P("Evil.lzk"), inhalt, Leseart{100, true}));
  EXPECT_EQ(inhalt, "0123456789");
  // StandAbfragen and Anhaengen keep the same rules: a link is Vertauscht, and a FIFO is
  // KeineDatei.
  EXPECT_TRUE(IstFehler(platform.StandAbfragen(P("Evil.lzk"), m), Fehlerart::Vertauscht));
  EXPECT_TRUE(IstFehler(platform.StandAbfragen(P("X.lzk"), m), Fehlerart::KeineDatei));
  DateiHandle h = 0;
  EXPECT_TRUE(
      IstFehler(platform.Oeffnen(P("X.lzk"), OeffnenArt::Anhaengen, h), Fehlerart::KeineDatei));
  EXPECT_TRUE(
      IstFehler(platform.Oeffnen(P("Evil.lzk"), OeffnenArt::Anhaengen, h), Fehlerart::Vertauscht));
  EXPECT_EQ(dir.Lies("klein"), "0123456789");
#endif
}

// The first pass creates the file; each open in Anhaengen mode writes after what is already there.
TEST_F(PlatformTest, AnhaengenWritesAtTheEndAndRefusesAReadOnlyFile) {
  for (const char* teil : {"eins\r\n", "zwei\r\n"}) {
    DateiHandle h = 0;
    ASSERT_TRUE(platform.Oeffnen(P("protokoll.txt"), OeffnenArt::Anhaengen, h));
    ASSERT_TRUE(AllesSchreiben(platform, h, teil));
    ASSERT_TRUE(platform.Schliessen(h));
  }
  EXPECT_EQ(dir.Lies("protokoll.txt"), "eins\r\nzwei\r\n");
#ifdef _WIN32
  SchreibschutzSetzen(dir / "protokoll.txt");
#else
  chmod((dir / "protokoll.txt").c_str(), 0444);
#endif
  DateiHandle h = 0;
  EXPECT_TRUE(IstFehler(platform.Oeffnen(P("protokoll.txt"), OeffnenArt::Anhaengen, h),
                        Fehlerart::ZugriffVerweigert));
}

// StandAbfragen records the model's permissions, owner and time; StandUebernehmen applies them to
// the open copy.
TEST_F(PlatformTest, StandUebernehmenGivesACopyWhatTheOriginalWas) {
  dir.Schreibe("vorbild", "v");
  const auto alt = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  std::filesystem::last_write_time(dir / "vorbild", alt);
#ifndef _WIN32
  chmod((dir / "vorbild").c_str(), 0640);
#endif
  Dateimerkmale m;
  ASSERT_TRUE(platform.StandAbfragen(P("VORBILD"), m));
  DateiHandle ziel = 0;
  ASSERT_TRUE(platform.Oeffnen(P("ziel"), OeffnenArt::NeuExklusiv, ziel));
  ASSERT_TRUE(AllesSchreiben(platform, ziel, "v"));
  ASSERT_TRUE(platform.StandUebernehmen(m, ziel));
  ASSERT_TRUE(platform.Schliessen(ziel));
  Dateimerkmale kopie;
  ASSERT_TRUE(platform.StandAbfragen(P("ziel"), kopie));
  EXPECT_EQ(kopie.rechte, m.rechte);
  EXPECT_EQ(kopie.besitzer, m.besitzer);
#ifdef _WIN32  // Wine keeps Windows times more coarsely than it is given them
  EXPECT_LT(std::chrono::abs(std::filesystem::last_write_time(dir / "ziel") - alt),
            std::chrono::seconds(2));
#else
  EXPECT_EQ(std::filesystem::last_write_time(dir / "ziel"), alt);
#endif
}

// Creating a file in a directory without write permission must give EACCES. The test directory is
// set to 0755, so the unprivileged user can enter it but not write to it.
TEST_F(PlatformTest, OeffnenInADirectoryWithoutWriteRightGivesEacces) {
#ifdef _WIN32
  GTEST_SKIP() << "a directory without write right needs a deny ACL; the read-only attribute of "
                  "a directory does not stop creating files in it (the Windows twin is the "
                  "read-only file in NeuExklusivRefusesAnyCaseAndNeuOderLeerenKeepsTheName)";
#else
  const fs::path gesperrt = dir.path() / "gesperrt";
  fs::create_directory(gesperrt);
  chmod(dir.path().c_str(), 0755);
  chmod(gesperrt.c_str(), 0555);
  const AnsiString ziel = P("GESPERRT/neu.lzk");
  // A fresh platform is made inside the lambda, so it is created under whichever user runs the
  // lambda.
  auto versuch = [&] {
    Systemplattform p;
    DateiHandle h = 0;
    const Ergebnis e = p.Oeffnen(ziel, OeffnenArt::NeuExklusiv, h);
    if (e) p.Schliessen(h);
    return e.fehler;
  };
  int fehler;
  // Root would get past the 0555, so the attempt runs as nobody; -1 stands for no answer from
  // AlsNobody.
  if (geteuid() == 0) {
    const std::optional<std::string> antwort = AlsNobody([&] { return std::to_string(versuch()); });
    fehler = antwort ? std::stoi(*antwort) : -1;
  } else {
    // Skipped where the mode is not enforced.
    if (access(gesperrt.c_str(), W_OK) == 0) GTEST_SKIP() << "directory writable despite mode 0555";
    fehler = versuch();
  }
  EXPECT_EQ(fehler, EACCES);
  // Nothing was created in the locked directory.
  EXPECT_EQ(dir.Eintraege("gesperrt"), Namen{});
#endif
}

// The system answers whether a save could replace the file; nothing on disk
// changes, and the path is found in any case like every other.
TEST_F(PlatformTest, SchreibrechtPruefenAsksAndChangesNothing) {
  // SchreibrechtPruefen finds the path ignoring case, and a missing folder gives NichtGefunden.
  dir.Schreibe("offen/netzwerk.ini", "x");
  EXPECT_TRUE(platform.SchreibrechtPruefen(P("offen/netzwerk.ini")));
  EXPECT_TRUE(platform.SchreibrechtPruefen(P("OFFEN/NETZWERK.INI")));
  EXPECT_TRUE(
      IstFehler(platform.SchreibrechtPruefen(P("fehlt/netzwerk.ini")), Fehlerart::NichtGefunden));
  EXPECT_EQ(dir.Eintraege("offen"), Namen{"netzwerk.ini"});
  EXPECT_EQ(dir.Lies("offen/netzwerk.ini"), "x");
#ifndef _WIN32
  // Refused to a user who may not make the new file in the folder, even for
  // a file he may write. A file he may not write, in a folder that is his
  // to change, can be saved: the save replaces it.
  struct Fall {
    const char* name;
    mode_t datei, ordner;
    int erwartet;
  };
  // Only the folder's mode decides. "fremd" (file 0644, folder 0777) passes because the save
  // replaces the file; "ordnerzu" (file 0666, folder 0755) gives EACCES.
  const Fall faelle[] = {
      {"frei", 0666, 0777, 0}, {"fremd", 0644, 0777, 0}, {"ordnerzu", 0666, 0755, EACCES}};
  // 0755 lets nobody enter the temporary directory but not change it.
  chmod(dir.path().c_str(), 0755);
  for (const Fall& f : faelle) {
    dir.Schreibe(std::string(f.name) + "/netzwerk.ini", "x");
    chmod((dir / (std::string(f.name) + "/netzwerk.ini")).c_str(), f.datei);
    chmod((dir / f.name).c_str(), f.ordner);
  }
  // A folder's time changes with every entry made or removed in it.
  const auto vorher = fs::last_write_time(dir.path() / "frei");
  auto versuch = [&] {
    Systemplattform p;
    std::string antworten;
    for (const Fall& f : faelle)
      antworten +=
          std::to_string(p.SchreibrechtPruefen(P(std::string(f.name) + "/NETZWERK.ini")).fehler) +
          " ";
    return antworten;
  };
  std::string soll;
  for (const Fall& f : faelle) soll += std::to_string(f.erwartet) + " ";
  // For root every case answers 0, so the real expectations are checked as nobody.
  if (geteuid() == 0) {
    EXPECT_EQ(versuch(), "0 0 0 ") << "root may replace every one";
    EXPECT_EQ(AlsNobody(versuch), soll);
  } else {
    EXPECT_EQ(versuch(), soll);
  }
  for (const Fall& f : faelle) {
    EXPECT_EQ(dir.Eintraege(f.name), Namen{"netzwerk.ini"}) << f.name;
    EXPECT_EQ(Modus(std::string(f.name) + "/netzwerk.ini"), f.datei) << f.name;
  }
  // An unchanged modification time on the folder shows that the check made and removed no entry
  // there.
  EXPECT_EQ(fs::last_write_time(dir.path() / "frei"), vorher);
#endif
}

// Paths longer than the classic limit of 260 characters work throughout.
TEST_F(PlatformTest, LongPathsWork) {
  // Ten levels of 31 characters and two of 32 add 374 characters on top of the temporary
  // directory.
  AnsiString tief = dir.ansi();
  for (int i = 0; i < 12; ++i)
    tief += "Verzeichnis_mit_langem_Namen_" + std::to_string(i) + kTrenner;
  ASSERT_GT(tief.size(), 300u);
  ASSERT_TRUE(platform.VerzeichnisAnlegen(tief));
  EXPECT_TRUE(platform.VerzeichnisExistiert(tief));
  DateiHandle h = 0;
  ASSERT_TRUE(platform.Oeffnen(tief + "anna.lzk", OeffnenArt::NeuExklusiv, h));
  std::size_t n = 0;
  ASSERT_TRUE(platform.Schreiben(h, "lang", n));
  ASSERT_TRUE(platform.Schliessen(h));
  std::string inhalt;
  // The file is also found ignoring case at this depth.
  ASSERT_TRUE(platform.DateiLesen(tief + "ANNA.LZK", inhalt, Lesegrenze::kSchuelerdatei));
  EXPECT_EQ(inhalt, "lang");
  std::vector<AnsiString> gelistet;
  ASSERT_TRUE(
      platform.Auflisten(tief, [&](const Verzeichniseintrag& e) { gelistet.push_back(e.name); }));
  EXPECT_EQ(gelistet, std::vector<AnsiString>{"anna.lzk"});
  ASSERT_TRUE(platform.Umbenennen(tief + "anna.lzk", tief + "bert.lzk"));
  ASSERT_TRUE(platform.Loeschen(tief + "bert.lzk"));
}

// Sets or removes an environment variable for one test and restores it.
class Umgebungswert {
 public:
  // Records the old value (none if unset) and sets the new one; the destructor puts back the old
  // value or removes the variable. Only the name pointer is kept, so the name must outlive the
  // object; every use passes a literal.
  Umgebungswert(const char* name, const char* wert) : name_(name) {
    if (const char* alt = std::getenv(name)) alt_ = alt;
    Setzen(name, wert);
  }
  ~Umgebungswert() { Setzen(name_, alt_ ? alt_->c_str() : nullptr); }

 private:
  // A null value removes the variable. On Windows the UTF-8 value goes through Windows-1252 to
  // UTF-16, because the platform reads the process block, not the C library's copy.
  static void Setzen(const char* name, const char* wert) {
#ifdef _WIN32
    // Both the C library's copy and the process's own block, which the
    // platform reads; values are UTF-8 here.
    _putenv_s(name, wert ? wert : "");
    const std::u16string n = NameZuUtf16(name);
    const std::u16string w = NameZuUtf16(wert ? Utf8ZuAnsi(wert) : AnsiString());
    SetEnvironmentVariableW(reinterpret_cast<const wchar_t*>(n.c_str()),
                            wert ? reinterpret_cast<const wchar_t*>(w.c_str()) : nullptr);
#else
    wert ? setenv(name, wert, 1) : unsetenv(name);
#endif
  }

  const char* name_;
  std::optional<std::string> alt_;
};

// Umgebung hands values back as Windows-1252: the UTF-8 pairs C3 BC and C3 9F ("ü", "ß") come back
// as FC and DF, and an unset variable gives "".
TEST(PlatformUmgebung, VariablesUserAndApplicationData) {
  Systemplattform platform;
  {
    Umgebungswert a("QN_TEST_WERT",
                    "Gr\xC3\xBC\xC3\x9F"
                    "e");
    EXPECT_EQ(platform.Umgebung("QN_TEST_WERT"),
              "Gr\xFC\xDF"
              "e");
  }
  EXPECT_EQ(platform.Umgebung("QN_TEST_WERT"), "");

  {
    Umgebungswert u("USERNAME", "lehrerin");
    EXPECT_EQ(platform.Benutzername(), "lehrerin");
  }
  {
    // Without USERNAME the name still comes from the account.
    Umgebungswert u("USERNAME", nullptr);
    EXPECT_FALSE(platform.Benutzername().empty());
#ifndef _WIN32
    // The account's name is remembered per effective user: the same
    // platform object asked again after a change of user names the new one.
    if (geteuid() == 0) {
      EXPECT_EQ(platform.Benutzername(), "root");
      EXPECT_EQ(AlsNobody([&] { return std::string(platform.Benutzername()); }), "nobody");
    }
#endif
  }

#ifdef _WIN32
  {
    Umgebungswert a("APPDATA", "D:\\Profile\\lehrer");
    EXPECT_EQ(platform.AnwendungsdatenOrdner(), "D:\\Profile\\lehrer");
  }
  // Without the variable the shell names the folder.
  Umgebungswert a("APPDATA", nullptr);
  const AnsiString ordner = platform.AnwendungsdatenOrdner();
  EXPECT_GT(Wurzellaenge(ordner), 0u) << ordner;
#else
  // Order of choice: APPDATA wins over XDG_DATA_HOME, then XDG_DATA_HOME, then HOME plus
  // "/.local/share".
  Umgebungswert heim("HOME", "/home/lehrer");
  {
    Umgebungswert a("APPDATA", "/srv/appdata");
    Umgebungswert x("XDG_DATA_HOME", "/xdg");
    EXPECT_EQ(platform.AnwendungsdatenOrdner(), "/srv/appdata");
  }
  Umgebungswert a("APPDATA", nullptr);
  {
    Umgebungswert x("XDG_DATA_HOME", "/xdg");
    EXPECT_EQ(platform.AnwendungsdatenOrdner(), "/xdg");
  }
  Umgebungswert x("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(platform.AnwendungsdatenOrdner(), "/home/lehrer/.local/share");
#endif
}

TEST(PlatformUmgebung, ConfigurationFolderFollowsTheSystemsConvention) {
  Systemplattform platform;
#ifdef _WIN32
  Umgebungswert a("APPDATA", "D:\\Profile\\lehrer");
  EXPECT_EQ(platform.KonfigurationsOrdner(), "D:\\Profile\\lehrer");
#else
  // HOME ends in "/" here, and the expected "/home/lehrer/.config" has no doubled separator;
  // APPDATA plays no part in the configuration folder.
  Umgebungswert heim("HOME", "/home/lehrer/");
  Umgebungswert a("APPDATA", "/srv/appdata");  // application data only
  {
    Umgebungswert x("XDG_CONFIG_HOME", "/xdg/konfig");
    EXPECT_EQ(platform.KonfigurationsOrdner(), "/xdg/konfig");
  }
  // An empty XDG_CONFIG_HOME counts as unset.
  Umgebungswert x("XDG_CONFIG_HOME", "");
  EXPECT_EQ(platform.KonfigurationsOrdner(), "/home/lehrer/.config");
#endif
  // The host's own name, never with a domain part.
  const AnsiString rechner = platform.Rechnername();
  EXPECT_FALSE(rechner.empty());
  // The name must contain no dot.
  EXPECT_EQ(rechner.find('.'), AnsiString::npos) << rechner;
}

// On Windows the program folders end in a backslash and carry a drive letter, and the drives
// include "C:\", each a root. On POSIX the version is 0, there are no program folders, and the
// first drive is "/".
TEST(PlatformUmgebung, FactsOfThisSystem) {
  Systemplattform platform;
#ifdef _WIN32
  // Windows 7 or later, whatever a missing manifest would make it say.
  EXPECT_GE(platform.BetriebssystemVersion(), 6);
  const std::vector<AnsiString> programme = platform.ProgrammeVerzeichnisse();
  ASSERT_FALSE(programme.empty());
  for (const AnsiString& ordner : programme) {
    EXPECT_EQ(ordner.back(), '\\') << ordner;
    EXPECT_EQ(Laufwerksbuchstabe(ordner) != 0, true) << ordner;
  }
  const std::vector<AnsiString> laufwerke = platform.Laufwerke();
  ASSERT_FALSE(laufwerke.empty());
  EXPECT_NE(std::find(laufwerke.begin(), laufwerke.end(), "C:\\"), laufwerke.end());
  for (const AnsiString& l : laufwerke) EXPECT_TRUE(IstWurzel(l)) << l;
#else
  EXPECT_EQ(platform.BetriebssystemVersion(), 0);
  EXPECT_EQ(platform.ProgrammeVerzeichnisse(), std::vector<AnsiString>{});
  if (geteuid() == 0) {
    EXPECT_TRUE(platform.IstAdministrator());
  }

  Umgebungswert heim("HOME", "/");
  const std::vector<AnsiString> laufwerke = platform.Laufwerke();
  ASSERT_FALSE(laufwerke.empty());
  EXPECT_EQ(laufwerke.front(), "/");
#endif
  // No drive is listed twice.
  EXPECT_EQ(std::set<AnsiString>(laufwerke.begin(), laufwerke.end()).size(), laufwerke.size());

  // Only the year against localtime and the month's range are checked, since finer fields could
  // move between the two reads.
  const std::time_t vorher = std::time(nullptr);
  const Zeitpunkt z = platform.Jetzt();
  const std::tm tm = *std::localtime(&vorher);
  EXPECT_EQ(z.jahr, tm.tm_year + 1900);
  EXPECT_GE(z.monat, 1);
  EXPECT_LE(z.monat, 12);
}

}  // namespace
