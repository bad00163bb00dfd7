// The main window's controls: their creation, tab order and wiring, the
// drive selector and the layout that keeps every text whole. The behaviour
// behind them is in QuendalNetzwerk1.cpp.
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <algorithm>
#include <tuple>

#include "common/Meldungen.h"
#include "config/Verzeichnisse.h"
#include "ui/common/Fensterbau.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/Schriften.h"
#include "ui/common/Texte.h"
#include "ui/common/UmbruchLabel.h"
#include "ui/common/Zugang.h"
#include "ui/config/QuendalNetzwerk1.h"
#include "ui/config/Verzeichnisliste.h"

namespace {

// The window's own shades; silver, teal, maroon, red, blue and black are
// Qt's lightGray, darkCyan, darkRed, red, blue and black.
const QColor kFenster(233, 233, 233);
const QColor kInfoGelb(255, 255, 225);
const QColor kHellgruen(192, 220, 192);
const QColor kSehrHellgrau(247, 247, 247);
const QColor kButtonFlaeche(240, 240, 240);
const QColor kGesperrt(96, 96, 96);

// The label used as a field (LZK_Edit_): clickable and reachable like a link,
// black on button face, its text wrapped inside long paths.
class FeldLabel : public LinkLabel {
 public:
  explicit FeldLabel(QWidget* eltern) : LinkLabel(QString(), eltern, false, false) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    drawFrame(&painter);
    UmbruchZeichnen(*this, painter);
  }
};

}  // namespace

