#include "config/QuendalNetzwerk1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "classes/Klassen.h"
#include "classes/Ordnerscan.h"
#include "common/Fensterbau.h"
#include "common/Fensterdienste.h"
#include "common/LinkLabel.h"
#include "common/Meldungen.h"
#include "common/Passwort.h"
#include "common/Passwortverschluesselung.h"
#include "common/Readme.h"
#include "common/Schriften.h"
#include "common/Texte.h"
#include "common/UmbruchLabel.h"
#include "config/Schreibtest.h"
#include "config/Statuszeilen.h"
#include "config/Verzeichnisliste.h"
#include "students/Schueler.h"

namespace {

// The window's own shades; silver, teal, maroon, red, blue and black are
// Qt's lightGray, darkCyan, darkRed, red, blue and black.
const QColor kFenster(233, 233, 233);
const QColor kInfoGelb(255, 255, 225);
const QColor kHellgruen(192, 220, 192);
const QColor kSehrHellgrau(247, 247, 247);
const QColor kButtonFlaeche(240, 240, 240);
const QColor kHilfeGrund(215, 228, 242);
const QColor kGesperrt(96, 96, 96);

// Tried in this order as the start directory on Windows before Vista.
const char* const kStartverzeichnisse[] = {"C:\\Programme\\Quendal", "C:\\Programme (x86)\\Quendal",
                                           "C:\\Program Files (x86)\\Quendal"};

constexpr const char* kDateiname = "netzwerk.ini";
constexpr const char* kKopfSchritt2 = "2. Inhalt der Datei \"netzwerk.ini\":";
constexpr const char* kUsername = "%USERNAME%";

template <typename L>
L* Beschriftung(L* l, const char* name, const QString& text, const QColor& farbe = Qt::black) {
  l->setObjectName(name);
  l->setTextFormat(Qt::PlainText);
  l->setText(text);
  Faerben(l, QPalette::WindowText, farbe);
  return l;
}

QLabel* Text(QWidget* eltern, const char* name, const QString& text,
             const QColor& farbe = Qt::black) {
  return Beschriftung(new QLabel(eltern), name, text, farbe);
}

UmbruchLabel* Umbruch(QWidget* eltern, const char* name, const QColor& farbe = Qt::black) {
  return Beschriftung(new UmbruchLabel(eltern), name, QString(), farbe);
}

// A centred Arial 15 px hint below the panels, hidden at first.
UmbruchLabel* Hinweis(QWidget* eltern, const char* name) {
  UmbruchLabel* l = Umbruch(eltern, name);
  l->setFont(Schrift(QStringLiteral("Arial"), 15));
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  l->hide();
  return l;
}

LinkLabel* Link(QWidget* eltern, const char* name, const QString& text) {
  auto* l = new LinkLabel(text, eltern, true, true);
  l->setObjectName(name);
  l->setTextFormat(Qt::PlainText);
  return l;
}

LinkLabel* HilfeLink(QWidget* eltern, const char* name) {
  LinkLabel* l = Link(eltern, name, QStringLiteral("Hilfe"));
  l->setAlignment(Qt::AlignCenter);
  l->setAutoFillBackground(true);
  Faerben(l, QPalette::Window, kHilfeGrund);
  return l;
}

QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text, bool fett = false) {
  auto* b = new QPushButton(text, eltern);
  b->setObjectName(name);
  if (fett) Fett(b);
  return b;
}

// The label used as a field (LZK_Edit): clickable and reachable like a link,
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

// "C:" and "C:\" as the Windows systems typed them, and the root of this
// platform: a drive root cannot serve as student-data directory.
bool IstStammverzeichnis(const AnsiString& pfad) {
  return GleichOhneFall(pfad, "C:") || GleichOhneFall(pfad, "C:\\") ||
         pfad == AnsiString(1, kTrenner);
}

// The panel shows the password as stored, which is its scrambled form. A
// value without "#" is a password written into the file by hand in plain
// text; like every secret on screen it is shown masked.
QString PasswortAnzeige(const AnsiString& wert) {
  if (wert.find('#') != AnsiString::npos || Trimmen(wert).empty()) return VonAnsi(wert);
  return QString(static_cast<qsizetype>(wert.size()), QChar('*'));
}

}  // namespace

