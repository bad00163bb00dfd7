/*
 * Builds the main window's third panel. It shows the student-data directory, an optional hint on
 * where that directory lies on this machine, and two rows counting class folders and student
 * files, each row with a help link and a link to its manager. The constructor creates every label,
 * turns link clicks into the panel's own signals, and sets accessible names, descriptions and F1
 * topics. The owner fills the texts through MitDatei, Datenverzeichnis, Klassenzeile and
 * Schuelerzeile. ZeilenAnordnen then places the rows, because positions depend on the wrapped
 * texts' heights and on which optional lines are hidden.
 */
#include "ui/config/Statusfeld.h"

#include <QLabel>
#include <algorithm>
#include <tuple>

#include "common/Meldungen.h"
#include "ui/common/Fensterbau.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/Schriften.h"
#include "ui/common/Texte.h"
#include "ui/common/UmbruchLabel.h"
#include "ui/common/Zugang.h"
#include "ui/config/Feldanordnung.h"

namespace {
const QColor kSehrHellgrau(247, 247, 247);
}  // namespace

Statusfeld::Statusfeld(QWidget* eltern) : QWidget(eltern) {
  setObjectName(QStringLiteral("Pan_LZK"));
  // Needed so the palette colour set next is actually painted; a child widget otherwise shows its
  // parent's background.
  setAutoFillBackground(true);
  Faerben(this, QPalette::Window, kSehrHellgrau);
  Label6_ = Umbruch(this, "Label6", Qt::darkRed);
  Fett(Label6_);
  Label6_->setText(QStringLiteral(
      "3. Hier sehen Sie, welches Verzeichnis zur Speicherung der Schülerdaten verwendet wird, und "
      "ob sich bereits Klassenordner oder Schülerdaten darin befinden:"));
  LBL_LZK_ist_jetzt_ = Text(this, "LBL_LZK_ist_jetzt",
                            QStringLiteral("Aktuelles bzw. neues Lernzielkontrollverzeichnis:"));
  SchreibtestLabel_ = Link(this, "SchreibtestLabel", QStringLiteral("Schreibzugriff testen ..."));
  RedLabel_ = Umbruch(this, "RedLabel", Qt::darkRed);
  // Where a workstations' path lies on this machine, or why it is not used.
  ZuordnungLabel_ = Umbruch(this, "ZuordnungLabel");
  // Stays hidden until Datenverzeichnis gives a hint; ZeilenAnordnen checks isHidden to decide
  // whether this line takes space.
  ZuordnungLabel_->hide();
  ZuordnungLink_ = Link(this, "ZuordnungLink", VonUtf8(Meldung(T::ZuordnungenLink)));
  ZuordnungLink_->hide();
  // Two rows of the same build: a red heading with its help link, the
  // counts, and the link to the manager.
  const auto reihe = [this](const char* kopfName, const QString& kopf, const char* hilfeName,
                            const char* textName, const char* linkName, const QString& link) {
    // Returns the heading, help link, wrapped count text and manager link in that order, matching
    // the std::tie targets below.
    return std::tuple{Text(this, kopfName, kopf, Qt::red), HilfeLink(this, hilfeName),
                      Umbruch(this, textName), Link(this, linkName, link)};
  };
  std::tie(Label9_, Label3_, Kls_label_, KlassenordnerLabel_) =
      reihe("Label9",
            QStringLiteral("Anzeige von Klassenordnern im angegebenen Lernzielkontrollverzeichnis"),
            "Label3", "Kls_label", "KlassenordnerLabel", QStringLiteral("Klassen verwalten ..."));
  std::tie(Label13_, Label14_, SchuelerText_, SchuelerLabel_) =
      reihe("Label13",
            QStringLiteral("Anzeige von Schülerdateien im angegebenen Lernzielkontrollverzeichnis"),
            "Label14", "SchuelerText", "SchuelerLabel", QStringLiteral("Schüler verwalten ..."));
  AktionenMelden();
  FuerZugangBenennen();
}

void Statusfeld::AktionenMelden() {
  connect(SchreibtestLabel_, &LinkLabel::clicked, this, [this] { emit SchreibtestGeklickt(); });
  connect(ZuordnungLink_, &LinkLabel::clicked, this, [this] { emit ZuordnungGeklickt(); });
  connect(KlassenordnerLabel_, &LinkLabel::clicked, this, [this] { emit KlassenGeklickt(); });
  connect(SchuelerLabel_, &LinkLabel::clicked, this, [this] { emit SchuelerGeklickt(); });
  const std::pair<LinkLabel*, QString> hilfen[] = {{Label3_, QStringLiteral("Klassenordner")},
                                                   {Label14_, QStringLiteral("Schülerdateien")}};
  // Re-emits each help link's fixed topic as HilfeGeklickt, leaving it to the owner to show the
  // help.
  const auto melden = [this](const QString& thema) { emit HilfeGeklickt(thema); };
  for (const auto& [link, thema] : hilfen) HilfeAnbinden(link, thema, melden);
}

