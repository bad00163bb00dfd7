// Pictures of the student manager and the new-students window with a real
// class, for the documentation. Runs only when QN_BILDER names a directory;
// render under a real display so the fonts are those a user sees:
//   QN_BILDER=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24"
//   build/quendal_ui_tests --gtest_filter='SchuelerBilder*'
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTableWidget>
#include <cstdlib>
#include <filesystem>

#include "common/Meldungen.h"
#include "platform/Codec.h"
#include "students/Schuelerdatei.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"
#include "support/qt/Bildschirmfoto.h"
#include "support/qt/ScriptedFensterdienste.h"
#include "support/qt/Testfenster.h"
#include "ui/students/NeueSchueler.h"
#include "ui/students/Schueler.h"

namespace {

TEST(SchuelerBilder, FensterMitEinerKlasse) {
  const char* ziel = std::getenv("QN_BILDER");
  if (!ziel || !*ziel) GTEST_SKIP() << "QN_BILDER not set";

  TempDir dir;
  TestPlatform platform;
  ScriptedFensterdienste dienste;
  const AnsiString klasse = dir.ansi() + "Quendal/Daten/Klasse 5a/";
  ASSERT_TRUE(platform.VerzeichnisAnlegen(klasse));
  const char* namen[] = {"Anna Bauer",   "Ben Schröder", "Emma Weiß",     "Finn Köhler",
                         "Jonas Müller", "Lea Schäfer",  "Leon Hoffmann", "Marie Krüger",
                         "Mia Schulz",   "Noah Becker",  "Sophie Wagner", "Zoë Öztürk"};
  for (const char* name : namen)
    ASSERT_EQ(SchuelerdateiAnlegen(platform, klasse, Utf8ZuAnsi(name)), Anlegeergebnis::angelegt);
  // What the learning programs add to a file once the student has worked.
  std::string inhalt;
  ASSERT_TRUE(platform.DateiLesen(klasse + "Anna Bauer.lzk", inhalt));
  inhalt +=
      "1o t{Quendal Mathematik 5} v{3.4}\r\n1o t{Quendal Deutsch 5}\r\n"
      "2o m{Brüche 1}\r\n2o m{Brüche 2}\r\n2o m{Dezimalzahlen}\r\n2o m{Wortarten}\r\n";
  dir.Schreibe(klasse.substr(dir.ansi().size()) + "Anna Bauer.lzk", inhalt);

  Testfenster andere(platform, dienste);
  TFNeueSchueler& neue = andere.NeueSchueler();
  TFSchueler fenster(platform, dienste, andere);
  fenster.SetSchuelerVerwaltung(klasse);
  FensterbildSpeichern(fenster, std::filesystem::path(ziel) / "schueler.png");

  neue.setNeueSchueler(klasse);
  neue.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))
      ->setPlainText(QString::fromUtf8("Anna Bauer\nBen Schröder\nEmma Weiß\nFinn Köhler\n"
                                       "Jonas Müller\nLea Schäfer\nLeon Hoffmann\nMarie Krüger\n"
                                       "Mia Schulz\nNoah Becker\nSophie Wagner\nZoë Öztürk\n"
                                       "Maximilian Alexander von Hohenberg-Lindenau\n"));
  FensterbildSpeichern(neue, std::filesystem::path(ziel) / "neue_schueler.png");
}

}  // namespace
