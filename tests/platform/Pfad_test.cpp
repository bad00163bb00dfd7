/*
 * Checks the path functions against the rules of both path families, Windows and POSIX, on every
 * machine, so neither family depends on the system that runs the tests. Most tests are tables of
 * cases run in a loop. Each row names the family, and the row is echoed on failure so the failing
 * case can be seen. The cases cover root length, root-only paths, drive letters, the directory
 * part, normalising against a base, parents and components. The last test covers the separator and
 * the temporary names of the running system, where the output depends on kSystempfade.
 */
#include "platform/Pfad.h"

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/Zufall.h"

namespace {

// One-letter aliases keep each table row on a single line.
constexpr Pfadart W = Pfadart::Windows;
constexpr Pfadart P = Pfadart::Posix;

// Label for failure messages; any family other than W is shown as POSIX.
const char* Art(Pfadart art) { return art == W ? "Windows" : "POSIX"; }

// The rules of both families run on every machine; the program uses those of
// its own system.
TEST(Pfad, RootsOfBothFamilies) {
  struct Fall {
    Pfadart art;
    const char* pfad;
    std::size_t wurzel;
    bool nurWurzel;
    // A letter is expected in upper case even when the path has it in lower case, as "c:" gives
    // 'C'; 0 means the path has no drive letter.
    char laufwerk;
  } faelle[] = {
      {W, "C:\\", 3, true, 'C'},
      {W, "c:", 2, true, 'C'},
      {W, "C:/", 3, true, 'C'},
      {W, "D:\\Daten\\5a", 3, false, 'D'},
      {W, "C:Daten", 2, false, 'C'},  // relative to drive C's current directory
      {W, "\\", 1, true, 0},          // the current drive's root
      {W, "/Daten", 1, false, 0},
      {W, "\\\\server\\share\\", 15, true, 0},
      {W, "\\\\server\\share", 14, true, 0},
      {W, "//server/share/Daten", 15, false, 0},
      {W, "\\\\server\\share\\Daten\\5a", 15, false, 0},
      {W, "\\\\server", 8, true, 0},  // a server without a share: nothing below
      {W, "\\\\", 1, false, 0},       // no server: only a separator too many
      {W, "\\\\?\\C:\\Daten", 7, false, 'C'},
      {W, "\\\\?\\UNC\\server\\share\\Daten", 21, false, 0},
      {W, "Daten\\5a", 0, false, 0},
      {W, "", 0, false, 0},
      {P, "/", 1, true, 0},
      {P, "/home/lehrer", 1, false, 0},
      {P, "//", 1, false, 0},
      {P, "C:\\", 0, false, 0},  // a file name like any other here
      {P, "\\\\server\\share", 0, false, 0},
      {P, "daten/5a", 0, false, 0},
  };
  // The same input goes through all three functions, so a row fixes a consistent answer for each
  // of them.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(Art(f.art)) + " " + f.pfad);
    EXPECT_EQ(Wurzellaenge(f.pfad, f.art), f.wurzel);
    EXPECT_EQ(IstWurzel(f.pfad, f.art), f.nurWurzel);
    EXPECT_EQ(Laufwerksbuchstabe(f.pfad, f.art), f.laufwerk);
  }
}

// The expected directory part keeps its trailing separator and is never shorter than the root:
// "C:\netzwerk.ini" gives "C:\", and a share with no file stays whole.
TEST(Pfad, DirectoryPartNeverCutsIntoTheRoot) {
  struct Fall {
    Pfadart art;
    const char* pfad;
    const char* verzeichnis;
  } faelle[] = {
      {W, "C:\\Quendal\\netzwerk.ini", "C:\\Quendal\\"},
      {W, "C:/Quendal/netzwerk.ini", "C:/Quendal/"},
      {W, "C:\\netzwerk.ini", "C:\\"},
      {W, "C:netzwerk.ini", "C:"},
      {W, "\\\\server\\share\\netzwerk.ini", "\\\\server\\share\\"},
      {W, "\\\\server\\share", "\\\\server\\share"},
      {W, "netzwerk.ini", ""},
      {P, "/srv/quendal/netzwerk.ini", "/srv/quendal/"},
      {P, "/netzwerk.ini", "/"},
      {P, "C:\\Quendal\\netzwerk.ini", ""},
      {P, "netzwerk.ini", ""},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Verzeichnisteil(f.pfad, f.art), f.verzeichnis) << Art(f.art) << " " << f.pfad;
}

