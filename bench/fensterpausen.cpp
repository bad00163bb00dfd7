// The longest time the windows do not answer while each long operation runs
// on a slow file server. The real windows run (offscreen) on the real
// platform behind a Messplattform that waits a fixed delay before every
// file-system call (2 ms stands for a school's server), over a student-data
// directory of K class folders of N student files each (--groessen KxN,...),
// made in a temporary directory. A timer asks for a turn of the event loop every
// 5 ms; the longest time between two turns while an operation runs is the
// longest the window does not answer (repaint, move, take a click on
// Abbrechen). The questions are answered "Ja", every modal window the
// operations open is answered at once (the class chooser with the third
// class). "calls" counts the file-system calls the operation made (on any
// thread).
//
//   QT_QPA_PLATFORM=offscreen quendal_fensterpausen [--verzoegerung MS] [--groessen 100x30,1000x30]
#include <unistd.h>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Namensliste.h"
#include "config/NetzIni.h"
#include "platform/Codec.h"
#include "platform/Messplattform.h"
#include "platform/SicherSchreiben.h"
#include "platform/Systemplattform.h"
#include "students/Schuelerverwaltung.h"
#include "ui/Fenstersatz.h"
#include "ui/classes/Klassen.h"
#include "ui/common/Fensterdienste.h"
#include "ui/common/Texte.h"
#include "ui/common/Wiederherstellen.h"
#include "ui/config/Lernprogramme.h"
#include "ui/config/QuendalNetzwerk1.h"
#include "ui/students/NeueSchueler.h"
#include "ui/students/Schueler.h"

