// The help window: topics, the first showing, the links, closing, and a
// printout into a PDF file read back as text.
#include "ui/common/Readme.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <ostream>
#include <string>

#include "common/Meldungen.h"
#include "support/TempDir.h"
#include "support/Wine.h"
#include "support/qt/Kind.h"
#include "support/qt/ScriptedFensterdienste.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/Texte.h"

namespace {

QString Eintrag(int i) { return MitZeilenumbruechen(VonUtf8(Meldung(i))); }

// The poppler tool `name` that reads a printout back ("" when there is none).
QString Werkzeug(const QString& name) { return QStandardPaths::findExecutable(name); }

// Why the printout cannot be read back here; "" where it can. On Linux the
// tools belong to the set-up: a missing one fails the test.
std::string OhneWerkzeuge() {
#ifdef _WIN32
  if (UnterWine())
    return "Wine starts a Linux program detached, without its output or its end, and has no "
           "poppler tools of Windows to read the printout back";
  if (Werkzeug("pdftotext").isEmpty())
    return "no poppler tools (pdftotext, pdfinfo, pdffonts) to read the printout back";
#endif
  return {};
}

// What the poppler tool `name` writes to stdout for `argumente`, with
// typographic ligatures ("fi") written out as their letters.
QString Ausgabe(const QString& name, const QStringList& argumente) {
  QProcess prozess;
  prozess.start(Werkzeug(name), argumente);
  if (!prozess.waitForFinished(60000)) return {};
  return QString::fromUtf8(prozess.readAllStandardOutput())
      .normalized(QString::NormalizationForm_KC);
}

// Text without any white space, to compare what was printed regardless of
// where lines were broken.
QString OhneLeerraum(QString text) {
  return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

class LiesmichFenster : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_TRUE(dienste.AllesVerbraucht()); }

  void Zeigen() {
    fenster.show();
    QApplication::processEvents();
  }
  QString Text() { return Memo()->toPlainText(); }
  QPlainTextEdit* Memo() { return fenster.findChild<QPlainTextEdit*>("Memo1"); }
  template <typename W = QWidget>
  W* C(const char* name) {
    return Kind<W>(fenster, name);
  }
  // Prints into a PDF file through the button; `seite` sets the paper.
  void DruckeNach(const std::string& datei, const QPageSize& seite = QPageSize(QPageSize::A4)) {
    dienste.RichteDruckerEin([datei, seite](QPrinter& drucker) {
      drucker.setOutputFormat(QPrinter::PdfFormat);
      drucker.setOutputFileName(QString::fromStdString(datei));
      drucker.setPageSize(seite);
      return true;
    });
    QTest::mouseClick(C("Button1"), Qt::LeftButton);
  }

  ScriptedFensterdienste dienste;
  TLiesmich fenster{dienste};
  TempDir tmp;
};

TEST_F(LiesmichFenster, EveryTopicSetsItsHeadingAsCaption) {
  const std::pair<QString, int> themen[] = {
      {"Start", 50},        {"Sicherheit", 56},    {"EigeneDateien", 62},
      {"NamenSperren", 67}, {"Passwort", 71},      {"LZKVerzeichnis", 76},
      {"Auswahl", 82},      {"Klassenordner", 88}, {"Schülerdateien", 94}};
  for (const auto& [name, kopf] : themen) {
    SCOPED_TRACE(name.toStdString());
    fenster.Lade(name);
    EXPECT_EQ(fenster.windowTitle(), Eintrag(kopf));
    EXPECT_TRUE(Text().startsWith("\n" + Eintrag(kopf + 1) + "\n\n"));
  }
}

TEST_F(LiesmichFenster, ParagraphsEachFollowAnEmptyLine) {
  fenster.Lade("Passwort");
  EXPECT_EQ(Text(), "\n" + Eintrag(72) + "\n\n" + Eintrag(73) + "\n\n" + Eintrag(74));
  EXPECT_EQ(Memo()->document()->blockCount(), 6);
}

TEST_F(LiesmichFenster, UnknownNamesEmptyTheTextAndKeepTheCaption) {
  EXPECT_EQ(fenster.windowTitle(), "Hinweise zu QuendalNetzwerk.exe");
  fenster.Lade("start");
  EXPECT_EQ(fenster.windowTitle(), "Hinweise zu QuendalNetzwerk.exe");
  fenster.Lade("Sicherheit");
  for (const char* name : {"start", "Schuelerdateien", ""}) {
    fenster.Lade(name);
    EXPECT_TRUE(Text().isEmpty()) << name;
    EXPECT_EQ(fenster.windowTitle(), Eintrag(56));
  }
}

