#pragma once
// How the main window's panels place their controls: single-line labels
// take the width their text needs, links get room for their focus frame,
// word-wrapped labels the height their text needs.

#include <QLabel>
#include <algorithm>

#include "ui/common/LinkLabel.h"
#include "ui/common/UmbruchLabel.h"

namespace feldanordnung {

// `w` at (x, y); a width or height below 0 is the one its text needs.
inline void Setzen(QWidget* w, int x, int y, int b = -1, int h = -1) {
  const QSize s = w->sizeHint();
  w->setGeometry(x, y, b < 0 ? s.width() : b, h < 0 ? s.height() : h);
}

// A link at (x, y), moved left so that it ends before `rand`.
inline void LinkSetzen(LinkLabel* l, int x, int y, int rand) {
  const int b = l->sizeHint().width() + 4;
  Setzen(l, std::min(x, rand - b), y, b, l->sizeHint().height() + 2);
}

// A "Hilfe" box at (x, y), or ending at x when `rechts`.
inline void HilfeSetzen(LinkLabel* l, int x, int y, bool rechts) {
  const int b = l->sizeHint().width() + 10;
  Setzen(l, rechts ? x - b : x, y, b, 15);
}

// The height the text of `l` needs at `breite`; 0 while it is hidden.
inline int Bedarf(const QLabel* l, int breite) {
  return l->isHidden() ? 0 : UmbruchHoehe(*l, breite);
}

}  // namespace feldanordnung