TQuenetz::TQuenetz(Platform& platform, Fensterdienste& dienste, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      platform_(platform),
      dienste_(dienste) {
  setObjectName("Quenetz");
  setWindowTitle(QStringLiteral("Quendal netzwerk.ini einstellen ab CD 34 ff"));
  setFont(Schrift(QStringLiteral("Tahoma"), 11));
  setAutoFillBackground(true);
  Faerben(this, QPalette::Window, kFenster);
  setFixedSize(796, 586);
  SteuerelementeAnlegen();
  DirectoryListBox1->setFocus();  // step 1 is the choice of a directory
  if (QScreen* schirm = QGuiApplication::primaryScreen())
    move(schirm->availableGeometry().center() - rect().center());
  FormCreate();
}

void TQuenetz::Verbinden(TPasswordDlg* passwort, TLiesmich* hilfe, TFSchueler* schueler,
                         TKlassenmanager* klassen) {
  passwort_ = passwort;
  hilfe_ = hilfe;
  schueler_ = schueler;
  klassen_ = klassen;
}

void TQuenetz::SteuerelementeAnlegen() {
  // Top bar.
  Panel1 = Flaeche(this, QStringLiteral("Panel1"), Qt::lightGray);
  Panel1->setGeometry(0, 0, 790, 33);
  Button_Speichern = Knopf(Panel1, "Button_Speichern", QStringLiteral("Speichern"), true);
  Button_Speichern->setGeometry(1, 1, 153, 31);
  Button_Speichern->setEnabled(false);
  // Both captions are a little wider in DejaVu Sans bold than the buttons
  // were; the buttons grow to keep them whole.
  Button_Kopieren =
      Knopf(Panel1, "Button_Kopieren", QStringLiteral("Einstellungen kopieren"), true);
  Button_Kopieren->setGeometry(154, 1, 160, 31);
  Button_Kopieren->hide();
  Button_Einfuegen =
      Knopf(Panel1, "Button_Einfuegen", QStringLiteral("Einstellungen einfügen"), true);
  Button_Einfuegen->setGeometry(314, 1, 160, 31);
  Button_Einfuegen->hide();
  Button_Einfuegen->setEnabled(false);
  Button_Exit = Knopf(Panel1, "Button_Exit", QStringLiteral("Beenden"), true);
  Button_Exit->setGeometry(670, 1, 118, 31);

  // Left column: step 1, the drive selector and the directory tree.
  Shape2 = Flaeche(this, QStringLiteral("Shape2"), kInfoGelb);
  Shape2->setGeometry(1, 33, 250, 519);
  Label1 = Umbruch(this, "Label1", Qt::darkCyan);
  Label1->setText(QStringLiteral(
      "1. Hier können Sie das Installations- verzeichnis eines Quendal-Lernprogramms auswählen!"));
  Fett(Label1);
  Label1->setGeometry(8, 43, 234, 39);
  DriveComboBox1 = new QComboBox(this);
  DriveComboBox1->setObjectName("DriveComboBox1");
  DriveComboBox1->setGeometry(8, 97, 153, 21);
  for (const AnsiString& laufwerk : platform_.Laufwerke())
    DriveComboBox1->addItem(VonAnsi(laufwerk), QByteArray::fromStdString(laufwerk));
  Label12 = HilfeLink(this, "Label12");
  Label12->setGeometry(167, 99, 75, 18);
  DirectoryListBox1 = new Verzeichnisliste(platform_, this);
  DirectoryListBox1->setObjectName("DirectoryListBox1");
  DirectoryListBox1->setGeometry(8, 120, 234, 424);

  // Hint without netzwerk.ini (below the panels, which cover it).
  Label_Nixda = Hinweis(this, "Label_Nixda");
  Nix_Label_Schueler1 = Hinweis(this, "Nix_Label_Schueler1");
  Nix_Label_Schueler2 = Link(this, "Nix_Label_Schueler2", QStringLiteral("Schüler verwalten ..."));
  Nix_Label_Schueler2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Nix_Label_Schueler2->hide();

  // Step 2: the settings panel.
  netzwerk_ini_panel = Flaeche(this, QStringLiteral("netzwerk_ini_panel"), kHellgruen);
  {
    // Blocked settings stay readable on the green.
    QPalette p = netzwerk_ini_panel->palette();
    for (const auto rolle : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
      p.setColor(QPalette::Disabled, rolle, kGesperrt);
    netzwerk_ini_panel->setPalette(p);
  }
  NetIniTopLabel = Umbruch(netzwerk_ini_panel, "NetIniTopLabel", Qt::darkRed);
  Fett(NetIniTopLabel);
  NetIniTopLabel->setText(QString::fromUtf8(kKopfSchritt2));
  Label5 = HilfeLink(netzwerk_ini_panel, "Label5");
  L1Pan1 =
      Text(netzwerk_ini_panel, "L1Pan1",
           QStringLiteral("Schülerdaten im jeweiligen Windows-Benutzerverzeichnis speichern?"));
  L2Pan1 = Text(netzwerk_ini_panel, "L2Pan1", QStringLiteral("BENUTZE_EIGENE_DATEIEN="));
  L3Pan1 = Text(netzwerk_ini_panel, "L3Pan1", QStringLiteral("OFF"), Qt::darkRed);
  Button1Pan1 = Knopf(netzwerk_ini_panel, "Button1Pan1", QStringLiteral("ändern"));
  Faerben(Button1Pan1, QPalette::ButtonText, Qt::blue);
  Label8 = HilfeLink(netzwerk_ini_panel, "Label8");
  L1Pan2 =
      Text(netzwerk_ini_panel, "L1Pan2",
           QStringLiteral("In welchem Verzeichnis sollen die Schülerdaten gespeichert werden?"));
  L2Pan2 = Text(netzwerk_ini_panel, "L2Pan2", QStringLiteral("LZKVERZEICHNIS="));
  LZK_Edit = new FeldLabel(netzwerk_ini_panel);
  Beschriftung(LZK_Edit, "LZK_Edit", QString());
  LZK_Edit->setAutoFillBackground(true);
  Faerben(LZK_Edit, QPalette::Window, kButtonFlaeche);
  LZKPfad_Button = Knopf(netzwerk_ini_panel, "LZKPfad_Button", QStringLiteral("auswählen..."));
  Label10 = HilfeLink(netzwerk_ini_panel, "Label10");
  Label2 = Text(
      netzwerk_ini_panel, "Label2",
      QStringLiteral(
          "Hier können Sie das Passwort setzen bzw. ändern (Ansicht ist hier verschlüsselt):"));
  L1Pan4 = Text(netzwerk_ini_panel, "L1Pan4", QStringLiteral("PASSWORT="));
  LabelPassword = Umbruch(netzwerk_ini_panel, "LabelPassword", Qt::darkRed);
  Password_Button = Knopf(netzwerk_ini_panel, "Password_Button", QStringLiteral("ändern..."));

  // The program-files notice.
  UAC_Label = Umbruch(this, "UAC_Label", Qt::red);
  UAC_Label->setFont(Schrift(QStringLiteral("Arial"), 12));
  UAC_Label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  UAC_Label->setAutoFillBackground(true);
  Faerben(UAC_Label, QPalette::Window, Qt::lightGray);
  UAC_Label->setContentsMargins(2, 2, 2, 2);
  UAC_Label->hide();

  // Step 3: the status of the student-data directory.
  Pan_LZK = Flaeche(this, QStringLiteral("Pan_LZK"), kSehrHellgrau);
  Label6 = Umbruch(Pan_LZK, "Label6", Qt::darkRed);
  Fett(Label6);
  Label6->setText(QStringLiteral(
      "3. Hier sehen Sie, welches Verzeichnis zur Speicherung der Schülerdaten verwendet wird, und "
      "ob sich bereits Klassenordner oder Schülerdaten darin befinden:"));
  LBL_LZK_ist_jetzt = Text(Pan_LZK, "LBL_LZK_ist_jetzt",
                           QStringLiteral("Aktuelles bzw. neues Lernzielkontrollverzeichnis:"));
  SchreibtestLabel = Link(Pan_LZK, "SchreibtestLabel", QStringLiteral("Schreibzugriff testen ..."));
  RedLabel = Umbruch(Pan_LZK, "RedLabel", Qt::darkRed);
  Label9 =
      Text(Pan_LZK, "Label9",
           QStringLiteral("Anzeige von Klassenordnern im angegebenen Lernzielkontrollverzeichnis"),
           Qt::red);
  Label3 = HilfeLink(Pan_LZK, "Label3");
  Kls_label = Umbruch(Pan_LZK, "Kls_label");
  KlassenordnerLabel = Link(Pan_LZK, "KlassenordnerLabel", QStringLiteral("Klassen verwalten ..."));
  Label13 =
      Text(Pan_LZK, "Label13",
           QStringLiteral("Anzeige von Schülerdateien im angegebenen Lernzielkontrollverzeichnis"),
           Qt::red);
  Label14 = HilfeLink(Pan_LZK, "Label14");
  SchuelerText = Umbruch(Pan_LZK, "SchuelerText");
  SchuelerLabel = Link(Pan_LZK, "SchuelerLabel", QStringLiteral("Schüler verwalten ..."));

  // Tab order: the top bar, the left column, then the panels top to bottom.
  QWidget* reihenfolge[] = {
      Button_Speichern, Button_Kopieren,    Button_Einfuegen, Button_Exit,     DriveComboBox1,
      Label12,          DirectoryListBox1,  Label5,           Button1Pan1,     Label8,
      LZK_Edit,         LZKPfad_Button,     Label10,          Password_Button, SchreibtestLabel,
      Label3,           KlassenordnerLabel, Label14,          SchuelerLabel,   Nix_Label_Schueler2};
  for (std::size_t i = 1; i < std::size(reihenfolge); ++i)
    setTabOrder(reihenfolge[i - 1], reihenfolge[i]);

  connect(Button_Speichern, &QPushButton::clicked, this, [this] { Button_SpeichernClick(); });
  connect(Button_Kopieren, &QPushButton::clicked, this, [this] { Button_KopierenClick(); });
  connect(Button_Einfuegen, &QPushButton::clicked, this, [this] { Button_EinfuegenClick(); });
  connect(Button_Exit, &QPushButton::clicked, this, [this] { Button_ExitClick(); });
  connect(Button1Pan1, &QPushButton::clicked, this, [this] { Button1Pan1Click(); });
  connect(LZK_Edit, &LinkLabel::clicked, this, [this] { LZK_EditClick(); });
  connect(LZKPfad_Button, &QPushButton::clicked, this, [this] { LZKPfad_ButtonClick(); });
  connect(Password_Button, &QPushButton::clicked, this, [this] { Password_ButtonClick(); });
  connect(SchreibtestLabel, &LinkLabel::clicked, this, [this] { SchreibtestLabelClick(); });
  connect(KlassenordnerLabel, &LinkLabel::clicked, this, [this] { KlassenordnerLabelClick(); });
  connect(SchuelerLabel, &LinkLabel::clicked, this, [this] { SchuelerLabelClick(); });
  connect(Nix_Label_Schueler2, &LinkLabel::clicked, this, [this] { Nix_Label_Schueler2Click(); });
  const std::pair<LinkLabel*, QString> hilfen[] = {
      {Label12, QStringLiteral("Auswahl")},       {Label5, QStringLiteral("EigeneDateien")},
      {Label8, QStringLiteral("LZKVerzeichnis")}, {Label10, QStringLiteral("Passwort")},
      {Label3, QStringLiteral("Klassenordner")},  {Label14, QStringLiteral("Schülerdateien")}};
  for (const auto& [link, thema] : hilfen)
    connect(link, &LinkLabel::clicked, this, [this, thema = thema] { HilfeZeigen(thema); });

  // Changing the drive shows that drive's root; the tree reports every
  // change of its directory.
  connect(DriveComboBox1, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0)
      DirectoryListBox1->SetzeVerzeichnis(
          DriveComboBox1->itemData(index).toByteArray().toStdString());
  });
  connect(DirectoryListBox1, &Verzeichnisliste::Geaendert, this, [this] {
    LaufwerkAnzeigen();
    PfadAenderung();
  });
}

