// The change of school year: the planning rules as one table, the run and
// the way back on real directories, with a failure injected at every call
// of every kind through the platform double (each class must stay whole).
#include "classes/Jahreswechsel.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/Meldungen.h"
#include "common/Protokoll.h"
#include "support/Fehlerpruefung.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

namespace fs = std::filesystem;
using Namen = std::vector<AnsiString>;

// Returns the file's bytes unchanged; a file that cannot be opened gives an empty string.
std::string LiesDatei(const std::string& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  std::ostringstream text;
  text << ein.rdbuf();
  return text.str();
}

void SchreibeDatei(const std::string& pfad, const std::string& bytes) {
  // trunc replaces the whole content. This is used to plant a forged record in place of the real
  // one.
  std::ofstream(pfad, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(KlassenstufeTest, TheFirstNumberIsTheGradeAndCountsUpInItsOwnWidth) {
  struct Fall {
    AnsiString name;
    AnsiString hoeher;  // "" without a grade
  } faelle[] = {
      {"5a", "6a"},
      {"Klasse 5b", "Klasse 6b"},
      {"05a", "06a"},
      {"09c", "10c"},
      {"9c", "10c"},
      {"12 Q1", "13 Q1"},
      {"5a (2025)", "6a (2025)"},  // only the first number
      {"Lehrer", ""},
      {"0a", ""},              // no grade 0
      {"14a", ""},             // beyond the highest grade
      {"Archiv 2025-26", ""},  // an archive of earlier years stays
      {"123", ""},
  };
  // The grade keeps its digit width: "05a" gives "06a", "09c" widens to "10c". Names with no grade
  // 1 to 13 give "".
  for (const Fall& f : faelle) EXPECT_EQ(NameEineStufeHoeher(f.name), f.hoeher) << f.name;
  // A 12 or 13 among the classes raises the suggested top grade from 10 to 13.
  EXPECT_EQ(VorgeschlageneAbschlussstufe({"5a", "9b"}), 10);
  EXPECT_EQ(VorgeschlageneAbschlussstufe({"5a", "12a", "Klasse 13"}), 13);
  // July and September of 2026 give the same school year, 2025-26. In 2100 the second year is
  // written as "00".
  EXPECT_EQ(ArchivordnerName({2026, 7, 20, 0, 0, 0}), "Archiv 2025-26");
  EXPECT_EQ(ArchivordnerName({2026, 9, 1, 0, 0, 0}), "Archiv 2025-26");
  EXPECT_EQ(ArchivordnerName({2100, 9, 1, 0, 0, 0}), "Archiv 2099-00");
}

// One row of the planning table: the class folders, how the admin changed
// the suggestion, and what the check answers.
struct Planfall {
  const char* was;
  Namen klassen;
  // The top grade handed to PlanVorschlagen: classes of that grade are suggested for the archive.
  int abschluss;
  std::map<AnsiString, AnsiString> aenderungen;  // class -> "archivieren", "bleibt" or a name
  // Entries of the directory that are not classes, such as files. They can still block a target
  // name.
  Namen sonstige;                                // other entries of the directory (files)
  Namen imArchiv;                                // what the archive folder holds
  AnsiString archiv;
  // Expected indices of the run, mapped to class names. It is left unchecked when errors are
  // expected and this is empty.
  Namen reihenfolge;  // classes in the order of the run
  std::vector<Planfehler> fehler;
};

TEST(JahreswechselplanTest, RulesAsOneTable) {
  const AnsiString A = "Archiv 2025-26";
  using PF = Planfehlerart;
  // First row as traced: 10a is archived first, then 6a becomes 7a before 5a takes the name 6a.
  // Lehrer has no grade and is not in the run.
  const Planfall faelle[] = {
      {"every grade moves up, the top is archived, the rest stays",
       {"10a", "5a", "6a", "Lehrer"},
       10,
       {},
       {},
       {},
       A,
       {"10a", "6a", "5a"},
       {}},
      {"upper school: 13 is the top",
       {"12a", "13a", "5a"},
       13,
       {},
       {},
       {},
       A,
       {"13a", "12a", "5a"},
       {}},
      {"letter case: 5A takes the name 6a leaves",
       {"5A", "6a"},
       10,
       {},
       {},
       {},
       A,
       {"6a", "5A"},
       {}},
      {"a name that stays, in another letter case",
       {"5a", "6a", "7a"},
       10,
       {{"7a", "bleibt"}, {"6a", "8a"}, {"5a", "7A"}},
       {},
       {},
       A,
       {},
       {{PF::zielVorhanden, {"5a"}, "7A"}}},
      {"two classes into one folder",
       {"5a", "5b"},
       10,
       {{"5b", "6A"}},
       {},
       {},
       A,
       {"5a", "5b"},
       {{PF::zielDoppelt, {"5a", "5b"}, "6a"}}},
      {"a target that stays",
       {"5a", "6a"},
       10,
       {{"6a", "bleibt"}},
       {},
       {},
       A,
       {"5a"},
       {{PF::zielVorhanden, {"5a"}, "6a"}}},
      {"a file of the target's name",
       {"5a"},
       10,
       {},
       {"6A"},
       {},
       A,
       {"5a"},
       {{PF::zielVorhanden, {"5a"}, "6a"}}},
      {"names no folder can have",
       {"5a", "5b", "5c"},
       10,
       {{"5a", "a/b"}, {"5b", "   "}, {"5c", ".."}},
       {},
       {},
       A,
       {},
       {{PF::zielUngueltig, {"5a"}, "a/b"},
        {PF::zielUngueltig, {"5b"}, "   "},
        {PF::zielUngueltig, {"5c"}, ".."}}},
      {"a circle is refused and named",
       {"5a", "6a", "7a"},
       10,
       {{"5a", "6a"}, {"6a", "5a"}},
       {},
       {},
       A,
       {"7a"},
       {{PF::kreis, {"6a", "5a"}, ""}}},
      {"the archive holds that class already",
       {"10a", "9a"},
       10,
       {},
       {},
       {"10A"},
       A,
       {"10a", "9a"},
       {{PF::imArchiv, {"10a"}, A}}},
      {"archiving needs a valid archive name",
       {"10a"},
       10,
       {},
       {},
       {},
       "a\\b",
       {"10a"},
       {{PF::archivUngueltig, {}, "a\\b"}}},
      {"a class may not take the archive's name",
       {"10a", "Lehrer"},
       10,
       {{"Lehrer", A}},
       {},
       {},
       A,
       {"10a", "Lehrer"},
       {{PF::zielVorhanden, {"Lehrer"}, A}}},
      {"changed by hand: archived early, kept back, renamed freely",
       {"5a", "6a", "9a"},
       10,
       {{"9a", "archivieren"}, {"6a", "bleibt"}, {"5a", "5a neu"}},
       {},
       {},
       A,
       {"9a", "5a"},
       {}},
  };
  for (const Planfall& f : faelle) {
    SCOPED_TRACE(f.was);
    // The plan starts as the suggestion for a made-up base directory; no disk is touched,
    // PlanPruefen works on the names given.
    Jahreswechselplan plan{"/daten/", f.archiv, PlanVorschlagen(f.klassen, f.abschluss)};
    for (Planzeile& z : plan.zeilen) {
      const auto a = f.aenderungen.find(z.klasse);
      if (a == f.aenderungen.end()) continue;
      if (a->second == "archivieren") {
        z.vorhaben = Vorhaben::archivieren;
      } else if (a->second == "bleibt") {
        z.vorhaben = Vorhaben::bleibt;
      } else {
        // Any other value is a free new name, and the class moves up under it.
        z.vorhaben = Vorhaben::aufruecken;
        z.ziel = a->second;
      }
    }
    // The directory as PlanPruefen sees it: the class folders plus the other entries, so a file
    // named "6A" blocks the target "6a".
    Namen eintraege = f.klassen;
    eintraege.insert(eintraege.end(), f.sonstige.begin(), f.sonstige.end());
    const Planpruefung p = PlanPruefen(plan, eintraege, f.imArchiv);
    Namen reihenfolge;
    for (const std::size_t i : p.reihenfolge) reihenfolge.push_back(plan.zeilen[i].klasse);
    // A row with errors and no expected order does not check the order that was found.
    if (f.fehler.empty() || !f.reihenfolge.empty()) EXPECT_EQ(reihenfolge, f.reihenfolge);
    EXPECT_EQ(p.fehler, f.fehler);
    // Every error kind must have a message, or the admin would see an empty line.
    for (const Planfehler& fehler : p.fehler) EXPECT_FALSE(PlanfehlerText(fehler).empty());
  }
}

TEST(JahreswechselplanTest, TheTextsNameTheClassesAndTheTarget) {
  EXPECT_EQ(PlanfehlerText({Planfehlerart::kreis, {"5a", "6a"}, ""}),
            "\"5a\", \"6a\" tauschen ihre Namen im Kreis; das geht nicht. \xC4ndern Sie eine "
            "dieser Zeilen.");
  EXPECT_EQ(PlanfehlerText({Planfehlerart::zielDoppelt, {"5a", "5b"}, "6a"}),
            "\"5a\", \"5b\" sollen alle zu \"6a\" werden.");
  // The braces fill a Planzeile: class, intention, target, then a count the texts shown here do
  // not use.
  EXPECT_EQ(VorhabenText({"10a", Vorhaben::archivieren, "", 3}, "Archiv 2025-26"),
            "kommt ins Archiv \"Archiv 2025-26\"");
  EXPECT_EQ(VorhabenText({"5a", Vorhaben::aufruecken, "6a", 3}, "A"), "wird zu \"6a\"");
  EXPECT_EQ(VorhabenText({"Lehrer", Vorhaben::bleibt, "", 0}, "A"), "bleibt, wie er ist");
}

// A student-data directory with classes whose every file names its class,
// so a test can find where each class went and whether it is whole.
class JahreswechselTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Resets the log's error state, so a logging failure noted in an earlier test does not carry
    // into this one.
    Protokoll::FehlerZuruecksetzen();
    // With top grade 10 the run archives 10a, renames 6a to 7a and then 5a to 6a, and leaves
    // Lehrer alone. klasse.txt travels with 5a.
    Klasse("5a", {"Anna.LZK", "Ben.LZK", "klasse.txt"});
    Klasse("6a", {"Cem.LZK"});
    Klasse("10a", {"Dana.LZK", "Emil.LZK"});
    Klasse("Lehrer", {"Frau X.LZK"});
  }
  void Klasse(const std::string& name, const std::vector<std::string>& dateien) {
    fs::create_directories(tmp / name);
    // Each file's content names its class and file, so Orte can tell where every file went even
    // after folders are renamed.
    for (const std::string& d : dateien) tmp.Schreibe(name + "/" + d, "Klasse " + name + ": " + d);
    klassen_[name] = dateien;
  }
  Jahreswechselplan Plan() { return PlanLesen(platform, tmp.ansi()); }
  // Where each class lies now (relative path), checking it is whole: all
  // its files in exactly one folder, with their bytes.
  std::map<std::string, std::string> Orte() {
    std::map<std::string, std::string> orte;
    for (const auto& [klasse, dateien] : klassen_) {
      std::set<std::string> ordner;
      // Walks the whole tree, so a class inside the archive folder is found as well.
      for (const auto& e : fs::recursive_directory_iterator(tmp.path())) {
        if (!e.is_regular_file()) continue;
        // A file counts only when both its name and its content match. A same-named file of
        // another class in the same folder is not taken for this one.
        for (const std::string& d : dateien)
          if (e.path().filename() == d &&
              tmp.Lies(fs::relative(e.path(), tmp.path()).generic_string()) ==
                  "Klasse " + klasse + ": " + d)
            ordner.insert(fs::relative(e.path().parent_path(), tmp.path()).generic_string());
      }
      EXPECT_EQ(ordner.size(), 1u) << "class " << klasse << " is not in one place";
      // A class found nowhere has already failed the check above; skipping it avoids reading from
      // an empty set.
      if (ordner.empty()) continue;
      const std::string ort = *ordner.begin();
      for (const std::string& d : dateien)
        EXPECT_TRUE(tmp.Existiert(ort + "/" + d)) << klasse << " lacks " << d << " in " << ort;
      orte[klasse] = ort;
    }
    return orte;
  }
  const std::map<std::string, std::string> kVorher{
      {"5a", "5a"}, {"6a", "6a"}, {"10a", "10a"}, {"Lehrer", "Lehrer"}};
  // The expected places after a full run of the plan PlanLesen suggests for this tree.
  const std::map<std::string, std::string> kNachher{
      {"5a", "6a"}, {"6a", "7a"}, {"10a", "Archiv 2025-26/10a"}, {"Lehrer", "Lehrer"}};

  TempDir tmp;
  TestPlatform platform;
  std::map<std::string, std::vector<std::string>> klassen_;
};

