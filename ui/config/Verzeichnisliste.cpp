#include "ui/config/Verzeichnisliste.h"

#include <QHeaderView>
#include <QKeyEvent>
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

void Verzeichnisliste::Fuellen() {
  clear();
  // Asked of the style once: each request probes the icon themes.
  if (offen_.isNull()) {
    offen_ = style()->standardIcon(QStyle::SP_DirOpenIcon);
    zu_ = style()->standardIcon(QStyle::SP_DirClosedIcon);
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
