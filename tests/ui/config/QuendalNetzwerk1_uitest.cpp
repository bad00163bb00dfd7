// The main window on real installation directories, with scripted boxes and
// windows: directory changes, editing, saving, the status panel and the links.
#include "ui/config/QuendalNetzwerk1.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "common/Meldungen.h"
#include "common/Passwortverschluesselung.h"
#include "config/Pfadzuordnungen.h"
#include "config/Statuszeilen.h"
#include "platform/Erreichbarkeit.h"
#include "support/Eintragsbremse.h"
#include "support/Netzorte.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"
#include "support/qt/Kind.h"
#include "support/qt/ScriptedFensterdienste.h"
#include "support/qt/Startzaehlung.h"
#include "ui/Fenstersatz.h"
#include "ui/classes/Klassen.h"
#include "ui/common/Passwort.h"
#include "ui/common/Readme.h"
#include "ui/common/Texte.h"
#include "ui/common/UmbruchLabel.h"
#include "ui/config/Pfadzuordnungen.h"
#include "ui/config/Verzeichnisliste.h"
#include "ui/students/Schueler.h"

namespace fs = std::filesystem;

namespace {

// A netzwerk.ini as administrators keep them: comments, a section, other
// settings between the five keys, keys in mixed case.
std::string Ini(const std::string& lzk, bool eigene = false, const std::string& passwort = "alt") {
  return "; Quendal Netzwerkeinstellungen\r\n[Netzwerk]\r\nAudioPfad=Audio\r\n"
         "BENUTZE_EIGENE_DATEIEN=" +
         std::string(eigene ? "ON" : "OFF") + "\r\nLZKVERZEICHNIS=" + lzk +
         "\r\nFARBE=blau\r\nPasswort=" + passwort + "\r\nNAMEN_SPERREN=ON\r\n";
}

// `name` in the directory `verz`, joined as the program joins paths.
std::string Darin(const std::string& verz, const std::string& name) {
  return verz + kTrenner + name;
}

QString Eintrag(M m) { return MitZeilenumbruechen(VonUtf8(Meldung(m))); }
// M::NetzwerkIniSchreibgeschuetzt as a failed save shows it: an empty line, then the system's
// reason and the path the failing step worked on.
QString Eintrag5Mit(int fehler, const std::string& ort) {
  return Eintrag(M::NetzwerkIniSchreibgeschuetzt) +
         "\n\nGrund: " + VonAnsi(Ergebnis{fehler}.Grund()) + "\n" + VonAnsi(ort);
}

class QuenetzFenster : public ::testing::Test {
 protected:
  void SetUp() override { alt_ = fs::current_path(); }
  void TearDown() override {
    if (quenetz) quenetz->hide();
    fs::current_path(alt_);
    EXPECT_TRUE(dienste.AllesVerbraucht());
  }

  // Starts the window with `start` as the process's current directory, as
  // the program does, and lets the first activation run (help window).
  void Start(const std::string& start) {
    fs::current_path(start);
    satz = std::make_unique<Fenstersatz>(platform, dienste);
    quenetz = &satz->Hauptfenster();
    quenetz->show();
    QApplication::processEvents();
    StartzaehlungAbwarten(*quenetz);
  }
  void Start() { Start(tmp.path().string()); }
  // Ends the run: every window is gone.
  void Beenden() {
    quenetz = nullptr;
    satz.reset();
  }

  // A directory below the temporary one; with an ini when `ini` is given.
  // `name` is UTF-8, as the temporary directory's helpers take it.
  std::string Verz(const std::string& name, const std::string* ini = nullptr) {
    fs::create_directories(tmp.path() / std::u8string(name.begin(), name.end()));
    if (ini) tmp.Schreibe(name + "/netzwerk.ini", *ini);
    return tmp / name;
  }
  std::string Installation(const std::string& name, const std::string& ini) {
    return Verz(name, &ini);
  }

  template <typename W = QWidget>
  W* C(const char* name) {
    return Kind<W>(*quenetz, name);
  }
  QString Text(const char* name) { return C<QLabel>(name)->text(); }
  bool Sichtbar(const char* name) { return C(name)->isVisible(); }
  bool Aktiv(const char* name) { return C(name)->isEnabled(); }
  // Each action of the user, then the count it started has arrived.
  void Klick(const char* name) {
    QTest::mouseClick(C(name), Qt::LeftButton);
    quenetz->HintergrundarbeitAbwarten();
  }
  Verzeichnisliste* Baum() { return C<Verzeichnisliste>("DirectoryListBox1"); }
  // A single click on the tree's entry for `pfad`.
  void KlickImBaum(const std::string& pfad) {
    QTreeWidgetItem* eintrag = Baum()->Eintrag(pfad);
    ASSERT_NE(eintrag, nullptr) << pfad;
    Baum()->scrollToItem(eintrag);
    QTest::mouseClick(Baum()->viewport(), Qt::LeftButton, {},
                      Baum()->visualItemRect(eintrag).center());
    quenetz->HintergrundarbeitAbwarten();
  }
  // Assigns the tree's directory (a change like any other).
  void Gehe(const std::string& pfad) {
    quenetz->SetzeVerzeichnis(pfad);
    quenetz->HintergrundarbeitAbwarten();
  }
  std::vector<QString> BaumTexte() {
    std::vector<QString> texte;
    for (QTreeWidgetItemIterator it(Baum()); *it; ++it) texte.push_back((*it)->text(0));
    return texte;
  }
  QString LetzteBox() const { return VonAnsi(dienste.Boxen().back().text); }
  std::vector<QString> BoxTexte() const {
    std::vector<QString> texte;
    for (const auto& box : dienste.Boxen()) texte.push_back(MitZeilenumbruechen(VonAnsi(box.text)));
    return texte;
  }
  // The password dialog answers OK after `eingabe` was typed.
  void PasswortEingeben(const QString& eingabe, bool ok = true) {
    dienste.BeimNaechstenFenster([this, eingabe, ok](QDialog& dlg) {
      EXPECT_EQ(&dlg, &satz->Passwort());
      EXPECT_TRUE(PasswortFeld()->text().isEmpty());
      QTest::keyClicks(PasswortFeld(), eingabe);
      QTest::mouseClick(Kind<QPushButton>(dlg, ok ? "OKBtn" : "CancelBtn"), Qt::LeftButton);
      return dlg.result();
    });
    Klick("Password_Button");
  }
  QLineEdit* PasswortFeld() { return Kind<QLineEdit>(satz->Passwort(), "Edit1"); }

  TempDir tmp;
  // A TestPlatform that can list at a slow server's pace.
  Eintragsbremse platform;
  ScriptedFensterdienste dienste;
  // The program's windows, created by Start as at start-up.
  std::unique_ptr<Fenstersatz> satz;
  TQuenetz* quenetz = nullptr;

