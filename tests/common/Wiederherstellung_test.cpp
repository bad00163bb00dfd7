// The recovery area on real directories: deleting through a checked copy
// with a failure injected at every step, restoring without replacing, and
// the expiry of old entries.
#include "common/Wiederherstellung.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "common/Lesegrenzen.h"
#include "common/Meldungen.h"
#include "common/Protokoll.h"
#include "common/Werkzeugeinstellungen.h"
#include "platform/Codec.h"
#include "students/Schuelerverwaltung.h"
#include "support/Fehlerpruefung.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

// A path with every separator written natively (Windows takes "/" as
// well, and a path the area puts together uses its own).
AnsiString Nativ(AnsiString pfad) {
  for (char& c : pfad)
    if (IstTrenner(c)) c = kTrenner;
  return pfad;
}

namespace fs = std::filesystem;

const std::string kInhalt = "0o-QND-LZK n{Anna}\r\n2o Mappe 1\r\n";

class WiederherstellungTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(tmp / "Daten/1a");
    tmp.Schreibe("Daten/1a/Anna.lzk", kInhalt);
  }
  AnsiString Anna() const { return tmp.ansi() + "Daten/1a/Anna.lzk"; }
  std::string Kopie(const Sicherung& s) {
    std::string bytes;
    platform.Echt().DateiLesen(s.ordner + "datei", bytes, Lesegrenze::kSchuelerdatei);
    return bytes;
  }
  // The recovery area as a path of the test's file system.
  fs::path Bereich() { return fs::path(Verwaltungsordner(platform) + "Wiederherstellung"); }
  // Plants an entry as someone who can write the admin's folder could.
  fs::path Eintrag(const std::string& name, const std::string& herkunft) {
    const fs::path ordner = Bereich() / name;
    fs::create_directories(ordner);
    std::ofstream(ordner / "datei", std::ios::binary) << kInhalt;
    std::ofstream(ordner / "herkunft", std::ios::binary) << herkunft;
    return ordner;
  }
  TempDir tmp;
  TestPlatform platform;
};

// Whatever step fails, nothing is lost: the file is either still in place as
// it was (and no entry claims it was deleted), or gone and whole in the area.
TEST_F(WiederherstellungTest, AFailureAtAnyStepLosesNothing) {
  const Op schritte[] = {
      Op::DateiLesen,      Op::VerzeichnisAnlegen, Op::Oeffnen,  Op::Schreiben,
      Op::Synchronisieren, Op::Schliessen,         Op::Ersetzen, Op::Kennung,
      Op::Verknuepfen,     Op::RechteUebernehmen,  Op::Loeschen, Op::EintragAbfragen};
  int nichtGeloescht = 0;
  for (const Op op : schritte) {
    for (int n = 1; n <= 3; ++n) {
      SCOPED_TRACE(testing::Message() << "op " << static_cast<int>(op) << " call " << n);
      TestPlatform p;
      tmp.Schreibe("Daten/1a/Anna.lzk", kInhalt);
      p.FehlerBei(op, n, Fehlernummer(Fehlerart::EinAusgabe));
      const SicherLoeschergebnis e = GesichertLoeschen(p, Anna());
      p.FehlerZuruecksetzen();
      const std::vector<Sicherung> liste = SicherungenLesen(p);
      if (tmp.Existiert("Daten/1a/Anna.lzk")) {
        ++nichtGeloescht;
        EXPECT_NE(e.art, Sicherloeschung::geloescht);
        EXPECT_EQ(tmp.Lies("Daten/1a/Anna.lzk"), kInhalt);
        EXPECT_TRUE(liste.empty());
        if (e.art == Sicherloeschung::nichtGesichert) {
          EXPECT_EQ(e.grund.find(MeldungAnsi(T::NichtGesichert, {Anna()})), 0u);
        }
      } else {
        EXPECT_EQ(e.art, Sicherloeschung::geloescht);
        ASSERT_EQ(liste.size(), 1u);
        EXPECT_EQ(Nativ(liste[0].pfad), Nativ(Anna()));
        std::string kopie;
        ASSERT_TRUE(
            p.Echt().DateiLesen(liste[0].ordner + "datei", kopie, Lesegrenze::kSchuelerdatei));
        EXPECT_EQ(kopie, kInhalt);
      }
    }
  }
  // The sweep did reach the steps before the delete.
  EXPECT_GE(nichtGeloescht, 8);
}

