/*
 * Builds the panel for the values of netzwerk.ini: keys, values, change buttons and help links at
 * fixed coordinates on a light green background. The panel acts on nothing itself. Every click
 * leaves it as a signal, and its contents come in through Kopf, Zeigen and LzkZeigen. Bearbeitbar
 * locks and unlocks it. ZeilenAnordnen measures the texts set at the moment it runs, so rows below
 * a long value move down by what that text needs.
 */
#include "ui/config/Einstellungsfeld.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "ui/common/Fensterbau.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/Schriften.h"
#include "ui/common/Texte.h"
#include "ui/common/UmbruchLabel.h"
#include "ui/common/Zugang.h"
#include "ui/config/Feldanordnung.h"

namespace {

// Light green is the panel background, button grey is the background of the LZKVERZEICHNIS field,
// and dark grey is the text of blocked settings.
const QColor kHellgruen(192, 220, 192);
const QColor kButtonFlaeche(240, 240, 240);
const QColor kGesperrt(96, 96, 96);

// The label used as a field (LZK_Edit_): clickable and reachable like a link,
// black on button face, its text wrapped inside long paths.
class FeldLabel : public LinkLabel {
 public:
  explicit FeldLabel(QWidget* eltern) : LinkLabel(QString(), eltern, false, false) {
    // The mark makes a layout check measure this label wrapped the way paintEvent draws it.
    ImWortUmbrechend(*this);
  }

 protected:
  // Paints through UmbruchZeichnen instead of LinkLabel's own painting, so a long path breaks
  // inside words rather than being cut off.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    drawFrame(&painter);
    UmbruchZeichnen(*this, painter);
  }
};

}  // namespace

