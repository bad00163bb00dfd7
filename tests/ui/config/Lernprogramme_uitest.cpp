// The window "Alle Lernprogramme" on a real tree of installations, with
// scripted boxes: the table, its marks and count line, settings applied to
// the selected rows, and the way back into the main window.
#include "ui/config/Lernprogramme.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <memory>

#include "common/Meldungen.h"
#include "support/Fehlerpruefung.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"
#include "support/qt/Kind.h"
#include "support/qt/ScriptedFensterdienste.h"
#include "support/qt/Testfenster.h"
#include "ui/Fenstersatz.h"
#include "ui/common/Texte.h"
#include "ui/config/QuendalNetzwerk1.h"

namespace fs = std::filesystem;

namespace {

std::string Ini(const std::string& lzk, const std::string& passwort = "#0A1B#") {
  return "[Netzwerk]\r\nBENUTZE_EIGENE_DATEIEN=OFF\r\nLZKVERZEICHNIS=" + lzk +
         "\r\nAUDIOPFAD=\r\nPASSWORD=" + passwort + "\r\nNAMEN_SPERREN=OFF\r\n";
}

class LernprogrammeFenster : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(tmp.path() / "Daten");
    daten = tmp / "Daten";
    tmp.Schreibe("schule/deutsch/netzwerk.ini", Ini(daten));
    tmp.Schreibe("schule/mathe/netzwerk.ini", Ini(daten, ""));
    tmp.Schreibe("schule/physik/netzwerk.ini", Ini(daten));
    tmp.Schreibe("schule/sport/netzwerk.ini", Ini(tmp / "anders"));
    wurzel = tmp / "schule";
  }
  void TearDown() override { EXPECT_TRUE(dienste.AllesVerbraucht()); }

  QTableWidget* Tabelle(QDialog& f) { return Kind<QTableWidget>(f, "Tabelle"); }
  // The table's first column, top to bottom.
  std::vector<QString> Spalte(QDialog& f, int spalte = 0) {
    std::vector<QString> texte;
    for (int i = 0; i < Tabelle(f)->rowCount(); ++i)
      texte.push_back(Tabelle(f)->item(i, spalte)->text());
    return texte;
  }
  QString Ordner(const std::string& name) { return QString::fromStdString(name); }
  // Selects the rows of the installations `namen` as Ctrl+clicks would.
  void Waehle(QDialog& f, std::initializer_list<const char*> namen) {
    QTableWidget* t = Tabelle(f);
    t->clearSelection();
    for (const char* n : namen)
      for (int i = 0; i < t->rowCount(); ++i)
        if (t->item(i, 0)->text() == Ordner(n))
          t->selectionModel()->select(t->model()->index(i, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  // Shows the window on `wurzel`; `skript` runs while it is open.
  void Zeigen(std::function<void(TLernprogramme&)> skript,
              std::optional<TNetziniRecord> kopie = std::nullopt) {
    TLernprogramme& fenster = satz.Lernprogramme();
    dienste.BeimNaechstenFenster([&](QDialog&) {
      QApplication::processEvents();  // the search queued at the showing
      skript(fenster);
      return QDialog::Rejected;
    });
    fenster.Zeigen(wurzel, kopie, [](const AnsiString&) { return false; });
  }

  TempDir tmp;
  TestPlatform platform;
  ScriptedFensterdienste dienste;
  Testfenster satz{platform, dienste};
  std::string daten, wurzel;
};

TEST_F(LernprogrammeFenster, ZeigtJedeInstallationMitIhrenProblemenUndDerZaehlzeile) {
  platform.FehlerBei(Op::SchreibrechtPruefen, 2, Fehlernummer(Fehlerart::ZugriffVerweigert));
  Zeigen([&](TLernprogramme& f) {
    EXPECT_EQ(f.windowTitle(), "Alle Lernprogramme");
    EXPECT_EQ(Kind<QLineEdit>(f, "Ordner_Edit")->text(), QString::fromStdString(wurzel));
    EXPECT_EQ(Spalte(f), (std::vector<QString>{Ordner("deutsch"), Ordner("mathe"), Ordner("physik"),
                                               Ordner("sport")}));
    EXPECT_EQ(Kind<QLabel>(f, "Zaehler")->text(), "4 Lernprogramme, 2 mit Abweichungen");
    // Problems are marked in red and explained in their column and the tip.
    QTableWidgetItem* mathe = Tabelle(f)->item(1, 1);
    EXPECT_EQ(mathe->text(), "Es ist kein Passwort gesetzt.");
    EXPECT_EQ(mathe->foreground().color(), QColor(176, 0, 0));
    EXPECT_EQ(Tabelle(f)->item(1, 5)->text(), "keins");
    EXPECT_EQ(Tabelle(f)->item(0, 1)->text(), "–");
    EXPECT_EQ(Tabelle(f)->item(0, 6)->text(), "ANSI");
    EXPECT_EQ(Tabelle(f)->item(0, 7)->text(), "möglich");
    // The system refused "mathe" the access a save needs.
    EXPECT_EQ(Tabelle(f)->item(1, 7)->text(), "kein Zugriff");
    // The folder below the one searched; the tip names it whole.
    EXPECT_EQ(Tabelle(f)->item(0, 0)->toolTip(),
              QString::fromStdString(wurzel + kTrenner + "deutsch"));
    EXPECT_EQ(Tabelle(f)->item(3, 1)->toolTip(),
              QString::fromStdString("Das Schülerdatenverzeichnis " + tmp / "anders" +
                                     " fehlt.\nAnderes Schülerdatenverzeichnis als die meisten "
                                     "Lernprogramme (" +
                                     daten + ")."));
    EXPECT_FALSE(Kind<QPlainTextEdit>(f, "Hinweise")->isVisible());
    // Sorted by another column, each row keeps its installation.
    Tabelle(f)->sortItems(5, Qt::DescendingOrder);
    EXPECT_EQ(Spalte(f, 5).front(), "keins");
    EXPECT_EQ(Spalte(f).front(), Ordner("mathe"));
    // Another folder, searched less deep: nothing found.
    Kind<QLineEdit>(f, "Ordner_Edit")->setText(QString::fromStdString(tmp / "Daten"));
    QTest::mouseClick(Kind<QPushButton>(f, "Btn_Suchen"), Qt::LeftButton);
    EXPECT_EQ(Tabelle(f)->rowCount(), 0);
    EXPECT_EQ(Kind<QLabel>(f, "Zaehler")->text(), "Keine Lernprogramme gefunden.");
  });
}

TEST_F(LernprogrammeFenster, UebernimmtGewaehlteWerteNachDerVorschau) {
  const std::string physikVorher = tmp.Lies("schule/physik/netzwerk.ini");
  Zeigen([&](TLernprogramme& f) {
    // Nothing selected: a hint, no dialog.
    QTest::mouseClick(Kind<QPushButton>(f, "Btn_Uebernehmen"), Qt::LeftButton);
    Waehle(f, {"physik", "sport"});
    dienste.BeimNaechstenFenster([&](QDialog& d) {
      EXPECT_EQ(d.objectName(), "Sammelwerte");
      // Without a copy, only values chosen here can be applied.
      EXPECT_FALSE(Kind<QWidget>(d, "Rb_Kopie")->isEnabled());
      Kind<QCheckBox>(d, "Cb_Lzk")->setChecked(true);
      Kind<QLineEdit>(d, "Lzk_Edit")->setText(QString::fromStdString(daten));
      QTest::mouseClick(Kind<QPushButton>(d, "Btn_Weiter"), Qt::LeftButton);
      return d.result();
    });
    dienste.AntworteJa();
    QTest::mouseClick(Kind<QPushButton>(f, "Btn_Uebernehmen"), Qt::LeftButton);
    // Searched again: sport follows the others now.
    EXPECT_EQ(Kind<QLabel>(f, "Zaehler")->text(), "4 Lernprogramme, 1 mit Abweichungen");
  });
  ASSERT_EQ(dienste.Boxen().size(), 3u);
  EXPECT_EQ(dienste.Boxen()[0].text, MeldungAnsi(T::UebernehmenKeineAuswahl));
  const AnsiString p = wurzel + kTrenner + "physik", s = wurzel + kTrenner + "sport";
  EXPECT_EQ(dienste.Boxen()[1].text,
            MeldungAnsi(T::UebernehmenVorschau,
                        {"1", "2",
                         MeldungAnsi(T::PlanGleich, {p}) + "\r" + s +
                             ": LZKVERZEICHNIS: " + tmp / "anders" + " -> " + daten}));
  EXPECT_FALSE(dienste.Boxen()[1].jaVorgabe);
  EXPECT_EQ(dienste.Boxen()[2].text,
            MeldungAnsi(T::UebernehmenErgebnis, {MeldungAnsi(T::AusgangUnveraendert, {p}) + "\r" +
                                                 MeldungAnsi(T::AusgangGespeichert, {s})}));
  EXPECT_EQ(tmp.Lies("schule/sport/netzwerk.ini"), Ini(daten));
  EXPECT_EQ(tmp.Lies("schule/physik/netzwerk.ini"), physikVorher);
}

TEST_F(LernprogrammeFenster, DieVorschauAbgelehntAendertNichts) {
  Zeigen(
      [&](TLernprogramme& f) {
        Waehle(f, {"mathe"});
        dienste.BeimNaechstenFenster([&](QDialog& d) {
          // The copy is offered and chosen.
          EXPECT_TRUE(Kind<QWidget>(d, "Rb_Kopie")->isEnabled());
          QTest::mouseClick(Kind<QPushButton>(d, "Btn_Weiter"), Qt::LeftButton);
          return d.result();
        });
        dienste.AntworteNein();
        QTest::mouseClick(Kind<QPushButton>(f, "Btn_Uebernehmen"), Qt::LeftButton);
      },
      TNetziniRecord{false, "X:\\lzk", "", "#1#", false});
  ASSERT_EQ(dienste.Boxen().size(), 1u);
  EXPECT_EQ(
      dienste.Boxen()[0].text,
      MeldungAnsi(T::UebernehmenVorschau, {"1", "1",
                                           wurzel + kTrenner + "mathe: LZKVERZEICHNIS: " + daten +
                                               " -> X:\\lzk; PASSWORD: (neu gesetzt)"}));
  EXPECT_EQ(tmp.Lies("schule/mathe/netzwerk.ini"), Ini(daten, ""));
}

// ---- From the main window --------------------------------------------------

class LernprogrammeAusDemHauptfenster : public LernprogrammeFenster {
 protected:
  void SetUp() override {
    LernprogrammeFenster::SetUp();
    alt_ = fs::current_path();
    fs::current_path(wurzel + kTrenner + "deutsch");
    haupt = std::make_unique<Fenstersatz>(platform, dienste);
    haupt->Hauptfenster().show();
    QApplication::processEvents();
  }
  void TearDown() override {
    haupt.reset();
    fs::current_path(alt_);
    LernprogrammeFenster::TearDown();
  }
  TQuenetz& Q() { return haupt->Hauptfenster(); }
  // The learning programs' window opened from the top bar; `skript` runs in it.
  void Oeffnen(std::function<void(QDialog&)> skript) {
    dienste.BeimNaechstenFenster([&](QDialog& f) {
      QApplication::processEvents();
      skript(f);
      return f.result();
    });
    QTest::mouseClick(Kind<QPushButton>(Q(), "Button_Lernprogramme"), Qt::LeftButton);
  }
  // A double click on the row of `name`.
  void Doppelklick(QDialog& f, const char* name) {
    QTableWidget* t = Tabelle(f);
    for (int i = 0; i < t->rowCount(); ++i)
      if (t->item(i, 0)->text() == Ordner(name)) {
        const QPoint mitte = t->visualItemRect(t->item(i, 0)).center();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, mitte);
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, mitte);
        return;
      }
    ADD_FAILURE() << name;
  }

  fs::path alt_;
  std::unique_ptr<Fenstersatz> haupt;
};