TEST_F(WiederherstellungTest, ACopyThatReadsBackOtherBytesStopsTheDelete) {
  // Reads: the file, then the copy back (changed here under the reader).
  platform.VorAufruf(Op::DateiLesen, 2, [&] {
    std::vector<std::string> eintraege;
    const AnsiString bereich = Verwaltungsordner(platform) + "Wiederherstellung/";
    platform.Echt().Auflisten(bereich, [&](const Verzeichniseintrag& e) {
      platform.Echt().Loeschen(bereich + e.name + "/datei");
      std::filesystem::path ziel(bereich + e.name + "/datei");
      std::ofstream(ziel, std::ios::binary) << "kaputt";
    });
  });
  const SicherLoeschergebnis e = GesichertLoeschen(platform, Anna());
  EXPECT_EQ(e.art, Sicherloeschung::nichtGesichert);
  EXPECT_EQ(tmp.Lies("Daten/1a/Anna.lzk"), kInhalt);
  EXPECT_TRUE(SicherungenLesen(platform).empty());
}

TEST_F(WiederherstellungTest, AFileWrittenMeanwhileStaysAndTheAdminIsToldWhy) {
  // A learning program appends a record after the copy was made.
  platform.VorAufruf(Op::DateiLesen, 3,
                     [&] { tmp.Schreibe("Daten/1a/Anna.lzk", kInhalt + "2o Mappe 2\r\n"); });
  const SicherLoeschergebnis e = GesichertLoeschen(platform, Anna());
  EXPECT_EQ(e.art, Sicherloeschung::nichtGesichert);
  EXPECT_EQ(e.grund, MeldungAnsi(T::NichtGesichert, {Anna()}) + "\r\r" +
                         MeldungAnsi(T::Grund, {MeldungAnsi(T::InzwischenGeaendert)}));
  EXPECT_EQ(tmp.Lies("Daten/1a/Anna.lzk"), kInhalt + "2o Mappe 2\r\n");
  EXPECT_TRUE(SicherungenLesen(platform).empty());
}

TEST_F(WiederherstellungTest, WithoutAnApplicationDataFolderNothingIsDeleted) {
  platform.SetzeAnwendungsdaten("");
  const SicherLoeschergebnis e = GesichertLoeschen(platform, Anna());
  EXPECT_EQ(e.art, Sicherloeschung::nichtGesichert);
  EXPECT_NE(e.grund.find(MeldungAnsi(T::KeinAnwendungsdatenordner)), AnsiString::npos);
  EXPECT_TRUE(tmp.Existiert("Daten/1a/Anna.lzk"));
}

TEST_F(WiederherstellungTest, TheAreaLiesWithTheAdminAndListsNameClassPathAndDate) {
  platform.SetzeAnwendungsdaten(tmp.ansi() + "appdata");
  platform.SetzeJetzt({2026, 3, 4, 5, 6, 7});
  tmp.Schreibe("Daten/Ben.LZK", "b");
  ASSERT_EQ(GesichertLoeschen(platform, Anna()).art, Sicherloeschung::geloescht);
  platform.SetzeJetzt({2026, 3, 4, 5, 6, 8});
  ASSERT_EQ(GesichertLoeschen(platform, tmp.ansi() + "Daten/Ben.LZK").art,
            Sicherloeschung::geloescht);
  EXPECT_EQ(tmp.Eintraege("Daten"), std::vector<std::string>{"1a"});
  EXPECT_TRUE(tmp.Existiert("appdata/QuendalNetzwerk/Wiederherstellung"));

  const std::vector<Sicherung> liste = SicherungenLesen(platform);
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[0].Name(), "Ben");  // newest first
  EXPECT_EQ(liste[0].Klasse(), "Daten");
  EXPECT_EQ(liste[1].Name(), "Anna");
  EXPECT_EQ(liste[1].Klasse(), "1a");
  EXPECT_EQ(Nativ(liste[1].Verzeichnis()), Nativ(tmp.ansi() + "Daten/1a/"));
  EXPECT_EQ(liste[1].Dateiname(), "Anna.lzk");
  EXPECT_EQ(liste[1].geloescht.tag, 4);
  EXPECT_EQ(liste[1].geloescht.sekunde, 7);
}