TEST_F(LiesmichFenster, FirstShowingLoadsStartALoadedTopicStays) {
  Zeigen();
  EXPECT_EQ(fenster.windowTitle(), Eintrag(50));
  fenster.hide();
  fenster.Lade("Auswahl");
  Zeigen();
  EXPECT_EQ(fenster.windowTitle(), Eintrag(82));
  // Closing keeps text and caption.
  QTest::mouseClick(C("Button2"), Qt::LeftButton);
  EXPECT_FALSE(fenster.isVisible());
  EXPECT_EQ(fenster.windowTitle(), Eintrag(82));
  EXPECT_FALSE(Text().isEmpty());
}

TEST_F(LiesmichFenster, LinksSwitchToTheGeneralTopicsAndTheWindowStaysOpen) {
  fenster.Lade("Passwort");
  Zeigen();
  QTest::mouseClick(C("Label2"), Qt::LeftButton);
  EXPECT_EQ(fenster.windowTitle(), Eintrag(50));
  QTest::keyClick(C("Label3"), Qt::Key_Space);
  EXPECT_EQ(fenster.windowTitle(), Eintrag(56));
  EXPECT_TRUE(Text().startsWith("\n" + Eintrag(57)));
  EXPECT_TRUE(fenster.isVisible());
}

TEST_F(LiesmichFenster, EnterAndEscapeClose) {
  for (const Qt::Key taste : {Qt::Key_Return, Qt::Key_Escape}) {
    Zeigen();
    Memo()->setFocus();
    QTest::keyClick(Memo(), taste);
    EXPECT_FALSE(fenster.isVisible()) << taste;
  }
  EXPECT_TRUE(C<QPushButton>("Button2")->isDefault());
}

TEST_F(LiesmichFenster, PrintoutHoldsTheBoldHeadingAndEveryLineAsTheTextAreaShowsIt) {
  if (const std::string grund = OhneWerkzeuge(); !grund.empty()) GTEST_SKIP() << grund;
  fenster.Lade("Schülerdateien");
  Zeigen();
  const std::string pdf = tmp / "hilfe.pdf";
  DruckeNach(pdf);
  ASSERT_TRUE(tmp.Existiert("hilfe.pdf"));
  EXPECT_TRUE(dienste.Boxen().empty());

  // Lines as printed, without the empty ones; the text area's lines likewise.
  QStringList gedruckt =
      Ausgabe("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}).split('\n');
  for (QString& z : gedruckt) z = z.simplified();
  gedruckt.removeAll(QString());
  QStringList erwartet{Eintrag(94)};
  for (const QString& z : fenster.Zeilen())
    if (!z.simplified().isEmpty()) erwartet << z.simplified();
  EXPECT_EQ(gedruckt, erwartet);
  // The text area wraps each paragraph into several lines.
  EXPECT_GT(fenster.Zeilen().size(), Memo()->document()->blockCount());

  const QString schriften = Ausgabe("pdffonts", {QString::fromStdString(pdf)});
  EXPECT_TRUE(schriften.contains("Bold")) << schriften.toStdString();
}

TEST_F(LiesmichFenster, SmallPagesBreakAndOverlongLinesContinue) {
  if (const std::string grund = OhneWerkzeuge(); !grund.empty()) GTEST_SKIP() << grund;
  fenster.Lade("Start");
  Zeigen();
  const std::string pdf = tmp / "klein.pdf";
  DruckeNach(pdf, QPageSize(QSizeF(50, 60), QPageSize::Millimeter));
  const QString info = Ausgabe("pdfinfo", {QString::fromStdString(pdf)});
  const QRegularExpressionMatch seiten =
      QRegularExpression(QStringLiteral("Pages:\\s*(\\d+)")).match(info);
  ASSERT_TRUE(seiten.hasMatch()) << info.toStdString();
  EXPECT_GT(seiten.captured(1).toInt(), 2);
  // Nothing is lost at the page or line ends, and the order is kept (read
  // line by line: without -layout, pdftotext drops a hyphen that ends a line).
  QString erwartet = Eintrag(50);
  for (const QString& z : fenster.Zeilen()) erwartet += z;
  EXPECT_EQ(OhneLeerraum(Ausgabe("pdftotext", {"-layout", QString::fromStdString(pdf), "-"})),
            OhneLeerraum(erwartet));
}

TEST_F(LiesmichFenster, CancelledPrinterSetUpPrintsNothingAnUnusablePrinterIsReported) {
  Zeigen();
  QTest::mouseClick(C("Button1"), Qt::LeftButton);  // cancelled: no script
  EXPECT_TRUE(dienste.Boxen().empty());

  DruckeNach(tmp / "fehlt/hilfe.pdf");
  ASSERT_EQ(dienste.Boxen().size(), 1u);
  EXPECT_EQ(dienste.Boxen()[0].art, AufgezeichneteBox::Fehler);
  const QString text = VonAnsi(dienste.Boxen()[0].text);
  EXPECT_TRUE(text.startsWith("Kein Drucker verfügbar!")) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromStdString(tmp / "fehlt/hilfe.pdf")));
  EXPECT_TRUE(fenster.isVisible());
  EXPECT_EQ(fenster.windowTitle(), Eintrag(50));
}

}  // namespace