 private:
  fs::path alt_;
};

// ---- Start-up ---------------------------------------------------------------

TEST_F(QuenetzFenster, StartsInTheCurrentDirectoryWithTheHintAndWithoutTheStudentFileHint) {
  tmp.Schreibe("Anna.LZK", "x");
  tmp.Schreibe("Bert.LZK", "x");
  Start();
  EXPECT_EQ(quenetz->windowTitle(), "Quendal netzwerk.ini einstellen ab CD 34 ff");
  EXPECT_EQ(quenetz->size(), QSize(796, 586));
  EXPECT_EQ(quenetz->Verzeichnis(), tmp.path().string());
  EXPECT_TRUE(Sichtbar("Label_Nixda"));
  EXPECT_EQ(Text("Label_Nixda"), Eintrag(M::VerzeichnisOhneNetzwerkIni));
  EXPECT_FALSE(Sichtbar("netzwerk_ini_panel"));
  EXPECT_FALSE(Sichtbar("Pan_LZK"));
  EXPECT_FALSE(Sichtbar("Button_Kopieren"));
  EXPECT_FALSE(Aktiv("Button_Speichern"));
  // Two student files here, but the hint waits for the first change.
  EXPECT_FALSE(Sichtbar("Nix_Label_Schueler1"));
  EXPECT_FALSE(Sichtbar("Nix_Label_Schueler2"));
}

TEST_F(QuenetzFenster, FirstShowingWarnsANonAdministratorThenOpensTheHelpOnStart) {
  platform.SetzeAdministrator(false);
  Start();
  ASSERT_EQ(BoxTexte().size(), 1u);
  EXPECT_EQ(BoxTexte()[0], Eintrag(M::KeinAdministrator));
  EXPECT_EQ(dienste.GezeigteFenster(), std::vector<QString>{"Liesmich"});
  EXPECT_EQ(satz->Hilfe().windowTitle(), Eintrag(M::HilfeStart));
  // Showing it again (returning from a modal window) does not count.
  quenetz->hide();
  quenetz->show();
  QApplication::processEvents();
  EXPECT_EQ(dienste.GezeigteFenster().size(), 1u);
}

TEST_F(QuenetzFenster, AnAdministratorSeesOnlyTheHelpWindow) {
  Start();
  EXPECT_TRUE(dienste.Boxen().empty());
  EXPECT_EQ(dienste.GezeigteFenster(), std::vector<QString>{"Liesmich"});
}

TEST_F(QuenetzFenster, BeforeVistaTheFirstExistingFixedStartDirectoryIsUsed) {
  // The Windows paths are relative names here; the current directory is
  // the temporary one, which holds only the last of the three.
  fs::create_directories(tmp / "C:\\Program Files (x86)\\Quendal");
  fs::current_path(tmp.path());
  platform.SetzeWindows(5, "");
  Start();
  EXPECT_EQ(quenetz->Verzeichnis(), tmp / "C:\\Program Files (x86)\\Quendal");

  // Windows 7 keeps the directory the program was started in.
  Beenden();
  fs::create_directories(tmp / "C:\\Programme\\Quendal");
  platform.SetzeWindows(6, "");
  Start();
  EXPECT_EQ(quenetz->Verzeichnis(), tmp.path().string());
}

// ---- The typical run ----------------------------------------------------------

TEST_F(QuenetzFenster, TypicalRunSelectToggleTypeUsernamePathSetPasswordSave) {
  const std::string daten = Verz("Daten");
  const std::string prog = Installation("Lernprogramm", Ini(daten));
  Start();
  dienste.Zuruecksetzen();

  KlickImBaum(prog);
  EXPECT_EQ(quenetz->Verzeichnis(), prog);
  EXPECT_TRUE(Sichtbar("netzwerk_ini_panel"));
  EXPECT_FALSE(Sichtbar("Label_Nixda"));
  EXPECT_EQ(Text("L3Pan1"), "OFF");
  EXPECT_EQ(Text("LZK_Edit"), QString::fromStdString(daten));
  EXPECT_EQ(Text("RedLabel"), QString::fromStdString(daten));
  // A password written by hand in plain text is not shown in the clear.
  EXPECT_EQ(Text("LabelPassword"), "***");
  EXPECT_EQ(Text("NetIniTopLabel"), VonAnsi(MeldungAnsi(M::NetzwerkIniEinsehen, {prog})));
  EXPECT_FALSE(Aktiv("Button_Speichern"));

  // Toggling twice returns to the file's state.
  Klick("Button1Pan1");
  EXPECT_EQ(Text("L3Pan1"), "ON");
  EXPECT_TRUE(Aktiv("Button_Speichern"));
  EXPECT_FALSE(Sichtbar("LZK_Edit"));
  EXPECT_FALSE(Sichtbar("KlassenordnerLabel"));
  Klick("Button1Pan1");
  EXPECT_FALSE(Aktiv("Button_Speichern"));
  EXPECT_TRUE(Sichtbar("LZK_Edit"));

  // A path for every student: need not exist, shown with the user's name.
  dienste.GibEin("  /srv/lzk/%USERNAME%/%USERNAME%  ");
  Klick("LZK_Edit");
  ASSERT_EQ(dienste.Boxen().size(), 1u);
  EXPECT_EQ(dienste.Boxen()[0].titel, "Pfad angeben");
  EXPECT_EQ(dienste.Boxen()[0].text, MeldungAnsi(M::LzkPfadEingeben));
  EXPECT_EQ(dienste.Boxen()[0].vorgabe, daten);
  EXPECT_EQ(Text("LZK_Edit"), "/srv/lzk/%USERNAME%/%USERNAME%");
  EXPECT_EQ(Text("RedLabel"), "/srv/lzk/lehrer/%USERNAME%");
  EXPECT_EQ(quenetz->einstellungen().Werte().lzkVerzeichnis, "/srv/lzk/%USERNAME%/%USERNAME%");
  EXPECT_TRUE(Aktiv("Button_Speichern"));

  PasswortEingeben("geheim");
  const AnsiString verschluesselt = quenetz->einstellungen().Werte().passwort;
  EXPECT_EQ(verschluesselt.size(), 36u);
  EXPECT_EQ(PasswortEntschluesseln(verschluesselt), "geheim");
  EXPECT_EQ(Text("LabelPassword"), VonAnsi(verschluesselt));
  EXPECT_TRUE(PasswortFeld()->text().isEmpty());

  Klick("Button_Speichern");
  EXPECT_EQ(dienste.Boxen().size(), 1u);  // saving asks nothing
  EXPECT_EQ(tmp.Lies("Lernprogramm/netzwerk.ini"),
            "; Quendal Netzwerkeinstellungen\r\n[Netzwerk]\r\nAUDIOPFAD=Audio\r\n"
            "BENUTZE_EIGENE_DATEIEN=OFF\r\nLZKVERZEICHNIS=/srv/lzk/%USERNAME%/%USERNAME%\r\n"
            "FARBE=blau\r\nPASSWORD=" +
                verschluesselt + "\r\nNAMEN_SPERREN=ON\r\n");
  EXPECT_FALSE(Aktiv("Button_Speichern"));
  EXPECT_FALSE(quenetz->einstellungen().Geaendert());
  EXPECT_FALSE(tmp.Existiert("Lernprogramm/$quendtmp.tmp"));
}

// ---- Leaving and closing with unsaved changes ----------------------------------

TEST_F(QuenetzFenster, LeavingWithChangesAsksAndYesSavesIntoTheFileLeft) {
  const std::string a = Installation("A", Ini(""));
  const std::string b = Installation("B", Ini("", true, "b"));
  Start(a);
  dienste.Zuruecksetzen();
  Klick("Button1Pan1");
  dienste.AntworteJa();
  Gehe(b);
  ASSERT_EQ(dienste.Boxen().size(), 1u);
  // The same question as when closing: Enter saves, Esc stays.
  EXPECT_EQ(dienste.Boxen()[0].art, AufgezeichneteBox::Wahl);
  EXPECT_EQ(dienste.Boxen()[0].text, MeldungAnsi(M::EingabenSpeichern));
  EXPECT_EQ(dienste.Boxen()[0].knoepfe, (std::vector<AnsiString>{"&Ja", "&Nein", "Abbrechen"}));
  EXPECT_EQ(dienste.Boxen()[0].vorgabeKnopf, 0);
  EXPECT_EQ(dienste.Boxen()[0].abbruchKnopf, 2);
  EXPECT_NE(tmp.Lies("A/netzwerk.ini").find("BENUTZE_EIGENE_DATEIEN=ON\r\n"), std::string::npos);
  // B is shown as its file has it.
  EXPECT_EQ(Text("L3Pan1"), "ON");
  EXPECT_EQ(Text("LabelPassword"), "*");
  EXPECT_FALSE(quenetz->einstellungen().Geaendert());
  EXPECT_FALSE(Aktiv("Button_Speichern"));
}

TEST_F(QuenetzFenster, NoKeepsAskingThroughDirectoriesWithoutIniUntilAFileIsLoaded) {
  const std::string a = Installation("A", Ini(""));
  const std::string b = Installation("B", Ini("", true));
  const std::string c = Verz("C");
  const std::string d = Verz("D");
  Start(a);
  dienste.Zuruecksetzen();
  Klick("Button1Pan1");

  dienste.AntworteNein();
  Gehe(c);
  EXPECT_EQ(tmp.Lies("A/netzwerk.ini"), Ini(""));
  EXPECT_TRUE(Sichtbar("Label_Nixda"));
  EXPECT_TRUE(quenetz->einstellungen().Geaendert());
  EXPECT_FALSE(Aktiv("Button_Speichern"));

  dienste.AntworteNein();
  Gehe(d);
  dienste.AntworteNein();
  Gehe(b);
  EXPECT_EQ(dienste.Boxen().size(), 3u);
  EXPECT_FALSE(quenetz->einstellungen().Geaendert());

  // The changes are gone: closing asks nothing.
  quenetz->close();
  EXPECT_EQ(dienste.Boxen().size(), 3u);
  EXPECT_EQ(tmp.Lies("B/netzwerk.ini"), Ini("", true));
}

TEST_F(QuenetzFenster, YesAfterLeavingToADirectoryWithoutIniWritesNothing) {
  const std::string a = Installation("A", Ini(""));
  const std::string c = Verz("C");
  Start(a);
  dienste.Zuruecksetzen();
  Klick("Button1Pan1");
  dienste.AntworteNein();
  Gehe(c);
  dienste.AntworteJa();
  Gehe(tmp.path().string());
  EXPECT_EQ(BoxTexte().back(), Eintrag5Mit(ENOENT, Darin(c, "netzwerk.ini")));
  EXPECT_FALSE(tmp.Existiert("C/netzwerk.ini"));
  EXPECT_EQ(tmp.Lies("A/netzwerk.ini"), Ini(""));
}

TEST_F(QuenetzFenster, ClosingWithChangesAsksOnceYesSavesNoDoesNot) {
  for (const bool ja : {true, false}) {
    SCOPED_TRACE(ja);
    const std::string a = Installation(ja ? "Ja" : "Nein", Ini(""));
    Start(a);
    dienste.Zuruecksetzen();
    Klick("Button1Pan1");
    ja ? dienste.AntworteJa() : dienste.AntworteNein();
    Klick("Button_Exit");
    EXPECT_FALSE(quenetz->isVisible());
    ASSERT_EQ(dienste.Boxen().size(), 1u);
    EXPECT_EQ(dienste.Boxen()[0].text, MeldungAnsi(M::EingabenSpeichern));
    const std::string inhalt = tmp.Lies((ja ? "Ja" : "Nein") + std::string("/netzwerk.ini"));
    EXPECT_EQ(inhalt.find("BENUTZE_EIGENE_DATEIEN=ON") != std::string::npos, ja);
    Beenden();
  }
}

TEST_F(QuenetzFenster, ClosingQuestionOffersCancelAndEscKeepsTheProgramAndTheEdits) {
  const std::string a = Installation("A", Ini(""));
  Start(a);
  dienste.Zuruecksetzen();
  Klick("Button1Pan1");
  for (const bool esc : {true, false}) {
    SCOPED_TRACE(esc);
    esc ? dienste.DrueckeEsc() : dienste.WaehleKnopf(2);
    Klick("Button_Exit");
    EXPECT_TRUE(quenetz->isVisible());
    const AufgezeichneteBox& box = dienste.Boxen().back();
    EXPECT_EQ(box.art, AufgezeichneteBox::Wahl);
    EXPECT_EQ(box.text, MeldungAnsi(M::EingabenSpeichern));
    EXPECT_EQ(box.knoepfe, (std::vector<AnsiString>{"&Ja", "&Nein", "Abbrechen"}));
    EXPECT_EQ(box.vorgabeKnopf, 0);  // Enter saves, as before
    EXPECT_EQ(box.abbruchKnopf, 2);
    EXPECT_TRUE(quenetz->einstellungen().Geaendert());
    EXPECT_TRUE(Aktiv("Button_Speichern"));
    EXPECT_EQ(Text("L3Pan1"), "ON");
  }
  EXPECT_EQ(tmp.Lies("A/netzwerk.ini"), Ini(""));
  // Asked again, Enter saves and the program ends.
  dienste.AntworteStandard();
  Klick("Button_Exit");
  EXPECT_FALSE(quenetz->isVisible());
  EXPECT_NE(tmp.Lies("A/netzwerk.ini").find("BENUTZE_EIGENE_DATEIEN=ON\r\n"), std::string::npos);
}

TEST_F(QuenetzFenster, LeavingQuestionCancelOrEscStaysOnTheDirectoryWithTheEdits) {
  const std::string a = Installation("A", Ini(""));
  const std::string b = Installation("A/B", Ini("", false, "b"));
  Start(a);
  dienste.Zuruecksetzen();
  Klick("Button1Pan1");
  const QString kopf = Text("NetIniTopLabel");
  for (const bool esc : {true, false}) {
    SCOPED_TRACE(esc);
    esc ? dienste.DrueckeEsc() : dienste.WaehleKnopf(2);
    KlickImBaum(b);
    EXPECT_EQ(dienste.Boxen().back().text, MeldungAnsi(M::EingabenSpeichern));
    EXPECT_EQ(quenetz->Verzeichnis(), a);
    ASSERT_NE(Baum()->currentItem(), nullptr);
    EXPECT_EQ(Baum()->currentItem(), Baum()->Eintrag(a));
    EXPECT_EQ(Text("NetIniTopLabel"), kopf);
    EXPECT_EQ(Text("L3Pan1"), "ON");
    EXPECT_TRUE(quenetz->einstellungen().Geaendert());
    EXPECT_TRUE(Aktiv("Button_Speichern"));
  }
  EXPECT_EQ(tmp.Lies("A/netzwerk.ini"), Ini(""));
  // The edit is still there to be saved when leaving after all.
  dienste.AntworteJa();
  KlickImBaum(b);
  EXPECT_EQ(quenetz->Verzeichnis(), b);
  EXPECT_NE(tmp.Lies("A/netzwerk.ini").find("BENUTZE_EIGENE_DATEIEN=ON\r\n"), std::string::npos);
}

TEST_F(QuenetzFenster, CancelAtAFileChangedByAnotherWhenLeavingOrClosingKeepsTheEdits) {
  const std::string a = Installation("A", Ini(""));
  const std::string b = Installation("A/B", Ini("", false, "b"));
  const std::string fremd = Ini("", false, "kollege") + "NEU=1\r\n";
  Start(a);
  dienste.Zuruecksetzen();
  Klick("Button1Pan1");
  tmp.Schreibe("A/netzwerk.ini", fremd);

  // Changing the directory: Ja, then Abbrechen at the changed file.
  dienste.AntworteJa();
  dienste.WaehleKnopf(2);
  KlickImBaum(b);
  ASSERT_EQ(dienste.Boxen().size(), 2u);
  EXPECT_EQ(dienste.Boxen()[1].text,
            MeldungAnsi(T::NetzwerkIniGeaendert, {Darin(a, "netzwerk.ini")}));
  EXPECT_EQ(quenetz->Verzeichnis(), a);
  EXPECT_EQ(Baum()->currentItem(), Baum()->Eintrag(a));
  EXPECT_EQ(Text("L3Pan1"), "ON");
  EXPECT_TRUE(Aktiv("Button_Speichern"));
  EXPECT_EQ(tmp.Lies("A/netzwerk.ini"), fremd);

  // Quitting: Ja, then Abbrechen: the window stays open with the edit.
  dienste.AntworteJa();
  dienste.WaehleKnopf(2);
  Klick("Button_Exit");
  ASSERT_EQ(dienste.Boxen().size(), 4u);
  EXPECT_EQ(dienste.Boxen()[3].text,
            MeldungAnsi(T::NetzwerkIniGeaendert, {Darin(a, "netzwerk.ini")}));
  EXPECT_TRUE(quenetz->isVisible());
  EXPECT_EQ(Text("L3Pan1"), "ON");
  EXPECT_TRUE(quenetz->einstellungen().Geaendert());
  EXPECT_TRUE(Aktiv("Button_Speichern"));
  EXPECT_EQ(tmp.Lies("A/netzwerk.ini"), fremd);

  // Overwriting at last writes the edit.
  dienste.AntworteJa();
  dienste.WaehleKnopf(0);
  Klick("Button_Exit");
  EXPECT_FALSE(quenetz->isVisible());
  EXPECT_NE(tmp.Lies("A/netzwerk.ini").find("BENUTZE_EIGENE_DATEIEN=ON\r\n"), std::string::npos);
}

TEST_F(QuenetzFenster, SavingAFileChangedByAnotherAsksAndReloadShowsItsSettings) {
  const std::string a = Installation("A", Ini(""));
  Start(a);
  dienste.Zuruecksetzen();
  Klick("Button1Pan1");
  tmp.Schreibe("A/netzwerk.ini", Ini("", false, "kollege") + "NEU=1\r\n");
  dienste.WaehleKnopf(1);  // reload
  Klick("Button_Speichern");
  ASSERT_EQ(dienste.Boxen().size(), 1u);
  EXPECT_EQ(dienste.Boxen()[0].art, AufgezeichneteBox::Wahl);
  EXPECT_EQ(tmp.Lies("A/netzwerk.ini"), Ini("", false, "kollege") + "NEU=1\r\n");
  EXPECT_EQ(Text("L3Pan1"), "OFF");
  EXPECT_EQ(Text("LabelPassword"), "*******");
  EXPECT_FALSE(quenetz->einstellungen().Geaendert());
  EXPECT_FALSE(Aktiv("Button_Speichern"));
}

TEST_F(QuenetzFenster, ReloadAfterTheClassManagerAsksToSaveAndYesKeepsTheEdits) {
  const std::string daten = Verz("Daten");
  const std::string neu = Verz("Neu");
  const std::string prog = Installation("P", Ini(daten));
  Start(prog);
  dienste.Zuruecksetzen();
  dienste.GibEin(neu);
  Klick("LZK_Edit");
  dienste.AntworteJa();
  Klick("KlassenordnerLabel");
  EXPECT_EQ(dienste.GezeigteFenster().back(), "Klassenmanager");
  ASSERT_EQ(dienste.Boxen().size(), 2u);
  EXPECT_EQ(dienste.Boxen()[1].text, MeldungAnsi(M::EingabenSpeichern));
  // Saved, then loaded again from the file.
  EXPECT_NE(tmp.Lies("P/netzwerk.ini").find("LZKVERZEICHNIS=" + neu + "\r\n"), std::string::npos);
  EXPECT_EQ(Text("LZK_Edit"), QString::fromStdString(neu));
  EXPECT_FALSE(quenetz->einstellungen().Geaendert());
}

// ---- The directory tree ---------------------------------------------------------

TEST_F(QuenetzFenster, TreeShowsTheChainAndSortedVisibleSubdirectoriesAndOpensOnOneClick) {
  Verz("beta");
  Verz("Alpha");
  Verz("gamma/tief");
  Verz(".versteckt");
  Start();
  const fs::path t = tmp.path();
  // The root as written ("/", "C:\"), then each name.
  std::vector<QString> erwartet{QString::fromStdString(t.root_path().string())};
  for (const auto& teil : t.relative_path())
    erwartet.push_back(QString::fromStdString(teil.string()));
  erwartet.insert(erwartet.end(), {"Alpha", "beta", "gamma"});
  EXPECT_EQ(BaumTexte(), erwartet);

  KlickImBaum((t / "gamma").string());
  EXPECT_EQ(quenetz->Verzeichnis(), t / "gamma");
  EXPECT_EQ(BaumTexte().back(), "tief");
  // Back up by one click on a parent in the chain.
  KlickImBaum(t.string());
  EXPECT_EQ(quenetz->Verzeichnis(), t.string());

  // Keyboard: the arrows select, Enter opens.
  Baum()->setFocus();
  Baum()->setCurrentItem(Baum()->Eintrag((t / "beta").string()));
  EXPECT_EQ(quenetz->Verzeichnis(), t.string());
  QTest::keyClick(Baum(), Qt::Key_Return);
  EXPECT_EQ(quenetz->Verzeichnis(), t / "beta");
}

TEST_F(QuenetzFenster, ChangingTheDriveShowsItsRootAndLoadsIt) {
  const std::string prog = Installation("Laufwerk", Ini(""));
  // The drive of the temporary directory ("/", "C:\\"), and one more.
  platform.SetzeLaufwerke({tmp.path().root_path().make_preferred().string(), prog});
  Start();
  auto* laufwerke = C<QComboBox>("DriveComboBox1");
  ASSERT_EQ(laufwerke->count(), 2);
  EXPECT_EQ(laufwerke->currentIndex(), 0);
  laufwerke->setCurrentIndex(1);
  EXPECT_EQ(quenetz->Verzeichnis(), prog);
  EXPECT_TRUE(Sichtbar("netzwerk_ini_panel"));
  // A directory on the first drive selects it again.
  Gehe(tmp.path().string());
  EXPECT_EQ(laufwerke->currentIndex(), 0);
}

// ---- Program-files rule ----------------------------------------------------------

TEST_F(QuenetzFenster, ProgramFilesRuleBlocksOnlyWhatLiesBelowTheFolderFromVistaOn) {
  const std::string programme = Verz("Program Files (x86)");
  const std::string darunter = Installation("Program Files (x86)/Quendal", Ini(""));
  const std::string anderswo = Installation("Anderswo", Ini(""));
  struct Fall {
    int version;
    std::string ordner;  // as the shell reports it, with its separator
    std::string verzeichnis;
    bool gesperrt;
  } faelle[] = {
      {6, programme + kTrenner, darunter, true},
      {10, GrossAscii(programme) + kTrenner, darunter, true},  // case is ignored
      {6, programme + kTrenner, programme, false},             // the folder itself
      {6, programme + kTrenner, anderswo, false},
      {5, programme + kTrenner, darunter, false},
      {6, "", darunter, false},  // no folder known
  };
  Start();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.version);
    SCOPED_TRACE(f.verzeichnis);
    platform.SetzeWindows(f.version, f.ordner);
    Gehe(tmp.path().string());
    Gehe(f.verzeichnis);
    EXPECT_EQ(Sichtbar("UAC_Label"), f.gesperrt);
    for (const char* name :
         {"Password_Button", "LZKPfad_Button", "Button1Pan1", "LZK_Edit", "netzwerk_ini_panel"})
      EXPECT_EQ(C(name)->isEnabled(), !f.gesperrt) << name;
    EXPECT_EQ(Text("UAC_Label"),
              f.gesperrt ? "Bei Vista, Win 7 und höher ist wegen UAC (Sicherheitseinstellungen) "
                           "kein Zugriff auf " +
                               QString::fromStdString(f.verzeichnis) +
                               " möglich! Bearbeiten Sie netzwerk.ini mit dem Editor oder "
                               "installieren Sie in ein anderes Verzeichnis!"
                         : QString());
    // The settings are shown all the same, copy and paste stay usable.
    if (f.verzeichnis != programme) {
      EXPECT_TRUE(Sichtbar("netzwerk_ini_panel"));
      EXPECT_TRUE(Aktiv("Button_Kopieren"));
    }
  }
}

