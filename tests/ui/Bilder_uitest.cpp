// Pictures of every window for the documentation: the main window (with a
// loaded file, without one, with the program-files notice), the password
// dialog, the help window, the student manager and the new-students window,
// and the controls for several students, moving, preview, import and search.
// Runs only when QN_BILDER names a directory; render under a real display so
// the fonts are those a user sees (one command line):
//   QN_BILDER=docs/screenshots QT_QPA_PLATFORM=xcb
//     xvfb-run -a -s "-screen 0 1280x1024x24"
//     build/quendal_ui_tests --gtest_filter='Bilder*'
// The Windows pictures (windows-*.png) come from the same tests under Wine:
//   QN_BILDER=docs/screenshots QN_GTEST_FILTER='*Bilder*' scripts/test-windows-gui.sh
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "common/Lesegrenzen.h"
#include "common/Meldungen.h"
#include "common/Protokoll.h"
#include "config/Pfadzuordnungen.h"
#include "platform/Codec.h"
#include "students/Namensimport.h"
#include "students/Schuelerdatei.h"
#include "students/Schuelerverwaltung.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"
#include "support/qt/Bildschirmfoto.h"
#include "support/qt/Kind.h"
#include "support/qt/ScriptedFensterdienste.h"
#include "support/qt/Startzaehlung.h"
#include "support/qt/Testfenster.h"
#include "ui/Fenstersatz.h"
#include "ui/classes/Jahreswechsel.h"
#include "ui/classes/Klassen.h"
#include "ui/common/Klassenwahl.h"
#include "ui/common/Protokollfenster.h"
#include "ui/common/Wiederherstellen.h"
#include "ui/config/Lernprogramme.h"
#include "ui/config/Pfadzuordnungen.h"
#include "ui/students/Namensimport.h"
#include "ui/students/NeueSchueler.h"
#include "ui/students/Schueler.h"

namespace fs = std::filesystem;