TEST_F(WiederherstellungTest, RestoreNeverReplacesAFileOfThatNameInAnyCase) {
  ASSERT_EQ(GesichertLoeschen(platform, Anna()).art, Sicherloeschung::geloescht);
  tmp.Schreibe("Daten/1a/ANNA.LZK", "neu");
  const Sicherung s = SicherungenLesen(platform).at(0);

  EXPECT_EQ(Wiederherstellen(platform, s, "Anna.lzk"), Wiederherstellung::vorhanden);
  EXPECT_EQ(tmp.Lies("Daten/1a/ANNA.LZK"), "neu");
  for (const char* name : {"", "../Anna.lzk", "a/b.lzk", "..", "."}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Wiederherstellen(platform, s, name), Wiederherstellung::ungueltig);
  }
  EXPECT_EQ(SicherungenLesen(platform).size(), 1u);

  EXPECT_EQ(Wiederherstellen(platform, s, "Anna 2.lzk"), Wiederherstellung::wiederhergestellt);
  EXPECT_EQ(tmp.Lies("Daten/1a/Anna 2.lzk"), kInhalt);
  // The entry is gone with its files.
  int eintraege = 0;
  platform.Echt().Auflisten(Verwaltungsordner(platform) + "Wiederherstellung",
                            [&](const Verzeichniseintrag&) { ++eintraege; });
  EXPECT_EQ(eintraege, 0);
}

TEST_F(WiederherstellungTest, RestoreMakesTheDeletedClassFolderAgainAndFailuresKeepTheEntry) {
  ASSERT_EQ(GesichertLoeschen(platform, Anna()).art, Sicherloeschung::geloescht);
  fs::remove(tmp / "Daten/1a");
  const Sicherung s = SicherungenLesen(platform).at(0);

  for (const Op op :
       {Op::DateiLesen, Op::VerzeichnisAnlegen, Op::Oeffnen, Op::Schreiben, Op::Verknuepfen}) {
    SCOPED_TRACE(static_cast<int>(op));
    platform.FehlerBei(op, 1, Fehlernummer(Fehlerart::EinAusgabe));
    AnsiString grund;
    EXPECT_EQ(Wiederherstellen(platform, s, s.Dateiname(), &grund),
              Wiederherstellung::fehlgeschlagen);
    EXPECT_EQ(grund, Ergebnis::Aus(Fehlerart::EinAusgabe).Grund());
    platform.FehlerZuruecksetzen();
    EXPECT_FALSE(tmp.Existiert("Daten/1a/Anna.lzk"));
    EXPECT_EQ(SicherungenLesen(platform).size(), 1u);
  }
  EXPECT_EQ(Wiederherstellen(platform, s, s.Dateiname()), Wiederherstellung::wiederhergestellt);
  EXPECT_EQ(tmp.Lies("Daten/1a/Anna.lzk"), kInhalt);
}

TEST_F(WiederherstellungTest, EntriesOlderThanTheRecoveryPeriodGoAtStart) {
  EXPECT_EQ(Aufbewahrungstage(platform), 30);
  const Zeitpunkt zeiten[] = {{2025, 12, 31, 23, 59, 0},  // 31 days and a minute before
                              {2026, 1, 2, 8, 9, 11},     // 30 days less a second before
                              {2026, 1, 30, 12, 0, 0}};
  for (const Zeitpunkt& z : zeiten) {
    tmp.Schreibe("Daten/1a/Anna.lzk", kInhalt);
    platform.SetzeJetzt(z);
    ASSERT_EQ(GesichertLoeschen(platform, Anna()).art, Sicherloeschung::geloescht);
  }
  platform.SetzeJetzt({2026, 2, 1, 8, 9, 10});
  EXPECT_EQ(AlteSicherungenEntfernen(platform, 30), 1);
  const std::vector<Sicherung> liste = SicherungenLesen(platform);
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[1].geloescht.jahr, 2026);
  EXPECT_EQ(liste[1].geloescht.tag, 2);
  EXPECT_EQ(AlteSicherungenEntfernen(platform, 30), 0);
  EXPECT_EQ(AlteSicherungenEntfernen(platform, 0), 2);
  EXPECT_TRUE(SicherungenLesen(platform).empty());
}