// ---- Copy and paste ------------------------------------------------------------------

TEST_F(QuenetzFenster, CopyInOneInstallationPasteIntoAnotherAndSave) {
  const std::string a = Installation("A", Ini("/daten/a", true, "#AB#"));
  const std::string b = Installation("B", "LZKVERZEICHNIS=/daten/b\r\n");
  Start(a);
  EXPECT_FALSE(Aktiv("Button_Einfuegen"));
  Klick("Button_Kopieren");
  EXPECT_TRUE(Aktiv("Button_Einfuegen"));
  Gehe(b);
  EXPECT_EQ(Text("LZK_Edit"), "/daten/b");
  EXPECT_TRUE(Aktiv("Button_Einfuegen"));
  Klick("Button_Einfuegen");
  EXPECT_EQ(quenetz->einstellungen().Werte(), quenetz->einstellungen().Kopie());
  EXPECT_EQ(Text("L3Pan1"), "ON");
  EXPECT_EQ(Text("LabelPassword"), "#AB#");
  EXPECT_TRUE(Aktiv("Button_Speichern"));
  Klick("Button_Speichern");
  EXPECT_EQ(tmp.Lies("B/netzwerk.ini"),
            "LZKVERZEICHNIS=/daten/a\r\nBENUTZE_EIGENE_DATEIEN=ON\r\nAUDIOPFAD=Audio\r\n"
            "PASSWORD=#AB#\r\nNAMEN_SPERREN=ON\r\n");
}