void TQuenetz::LaufwerkAnzeigen() {
  // The drive whose root is the longest leading part of the directory.
  const AnsiString d = Verzeichnis();
  int beste = -1;
  std::size_t laenge = 0;
  for (int i = 0; i < DriveComboBox1->count(); ++i) {
    const AnsiString wurzel = DriveComboBox1->itemData(i).toByteArray().toStdString();
    const bool passt = d == wurzel || (d.rfind(MitTrenner(wurzel), 0) == 0);
    if (passt && (beste < 0 || wurzel.size() > laenge)) {
      beste = i;
      laenge = wurzel.size();
    }
  }
  const QSignalBlocker stumm(DriveComboBox1);
  DriveComboBox1->setCurrentIndex(beste);
}

AnsiString TQuenetz::Verzeichnis() const { return DirectoryListBox1->Verzeichnis(); }

void TQuenetz::SetzeVerzeichnis(const AnsiString& pfad) {
  DirectoryListBox1->SetzeVerzeichnis(pfad);
}

AnsiString TQuenetz::RedLabelText() const { return ZuAnsi(RedLabel->text()); }

// ---- Creation, activation, closing ------------------------------------------

void TQuenetz::FormCreate() {
  MeldungenFuellen();
  // NDatei, Klassenliste_, both records, RedLabel and geaendert start empty,
  // at the defaults or false as constructed.
  // Version 0 is no Windows at all: there are no fixed start directories.
  const int version = platform_.BetriebssystemVersion();
  if (version > 0 && version < 6) {
    for (const char* start : kStartverzeichnisse) {
      if (platform_.VerzeichnisExistiert(start)) {
        platform_.VerzeichnisWechseln(start);
        break;
      }
    }
  }
  {
    // The first load follows explicitly below.
    const QSignalBlocker stumm(DirectoryListBox1);
    DirectoryListBox1->SetzeVerzeichnis(platform_.AktuellesVerzeichnis());
  }
  LaufwerkAnzeigen();
  Label_Nixda->setText(MitZeilenumbruechen(VonUtf8(Meldung(1))));
  PfadAenderung();
  Button_Speichern->setEnabled(false);
  geaendert = false;
  Nix_Label_Schueler1->hide();
  Nix_Label_Schueler2->hide();
}