TEST_F(WiederherstellungTest, EachSavedNetzwerkIniKeepsItsTenLatestVersions) {
  const AnsiString ini = tmp.ansi() + "P/netzwerk.ini";
  const AnsiString andere = tmp.ansi() + "Q/netzwerk.ini";
  for (int i = 1; i <= 12; ++i) {
    platform.SetzeJetzt({2026, 2, 1, 8, 9, i / 2});  // two in one second
    ASSERT_TRUE(NetzwerkIniVersionSichern(platform, ini, "v" + std::to_string(i)));
  }
  ASSERT_TRUE(NetzwerkIniVersionSichern(platform, andere, "q"));
  std::vector<std::string> inhalte;
  for (const AnsiString& datei : NetzwerkIniVersionen(platform, ini)) {
    std::string bytes;
    platform.Echt().DateiLesen(datei, bytes, Lesegrenze::kSchuelerdatei);
    inhalte.push_back(bytes);
  }
  ASSERT_EQ(inhalte.size(), 10u);
  // Oldest first by time, then in the order they were kept.
  EXPECT_EQ(inhalte.front(), "v3");
  EXPECT_EQ(inhalte.back(), "v12");
  EXPECT_EQ(NetzwerkIniVersionen(platform, andere).size(), 1u);
}

// ---- What the delete reads, and what the restore gives back --------------

