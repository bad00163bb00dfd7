// Every caption of every window fits its control with the fonts the set-up
// installs: for each visible label and button with a text, the text measured
// with QFontMetrics (wrapped where the label wraps) lies inside the room the
// control gives it, and the control lies inside its window. The windows are
// laid out in pixels for Tahoma and Arial; on Linux these are shown with
// their stand-in (ui/common/Schriften.h), on Windows with themselves, and the
// test fails at once when they are not installed, rather than measuring with
// some other font.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "classes/Klassenordnerliste.h"
#include "platform/Codec.h"
#include "students/Schuelerdatei.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"
#include "support/Wine.h"
#include "support/qt/ScriptedFensterdienste.h"
#include "support/qt/Startzaehlung.h"
#include "support/qt/Testfenster.h"
#include "support/qt/Textausgabe.h"
#include "ui/Fenstersatz.h"
#include "ui/classes/Klassen.h"
#include "ui/common/Schriften.h"
#include "ui/common/UmbruchLabel.h"
#include "ui/config/Lernprogramme.h"
#include "ui/config/Sammelwerte.h"

namespace fs = std::filesystem;

namespace {

// The text as drawn: without the mnemonic marks of a button or a buddy label.
QString Sichtbar(QString text, bool kuerzel) {
  if (!kuerzel) return text;
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The size `label`'s text needs at `breite` when it is painted wrapped at
// word boundaries and inside a word longer than the line (a path).
QSize UmbruchGroesse(const QLabel& label, int breite) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  qreal hoehe = 0, weiteste = 0;
  for (const QString& absatz : label.text().split(QLatin1Char('\n'))) {
    QTextLayout layout(absatz, label.font());
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
      zeile.setLineWidth(breite);
      weiteste = std::max(weiteste, zeile.naturalTextWidth());
      hoehe += zeile.height();
    }
    layout.endLayout();
  }
  return {static_cast<int>(std::ceil(weiteste)), static_cast<int>(std::ceil(hoehe))};
}

// The size `label`'s text needs at the width it has.
QSize Textgroesse(const QLabel& label, int breite) {
  if (UmbrichtImWort(label)) return UmbruchGroesse(label, breite);
  const bool reich = label.textFormat() == Qt::RichText ||
                     (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
  if (reich) {
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(label.font());
    doc.setHtml(label.text());
    if (label.wordWrap()) doc.setTextWidth(breite);
    return {static_cast<int>(doc.idealWidth() + 0.999), static_cast<int>(doc.size().height())};
  }
  const int flags =
      Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | (label.wordWrap() ? Qt::TextWordWrap : 0);
  return QFontMetrics(label.font())
      .boundingRect(QRect(0, 0, breite, 100000), flags,
                    Sichtbar(label.text(), label.buddy() != nullptr))
      .size();
}

// The room a button gives its text and the size the text needs.
std::pair<QRect, QSize> Knopfraum(const QAbstractButton& knopf) {
  const QString text = Sichtbar(knopf.text(), true);
  const QFontMetrics fm(knopf.font());
  const QSize noetig(fm.horizontalAdvance(text), fm.height());
  if (qobject_cast<const QToolButton*>(&knopf)) return {knopf.rect(), knopf.sizeHint()};
  QStyleOptionButton opt;
  opt.initFrom(&knopf);
  opt.text = knopf.text();
  opt.icon = knopf.icon();
  opt.iconSize = knopf.iconSize();
  QStyle::SubElement element = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(&knopf)) element = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(&knopf)) element = QStyle::SE_RadioButtonContents;
  if (auto* p = qobject_cast<const QPushButton*>(&knopf); p && p->isFlat())
    opt.features |= QStyleOptionButton::Flat;
  QRect raum = knopf.style()->subElementRect(element, &opt, &knopf);
  if (!knopf.icon().isNull()) raum.setLeft(raum.left() + knopf.iconSize().width() + 4);
  return {raum, noetig};
}

