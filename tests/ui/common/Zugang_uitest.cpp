// Every window as assistive technology sees it (through Qt's accessibility
// interfaces, as a screen reader does) and the keys people expect.
#include "ui/common/Zugang.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include "common/Lesegrenzen.h"
#include "common/Meldungen.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"
#include "support/qt/Kind.h"
#include "support/qt/ScriptedFensterdienste.h"
#include "support/qt/Startzaehlung.h"
#include "ui/Fenstersatz.h"
#include "ui/classes/Klassen.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/Passwort.h"
#include "ui/common/Readme.h"
#include "ui/common/Texte.h"
#include "ui/config/QuendalNetzwerk1.h"
#include "ui/students/NeueSchueler.h"
#include "ui/students/Schueler.h"

namespace fs = std::filesystem;

namespace {

// Looks up the interface Qt's accessibility layer gives a screen reader for `w`. Name and
// Beschreibung read the two texts it announces from that interface.
QAccessibleInterface* Zugang(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }
QString Name(QWidget* w) { return Zugang(w)->text(QAccessible::Name); }
QString Beschreibung(QWidget* w) { return Zugang(w)->text(QAccessible::Description); }

// What the user can operate: buttons, links, lists, fields.
bool Bedienbar(QWidget* w) {
  // Counts only widgets that can take focus. The line edits and combo boxes are matched through
  // `inherits` by class name, which also covers their subclasses, while the other kinds go through
  // `qobject_cast`.
  return w->focusPolicy() != Qt::NoFocus &&
         (qobject_cast<QAbstractButton*>(w) || qobject_cast<LinkLabel*>(w) ||
          qobject_cast<QAbstractItemView*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
          w->inherits("QLineEdit") || w->inherits("QComboBox"));
}

// The title the help window shows for topic `m`: the message's UTF-8 text with the line breaks
// `MitZeilenumbruechen` gives it. The tests compare `Hilfe().windowTitle()` against this.
QString Hilfetitel(M m) { return MitZeilenumbruechen(VonUtf8(Meldung(m))); }

// Each test gets a fresh tree: `Programm` holds a netzwerk.ini pointing at `Daten`, and `Daten/5a`
// is one class folder. The program runs with `Programm` as its current directory.
class Zugaenglichkeit : public ::testing::Test {
 protected:
  void SetUp() override {
    // The current directory is process-wide, so it is kept here and restored in TearDown for the
    // tests that follow.
    alt_ = fs::current_path();
    fs::create_directories(tmp / "Programm");
    fs::create_directories(tmp / "Daten/5a");
    // BENUTZE_EIGENE_DATEIEN starts OFF so that the Ctrl+S test can toggle it to ON and then find
    // that in the file.
    tmp.Schreibe("Programm/netzwerk.ini", "BENUTZE_EIGENE_DATEIEN=OFF\r\nLZKVERZEICHNIS=" +
                                              tmp.path().string() + "/Daten" + "\r\nPASSWORD=\r\n");
    // This must happen before the windows are built, since the main window starts in the process's
    // current directory.
    fs::current_path(tmp / "Programm");
    satz = std::make_unique<Fenstersatz>(platform, dienste);
    satz->Hauptfenster().show();
    QApplication::processEvents();
    // Waits for the start-up count, so that its results cannot change labels while a test reads
    // them.
    StartzaehlungAbwarten(satz->Hauptfenster());
  }
  void TearDown() override {
    // The windows go first, while the temporary directory they work in still exists.
    satz.reset();
    fs::current_path(alt_);
  }
  // Makes `fenster` the active window, as a user's click would, so that its
  // keys reach it.
  void Aktiviere(QWidget& fenster) {
    fenster.show();
    fenster.activateWindow();
    // Makes the application treat the window as active even where `activateWindow` alone only asks
    // the window system. `processEvents` then delivers the activation before the next key.
    QApplication::setActiveWindow(&fenster);
    QApplication::processEvents();
  }