void TQuenetz::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Every other window is modal, so the first showing is the one activation
  // that counts; it does not wait for a window manager to activate the
  // window. Queued, so the window is on screen before the modal ones.
  if (!aktiviert_) {
    aktiviert_ = true;
    QMetaObject::invokeMethod(
        this, [this] { FormActivate(); }, Qt::QueuedConnection);
  }
}

void TQuenetz::FormActivate() {
  if (!platform_.IstAdministrator()) dienste_.Info(MeldungAnsi(46));
  if (hilfe_) dienste_.ZeigeModal(*hilfe_);
}

void TQuenetz::closeEvent(QCloseEvent* e) {
  FormClose();
  e->accept();
}

void TQuenetz::FormClose() {
  if (geaendert) Speichern(NetziniRecord, true);
}

void TQuenetz::Button_ExitClick() { close(); }

// ---- Directory change -------------------------------------------------------

void TQuenetz::PfadAenderung() {
  const AnsiString d = Verzeichnis();

  // Pending changes: LesePfad still names the file of the directory left.
  if (geaendert) {
    Speichern(NetziniRecord, true);
    Button_Speichern->setEnabled(false);
  }

  // Below the program-files folder of Vista and later, editing is blocked.
  const AnsiString programme = platform_.ProgrammeVerzeichnis();
  const bool gesperrt = !programme.empty() && platform_.BetriebssystemVersion() >= 6 &&
                        FindeOhneFall(d, programme) != AnsiString::npos;
  QWidget* const bearbeiten[] = {Password_Button, LZKPfad_Button, Button1Pan1, LZK_Edit,
                                 netzwerk_ini_panel};
  for (QWidget* w : bearbeiten) w->setEnabled(!gesperrt);
  UAC_Label->setText(
      gesperrt
          ? QStringLiteral("Bei Vista, Win 7 und höher ist wegen UAC (Sicherheitseinstellungen) "
                           "kein Zugriff auf ") +
                VonAnsi(d) +
                QStringLiteral(" möglich! Bearbeiten Sie netzwerk.ini mit dem Editor oder "
                               "installieren Sie in ein anderes Verzeichnis!")
          : QString());
  UAC_Label->setVisible(gesperrt);

  LesePfad = MitTrenner(d) + kDateiname;
  lesefehler_.clear();
  const bool vorhanden = platform_.DateiExistiert(LesePfad);
  if (vorhanden) {
    NDatei = IniZeilen{};
    const Ergebnis gelesen = NetziniLesen(platform_, LesePfad, NDatei);
    if (!gelesen) {
      // The display keeps the previous directory's state.
      lesefehler_ = "Die Datei " + LesePfad + " kann nicht gelesen werden: " + gelesen.Grund() +
                    " (Fehler-Nr. " + Dezimal(gelesen.fehler) + ")";
      dienste_.Fehler(lesefehler_);
      Anordnen();
      return;
    }
  }

  const bool brauchbar = vorhanden && !NDatei.zeilen.empty();
  QWidget* const mitDatei[] = {netzwerk_ini_panel, Pan_LZK,          RedLabel,
                               LBL_LZK_ist_jetzt,  SchreibtestLabel, Button_Kopieren,
                               Button_Einfuegen};
  for (QWidget* w : mitDatei) w->setVisible(brauchbar);
  Label_Nixda->setVisible(!brauchbar);
  // The status panel covers the hint but not its place in the tab order.
  Nix_Label_Schueler2->setEnabled(!brauchbar);

  if (!brauchbar) {
    const int n = AnzahlLZKFiles(platform_, d);
    if (n > 0) Nix_Label_Schueler1->setText(VonAnsi(SchuelerHinweis(d, n)));
    Nix_Label_Schueler1->setVisible(n > 0);
    Nix_Label_Schueler2->setVisible(n > 0);
    Anordnen();
    return;
  }

  NetziniRecord = NetziniAuswerten(NDatei);
  Set_Netini_Labels(NetziniRecord);
  SetSchuelerText();
  SetKlassenText();
  geaendert = false;
  Button_Speichern->setEnabled(false);
  NetziniRecordAlt = NetziniRecord;
}

