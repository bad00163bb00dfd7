// The questions and messages around saving the main window's settings: the
// save of a file another changed or deleted meanwhile, the refusal to save
// over an unreadable file, and the question before unsaved changes are left.
#include "ui/config/Speicherfragen.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "common/Lesegrenzen.h"
#include "common/Meldungen.h"
#include "common/Protokoll.h"
#include "common/Wiederherstellung.h"
#include "platform/Codec.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"
#include "support/qt/ScriptedDialoge.h"

namespace fs = std::filesystem;

namespace {

class SpeicherfragenTest : public ::testing::Test {
 protected:
  // The log's error state is cleared before and after each test, so an error recorded in one test
  // cannot show up in the next.
  void SetUp() override { Protokoll::FehlerZuruecksetzen(); }
  void TearDown() override { Protokoll::FehlerZuruecksetzen(); }
  // Saves the settings as edited, as the save button does.
  Speicherausgang Speichern(Einstellungen& e) {
    // Passes the edited values `e.Werte()` as the values to write, so the save sees exactly what
    // the window holds.
    return Speicherfragen::Speichern(platform, dialoge, e, e.Werte());
  }
  // Loads the settings of A/netzwerk.ini holding `ini` into `e` and switches
  // own-files mode as an unsaved edit.
  void LadenUndBearbeiten(Einstellungen& e, const std::string& ini) {
    fs::create_directories(tmp / "A");
    tmp.Schreibe("A/netzwerk.ini", ini);
    // A failed ASSERT here only leaves this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(e.Laden(platform, tmp / "A"), Ladeergebnis::Geladen);
    e.EigeneDateienUmschalten();
    // Comparing against the loaded base marks the toggled own-files flag as a change, so
    // Geaendert() is true afterwards.
    e.Vergleichen();
  }
  TempDir tmp;
  TestPlatform platform;
  ScriptedDialoge dialoge;
};

TEST_F(SpeicherfragenTest, AnUnreadableFileIsNeverSavedOver) {
  Einstellungen e;
  ASSERT_NO_FATAL_FAILURE(LadenUndBearbeiten(e, "; a\r\nLZKVERZEICHNIS=/daten/a\r\n"));
  // A file read is made to fail with EACCES, so the reload below cannot read netzwerk.ini while
  // the edits stay in `e`.
  platform.FehlerBei(Op::DateiLesen, 1, EACCES);
  ASSERT_EQ(e.Laden(platform, tmp / "A"), Ladeergebnis::Lesefehler);

  EXPECT_EQ(Speichern(e), Speicherausgang::nichtGespeichert);
  ASSERT_EQ(dialoge.Boxen().size(), 1u);
  EXPECT_EQ(dialoge.Boxen()[0].art, AufgezeichneteBox::Fehler);
  // The load error and the notice are joined by two carriage returns in one error box.
  EXPECT_EQ(dialoge.Boxen()[0].text,
            e.Lesefehler() + "\r\rDie Einstellungen wurden nicht gespeichert.");
  EXPECT_EQ(tmp.Lies("A/netzwerk.ini"), "; a\r\nLZKVERZEICHNIS=/daten/a\r\n");
  // The refused save leaves both the file and the changed flag as they were.
  EXPECT_TRUE(e.Geaendert());
}

TEST_F(SpeicherfragenTest, SavingTakesTheComparisonBaseFirstAndClearsTheFlagOnlyWhenWritten) {
  Einstellungen e;
  ASSERT_NO_FATAL_FAILURE(LadenUndBearbeiten(e, "; a\r\n"));

  // No at the question before leaving: the base takes the edits, the flag stays.
  dialoge.AntworteNein();
  // With No the function still returns true, meaning leaving may go on, and nothing is written.
  EXPECT_TRUE(Speicherfragen::VorDemVerlassen(platform, dialoge, e));
  EXPECT_EQ(dialoge.Texte(), std::vector<AnsiString>{MeldungAnsi(M::EingabenSpeichern)});
  // The default button 0 is checked here, on the box the No answer closed.
  EXPECT_EQ(dialoge.Boxen()[0].vorgabeKnopf, 0);
  EXPECT_EQ(e.Vergleichsbasis(), e.Werte());
  EXPECT_TRUE(e.Geaendert());
  EXPECT_EQ(tmp.Lies("A/netzwerk.ini"), "; a\r\n");

  // Without the question, nothing is shown on success.
  EXPECT_EQ(Speichern(e), Speicherausgang::gespeichert);
  EXPECT_EQ(dialoge.Boxen().size(), 1u);
  EXPECT_FALSE(e.Geaendert());
  EXPECT_EQ(tmp.Lies("A/netzwerk.ini"),
            "; a\r\nBENUTZE_EIGENE_DATEIEN=ON\r\nLZKVERZEICHNIS=\r\nAUDIOPFAD=\r\nPASSWORD=\r\n"
            "NAMEN_SPERREN=OFF\r\n");
}

TEST_F(SpeicherfragenTest, SavingOverAChangedFileAsksOverwriteReloadOrCancel) {
  fs::create_directories(tmp / "A");
  const std::string geladen = "; a\r\nLZKVERZEICHNIS=/alt\r\nPASSWORD=#0A#\r\n";
  const std::string fremd = "; vom Kollegen\r\nLZKVERZEICHNIS=/kollege\r\nPASSWORD=#0A#\r\n";
  // The button indices match the order of the three labels checked below.
  enum { kUeberschreiben, kNeuLaden, kAbbrechen };
  // Each round writes the loaded text again, loads a fresh Einstellungen and clears the recorded
  // boxes, so no round sees another's state.
  for (const int antwort : {kAbbrechen, kNeuLaden, kUeberschreiben}) {
    SCOPED_TRACE(antwort);
    dialoge.Zuruecksetzen();
    tmp.Schreibe("A/netzwerk.ini", geladen);
    Einstellungen e;
    ASSERT_EQ(e.Laden(platform, tmp / "A"), Ladeergebnis::Geladen);
    TNetziniRecord neu = e.Werte();
    neu.lzkVerzeichnis = "/neu";
    neu.passwort = "#FF#";
    e.Bearbeiten(neu);
    e.Vergleichen();
    // The file changes after the load, so the save finds it differs from what was read and asks
    // first.
    tmp.Schreibe("A/netzwerk.ini", fremd);

    dialoge.WaehleKnopf(antwort);
    const Speicherausgang ausgang = Speichern(e);
    ASSERT_EQ(dialoge.Boxen().size(), 1u);
    const AufgezeichneteBox& box = dialoge.Boxen()[0];
    EXPECT_EQ(box.art, AufgezeichneteBox::Wahl);
    EXPECT_EQ(box.text, MeldungAnsi(T::NetzwerkIniGeaendert, {e.IniPfad()}));
    EXPECT_EQ(box.knoepfe,
              (std::vector<AnsiString>{Utf8ZuAnsi("&Überschreiben"), "Neu &laden", "Abbrechen"}));
    // Default and cancel button are both Abbrechen, so Enter or Esc leaves the file alone.
    EXPECT_EQ(box.vorgabeKnopf, kAbbrechen);
    EXPECT_EQ(box.abbruchKnopf, kAbbrechen);
    // Taken together, these three checks tie each answer to exactly one outcome.
    EXPECT_EQ(ausgang == Speicherausgang::gespeichert, antwort == kUeberschreiben);
    EXPECT_EQ(ausgang == Speicherausgang::neuGeladen, antwort == kNeuLaden);
    EXPECT_EQ(ausgang == Speicherausgang::abgebrochen, antwort == kAbbrechen);
    switch (antwort) {
      case kAbbrechen:
        EXPECT_EQ(tmp.Lies("A/netzwerk.ini"), fremd);
        EXPECT_TRUE(e.Geaendert());
        EXPECT_EQ(e.Werte().lzkVerzeichnis, "/neu");
        // Nothing happened: compared again, the edits are still changes.
        EXPECT_EQ(e.Vergleichsbasis().lzkVerzeichnis, "/alt");
        e.Vergleichen();
        EXPECT_TRUE(e.Geaendert());
        break;
      case kNeuLaden:
        EXPECT_EQ(tmp.Lies("A/netzwerk.ini"), fremd);
        EXPECT_FALSE(e.Geaendert());
        EXPECT_EQ(e.Werte().lzkVerzeichnis, "/kollege");
        break;
      case kUeberschreiben: {
        EXPECT_NE(tmp.Lies("A/netzwerk.ini").find("LZKVERZEICHNIS=/neu\r\n"), std::string::npos);
        EXPECT_FALSE(e.Geaendert());
        // The colleague's version is kept, and the log names the values
        // replaced (the password only as changed).
        const std::vector<AnsiString> versionen = NetzwerkIniVersionen(platform, e.IniPfad());
        ASSERT_FALSE(versionen.empty());
        std::string alt;
        // The last listed version must hold the colleague's text that the overwrite replaced.
        platform.Echt().DateiLesen(versionen.back(), alt, Lesegrenze::kSchuelerdatei);
        EXPECT_EQ(alt, fremd);
        const Protokollzeile z = Protokoll::Lesen(platform).at(0);
        EXPECT_EQ(z.pfad, e.IniPfad());
        // The old and new directory are both logged, while the password's value is logged only as
        // changed.
        EXPECT_EQ(z.einzelheiten,
                  "LZKVERZEICHNIS: \"/kollege\" -> \"/neu\"; PASSWORD: " + Utf8ZuAnsi("geändert"));
        // Saved once, the file is what was written: the next save asks nothing.
        dialoge.Zuruecksetzen();
        TNetziniRecord audio = e.Werte();
        audio.audioPfad = "a";
        e.Bearbeiten(audio);
        // The changed audio path is saved with no box, because the overwrite made the written file
        // the new base.
        EXPECT_EQ(Speichern(e), Speicherausgang::gespeichert);
        EXPECT_TRUE(dialoge.Boxen().empty());
        break;
      }
    }
  }
}

TEST_F(SpeicherfragenTest, SavingOverADeletedFileAsksAndOverwriteGivesTheUsualMessage) {
  fs::create_directories(tmp / "A");
  tmp.Schreibe("A/netzwerk.ini", "; a\r\n");
  Einstellungen e;
  ASSERT_EQ(e.Laden(platform, tmp / "A"), Ladeergebnis::Geladen);
  e.EigeneDateienUmschalten();
  // The file is removed after loading, so the save finds it gone and asks about a deleted file.
  fs::remove(tmp / "A/netzwerk.ini");
  dialoge.WaehleKnopf(0);
  // Even after choosing button 0 at that question, the write fails and the result is
  // nichtGespeichert.
  EXPECT_EQ(Speichern(e), Speicherausgang::nichtGespeichert);
  ASSERT_EQ(dialoge.Boxen().size(), 2u);
  EXPECT_EQ(dialoge.Boxen()[0].text, MeldungAnsi(T::NetzwerkIniGeloescht, {e.IniPfad()}));
  // rfind with position 0 checks that the second box starts with the write-protected message.
  EXPECT_EQ(dialoge.Boxen()[1].text.rfind(MeldungAnsi(M::NetzwerkIniSchreibgeschuetzt), 0), 0u);
  EXPECT_FALSE(tmp.Existiert("A/netzwerk.ini"));
}

TEST_F(SpeicherfragenTest, ClosingWithChangesYesSavesNoForgetsCancelKeepsOpen) {
  fs::create_directories(tmp / "A");
  tmp.Schreibe("A/netzwerk.ini", "; a\r\n");
  // Buttons 2, 1 and 0 are cancel, No and Yes; Yes runs last, so the shared file holds no "=ON"
  // during the earlier rounds.
  for (const int knopf : {2, 1, 0}) {
    SCOPED_TRACE(knopf);
    Einstellungen e;
    ASSERT_EQ(e.Laden(platform, tmp / "A"), Ladeergebnis::Geladen);
    // Right after loading there is nothing changed, so no box appears and leaving is allowed.
    EXPECT_TRUE(
        Speicherfragen::VorDemVerlassen(platform, dialoge, e));  // nothing to save: no question
    e.EigeneDateienUmschalten();
    e.Vergleichen();
    dialoge.Zuruecksetzen();
    dialoge.WaehleKnopf(knopf);
    // Only cancel keeps the window open.
    EXPECT_EQ(Speicherfragen::VorDemVerlassen(platform, dialoge, e), knopf != 2);
    EXPECT_EQ(dialoge.Boxen().size(), 1u);
    // Only Yes, which saves, clears the changed flag; No keeps it set.
    EXPECT_EQ(e.Geaendert(), knopf != 0);
    // The file gains "=ON" only in the Yes round.
    EXPECT_EQ(tmp.Lies("A/netzwerk.ini").find("=ON") != std::string::npos, knopf == 0);
  }
}

TEST_F(SpeicherfragenTest, YesBeforeLeavingThenCancelAtAFileChangedByAnotherStays) {
  Einstellungen e;
  ASSERT_NO_FATAL_FAILURE(LadenUndBearbeiten(e, "; a\r\n"));
  tmp.Schreibe("A/netzwerk.ini", "; b\r\n");
  dialoge.AntworteJa();
  // AntworteJa answers the save question, and button 2 answers the following changed-file box.
  dialoge.WaehleKnopf(2);  // Abbrechen at the changed file
  // The cancel at the changed file also cancels leaving, so false is returned and the edits stay
  // unsaved.
  EXPECT_FALSE(Speicherfragen::VorDemVerlassen(platform, dialoge, e));
  ASSERT_EQ(dialoge.Boxen().size(), 2u);
  EXPECT_EQ(dialoge.Boxen()[1].text, MeldungAnsi(T::NetzwerkIniGeaendert, {e.IniPfad()}));
  EXPECT_EQ(tmp.Lies("A/netzwerk.ini"), "; b\r\n");
  EXPECT_TRUE(e.Geaendert());
  EXPECT_TRUE(e.Werte().benutzeEigeneDateien);
  // Asked again, the same question comes.
  dialoge.DrueckeEsc();
  EXPECT_FALSE(Speicherfragen::VorDemVerlassen(platform, dialoge, e));
  EXPECT_EQ(dialoge.Boxen().back().text, MeldungAnsi(M::EingabenSpeichern));
}

}  // namespace