#ifndef _WIN32
// A file mode and times as the system gives them, for comparing.
struct Stand {
  mode_t rechte;
  uid_t besitzer;
  gid_t gruppe;
  long long aenderung;  // ns
};
Stand StandVon(const std::string& pfad) {
  struct stat st {};
  EXPECT_EQ(lstat(pfad.c_str(), &st), 0) << pfad;
  return {st.st_mode & 07777, st.st_uid, st.st_gid,
          st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
}

// Everything the area holds, for looking for bytes that must not be there.
std::string AllesImBereich(const fs::path& bereich) {
  std::string alles;
  std::error_code f;
  for (const auto& e : fs::recursive_directory_iterator(bereich, f)) {
    if (!e.is_regular_file()) continue;
    std::ifstream ein(e.path(), std::ios::binary);
    alles += std::string(std::istreambuf_iterator<char>(ein), {});
  }
  return alles;
}

// A link, a FIFO or a device under a student's name holds no student data:
// the delete removes the entry itself, never reads through it, keeps no copy,
// and never blocks; what a link points to stays as it was. A directory of
// such a name stays.
TEST_F(WiederherstellungTest, AnEntryThatIsNoRegularFileIsRemovedItselfWithoutACopy) {
  tmp.Schreibe("geheim.txt", "GEHEIM");
  fs::permissions(tmp / "geheim.txt", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_directories(tmp / "ordner");
  tmp.Schreibe("ordner/x.lzk", "bleibt");
  struct Fall {
    const char* name;
    std::function<void(const std::string&)> anlegen;
  } faelle[] = {
      {"link to a secret",
       [&](const std::string& p) { fs::create_symlink(tmp / "geheim.txt", p); }},
      {"link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
      {"link to a folder",
       [&](const std::string& p) { fs::create_directory_symlink(tmp / "ordner", p); }},
      {"dangling link", [&](const std::string& p) { fs::create_symlink(tmp / "fehlt", p); }},
      {"FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0666), 0); }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const std::string pfad = tmp / "Daten/1a/Evil.lzk";
    fall.anlegen(pfad);
    const SicherLoeschergebnis e = GesichertLoeschen(platform, tmp.ansi() + "Daten/1a/Evil.lzk");
    EXPECT_EQ(e.art, Sicherloeschung::geloescht);
    EXPECT_EQ(e.sicherung, "");
    struct stat st {};
    EXPECT_NE(lstat(pfad.c_str(), &st), 0) << "the entry itself is gone";
    EXPECT_TRUE(SicherungenLesen(platform).empty());
    EXPECT_EQ(AllesImBereich(Bereich()).find("GEHEIM"), std::string::npos);
  }
  EXPECT_EQ(tmp.Lies("geheim.txt"), "GEHEIM");
  EXPECT_EQ(tmp.Lies("ordner/x.lzk"), "bleibt");
  EXPECT_EQ(tmp.Lies("Daten/1a/Anna.lzk"), kInhalt);

  fs::create_directory(tmp / "Daten/1a/Ordner.lzk");
  EXPECT_EQ(GesichertLoeschen(platform, tmp.ansi() + "Daten/1a/Ordner.lzk").art,
            Sicherloeschung::nichtGesichert);
  EXPECT_TRUE(fs::is_directory(tmp / "Daten/1a/Ordner.lzk"));
}

// The restored file has the name, mode bits, times, owner and group it had
// when it was deleted; where the system refuses the owner, mode and times
// still come back.
TEST_F(WiederherstellungTest, ARestoredFileKeepsItsNameModeTimesAndOwner) {
  const std::string pfad = tmp / "Daten/1a/Anna.LZK";
  fs::remove(tmp / "Daten/1a/Anna.lzk");
  tmp.Schreibe("Daten/1a/Anna.LZK", kInhalt);
  ASSERT_EQ(chmod(pfad.c_str(), 0664), 0);
  const struct timespec zeiten[2] = {{1500000000, 123456789}, {1577880000, 987654321}};
  ASSERT_EQ(utimensat(AT_FDCWD, pfad.c_str(), zeiten, 0), 0);
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(pfad.c_str(), 65534, 65534), 0);
  }
  const Stand vorher = StandVon(pfad);

  for (const bool besitzerVerweigert : {false, true}) {
    SCOPED_TRACE(besitzerVerweigert ? "owner refused" : "all kept");
    ASSERT_TRUE(SchuelerdateiLoeschen(platform, tmp.ansi() + "Daten/1a", "Anna"));
    const Sicherung s = SicherungenLesen(platform).at(0);
    EXPECT_EQ(s.Dateiname(), "Anna.LZK");
    if (besitzerVerweigert) platform.FehlerBei(Op::StandUebernehmen, 1, EPERM);
    ASSERT_EQ(Wiederherstellen(platform, s, s.Dateiname()), Wiederherstellung::wiederhergestellt);
    EXPECT_EQ(tmp.Eintraege("Daten/1a"), std::vector<std::string>{"Anna.LZK"});
    EXPECT_EQ(tmp.Lies("Daten/1a/Anna.LZK"), kInhalt);
    const Stand nachher = StandVon(pfad);
    EXPECT_EQ(nachher.rechte, 0664u);
    EXPECT_EQ(nachher.aenderung, vorher.aenderung);
    if (root) {
      EXPECT_EQ(nachher.gruppe, vorher.gruppe);
      if (!besitzerVerweigert) {
        EXPECT_EQ(nachher.besitzer, vorher.besitzer);
      }
    }
  }
  // The log names the file as it is on disk, both ways.
  const std::vector<Protokollzeile> zeilen = Protokoll::Lesen(platform);
  ASSERT_GE(zeilen.size(), 2u);
  EXPECT_EQ(zeilen[0].pfad, tmp.ansi() + "Daten/1a/Anna.LZK");
  EXPECT_EQ(zeilen[1].pfad, tmp.ansi() + "Daten/1a/Anna.LZK");
  // So does the message when no copy can be made.
  platform.SetzeAnwendungsdaten("");
  AnsiString meldung;
  EXPECT_FALSE(SchuelerdateiLoeschen(platform, tmp.ansi() + "Daten/1a", "Anna", &meldung));
  EXPECT_EQ(meldung.find(MeldungAnsi(T::NichtGesichert, {tmp.ansi() + "Daten/1a/Anna.LZK"})), 0u);
}

// The area is the admin's, but its files are checked as outsiders' are: an
// entry that is a link is neither read nor cleaned up through, and an entry
// whose file is a link is not listed.
TEST_F(WiederherstellungTest, LinksInTheAreaAreNeverFollowed) {
  fs::create_directories(tmp / "opfer");
  tmp.Schreibe("opfer/datei", kInhalt);
  tmp.Schreibe("opfer/herkunft", tmp.ansi() + "Daten/1a/Opfer.lzk");
  tmp.Schreibe("opfer/wichtig.txt", "wichtig");
  fs::create_directories(Bereich());
  fs::create_directory_symlink(tmp / "opfer", Bereich() / "20200101-000000-1");
  tmp.Schreibe("geheim.txt", "GEHEIM");
  const fs::path eintrag = Eintrag("20200101-000000-2", tmp.ansi() + "Daten/1a/Boese.lzk");
  fs::remove(eintrag / "datei");
  fs::create_symlink(tmp / "geheim.txt", eintrag / "datei");

  EXPECT_TRUE(SicherungenLesen(platform).empty());
  AlteSicherungenEntfernen(platform, 0);
  EXPECT_EQ(tmp.Eintraege("opfer"), (std::vector<std::string>{"datei", "herkunft", "wichtig.txt"}));
  EXPECT_EQ(tmp.Lies("geheim.txt"), "GEHEIM");
  EXPECT_FALSE(tmp.Existiert("Daten/1a/Boese.lzk"));
  EXPECT_FALSE(tmp.Existiert("Daten/1a/Opfer.lzk"));
}

// A restore writes into the folder the file lay in, below the directory
// recorded with it, and nowhere else; its class folder may not be a link.
TEST_F(WiederherstellungTest, ARestoreIntoAClassFolderThatIsNowALinkIsRefused) {
  ASSERT_EQ(GesichertLoeschen(platform, Anna()).art, Sicherloeschung::geloescht);
  fs::remove(tmp / "Daten/1a");
  fs::create_directories(tmp / "aussen");
  fs::create_directory_symlink(tmp / "aussen", tmp / "Daten/1a");
  const Sicherung s = SicherungenLesen(platform).at(0);
  AnsiString grund;
  EXPECT_EQ(Wiederherstellen(platform, s, s.Dateiname(), &grund),
            Wiederherstellung::fehlgeschlagen);
  EXPECT_EQ(grund, Ergebnis::Aus(Fehlerart::Vertauscht).Grund());
  EXPECT_TRUE(tmp.Eintraege("aussen").empty());
  EXPECT_EQ(SicherungenLesen(platform).size(), 1u);
}

// A restore takes the copy the list found and no other. Whether the entry
// was turned into a link to another directory before the restore or while it
// runs (just before the copy is read), or its copy was rewritten: nothing is
// restored, nothing is deleted through the link, and the entry stays.
TEST_F(WiederherstellungTest, ARestoreTakesOnlyTheCopyTheListFound) {
  const auto alsVerknuepfung = [&](const Sicherung& s) {
    const fs::path eintrag = fs::path(s.ordner).parent_path();  // without the final separator
    fs::rename(eintrag, tmp / "echt");
    // Another directory with the same bytes under the same names.
    fs::create_directories(tmp / "falle");
    fs::copy_file(tmp / "echt/datei", tmp / "falle/datei");
    fs::copy_file(tmp / "echt/herkunft", tmp / "falle/herkunft");
    tmp.Schreibe("falle/wichtig.txt", "wichtig");
    fs::create_directory_symlink(tmp / "falle", eintrag);
  };
  const auto umgeschrieben = [&](const Sicherung& s) {
    std::ofstream(fs::path(s.ordner) / "datei", std::ios::binary | std::ios::app) << "mehr";
  };
  struct Fall {
    const char* name;
    std::function<void(const Sicherung&)> aendern;
    bool waehrenddessen;  // just before the copy is read, else before the restore
  } faelle[] = {
      {"a link before the restore", alsVerknuepfung, false},
      {"a link meanwhile", alsVerknuepfung, true},
      {"the copy rewritten", umgeschrieben, false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    tmp.Schreibe("Daten/1a/Anna.lzk", kInhalt);
    ASSERT_EQ(GesichertLoeschen(platform, Anna()).art, Sicherloeschung::geloescht);
    const Sicherung s = SicherungenLesen(platform).at(0);
    if (fall.waehrenddessen)
      platform.VorAufruf(Op::DateiLesen, 2, [&] { fall.aendern(s); });  // the record is first
    else
      fall.aendern(s);
    AnsiString grund;
    EXPECT_EQ(Wiederherstellen(platform, s, s.Dateiname(), &grund),
              Wiederherstellung::fehlgeschlagen);
    EXPECT_EQ(grund, MeldungAnsi(T::EintragUngueltig));
    platform.FehlerZuruecksetzen();
    EXPECT_FALSE(tmp.Existiert("Daten/1a/Anna.lzk"));
    if (fs::is_symlink(fs::path(s.ordner).parent_path())) {
      EXPECT_EQ(tmp.Eintraege("falle"),
                (std::vector<std::string>{"datei", "herkunft", "wichtig.txt"}));
      EXPECT_EQ(tmp.Eintraege("echt"), (std::vector<std::string>{"datei", "herkunft"}));
    } else {
      EXPECT_EQ(SicherungenLesen(platform).size(), 1u);
    }
    fs::remove_all(Bereich());
    fs::remove_all(tmp / "falle");
    fs::remove_all(tmp / "echt");
  }
}

// A file whose place no record could name (a line break in its name) is not
// deleted: it could never be put back.
TEST_F(WiederherstellungTest, AFileWhosePlaceCannotBeRecordedStays) {
  tmp.Schreibe("Daten/1a/Zeilen\nBruch.lzk", "x");
  const SicherLoeschergebnis e =
      GesichertLoeschen(platform, tmp.ansi() + "Daten/1a/Zeilen\nBruch.lzk");
  EXPECT_EQ(e.art, Sicherloeschung::nichtGesichert);
  EXPECT_NE(e.grund.find(MeldungAnsi(T::OrtNichtVermerkbar)), AnsiString::npos);
  EXPECT_EQ(tmp.Lies("Daten/1a/Zeilen\nBruch.lzk"), "x");
  EXPECT_TRUE(SicherungenLesen(platform).empty());
}
#endif

// Records no delete writes: each is not listed, and a listed entry whose
// record is changed into one is not restored.
TEST_F(WiederherstellungTest, HostileRecordsAreNeverListedNorRestored) {
  const std::string daten = tmp.ansi() + "Daten/";
  const std::string kopf = "Quendal-Sicherung 1\n";
  const std::string aussen = tmp.ansi() + "aussen/boese.lzk";
  const std::string faelle[] = {
      daten + "1a/../../aussen/boese.lzk",                                // old form, climbs out
      "Daten/1a/boese.lzk",                                               // old form, relative
      daten + "1a/boese.lzk\n" + aussen,                                  // old form, two lines
      kopf + "Basis=" + daten + "\nOrdner=../aussen\nDatei=boese.lzk\n",  // class climbs out
      kopf + "Basis=" + daten + "\nOrdner=1a\nDatei=" + aussen + "\n",    // absolute name
      kopf + "Basis=" + daten + "\nOrdner=..\nDatei=boese.lzk\n",         // class is ".."
      kopf + "Basis=" + daten + "1a/../../aussen/\nOrdner=\nDatei=boese.lzk\n",  // basis climbs
      kopf + "Basis=Daten/\nOrdner=1a\nDatei=boese.lzk\n",                       // basis relative
      kopf + "Basis=" + daten + "\nOrdner=1\ta\nDatei=boese.lzk\n",          // control character
      kopf + "Basis=" + daten + "\nOrdner=1a\nDatei=bo\nese.lzk\n",          // line break in a name
      kopf + "Basis=" + daten + "\nOrdner=1a\nDatei=boese.sh\n",             // no program file
      kopf + "Basis=" + daten + "\nOrdner=1a\nDatei=a.lzk\nDatei=b.lzk\n",   // a key twice
      kopf + "Basis=" + daten + "\nOrdner=1a\nDatei=a.lzk\nRechte=99999\n",  // half a state
      kopf + "Basis=" + daten + "\nOrdner=1a\n",                             // no name
  };
  int n = 0;
  for (const std::string& herkunft : faelle) {
    SCOPED_TRACE(herkunft);
    Eintrag("20260101-000000-" + std::to_string(++n), herkunft);
    EXPECT_TRUE(SicherungenLesen(platform).empty());
    fs::remove_all(Bereich());
  }

  // An entry listed as valid, then changed into a hostile one.
  ASSERT_EQ(GesichertLoeschen(platform, Anna()).art, Sicherloeschung::geloescht);
  const Sicherung s = SicherungenLesen(platform).at(0);
  for (const std::string& herkunft : {faelle[0], faelle[3], faelle[4]}) {
    SCOPED_TRACE(herkunft);
    std::ofstream(fs::path(s.ordner) / "herkunft", std::ios::binary) << herkunft;
    AnsiString grund;
    EXPECT_EQ(Wiederherstellen(platform, s, s.Dateiname(), &grund),
              Wiederherstellung::fehlgeschlagen);
    EXPECT_EQ(grund, MeldungAnsi(T::EintragUngueltig));
  }
  EXPECT_FALSE(tmp.Existiert("aussen"));
  EXPECT_FALSE(tmp.Existiert("Daten/1a/Anna.lzk"));
}

// Restoring a selection looks at each folder once: a name the run itself
// put there in another letter case is in the way of the next one as a name
// that was there before is, and both runs leave the folder with one file.
TEST_F(WiederherstellungTest, ARunOfRestoresKeepsTheNamesItPutIntoAFolder) {
  for (const bool ordnerDa : {true, false}) {
    SCOPED_TRACE(ordnerDa ? "the folder is there" : "the folder is made again");
    fs::remove_all(Bereich());
    fs::remove_all(tmp / "Daten/1a");
    fs::create_directories(tmp / "Daten/1a");
    tmp.Schreibe("Daten/1a/Anna.lzk", kInhalt);
    platform.SetzeJetzt({2026, 1, 1, 0, 0, 0});
    ASSERT_EQ(GesichertLoeschen(platform, Anna()).art, Sicherloeschung::geloescht);
    tmp.Schreibe("Daten/1a/ANNA.LZK", "zweite");
    platform.SetzeJetzt({2026, 1, 1, 0, 0, 1});  // newer, so listed first
    ASSERT_EQ(GesichertLoeschen(platform, tmp.ansi() + "Daten/1a/ANNA.LZK").art,
              Sicherloeschung::geloescht);
    if (!ordnerDa) fs::remove(tmp / "Daten/1a");
    const std::vector<Sicherung> liste = SicherungenLesen(platform);
    ASSERT_EQ(liste.size(), 2u);
    ASSERT_EQ(liste[0].Dateiname(), "ANNA.LZK");

    Wiederherstellungslauf lauf(platform, {&liste[0], &liste[1]});
    EXPECT_EQ(lauf.Wiederherstellen(liste[0], liste[0].Dateiname()),
              Wiederherstellung::wiederhergestellt);
    EXPECT_EQ(lauf.Wiederherstellen(liste[1], liste[1].Dateiname()), Wiederherstellung::vorhanden);
    EXPECT_EQ(tmp.Eintraege("Daten/1a"), std::vector<std::string>{"ANNA.LZK"});
    EXPECT_EQ(tmp.Lies("Daten/1a/ANNA.LZK"), "zweite");
    EXPECT_EQ(SicherungenLesen(platform).size(), 1u);
  }
}

TEST_F(WiederherstellungTest, TheRecordReadsBackAsWrittenAndTheOldFormStillReads) {
  Herkunft h{tmp.ansi() + "Daten/", "1a", "Anna.LZK", Dateimerkmale{}};
  h.merkmale->rechte = 0664;
  h.merkmale->besitzer = 4000000000u;
  h.merkmale->gruppe = 7;
  h.merkmale->zugriff = -5;
  h.merkmale->aenderung = 1577880000987654321LL;
  EXPECT_EQ(HerkunftLesen(HerkunftText(h)), h);
  h.merkmale.reset();
  h.ordner.clear();
  EXPECT_EQ(HerkunftLesen(HerkunftText(h)), h);
  // The path alone, as an older version kept it.
  const std::optional<Herkunft> alt = HerkunftLesen(tmp.ansi() + "Daten/1a/Anna.lzk");
  ASSERT_TRUE(alt);
  EXPECT_EQ(alt->basis, tmp.ansi() + "Daten/");
  EXPECT_EQ(alt->ordner, "1a");
  EXPECT_EQ(Nativ(alt->Pfad()), Nativ(tmp.ansi() + "Daten/1a/Anna.lzk"));
  EXPECT_FALSE(alt->merkmale);
}

}  // namespace
