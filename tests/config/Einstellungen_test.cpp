// The main window's state and rules without a widget: the program-files
// rule, drive roots, the password display, the effective student-data
// directory, loading and the refusal to save over an unreadable file, and
// the start directory.
#include "config/Einstellungen.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "common/Lesegrenzen.h"
#include "common/Meldungen.h"
#include "common/Protokoll.h"
#include "common/Wiederherstellung.h"
#include "platform/Codec.h"
#include "support/ScriptedDialoge.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace fs = std::filesystem;

namespace {

class EinstellungenTest : public ::testing::Test {
 protected:
  // A settings state with `lzk` as LZKVERZEICHNIS, loaded and unchanged.
  static Einstellungen Mit(const AnsiString& lzk, bool eigene = false) {
    Einstellungen e;
    e.NetziniRecord.lzkVerzeichnis = lzk;
    e.NetziniRecord.benutzeEigeneDateien = eigene;
    e.NetziniRecordAlt = e.NetziniRecord;
    return e;
  }
  TempDir tmp;
  TestPlatform platform;
  ScriptedDialoge dialoge;
};

TEST_F(EinstellungenTest, OnlyAUserWhoIsNoAdministratorIsWarnedAtStart) {
  platform.SetzeAdministrator(true);
  EXPECT_EQ(Startwarnung(platform), "");
  platform.SetzeAdministrator(false);
  EXPECT_EQ(Startwarnung(platform), MeldungAnsi(M::KeinAdministrator));
}

// A 64-bit Windows names two folders; what lies below either is blocked.
TEST_F(EinstellungenTest, ProgramFilesRuleCoversBothFoldersOf64BitWindows) {
  platform.SetzeWindows(
      10, std::vector<AnsiString>{"C:\\Program Files\\", "C:\\Program Files (x86)\\"});
  EXPECT_NE(Programmordnersperre(platform, "C:\\Program Files\\Quendal"), "");
  EXPECT_NE(Programmordnersperre(platform, "C:\\Program Files (x86)\\Quendal"), "");
  EXPECT_EQ(Programmordnersperre(platform, "C:\\Program Files"), "");
  EXPECT_EQ(Programmordnersperre(platform, "C:\\Programme\\Quendal"), "");
}

TEST_F(EinstellungenTest, ProgramFilesRuleBlocksWhatLiesBelowTheFolderFromVistaOn) {
  struct Fall {
    int version;
    AnsiString ordner;  // as the shell reports it, with its separator
    AnsiString verzeichnis;
    bool gesperrt;
  } faelle[] = {
      {6, "C:\\Program Files (x86)\\", "C:\\Program Files (x86)\\Quendal", true},
      {10, "C:\\Program Files (x86)\\", "c:\\program files (x86)\\quendal\\de", true},
      {6, "C:\\Program Files (x86)\\", "D:\\Netz\\C:\\Program Files (x86)\\Q", true},  // anywhere
      {6, "C:\\Program Files (x86)\\", "C:\\Program Files (x86)", false},  // the folder itself
      {6, "C:\\Program Files (x86)\\", "D:\\Quendal", false},
      {5, "C:\\Program Files (x86)\\", "C:\\Program Files (x86)\\Quendal", false},
      {0, "C:\\Program Files (x86)\\", "C:\\Program Files (x86)\\Quendal", false},
      {6, "", "C:\\Program Files (x86)\\Quendal", false},  // no folder known
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.verzeichnis + " / " + std::to_string(f.version));
    platform.SetzeWindows(f.version, f.ordner);
    EXPECT_EQ(Programmordnersperre(platform, f.verzeichnis),
              f.gesperrt ? Utf8ZuAnsi("Bei Vista, Win 7 und höher ist wegen UAC "
                                      "(Sicherheitseinstellungen) kein Zugriff auf ") +
                               f.verzeichnis +
                               Utf8ZuAnsi(" möglich! Bearbeiten Sie netzwerk.ini mit dem Editor "
                                          "oder installieren Sie in ein anderes Verzeichnis!")
                         : AnsiString());
  }
}