TQuenetz::TQuenetz(Platform& platform, Fensterdienste& dienste, Programmfenster& fenster,
                   QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      platform_(platform),
      dienste_(dienste),
      fenster_(fenster) {
  setObjectName("Quenetz");
  setWindowTitle(QStringLiteral("Quendal netzwerk.ini einstellen ab CD 34 ff"));
  setFont(Schrift(QStringLiteral("Tahoma"), 11));
  setAutoFillBackground(true);
  Faerben(this, QPalette::Window, kFenster);
  setFixedSize(796, 586);
  SteuerelementeAnlegen();
  DirectoryListBox1_->setFocus();  // step 1 is the choice of a directory
  if (QScreen* schirm = QGuiApplication::primaryScreen())
    move(schirm->availableGeometry().center() - rect().center());
  StartzustandHerstellen();
}

void TQuenetz::SteuerelementeAnlegen() {
  // Top bar.
  Panel1_ = Flaeche(this, QStringLiteral("Panel1"), Qt::lightGray);
  Panel1_->setGeometry(0, 0, 790, 33);
  Button_Speichern_ = Knopf(Panel1_, "Button_Speichern", QStringLiteral("Speichern"), true);
  Button_Speichern_->setGeometry(1, 1, 153, 31);
  Button_Speichern_->setEnabled(false);
  // Both captions are a little wider in DejaVu Sans bold than the buttons
  // were; the buttons grow to keep them whole.
  Button_Kopieren_ =
      Knopf(Panel1_, "Button_Kopieren", QStringLiteral("Einstellungen kopieren"), true);
  Button_Kopieren_->setGeometry(154, 1, 160, 31);
  Button_Kopieren_->hide();
  Button_Einfuegen_ =
      Knopf(Panel1_, "Button_Einfuegen", QStringLiteral("Einstellungen einfügen"), true);
  Button_Einfuegen_->setGeometry(314, 1, 160, 31);
  Button_Einfuegen_->hide();
  Button_Einfuegen_->setEnabled(false);
  // The change log and the path mappings share the room left of "Beenden".
  Button_Protokoll_ = Knopf(Panel1_, "Button_Protokoll", QStringLiteral("Protokoll ..."), true);
  Button_Protokoll_->setGeometry(476, 1, 110, 31);
  // The path mappings are the tool's own settings; Windows reaches the
  // workstations' paths itself and maps nothing.
  Button_Zuordnungen_ =
      Knopf(Panel1_, "Button_Zuordnungen", VonUtf8(Meldung(T::ZuordnungenKnopf)), true);
  Button_Zuordnungen_->setGeometry(588, 1, 80, 31);
  Button_Zuordnungen_->setVisible(kSystempfade != Pfadart::Windows);
  Button_Exit_ = Knopf(Panel1_, "Button_Exit", QStringLiteral("Beenden"), true);
  Button_Exit_->setGeometry(670, 1, 118, 31);

  // Left column: step 1, the drive selector and the directory tree.
  Shape2_ = Flaeche(this, QStringLiteral("Shape2"), kInfoGelb);
  Shape2_->setGeometry(1, 33, 250, 519);
  Label1_ = Umbruch(this, "Label1", Qt::darkCyan);
  Label1_->setText(QStringLiteral(
      "1. Hier können Sie das Installations- verzeichnis eines Quendal-Lernprogramms auswählen!"));
  Fett(Label1_);
  Label1_->setGeometry(8, 43, 234, 39);
  DriveComboBox1_ = new QComboBox(this);
  DriveComboBox1_->setObjectName("DriveComboBox1");
  DriveComboBox1_->setGeometry(8, 97, 153, 21);
  for (const AnsiString& laufwerk : Laufwerksliste(platform_))
    DriveComboBox1_->addItem(VonAnsi(laufwerk), QByteArray::fromStdString(laufwerk));
  Label12_ = HilfeLink(this, "Label12");
  Label12_->setGeometry(167, 99, 75, 18);
  DirectoryListBox1_ = new Verzeichnisliste(platform_, this);
  DirectoryListBox1_->setObjectName("DirectoryListBox1");
  DirectoryListBox1_->setGeometry(8, 120, 234, 424);

  // Hint without netzwerk.ini (below the panels, which cover it).
  Label_Nixda_ = Hinweis(this, "Label_Nixda");
  Nix_Label_Schueler1_ = Hinweis(this, "Nix_Label_Schueler1");
  Nix_Label_Schueler2_ = Link(this, "Nix_Label_Schueler2", QStringLiteral("Schüler verwalten ..."));
  Nix_Label_Schueler2_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Nix_Label_Schueler2_->hide();

  // Step 2: the settings panel.
  netzwerk_ini_panel_ = Flaeche(this, QStringLiteral("netzwerk_ini_panel"), kHellgruen);
  {
    // Blocked settings stay readable on the green.
    QPalette p = netzwerk_ini_panel_->palette();
    for (const auto rolle : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
      p.setColor(QPalette::Disabled, rolle, kGesperrt);
    netzwerk_ini_panel_->setPalette(p);
  }
  NetIniTopLabel_ = Umbruch(netzwerk_ini_panel_, "NetIniTopLabel", Qt::darkRed);
  Fett(NetIniTopLabel_);
  NetIniTopLabel_->setText(QString::fromUtf8(kKopfSchritt2));
  Label5_ = HilfeLink(netzwerk_ini_panel_, "Label5");
  L1Pan1_ =
      Text(netzwerk_ini_panel_, "L1Pan1",
           QStringLiteral("Schülerdaten im jeweiligen Windows-Benutzerverzeichnis speichern?"));
  L2Pan1_ = Text(netzwerk_ini_panel_, "L2Pan1", QStringLiteral("BENUTZE_EIGENE_DATEIEN="));
  L3Pan1_ = Text(netzwerk_ini_panel_, "L3Pan1", QStringLiteral("OFF"), Qt::darkRed);
  Button1Pan1_ = Knopf(netzwerk_ini_panel_, "Button1Pan1", QStringLiteral("ändern"));
  Faerben(Button1Pan1_, QPalette::ButtonText, Qt::blue);
  Label8_ = HilfeLink(netzwerk_ini_panel_, "Label8");
  L1Pan2_ =
      Text(netzwerk_ini_panel_, "L1Pan2",
           QStringLiteral("In welchem Verzeichnis sollen die Schülerdaten gespeichert werden?"));
  L2Pan2_ = Text(netzwerk_ini_panel_, "L2Pan2", QStringLiteral("LZKVERZEICHNIS="));
  LZK_Edit_ = new FeldLabel(netzwerk_ini_panel_);
  Beschriftung(LZK_Edit_, "LZK_Edit", QString());
  LZK_Edit_->setAutoFillBackground(true);
  Faerben(LZK_Edit_, QPalette::Window, kButtonFlaeche);
  LZKPfad_Button_ = Knopf(netzwerk_ini_panel_, "LZKPfad_Button", QStringLiteral("auswählen..."));
  Label10_ = HilfeLink(netzwerk_ini_panel_, "Label10");
  Label2_ = Text(
      netzwerk_ini_panel_, "Label2",
      QStringLiteral(
          "Hier können Sie das Passwort setzen bzw. ändern (Ansicht ist hier verschlüsselt):"));
  L1Pan4_ = Text(netzwerk_ini_panel_, "L1Pan4", QStringLiteral("PASSWORT="));
  LabelPassword_ = Umbruch(netzwerk_ini_panel_, "LabelPassword", Qt::darkRed);
  Password_Button_ = Knopf(netzwerk_ini_panel_, "Password_Button", QStringLiteral("ändern..."));

  // The program-files notice.
  UAC_Label_ = Umbruch(this, "UAC_Label", Qt::red);
  UAC_Label_->setFont(Schrift(QStringLiteral("Arial"), 12));
  UAC_Label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  UAC_Label_->setAutoFillBackground(true);
  Faerben(UAC_Label_, QPalette::Window, Qt::lightGray);
  UAC_Label_->setContentsMargins(2, 2, 2, 2);
  UAC_Label_->hide();

  // Step 3: the status of the student-data directory.
  Pan_LZK_ = Flaeche(this, QStringLiteral("Pan_LZK"), kSehrHellgrau);
  Label6_ = Umbruch(Pan_LZK_, "Label6", Qt::darkRed);
  Fett(Label6_);
  Label6_->setText(QStringLiteral(
      "3. Hier sehen Sie, welches Verzeichnis zur Speicherung der Schülerdaten verwendet wird, und "
      "ob sich bereits Klassenordner oder Schülerdaten darin befinden:"));
  LBL_LZK_ist_jetzt_ = Text(Pan_LZK_, "LBL_LZK_ist_jetzt",
                            QStringLiteral("Aktuelles bzw. neues Lernzielkontrollverzeichnis:"));
  SchreibtestLabel_ =
      Link(Pan_LZK_, "SchreibtestLabel", QStringLiteral("Schreibzugriff testen ..."));
  RedLabel_ = Umbruch(Pan_LZK_, "RedLabel", Qt::darkRed);
  // Where a workstations' path lies on this machine, or why it is not used.
  ZuordnungLabel_ = Umbruch(Pan_LZK_, "ZuordnungLabel");
  ZuordnungLabel_->hide();
  ZuordnungLink_ = Link(Pan_LZK_, "ZuordnungLink", VonUtf8(Meldung(T::ZuordnungenLink)));
  ZuordnungLink_->hide();
  // Two rows of the same build: a red heading with its help link, the
  // counts, and the link to the manager.
  const auto reihe = [this](const char* kopfName, const QString& kopf, const char* hilfeName,
                            const char* textName, const char* linkName, const QString& link) {
    return std::tuple{Text(Pan_LZK_, kopfName, kopf, Qt::red), HilfeLink(Pan_LZK_, hilfeName),
                      Umbruch(Pan_LZK_, textName), Link(Pan_LZK_, linkName, link)};
  };
  std::tie(Label9_, Label3_, Kls_label_, KlassenordnerLabel_) =
      reihe("Label9",
            QStringLiteral("Anzeige von Klassenordnern im angegebenen Lernzielkontrollverzeichnis"),
            "Label3", "Kls_label", "KlassenordnerLabel", QStringLiteral("Klassen verwalten ..."));
  std::tie(Label13_, Label14_, SchuelerText_, SchuelerLabel_) =
      reihe("Label13",
            QStringLiteral("Anzeige von Schülerdateien im angegebenen Lernzielkontrollverzeichnis"),
            "Label14", "SchuelerText", "SchuelerLabel", QStringLiteral("Schüler verwalten ..."));

  // Tab order: the top bar, the left column, then the panels top to bottom.
  QWidget* reihenfolge[] = {Button_Speichern_,
                            Button_Kopieren_,
                            Button_Einfuegen_,
                            Button_Protokoll_,
                            Button_Zuordnungen_,
                            Button_Exit_,
                            DriveComboBox1_,
                            Label12_,
                            DirectoryListBox1_,
                            Label5_,
                            Button1Pan1_,
                            Label8_,
                            LZK_Edit_,
                            LZKPfad_Button_,
                            Label10_,
                            Password_Button_,
                            SchreibtestLabel_,
                            ZuordnungLink_,
                            Label3_,
                            KlassenordnerLabel_,
                            Label14_,
                            SchuelerLabel_,
                            Nix_Label_Schueler2_};
  for (std::size_t i = 1; i < std::size(reihenfolge); ++i)
    setTabOrder(reihenfolge[i - 1], reihenfolge[i]);

  connect(Button_Speichern_, &QPushButton::clicked, this, [this] { EinstellungenSpeichern(); });
  connect(Button_Kopieren_, &QPushButton::clicked, this, [this] { EinstellungenKopieren(); });
  connect(Button_Einfuegen_, &QPushButton::clicked, this, [this] { EinstellungenEinfuegen(); });
  connect(Button_Exit_, &QPushButton::clicked, this, [this] { Beenden(); });
  connect(Button_Protokoll_, &QPushButton::clicked, this, [this] { ProtokollZeigen(); });
  connect(Button_Zuordnungen_, &QPushButton::clicked, this, [this] { PfadzuordnungenZeigen(); });
  connect(ZuordnungLink_, &LinkLabel::clicked, this, [this] { PfadzuordnungenZeigen(); });
  connect(Button1Pan1_, &QPushButton::clicked, this, [this] { EigeneDateienUmschalten(); });
  connect(LZK_Edit_, &LinkLabel::clicked, this, [this] { LzkVerzeichnisEingeben(); });
  connect(LZKPfad_Button_, &QPushButton::clicked, this, [this] { LzkVerzeichnisAuswaehlen(); });
  connect(Password_Button_, &QPushButton::clicked, this, [this] { PasswortAendern(); });
  connect(SchreibtestLabel_, &LinkLabel::clicked, this, [this] { SchreibzugriffTesten(); });
  connect(KlassenordnerLabel_, &LinkLabel::clicked, this, [this] { KlassenVerwalten(); });
  connect(SchuelerLabel_, &LinkLabel::clicked, this, [this] { SchuelerVerwalten(); });
  connect(Nix_Label_Schueler2_, &LinkLabel::clicked, this,
          [this] { SchuelerOhneNetzwerkIniVerwalten(); });
  const std::pair<LinkLabel*, QString> hilfen[] = {
      {Label12_, QStringLiteral("Auswahl")},       {Label5_, QStringLiteral("EigeneDateien")},
      {Label8_, QStringLiteral("LZKVerzeichnis")}, {Label10_, QStringLiteral("Passwort")},
      {Label3_, QStringLiteral("Klassenordner")},  {Label14_, QStringLiteral("Schülerdateien")}};
  for (const auto& [link, thema] : hilfen) {
    connect(link, &LinkLabel::clicked, this, [this, thema = thema] { HilfeZeigen(thema); });
    link->setAccessibleDescription(HilfeBeschreibung(thema));
    link->setProperty("hilfethema", thema);  // F1 on the link opens the same topic
  }

  // Changing the drive shows that drive's root; the tree reports every
  // change of its directory.
  connect(DriveComboBox1_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0)
      DirectoryListBox1_->SetzeVerzeichnis(
          DriveComboBox1_->itemData(index).toByteArray().toStdString());
  });
  connect(DirectoryListBox1_, &Verzeichnisliste::Geaendert, this, [this] {
    LaufwerkAnzeigen();
    PfadAenderung();
  });
  ZugangEinrichten();
}