// ---- Saving -----------------------------------------------------------------

bool TQuenetz::Speichern(const TNetziniRecord& rec, bool mitNachfrage) {
  NetziniRecordAlt = NetziniRecord;
  if (mitNachfrage && !dienste_.Frage(MeldungAnsi(4), true)) return false;
  if (!lesefehler_.empty()) {
    // Writing would replace every line of a file that was never read.
    dienste_.Fehler(lesefehler_ + "\r\rDie Einstellungen wurden nicht gespeichert.");
    return false;
  }
  const AnsiString verzeichnis = LesePfad.substr(0, LesePfad.find_last_of(kTrenner) + 1);
  if (!TesteSchreibzugriff(platform_, dienste_, verzeichnis, true)) return false;
  NetziniEintragen(rec, NDatei);
  if (!NetziniSchreiben(platform_, dienste_, LesePfad, NDatei)) return false;
  geaendert = false;
  Button_Speichern->setEnabled(false);
  return true;
}

void TQuenetz::Button_SpeichernClick() { Speichern(NetziniRecord, false); }

// ---- Settings panel ---------------------------------------------------------

void TQuenetz::Set_Netini_Labels(const TNetziniRecord& rec) {
  L3Pan1->setText(rec.Benutze_eigene_dateien ? QStringLiteral("ON") : QStringLiteral("OFF"));
  LZK_Edit->setText(VonAnsi(rec.LZKVerzeichnis));
  const bool lzkZeile = !rec.Benutze_eigene_dateien;
  LZK_Edit->setVisible(lzkZeile);
  LZKPfad_Button->setVisible(lzkZeile);
  L2Pan2->setVisible(lzkZeile);
  SetRedLabelCaption();
  LabelPassword->setText(PasswortAnzeige(rec.Password));
  SchreibtestLabel->setEnabled(!RedLabel->text().isEmpty());
  geaendert = !(NetziniRecord == NetziniRecordAlt);
  Button_Speichern->setEnabled(geaendert);
  // SetKlassenText shows or hides KlassenordnerLabel by own-files mode.
  SetSchuelerText();
  SetKlassenText();
}