TEST_F(QuenetzFenster, PastingTheSameSettingsLeavesSaveDisabled) {
  const std::string a = Installation("A", Ini(""));
  Start(a);
  Klick("Button_Kopieren");
  Klick("Button_Einfuegen");
  EXPECT_FALSE(Aktiv("Button_Speichern"));
}

// ---- LZKVERZEICHNIS --------------------------------------------------------------------

TEST_F(QuenetzFenster, TypedDirectoryCases) {
  const std::string daten = Verz("Daten");
  const std::string prog = Installation("P", Ini(daten));
  struct Fall {
    const char* name;
    std::optional<AnsiString> eingabe;  // nullopt: cancelled
    QString feld;                       // LZK_Edit afterwards
    bool geaendert;
    bool meldung3;
  } faelle[] = {
      {"cancelled", std::nullopt, QString::fromStdString(daten), false, false},
      {"same in other case", GrossAscii(daten), QString::fromStdString(daten), false, false},
      {"missing directory dropped", "/gibt/es/nicht", QString::fromStdString(daten), false, false},
      {"C:\\ refused", "c:\\", QString::fromStdString(daten), true, true},
      {"C: refused", "C:", QString::fromStdString(daten), true, true},
      {"root refused", "/", QString::fromStdString(daten), true, true},
      {"lower-case username kept", "/x/%username%", "/x/%username%", true, false},
      {"existing directory", tmp.ansi(), QString::fromStdString(tmp.ansi()), true, false},
      {"cleared", "   ", "", true, false},
  };
  Start(prog);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Gehe(tmp.path().string());
    Gehe(prog);
    dienste.Zuruecksetzen();
    f.eingabe ? dienste.GibEin(*f.eingabe) : dienste.BrichEingabeAb();
    Klick("LZK_Edit");
    EXPECT_EQ(Text("LZK_Edit"), f.feld);
    EXPECT_EQ(quenetz->einstellungen().Geaendert(), f.geaendert);
    EXPECT_EQ(Aktiv("Button_Speichern"), f.geaendert);
    EXPECT_EQ(dienste.Boxen().size(), f.meldung3 ? 2u : 1u);
    if (f.meldung3) {
      EXPECT_EQ(dienste.Boxen().back().text, MeldungAnsi(M::StammverzeichnisVerboten));
    }
    quenetz->AenderungenVerwerfen();  // leave without the question
  }
  // Cleared: the installation directory serves.
  EXPECT_EQ(Text("RedLabel"), QString::fromStdString(prog));
}

TEST_F(QuenetzFenster, FolderBrowserSetsAnExistingDirectoryRefusesTheRoot) {
  const std::string daten = Verz("Daten");
  const std::string prog = Installation("P", Ini(""));
  Start(prog);
  dienste.Zuruecksetzen();
  dienste.WaehleOrdner("/");
  Klick("LZKPfad_Button");
  EXPECT_EQ(LetzteBox(), Eintrag(M::StammverzeichnisVerboten));
  EXPECT_FALSE(quenetz->einstellungen().Geaendert());
  dienste.WaehleOrdner("");
  Klick("LZKPfad_Button");
  EXPECT_FALSE(quenetz->einstellungen().Geaendert());
  dienste.WaehleOrdner(QString::fromStdString(daten));
  Klick("LZKPfad_Button");
  EXPECT_EQ(dienste.OrdnerTitel(),
            std::vector<QString>(3, QStringLiteral("Verzeichnis auswählen...")));
  EXPECT_EQ(Text("LZK_Edit"), QString::fromStdString(daten));
  EXPECT_EQ(Text("RedLabel"), QString::fromStdString(daten));
  EXPECT_EQ(quenetz->einstellungen().Werte().lzkVerzeichnis, daten);
  EXPECT_TRUE(Aktiv("Button_Speichern"));
  EXPECT_EQ(dienste.Boxen().size(), 1u);
}

// ---- Password --------------------------------------------------------------------------

TEST_F(QuenetzFenster, PasswordCancelKeepsItEmptyOkRemovesIt) {
  const std::string prog = Installation("P", Ini("", false, "#0102#"));
  Start(prog);
  PasswortEingeben("neu", false);
  EXPECT_EQ(quenetz->einstellungen().Werte().passwort, "#0102#");
  EXPECT_FALSE(quenetz->einstellungen().Geaendert());
  PasswortEingeben("");
  EXPECT_EQ(quenetz->einstellungen().Werte().passwort, "");
  EXPECT_EQ(Text("LabelPassword"), "");
  EXPECT_TRUE(Aktiv("Button_Speichern"));
  // Blanks are kept as typed and saved as an empty password.
  PasswortEingeben("   ");
  EXPECT_EQ(quenetz->einstellungen().Werte().passwort, "   ");
  Klick("Button_Speichern");
  EXPECT_NE(tmp.Lies("P/netzwerk.ini").find("\r\nPASSWORD=\r\n"), std::string::npos);
}

TEST_F(QuenetzFenster, ThePasswordValueIsAnnouncedByWhatItHoldsNeverByItsText) {
  const auto name = [&] {
    return QAccessible::queryAccessibleInterface(C("LabelPassword"))->text(QAccessible::Name);
  };
  // A password written by hand in plain text is not read aloud.
  const std::string klar = Installation("K", Ini("", false, "klartext"));
  const std::string prog = Installation("P", Ini("", false, "#0102#"));
  Start(klar);
  EXPECT_EQ(name(), "Passwort gesetzt (unverschlüsselt in der Datei)");
  // As loaded, then after each change of the password.
  Gehe(prog);
  EXPECT_EQ(name(), "Passwort gesetzt (verschlüsselt)");
  PasswortEingeben("");
  EXPECT_EQ(Text("LabelPassword"), "");
  EXPECT_EQ(name(), "kein Passwort gesetzt");
  PasswortEingeben("geheim");
  EXPECT_EQ(name(), "Passwort gesetzt (verschlüsselt)");
}

TEST_F(QuenetzFenster, EveryButtonOfTheTopBarDescribesWhatItDoes) {
  Start();
  for (const char* knopf :
       {"Button_Speichern", "Button_Kopieren", "Button_Einfuegen", "Button_Protokoll",
        "Button_Lernprogramme", "Button_Zuordnungen", "Button_Exit"}) {
    SCOPED_TRACE(knopf);
    EXPECT_FALSE(
        QAccessible::queryAccessibleInterface(C(knopf))->text(QAccessible::Description).isEmpty());
  }
  EXPECT_EQ(C("Button_Protokoll")->accessibleDescription(),
            "Zeigt das Änderungsprotokoll: was dieses Programm an netzwerk.ini und den "
            "Schülerdaten geändert hat");
}

// ---- Status panel ------------------------------------------------------------------------

TEST_F(QuenetzFenster, ClassFolderLineForNoneOneAndThreeFoldersHiddenOnesLeftOut) {
  const std::string daten = Verz("Daten");
  const std::string prog = Installation("P", Ini(daten));
  Verz("Daten/.versteckt");
  Start(prog);
  EXPECT_EQ(Text("Kls_label"), Eintrag(M::KeineKlassenordner));
  Verz("Daten/1b");
  Gehe(tmp.path().string());
  Gehe(prog);
  EXPECT_EQ(Text("Kls_label"), VonAnsi(MeldungAnsi(M::EinKlassenordner, {"1b"})));
  Verz("Daten/2a");
  Verz("Daten/1A");
  Gehe(tmp.path().string());
  Gehe(prog);
  EXPECT_EQ(Text("Kls_label"),
            VonAnsi(MeldungAnsi(M::AnzahlKlassenordner, {Dezimal(3)})) + "  [1A],  [1b],  [2a],");
  EXPECT_EQ(quenetz->Klassenordner().Namen(), (std::vector<AnsiString>{"1A", "1b", "2a"}));
  EXPECT_TRUE(Sichtbar("Kls_label"));
  EXPECT_TRUE(Sichtbar("KlassenordnerLabel"));
}

TEST_F(QuenetzFenster, LongClassNamesGiveWayToEllipsesAndTheLineStaysReadable) {
  const std::string daten = Verz("Daten");
  const std::string lang(55, 'x');
  for (const char* anfang : {"a", "b", "c"}) Verz("Daten/" + std::string(anfang) + lang);
  Verz("Daten/d");
  const std::string prog = Installation("P", Ini(daten));
  Start(prog);
  // After M::AnzahlKlassenordner (116 characters) a and b fit, c does not, d does.
  ASSERT_EQ(MeldungAnsi(M::AnzahlKlassenordner, {Dezimal(4)}).size(), 116u);
  const QString kopf = VonAnsi(MeldungAnsi(M::AnzahlKlassenordner, {Dezimal(4)}));
  EXPECT_EQ(Text("Kls_label"), kopf + "  [a" + QString::fromStdString(lang) + "]," + "  [b" +
                                   QString::fromStdString(lang) + "]," + " ..." + "  [d],");
  // The whole line is inside the panel, above the next row.
  auto* zeile = C<QLabel>("Kls_label");
  auto* link = C("KlassenordnerLabel");
  EXPECT_GE(link->y(), zeile->y() + UmbruchHoehe(*zeile, zeile->width()));
  EXPECT_GE(C("Label13")->y(), link->geometry().bottom());
  EXPECT_LE(C("Pan_LZK")->geometry().bottom(), quenetz->height());
}

