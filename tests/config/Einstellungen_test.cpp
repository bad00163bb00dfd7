// The main window's state and rules without a widget: the program-files
// rule, drive roots, the password display, the effective student-data
// directory, loading, the check before a save (an unreadable file is never
// saved over) and the start directory.
#include "config/Einstellungen.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>

#include "common/Meldungen.h"
#include "platform/Codec.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace fs = std::filesystem;

namespace {

class EinstellungenTest : public ::testing::Test {
 protected:
  // A settings state with `lzk` as LZKVERZEICHNIS, loaded and unchanged.
  static Einstellungen Mit(const AnsiString& lzk, bool eigene = false) {
    Einstellungen e;
    TNetziniRecord werte;
    werte.lzkVerzeichnis = lzk;
    werte.benutzeEigeneDateien = eigene;
    e.Bearbeiten(werte);
    e.UngespeichertBelassen();
    return e;
  }
  TempDir tmp;
  TestPlatform platform;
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
    EXPECT_EQ(e.Werte().lzkVerzeichnis, f.wert);
    const bool gesetzt = f.antwort != LzkAntwort::Keine;
    EXPECT_EQ(e.Geaendert(), gesetzt);  // marked outright, even with the old value
    EXPECT_EQ(e.Datenverzeichnis(), f.datenverzeichnis);
  }

  // Cancelling takes a stored value with blanks trimmed when it still names
  // a directory.
  Einstellungen e = Mit(" " + daten + " ");
  EXPECT_EQ(e.LzkEingabe(platform, std::nullopt, gewaehlt), LzkAntwort::Uebernommen);
  EXPECT_EQ(e.Werte().lzkVerzeichnis, daten);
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
    EXPECT_EQ(e.Werte().lzkVerzeichnis,
              antwort == LzkAntwort::Uebernommen ? pfad : AnsiString("/alt"));
    // Whether that is a change follows from the comparison, not from here.
    EXPECT_FALSE(e.Geaendert());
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
  e.EigeneDateienUmschalten();
  e.Vergleichen();
  ASSERT_TRUE(e.Geaendert());
  EXPECT_EQ(e.Laden(platform, tmp / "A"), Ladeergebnis::Geladen);
  EXPECT_EQ(e.IniPfad(), tmp / "A/netzwerk.ini");
  EXPECT_EQ(e.Werte().lzkVerzeichnis, "/daten/a");
  EXPECT_EQ(e.Vergleichsbasis(), e.Werte());
  EXPECT_FALSE(e.Geaendert());
  ASSERT_EQ(e.Zeilen().Anzahl(), 2u);

  // Without a usable file everything but LesePfad stays, unsaved changes too.
  for (const char* name : {"Ohne", "Leer"}) {
    SCOPED_TRACE(name);
    e.EigeneDateienUmschalten();
    e.Vergleichen();
    const TNetziniRecord vorher = e.Werte();
    EXPECT_EQ(e.Laden(platform, tmp / name + "/"), Ladeergebnis::KeineDatei);
    EXPECT_EQ(e.IniPfad(), tmp / name + "/netzwerk.ini");
    EXPECT_EQ(e.Werte(), vorher);
    EXPECT_EQ(e.Geaendert(), vorher != e.Vergleichsbasis());
    EXPECT_TRUE(e.Lesefehler().empty());
  }
  EXPECT_TRUE(e.Zeilen().Leer());  // the empty file was read

  // Unreadable: the lines empty, the settings kept, the reason named.
  e.Laden(platform, tmp / "A");
  e.EigeneDateienUmschalten();
  e.Vergleichen();
  const TNetziniRecord bearbeitet = e.Werte();
  platform.FehlerBei(Op::DateiLesen, 1, EACCES);
  EXPECT_EQ(e.Laden(platform, tmp / "A"), Ladeergebnis::Lesefehler);
  EXPECT_EQ(e.Lesefehler(), LesefehlerText(tmp / "A/netzwerk.ini", Ergebnis{EACCES}));
  EXPECT_TRUE(e.Zeilen().Leer());
  EXPECT_EQ(e.Werte(), bearbeitet);
  EXPECT_TRUE(e.Geaendert());

  // Such a file is never saved over (the window shows the check's message
  // and writes nothing); the next good read lifts the refusal.
  EXPECT_EQ(e.SpeichernPruefen(platform), Speicherpruefung::lesefehler);
  EXPECT_EQ(e.PruefungText(Speicherpruefung::lesefehler),
            e.Lesefehler() + "\r\rDie Einstellungen wurden nicht gespeichert.");
  EXPECT_EQ(tmp.Lies("A/netzwerk.ini"), "; a\r\nLZKVERZEICHNIS=/daten/a\r\n");
  EXPECT_TRUE(e.Geaendert());
  EXPECT_EQ(e.Laden(platform, tmp / "A"), Ladeergebnis::Geladen);
  EXPECT_TRUE(e.Lesefehler().empty());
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
    const Dateistand vorher = DateistandLesen(platform, e.IniPfad());
    f.danach(t);
    EXPECT_EQ(DateistaendeVergleichen(vorher, DateistandLesen(platform, e.IniPfad())), f.erwartet);
  }
  // A file that was not there at the load: there now is a change, still
  // missing is none.
  EXPECT_EQ(DateistaendeVergleichen({}, {}), Dateivergleich::unveraendert);
  EXPECT_EQ(DateistaendeVergleichen({}, {true, false, true, "x"}), Dateivergleich::geaendert);
}

// The check before a save answers what the window asks, and writes nothing.
TEST_F(EinstellungenTest, CheckBeforeSavingFindsTheFileAsReadChangedOrDeleted) {
  const std::string ini = "; a\r\n";
  struct Fall {
    const char* name;
    std::function<void(const TempDir&)> danach;  // what happens to A/netzwerk.ini
    Speicherpruefung erwartet;
    std::optional<T> frage;  // the question, filled with the path
  } faelle[] = {
      {"as read", [](const TempDir&) {}, Speicherpruefung::frei, std::nullopt},
      {"changed", [](const TempDir& t) { t.Schreibe("A/netzwerk.ini", "; b\r\n"); },
       Speicherpruefung::geaendert, T::NetzwerkIniGeaendert},
      {"deleted", [](const TempDir& t) { fs::remove(t / "A/netzwerk.ini"); },
       Speicherpruefung::geloescht, T::NetzwerkIniGeloescht},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TempDir t;
    fs::create_directories(t / "A");
    t.Schreibe("A/netzwerk.ini", ini);
    Einstellungen e;
    ASSERT_EQ(e.Laden(platform, t / "A"), Ladeergebnis::Geladen);
    e.EigeneDateienUmschalten();
    f.danach(t);
    EXPECT_EQ(e.SpeichernPruefen(platform), f.erwartet);
    EXPECT_EQ(e.PruefungText(f.erwartet),
              f.frage ? MeldungAnsi(*f.frage, {e.IniPfad()}) : AnsiString());
    // The comparison base took the edits; a cancel gives the old one back.
    EXPECT_EQ(e.Vergleichsbasis(), e.Werte());
    e.SpeichernAbbrechen();
    EXPECT_NE(e.Vergleichsbasis(), e.Werte());
    EXPECT_EQ(t.Existiert("A/netzwerk.ini"), f.erwartet != Speicherpruefung::geloescht);
    if (f.erwartet == Speicherpruefung::frei) EXPECT_EQ(t.Lies("A/netzwerk.ini"), ini);
  }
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
