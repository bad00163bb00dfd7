// Start-up: the application title, Qt's German texts, the platform and the
// windows (each created once, in this order), then the main window alone.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "classes/Klassen.h"
#include "common/Anwendung.h"
#include "common/Passwort.h"
#include "common/QtFensterdienste.h"
#include "common/Readme.h"
#include "config/QuendalNetzwerk1.h"
#include "platform/PosixPlatform.h"
#include "students/NeueSchueler.h"
#include "students/Schueler.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The application name (not the display name, which X11 would append to
  // every window caption) carries the title to the task bar.
  QApplication::setApplicationName(QString::fromUtf8(kAnwendungstitel));

  // The folder browser and the print dialog speak German.
  QTranslator qtDeutsch;
  if (qtDeutsch.load(QStringLiteral("qtbase_de"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtDeutsch);

  PosixPlatform platform;
  QtFensterdienste dienste;

  TQuenetz quenetz(platform, dienste);
  dienste.SetzeHauptfenster(&quenetz);
  TPasswordDlg passwort;
  TLiesmich hilfe(dienste);
  // The managers open centred over the main window; the password dialog and
  // the help window centred on the screen.
  TFSchueler schueler(platform, dienste, &quenetz);
  TKlassenmanager klassen(platform, dienste, quenetz.Klassen(), &quenetz);
  TFNeueSchueler neueSchueler(platform, dienste, &quenetz);

  quenetz.Verbinden(&passwort, &hilfe, &schueler, &klassen);
  schueler.Verbinden(&neueSchueler, &hilfe);
  klassen.Verbinden(&schueler, &hilfe);

  quenetz.show();
  return app.exec();
}