void TQuenetz::LaufwerkAnzeigen() {
  std::vector<AnsiString> laufwerke;
  for (int i = 0; i < DriveComboBox1_->count(); ++i)
    laufwerke.push_back(DriveComboBox1_->itemData(i).toByteArray().toStdString());
  const int beste = LaufwerkVon(laufwerke, Verzeichnis());
  const QSignalBlocker stumm(DriveComboBox1_);
  DriveComboBox1_->setCurrentIndex(beste);
}

void TQuenetz::Anordnen() {
  // Single-line labels take the width their text needs; links get room for
  // their focus frame.
  auto setze = [](QWidget* w, int x, int y, int b = -1, int h = -1) {
    const QSize s = w->sizeHint();
    w->setGeometry(x, y, b < 0 ? s.width() : b, h < 0 ? s.height() : h);
  };
  auto link = [&](LinkLabel* l, int x, int y, int rand) {
    const int b = l->sizeHint().width() + 4;
    setze(l, std::min(x, rand - b), y, b, l->sizeHint().height() + 2);
  };
  // A "Hilfe" box ending at the right edge of the button column.
  auto hilfe = [&](LinkLabel* l, int x, int y, bool rechts) {
    const int b = l->sizeHint().width() + 10;
    setze(l, rechts ? x - b : x, y, b, 15);
  };
  auto bedarf = [](const QLabel* l, int breite) {
    return l->isHidden() ? 0 : UmbruchHoehe(*l, breite);
  };

  // Settings panel. The heading names the selected directory; the value of
  // LZKVERZEICHNIS and the password may be long: rows below move down.
  const int hKopf = std::max(31, bedarf(NetIniTopLabel_, 505));
  setze(NetIniTopLabel_, 8, 4, 505, hKopf);
  int d = std::max(0, 4 + hKopf - 44);
  // The help links sit right-aligned above the buttons, where the long
  // password prompt leaves them room.
  hilfe(Label5_, 523, 46 + d, true);
  setze(L1Pan1_, 25, 51 + d);
  setze(L2Pan1_, 32, 67 + d);
  setze(L3Pan1_, std::max(194, L2Pan1_->geometry().right() + 4), 67 + d);
  setze(Button1Pan1_, 443, 66 + d, 80, 21);
  hilfe(Label8_, 523, 97 + d, true);
  setze(L1Pan2_, 21, 102 + d);
  setze(L2Pan2_, 32, 120 + d);
  const int hFeld = std::max(13, bedarf(LZK_Edit_, 300));
  setze(LZK_Edit_, std::max(137, L2Pan2_->geometry().right() + 2), 120 + d, 300, hFeld);
  setze(LZKPfad_Button_, 443, 117 + d, 80, 21);
  d += std::max(0, hFeld - 26);
  hilfe(Label10_, 523, 148 + d, true);
  setze(Label2_, 21, 150 + d);
  setze(L1Pan4_, 32, 169 + d);
  const int hPasswort = std::max(18, bedarf(LabelPassword_, 313));
  setze(LabelPassword_, std::max(106, L1Pan4_->geometry().right() + 4), 169 + d, 313, hPasswort);
  setze(Password_Button_, 443, 168 + d, 80, 21);
  const int hPanel = std::max(194 + d, 169 + d + hPasswort + 3);
  netzwerk_ini_panel_->setGeometry(257, 39, 525, hPanel);
  int unten = hPanel - 194;

  const int hUac = std::max(57, bedarf(UAC_Label_, 521) + 4);
  UAC_Label_->setGeometry(257, 248 + unten, 525, hUac);
  unten += hUac - 57;

  // Status panel.
  const int h6 = std::max(31, bedarf(Label6_, 511));
  setze(Label6_, 8, 5, 511, h6);
  int p = std::max(0, 5 + h6 - 45);
  setze(LBL_LZK_ist_jetzt_, 25, 47 + p);
  link(SchreibtestLabel_, 384, 46 + p, 521);
  const int hRot = std::max(22, bedarf(RedLabel_, 494));
  setze(RedLabel_, 25, 63 + p, 494, hRot);
  p += std::max(0, hRot - 27);
  // The mapping line, when there is one, pushes the rows below it down.
  if (!ZuordnungLabel_->isHidden()) {
    const int y = 63 + p + 27;
    const int hZuordnung = bedarf(ZuordnungLabel_, 494);
    setze(ZuordnungLabel_, 25, y - 4, 494, hZuordnung);
    p += hZuordnung;
    if (!ZuordnungLink_->isHidden()) {
      link(ZuordnungLink_, 384, y - 2 + hZuordnung, 521);
      p += ZuordnungLink_->height();
    }
  }
  setze(Label9_, 25, 93 + p);
  hilfe(Label3_, 443, 92 + p, false);
  // The link to the class-folder manager stays below the class-folder line.
  const int zKlassen = bedarf(Kls_label_, 488);
  setze(Kls_label_, 25, 116 + p, 488, std::max(40, zKlassen));
  const int yKlassen = 116 + p + std::max(25, zKlassen);
  link(KlassenordnerLabel_, 384, yKlassen, 521);
  p = std::max(p, yKlassen + KlassenordnerLabel_->height() + 2 - 166);
  setze(Label13_, 25, 166 + p);
  hilfe(Label14_, 443, 165 + p, false);
  const int zSchueler = bedarf(SchuelerText_, 488);
  setze(SchuelerText_, 25, 188 + p, 488, std::max(29, zSchueler));
  const int ySchueler = std::max(216 + p, 188 + p + zSchueler);
  link(SchuelerLabel_, 384, ySchueler, 521);
  const int hLzk = std::max(233, ySchueler + SchuelerLabel_->height() + 3);
  Pan_LZK_->setGeometry(257, 311 + unten, 525, hLzk);

  // The hint without netzwerk.ini.
  Label_Nixda_->setGeometry(312, 52, 385, std::max(170, bedarf(Label_Nixda_, 385)));
  const int zHinweis = bedarf(Nix_Label_Schueler1_, 385);
  Nix_Label_Schueler1_->setGeometry(312, 336, 385, std::max(62, zHinweis));
  Nix_Label_Schueler2_->setGeometry(312, std::max(401, 336 + zHinweis + 3), 385, 27);

  // The window keeps its size unless a very long text needs more room.
  const int bedarfFenster =
      std::max({Pan_LZK_->isHidden() ? 0 : Pan_LZK_->geometry().bottom(),
                Nix_Label_Schueler2_->isHidden() ? 0 : Nix_Label_Schueler2_->geometry().bottom()}) +
      8;
  setFixedSize(796, std::max(586, bedarfFenster));
}