// The start-up does not wait for the count of the student-data directory
// (on a file server, a large one takes seconds): the window is there and
// says that it counts, and the numbers follow when the listing is done.
TEST_F(QuenetzFenster, StartUpShowsTheWindowBeforeTheCountAndFillsItInAfter) {
  const std::string daten = Verz("Daten");
  Verz("Daten/5a");
  tmp.Schreibe("Daten/Anna.LZK", "x");
  const std::string prog = Installation("P", Ini(daten));
  // Every listing off the window's thread waits until the window was checked.
  std::promise<void> weiter;
  const std::shared_future<void> freigabe = weiter.get_future().share();
  const std::thread::id fensterfaden = std::this_thread::get_id();
  for (int n = 1; n <= 200; ++n)
    platform.VorAufruf(Op::Auflisten, n, [=] {
      if (std::this_thread::get_id() != fensterfaden) freigabe.wait();
    });
  fs::current_path(prog);
  satz = std::make_unique<Fenstersatz>(platform, dienste);
  quenetz = &satz->Hauptfenster();
  quenetz->show();
  QApplication::processEvents();
  EXPECT_TRUE(quenetz->isVisible());
  EXPECT_TRUE(quenetz->ZaehltNoch());
  EXPECT_EQ(Text("SchuelerText"), VonAnsi(MeldungAnsi(T::SchuelerdateienWerdenGezaehlt)));
  EXPECT_EQ(Text("Kls_label"), VonAnsi(MeldungAnsi(T::KlassenordnerWerdenGezaehlt)));
  weiter.set_value();
  StartzaehlungAbwarten(*quenetz);
  EXPECT_EQ(Text("SchuelerText"), Eintrag(M::EineSchuelerdatei));
  EXPECT_EQ(Text("Kls_label"), VonAnsi(MeldungAnsi(M::EinKlassenordner, {"5a"})));
  EXPECT_EQ(quenetz->Klassenordner().Namen(), (std::vector<AnsiString>{"5a"}));
}

// After start-up as well the window answers while a slow server lists the
// student data: a directory change, the return from the class-folder
// manager and the path mappings each show that they count, the window's
// timers run meanwhile, and the numbers (of now) follow.
TEST_F(QuenetzFenster, LaterCountsRunOffTheWindowsThreadWhileTheWindowAnswers) {
  const std::string daten = Verz("Daten");
  Verz("Daten/5a");
  tmp.Schreibe("Daten/Anna.LZK", "x");
  const std::string prog = Installation("P", Ini(daten));
  Start(prog);
  EXPECT_EQ(Text("SchuelerText"), Eintrag(M::EineSchuelerdatei));
  const std::function<void()> anlaesse[] = {
      [&] {
        quenetz->SetzeVerzeichnis(tmp.path().string());
        quenetz->SetzeVerzeichnis(prog);
      },
      [&] {
        dienste.BeimNaechstenFenster([](QDialog&) { return QDialog::Rejected; });
        QTest::mouseClick(C("KlassenordnerLabel"), Qt::LeftButton);
      },
      [&] {
        dienste.BeimNaechstenFenster([](QDialog&) { return QDialog::Rejected; });
        QTest::mouseClick(C("Button_Zuordnungen"), Qt::LeftButton);
      }};
  int schueler = 1;
  for (const auto& anlass : anlaesse) {
    // One more student and class each time, listed at a server's pace: far
    // longer than the moment the window waits for a local disk.
    ++schueler;
    tmp.Schreibe("Daten/Kind" + std::to_string(schueler) + ".LZK", "x");
    Verz("Daten/Klasse" + std::to_string(schueler));
    platform.proEintrag = std::chrono::milliseconds(60);
    anlass();
    platform.proEintrag = std::chrono::microseconds(0);
    EXPECT_TRUE(quenetz->ZaehltNoch());
    EXPECT_EQ(Text("SchuelerText"), VonAnsi(MeldungAnsi(T::SchuelerdateienWerdenGezaehlt)));
    EXPECT_EQ(Text("Kls_label"), VonAnsi(MeldungAnsi(T::KlassenordnerWerdenGezaehlt)));
    bool getaktet = false;
    bool zaehlteBeimTakt = false;
    QTimer::singleShot(0, quenetz, [&] {
      getaktet = true;
      zaehlteBeimTakt = quenetz->ZaehltNoch();
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return getaktet; }));
    EXPECT_TRUE(zaehlteBeimTakt);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !quenetz->ZaehltNoch(); }, 20000));
    EXPECT_EQ(Text("SchuelerText"),
              VonAnsi(MeldungAnsi(M::AnzahlSchuelerdateien, {Dezimal(schueler)})));
    EXPECT_EQ(quenetz->Klassenordner().Anzahl(), schueler);
  }
  EXPECT_TRUE(dienste.AllesVerbraucht());
}

// Closing the window does not wait for a large directory on a slow server
// to be listed to its end: the count stops between two entries.
TEST_F(QuenetzFenster, ClosingStopsTheCountBetweenEntries) {
  const std::string daten = Verz("Daten");
  constexpr int kDateien = 400;
  for (int i = 0; i < kDateien; ++i) tmp.Schreibe("Daten/K" + std::to_string(i) + ".LZK", "x");
  const std::string prog = Installation("P", Ini(daten));
  platform.proEintrag = std::chrono::milliseconds(10);
  fs::current_path(prog);
  satz = std::make_unique<Fenstersatz>(platform, dienste);
  quenetz = &satz->Hauptfenster();
  quenetz->show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return platform.geliefert > 0; }));
  EXPECT_TRUE(quenetz->ZaehltNoch());
  EXPECT_TRUE(quenetz->close());
  EXPECT_FALSE(quenetz->ZaehltNoch());
  const int geliefert = platform.geliefert;
  EXPECT_LT(geliefert, kDateien);
  // Nothing is listed or shown after.
  QApplication::processEvents();
  EXPECT_EQ(platform.geliefert.load(), geliefert);
  EXPECT_EQ(Text("SchuelerText"), VonAnsi(MeldungAnsi(T::SchuelerdateienWerdenGezaehlt)));
  platform.proEintrag = std::chrono::microseconds(0);
  // The help window opened at the first showing.
  dienste.Zuruecksetzen();
}

// A newer request wins: the count of the directory left stops, and its
// answer never replaces the numbers of the directory shown.
TEST_F(QuenetzFenster, ANewerCountDropsTheOneStillRunning) {
  const std::string langsam = Verz("Langsam");
  for (int i = 0; i < 50; ++i) tmp.Schreibe("Langsam/K" + std::to_string(i) + ".LZK", "x");
  const std::string schnell = Verz("Schnell");
  Verz("Schnell/7c");
  tmp.Schreibe("Schnell/Anna.LZK", "x");
  const std::string p1 = Installation("P1", Ini(langsam));
  const std::string p2 = Installation("P2", Ini(schnell));
  Start(p2);
  platform.proEintrag = std::chrono::milliseconds(50);
  quenetz->SetzeVerzeichnis(p1);
  EXPECT_TRUE(quenetz->ZaehltNoch());
  platform.proEintrag = std::chrono::microseconds(0);
  Gehe(p2);
  quenetz->HintergrundarbeitAbwarten();
  QApplication::processEvents();
  EXPECT_FALSE(quenetz->ZaehltNoch());
  EXPECT_EQ(Text("SchuelerText"), Eintrag(M::EineSchuelerdatei));
  EXPECT_EQ(Text("Kls_label"), VonAnsi(MeldungAnsi(M::EinKlassenordner, {"7c"})));
  EXPECT_EQ(quenetz->Klassenordner().Namen(), (std::vector<AnsiString>{"7c"}));
}

TEST_F(QuenetzFenster, StudentLineCountsOnlyTheFilesDirectlyInTheDirectory) {
  const std::string daten = Verz("Daten");
  const std::string prog = Installation("P", Ini(daten));
  Start(prog);
  EXPECT_EQ(Text("SchuelerText"), Eintrag(M::KeineSchuelerdateien));
  tmp.Schreibe("Daten/Anna.LZK", "x");
  Verz("Daten/5a");
  tmp.Schreibe("Daten/5a/Bert.LZK", "x");
  Gehe(tmp.path().string());
  Gehe(prog);
  EXPECT_EQ(Text("SchuelerText"), Eintrag(M::EineSchuelerdatei));
  tmp.Schreibe("Daten/Carl.lzk", "x");
  tmp.Schreibe("Daten/Dora.LZK", "x");
  Gehe(tmp.path().string());
  Gehe(prog);
  EXPECT_EQ(Text("SchuelerText"), VonAnsi(MeldungAnsi(M::AnzahlSchuelerdateien, {Dezimal(3)})));
  EXPECT_TRUE(Sichtbar("SchuelerLabel"));
}

TEST_F(QuenetzFenster, OwnFilesModeShowsTheApplicationDataFolderAndHidesTheClassFolders) {
  Verz("appdata/Quendal");
  tmp.Schreibe("appdata/Quendal/Anna.LZK", "x");
  tmp.Schreibe("appdata/Quendal/Bert.LZK", "x");
  platform.SetzeAnwendungsdaten(tmp / "appdata");
  const std::string prog = Installation("P", Ini("/x", true));
  const std::string andere = Installation("Q", Ini("/x"));
  Start(andere);
  Gehe(prog);
  EXPECT_EQ(Text("RedLabel"), QString::fromStdString(tmp / "appdata/Quendal"));
  EXPECT_FALSE(Sichtbar("Kls_label"));
  EXPECT_FALSE(Sichtbar("KlassenordnerLabel"));
  EXPECT_FALSE(Sichtbar("LZK_Edit"));
  EXPECT_EQ(Text("SchuelerText"), VonAnsi(MeldungAnsi(M::AnzahlSchuelerdateien, {Dezimal(2)})));
  // The heading names no directory in this mode (not the one shown before).
  EXPECT_EQ(Text("NetIniTopLabel"), "2. Inhalt der Datei \"netzwerk.ini\":");

  // Without any application data folder.
  platform.SetzeAnwendungsdaten("");
  Gehe(tmp.path().string());
  Gehe(prog);
  EXPECT_EQ(Text("RedLabel"), QString(QChar(kTrenner)) + "Quendal");
}