  // Declaration order matters: `satz` is built from `platform` and `dienste` and is destroyed
  // before them, and `tmp` outlives all of them.
  TempDir tmp;
  TestPlatform platform;
  ScriptedFensterdienste dienste;
  std::unique_ptr<Fenstersatz> satz;
  fs::path alt_;
};

TEST_F(Zugaenglichkeit, EveryControlOfEveryWindowIsNamedAndEveryLinkIsALink) {
  QWidget* fenster[] = {&satz->Hauptfenster(), &satz->Passwort(),       &satz->Hilfe(),
                        &satz->Schueler(),     &satz->Klassenmanager(), &satz->NeueSchueler()};
  for (QWidget* f : fenster) {
    for (QWidget* w : f->findChildren<QWidget*>()) {
      // `findChildren` also returns widgets of dialogs parented to `f`; each window checks only
      // its own controls, so every control is checked once.
      if (!Bedienbar(w) || w->window() != f) continue;
      SCOPED_TRACE(f->objectName().toStdString() + " / " + w->objectName().toStdString());
      QAccessibleInterface* zugang = Zugang(w);
      ASSERT_NE(zugang, nullptr);
      // Trimmed, so that a name of blanks alone fails as well.
      EXPECT_FALSE(zugang->text(QAccessible::Name).trimmed().isEmpty());
      if (auto* link = qobject_cast<LinkLabel*>(w)) {
        EXPECT_EQ(zugang->role(), QAccessible::Link);
        EXPECT_FALSE(zugang->text(QAccessible::Description).isEmpty());
        // A disabled link must not offer a press; PressingALinkDoesWhatAClickDoes checks that
        // case.
        if (link->isEnabled()) {
          ASSERT_NE(zugang->actionInterface(), nullptr);
          EXPECT_TRUE(zugang->actionInterface()->actionNames().contains(
              QAccessibleActionInterface::pressAction()));
        }
      }
    }
  }
}

TEST_F(Zugaenglichkeit, MainWindowRolesNamesAndLabels) {
  TQuenetz& haupt = satz->Hauptfenster();
  EXPECT_EQ(Zugang(&haupt)->role(), QAccessible::Window);

  struct Zeile {
    const char* objekt;
    QAccessible::Role rolle;
    QString name;
  } zeilen[] = {
      {"Button_Speichern", QAccessible::Button, "Speichern"},
      {"DirectoryListBox1", QAccessible::Tree, "Verzeichnisse"},
      {"Button1Pan1", QAccessible::Button, "BENUTZE_EIGENE_DATEIEN ändern"},
      {"LZK_Edit", QAccessible::Link,
       "LZKVERZEICHNIS: " + QString::fromStdString(tmp.path().string() + "/Daten")},
      {"LZKPfad_Button", QAccessible::Button, "LZKVERZEICHNIS auswählen..."},
      {"Password_Button", QAccessible::Button, "PASSWORT ändern..."},
      {"Label8", QAccessible::Link, "Hilfe"},
      {"SchreibtestLabel", QAccessible::Link, "Schreibzugriff testen ..."},
      {"KlassenordnerLabel", QAccessible::Link, "Klassen verwalten ..."},
      {"netzwerk_ini_panel", QAccessible::NoRole, "2. Inhalt der Datei netzwerk.ini"},
      {"Pan_LZK", QAccessible::NoRole, "3. Verzeichnis der Schülerdaten"},
  };
  for (const Zeile& z : zeilen) {
    SCOPED_TRACE(z.objekt);
    QWidget* w = Kind<QWidget>(haupt, z.objekt);
    // Rows with NoRole, the two panels, are checked by name only.
    if (z.rolle != QAccessible::NoRole) EXPECT_EQ(Zugang(w)->role(), z.rolle);
    EXPECT_EQ(Name(w), z.name);
  }
  // The help links differ by their description.
  EXPECT_EQ(Beschreibung(Kind<QWidget>(haupt, "Label8")),
            "Hilfe zum Thema „Verzeichnis zum Speichern der Schülerdaten“");
  EXPECT_EQ(Beschreibung(Kind<QWidget>(haupt, "Label10")),
            "Hilfe zum Thema „Passwort zum Schutz der Einstellungen“");

  // Each value is labelled by its key; the drive selector (whose name is its
  // value on Linux) by a label of its own.
  EXPECT_EQ(Zugang(Kind<QWidget>(haupt, "DriveComboBox1"))->role(), QAccessible::ComboBox);
  // Pairs of value widget and labelling widget; each value must have exactly one Label relation,
  // pointing at its key.
  const std::pair<const char*, const char*> werte[] = {{"DriveComboBox1", "LaufwerkBeschriftung"},
                                                       {"L3Pan1", "L2Pan1"},
                                                       {"LZK_Edit", "L2Pan2"},
                                                       {"LabelPassword", "L1Pan4"},
                                                       {"RedLabel", "LBL_LZK_ist_jetzt"},
                                                       {"Kls_label", "Label9"},
                                                       {"SchuelerText", "Label13"}};
  for (const auto& [wert, schluessel] : werte) {
    SCOPED_TRACE(wert);
    const auto beschriftet = Zugang(Kind<QWidget>(haupt, wert))->relations(QAccessible::Label);
    ASSERT_EQ(beschriftet.size(), 1);
    EXPECT_EQ(beschriftet[0].first->object(), Kind<QWidget>(haupt, schluessel));
  }
}

TEST_F(Zugaenglichkeit, PressingALinkDoesWhatAClickDoes) {
  TQuenetz& haupt = satz->Hauptfenster();
  const std::pair<const char*, M> links[] = {{"Label8", M::HilfeLzkVerzeichnis},
                                             {"Label10", M::HilfePasswort}};
  for (const auto& [link, kopf] : links) {
    // Drives the link as a screen reader would, without any mouse event; the help title shows the
    // click took effect.
    Zugang(Kind<QWidget>(haupt, link))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(satz->Hilfe().windowTitle(), Hilfetitel(kopf)) << link;
  }

  // A disabled link offers no press and ignores one.
  LinkLabel aus(QStringLiteral("aus"));
  QSignalSpy geklickt(&aus, &LinkLabel::clicked);
  aus.setEnabled(false);
  // The same interface is used before and after enabling, so the enabled state is checked at each
  // press: 0 clicks while disabled, then 1.
  QAccessibleActionInterface* aktionen = Zugang(&aus)->actionInterface();
  EXPECT_FALSE(aktionen->actionNames().contains(QAccessibleActionInterface::pressAction()));
  aktionen->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(geklickt.count(), 0);
  aus.setEnabled(true);
  aktionen->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(geklickt.count(), 1);
}

TEST_F(Zugaenglichkeit, F1OpensTheHelpOfTheFocusedArea) {
  TQuenetz& haupt = satz->Hauptfenster();
  Aktiviere(haupt);
  const std::pair<const char*, M> faelle[] = {{"DirectoryListBox1", M::HilfeAuswahl},
                                              {"Button1Pan1", M::HilfeEigeneDateien},
                                              {"LZKPfad_Button", M::HilfeLzkVerzeichnis},
                                              {"Password_Button", M::HilfePasswort},
                                              {"Label3", M::HilfeKlassenordner},
                                              {"SchuelerLabel", M::HilfeSchuelerdateien},
                                              {"Button_Exit", M::HilfeStart}};
  for (const auto& [objekt, kopf] : faelle) {
    QWidget* w = Kind<QWidget>(haupt, objekt);
    // F1 goes to the focused widget, so each case focuses its widget first.
    w->setFocus();
    QTest::keyClick(w, Qt::Key_F1);
    EXPECT_EQ(satz->Hilfe().windowTitle(), Hilfetitel(kopf)) << objekt;
    // Activates the main window again after the help window was shown, so that the next F1 reaches
    // the main window.
    Aktiviere(haupt);
  }
}

TEST_F(Zugaenglichkeit, CtrlSSavesOnlyWhenSavingIsPossibleAndCtrlQEnds) {
  TQuenetz& haupt = satz->Hauptfenster();
  Aktiviere(haupt);
  // Nothing changed: the key does nothing.
  QTest::keyClick(&haupt, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(dienste.Boxen().empty());
  EXPECT_FALSE(Kind<QPushButton>(haupt, "Button_Speichern")->isEnabled());

  // Toggling own files makes a change, which enables Save; the window is activated again before
  // the key.
  Kind<QPushButton>(haupt, "Button1Pan1")->click();
  ASSERT_TRUE(Kind<QPushButton>(haupt, "Button_Speichern")->isEnabled());
  Aktiviere(haupt);
  QTest::keyClick(&haupt, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(Kind<QPushButton>(haupt, "Button_Speichern")->isEnabled());
  std::string ini;
  // Reads the ini back through the platform with the student-file read limit, and checks that the
  // saved file holds the toggled value.
  ASSERT_TRUE(
      platform.DateiLesen(tmp.ansi() + "Programm/netzwerk.ini", ini, Lesegrenze::kSchuelerdatei));
  EXPECT_NE(ini.find("BENUTZE_EIGENE_DATEIEN=ON"), std::string::npos);

  QTest::keyClick(&haupt, Qt::Key_Q, Qt::ControlModifier);
  // Ctrl+Q closes the main window.
  EXPECT_FALSE(haupt.isVisible());
}

TEST_F(Zugaenglichkeit, ManagersCloseWithEscapeAndAnswerF1) {
  // In the shown manager: F1 opens the help on `kopf`, Esc closes it.
  const auto f1DannEsc = [&](M kopf) {
    // `kopf` is captured by value because it is a parameter of the outer lambda, which has
    // returned before the dialog is shown. `satz` and `Aktiviere` are reached through the captured
    // test.
    return [&, kopf](QDialog& fenster) {
      Aktiviere(fenster);
      QTest::keyClick(&fenster, Qt::Key_F1);
      EXPECT_EQ(satz->Hilfe().windowTitle(), Hilfetitel(kopf))
          << fenster.objectName().toStdString();
      Aktiviere(fenster);
      QTest::keyClick(&fenster, Qt::Key_Escape);
      EXPECT_FALSE(fenster.isVisible()) << fenster.objectName().toStdString();
      // The dialog's result as Esc left it; this is what the scripted show returns.
      return fenster.result();
    };
  };
  // The script is registered first, then `Zeigen` shows the manager and runs it.
  dienste.BeimNaechstenFenster(f1DannEsc(M::HilfeKlassenordner));
  satz->Klassenmanager().Zeigen(tmp.ansi() + "Daten");
  dienste.BeimNaechstenFenster(f1DannEsc(M::HilfeSchuelerdateien));
  satz->Schueler().Zeigen(tmp.ansi() + "Daten", Ordnerart::Datenverzeichnis);
}

TEST_F(Zugaenglichkeit, NameListTakesTheFocusAndTabLeavesIt) {
  TFNeueSchueler& neue = satz->NeueSchueler();
  neue.ZielordnerSetzen(tmp.ansi() + "Daten");
  auto* liste = Kind<QPlainTextEdit>(neue, "Memo1");
  // Opens the window twice; each opening must put the focus on the name list.
  for (int mal = 0; mal < 2; ++mal) {
    Aktiviere(neue);
    EXPECT_EQ(QApplication::focusWidget(), liste) << "opening " << mal;
    QTest::keyClicks(liste, QStringLiteral("Anna"));
    // Ctrl+Tab writes a tab character into the list, while plain Tab moves the focus on.
    QTest::keyClick(liste, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClicks(liste, QStringLiteral("B"));
    QTest::keyClick(liste, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), liste);
    neue.hide();
  }
  // Hiding keeps the list's text, so both openings add up: "Anna\tB" twice gives "Anna\tBAnna\tB".
  EXPECT_EQ(liste->toPlainText(), "Anna\tBAnna\tB");
}

}  // namespace