void TQuenetz::Button1Pan1Click() {
  NetziniRecord.Benutze_eigene_dateien = !NetziniRecord.Benutze_eigene_dateien;
  Set_Netini_Labels(NetziniRecord);
}

void TQuenetz::LZK_EditClick() {
  const QString alt = LZK_Edit->text();
  const std::optional<AnsiString> antwort =
      dienste_.Eingabe("Pfad angeben", MeldungAnsi(2), ZuAnsi(alt));
  // Cancelling gives back the preset text.
  const AnsiString neu = Trimmen(antwort ? *antwort : ZuAnsi(alt));
  if (neu.empty()) {
    LZK_Edit->clear();
    LZK_EditChange();
    return;
  }
  if (GleichOhneFall(neu, ZuAnsi(LZK_Edit->text()))) return;
  if (IstStammverzeichnis(neu)) {
    LZK_Edit->setText(alt);
    LZK_EditChange();
    dienste_.Info(MeldungAnsi(3));
    return;
  }
  // A path with %USERNAME% names a directory per student; it need not exist.
  if (platform_.VerzeichnisExistiert(neu) || FindeOhneFall(neu, kUsername) != AnsiString::npos) {
    LZK_Edit->setText(VonAnsi(neu));
    LZK_EditChange();
  }
}

void TQuenetz::LZK_EditChange() {
  const AnsiString text = ZuAnsi(LZK_Edit->text());
  const AnsiString red =
      text.empty() ? Verzeichnis() : UsernameErsetzen(text, platform_.Benutzername());
  RedLabel->setText(VonAnsi(red));
  SchreibtestLabel->setEnabled(!red.empty());
  NetziniRecord.LZKVerzeichnis = text;
  geaendert = true;
  Button_Speichern->setEnabled(true);
  SetKlassenText();
}