// The hint of a folder without netzwerk.ini counts its student files off
// the window's thread as well: hidden until the number is known.
TEST_F(QuenetzFenster, HintWithoutIniCountsOffTheWindowsThread) {
  const std::string zwei = Verz("Zwei");
  tmp.Schreibe("Zwei/Anna.LZK", "x");
  tmp.Schreibe("Zwei/Bert.lzk", "x");
  Start();
  platform.proEintrag = std::chrono::milliseconds(100);
  quenetz->SetzeVerzeichnis(zwei);
  platform.proEintrag = std::chrono::microseconds(0);
  EXPECT_TRUE(quenetz->ZaehltNoch());
  EXPECT_TRUE(Sichtbar("Label_Nixda"));
  EXPECT_FALSE(Sichtbar("Nix_Label_Schueler1"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !quenetz->ZaehltNoch(); }, 20000));
  EXPECT_TRUE(Sichtbar("Nix_Label_Schueler1"));
  EXPECT_EQ(Text("Nix_Label_Schueler1"), "Im Verzeichnis " + QString::fromStdString(zwei) +
                                             " befinden sich aber 2 Schülerdateien!");
  EXPECT_TRUE(Sichtbar("Nix_Label_Schueler2"));
}

TEST_F(QuenetzFenster, HintWithoutIniForNoneOneAndTwoStudentFiles) {
  const std::string leer = Verz("Leer");
  const std::string eins = Verz("Eins");
  const std::string zwei = Verz("Zwei");
  tmp.Schreibe("Eins/Anna.LZK", "x");
  tmp.Schreibe("Zwei/Anna.LZK", "x");
  tmp.Schreibe("Zwei/Bert.lzk", "x");
  Start();
  Gehe(eins);
  EXPECT_TRUE(Sichtbar("Nix_Label_Schueler1"));
  EXPECT_EQ(Text("Nix_Label_Schueler1"), "Im Verzeichnis " + QString::fromStdString(eins) +
                                             " befindet sich aber 1 Schülerdatei!");
  Gehe(zwei);
  EXPECT_EQ(Text("Nix_Label_Schueler1"), "Im Verzeichnis " + QString::fromStdString(zwei) +
                                             " befinden sich aber 2 Schülerdateien!");
  EXPECT_TRUE(Sichtbar("Nix_Label_Schueler2"));
  Gehe(leer);
  EXPECT_FALSE(Sichtbar("Nix_Label_Schueler1"));
  EXPECT_FALSE(Sichtbar("Nix_Label_Schueler2"));

  // Under the status panel of an installation the hint stays as it was, and
  // its link cannot be reached with the keyboard there.
  Gehe(zwei);
  const std::string prog = Installation("P", Ini(""));
  Gehe(prog);
  EXPECT_TRUE(Sichtbar("Nix_Label_Schueler2"));
  QApplication::setActiveWindow(quenetz);
  C("SchuelerLabel")->setFocus();
  ASSERT_TRUE(C("SchuelerLabel")->hasFocus());
  QTest::keyClick(C("SchuelerLabel"), Qt::Key_Tab);
  EXPECT_FALSE(C("Nix_Label_Schueler2")->hasFocus());

  // The link opens the student manager on the selected directory.
  Gehe(zwei);
  Klick("Nix_Label_Schueler2");
  EXPECT_EQ(dienste.GezeigteFenster().back(), "FSchueler");
}

// A directory name Windows-1252 cannot hold is shown as it is and still
// addresses the directory: the panel works on the path, not on its display.
TEST_F(QuenetzFenster, EffectiveDirectoryBeyondWindows1252IsCountedAndListed) {
  const std::string prog = Installation("Kurs \xC5\x91", Ini(""));  // U+0151
  Verz("Kurs \xC5\x91/5a");
  tmp.Schreibe("Kurs \xC5\x91/Anna.LZK", "x");
  Start();
  Gehe(NameAusNativ(prog));
  EXPECT_EQ(Text("RedLabel"), QString::fromStdString(prog));
  EXPECT_EQ(Text("Kls_label"), VonAnsi(MeldungAnsi(M::EinKlassenordner, {"5a"})));
  EXPECT_EQ(Text("SchuelerText"), Eintrag(M::EineSchuelerdatei));
}

TEST_F(QuenetzFenster, EmptyIniCountsAsNone) {
  const std::string prog = Installation("P", "");
  Start();
  Gehe(prog);
  EXPECT_TRUE(Sichtbar("Label_Nixda"));
  EXPECT_FALSE(Sichtbar("netzwerk_ini_panel"));
}

TEST_F(QuenetzFenster, WriteTestLinkTestsTheEffectiveDirectoryWithTheSuccessMessage) {
  const std::string daten = Verz("Daten");
  const std::string prog = Installation("P", Ini(daten));
  Start(prog);
  dienste.Zuruecksetzen();
  EXPECT_TRUE(Aktiv("SchreibtestLabel"));
  Klick("SchreibtestLabel");
  EXPECT_EQ(BoxTexte(), std::vector<QString>{Eintrag(M::SchreibzugriffOk)});
  EXPECT_FALSE(tmp.Existiert("Daten/$quendtmp.tmp"));
}

TEST_F(QuenetzFenster, StudentLinkOpensTheManagerOnTheEffectiveDirectory) {
  const std::string daten = Verz("Daten");
  const std::string prog = Installation("P", Ini(daten));
  Start(prog);
  Klick("SchuelerLabel");
  EXPECT_EQ(dienste.GezeigteFenster().back(), "FSchueler");
}

// The users' paths under Wine (support/Netzorte.h): a learning program whose
// netzwerk.ini names its student data on the drive P: or on the share
// \\schulserver\lzk; the status panel counts and lists there.
TEST_F(QuenetzFenster, CountsThroughTheUsersPathsUnderWine) {
  for (const Netzort& ort : kNetzorte) {
    SCOPED_TRACE(ort.name);
    const std::optional<fs::path> ordner = NetzortOrdner(ort);
    if (!ordner) GTEST_SKIP() << kOhneNetzorte;
    TempDir daten(*ordner / u8"Schülerdaten");
    daten.Schreibe("5a/Anna.LZK", "x");
    daten.Schreibe("6b/Cem.LZK", "x");
    daten.Schreibe("Lehrer.LZK", "x");
    const std::string netz = std::string(ort.wurzel) + "Sch\xFClerdaten";
    Start(Installation(ort.name, Ini(netz)));
    EXPECT_EQ(Text("RedLabel"), VonAnsi(netz));
    EXPECT_FALSE(Sichtbar("ZuordnungLabel"));
    EXPECT_TRUE(Aktiv("SchreibtestLabel"));
    EXPECT_EQ(Text("SchuelerText"), Eintrag(M::EineSchuelerdatei));
    EXPECT_EQ(quenetz->Klassenordner().Namen(), (std::vector<AnsiString>{"5a", "6b"}));
    EXPECT_EQ(Text("Kls_label"), VonAnsi(KlassenZeile(quenetz->Klassenordner())));
    Beenden();
  }
}

// A student-data folder on a share whose server does not answer: the window
// comes up after the bounded first look, says so below the directory and
// reads nothing there; the links to the managers and the write test say so
// as well instead of waiting. Once the server answers, the next look shows
// the folder again.
TEST_F(QuenetzFenster, AFolderThatDoesNotAnswerIsShownAsSuchAndTheLinksSaySo) {
  platform.SetzeKonfiguration(tmp.ansi() + "konfig");
  ASSERT_TRUE(AbschnittSchreiben(platform, "Netz", {{"WartezeitSekunden", "1"}}));
  const std::string daten = Verz("Daten");
  Verz("Daten/5a");
  tmp.Schreibe("Daten/Anna.LZK", "x");
  const std::string prog = Installation("P", Ini(daten));
  platform.Anhalten(daten);
  Start(prog);
  dienste.Zuruecksetzen();
  const QString stumm = VonAnsi(MeldungAnsi(T::AntwortetNicht, {daten}));
  EXPECT_EQ(Text("RedLabel"), QString::fromStdString(daten));
  EXPECT_TRUE(Sichtbar("ZuordnungLabel"));
  EXPECT_EQ(Text("ZuordnungLabel"), stumm);
  EXPECT_EQ(Text("SchuelerText"), Eintrag(M::KeineSchuelerdateien));
  EXPECT_EQ(Text("Kls_label"), Eintrag(M::KeineKlassenordner));
  EXPECT_FALSE(Aktiv("SchreibtestLabel"));

  Klick("SchuelerLabel");
  Klick("KlassenordnerLabel");
  EXPECT_EQ(BoxTexte(), (std::vector<QString>{stumm, stumm}));
  // Neither manager opened (the help window of the first showing may have).
  for (const QString& fenster : dienste.GezeigteFenster())
    EXPECT_TRUE(fenster != "FSchueler" && fenster != "Klassenmanager") << fenster.toStdString();
  // Only the bounded look waited, never the window itself.
  EXPECT_GE(platform.Angehalten(), 1);
  EXPECT_EQ(platform.AngehaltenImAufrufer(), 0);

  platform.Freigeben();
  LaufendeBlickeAbwarten();
  Gehe(tmp.path().string());
  Gehe(prog);
  EXPECT_NE(Text("ZuordnungLabel"), stumm);
  EXPECT_TRUE(Aktiv("SchreibtestLabel"));
  EXPECT_EQ(Text("SchuelerText"), Eintrag(M::EineSchuelerdatei));
  EXPECT_EQ(Text("Kls_label"), VonAnsi(MeldungAnsi(M::EinKlassenordner, {"5a"})));
}

