// Start-up: the application title, Qt's German texts, the platform and the
// windows (each created once, in the set's order), then the main window alone.
#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>

#include "app/Befehlszeile.h"
#include "common/Meldungen.h"
#include "platform/Systemplattform.h"
#include "ui/Fenstersatz.h"
#include "ui/common/QtFensterdienste.h"
#include "ui/common/Texte.h"

int main(int argc, char** argv) {
  Systemplattform platform;
  // --help, --version and the start directory need no display.
  if (const std::optional<int> ende = BefehlszeileAusfuehren(platform, argc, argv)) return *ende;
  QApplication app(argc, argv);
  // The application name (not the display name, which X11 would append to
  // every window caption) carries the title to the task bar.
  QApplication::setApplicationName(VonUtf8(Meldung(T::Anwendungstitel)));
  // Every window's icon, and the menu entry the desktop matches it with. Read
  // as PNG outright: guessing the format would load every image-format
  // plug-in at start-up.
  QIcon symbol;
  for (int groesse : {16, 32, 48, 64}) {
    QImageReader leser(QStringLiteral(":/symbol/%1/QuendalNetzwerk.png").arg(groesse), "png");
    leser.setAutoDetectImageFormat(false);
    symbol.addPixmap(QPixmap::fromImage(leser.read()));
  }
  QApplication::setWindowIcon(symbol);
  QGuiApplication::setDesktopFileName(QStringLiteral(QN_ANWENDUNGS_ID));

  // The folder browser and the print dialog speak German.
  QTranslator qtDeutsch;
  if (qtDeutsch.load(QStringLiteral("qtbase_de"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtDeutsch);

  QtFensterdienste dienste;

  Fenstersatz fenster(platform, dienste);
  dienste.SetzeHauptfenster(&fenster.Hauptfenster());

  fenster.Hauptfenster().show();
  return app.exec();
}