TEST_F(JahreswechselTest, EveryClassMovesUpWithItsListAndTheWayBackPutsEveryFolderBack) {
  const Jahreswechselplan plan = Plan();
  ASSERT_EQ(plan.zeilen.size(), 4u);
  EXPECT_EQ(plan.archiv, "Archiv 2025-26");
  // Rows are listed in the order shown here, with "10a" before "5a".
  EXPECT_EQ(plan.zeilen[0].klasse, "10a");
  EXPECT_EQ(plan.zeilen[0].schueler, 2);
  // Only student files are counted: klasse.txt does not make 5a's count three.
  EXPECT_EQ(plan.zeilen[1].schueler, 2);  // 5a: klasse.txt is no student

  Fortschritt fortschritt;
  const Jahreswechselbericht b = JahreswechselAusfuehren(platform, plan, &fortschritt);
  EXPECT_EQ(b.ende, Jahreswechselende::fertig) << JahreswechselMeldung(b, false);
  EXPECT_EQ(Orte(), kNachher);
  // Three steps report progress: Lehrer stays and is not a step.
  EXPECT_EQ(fortschritt.Stand().erledigt, 3u);
  EXPECT_FALSE(tmp.Existiert(std::string(kJahreswechselSperre)));
  EXPECT_EQ(JahreswechselMeldung(b, false),
            "Der Schuljahreswechsel ist abgeschlossen: 2 Klassenordner umbenannt, 1 ins Archiv "
            "\"Archiv 2025-26\" verschoben.\r10a \xBB Archiv 2025-26" +
                std::string(1, kTrenner) + "10a\r6a \xBB 7a\r5a \xBB 6a");
  // Every step in the change log, newest first.
  const std::vector<Protokollzeile> log = Protokoll::Lesen(platform);
  // Three moves and the archive folder's creation. Newest first, so the entry shown first is the
  // last move, 5a to 6a.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].aktion, "Schuljahreswechsel");
  EXPECT_EQ(log[0].pfad, tmp.ansi() + "5a");
  EXPECT_EQ(log[0].einzelheiten, "nach: " + tmp.ansi() + "6a");
  EXPECT_EQ(log[3].aktion, "Archivordner angelegt");

  // The check only reports; it still finds all three steps that can be undone.
  const Jahreswechselbericht pruefung = RueckgaengigPruefen(platform, tmp.ansi());
  EXPECT_EQ(pruefung.ende, Jahreswechselende::fertig);
  EXPECT_EQ(pruefung.erledigt.size(), 3u);
  const Jahreswechselbericht zurueck = JahreswechselRueckgaengig(platform, tmp.ansi());
  EXPECT_EQ(zurueck.ende, Jahreswechselende::fertig) << JahreswechselMeldung(zurueck, true);
  EXPECT_EQ(Orte(), kVorher);
  // The archive folder was made by the change and is empty after the way back, so it is removed
  // too.
  EXPECT_FALSE(tmp.Existiert("Archiv 2025-26"));  // made by the change, empty again
  EXPECT_FALSE(fs::exists(JahreswechselAufzeichnung(platform)));
  EXPECT_EQ(Protokoll::Lesen(platform).at(0).aktion, "Archivordner entfernt");
  EXPECT_EQ(Protokoll::Lesen(platform).at(1).aktion,
            "Schuljahreswechsel r\xFC"
            "ckg\xE4ngig gemacht");
  // With the record gone, a second way back finds nothing to undo.
  EXPECT_EQ(JahreswechselRueckgaengig(platform, tmp.ansi()).ende, Jahreswechselende::nichtsZuTun);
}