TEST_F(QuenetzFenster, ClassFolderLinkWarnsForUsernameAndReloadsAfterTheManagerCloses) {
  const std::string prog = Verz("P");
  const std::string ini = Ini(prog + "/%USERNAME%");
  tmp.Schreibe("P/netzwerk.ini", ini);
  Verz("P/lehrer");
  Verz("P/Alt");
  Verz("P/Umbenennen");
  Start(prog);
  dienste.Zuruecksetzen();
  Klick("Button1Pan1");  // unsaved, to be replaced by the file's
  Klick("Button1Pan1");
  Klick("Button1Pan1");
  ASSERT_TRUE(quenetz->einstellungen().Geaendert());
  Klick("Button1Pan1");
  dienste.GibEin(tmp.ansi());
  Klick("LZK_Edit");
  ASSERT_TRUE(quenetz->einstellungen().Geaendert());
  dienste.BeimNaechstenFenster([&](QDialog& fenster) {
    EXPECT_EQ(fenster.objectName(), "Klassenmanager");
    // Meanwhile: a class folder, and a folder beside it in the installation.
    fs::create_directories(tmp / "P/lehrer/7a");
    fs::create_directories(tmp / "P/Neu");
    fs::remove(tmp / "P/Alt");
    fs::rename(tmp / "P/Umbenennen", tmp / "P/Umbenannt");
    return QDialog::Rejected;
  });
  // The unsaved value has no %USERNAME%: no warning for it. The reload asks
  // the save question first; No gives the file's settings again.
  dienste.AntworteNein();
  Klick("KlassenordnerLabel");
  ASSERT_EQ(dienste.Boxen().size(), 2u);
  EXPECT_EQ(dienste.Boxen()[1].art, AufgezeichneteBox::Wahl);
  EXPECT_EQ(dienste.Boxen()[1].text, MeldungAnsi(M::EingabenSpeichern));
  EXPECT_EQ(dienste.Boxen()[1].vorgabeKnopf, 0);
  EXPECT_FALSE(quenetz->einstellungen().Geaendert());
  EXPECT_FALSE(Aktiv("Button_Speichern"));
  EXPECT_EQ(Text("LZK_Edit"), QString::fromStdString(prog + "/%USERNAME%"));
  EXPECT_EQ(Text("RedLabel"), QString::fromStdString(prog + "/lehrer"));
  EXPECT_EQ(Text("Kls_label"), VonAnsi(MeldungAnsi(M::EinKlassenordner, {"7a"})));
  EXPECT_NE(Baum()->Eintrag(Darin(prog, "Neu")), nullptr);
  EXPECT_NE(Baum()->Eintrag(Darin(prog, "Umbenannt")), nullptr);
  EXPECT_EQ(Baum()->Eintrag(Darin(prog, "Umbenennen")), nullptr);
  EXPECT_EQ(Baum()->Eintrag(Darin(prog, "Alt")), nullptr);
  EXPECT_EQ(tmp.Lies("P/netzwerk.ini"), ini);

  // With %USERNAME% in the value: M::UsernameOhneKlassenordner first, then the manager on the
  // directory of this user.
  dienste.Zuruecksetzen();
  Klick("KlassenordnerLabel");
  EXPECT_EQ(BoxTexte(), std::vector<QString>{Eintrag(M::UsernameOhneKlassenordner)});
  EXPECT_EQ(dienste.GezeigteFenster().back(), "Klassenmanager");
}

TEST_F(QuenetzFenster, HelpLinksOpenTheirTopics) {
  const std::string prog = Installation("P", Ini(""));
  Start(prog);
  const std::pair<const char*, M> links[] = {
      {"Label12", M::HilfeAuswahl},       {"Label5", M::HilfeEigeneDateien},
      {"Label8", M::HilfeLzkVerzeichnis}, {"Label10", M::HilfePasswort},
      {"Label3", M::HilfeKlassenordner},  {"Label14", M::HilfeSchuelerdateien}};
  for (const auto& [link, kopf] : links) {
    SCOPED_TRACE(link);
    Klick(link);
    EXPECT_EQ(dienste.GezeigteFenster().back(), "Liesmich");
    EXPECT_EQ(satz->Hilfe().windowTitle(), Eintrag(kopf));
  }
  EXPECT_EQ(dienste.GezeigteFenster().size(), 7u);
}

TEST_F(QuenetzFenster, LinksAnswerTheKeyboard) {
  const std::string prog = Installation("P", Ini(""));
  Start(prog);
  C("Label10")->setFocus();
  QTest::keyClick(C("Label10"), Qt::Key_Space);
  EXPECT_EQ(satz->Hilfe().windowTitle(), Eintrag(M::HilfePasswort));
  QTest::keyClick(C("Label8"), Qt::Key_Return);
  EXPECT_EQ(satz->Hilfe().windowTitle(), Eintrag(M::HilfeLzkVerzeichnis));
}

// ---- Faults -------------------------------------------------------------------------------

TEST_F(QuenetzFenster, UnreadableIniShowsTheReasonKeepsTheDisplayAndIsNeverOverwritten) {
  const std::string a = Installation("A", Ini("/daten/a"));
  const std::string b = Installation("B", Ini("/daten/b", true));
  Start(a);
  dienste.Zuruecksetzen();
  platform.FehlerBei(Op::DateiLesen, 1, EACCES);
  Gehe(b);
  ASSERT_EQ(dienste.Boxen().size(), 1u);
  EXPECT_EQ(dienste.Boxen()[0].art, AufgezeichneteBox::Fehler);
  const AnsiString text = dienste.Boxen()[0].text;
  EXPECT_NE(text.find(Darin(b, "netzwerk.ini")), std::string::npos);
  EXPECT_NE(text.find(Ergebnis{EACCES}.Grund()), std::string::npos);
  EXPECT_EQ(Text("LZK_Edit"), "/daten/a");
  EXPECT_EQ(Text("L3Pan1"), "OFF");
  EXPECT_TRUE(quenetz->einstellungen().Zeilen().Leer());
  EXPECT_EQ(quenetz->einstellungen().IniPfad(), Darin(b, "netzwerk.ini"));

  // Saving what is shown would replace the lines of a file never read.
  Klick("Button1Pan1");
  Klick("Button_Speichern");
  EXPECT_EQ(dienste.Boxen().back().art, AufgezeichneteBox::Fehler);
  EXPECT_EQ(tmp.Lies("B/netzwerk.ini"), Ini("/daten/b", true));
  EXPECT_EQ(tmp.Lies("A/netzwerk.ini"), Ini("/daten/a"));
  quenetz->AenderungenVerwerfen();
}

TEST_F(QuenetzFenster, FailedSaveShowsEntry5AndLeavesTheFile) {
  const std::string a = Installation("A", Ini(""));
  Start(a);
  dienste.Zuruecksetzen();
  platform.ImmerFehler(Op::Ersetzen, EIO);
  Klick("Button1Pan1");
  Klick("Button_Speichern");
  EXPECT_EQ(BoxTexte(), std::vector<QString>{Eintrag5Mit(EIO, Darin(a, "netzwerk.ini"))});
  EXPECT_EQ(tmp.Lies("A/netzwerk.ini"), Ini(""));
  EXPECT_TRUE(quenetz->einstellungen().Geaendert());
  EXPECT_TRUE(Aktiv("Button_Speichern"));
  platform.FehlerZuruecksetzen();
  quenetz->AenderungenVerwerfen();
}

// The write test passes, then the directory refuses the temporary file of the
// safe save: the message names the directory and the system's reason.
TEST_F(QuenetzFenster, SaveWhoseTemporaryFileIsRefusedNamesTheDirectory) {
  const std::string a = Installation("A", Ini(""));
  Start(a);
  dienste.Zuruecksetzen();
  Klick("Button1Pan1");
  const int vorher = platform.Aufrufe(Op::Oeffnen);
  platform.FehlerBei(Op::Oeffnen, 2, EACCES);  // the first one is the write test's
  Klick("Button_Speichern");
  EXPECT_EQ(BoxTexte(), std::vector<QString>{Eintrag5Mit(EACCES, a + kTrenner)});
  EXPECT_EQ(platform.Aufrufe(Op::Oeffnen), vorher + 2);
  EXPECT_EQ(tmp.Lies("A/netzwerk.ini"), Ini(""));
  EXPECT_TRUE(quenetz->einstellungen().Geaendert());
  quenetz->AenderungenVerwerfen();
}

}  // namespace

// ---- Workstations' paths on the school's server ----------------------------------

// A server whose Samba shares tmp/srv/lzk as \\schulserver\lzk, with the
// student data of one class set in Mathe5, and the tool's settings pointing
// at that smb.conf.
class QuenetzAufDemServer : public QuenetzFenster {
 protected:
  void SetUp() override {
    QuenetzFenster::SetUp();
    if (kSystempfade == Pfadart::Windows)
      GTEST_SKIP() << "Windows reaches the workstations' paths itself: nothing is mapped there";
    platform.SetzeKonfiguration(tmp.ansi() + "konfig");
    freigabe = Verz("srv/lzk");
    daten = Verz("srv/lzk/Mathe5");
    Verz("srv/lzk/Mathe5/5a");
    Verz("srv/lzk/Mathe5/5b");
    tmp.Schreibe("srv/lzk/Mathe5/Anna.LZK", "x");
    tmp.Schreibe("smb.conf",
                 "[global]\n netbios name = schulserver\n[lzk]\n path = " + freigabe + "\n");
    ASSERT_TRUE(AbschnittSchreiben(platform, kAbschnittSamba,
                                   {{"Konfiguration", tmp.ansi() + "smb.conf"}}));
  }
  QString Auf(const std::string& pfad) { return VonAnsi(MeldungAnsi(T::AufDiesemRechner, {pfad})); }
  std::string freigabe, daten;
};

TEST_F(QuenetzAufDemServer, StatusPanelAndLinksWorkOnTheFolderTheWorkstationsPathLeadsTo) {
  const std::string ini = Ini("\\\\SchulServer\\LZK\\Mathe5");
  const std::string prog = Installation("P", ini);
  Start(prog);
  dienste.Zuruecksetzen();
  EXPECT_EQ(Text("RedLabel"), "\\\\SchulServer\\LZK\\Mathe5");
  EXPECT_TRUE(Sichtbar("ZuordnungLabel"));
  EXPECT_EQ(Text("ZuordnungLabel"), Auf(daten));
  EXPECT_FALSE(Sichtbar("ZuordnungLink"));
  EXPECT_EQ(Text("Kls_label"),
            VonAnsi(MeldungAnsi(M::AnzahlKlassenordner, {Dezimal(2)})) + "  [5a],  [5b],");
  EXPECT_EQ(Text("SchuelerText"), Eintrag(M::EineSchuelerdatei));

  Klick("SchreibtestLabel");
  EXPECT_EQ(BoxTexte(), std::vector<QString>{Eintrag(M::SchreibzugriffOk)});
  EXPECT_FALSE(tmp.Existiert("srv/lzk/Mathe5/$quendtmp.tmp"));
  dienste.BeimNaechstenFenster([&](QDialog& fenster) {
    EXPECT_EQ(fenster.objectName(), "Klassenmanager");
    EXPECT_EQ(satz->Klassenmanager().Basis(), daten + "/");
    return QDialog::Rejected;
  });
  Klick("KlassenordnerLabel");
  Klick("SchuelerLabel");
  EXPECT_EQ(dienste.GezeigteFenster().back(), "FSchueler");
  // Nothing of netzwerk.ini changes by a mapping.
  EXPECT_EQ(tmp.Lies("P/netzwerk.ini"), ini);
}

