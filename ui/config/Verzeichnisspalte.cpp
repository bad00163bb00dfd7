#include "ui/config/Verzeichnisspalte.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>

#include "config/Verzeichnisse.h"
#include "ui/common/Fensterbau.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/Schriften.h"
#include "ui/common/Texte.h"
#include "ui/common/UmbruchLabel.h"
#include "ui/common/Zugang.h"
#include "ui/config/Verzeichnisliste.h"

namespace {
const QColor kInfoGelb(255, 255, 225);
}  // namespace

// The column is the yellow area itself; its controls stand at the places
// they have in the window, less the column's own offset (1, 33).
Verzeichnisspalte::Verzeichnisspalte(Platform& platform, QWidget* eltern) : QWidget(eltern) {
  setObjectName(QStringLiteral("Shape2"));
  Label1_ = Umbruch(this, "Label1", Qt::darkCyan);
  Label1_->setText(QStringLiteral(
      "1. Hier können Sie das Installations- verzeichnis eines Quendal-Lernprogramms auswählen!"));
  Fett(Label1_);
  Label1_->setGeometry(7, 10, 234, 39);
  DriveComboBox1_ = new QComboBox(this);
  DriveComboBox1_->setObjectName("DriveComboBox1");
  DriveComboBox1_->setGeometry(7, 64, 153, 21);
  for (const AnsiString& laufwerk : Laufwerksliste(platform))
    DriveComboBox1_->addItem(VonAnsi(laufwerk), QByteArray::fromStdString(laufwerk));
  Label12_ = HilfeLink(this, "Label12");
  Label12_->setGeometry(166, 66, 75, 18);
  DirectoryListBox1_ = new Verzeichnisliste(platform, this);
  DirectoryListBox1_->setObjectName("DirectoryListBox1");
  DirectoryListBox1_->setGeometry(7, 87, 234, 424);

  HilfeAnbinden(Label12_, QStringLiteral("Auswahl"),
                [this](const QString& thema) { emit HilfeGeklickt(thema); });
  // Changing the drive shows that drive's root; the tree reports every
  // change of its directory.
  connect(DriveComboBox1_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0)
      DirectoryListBox1_->SetzeVerzeichnis(
          DriveComboBox1_->itemData(index).toByteArray().toStdString());
  });
  connect(DirectoryListBox1_, &Verzeichnisliste::Geaendert, this, [this] {
    LaufwerkAnzeigen();
    emit Geaendert();
  });
  FuerZugangBenennen();
}

void Verzeichnisspalte::FuerZugangBenennen() {
  Benennen(this, QStringLiteral("1. Installationsverzeichnis auswählen"));
  // On Linux a combo box's accessible name is its value; its label comes
  // through the label relation, from a label that is not shown.
  Benennen(DriveComboBox1_, QStringLiteral("Laufwerk"));
  auto* laufwerk = new QLabel(QStringLiteral("Laufwerk"), this);
  laufwerk->setObjectName(QStringLiteral("LaufwerkBeschriftung"));
  laufwerk->hide();
  Beschriften(laufwerk, DriveComboBox1_);
  Benennen(DirectoryListBox1_, QStringLiteral("Verzeichnisse"),
           QStringLiteral("Ein Klick öffnet das Verzeichnis und lädt seine netzwerk.ini"));
  DirectoryListBox1_->setHeaderLabels({QStringLiteral("Verzeichnisse")});
  // F1 gives the help on the choice of a directory.
  for (QWidget* w : {static_cast<QWidget*>(DriveComboBox1_), Baum()})
    w->setProperty("hilfethema", QStringLiteral("Auswahl"));
}

void Verzeichnisspalte::paintEvent(QPaintEvent*) {
  // Painted, not the palette's window colour: the drive selector and the
  // tree keep the window's palette, which their frames are shaded from.
  QPainter(this).fillRect(rect(), kInfoGelb);
}

AnsiString Verzeichnisspalte::Verzeichnis() const { return DirectoryListBox1_->Verzeichnis(); }

void Verzeichnisspalte::SetzeVerzeichnis(const AnsiString& pfad) {
  DirectoryListBox1_->SetzeVerzeichnis(pfad);
}

void Verzeichnisspalte::Zeigen(const AnsiString& pfad) {
  {
    const QSignalBlocker stumm(DirectoryListBox1_);
    DirectoryListBox1_->SetzeVerzeichnis(pfad);
  }
  LaufwerkAnzeigen();
}

void Verzeichnisspalte::Aktualisieren() { DirectoryListBox1_->Aktualisieren(); }

QWidget* Verzeichnisspalte::Baum() const { return DirectoryListBox1_; }

std::vector<QWidget*> Verzeichnisspalte::Tabfolge() const {
  return {DriveComboBox1_, Label12_, DirectoryListBox1_};
}

void Verzeichnisspalte::LaufwerkAnzeigen() {
  std::vector<AnsiString> laufwerke;
  for (int i = 0; i < DriveComboBox1_->count(); ++i)
    laufwerke.push_back(DriveComboBox1_->itemData(i).toByteArray().toStdString());
  const int beste = LaufwerkVon(laufwerke, Verzeichnis());
  const QSignalBlocker stumm(DriveComboBox1_);
  DriveComboBox1_->setCurrentIndex(beste);
}