TEST_F(JahreswechselTest, NoWayBackOnceAClassFolderChangedSince) {
  ASSERT_EQ(JahreswechselAusfuehren(platform, Plan()).ende, Jahreswechselende::fertig);
  // 6a would go back to 5a, but a folder of that name now exists, so nothing is undone at all.
  fs::create_directories(tmp / "5a");  // the new fifth grade
  EXPECT_EQ(RueckgaengigPruefen(platform, tmp.ansi()).ende, Jahreswechselende::geaendert);
  const Jahreswechselbericht b = JahreswechselRueckgaengig(platform, tmp.ansi());
  EXPECT_EQ(b.ende, Jahreswechselende::geaendert);
  EXPECT_TRUE(b.erledigt.empty());
  EXPECT_EQ(Orte(), kNachher);
  // A student file written meanwhile changes no class folder.
  fs::remove(tmp / "5a");
  // A new file inside a moved class is no change to a class folder. It goes back with 7a to 6a.
  tmp.Schreibe("7a/Neu.LZK", "neu");
  EXPECT_EQ(JahreswechselRueckgaengig(platform, tmp.ansi()).ende, Jahreswechselende::fertig);
  EXPECT_TRUE(tmp.Existiert("6a/Neu.LZK"));
}

TEST_F(JahreswechselTest, ARecordThatWouldLeadOutsideIsNotBelieved) {
  ASSERT_EQ(JahreswechselAusfuehren(platform, Plan()).ende, Jahreswechselende::fertig);
  const std::string datei = JahreswechselAufzeichnung(platform);
  std::string text = LiesDatei(datei);
  // A step of the record: source, target and a kind letter, separated by tabs.
  const std::string schritt = "schritt=5a\t6a\tu";
  ASSERT_NE(text.find(schritt), std::string::npos);
  std::string boese = text;
  boese.replace(boese.find(schritt), schritt.size(), "schritt=../../raus\t6a\tu");
  SchreibeDatei(datei, boese);
  // One step leading outside the directory makes the whole record untrusted: nothing is undone and
  // every class stays where the run put it.
  EXPECT_EQ(JahreswechselRueckgaengig(platform, tmp.ansi()).ende, Jahreswechselende::nichtsZuTun);
  EXPECT_EQ(Orte(), kNachher);
  // Another directory's record is not this one's.
  SchreibeDatei(datei, text);
  TempDir anderes;
  // The same record checked against another directory finds nothing to undo there.
  EXPECT_EQ(RueckgaengigPruefen(platform, anderes.ansi()).ende, Jahreswechselende::nichtsZuTun);
#ifndef _WIN32
  // Nor is a record that is a link.
  fs::rename(datei, datei + ".echt");
  fs::create_symlink(datei + ".echt", datei);
  EXPECT_EQ(RueckgaengigPruefen(platform, tmp.ansi()).ende, Jahreswechselende::nichtsZuTun);
#endif
}