namespace {

// `pfad` with the system's separator: the pictures show paths as the
// program writes them.
AnsiString Getrennt(AnsiString pfad) {
  // Every '/' becomes kTrenner, so Getrennt("Schule/") ends in the system's separator. Where that
  // separator is '/' the text stays as it was.
  std::replace(pfad.begin(), pfad.end(), '/', kTrenner);
  return pfad;
}

TEST(Bilder, MainWindowPasswordAndHelp) {
  const char* ziel = std::getenv("QN_BILDER");
  // The test skips when the variable is unset and also when it is empty.
  if (!ziel || !*ziel) GTEST_SKIP() << "QN_BILDER not set";
  const fs::path bilder = fs::absolute(ziel);  // the test changes directory
  // Kept so the last step can change back; the next tests depend on the working directory.
  const fs::path zurueck = fs::current_path();

  TempDir dir;
  TestPlatform platform;
  ScriptedFensterdienste dienste;
  // basis ends in a separator, so daten and the later folders are appended directly to it.
  const AnsiString basis = dir.ansi() + Getrennt("Schule/");
  const AnsiString daten = basis + Getrennt("Quendal-Daten/");
  const char* klassen[] = {"Klasse 5a", "Klasse 5b", "Klasse 6a"};
  // Three class folders give the main window's start-up count something to find.
  for (const char* k : klassen) ASSERT_TRUE(platform.VerzeichnisAnlegen(daten + k));
  for (const char* name : {"Anna Bauer", "Ben Schröder", "Zoë Öztürk"})
    ASSERT_EQ(SchuelerdateiAnlegen(platform, daten, Utf8ZuAnsi(name)), Anlegeergebnis::angelegt);
  const AnsiString programm = basis + Getrennt("Mathematik 5/");
  ASSERT_TRUE(platform.VerzeichnisAnlegen(programm));
  // LZKVERZEICHNIS gets daten without its final separator: substr(0, size - 1) drops the last
  // character.
  dir.Schreibe("Schule/Mathematik 5/netzwerk.ini",
               "; Quendal Mathematik 5\r\n[Netzwerk]\r\nBENUTZE_EIGENE_DATEIEN=OFF\r\n"
               "LZKVERZEICHNIS=" +
                   daten.substr(0, daten.size() - 1) +
                   "\r\nAUDIOPFAD=\r\nPASSWORD=#7A3F0C9915D2B86E4410AF2C7D5B3E91E0#\r\n"
                   "NAMEN_SPERREN=OFF\r\n");
  // Without netzwerk.ini, but with two student files.
  const AnsiString alt = basis + Getrennt("Alte Daten/");
  // This folder has student files but no netzwerk.ini; it is the setting for the second picture.
  ASSERT_TRUE(platform.VerzeichnisAnlegen(alt));
  for (const char* name : {"Lea Schäfer", "Noah Becker"})
    ASSERT_EQ(SchuelerdateiAnlegen(platform, alt, Utf8ZuAnsi(name)), Anlegeergebnis::angelegt);
  // A program-files folder of the Windows layout, with an installation below.
  const AnsiString programme = basis + Getrennt("Program Files (x86)/");
  ASSERT_TRUE(platform.VerzeichnisAnlegen(programme + "Quendal Deutsch 6"));
  dir.Schreibe("Schule/Program Files (x86)/Quendal Deutsch 6/netzwerk.ini",
               "BENUTZE_EIGENE_DATEIEN=ON\r\nLZKVERZEICHNIS=\r\nPASSWORD=\r\n");
  // The application-data folder lies inside the temporary directory, so whatever the program
  // stores there goes away with it.
  platform.SetzeAnwendungsdaten(dir.ansi() + Getrennt("AppData/Roaming"));

  // The window set is built with the working directory in the installation whose netzwerk.ini was
  // just written.
  fs::current_path(programm);
  auto satz = std::make_unique<Fenstersatz>(platform, dienste);
  TQuenetz* quenetz = &satz->Hauptfenster();
  // The start-up count runs on a worker thread, so the picture waits until it has arrived.
  StartzaehlungAbwarten(*quenetz);
  // Both names are given, so the Windows run takes this picture as well.
  DokumentbildSpeichern(*quenetz, bilder, "hauptfenster", "hauptfenster");

  // Only the non-Windows run saves this picture; without the fourth argument Windows just shows
  // the window.
  quenetz->SetzeVerzeichnis(alt);
  DokumentbildSpeichern(*quenetz, bilder, "hauptfenster_ohne_datei");

  // SetzeWindows is called before SetzeVerzeichnis, so the check of the new folder already runs
  // under that setting.
  platform.SetzeWindows(6, programme);
  quenetz->SetzeVerzeichnis(programme + "Quendal Deutsch 6");
  // The folder switch starts background work, and its result has to be on screen before the
  // picture.
  quenetz->HintergrundarbeitAbwarten();
  DokumentbildSpeichern(*quenetz, bilder, "hauptfenster_programme");
  // Hidden so that it does not lie under the dialogs pictured next.
  quenetz->hide();

  TPasswordDlg& passwort = satz->Passwort();
  // A filled password field, so the picture shows the entry.
  Kind<QLineEdit>(passwort, "Edit1")->setText(QStringLiteral("Geheimwort"));
  DokumentbildSpeichern(passwort, bilder, "passwort", "passwort");
  passwort.hide();

  TLiesmich& hilfe = satz->Hilfe();
  hilfe.Lade(QStringLiteral("Schülerdateien"));
  DokumentbildSpeichern(hilfe, bilder, "hilfe", "hilfe");
  hilfe.hide();
  // Back to the directory saved before the test.
  fs::current_path(zurueck);
}

TEST(Bilder, StudentWindowsWithOneClass) {
  const char* ziel = std::getenv("QN_BILDER");
  if (!ziel || !*ziel) GTEST_SKIP() << "QN_BILDER not set";
  const fs::path bilder = fs::absolute(ziel);

  TempDir dir;
  TestPlatform platform;
  ScriptedFensterdienste dienste;
  // The class folder ends in a separator, so the file names below are appended to it directly.
  const AnsiString klasse = dir.ansi() + Getrennt("Quendal/Daten/Klasse 5a/");
  ASSERT_TRUE(platform.VerzeichnisAnlegen(klasse));
  const char* namen[] = {"Anna Bauer",   "Ben Schröder", "Emma Weiß",     "Finn Köhler",
                         "Jonas Müller", "Lea Schäfer",  "Leon Hoffmann", "Marie Krüger",
                         "Mia Schulz",   "Noah Becker",  "Sophie Wagner", "Zoë Öztürk"};
  for (const char* name : namen)
    ASSERT_EQ(SchuelerdateiAnlegen(platform, klasse, Utf8ZuAnsi(name)), Anlegeergebnis::angelegt);
  // What the learning programs add to a file once the student has worked.
  std::string inhalt;
  // The read limit for a student file applies. A failed read stops the test before the file is
  // written back.
  ASSERT_TRUE(platform.DateiLesen(klasse + "Anna Bauer.lzk", inhalt, Lesegrenze::kSchuelerdatei));
  inhalt +=
      "1o t{Quendal Mathematik 5} v{3.4}\r\n1o t{Quendal Deutsch 5}\r\n"
      "2o m{Brüche 1}\r\n2o m{Brüche 2}\r\n2o m{Dezimalzahlen}\r\n2o m{Wortarten}\r\n";
  // Schreibe takes a path relative to the temporary directory, so substr cuts dir.ansi() from the
  // front of the class path.
  dir.Schreibe(klasse.substr(dir.ansi().size()) + "Anna Bauer.lzk", inhalt);

  // The windows that the student window may open come from this set; the new-students window is
  // taken from it too.
  Testfenster andere(platform, dienste);
  TFNeueSchueler& neue = andere.NeueSchueler();
  TFSchueler fenster(platform, dienste, andere);
  fenster.SchuelerLaden(klasse);
  // A busy machine may read the list and the summary after a moment.
  fenster.show();
  // qWaitFor gives up after its default time (five seconds in QTest), and the assertion then
  // fails.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster.LiestNoch(); }));
  DokumentbildSpeichern(fenster, bilder, "schueler", "schueler");

  neue.ZielordnerSetzen(klasse);
  // Thirteen lines are entered: the twelve existing names and one long name.
  neue.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))
      ->setPlainText(QString::fromUtf8("Anna Bauer\nBen Schröder\nEmma Weiß\nFinn Köhler\n"
                                       "Jonas Müller\nLea Schäfer\nLeon Hoffmann\nMarie Krüger\n"
                                       "Mia Schulz\nNoah Becker\nSophie Wagner\nZoë Öztürk\n"
                                       "Maximilian Alexander von Hohenberg-Lindenau\n"));
  DokumentbildSpeichern(neue, bilder, "neue_schueler");
  neue.hide();

  // Two students deleted, then the restore window and the change log.
  ASSERT_TRUE(SchuelerdateiLoeschen(platform, klasse, "Emma Wei\xDF"));
  platform.SetzeJetzt({2026, 2, 1, 8, 14, 0});
  ASSERT_TRUE(SchuelerdateiLoeschen(platform, klasse, "Noah Becker"));
  TWiederherstellen wiederherstellen(platform, dienste);
  DokumentbildSpeichern(wiederherstellen, bilder, "wiederherstellen", "wiederherstellen");
  wiederherstellen.hide();
  // Logs the creation of 12 files, the number of names in namen.
  Protokoll::SchuelerdateienAngelegt(platform, klasse, 12);
  TProtokoll protokoll(platform);
  DokumentbildSpeichern(protokoll, bilder, "protokoll", "protokoll");
}