TEST_F(EinstellungenTest, OnlyDriveCAndThePlatformRootAreRefusedAsRoots) {
  const bool windows = kSystempfade == Pfadart::Windows;
  const std::pair<AnsiString, bool> faelle[] = {
      {"C:", true},
      {"c:\\", true},
      {"C:\\", true},
      {"/", true},
      {"D:\\", false},
      {"C:\\x", false},
      {"C:/", windows},  // "/" is a separator on Windows only
      {"//", false},
      {"", false},
      {" C:", false},
      {"\\\\server\\share\\", windows},  // a whole network share
      {"\\\\server\\share", windows},
      {"\\\\server\\share\\Daten", false},
      {"\\", windows},  // the current drive's root
  };
  for (const auto& [pfad, stamm] : faelle) EXPECT_EQ(IstStammverzeichnis(pfad), stamm) << pfad;
}

TEST_F(EinstellungenTest, PasswordShownScrambledOrBlankAsStoredPlainTextMasked) {
  const std::pair<AnsiString, AnsiString> faelle[] = {
      {"#0A1B#", "#0A1B#"}, {"ab#", "ab#"}, {"", ""},
      {"   ", "   "},       {"alt", "***"}, {" a ", "***"},  // blanks count like any character
  };
  for (const auto& [wert, anzeige] : faelle) EXPECT_EQ(PasswortAnzeige(wert), anzeige) << wert;
}