TEST_F(JahreswechselTest, ASecondAdministratorSeesTheChangeInProgress) {
  // The lock's content is free text naming who holds it; the message quotes it as it stands.
  tmp.Schreibe(std::string(kJahreswechselSperre), "kollege @ pc2, 1.2.2026 8:05\n");
  const Jahreswechselbericht b = JahreswechselAusfuehren(platform, Plan());
  EXPECT_EQ(b.ende, Jahreswechselende::gesperrt);
  EXPECT_EQ(JahreswechselMeldung(b, false),
            "Im Sch\xFClerdatenverzeichnis wird gerade ein Schuljahreswechsel ausgef\xFChrt "
            "(kollege @ pc2, 1.2.2026 8:05). Versuchen Sie es sp\xE4ter noch einmal. L\xE4uft "
            "sicher keiner mehr, l\xF6schen Sie dort die Datei \".quendal-schuljahreswechsel\".");
  EXPECT_EQ(JahreswechselRueckgaengig(platform, tmp.ansi()).ende, Jahreswechselende::gesperrt);
  EXPECT_EQ(Orte(), kVorher);
  EXPECT_TRUE(tmp.Existiert(std::string(kJahreswechselSperre)));  // the other's lock stays
#ifndef _WIN32
  // A link in the lock's place is never followed: nothing is made where it points.
  fs::remove(tmp / std::string(kJahreswechselSperre));
  TempDir aussen;
  // A dangling link whose target lies outside the student-data directory.
  fs::create_symlink(aussen / "fremd", tmp / std::string(kJahreswechselSperre));
  // The link counts as a lock held by someone else: the run stops, and nothing is created where
  // the link points.
  EXPECT_EQ(JahreswechselAusfuehren(platform, Plan()).ende, Jahreswechselende::gesperrt);
  EXPECT_FALSE(aussen.Existiert("fremd"));
  EXPECT_EQ(Orte(), kVorher);
#endif
}