// Fails for every visible caption of `fenster` that does not fit.
void PruefeTexte(QWidget& fenster, const std::string& zustand) {
  int geprueft = 0;
  for (QWidget* w : fenster.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&fenster)) continue;
    QRect raum;
    QSize noetig;
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->text().isEmpty()) continue;
      text = label->text();
      const int m = label->margin();
      raum = label->contentsRect().adjusted(m, m, -m, -m);
      noetig = Textgroesse(*label, raum.width());
    } else if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
      if (knopf->text().isEmpty()) continue;
      text = knopf->text();
      std::tie(raum, noetig) = Knopfraum(*knopf);
    } else {
      continue;
    }
    ++geprueft;
    const std::string wo = zustand + ": " + w->metaObject()->className() + " " +
                           w->objectName().toStdString() + " \"" + text.toStdString() + "\" (" +
                           QFontInfo(w->font()).family().toStdString() + " " +
                           std::to_string(QFontInfo(w->font()).pixelSize()) + " px)";
    EXPECT_LE(noetig.width(), raum.width()) << wo << " is too wide";
    EXPECT_LE(noetig.height(), raum.height()) << wo << " is too high";
    // Where the text is drawn lies inside every widget around it, up to the
    // window (a control may stick out a little as long as its text does not).
    const Qt::Alignment ausrichtung = qobject_cast<QLabel*>(w)
                                          ? qobject_cast<QLabel*>(w)->alignment()
                                          : Qt::Alignment(Qt::AlignCenter);
    QRect textflaeche =
        QStyle::alignedRect(w->layoutDirection(), ausrichtung, noetig.boundedTo(raum.size()), raum);
    for (QWidget* k = w; k != &fenster && k->parentWidget(); k = k->parentWidget()) {
      textflaeche.translate(k->pos());
      EXPECT_TRUE(k->parentWidget()->rect().contains(textflaeche))
          << wo << " is cut off by " << k->parentWidget()->objectName().toStdString();
    }
  }
  EXPECT_GT(geprueft, 0) << zustand << ": no caption found";
}

// A school's tree as the windows show it: a learning program whose
// netzwerk.ini names the student data, three classes with students, a
// directory with student files but no netzwerk.ini, and a program-files
// folder of the Windows layout.
class Textbreiten : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* k : {"Klasse 5a", "Klasse 5b", "Klasse 10c"})
      ASSERT_TRUE(platform.VerzeichnisAnlegen(daten + k));
    for (const char* name : {"Anna Bauer", "Ben Schröder", "Zoë Öztürk"})
      ASSERT_EQ(SchuelerdateiAnlegen(platform, daten + "Klasse 5a/", Utf8ZuAnsi(name)),
                Anlegeergebnis::angelegt);
    for (const char* name : {"Lea Schäfer", "Noah Becker"})
      ASSERT_EQ(SchuelerdateiAnlegen(platform, daten, Utf8ZuAnsi(name)), Anlegeergebnis::angelegt);
    ASSERT_TRUE(platform.VerzeichnisAnlegen(programm));
    tmp.Schreibe("Schule/Mathematik 5/netzwerk.ini",
                 "[Netzwerk]\r\nBENUTZE_EIGENE_DATEIEN=OFF\r\nLZKVERZEICHNIS=" +
                     daten.substr(0, daten.size() - 1) +
                     "\r\nPASSWORD=#7A3F0C9915D2B86E4410AF2C7D5B3E91E0#\r\n");
    ASSERT_TRUE(platform.VerzeichnisAnlegen(programme + "Quendal Deutsch 6"));
    tmp.Schreibe("Schule/Program Files (x86)/Quendal Deutsch 6/netzwerk.ini",
                 "BENUTZE_EIGENE_DATEIEN=ON\r\nLZKVERZEICHNIS=\r\nPASSWORD=\r\n");
    platform.SetzeAnwendungsdaten(tmp.ansi() + "AppData/Roaming");
    fs::current_path(tmp.path() / "Schule/Mathematik 5");
    satz = std::make_unique<Fenstersatz>(platform, dienste);
    StartzaehlungAbwarten(satz->Hauptfenster());
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    satz.reset();
    fs::current_path(zurueck);
  }

  const fs::path zurueck = fs::current_path();
  TempDir tmp;
  TestPlatform platform;
  ScriptedFensterdienste dienste;
  const AnsiString daten = tmp.ansi() + "Schule/Quendal-Daten/";
  const AnsiString programm = tmp.ansi() + "Schule/Mathematik 5/";
  const AnsiString programme = tmp.ansi() + "Schule/Program Files (x86)/";
  std::unique_ptr<Fenstersatz> satz;
};