TEST_F(EinstellungenTest, EffectiveDirectoryByModeValueAndUser) {
  const AnsiString quendal = kTrenner + AnsiString("Quendal");  // appended with the separator
  struct Fall {
    const char* name;
    bool eigene;
    AnsiString lzk;
    AnsiString appdata;
    AnsiString erwartet;
  } faelle[] = {
      {"own files", true, "/lzk", "/home/l/.local/share", "/home/l/.local/share" + quendal},
      {"own files, folder with separator", true, "", "/appdata/", "/appdata/Quendal"},
      {"own files without a folder", true, "/lzk", "", quendal},
      {"value", false, "/srv/lzk", "/appdata", "/srv/lzk"},
      // The selected directory goes through the user rule like any value.
      {"empty value: the selected directory", false, "", "/appdata", "/inst/lehrer"},
      {"first user only", false, "/srv/%USERNAME%/%USERNAME%", "", "/srv/lehrer/%USERNAME%"},
      {"user in any case", false, "/srv/%UserName%", "", "/srv/lehrer"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    platform.SetzeAnwendungsdaten(f.appdata);
    Einstellungen e = Mit(f.lzk, f.eigene);
    e.DatenverzeichnisBestimmen(platform, "/inst/%username%");
    EXPECT_EQ(e.Datenverzeichnis(), f.erwartet);
  }
}

TEST_F(EinstellungenTest, TypedDirectoryRule) {
  const AnsiString daten = tmp / "Daten";
  fs::create_directories(daten);
  const AnsiString gewaehlt = "/inst/%USERNAME%";  // the selected directory
  struct Fall {
    const char* name;
    std::optional<AnsiString> eingabe;  // nullopt: cancelled
    LzkAntwort antwort;
    AnsiString wert;              // LZKVERZEICHNIS afterwards
    AnsiString datenverzeichnis;  // when taken
  } faelle[] = {
      {"cancelled", std::nullopt, LzkAntwort::Keine, daten, ""},
      {"same in other case", GrossAscii(daten), LzkAntwort::Keine, daten, ""},
      {"missing directory dropped", "/gibt/es/nicht", LzkAntwort::Keine, daten, ""},
      {"C:\\ refused, old value again", "c:\\", LzkAntwort::Stammverzeichnis, daten, daten},
      {"root refused", " / ", LzkAntwort::Stammverzeichnis, daten, daten},
      {"user path need not exist", " /x/%username% ", LzkAntwort::Uebernommen, "/x/%username%",
       "/x/lehrer"},
      {"existing directory", tmp.ansi(), LzkAntwort::Uebernommen, tmp.ansi(), tmp.ansi()},
      // A blank value: the selected directory serves exactly as it is.
      {"cleared", "  \t ", LzkAntwort::Uebernommen, "", gewaehlt},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Einstellungen e = Mit(daten);
    EXPECT_EQ(e.LzkEingabe(platform, f.eingabe, gewaehlt), f.antwort);
    EXPECT_EQ(e.NetziniRecord.lzkVerzeichnis, f.wert);
    const bool gesetzt = f.antwort != LzkAntwort::Keine;
    EXPECT_EQ(e.geaendert, gesetzt);  // marked outright, even with the old value
    EXPECT_EQ(e.Datenverzeichnis(), f.datenverzeichnis);
  }

  // Cancelling takes a stored value with blanks trimmed when it still names
  // a directory.
  Einstellungen e = Mit(" " + daten + " ");
  EXPECT_EQ(e.LzkEingabe(platform, std::nullopt, gewaehlt), LzkAntwort::Uebernommen);
  EXPECT_EQ(e.NetziniRecord.lzkVerzeichnis, daten);
}

TEST_F(EinstellungenTest, BrowsedDirectoryRule) {
  const std::pair<AnsiString, LzkAntwort> faelle[] = {
      {"", LzkAntwort::Keine},
      {"/gibt/es/nicht", LzkAntwort::Keine},
      {"/", LzkAntwort::Stammverzeichnis},
      {"C:\\", LzkAntwort::Stammverzeichnis},
      {tmp.path().string(), LzkAntwort::Uebernommen},
  };
  for (const auto& [pfad, antwort] : faelle) {
    SCOPED_TRACE(pfad);
    Einstellungen e = Mit("/alt");
    EXPECT_EQ(e.LzkGewaehlt(platform, pfad), antwort);
    EXPECT_EQ(e.NetziniRecord.lzkVerzeichnis,
              antwort == LzkAntwort::Uebernommen ? pfad : AnsiString("/alt"));
    // Whether that is a change follows from the comparison, not from here.
    EXPECT_FALSE(e.geaendert);
  }
}

TEST_F(EinstellungenTest, ReadErrorText) {
  EXPECT_EQ(LesefehlerText("/inst/netzwerk.ini", Ergebnis{EACCES}),
            "Die Datei /inst/netzwerk.ini kann nicht gelesen werden: " + Ergebnis{EACCES}.Grund() +
                " (Fehler-Nr. 13)");
  // The reason is German whatever language the system speaks.
  const Ergebnis verweigert = Ergebnis::Aus(Fehlerart::ZugriffVerweigert);
  EXPECT_EQ(LesefehlerText("/inst/netzwerk.ini", verweigert),
            Utf8ZuAnsi("Die Datei /inst/netzwerk.ini kann nicht gelesen werden: Zugriff "
                       "verweigert: Es fehlen die nötigen Rechte, oder die Datei ist "
                       "schreibgeschützt. (Fehler-Nr. ") +
                Dezimal(verweigert.fehler) + ")");
}

TEST_F(EinstellungenTest, LoadingAUsableAMissingAnEmptyAndAnUnreadableFile) {
  fs::create_directories(tmp / "A");
  fs::create_directories(tmp / "Leer");
  fs::create_directories(tmp / "Ohne");
  tmp.Schreibe("A/netzwerk.ini", "; a\r\nLZKVERZEICHNIS=/daten/a\r\n");
  tmp.Schreibe("Leer/netzwerk.ini", "");

  Einstellungen e = Mit("/bearbeitet");
  e.geaendert = true;
  EXPECT_EQ(e.Laden(platform, tmp / "A"), Ladeergebnis::Geladen);
  EXPECT_EQ(e.LesePfad, tmp / "A/netzwerk.ini");
  EXPECT_EQ(e.NetziniRecord.lzkVerzeichnis, "/daten/a");
  EXPECT_EQ(e.NetziniRecordAlt, e.NetziniRecord);
  EXPECT_FALSE(e.geaendert);
  ASSERT_EQ(e.NDatei.Anzahl(), 2u);

  // Without a usable file everything but LesePfad stays, unsaved changes too.
  for (const char* name : {"Ohne", "Leer"}) {
    SCOPED_TRACE(name);
    e.EigeneDateienUmschalten();
    e.Vergleichen();
    const TNetziniRecord vorher = e.NetziniRecord;
    EXPECT_EQ(e.Laden(platform, tmp / name + "/"), Ladeergebnis::KeineDatei);
    EXPECT_EQ(e.LesePfad, tmp / name + "/netzwerk.ini");
    EXPECT_EQ(e.NetziniRecord, vorher);
    EXPECT_EQ(e.geaendert, vorher != e.NetziniRecordAlt);
    EXPECT_TRUE(e.Lesefehler().empty());
  }
  EXPECT_TRUE(e.NDatei.Leer());  // the empty file was read

  // Unreadable: NDatei empty, the settings kept, the reason named.
  e.Laden(platform, tmp / "A");
  e.EigeneDateienUmschalten();
  e.Vergleichen();
  const TNetziniRecord bearbeitet = e.NetziniRecord;
  platform.FehlerBei(Op::DateiLesen, 1, EACCES);
  EXPECT_EQ(e.Laden(platform, tmp / "A"), Ladeergebnis::Lesefehler);
  EXPECT_EQ(e.Lesefehler(), LesefehlerText(tmp / "A/netzwerk.ini", Ergebnis{EACCES}));
  EXPECT_TRUE(e.NDatei.Leer());
  EXPECT_EQ(e.NetziniRecord, bearbeitet);
  EXPECT_TRUE(e.geaendert);

  // Such a file is never saved over; the next good read lifts the refusal.
  EXPECT_FALSE(e.Speichern(platform, dialoge, e.NetziniRecord));
  ASSERT_EQ(dialoge.Boxen().size(), 1u);
  EXPECT_EQ(dialoge.Boxen()[0].art, AufgezeichneteBox::Fehler);
  EXPECT_EQ(dialoge.Boxen()[0].text,
            e.Lesefehler() + "\r\rDie Einstellungen wurden nicht gespeichert.");
  EXPECT_EQ(tmp.Lies("A/netzwerk.ini"), "; a\r\nLZKVERZEICHNIS=/daten/a\r\n");
  EXPECT_TRUE(e.geaendert);
  EXPECT_EQ(e.Laden(platform, tmp / "A"), Ladeergebnis::Geladen);
  EXPECT_TRUE(e.Lesefehler().empty());
}

TEST_F(EinstellungenTest, SavingTakesTheComparisonBaseFirstAndClearsTheFlagOnlyWhenWritten) {
  fs::create_directories(tmp / "A");
  tmp.Schreibe("A/netzwerk.ini", "; a\r\n");
  Einstellungen e;
  ASSERT_EQ(e.Laden(platform, tmp / "A"), Ladeergebnis::Geladen);
  e.EigeneDateienUmschalten();
  e.Vergleichen();

  // No at the question before leaving: the base takes the edits, the flag stays.
  dialoge.AntworteNein();
  EXPECT_TRUE(e.VorDemVerlassen(platform, dialoge));
  EXPECT_EQ(dialoge.Texte(), std::vector<AnsiString>{MeldungAnsi(M::EingabenSpeichern)});
  EXPECT_EQ(dialoge.Boxen()[0].vorgabeKnopf, 0);
  EXPECT_EQ(e.NetziniRecordAlt, e.NetziniRecord);
  EXPECT_TRUE(e.geaendert);
  EXPECT_EQ(tmp.Lies("A/netzwerk.ini"), "; a\r\n");

  // Without the question, nothing is shown on success.
  EXPECT_TRUE(e.Speichern(platform, dialoge, e.NetziniRecord));
  EXPECT_EQ(dialoge.Boxen().size(), 1u);
  EXPECT_FALSE(e.geaendert);
  EXPECT_EQ(tmp.Lies("A/netzwerk.ini"),
            "; a\r\nBENUTZE_EIGENE_DATEIEN=ON\r\nLZKVERZEICHNIS=\r\nAUDIOPFAD=\r\nPASSWORD=\r\n"
            "NAMEN_SPERREN=OFF\r\n");
}

// ---- A netzwerk.ini that someone else changed since it was read -------------

TEST_F(EinstellungenTest, FileOnDiskComparedWithWhatWasRead) {
  const std::string ini = "; a\r\nLZKVERZEICHNIS=/daten\r\n";
  struct Fall {
    const char* name;
    std::function<void(const TempDir&)> danach;  // what happens to A/netzwerk.ini
    Dateivergleich erwartet;
  } faelle[] = {
      {"unchanged", [](const TempDir&) {}, Dateivergleich::unveraendert},
      {"same bytes written again, a new time",
       [&](const TempDir& t) { t.Schreibe("A/netzwerk.ini", ini); }, Dateivergleich::unveraendert},
      {"content changed, same size",
       [](const TempDir& t) { t.Schreibe("A/netzwerk.ini", "; b\r\nLZKVERZEICHNIS=/daten\r\n"); },
       Dateivergleich::geaendert},
      {"line appended", [&](const TempDir& t) { t.Schreibe("A/netzwerk.ini", ini + "X=1\r\n"); },
       Dateivergleich::geaendert},
      {"deleted", [](const TempDir& t) { fs::remove(t / "A/netzwerk.ini"); },
       Dateivergleich::geloescht},
      {"replaced by a link to the same bytes",
       [&](const TempDir& t) {
         t.Schreibe("anders.ini", ini);
         fs::remove(t / "A/netzwerk.ini");
         fs::create_symlink(t / "anders.ini", t / "A/netzwerk.ini");
       },
       Dateivergleich::geaendert},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    if (std::string(f.name).find("link") != std::string::npos && kSystempfade == Pfadart::Windows)
      continue;  // a link needs a privilege on Windows
    TempDir t;
    fs::create_directories(t / "A");
    t.Schreibe("A/netzwerk.ini", ini);
    Einstellungen e;
    ASSERT_EQ(e.Laden(platform, t / "A"), Ladeergebnis::Geladen);
    const Dateistand vorher = DateistandLesen(platform, e.LesePfad);
    f.danach(t);
    EXPECT_EQ(DateistaendeVergleichen(vorher, DateistandLesen(platform, e.LesePfad)), f.erwartet);
  }
  // A file that was not there at the load: there now is a change, still
  // missing is none.
  EXPECT_EQ(DateistaendeVergleichen({}, {}), Dateivergleich::unveraendert);
  EXPECT_EQ(DateistaendeVergleichen({}, {true, false, true, "x"}), Dateivergleich::geaendert);
}

TEST_F(EinstellungenTest, SavingOverAChangedFileAsksOverwriteReloadOrCancel) {
  fs::create_directories(tmp / "A");
  const std::string geladen = "; a\r\nLZKVERZEICHNIS=/alt\r\nPASSWORD=#0A#\r\n";
  const std::string fremd = "; vom Kollegen\r\nLZKVERZEICHNIS=/kollege\r\nPASSWORD=#0A#\r\n";
  enum { kUeberschreiben, kNeuLaden, kAbbrechen };
  for (const int antwort : {kAbbrechen, kNeuLaden, kUeberschreiben}) {
    SCOPED_TRACE(antwort);
    dialoge.Zuruecksetzen();
    tmp.Schreibe("A/netzwerk.ini", geladen);
    Einstellungen e;
    ASSERT_EQ(e.Laden(platform, tmp / "A"), Ladeergebnis::Geladen);
    e.NetziniRecord.lzkVerzeichnis = "/neu";
    e.NetziniRecord.passwort = "#FF#";
    e.Vergleichen();
    tmp.Schreibe("A/netzwerk.ini", fremd);

    dialoge.WaehleKnopf(antwort);
    const bool geschrieben = e.Speichern(platform, dialoge, e.NetziniRecord);
    ASSERT_EQ(dialoge.Boxen().size(), 1u);
    const AufgezeichneteBox& box = dialoge.Boxen()[0];
    EXPECT_EQ(box.art, AufgezeichneteBox::Wahl);
    EXPECT_EQ(box.text, MeldungAnsi(T::NetzwerkIniGeaendert, {e.LesePfad}));
    EXPECT_EQ(box.knoepfe,
              (std::vector<AnsiString>{Utf8ZuAnsi("&Überschreiben"), "Neu &laden", "Abbrechen"}));
    EXPECT_EQ(box.vorgabeKnopf, kAbbrechen);
    EXPECT_EQ(box.abbruchKnopf, kAbbrechen);
    EXPECT_EQ(geschrieben, antwort == kUeberschreiben);
    EXPECT_EQ(e.NeuGeladen(), antwort == kNeuLaden);
    EXPECT_EQ(e.Abgebrochen(), antwort == kAbbrechen);
    switch (antwort) {
      case kAbbrechen:
        EXPECT_EQ(tmp.Lies("A/netzwerk.ini"), fremd);
        EXPECT_TRUE(e.geaendert);
        EXPECT_EQ(e.NetziniRecord.lzkVerzeichnis, "/neu");
        // Nothing happened: compared again, the edits are still changes.
        EXPECT_EQ(e.NetziniRecordAlt.lzkVerzeichnis, "/alt");
        e.Vergleichen();
        EXPECT_TRUE(e.geaendert);
        break;
      case kNeuLaden:
        EXPECT_EQ(tmp.Lies("A/netzwerk.ini"), fremd);
        EXPECT_FALSE(e.geaendert);
        EXPECT_EQ(e.NetziniRecord.lzkVerzeichnis, "/kollege");
        break;
      case kUeberschreiben: {
        EXPECT_NE(tmp.Lies("A/netzwerk.ini").find("LZKVERZEICHNIS=/neu\r\n"), std::string::npos);
        EXPECT_FALSE(e.geaendert);
        // The colleague's version is kept, and the log names the values
        // replaced (the password only as changed).
        const std::vector<AnsiString> versionen = NetzwerkIniVersionen(platform, e.LesePfad);
        ASSERT_FALSE(versionen.empty());
        std::string alt;
        platform.Echt().DateiLesen(versionen.back(), alt, Lesegrenze::kSchuelerdatei);
        EXPECT_EQ(alt, fremd);
        const Protokollzeile z = Protokoll::Lesen(platform).at(0);
        EXPECT_EQ(z.pfad, e.LesePfad);
        EXPECT_EQ(z.einzelheiten,
                  "LZKVERZEICHNIS: \"/kollege\" -> \"/neu\"; PASSWORD: " + Utf8ZuAnsi("geändert"));
        // Saved once, the file is what was written: the next save asks nothing.
        dialoge.Zuruecksetzen();
        e.NetziniRecord.audioPfad = "a";
        EXPECT_TRUE(e.Speichern(platform, dialoge, e.NetziniRecord));
        EXPECT_TRUE(dialoge.Boxen().empty());
        break;
      }
    }
  }
}

TEST_F(EinstellungenTest, SavingOverADeletedFileAsksAndOverwriteGivesTheUsualMessage) {
  fs::create_directories(tmp / "A");
  tmp.Schreibe("A/netzwerk.ini", "; a\r\n");
  Einstellungen e;
  ASSERT_EQ(e.Laden(platform, tmp / "A"), Ladeergebnis::Geladen);
  e.EigeneDateienUmschalten();
  fs::remove(tmp / "A/netzwerk.ini");
  dialoge.WaehleKnopf(0);
  EXPECT_FALSE(e.Speichern(platform, dialoge, e.NetziniRecord));
  ASSERT_EQ(dialoge.Boxen().size(), 2u);
  EXPECT_EQ(dialoge.Boxen()[0].text, MeldungAnsi(T::NetzwerkIniGeloescht, {e.LesePfad}));
  EXPECT_EQ(dialoge.Boxen()[1].text.rfind(MeldungAnsi(M::NetzwerkIniSchreibgeschuetzt), 0), 0u);
  EXPECT_FALSE(tmp.Existiert("A/netzwerk.ini"));
}

TEST_F(EinstellungenTest, ClosingWithChangesYesSavesNoForgetsCancelKeepsOpen) {
  fs::create_directories(tmp / "A");
  tmp.Schreibe("A/netzwerk.ini", "; a\r\n");
  for (const int knopf : {2, 1, 0}) {
    SCOPED_TRACE(knopf);
    Einstellungen e;
    ASSERT_EQ(e.Laden(platform, tmp / "A"), Ladeergebnis::Geladen);
    EXPECT_TRUE(e.VorDemVerlassen(platform, dialoge));  // nothing to save: no question
    e.EigeneDateienUmschalten();
    e.Vergleichen();
    dialoge.Zuruecksetzen();
    dialoge.WaehleKnopf(knopf);
    EXPECT_EQ(e.VorDemVerlassen(platform, dialoge), knopf != 2);
    EXPECT_EQ(dialoge.Boxen().size(), 1u);
    EXPECT_EQ(e.geaendert, knopf != 0);
    EXPECT_EQ(tmp.Lies("A/netzwerk.ini").find("=ON") != std::string::npos, knopf == 0);
  }
}

TEST_F(EinstellungenTest, YesBeforeLeavingThenCancelAtAFileChangedByAnotherStays) {
  fs::create_directories(tmp / "A");
  tmp.Schreibe("A/netzwerk.ini", "; a\r\n");
  Einstellungen e;
  ASSERT_EQ(e.Laden(platform, tmp / "A"), Ladeergebnis::Geladen);
  e.EigeneDateienUmschalten();
  e.Vergleichen();
  tmp.Schreibe("A/netzwerk.ini", "; b\r\n");
  dialoge.AntworteJa();
  dialoge.WaehleKnopf(2);  // Abbrechen at the changed file
  EXPECT_FALSE(e.VorDemVerlassen(platform, dialoge));
  ASSERT_EQ(dialoge.Boxen().size(), 2u);
  EXPECT_EQ(dialoge.Boxen()[1].text, MeldungAnsi(T::NetzwerkIniGeaendert, {e.LesePfad}));
  EXPECT_EQ(tmp.Lies("A/netzwerk.ini"), "; b\r\n");
  EXPECT_TRUE(e.geaendert);
  EXPECT_TRUE(e.NetziniRecord.benutzeEigeneDateien);
  // Asked again, the same question comes.
  dialoge.DrueckeEsc();
  EXPECT_FALSE(e.VorDemVerlassen(platform, dialoge));
  EXPECT_EQ(dialoge.Boxen().back().text, MeldungAnsi(M::EingabenSpeichern));
}

TEST_F(EinstellungenTest, StartDirectoryBeforeVistaIsTheFirstExistingFixedOne) {
  if (kSystempfade == Pfadart::Windows)
    GTEST_SKIP() << "the fixed start directories lie on drive C: of the machine itself, where a "
                    "test must not create them";
  // The Windows paths are relative names here, below the temporary directory.
  struct Fall {
    int version;
    std::vector<const char*> vorhanden;
    const char* erwartet;  // relative to the temporary directory; "" for itself
  } faelle[] = {
      {5, {"C:\\Program Files (x86)\\Quendal"}, "C:\\Program Files (x86)\\Quendal"},
      {5, {"C:\\Programme (x86)\\Quendal", "C:\\Programme\\Quendal"}, "C:\\Programme\\Quendal"},
      {5, {}, ""},
      {6, {"C:\\Programme\\Quendal"}, ""},
      {0, {"C:\\Programme\\Quendal"}, ""},  // no Windows at all
  };
  const fs::path alt = fs::current_path();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.version);
    TempDir start;
    for (const char* v : f.vorhanden) fs::create_directories(start / v);
    fs::current_path(start.path());
    platform.SetzeWindows(f.version, "");
    const AnsiString erwartet = *f.erwartet ? start / f.erwartet : start.path().string();
    EXPECT_EQ(StartverzeichnisWaehlen(platform), erwartet);
    EXPECT_EQ(fs::current_path().string(), erwartet);
    fs::current_path(alt);
  }
}

}  // namespace