void TQuenetz::LZKPfad_ButtonClick() {
  const AnsiString pfad =
      ZuAnsi(dienste_.OrdnerWaehlen(this, QStringLiteral("Verzeichnis auswählen...")));
  if (IstStammverzeichnis(pfad)) {
    dienste_.Info(MeldungAnsi(3));
    return;
  }
  if (pfad.empty() || !platform_.VerzeichnisExistiert(pfad)) return;
  // Set_Netini_Labels shows the path in LZK_Edit and recomputes RedLabel.
  NetziniRecord.LZKVerzeichnis = pfad;
  Set_Netini_Labels(NetziniRecord);
}

void TQuenetz::Button_KopierenClick() {
  kopie = NetziniRecord;
  Button_Einfuegen->setEnabled(true);
}

void TQuenetz::Button_EinfuegenClick() {
  NetziniRecord = kopie;
  Set_Netini_Labels(NetziniRecord);
}

void TQuenetz::Password_ButtonClick() {
  if (!passwort_) return;
  passwort_->Edit1->clear();
  if (dienste_.ZeigeModal(*passwort_) == QDialog::Accepted)
    NetziniRecord.Password =
        PasswortVerschluesseln(ZuAnsi(passwort_->Edit1->text()), 16, platform_.Zufallsgenerator());
  // The plain password does not stay in the dialog once it is scrambled.
  passwort_->Edit1->clear();
  Set_Netini_Labels(NetziniRecord);
}

// ---- Status panel -----------------------------------------------------------

void TQuenetz::SetRedLabelCaption() {
  AnsiString text;
  if (EigeneDateien()) {
    // A missing APPDATA gives the separator alone, unlike MitTrenner.
    text = platform_.AnwendungsdatenOrdner();
    if (text.empty() || text.back() != kTrenner) text += kTrenner;
    text += "Quendal";
  } else if (!NetziniRecord.LZKVerzeichnis.empty()) {
    text = NetziniRecord.LZKVerzeichnis;
  } else {
    text = Verzeichnis();
  }
  RedLabel->setText(VonAnsi(UsernameErsetzen(text, platform_.Benutzername())));
}

void TQuenetz::SetSchuelerText() {
  SchuelerText->setText(VonAnsi(SchuelerZeile(AnzahlLZKFiles(platform_, RedLabelText()))));
  SchuelerLabel->show();
  Anordnen();
}

void TQuenetz::SetKlassenText() {
  const bool zeigen = !EigeneDateien();
  Kls_label->setVisible(zeigen);
  KlassenordnerLabel->setVisible(zeigen);
  if (zeigen) {
    NetIniTopLabel->setText(VonAnsi(MeldungMitText(15, Verzeichnis())));
    GetDirs(RedLabelText());
    Kls_label->setText(VonAnsi(KlassenZeile(Klassenliste_)));
  } else {
    // In own-files mode the heading must not name a directory shown before.
    NetIniTopLabel->setText(QString::fromUtf8(kKopfSchritt2));
  }
  Anordnen();
}

void TQuenetz::GetDirs(const AnsiString& pfad) {
  if (pfad.empty()) return;
  ::GetDirs(platform_, pfad, Klassenliste_);
}

void TQuenetz::KlassenordnerLabelClick() {
  if (FindeOhneFall(NetziniRecord.LZKVerzeichnis, kUsername) != AnsiString::npos)
    dienste_.Info(MeldungAnsi(11));
  const AnsiString red = RedLabelText();
  GetDirs(red);
  if (klassen_) {
    klassen_->SetBasisPfad(red);
    dienste_.ZeigeModal(*klassen_);
  }
  // Reload without asking: unsaved settings give way to the file's.
  Set_Netini_Labels(NetziniRecord);
  geaendert = false;
  PfadAenderung();
  DirectoryListBox1->Aktualisieren();
}

void TQuenetz::SchuelerLabelClick() { SchuelerverwaltungZeigen(RedLabelText()); }

void TQuenetz::Nix_Label_Schueler2Click() { SchuelerverwaltungZeigen(Verzeichnis()); }

void TQuenetz::SchuelerverwaltungZeigen(const AnsiString& pfad) {
  if (pfad.empty() || !schueler_) return;
  schueler_->SetSchuelerVerwaltung(pfad);
  dienste_.ZeigeModal(*schueler_);
}

void TQuenetz::SchreibtestLabelClick() {
  TesteSchreibzugriff(platform_, dienste_, RedLabelText(), false);
}

void TQuenetz::HilfeZeigen(const QString& thema) {
  if (!hilfe_) return;
  hilfe_->Lade(thema);
  dienste_.ZeigeModal(*hilfe_);
}