// Windows results come back with backslashes and no trailing separator except at a root; ".."
// never climbs above the root; "\Daten" takes the drive of the base.
TEST(Pfad, NormalisedAgainstABaseWithTheRootKept) {
  struct Fall {
    Pfadart art;
    const char* pfad;
    const char* basis;
    const char* erwartet;
  } faelle[] = {
      {W, "C:\\Daten\\.\\5a\\..\\5b\\", "D:\\x", "C:\\Daten\\5b"},
      {W, "c:/daten//5a", "D:\\x", "c:\\daten\\5a"},
      {W, "C:", "D:\\x", "C:\\"},
      {W, "C:\\..\\..", "D:\\x", "C:\\"},
      {W, "5a", "C:\\Daten", "C:\\Daten\\5a"},
      {W, "..", "C:\\Daten", "C:\\"},
      {W, "\\Daten", "D:\\x\\y", "D:\\Daten"},  // the root of the base's drive
      {W, "C:5a", "C:\\Daten", "C:\\Daten\\5a"},
      {W, "\\\\server\\share", "C:\\x", "\\\\server\\share\\"},
      {W, "//server/share/Daten/../..", "C:\\x", "\\\\server\\share\\"},
      {W, "5a", "\\\\server\\share\\Daten", "\\\\server\\share\\Daten\\5a"},
      {P, "/srv/./quendal/../daten/", "/home", "/srv/daten"},
      {P, "daten", "/home/lehrer", "/home/lehrer/daten"},
      {P, "../..", "/home", "/"},
      {P, "//srv", "/", "/srv"},
  };
  // Each path is resolved against its own base; the base's drive matters only for drive-relative
  // or relative paths.
  for (const Fall& f : faelle)
    EXPECT_EQ(NormalisierterPfad(f.pfad, f.basis, f.art), f.erwartet)
        << Art(f.art) << " " << f.pfad << " against " << f.basis;
}

// The parent of a root is that root itself, so a loop that walks up by parents stops there.
TEST(Pfad, ParentsAndComponents) {
  EXPECT_EQ(UebergeordneterPfad("C:\\Daten\\5a", W), "C:\\Daten");
  EXPECT_EQ(UebergeordneterPfad("C:\\Daten", W), "C:\\");
  EXPECT_EQ(UebergeordneterPfad("C:\\", W), "C:\\");
  EXPECT_EQ(UebergeordneterPfad("\\\\server\\share\\Daten", W), "\\\\server\\share\\");
  EXPECT_EQ(UebergeordneterPfad("\\\\server\\share\\", W), "\\\\server\\share\\");
  EXPECT_EQ(UebergeordneterPfad("/home/lehrer", P), "/home");
  EXPECT_EQ(UebergeordneterPfad("/home", P), "/");
  EXPECT_EQ(UebergeordneterPfad("/", P), "/");
  // Components leave out the root and the empty pieces that doubled or trailing separators
  // produce.
  EXPECT_EQ(Pfadbestandteile("\\\\server\\share\\Daten//5a\\", W),
            (std::vector<AnsiString>{"Daten", "5a"}));
  EXPECT_EQ(Pfadbestandteile("C:/Daten\\5a", W), (std::vector<AnsiString>{"Daten", "5a"}));
  // Under POSIX rules a backslash is an ordinary character, so "a\b" is a single component.
  EXPECT_EQ(Pfadbestandteile("/a\\b/c", P), (std::vector<AnsiString>{"a\\b", "c"}));
}

// The system's own rules, as the platform and the operations use them.
TEST(Pfad, SeparatorAndTemporaryNamesOfThisSystem) {
  // Seeded generator; only the fixed prefix of each temporary name is checked, not its random
  // tail.
  Zufall zufall(7);
  if (kSystempfade == Pfadart::Windows) {
    EXPECT_EQ(kTrenner, '\\');
    // A path that already ends in a separator of either kind is left as it is.
    EXPECT_EQ(MitTrenner("C:/Daten/"), "C:/Daten/");
    EXPECT_EQ(MitTrenner("C:"), "C:\\");
    const AnsiString temp = TemporaererName("C:\\Quendal\\netzwerk.ini", zufall);
    // rfind(prefix, 0) == 0 tests for a prefix: the temporary name sits in the target's own
    // directory, as a dot, then the file name, then ".tmp", then a suffix.
    EXPECT_EQ(temp.rfind("C:\\Quendal\\.netzwerk.ini.tmp", 0), 0u) << temp;
    EXPECT_EQ(TemporaererName("\\\\server\\share\\netzwerk.ini", zufall)
                  .rfind("\\\\server\\share\\.netzwerk.ini.tmp", 0),
              0u);
  } else {
    EXPECT_EQ(kTrenner, '/');
    EXPECT_EQ(MitTrenner("/srv"), "/srv/");
    const AnsiString temp = TemporaererName("/srv/quendal/netzwerk.ini", zufall);
    EXPECT_EQ(temp.rfind("/srv/quendal/.netzwerk.ini.tmp", 0), 0u) << temp;
  }
  // A bare file name gives a bare temporary name in the current directory.
  EXPECT_EQ(TemporaererName("netzwerk.ini", zufall).rfind(".netzwerk.ini.tmp", 0), 0u);
}

}  // namespace