TEST_F(LernprogrammeAusDemHauptfenster, DoppelklickOeffnetDieInstallationImHauptfenster) {
  dienste.Zuruecksetzen();  // the start's help window and warnings
  Oeffnen([&](QDialog& f) {
    // The folder above the current installation.
    EXPECT_EQ(Kind<QLineEdit>(f, "Ordner_Edit")->text(), QString::fromStdString(wurzel));
    Doppelklick(f, "physik");
    EXPECT_FALSE(f.isVisible());
  });
  EXPECT_EQ(Q().Verzeichnis(), wurzel + kTrenner + "physik");
  EXPECT_TRUE(dienste.Boxen().empty());
}

TEST_F(LernprogrammeAusDemHauptfenster, UngespeicherteAenderungenFragenZuerst) {
  dienste.Zuruecksetzen();
  // An unsaved edit: own files switched on.
  QTest::mouseClick(Kind<QWidget>(Q(), "Button1Pan1"), Qt::LeftButton);
  ASSERT_TRUE(Q().einstellungen().Geaendert());
  Oeffnen([&](QDialog& f) {
    // Abbrechen at the main window's question: both stay as they are.
    dienste.WaehleKnopf(2);
    Doppelklick(f, "physik");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Q().Verzeichnis(), wurzel + kTrenner + "deutsch");
    // Nein: the edits are left, the installation opens.
    dienste.WaehleKnopf(1);
    Doppelklick(f, "physik");
  });
  ASSERT_EQ(dienste.Boxen().size(), 2u);
  EXPECT_EQ(dienste.Boxen()[0].text, MeldungAnsi(M::EingabenSpeichern));
  EXPECT_EQ(Q().Verzeichnis(), wurzel + kTrenner + "physik");
  EXPECT_EQ(tmp.Lies("schule/deutsch/netzwerk.ini"), Ini(daten));
}

}  // namespace