TEST_F(JahreswechselTest, AFolderThatCannotMoveStopsTheRunAndNamesWhatWasDone) {
  struct Fall {
    const char* was;
    Fehlerart art;
    const char* grund;
  } faelle[] = {
      // A learning program has the class open (Windows refuses the rename).
      {"opened", Fehlerart::ZugriffVerweigert, nullptr},
      // The class folder lies on another file system than its target.
      {"other drive", Fehlerart::Laufwerkswechsel, "Das Ziel liegt auf einem anderen Laufwerk."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    TestPlatform p;
    const Jahreswechselplan plan = PlanLesen(p, tmp.ansi());
    // The second rename fails. As traced by the expected places, the first rename moved 10a into
    // the archive, so the failure hits 6a.
    p.FehlerBei(Op::Umbenennen, 2, Fehlernummer(f.art));
    const Jahreswechselbericht b = JahreswechselAusfuehren(p, plan);
    EXPECT_EQ(b.ende, Jahreswechselende::fehlgeschlagen);
    EXPECT_EQ(b.klasse, "6a");
    const std::map<std::string, std::string> halb{
        {"5a", "5a"}, {"6a", "6a"}, {"10a", "Archiv 2025-26/10a"}, {"Lehrer", "Lehrer"}};
    // Only the step before the failure is done; 6a and 5a are unchanged.
    EXPECT_EQ(Orte(), halb);
    const AnsiString meldung = JahreswechselMeldung(b, false);
    EXPECT_EQ(meldung.rfind("Der Schuljahreswechsel wurde angehalten: \"6a\" lie\xDF sich nicht "
                            "verschieben. Diese Klasse und die folgenden sind unver\xE4ndert.\r\r",
                            0),
              0u)
        << meldung;
    EXPECT_NE(meldung.find("Erledigt sind:\r10a \xBB Archiv 2025-26"), std::string::npos);
    if (f.grund) EXPECT_NE(meldung.find(f.grund), std::string::npos) << meldung;
    // The way back takes back what was done.
    EXPECT_EQ(JahreswechselRueckgaengig(p, tmp.ansi()).ende, Jahreswechselende::fertig);
    EXPECT_EQ(Orte(), kVorher);
  }
}

TEST_F(JahreswechselTest, StoppedBetweenClassesEveryClassIsWholeAndTheWayBackWorks) {
  Fortschritt fortschritt;
  // The stop is asked just before the second rename. That rename, 6a to 7a, still completes, and
  // the run halts before 5a.
  platform.VorAufruf(Op::Umbenennen, 2, [&] { fortschritt.Abbrechen(); });
  const Jahreswechselbericht b = JahreswechselAusfuehren(platform, Plan(), &fortschritt);
  EXPECT_EQ(b.ende, Jahreswechselende::abgebrochen);
  EXPECT_EQ(b.erledigt.size(), 2u);
  const std::map<std::string, std::string> halb{
      {"5a", "5a"}, {"6a", "7a"}, {"10a", "Archiv 2025-26/10a"}, {"Lehrer", "Lehrer"}};
  // 5a would have taken the name 6a; it stopped in its own folder, so no two classes share one.
  EXPECT_EQ(Orte(), halb);
  EXPECT_EQ(JahreswechselRueckgaengig(platform, tmp.ansi()).ende, Jahreswechselende::fertig);
  EXPECT_EQ(Orte(), kVorher);
}

TEST(JahreswechselFallTest, ANameInOtherLetterCaseMovesUpAfterTheClassWhoseNameItTakes) {
  TempDir tmp;
  TestPlatform platform;
  tmp.Schreibe("5A/Anna.LZK", "5A");
  tmp.Schreibe("6a/Ben.LZK", "6a");
  const Jahreswechselplan plan = PlanLesen(platform, tmp.ansi());
  const Jahreswechselbericht b = JahreswechselAusfuehren(platform, plan);
  ASSERT_EQ(b.ende, Jahreswechselende::fertig) << JahreswechselMeldung(b, false);
  // 6a moves to 7a first. Then 5A takes the freed name in its own letter case, as 6A.
  EXPECT_EQ(tmp.Eintraege(), (std::vector<std::string>{"6A", "7a"}));
  EXPECT_EQ(tmp.Lies("6A/Anna.LZK"), "5A");
  EXPECT_EQ(tmp.Lies("7a/Ben.LZK"), "6a");
}

// Every call of every kind, failed in turn, during the run and then during
// the way back: after each, every class is whole in one place, and the way
// back without a fault brings every class home.
TEST_F(JahreswechselTest, AFailureAtAnyCallLeavesEveryClassWhole) {
  // Every kind of call the platform double can fail, each in turn.
  const Op arten[] = {Op::DateiLesen,
                      Op::Oeffnen,
                      Op::Schreiben,
                      Op::Synchronisieren,
                      Op::Schliessen,
                      Op::Loeschen,
                      Op::Umbenennen,
                      Op::Ersetzen,
                      Op::Auflisten,
                      Op::VerzeichnisAnlegen,
                      Op::VerzeichnisEntfernen,
                      Op::Kennung,
                      Op::Verknuepfen,
                      Op::RechteUebernehmen,
                      Op::StandAbfragen,
                      Op::EintragAbfragen};
  for (const bool rueckweg : {false, true}) {
    for (const Op op : arten) {
      // n counts up until the n-th call of that kind is no longer reached; that last pass ends the
      // loop.
      for (int n = 1;; ++n) {
        SCOPED_TRACE(::testing::Message() << (rueckweg ? "way back" : "run") << ", op "
                                          << static_cast<int>(op) << ", call " << n);
        // Each pass starts from a fresh tree and a fresh platform, so earlier faults and counts
        // carry nothing over.
        tmp.Leeren();
        for (const auto& [klasse, dateien] : klassen_)
          for (const std::string& d : dateien)
            tmp.Schreibe(klasse + "/" + d, "Klasse " + klasse + ": " + d);
        TestPlatform p;
        const Jahreswechselplan plan = PlanLesen(p, tmp.ansi());
        // For the way back, a run without faults comes first, so the fault lands only in the way
        // back.
        if (rueckweg) ASSERT_EQ(JahreswechselAusfuehren(p, plan).ende, Jahreswechselende::fertig);
        // Calls made before the faulted phase are subtracted, so only that phase's calls decide
        // whether the fault was reached.
        const int vorher = p.Aufrufe(op);
        p.FehlerBei(op, n, EIO);
        const Jahreswechselbericht b =
            rueckweg ? JahreswechselRueckgaengig(p, tmp.ansi()) : JahreswechselAusfuehren(p, plan);
        const bool getroffen = p.Aufrufe(op) - vorher >= n;
        p.FehlerZuruecksetzen();
        const auto orte = Orte();
        // After a failure the places are not fixed, but Orte still checks that every class lies
        // whole in one folder.
        if (b.ende == Jahreswechselende::fertig) EXPECT_EQ(orte, rueckweg ? kVorher : kNachher);
        // A lock that could not be removed is named in the next message;
        // here it goes by hand, as the message tells.
        fs::remove(tmp / std::string(kJahreswechselSperre));
        const Jahreswechselbericht heim = JahreswechselRueckgaengig(p, tmp.ansi());
        // The faultless way back either undoes what is recorded, or finds nothing to undo and
        // moves nothing. Both must end with every class home.
        EXPECT_TRUE(heim.ende == Jahreswechselende::fertig ||
                    (heim.ende == Jahreswechselende::nichtsZuTun && heim.erledigt.empty()))
            << JahreswechselMeldung(heim, true);
        EXPECT_EQ(Orte(), kVorher);
        if (!getroffen) break;
      }
    }
  }
}

}  // namespace