TEST(Bilder, OnTheSchoolServerWithPathMappings) {
  const char* ziel = std::getenv("QN_BILDER");
  if (!ziel || !*ziel) GTEST_SKIP() << "QN_BILDER not set";
  // On Windows paths the test skips, because that run maps nothing.
  if (kSystempfade == Pfadart::Windows) GTEST_SKIP() << "nothing is mapped on Windows";
  const fs::path bilder = fs::absolute(ziel);
  const fs::path zurueck = fs::current_path();

  TempDir dir;
  TestPlatform platform;
  ScriptedFensterdienste dienste;
  // The configuration lives inside the temporary directory, so the Samba section and the saved
  // mappings written below stay in it.
  platform.SetzeKonfiguration(dir.ansi() + "konfig");
  const AnsiString freigabe = dir.ansi() + "srv/samba/lzk";
  const AnsiString daten = freigabe + "/Mathe5/";
  for (const char* k : {"Klasse 5a", "Klasse 5b"})
    ASSERT_TRUE(platform.VerzeichnisAnlegen(daten + k));
  for (const char* name : {"Anna Bauer", "Ben Schröder"})
    ASSERT_EQ(SchuelerdateiAnlegen(platform, daten, Utf8ZuAnsi(name)), Anlegeergebnis::angelegt);
  // The share lzk points to freigabe. The shares archiv and homes give the file further entries
  // outside the test's folders.
  dir.Schreibe("smb.conf",
               "[global]\n netbios name = SCHULSERVER\n netbios aliases = lzk\n"
               "[lzk]\n path = " +
                   freigabe +
                   "\n[archiv]\n path = /srv/archiv\n"
                   "[homes]\n path = /home/%U\n");
  // The Samba section's Konfiguration key names the smb.conf just written.
  ASSERT_TRUE(
      AbschnittSchreiben(platform, kAbschnittSamba, {{"Konfiguration", dir.ansi() + "smb.conf"}}));
  // The only saved mapping: drive P: stands for the UNC path of the lzk share.
  ASSERT_TRUE(EigeneZuordnungenSpeichern(platform, {{"P:", "\\\\schulserver\\lzk", ""}}));
  const AnsiString programm = dir.ansi() + "Mathematik 5";
  ASSERT_TRUE(platform.VerzeichnisAnlegen(programm));
  // The UNC path names the lzk share with Mathe5 below it, which matches daten under freigabe.
  dir.Schreibe("Mathematik 5/netzwerk.ini",
               "[Netzwerk]\r\nBENUTZE_EIGENE_DATEIEN=OFF\r\n"
               "LZKVERZEICHNIS=\\\\schulserver\\lzk\\Mathe5\r\nPASSWORD=\r\n");
  ASSERT_TRUE(platform.VerzeichnisAnlegen(dir.ansi() + "Deutsch 6"));
  // Q: has no saved mapping; only P: was stored.
  dir.Schreibe("Deutsch 6/netzwerk.ini",
               "[Netzwerk]\r\nBENUTZE_EIGENE_DATEIEN=OFF\r\n"
               "LZKVERZEICHNIS=Q:\\Deutsch\r\nPASSWORD=\r\n");

  fs::current_path(programm);
  auto satz = std::make_unique<Fenstersatz>(platform, dienste);
  TQuenetz* quenetz = &satz->Hauptfenster();
  StartzaehlungAbwarten(*quenetz);
  // The Windows run skipped already, so the picture is saved directly without a Windows variant.
  FensterbildSpeichern(*quenetz, bilder / "hauptfenster_server.png");
  quenetz->SetzeVerzeichnis(dir.ansi() + "Deutsch 6");
  FensterbildSpeichern(*quenetz, bilder / "hauptfenster_nicht_zugeordnet.png");
  quenetz->hide();

  TPfadzuordnungen fenster(platform, dienste);
  // A path on the mapped drive P: in the field whose text the picture shows.
  Kind<QLineEdit>(fenster, "TestEdit")->setText(QStringLiteral("P:\\Mathe5\\Klasse 5a"));
  FensterbildSpeichern(fenster, bilder / "pfadzuordnungen.png");
  fs::current_path(zurueck);
}

}  // namespace