// ---- Layout -----------------------------------------------------------------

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
  const int hKopf = std::max(31, bedarf(NetIniTopLabel, 505));
  setze(NetIniTopLabel, 8, 4, 505, hKopf);
  int d = std::max(0, 4 + hKopf - 44);
  // The help links sit right-aligned above the buttons, where the long
  // password prompt leaves them room.
  hilfe(Label5, 523, 46 + d, true);
  setze(L1Pan1, 25, 51 + d);
  setze(L2Pan1, 32, 67 + d);
  setze(L3Pan1, std::max(194, L2Pan1->geometry().right() + 4), 67 + d);
  setze(Button1Pan1, 443, 66 + d, 80, 21);
  hilfe(Label8, 523, 97 + d, true);
  setze(L1Pan2, 21, 102 + d);
  setze(L2Pan2, 32, 120 + d);
  const int hFeld = std::max(13, bedarf(LZK_Edit, 300));
  setze(LZK_Edit, std::max(137, L2Pan2->geometry().right() + 2), 120 + d, 300, hFeld);
  setze(LZKPfad_Button, 443, 117 + d, 80, 21);
  d += std::max(0, hFeld - 26);
  hilfe(Label10, 523, 148 + d, true);
  setze(Label2, 21, 150 + d);
  setze(L1Pan4, 32, 169 + d);
  const int hPasswort = std::max(18, bedarf(LabelPassword, 313));
  setze(LabelPassword, std::max(106, L1Pan4->geometry().right() + 4), 169 + d, 313, hPasswort);
  setze(Password_Button, 443, 168 + d, 80, 21);
  const int hPanel = std::max(194 + d, 169 + d + hPasswort + 3);
  netzwerk_ini_panel->setGeometry(257, 39, 525, hPanel);
  int unten = hPanel - 194;

  const int hUac = std::max(57, bedarf(UAC_Label, 521) + 4);
  UAC_Label->setGeometry(257, 248 + unten, 525, hUac);
  unten += hUac - 57;

  // Status panel.
  const int h6 = std::max(31, bedarf(Label6, 511));
  setze(Label6, 8, 5, 511, h6);
  int p = std::max(0, 5 + h6 - 45);
  setze(LBL_LZK_ist_jetzt, 25, 47 + p);
  link(SchreibtestLabel, 384, 46 + p, 521);
  const int hRot = std::max(22, bedarf(RedLabel, 494));
  setze(RedLabel, 25, 63 + p, 494, hRot);
  p += std::max(0, hRot - 27);
  setze(Label9, 25, 93 + p);
  hilfe(Label3, 443, 92 + p, false);
  // The link to the class-folder manager stays below the class-folder line.
  const int zKlassen = bedarf(Kls_label, 488);
  setze(Kls_label, 25, 116 + p, 488, std::max(40, zKlassen));
  const int yKlassen = 116 + p + std::max(25, zKlassen);
  link(KlassenordnerLabel, 384, yKlassen, 521);
  p = std::max(p, yKlassen + KlassenordnerLabel->height() + 2 - 166);
  setze(Label13, 25, 166 + p);
  hilfe(Label14, 443, 165 + p, false);
  const int zSchueler = bedarf(SchuelerText, 488);
  setze(SchuelerText, 25, 188 + p, 488, std::max(29, zSchueler));
  const int ySchueler = std::max(216 + p, 188 + p + zSchueler);
  link(SchuelerLabel, 384, ySchueler, 521);
  const int hLzk = std::max(233, ySchueler + SchuelerLabel->height() + 3);
  Pan_LZK->setGeometry(257, 311 + unten, 525, hLzk);

  // The hint without netzwerk.ini.
  Label_Nixda->setGeometry(312, 52, 385, std::max(170, bedarf(Label_Nixda, 385)));
  const int zHinweis = bedarf(Nix_Label_Schueler1, 385);
  Nix_Label_Schueler1->setGeometry(312, 336, 385, std::max(62, zHinweis));
  Nix_Label_Schueler2->setGeometry(312, std::max(401, 336 + zHinweis + 3), 385, 27);

  // The window keeps its size unless a very long text needs more room.
  const int bedarfFenster =
      std::max({Pan_LZK->isHidden() ? 0 : Pan_LZK->geometry().bottom(),
                Nix_Label_Schueler2->isHidden() ? 0 : Nix_Label_Schueler2->geometry().bottom()}) +
      8;
  setFixedSize(796, std::max(586, bedarfFenster));
}
