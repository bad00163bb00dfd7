/*
 * Measures and paints a label's text wrapped at word boundaries and inside words. The height query
 * and the painting share one layout routine, so both break the text into the same lines.
 * UmbruchLabel uses the pair for its heightForWidth and paintEvent, and the dynamic property set
 * by ImWortUmbrechend marks other labels painted the same way.
 */
#include "ui/common/UmbruchLabel.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace {

// Lays out every paragraph of `text` at `breite`; calls `zeile(layout, y)`
// for each laid-out paragraph and answers the total height.
template <typename Zeile>
int Umbrechen(const QLabel& label, int breite, Zeile zeile) {
  // Each '\n' starts its own QTextLayout. Lines are positioned relative to the start of their
  // paragraph, and the callback receives that paragraph's offset.
  const QStringList absaetze = label.text().split(QLatin1Char('\n'));
  QTextOption option(label.alignment() & Qt::AlignHorizontal_Mask);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  qreal y = 0;
  for (const QString& absatz : absaetze) {
    QTextLayout layout(absatz, label.font());
    layout.setTextOption(option);
    layout.beginLayout();
    const qreal anfang = y;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      // A width of zero or less is laid out as one pixel.
      line.setLineWidth(qMax(1, breite));
      line.setPosition(QPointF(0, y - anfang));
      y += line.height();
    }
    layout.endLayout();
    zeile(layout, anfang);
  }
  // The total is rounded up so that a fractional last line is not cut off: three lines of 14.4 px
  // give 43.2, which becomes 44.
  return static_cast<int>(std::ceil(y));
}

}  // namespace

int UmbruchHoehe(const QLabel& label, int breite) {
  // An empty text takes no height at all.
  if (label.text().isEmpty()) return 0;
  return Umbrechen(label, breite, [](QTextLayout&, qreal) {});
}

void UmbruchZeichnen(const QLabel& label, QPainter& painter) {
  const QRect r = label.contentsRect();
  // A disabled label takes its colour from the Disabled group of its palette.
  const QPalette::ColorGroup gruppe = label.isEnabled() ? QPalette::Normal : QPalette::Disabled;
  painter.setPen(label.palette().color(gruppe, label.foregroundRole()));
  painter.setFont(label.font());
  Umbrechen(label, r.width(), [&](QTextLayout& layout, qreal y) {
    layout.draw(&painter, QPointF(r.left(), r.top() + y));
  });
}

void ImWortUmbrechend(QLabel& label) { label.setProperty("umbruchImWort", true); }

bool UmbrichtImWort(const QLabel& label) { return label.property("umbruchImWort").toBool(); }

UmbruchLabel::UmbruchLabel(QWidget* parent) : QLabel(parent) {
  ImWortUmbrechend(*this);
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

int UmbruchLabel::heightForWidth(int w) const {
  const QMargins m = contentsMargins();
  // The contents margins are taken off the width that is wrapped and added back to the height.
  return UmbruchHoehe(*this, w - m.left() - m.right()) + m.top() + m.bottom();
}

void UmbruchLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  UmbruchZeichnen(*this, painter);
}
