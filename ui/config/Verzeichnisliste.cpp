#include "ui/config/Verzeichnisliste.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/common/Texte.h"

namespace {

AnsiString Elternverzeichnis(const AnsiString& pfad) {
  const std::size_t pos = pfad.find_last_of(kTrenner);
  if (pos == AnsiString::npos || pos == 0) return AnsiString(1, kTrenner);
  return pfad.substr(0, pos);
}

// The names between the separators of `pfad`, empty ones left out.
std::vector<AnsiString> Bestandteile(const AnsiString& pfad) {
  std::vector<AnsiString> teile;
  std::size_t anfang = 0;
  while (anfang < pfad.size()) {
    std::size_t ende = pfad.find(kTrenner, anfang);
    if (ende == AnsiString::npos) ende = pfad.size();
    if (ende > anfang) teile.push_back(pfad.substr(anfang, ende - anfang));
    anfang = ende + 1;
  }
  return teile;
}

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

AnsiString Verzeichnisliste::Normalisiert(const AnsiString& pfad, const AnsiString& basis) {
  AnsiString voll = pfad;
  if (voll.empty() || voll.front() != kTrenner) voll = MitTrenner(basis) + voll;
  std::vector<AnsiString> teile;
  for (AnsiString& teil : Bestandteile(voll)) {
    if (teil == "..") {
      if (!teile.empty()) teile.pop_back();
    } else if (teil != ".") {
      teile.push_back(std::move(teil));
    }
  }
  AnsiString ergebnis;
  for (const AnsiString& teil : teile) ergebnis += kTrenner + teil;
  return ergebnis.empty() ? AnsiString(1, kTrenner) : ergebnis;
}

void Verzeichnisliste::SetzeVerzeichnis(const AnsiString& pfad) {
  AnsiString neu = Normalisiert(pfad, platform_.AktuellesVerzeichnis());
  while (neu.size() > 1 && !platform_.VerzeichnisExistiert(neu)) neu = Elternverzeichnis(neu);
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
  const QIcon offen = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon zu = style()->standardIcon(QStyle::SP_DirClosedIcon);
  auto neuerEintrag = [](QTreeWidgetItem* eintrag, const AnsiString& name, const AnsiString& pfad,
                         const QIcon& symbol) {
    eintrag->setText(0, VonAnsi(name));
    eintrag->setIcon(0, symbol);
    eintrag->setData(0, Qt::UserRole, QByteArray::fromStdString(pfad));
    return eintrag;
  };

  // The chain from the root down to the current directory.
  QTreeWidgetItem* aktuell = neuerEintrag(new QTreeWidgetItem(this), AnsiString(1, kTrenner),
                                          AnsiString(1, kTrenner), offen);
  AnsiString pfad;
  for (const AnsiString& name : Bestandteile(verzeichnis_)) {
    pfad += kTrenner + name;
    aktuell = neuerEintrag(new QTreeWidgetItem(aktuell), name, pfad, offen);
  }

  // The sub-directories of the current one.
  std::vector<AnsiString> namen;
  platform_.Auflisten(verzeichnis_, [&](const Verzeichniseintrag& e) {
    if (e.verzeichnis && !e.versteckt) namen.push_back(e.name);
  });
  std::sort(namen.begin(), namen.end(), [](const AnsiString& a, const AnsiString& b) {
    const int vergleich = VergleichOhneFall(a, b);
    return vergleich != 0 ? vergleich < 0 : a < b;
  });
  for (const AnsiString& name : namen)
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