void Statusfeld::FuerZugangBenennen() {
  Benennen(this, QStringLiteral("3. Verzeichnis der Schülerdaten"));
  Beschriften(LBL_LZK_ist_jetzt_, RedLabel_);
  ZuordnungLink_->setAccessibleDescription(QStringLiteral("Öffnet das Fenster Pfadzuordnungen"));
  Beschriften(Label9_, Kls_label_);
  Beschriften(Label13_, SchuelerText_);
  SchreibtestLabel_->setAccessibleDescription(
      QStringLiteral("Prüft, ob in das Verzeichnis der Schülerdaten geschrieben werden kann"));
  KlassenordnerLabel_->setAccessibleDescription(
      QStringLiteral("Öffnet die Verwaltung der Klassenordner"));
  SchuelerLabel_->setAccessibleDescription(
      QStringLiteral("Öffnet die Verwaltung der Schülerdateien"));
  // F1 gives the help on the link that has the focus.
  const std::pair<QWidget*, QString> bereiche[] = {
      {SchreibtestLabel_, QStringLiteral("LZKVerzeichnis")},
      {KlassenordnerLabel_, QStringLiteral("Klassenordner")},
      {SchuelerLabel_, QStringLiteral("Schülerdateien")}};
  // The main window's F1 handler reads this property from the focused widget and falls back to
  // "Start" when it is empty.
  for (const auto& [w, thema] : bereiche) w->setProperty("hilfethema", thema);
}

void Statusfeld::MitDatei(bool ja) {
  // The panel itself is in the list, so hiding it hides all its rows. The three children are set
  // explicitly so they match `ja` again when the panel is shown.
  QWidget* const mitDatei[] = {this, RedLabel_, LBL_LZK_ist_jetzt_, SchreibtestLabel_};
  for (QWidget* w : mitDatei) w->setVisible(ja);
}

void Statusfeld::Datenverzeichnis(const AnsiString& pfad, bool hier, const AnsiString& hinweis,
                                  bool zuordnen) {
  RedLabel_->setText(VonAnsi(pfad));
  SchreibtestLabel_->setEnabled(hier);
  ZuordnungLabel_->setText(VonAnsi(hinweis));
  // An empty hint hides its line, which ZeilenAnordnen then leaves out of the layout.
  ZuordnungLabel_->setVisible(!hinweis.empty());
  ZuordnungLink_->setVisible(zuordnen);
}

void Statusfeld::Klassenzeile(bool zeigen, const AnsiString& text) {
  Kls_label_->setVisible(zeigen);
  KlassenordnerLabel_->setVisible(zeigen);
  // The text is set only while the line is shown; a hidden line keeps its old text.
  if (zeigen) Kls_label_->setText(VonAnsi(text));
}

void Statusfeld::Schuelerzeile(const AnsiString& text) {
  SchuelerText_->setText(VonAnsi(text));
  // The manager link is shown on every call and is never hidden here.
  SchuelerLabel_->show();
}

std::vector<QWidget*> Statusfeld::Tabfolge() const {
  return {SchreibtestLabel_,   ZuordnungLink_, Label3_,
          KlassenordnerLabel_, Label14_,       SchuelerLabel_};
}

// The variable p collects how far later rows are pushed down by texts taller than their base
// heights. Example: if Label6_ needs 60 pixels, then h6 is 60 and p = 5 + 60 − 45 = 20, so every
// following row moves 20 pixels down. At the minimum height of 31, p stays 0.
int Statusfeld::ZeilenAnordnen() {
  using namespace feldanordnung;
  const int h6 = std::max(31, Bedarf(Label6_, 511));
  Setzen(Label6_, 8, 5, 511, h6);
  int p = std::max(0, 5 + h6 - 45);
  Setzen(LBL_LZK_ist_jetzt_, 25, 47 + p);
  LinkSetzen(SchreibtestLabel_, 384, 46 + p, 521);
  // The red path is at least 22 pixels high, and only the height beyond 27 adds to p; for example,
  // a 40-pixel path adds 13.
  const int hRot = std::max(22, Bedarf(RedLabel_, 494));
  Setzen(RedLabel_, 25, 63 + p, 494, hRot);
  p += std::max(0, hRot - 27);
  // The mapping line, when there is one, pushes the rows below it down.
  if (!ZuordnungLabel_->isHidden()) {
    const int y = 63 + p + 27;
    const int hZuordnung = Bedarf(ZuordnungLabel_, 494);
    Setzen(ZuordnungLabel_, 25, y - 4, 494, hZuordnung);
    // The hint's full height, and below it the link's, push every later row down.
    p += hZuordnung;
    if (!ZuordnungLink_->isHidden()) {
      LinkSetzen(ZuordnungLink_, 384, y - 2 + hZuordnung, 521);
      p += ZuordnungLink_->height();
    }
  }
  Setzen(Label9_, 25, 93 + p);
  HilfeSetzen(Label3_, 443, 92 + p, false);
  // The link to the class-folder manager stays below the class-folder line.
  const int zKlassen = Bedarf(Kls_label_, 488);
  Setzen(Kls_label_, 25, 116 + p, 488, std::max(40, zKlassen));
  // The manager link sits at least 25 pixels below the line's top, or below its full wrapped
  // height if that is taller.
  const int yKlassen = 116 + p + std::max(25, zKlassen);
  LinkSetzen(KlassenordnerLabel_, 384, yKlassen, 521);
  // p grows only when the link would reach into the student row at 166, and it never shrinks here.
  // Example: with p 0 and a line height of 25, yKlassen is 141, and a 20-pixel link gives 141 + 20
  // + 2 − 166 = −3, so p stays 0.
  p = std::max(p, yKlassen + KlassenordnerLabel_->height() + 2 - 166);
  Setzen(Label13_, 25, 166 + p);
  HilfeSetzen(Label14_, 443, 165 + p, false);
  const int zSchueler = Bedarf(SchuelerText_, 488);
  Setzen(SchuelerText_, 25, 188 + p, 488, std::max(29, zSchueler));
  const int ySchueler = std::max(216 + p, 188 + p + zSchueler);
  LinkSetzen(SchuelerLabel_, 384, ySchueler, 521);
  // The panel is at least 233 pixels high, otherwise three pixels below the bottom of the student
  // link.
  return std::max(233, ySchueler + SchuelerLabel_->height() + 3);
}
