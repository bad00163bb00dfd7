// Pictures of the main window (with a loaded file, without one, with the
// program-files notice), of the password dialog and of the help window, for
// the documentation. Runs only when QN_BILDER names a directory; render under
// a real display so the fonts are those a user sees (one command line):
//   QN_BILDER=docs/screenshots QT_QPA_PLATFORM=xcb
//     xvfb-run -a -s "-screen 0 1280x1024x24"
//     build/quendal_ui_tests --gtest_filter='QuenetzBilder*'
#include <gtest/gtest.h>

#include <QLineEdit>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "common/Meldungen.h"
#include "platform/Codec.h"
#include "students/Schuelerdatei.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"
#include "support/qt/Bildschirmfoto.h"
#include "support/qt/Kind.h"
#include "support/qt/ScriptedFensterdienste.h"
#include "ui/Fenstersatz.h"
#include "ui/students/Schueler.h"

namespace fs = std::filesystem;

namespace {

TEST(QuenetzBilder, HauptfensterPasswortUndHilfe) {
  const char* ziel = std::getenv("QN_BILDER");
  if (!ziel || !*ziel) GTEST_SKIP() << "QN_BILDER not set";
  const fs::path bilder = fs::absolute(ziel);  // the test changes directory
  const fs::path zurueck = fs::current_path();

  TempDir dir;
  TestPlatform platform;
  ScriptedFensterdienste dienste;
  const AnsiString basis = dir.ansi() + "Schule/";
  const AnsiString daten = basis + "Quendal-Daten/";
  const char* klassen[] = {"Klasse 5a", "Klasse 5b", "Klasse 6a"};
  for (const char* k : klassen) ASSERT_TRUE(platform.VerzeichnisAnlegen(daten + k));
  for (const char* name : {"Anna Bauer", "Ben Schröder", "Zoë Öztürk"})
    ASSERT_EQ(SchuelerdateiAnlegen(platform, daten, Utf8ZuAnsi(name)), Anlegeergebnis::angelegt);
  const AnsiString programm = basis + "Mathematik 5/";
  ASSERT_TRUE(platform.VerzeichnisAnlegen(programm));
  dir.Schreibe("Schule/Mathematik 5/netzwerk.ini",
               "; Quendal Mathematik 5\r\n[Netzwerk]\r\nBENUTZE_EIGENE_DATEIEN=OFF\r\n"
               "LZKVERZEICHNIS=" +
                   daten.substr(0, daten.size() - 1) +
                   "\r\nAUDIOPFAD=\r\nPASSWORD=#7A3F0C9915D2B86E4410AF2C7D5B3E91E0#\r\n"
                   "NAMEN_SPERREN=OFF\r\n");
  // Without netzwerk.ini, but with two student files.
  const AnsiString alt = basis + "Alte Daten/";
  ASSERT_TRUE(platform.VerzeichnisAnlegen(alt));
  for (const char* name : {"Lea Schäfer", "Noah Becker"})
    ASSERT_EQ(SchuelerdateiAnlegen(platform, alt, Utf8ZuAnsi(name)), Anlegeergebnis::angelegt);
  // A program-files folder of the Windows layout, with an installation below.
  const AnsiString programme = basis + "Program Files (x86)/";
  ASSERT_TRUE(platform.VerzeichnisAnlegen(programme + "Quendal Deutsch 6"));
  dir.Schreibe("Schule/Program Files (x86)/Quendal Deutsch 6/netzwerk.ini",
               "BENUTZE_EIGENE_DATEIEN=ON\r\nLZKVERZEICHNIS=\r\nPASSWORD=\r\n");
  platform.SetzeAnwendungsdaten(dir.ansi() + "AppData/Roaming");

  fs::current_path(programm);
  auto satz = std::make_unique<Fenstersatz>(platform, dienste);
  TQuenetz* quenetz = &satz->Hauptfenster();
  FensterbildSpeichern(*quenetz, bilder / "hauptfenster.png");

  quenetz->SetzeVerzeichnis(alt);
  FensterbildSpeichern(*quenetz, bilder / "hauptfenster_ohne_datei.png");

  platform.SetzeWindows(6, programme);
  quenetz->SetzeVerzeichnis(programme + "Quendal Deutsch 6");
  FensterbildSpeichern(*quenetz, bilder / "hauptfenster_programme.png");
  quenetz->hide();

  TPasswordDlg& passwort = satz->Passwort();
  Kind<QLineEdit>(passwort, "Edit1")->setText(QStringLiteral("Geheimwort"));
  FensterbildSpeichern(passwort, bilder / "passwort.png");
  passwort.hide();

  TLiesmich& hilfe = satz->Hilfe();
  hilfe.Lade(QStringLiteral("Schülerdateien"));
  FensterbildSpeichern(hilfe, bilder / "hilfe.png");
  hilfe.hide();
  fs::current_path(zurueck);
}

}  // namespace