namespace {

// The controls for several students at once, moving between classes, the
// preview and import of new names and the search across classes.
TEST(Bilder, SeveralStudentsMovingPreviewImportAndSearch) {
  const char* ziel = std::getenv("QN_BILDER");
  if (!ziel || !*ziel) GTEST_SKIP() << "QN_BILDER not set";
  const fs::path bilder = fs::absolute(ziel);

  TempDir dir;
  TestPlatform platform;
  ScriptedFensterdienste dienste;
  const AnsiString daten = dir.ansi() + Getrennt("Quendal-Daten/");
  const std::vector<std::pair<const char*, std::vector<const char*>>> klassen = {
      {"Klasse 5a", {"Anna Bauer", "Ben Schröder", "Emma Weiß", "Finn Köhler", "Jonas Müller"}},
      {"Klasse 5b", {"Lea Schäfer", "Leon Hoffmann", "Lena Mueller"}},
      {"Klasse 6a", {"Marie Krüger", "Mia Schulz", "Paul Müller"}}};
  for (const auto& [klasse, namen] : klassen) {
    ASSERT_TRUE(platform.VerzeichnisAnlegen(daten + klasse));
    for (const char* name : namen)
      ASSERT_EQ(SchuelerdateiAnlegen(platform, daten + klasse + kTrenner, Utf8ZuAnsi(name)),
                Anlegeergebnis::angelegt);
  }

  Testfenster andere(platform, dienste);
  TFSchueler schueler(platform, dienste, andere);
  schueler.SchuelerLaden(daten + "Klasse 5a");
  schueler.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !schueler.LiestNoch(); }));
  auto* tabelle = Kind<QTableWidget>(schueler, "SListe");
  // Rows 0, 2 and 4 are three rows, the count the question at the next step names. Select | Rows
  // adds each whole row without clearing the rows selected before.
  for (const int zeile : {0, 2, 4})
    tabelle->selectionModel()->select(tabelle->model()->index(zeile, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
  DokumentbildSpeichern(schueler, bilder, "schueler_mehrere");
  schueler.hide();

  // Only the two classes other than the loaded class 5a are offered.
  TKlassenwahl wahl(Utf8ZuAnsi("In welchen Klassenordner sollen die 3 ausgewählten "
                               "Schülerdateien verschoben werden?"),
                    {"Klasse 5b", "Klasse 6a"});
  DokumentbildSpeichern(wahl, bilder, "klassenwahl");
  wahl.hide();

  TFNeueSchueler& neue = andere.NeueSchueler();
  neue.ZielordnerSetzen(daten + "Klasse 5a/");
  // The lines include a name that already exists in the class, a repeat in lower case, a line of
  // question marks, a long name and names with letters outside ASCII.
  Kind<QPlainTextEdit>(neue, "Memo1")
      ->setPlainText(QString::fromUtf8("Anna Bauer\nClara Vogel\nDavid Öztürk\nclara vogel\n"
                                       "???\nMaximilian Alexander von Hohenberg-Lindenau\n"
                                       "Sophie Wagner\nDoğan Yıldız\nNguyễn Văn An\n"));
  // The preview is worked out before the picture is taken, so it shows the entered lines.
  neue.VorschauAktualisieren();
  // The Windows picture has its own name, windows-neue-schueler.png.
  DokumentbildSpeichern(neue, bilder, "neue_schueler_vorschau", "neue-schueler");
  neue.hide();

  // Header line and five rows, separated by semicolons.
  TNamensimport import(
      ImportZerlegen("Klasse;Nachname;Vorname;Geburtsdatum\r\n5a;Vogel;Clara;03.04.2015\r\n"
                     "5b;Wagner;Sophie;12.09.2014\r\n5a;\xC3\x96zt\xC3\xBCrk;David;21.01.2015\r\n"
                     "5a;Hoffmann;Ida;30.06.2015\r\n6a;Kr\xC3\xBCger;Tom;02.02.2014\r\n"));
  // The first entry of the class box is selected.
  Kind<QComboBox>(import, "CbKlasse")->setCurrentIndex(0);
  DokumentbildSpeichern(import, bilder, "namensimport");
  import.hide();

  TKlassenmanager manager(platform, dienste, andere);
  manager.BasisSetzen(daten);
  manager.show();
  // The class manager reads its classes in the background. The search text is set only after that
  // work is done.
  manager.HintergrundarbeitAbwarten();
  // The search text has a letter outside ASCII.
  Kind<QLineEdit>(manager, "Suche")->setText(QStringLiteral("mül"));
  DokumentbildSpeichern(manager, bilder, "klassen_suche");
}

}  // namespace

