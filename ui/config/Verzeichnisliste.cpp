#include "ui/config/Verzeichnisliste.h"

#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QPixmap>
#include <QStyle>
#include <QTreeWidgetItemIterator>

#include "config/Verzeichnisse.h"
#include "ui/common/Texte.h"

namespace {

AnsiString PfadVon(const QTreeWidgetItem* eintrag) {
  return eintrag->data(0, Qt::UserRole).toByteArray().toStdString();
}

}  // namespace

Verzeichnisliste::Verzeichnisliste(Platform& platform, QWidget* parent)
    : QTreeWidget(parent), platform_(platform) {
  setColumnCount(1);
  setHeaderHidden(true);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setIndentation(10);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  header()->setStretchLastSection(false);
  connect(this, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* eintrag, int) { Oeffne(eintrag); });
}

void Verzeichnisliste::SetzeVerzeichnis(const AnsiString& pfad) {
  const AnsiString neu = VorhandenesVerzeichnis(platform_, pfad);
  const bool geaendert = neu != verzeichnis_;
  verzeichnis_ = neu;
  Fuellen();
  if (geaendert) emit Geaendert();
}

void Verzeichnisliste::Aktualisieren() { SetzeVerzeichnis(verzeichnis_); }

void Verzeichnisliste::Oeffne(QTreeWidgetItem* eintrag) {
  if (!eintrag) return;
  const AnsiString pfad = PfadVon(eintrag);
  if (pfad != verzeichnis_) SetzeVerzeichnis(pfad);
}

QTreeWidgetItem* Verzeichnisliste::Eintrag(const AnsiString& pfad) const {
  for (QTreeWidgetItemIterator it(const_cast<Verzeichnisliste*>(this)); *it; ++it)
    if (PfadVon(*it) == pfad) return *it;
  return nullptr;
}

QIcon Verzeichnisliste::Ordnersymbol(QStyle::StandardPixmap art, const char* thema,
                                     const char* datei) const {
  // Where no desktop icon theme is chosen (none, or only the fallback
  // "hicolor", which holds no folder icons) or it has no folder icon, the
  // style draws its own 16-pixel picture. The style would first search the
  // fallback theme's folders (a fifth of the start-up) and then load its
  // picture without naming the format, which loads every image-format
  // plug-in. Read as PNG outright it is the same picture.
  const QString themenname = QIcon::themeName();
  const bool eigenesBild = style()->name() == QLatin1String("fusion") &&
                           (themenname.isEmpty() || themenname == QLatin1String("hicolor") ||
                            QIcon::fromTheme(QLatin1String(thema)).isNull());
  if (eigenesBild) {
    QImageReader leser(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-16.png")
                           .arg(QLatin1String(datei)),
                       "png");
    leser.setAutoDetectImageFormat(false);
    const QImage bild = leser.read();
    if (!bild.isNull()) return QIcon(QPixmap::fromImage(bild));
  }
  return style()->standardIcon(art);
}

void Verzeichnisliste::Fuellen() {
  clear();
  // Asked of the style once: each request probes the icon themes.
  if (offen_.isNull()) {
    offen_ = Ordnersymbol(QStyle::SP_DirOpenIcon, "folder-open", "diropen");
    zu_ = Ordnersymbol(QStyle::SP_DirClosedIcon, "folder", "dirclosed");
  }
  const QIcon& offen = offen_;
  const QIcon& zu = zu_;
  auto neuerEintrag = [](QTreeWidgetItem* eintrag, const AnsiString& name, const AnsiString& pfad,
                         const QIcon& symbol) {
    eintrag->setText(0, VonAnsi(name));
    eintrag->setIcon(0, symbol);
    eintrag->setData(0, Qt::UserRole, QByteArray::fromStdString(pfad));
    return eintrag;
  };

  // The chain from the root down to the current directory, then its
  // sub-directories.
  QTreeWidgetItem* aktuell = nullptr;
  for (const Kettenglied& glied : Verzeichniskette(verzeichnis_)) {
    aktuell = neuerEintrag(aktuell ? new QTreeWidgetItem(aktuell) : new QTreeWidgetItem(this),
                           glied.name, glied.pfad, offen);
  }
  for (const AnsiString& name : Unterverzeichnisse(platform_, verzeichnis_))
    neuerEintrag(new QTreeWidgetItem(aktuell), name, MitTrenner(verzeichnis_) + name, zu);

  expandAll();
  setCurrentItem(aktuell);
  scrollToItem(aktuell);
}

void Verzeichnisliste::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Oeffne(currentItem());
    return;
  }
  QTreeWidget::keyPressEvent(event);
}