namespace {

// Answers every question "Ja", shows every modal window for one turn and
// answers it with what `modal` (when set) says.
class Antworten : public Fensterdienste {
 public:
  std::function<int(QDialog&)> modal;
  void Info(const AnsiString&) override {}
  void Fehler(const AnsiString&) override {}
  bool Frage(const AnsiString&, bool) override { return true; }
  int Wahl(const AnsiString&, const std::vector<AnsiString>&, int vorgabe, int) override {
    return vorgabe;
  }
  std::optional<AnsiString> Eingabe(const AnsiString&, const AnsiString&,
                                    const AnsiString&) override {
    return std::nullopt;
  }
  int ZeigeModal(QDialog& fenster) override {
    fenster.show();
    QApplication::processEvents();
    const int ergebnis = modal ? modal(fenster) : QDialog::Rejected;
    fenster.hide();
    return ergebnis;
  }
  QString OrdnerWaehlen(QWidget*, const QString&) override { return {}; }
  QString DateiWaehlen(QWidget*, const QString&, const QString&) override { return {}; }
  bool DruckerEinrichten(QWidget*, QPrinter&) override { return false; }
};

struct Messung {
  double pauseMs = 0;
  double gesamtMs = 0;
  unsigned long long aufrufe = 0;
};

// Runs `starten` from the event loop and turns the loop until `fertig`;
// meanwhile a 5 ms timer notes the longest time between two turns.
Messung Messen(Messplattform& mess, const std::function<void()>& starten,
               const std::function<bool()>& fertig) {
  mess.Nullen();
  QElapsedTimer uhr;
  qint64 letzte = 0, laengste = 0;
  QTimer takt;
  takt.setTimerType(Qt::PreciseTimer);
  takt.setInterval(5);
  QObject::connect(&takt, &QTimer::timeout, [&] {
    const qint64 jetzt = uhr.nsecsElapsed();
    laengste = std::max(laengste, jetzt - letzte);
    letzte = jetzt;
  });
  QEventLoop schleife;
  bool gestartet = false;
  QTimer pruefer;
  pruefer.setInterval(1);
  QObject::connect(&pruefer, &QTimer::timeout, [&] {
    if (gestartet && fertig()) schleife.quit();
  });
  QTimer::singleShot(0, [&] {
    uhr.start();
    letzte = 0;
    takt.start();
    pruefer.start();
    starten();
    gestartet = true;
  });
  schleife.exec();
  const qint64 ende = uhr.nsecsElapsed();
  laengste = std::max(laengste, ende - letzte);
  return {laengste / 1e6, ende / 1e6, static_cast<unsigned long long>(mess.Aufrufe())};
}

AnsiString Klasse(int k) { return "Klasse " + std::to_string(k + 1); }

int Zeile(const Klassenordnerliste& liste, const AnsiString& name) {
  for (int i = 0; i < liste.Anzahl(); ++i)
    if (liste[i] == name) return i;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int verzoegerungMs = 2;
  std::vector<std::pair<int, int>> groessen = {{100, 30}, {1000, 30}};
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--verzoegerung")) {
      verzoegerungMs = std::atoi(argv[i + 1]);
    } else if (!std::strcmp(argv[i], "--groessen")) {
      groessen.clear();
      std::string liste = argv[i + 1];
      for (std::size_t a = 0; a < liste.size();) {
        const std::size_t e = std::min(liste.find(',', a), liste.size());
        const std::string g = liste.substr(a, e - a);
        groessen.emplace_back(std::atoi(g.c_str()), std::atoi(g.c_str() + g.find('x') + 1));
        a = e + 1;
      }
    } else {
      std::fprintf(stderr, "Aufruf: %s [--verzoegerung MS] [--groessen KxN,...]\n", argv[0]);
      return 2;
    }
  }
  QApplication app(argc, argv);
  std::printf("%d ms per file-system call; longest pause of the event loop while each runs\n",
              verzoegerungMs);
  std::printf("%-44s %8s %12s %10s %8s\n", "operation", "files", "longest ms", "total ms", "calls");

  bool aufgewaermt = false;
  for (const auto& [klassen, je] : groessen) {
    if (klassen < 4 || je < 1) return 2;
    char vorlage[] = "/tmp/qn-pausen-XXXXXX";
    if (!mkdtemp(vorlage)) return 1;
    const std::string wurzel = vorlage;
    // The recovery area, the change log and the tool's settings below the run's directory.
    setenv("APPDATA", (wurzel + "/appdata").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (wurzel + "/konfiguration").c_str(), 1);
    Systemplattform echt;
    const AnsiString root = MitTrenner(Utf8ZuAnsi(wurzel));
    const AnsiString daten = root + "Schuelerdaten" + kTrenner;
    echt.VerzeichnisAnlegen(daten);
    for (int k = 0; k < klassen; ++k) {
      echt.VerzeichnisAnlegen(daten + Klasse(k));
      SchuelerdateienAnlegen(echt, daten + Klasse(k),
                             DeutscheNamen(je, static_cast<unsigned>(k + 1)));
    }
    // Two installations naming the student data: the start and a change of directory.
    for (const char* programm : {"Lernprogramm", "Lernprogramm 2"}) {
      echt.VerzeichnisAnlegen(root + programm);
      IniZeilen zeilen;
      TNetziniRecord rec;
      rec.lzkVerzeichnis = daten;
      NetziniEintragen(rec, zeilen);
      DateiSicherSchreiben(echt, root + programm + kTrenner + "netzwerk.ini", IniKodieren(zeilen));
    }
    const AnsiString neu = daten + "Neue Klasse";
    echt.VerzeichnisAnlegen(neu);
    const int dateien = klassen * je;

    Messplattform mess(echt, std::chrono::milliseconds(verzoegerungMs));
    Antworten dienste;
    const auto zeile = [&](const char* name, const Messung& m) {
      std::printf("%-44s %8d %12.1f %10.0f %8llu\n", name, dateien, m.pauseMs, m.gesamtMs,
                  m.aufrufe);
      std::fflush(stdout);
    };

    std::unique_ptr<Fenstersatz> satz;
    chdir((wurzel + "/Lernprogramm").c_str());
    // Qt loads its fonts, style and plugins with the first window of a
    // process, once, whatever the server: that is no file-server work, so
    // it is done before the first start-up is measured, not charged to it.
    if (!aufgewaermt) {
      aufgewaermt = true;
      Fenstersatz warm(echt, dienste);
      warm.Hauptfenster().show();
      while (warm.Hauptfenster().ZaehltNoch()) QCoreApplication::processEvents();
    }
    zeile("status panel: start-up", Messen(
                                        mess,
                                        [&] {
                                          satz = std::make_unique<Fenstersatz>(mess, dienste);
                                          satz->Hauptfenster().show();
                                        },
                                        [&] { return !satz->Hauptfenster().ZaehltNoch(); }));
    TQuenetz& haupt = satz->Hauptfenster();
    zeile("status panel: change of directory",
          Messen(
              mess, [&] { haupt.SetzeVerzeichnis(root + "Lernprogramm 2"); },
              [&] { return !haupt.ZaehltNoch(); }));

    TKlassenmanager& manager = satz->Klassenmanager();
    manager.show();
    zeile("class folders: list and scan of one",
          Messen(
              mess, [&] { manager.BasisSetzen(daten); }, [] { return true; }));
    auto* gitter = manager.findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    zeile("class folders: scan of another",
          Messen(
              mess, [&] { gitter->setCurrentCell(1, 0); }, [] { return true; }));
    auto* suche = manager.findChild<QLineEdit*>(QStringLiteral("Suche"));
    zeile("search over all classes",
          Messen(
              mess, [&] { suche->setText(QStringLiteral("Anna")); }, [] { return true; }));
    suche->clear();

    // The list, then each row chosen in turn as the arrow keys would.
    TFSchueler& schueler = satz->Schueler();
    schueler.show();
    auto* liste = schueler.findChild<QTableWidget*>(QStringLiteral("SListe"));
    int gewaehlt = 0;
    zeile("student list and every summary", Messen(
                                                mess,
                                                [&] {
                                                  gewaehlt = 0;
                                                  schueler.SchuelerLaden(daten + Klasse(0));
                                                  schueler.ZusammenfassungZeigen();
                                                },
                                                [&] {
                                                  if (schueler.LiestNoch()) return false;
                                                  if (++gewaehlt >= liste->rowCount()) return true;
                                                  liste->setCurrentCell(gewaehlt, 0);
                                                  return false;
                                                }));

    TFNeueSchueler& neue = satz->NeueSchueler();
    zeile("create a list of students",
          Messen(
              mess,
              [&] {
                neue.ZielordnerSetzen(neu);
                QStringList namen;
                for (const AnsiString& n : DeutscheNamen(je, 999)) namen << VonAnsi(n);
                neue.findChild<QPlainTextEdit*>("Memo1")->setPlainText(namen.join('\n'));
                neue.ListeAnlegen();
              },
              [] { return true; }));

    // Every student of the second class into the third, through the student manager.
    dienste.modal = [&](QDialog& d) {
      auto* wahl = d.findChild<QListWidget*>(QStringLiteral("Liste"));
      const auto treffer =
          wahl ? wahl->findItems(VonAnsi(Klasse(2)), Qt::MatchExactly) : QList<QListWidgetItem*>{};
      if (treffer.isEmpty()) return static_cast<int>(QDialog::Rejected);
      wahl->setCurrentItem(treffer.front());
      return static_cast<int>(QDialog::Accepted);
    };
    schueler.SchuelerLaden(daten + Klasse(1));
    while (schueler.LiestNoch()) QApplication::processEvents();
    zeile("move every student of a class", Messen(
                                               mess,
                                               [&] {
                                                 liste->selectAll();
                                                 schueler.AusgewaehlteVerschieben();
                                               },
                                               [&] { return !schueler.LiestNoch(); }));
    dienste.modal = nullptr;
    schueler.hide();

    manager.KlassenordnerLesen();
    manager.ListeZeigen();
    gitter->setCurrentCell(Zeile(manager.Klassenordner(), "Neue Klasse"), 0);
    zeile("delete a class folder with its files",
          Messen(
              mess, [&] { manager.AusgewaehltenLoeschen(); }, [] { return true; }));

    std::unique_ptr<TWiederherstellen> zurueck;
    zeile("restore the deleted class",
          Messen(
              mess,
              [&] {
                zurueck = std::make_unique<TWiederherstellen>(mess, dienste, &manager);
                zurueck->findChild<QTableWidget*>("Liste")->selectAll();
                zurueck->AuswahlWiederherstellen();
              },
              [] { return true; }));
    zurueck.reset();
    manager.hide();

    TLernprogramme& programme = satz->Lernprogramme();
    programme.findChild<QLineEdit*>(QStringLiteral("Ordner_Edit"))->setText(VonAnsi(root));
    programme.show();
    zeile("search for learning programs",
          Messen(
              mess, [&] { programme.Suchen(); }, [] { return true; }));
    programme.hide();

    satz.reset();
    chdir("/");
    std::error_code ec;
    std::filesystem::remove_all(wurzel, ec);
  }
  return 0;
}