namespace {

// The plan window of the change of school year, one row changed by hand.
TEST(Bilder, Jahreswechsel) {
  const char* ziel = std::getenv("QN_BILDER");
  if (!ziel || !*ziel) GTEST_SKIP() << "QN_BILDER not set";
  TempDir dir;
  TestPlatform platform;
  platform.SetzeJetzt({2026, 7, 20, 9, 0, 0});
  ScriptedFensterdienste dienste;
  const AnsiString daten = dir.ansi() + "Quendal-Daten/";
  // Eight folders with 164 files in all (27 + 26 + 28 + 24 + 25 + 23 + 8 + 3).
  const std::vector<std::pair<const char*, int>> klassen = {
      {"Klasse 5a", 27},  {"Klasse 5b", 26},  {"Klasse 6a", 28}, {"Klasse 9c", 24},
      {"Klasse 10a", 25}, {"Klasse 10b", 23}, {"Förderkurs", 8}, {"Lehrer", 3}};
  for (const auto& [klasse, anzahl] : klassen) {
    // The folder name goes through Utf8ZuAnsi, since one class name has a letter outside ASCII.
    const AnsiString ordner = daten + Utf8ZuAnsi(klasse) + "/";
    ASSERT_TRUE(platform.VerzeichnisAnlegen(ordner));
    // The files are named Kind 1 up to Kind n, with Dezimal(i) for the number.
    for (int i = 1; i <= anzahl; ++i)
      ASSERT_EQ(SchuelerdateiAnlegen(platform, ordner, "Kind " + Dezimal(i)),
                Anlegeergebnis::angelegt);
  }
  TJahreswechsel fenster(platform, dienste);
  fenster.PlanLaden(daten);
  // One tenth grade stays on as an eleventh, as the admin typed.
  qobject_cast<QComboBox*>(Kind<QTableWidget>(fenster, "Plan")->cellWidget(2, 2))
      ->setCurrentText(QStringLiteral("Klasse 11b"));
  // No change of directory in this test, so the path is made absolute right here.
  DokumentbildSpeichern(fenster, fs::absolute(ziel), "jahreswechsel");
}

}  // namespace