TEST_F(QuenetzAufDemServer, UnmappedPathSaysSoAndTheMappingWindowMakesItResolve) {
  const std::string ini = Ini("P:\\Mathe5");
  const std::string prog = Installation("P", ini);
  Start(prog);
  dienste.Zuruecksetzen();
  EXPECT_EQ(Text("ZuordnungLabel"), VonUtf8(Meldung(T::NichtZugeordnet)));
  EXPECT_TRUE(Sichtbar("ZuordnungLink"));
  EXPECT_EQ(Text("Kls_label"), Eintrag(M::KeineKlassenordner));
  EXPECT_EQ(Text("SchuelerText"), Eintrag(M::KeineSchuelerdateien));
  EXPECT_FALSE(Aktiv("SchreibtestLabel"));
  // The managers do not open on a path that leads nowhere here.
  Klick("KlassenordnerLabel");
  Klick("SchuelerLabel");
  EXPECT_EQ(BoxTexte(), std::vector<QString>(2, VonUtf8(Meldung(T::NichtZugeordnet))));
  EXPECT_EQ(dienste.GezeigteFenster().back(), "Liesmich");

  // The drive letter stands for the share.
  dienste.Zuruecksetzen();
  dienste.BeimNaechstenFenster([&](QDialog& fenster) {
    EXPECT_EQ(fenster.objectName(), "Pfadzuordnungen");
    dienste.GibEin("P:");
    dienste.GibEin("\\\\schulserver\\lzk");
    QTest::mouseClick(Kind<QPushButton>(fenster, "Btn_Hinzufuegen"), Qt::LeftButton);
    return QDialog::Accepted;
  });
  Klick("ZuordnungLink");
  EXPECT_EQ(Text("ZuordnungLabel"), Auf(daten));
  EXPECT_FALSE(Sichtbar("ZuordnungLink"));
  EXPECT_EQ(Text("SchuelerText"), Eintrag(M::EineSchuelerdatei));
  EXPECT_TRUE(Aktiv("SchreibtestLabel"));
  EXPECT_FALSE(quenetz->einstellungen().Geaendert());
  EXPECT_EQ(tmp.Lies("P/netzwerk.ini"), ini);

  // ".." never leads out of the mapped folder.
  const std::string heraus = Installation("Q", Ini("\\\\schulserver\\lzk\\..\\..\\P"));
  Gehe(heraus);
  EXPECT_EQ(Text("ZuordnungLabel"), VonUtf8(Meldung(T::ZuordnungVerweigert)));
  EXPECT_EQ(Text("Kls_label"), Eintrag(M::KeineKlassenordner));
}

TEST_F(QuenetzAufDemServer, ChoosingALocalFolderStoresTheWorkstationsPathOrWarns) {
  const std::string prog = Installation("P", Ini(""));
  const std::string anders = Verz("anders");
  Start(prog);
  dienste.Zuruecksetzen();
  dienste.WaehleOrdner(QString::fromStdString(daten));
  Klick("LZKPfad_Button");
  EXPECT_EQ(Text("LZK_Edit"), "\\\\schulserver\\lzk\\Mathe5");
  EXPECT_EQ(Text("RedLabel"), "\\\\schulserver\\lzk\\Mathe5");
  EXPECT_EQ(Text("ZuordnungLabel"),
            VonAnsi(MeldungAnsi(T::ZuordnungEingetragen, {daten})) + " " + Auf(daten));
  EXPECT_EQ(Text("SchuelerText"), Eintrag(M::EineSchuelerdatei));
  Klick("Button_Speichern");
  EXPECT_NE(tmp.Lies("P/netzwerk.ini").find("LZKVERZEICHNIS=\\\\schulserver\\lzk\\Mathe5\r\n"),
            std::string::npos);

  // Typed, the same; a workstations' path is taken when its folder exists.
  dienste.GibEin(daten + "/5a");
  Klick("LZK_Edit");
  EXPECT_EQ(Text("LZK_Edit"), "\\\\schulserver\\lzk\\Mathe5\\5a");
  dienste.GibEin("\\\\schulserver\\lzk\\Mathe5\\fehlt");
  Klick("LZK_Edit");
  EXPECT_EQ(Text("LZK_Edit"), "\\\\schulserver\\lzk\\Mathe5\\5a");
  dienste.GibEin("\\\\SCHULSERVER\\lzk\\Mathe5\\5b");
  Klick("LZK_Edit");
  EXPECT_EQ(Text("LZK_Edit"), "\\\\SCHULSERVER\\lzk\\Mathe5\\5b");

  // Outside every share: written as it is, with the warning.
  dienste.WaehleOrdner(QString::fromStdString(anders));
  Klick("LZKPfad_Button");
  EXPECT_EQ(Text("LZK_Edit"), QString::fromStdString(anders));
  EXPECT_EQ(Text("ZuordnungLabel"), VonUtf8(Meldung(T::OrdnerUnerreichbar)));
  for (const auto& box : dienste.Boxen()) EXPECT_EQ(box.art, AufgezeichneteBox::Eingabe);
}

TEST_F(QuenetzAufDemServer, MappingWindowShowsSambaEditsOwnPairsAndTestsPaths) {
  tmp.Schreibe("smb.conf", "[global]\n netbios name = schulserver\n[lzk]\n path = " + freigabe +
                               "\n[alt]\n path = /gibt/es/nicht\n[homes]\n path = /home/%U\n");
  TPfadzuordnungen fenster(platform, dienste);
  auto* samba = Kind<QTableWidget>(fenster, "SambaTabelle");
  ASSERT_EQ(samba->rowCount(), 2);
  EXPECT_EQ(samba->item(0, 0)->text(), "\\\\schulserver\\lzk");
  EXPECT_EQ(samba->item(0, 1)->text(), QString::fromStdString(freigabe));
  EXPECT_EQ(samba->item(0, 2)->text(), QString::fromStdString(tmp / "smb.conf") + ", Zeile 4");
  EXPECT_EQ(samba->item(1, 1)->text(), "/gibt/es/nicht (Ordner fehlt)");
  EXPECT_TRUE(Kind<QPlainTextEdit>(fenster, "Hinweise")->toPlainText().startsWith("[homes]"));
  auto* eigene = Kind<QTableWidget>(fenster, "EigeneTabelle");
  EXPECT_EQ(eigene->rowCount(), 0);
  EXPECT_FALSE(Kind<QPushButton>(fenster, "Btn_Entfernen")->isEnabled());

  // Add: the first side must be a workstations' path.
  dienste.GibEin("/kein/arbeitsstationspfad");
  fenster.Hinzufuegen();
  EXPECT_EQ(VonAnsi(dienste.Boxen().back().text),
            VonAnsi(MeldungAnsi(T::KeinArbeitsstationspfad, {"/kein/arbeitsstationspfad"})));
  dienste.GibEin("P:");
  dienste.GibEin("\\\\schulserver\\lzk");
  fenster.Hinzufuegen();
  dienste.GibEin("Q:");
  dienste.GibEin("srv/relativ");
  fenster.Hinzufuegen();
  EXPECT_EQ(VonAnsi(dienste.Boxen().back().text),
            VonAnsi(MeldungAnsi(T::KeinOrdnerHier, {"srv/relativ"})));
  dienste.GibEin("Q:");
  dienste.GibEin("/srv/woanders");
  fenster.Hinzufuegen();
  ASSERT_EQ(eigene->rowCount(), 2);
  EXPECT_EQ(eigene->item(1, 1)->text(), "/srv/woanders (Ordner fehlt)");

  auto* test = Kind<QLineEdit>(fenster, "TestEdit");
  auto* ergebnis = Kind<QLabel>(fenster, "TestErgebnis");
  const struct {
    std::string eingabe;
    QString erwartet;
  } faelle[] = {
      {"p:\\Mathe5", VonAnsi(MeldungAnsi(T::FuehrtZu, {daten}))},
      // Typed in another case: the folder as it is spelt on disk.
      {"p:\\MATHE5\\", VonAnsi(MeldungAnsi(T::FuehrtZu, {daten}))},
      {"p:\\mathe5\\7A", VonAnsi(MeldungAnsi(T::FuehrtZuFehlt, {daten + "/7A"}))},
      {"P:\\Mathe6", VonAnsi(MeldungAnsi(T::FuehrtZuFehlt, {freigabe + "/Mathe6"}))},
      {"R:\\x", VonUtf8(Meldung(T::NichtZugeordnet))},
      {"P:\\..", VonUtf8(Meldung(T::ZuordnungVerweigert))},
      {"/srv", VonUtf8(Meldung(T::PfadUnveraendert))},
  };
  for (const auto& f : faelle) {
    test->setText(QString::fromStdString(f.eingabe));
    EXPECT_EQ(ergebnis->text(), f.erwartet) << f.eingabe;
  }

  // Edit the selected pair; remove asks first, with No as default.
  eigene->selectRow(1);
  dienste.GibEin("Q:");
  dienste.GibEin(freigabe);
  fenster.Bearbeiten();
  EXPECT_EQ(eigene->item(1, 1)->text(), QString::fromStdString(freigabe));
  dienste.AntworteNein();
  fenster.Entfernen();
  EXPECT_EQ(eigene->rowCount(), 2);
  EXPECT_FALSE(dienste.Boxen().back().jaVorgabe);
  eigene->selectRow(0);
  dienste.AntworteJa();
  fenster.Entfernen();
  Werkzeugeinstellungen e;
  ASSERT_TRUE(e.Laden(platform));
  EXPECT_EQ(EigeneZuordnungen(e), (std::vector<Pfadzuordnung>{{"Q:", freigabe, ""}}));

  // A failed save says so, and the list shows what is on disk.
  platform.FehlerBei(Op::Ersetzen, 1, EIO);
  dienste.GibEin("R:");
  dienste.GibEin("/srv/r");
  fenster.Hinzufuegen();
  EXPECT_EQ(dienste.Boxen().back().art, AufgezeichneteBox::Fehler);
  EXPECT_EQ(eigene->rowCount(), 1);

  // Another Samba configuration, and back to the default one.
  tmp.Schreibe("andere.conf", "[global]\nnetbios name = anders\n[x]\npath = /x\n");
  dienste.GibEin(tmp.ansi() + "andere.conf");
  fenster.SambaDateiWaehlen();
  ASSERT_EQ(samba->rowCount(), 1);
  EXPECT_EQ(samba->item(0, 0)->text(), "\\\\anders\\x");
  EXPECT_EQ(eigene->rowCount(), 1);
  dienste.GibEin("");
  fenster.SambaDateiWaehlen();
  ASSERT_TRUE(e.Laden(platform));
  EXPECT_EQ(SambaKonfiguration(e), kSambaStandard);
}