Einstellungsfeld::Einstellungsfeld(QWidget* eltern) : QWidget(eltern) {
  setObjectName(QStringLiteral("netzwerk_ini_panel"));
  setAutoFillBackground(true);
  // Faerben also sets the Disabled group for Window, so the green stays when Bearbeitbar(false)
  // disables the panel.
  Faerben(this, QPalette::Window, kHellgruen);
  {
    // Blocked settings stay readable on the green.
    QPalette p = palette();
    // Only the Disabled group of the three text roles changes; enabled text keeps the style's
    // colours.
    for (const auto rolle : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
      p.setColor(QPalette::Disabled, rolle, kGesperrt);
    setPalette(p);
  }
  NetIniTopLabel_ = Umbruch(this, "NetIniTopLabel", Qt::darkRed);
  Fett(NetIniTopLabel_);
  // The heading starts as kKopfSchritt2 until Kopf replaces it.
  NetIniTopLabel_->setText(QString::fromUtf8(kKopfSchritt2));
  Label5_ = HilfeLink(this, "Label5");
  L1Pan1_ =
      Text(this, "L1Pan1",
           QStringLiteral("Schülerdaten im jeweiligen Windows-Benutzerverzeichnis speichern?"));
  L2Pan1_ = Text(this, "L2Pan1", QStringLiteral("BENUTZE_EIGENE_DATEIEN="));
  L3Pan1_ = Text(this, "L3Pan1", QStringLiteral("OFF"), Qt::darkRed);
  Button1Pan1_ = Knopf(this, "Button1Pan1", QStringLiteral("ändern"));
  // Blue applies only in the enabled states; a disabled button keeps its disabled text colour.
  Faerben(Button1Pan1_, QPalette::ButtonText, Qt::blue);
  Label8_ = HilfeLink(this, "Label8");
  L1Pan2_ =
      Text(this, "L1Pan2",
           QStringLiteral("In welchem Verzeichnis sollen die Schülerdaten gespeichert werden?"));
  L2Pan2_ = Text(this, "L2Pan2", QStringLiteral("LZKVERZEICHNIS="));
  // Created as a FeldLabel, not through a helper, so that it gets the wrapped painting.
  LZK_Edit_ = new FeldLabel(this);
  Beschriftung(LZK_Edit_, "LZK_Edit", QString());
  LZK_Edit_->setAutoFillBackground(true);
  Faerben(LZK_Edit_, QPalette::Window, kButtonFlaeche);
  LZKPfad_Button_ = Knopf(this, "LZKPfad_Button", QStringLiteral("auswählen..."));
  Label10_ = HilfeLink(this, "Label10");
  Label2_ = Text(
      this, "Label2",
      QStringLiteral(
          "Hier können Sie das Passwort setzen bzw. ändern (Ansicht ist hier verschlüsselt):"));
  L1Pan4_ = Text(this, "L1Pan4", QStringLiteral("PASSWORT="));
  LabelPassword_ = Umbruch(this, "LabelPassword", Qt::darkRed);
  Password_Button_ = Knopf(this, "Password_Button", QStringLiteral("ändern..."));
  AktionenMelden();
  FuerZugangBenennen();
}

void Einstellungsfeld::AktionenMelden() {
  // Each click is passed on as a panel signal without arguments.
  connect(Button1Pan1_, &QPushButton::clicked, this, [this] { emit EigeneDateienGeklickt(); });
  connect(LZK_Edit_, &LinkLabel::clicked, this, [this] { emit LzkFeldGeklickt(); });
  connect(LZKPfad_Button_, &QPushButton::clicked, this, [this] { emit LzkAuswaehlenGeklickt(); });
  connect(Password_Button_, &QPushButton::clicked, this, [this] { emit PasswortGeklickt(); });
  const std::pair<LinkLabel*, QString> hilfen[] = {{Label5_, QStringLiteral("EigeneDateien")},
                                                   {Label8_, QStringLiteral("LZKVerzeichnis")},
                                                   {Label10_, QStringLiteral("Passwort")}};
  const auto melden = [this](const QString& thema) { emit HilfeGeklickt(thema); };
  // Each help link emits HilfeGeklickt with its topic. These are the same three topics stored for
  // F1 below.
  for (const auto& [link, thema] : hilfen) HilfeAnbinden(link, thema, melden);
}

void Einstellungsfeld::FuerZugangBenennen() {
  Benennen(this, QStringLiteral("2. Inhalt der Datei netzwerk.ini"));
  // Each value is heard with the key that names it; the buttons say which
  // setting they change.
  Beschriften(L2Pan1_, L3Pan1_);
  Benennen(Button1Pan1_, QStringLiteral("BENUTZE_EIGENE_DATEIEN ändern"),
           QStringLiteral("Schaltet zwischen ON und OFF um"));
  Beschriften(L2Pan2_, LZK_Edit_);
  LZK_Edit_->SetzeFeldname(QStringLiteral("LZKVERZEICHNIS"));
  LZK_Edit_->setAccessibleDescription(QStringLiteral("Verzeichnis der Schülerdaten eingeben"));
  Benennen(LZKPfad_Button_, QStringLiteral("LZKVERZEICHNIS auswählen..."),
           QStringLiteral("Verzeichnis der Schülerdaten in einem Ordnerfenster auswählen"));
  Beschriften(L1Pan4_, LabelPassword_);
  Benennen(Password_Button_, QStringLiteral("PASSWORT ändern..."),
           QStringLiteral("Setzt oder entfernt das Passwort"));
  // F1 gives the help on the setting that has the focus.
  const std::pair<QWidget*, QString> bereiche[] = {
      {Button1Pan1_, QStringLiteral("EigeneDateien")},
      {LZK_Edit_, QStringLiteral("LZKVerzeichnis")},
      {LZKPfad_Button_, QStringLiteral("LZKVerzeichnis")},
      {Password_Button_, QStringLiteral("Passwort")}};
  // The topic is stored on each control as the dynamic property "hilfethema". Both LZKVERZEICHNIS
  // controls carry the same topic.
  for (const auto& [w, thema] : bereiche) w->setProperty("hilfethema", thema);
}

void Einstellungsfeld::PasswortBenennen(const AnsiString& wert) {
  // An empty label would be named after its key ("PASSWORT="), and the
  // stored value is no text to read aloud: the name says what is set.
  switch (PasswortStand(wert)) {
    case Passwortstand::Keins:
      LabelPassword_->setAccessibleName(QStringLiteral("kein Passwort gesetzt"));
      break;
    case Passwortstand::Verschluesselt:
      LabelPassword_->setAccessibleName(QStringLiteral("Passwort gesetzt (verschlüsselt)"));
      break;
    case Passwortstand::Klartext:
      LabelPassword_->setAccessibleName(
          QStringLiteral("Passwort gesetzt (unverschlüsselt in der Datei)"));
      break;
  }
}

void Einstellungsfeld::Kopf(const QString& text) { NetIniTopLabel_->setText(text); }

void Einstellungsfeld::Zeigen(const TNetziniRecord& rec) {
  L3Pan1_->setText(rec.benutzeEigeneDateien ? QStringLiteral("ON") : QStringLiteral("OFF"));
  LzkZeigen(rec.lzkVerzeichnis);
  // With own files on, the LZKVERZEICHNIS key, field and button are hidden. L1Pan2_'s question
  // stays visible.
  const bool lzkZeile = !rec.benutzeEigeneDateien;
  LZK_Edit_->setVisible(lzkZeile);
  LZKPfad_Button_->setVisible(lzkZeile);
  L2Pan2_->setVisible(lzkZeile);
  // The label shows PasswortAnzeige's form of the stored value, not the value itself.
  LabelPassword_->setText(VonAnsi(PasswortAnzeige(rec.passwort)));
  PasswortBenennen(rec.passwort);
}

void Einstellungsfeld::LzkZeigen(const AnsiString& lzk) { LZK_Edit_->setText(VonAnsi(lzk)); }

void Einstellungsfeld::Bearbeitbar(bool ja) {
  // The four controls are set one by one as well as the panel itself. Disabling the panel also
  // disables the labels and help links inside it, and they then show in kGesperrt.
  QWidget* const bearbeiten[] = {Password_Button_, LZKPfad_Button_, Button1Pan1_, LZK_Edit_, this};
  for (QWidget* w : bearbeiten) w->setEnabled(ja);
}

std::vector<QWidget*> Einstellungsfeld::Tabfolge() const {
  // Each help link comes before the controls of its setting.
  return {Label5_, Button1Pan1_, Label8_, LZK_Edit_, LZKPfad_Button_, Label10_, Password_Button_};
}

int Einstellungsfeld::ZeilenAnordnen() {
  using namespace feldanordnung;
  // The heading names the selected directory; the value of LZKVERZEICHNIS
  // and the password may be long: rows below move down.
  const int hKopf = std::max(31, Bedarf(NetIniTopLabel_, 505));
  Setzen(NetIniTopLabel_, 8, 4, 505, hKopf);
  int d = std::max(0, 4 + hKopf - 44);
  // The help links sit right-aligned above the buttons, where the long
  // password prompt leaves them room.
  HilfeSetzen(Label5_, 523, 46 + d, true);
  Setzen(L1Pan1_, 25, 51 + d);
  Setzen(L2Pan1_, 32, 67 + d);
  // The value sits 4 px right of its key, but never left of x 194, so a wide key pushes it right.
  Setzen(L3Pan1_, std::max(194, L2Pan1_->geometry().right() + 4), 67 + d);
  Setzen(Button1Pan1_, 443, 66 + d, 80, 21);
  HilfeSetzen(Label8_, 523, 97 + d, true);
  Setzen(L1Pan2_, 21, 102 + d);
  Setzen(L2Pan2_, 32, 120 + d);
  const int hFeld = std::max(13, Bedarf(LZK_Edit_, 300));
  Setzen(LZK_Edit_, std::max(137, L2Pan2_->geometry().right() + 2), 120 + d, 300, hFeld);
  Setzen(LZKPfad_Button_, 443, 117 + d, 80, 21);
  // Only a field taller than 26 px moves the rows below. A height of 40 adds 14 to d, while
  // anything up to 26 adds nothing.
  d += std::max(0, hFeld - 26);
  HilfeSetzen(Label10_, 523, 148 + d, true);
  Setzen(Label2_, 21, 150 + d);
  Setzen(L1Pan4_, 32, 169 + d);
  const int hPasswort = std::max(18, Bedarf(LabelPassword_, 313));
  Setzen(LabelPassword_, std::max(106, L1Pan4_->geometry().right() + 4), 169 + d, 313, hPasswort);
  Setzen(Password_Button_, 443, 168 + d, 80, 21);
  // The panel is at least 194+d high, or 3 px below the password value if that is lower. With d 0
  // and a 40 px password this gives 212.
  return std::max(194 + d, 169 + d + hPasswort + 3);
}