namespace {

// The window "Alle Lernprogramme" on a school's folder of installations:
// most name the same student data, one names another, one lacks a password.
TEST(Bilder, AllLearningPrograms) {
  const char* ziel = std::getenv("QN_BILDER");
  if (!ziel || !*ziel) GTEST_SKIP() << "QN_BILDER not set";
  const fs::path bilder = fs::absolute(ziel);

  TempDir dir;
  TestPlatform platform;
  ScriptedFensterdienste dienste;
  const AnsiString schule = dir.ansi() + "Quendal";
  const AnsiString daten = schule + "/Sch\xFClerdaten";
  ASSERT_TRUE(platform.VerzeichnisAnlegen(daten + "/Klasse 5a"));
  // Writes netzwerk.ini under Quendal/<ordner>. With a nonempty mark the data path goes through
  // AnsiZuUtf8, so the whole file is in UTF-8 behind the mark; without one the path stays in the
  // program's byte encoding.
  const auto ini = [&](const char* ordner, const AnsiString& lzk, const char* passwort,
                       const char* mark) {
    dir.Schreibe(std::string("Quendal/") + ordner + "/netzwerk.ini",
                 std::string(mark) + "[Netzwerk]\r\nBENUTZE_EIGENE_DATEIEN=OFF\r\nLZKVERZEICHNIS=" +
                     (*mark ? AnsiZuUtf8(lzk) : lzk) + "\r\nPASSWORD=" + passwort + "\r\n");
  };
  // Six installations. Four name daten with a password, Englisch 5 names daten with an empty
  // password, and Mathematik 6 names another folder. Two of the files start with the mark.
  ini("Deutsch 5", daten, "#0A1B2C#", "");
  ini("Deutsch 6", daten, "#0A1B2C#", "\xEF\xBB\xBF");
  ini("Englisch 5", daten, "", "");
  ini("Mathematik 5", daten, "#0A1B2C#", "");
  ini("Mathematik 6", schule + "/Daten alt", "#0A1B2C#", "");
  ini("Physik 7", daten, "#0A1B2C#", "\xEF\xBB\xBF");
  Testfenster satz(platform, dienste);
  TLernprogramme& fenster = satz.Lernprogramme();
  // The script is queued before Zeigen, because the ZeigeModal call inside it takes the next
  // script. The script saves the picture while the window is shown and answers Rejected.
  dienste.BeimNaechstenFenster([&](QDialog& f) {
    // A further round of events beyond ZeigeModal's own, so the list is painted before the
    // picture.
    QApplication::processEvents();
    FensterbildSpeichern(f, bilder / "lernprogramme.png");
    return QDialog::Rejected;
  });
  // The callback answers false for every path it is given.
  fenster.Zeigen(schule, std::nullopt, [](const AnsiString&) { return false; });
}

}  // namespace