TEST_F(Textbreiten, LayoutFontsAreTheInstalledStandIns) {
#ifdef _WIN32
  // Windows has the fonts themselves. Wine brings its own Tahoma and shows
  // Arial with its metric twin, Liberation Sans (scripts/test-windows-gui.sh).
  for (const char* familie : {"Arial", "Tahoma"}) {
    const QString name = QString::fromLatin1(familie);
    EXPECT_EQ(Schriftfamilie(name), name) << familie << " is not installed";
    const QString gezeigt = QFontInfo(QFont(name)).family();
    const bool zwilling = UnterWine() && name == QLatin1String("Arial") &&
                          gezeigt == QLatin1String("Liberation Sans");
    EXPECT_TRUE(gezeigt == name || zwilling) << familie << " is shown as " << gezeigt.toStdString();
  }
#else
  for (const char* familie : {"Arial", "Tahoma"})
    EXPECT_EQ(Schriftfamilie(QString::fromLatin1(familie)).toLower().toStdString(),
              "liberation sans")
        << familie << ": install fonts-liberation2 (scripts/install-deps.sh)";
  EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Tahoma"))).family().toStdString(), "Liberation Sans");
#endif
}

// One row a window in one state: how to bring it up, shown.
TEST_F(Textbreiten, EveryCaptionFitsItsControl) {
  struct Zustand {
    const char* name;
    std::function<QWidget&()> zeigen;
  };
  const Zustand zustaende[] = {
      {"main window with netzwerk.ini", [&]() -> QWidget& { return satz->Hauptfenster(); }},
      {"main window with a long student-data path",
       [&]() -> QWidget& {
         // Wider than its field: the path wraps inside itself, the field grows.
         tmp.Schreibe("Schule/Englisch 7/netzwerk.ini",
                      "BENUTZE_EIGENE_DATEIEN=OFF\r\nLZKVERZEICHNIS=\\\\schulserver\\"
                      "lernprogramme\\Quendal-Daten\\Schuljahr-2026-2027\\Jahrgangsstufe-7"
                      "\r\nPASSWORD=\r\n");
         satz->Hauptfenster().SetzeVerzeichnis(tmp.ansi() + "Schule/Englisch 7");
         return satz->Hauptfenster();
       }},
      {"main window without netzwerk.ini",
       [&]() -> QWidget& {
         satz->Hauptfenster().SetzeVerzeichnis(daten);
         return satz->Hauptfenster();
       }},
      {"main window below program files",
       [&]() -> QWidget& {
         platform.SetzeWindows(6, programme);
         satz->Hauptfenster().SetzeVerzeichnis(programme + "Quendal Deutsch 6");
         return satz->Hauptfenster();
       }},
      {"password dialog", [&]() -> QWidget& { return satz->Passwort(); }},
      {"help window",
       [&]() -> QWidget& {
         satz->Hilfe().Lade(QStringLiteral("Schülerdateien"));
         return satz->Hilfe();
       }},
      {"student manager",
       [&]() -> QWidget& {
         satz->Schueler().SchuelerLaden(daten + "Klasse 5a/");
         return satz->Schueler();
       }},
      {"new-students window",
       [&]() -> QWidget& {
         satz->NeueSchueler().ZielordnerSetzen(daten + "Klasse 5b/");
         return satz->NeueSchueler();
       }},
      {"class-folder manager with classes",
       [&]() -> QWidget& {
         satz->Klassenmanager().BasisSetzen(daten);
         return satz->Klassenmanager();
       }},
      {"class-folder manager without classes",
       [&]() -> QWidget& {
         satz->Klassenmanager().BasisSetzen(daten + "Klasse 5b/");
         return satz->Klassenmanager();
       }},
      {"all learning programs", [&]() -> QWidget& { return satz->Lernprogramme(); }},
      {"settings for many",
       [&]() -> QWidget& { return *new TSammelwerte(&satz->Lernprogramme()); }},
  };
  for (const Zustand& z : zustaende) {
    QWidget& fenster = z.zeigen();
    fenster.show();
    // The texts as they stand once the counts and scans have arrived.
    if (auto* haupt = qobject_cast<TQuenetz*>(&fenster)) haupt->HintergrundarbeitAbwarten();
    if (auto* klassen = qobject_cast<TKlassenmanager*>(&fenster))
      klassen->HintergrundarbeitAbwarten();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    PruefeTexte(fenster, z.name);
    fenster.hide();
  }
}

}  // namespace
