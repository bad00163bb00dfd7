/*
 * Makes a QLabel work as a link for mouse, keyboard and assistive technology. A mouse release,
 * Enter, Return or Space, and the accessible press action all go through Druecken, which emits
 * clicked only while the link is enabled. The first link constructed installs a factory that gives
 * every LinkLabel a ZugaenglicherLink. That interface names the link by its caption as plain text,
 * prefixed by Feldname when one is set.
 */
#include "ui/common/LinkLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextDocument>

namespace {

// What a screen reader needs of a link: the role, the caption as its name
// (plain text, whatever markup the label shows) and a press action.
class ZugaenglicherLink : public QAccessibleWidget {
 public:
  explicit ZugaenglicherLink(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

  QString text(QAccessible::Text t) const override {
    const auto* link = static_cast<const LinkLabel*>(widget());
    // An explicit accessibleName takes precedence. Otherwise Feldname "Klasse" with caption
    // "<b>5a</b>" gives "Klasse: 5a", and an empty caption gives just "Klasse".
    if (t == QAccessible::Name && link->accessibleName().isEmpty()) {
      QString text = link->text();
      if (link->textFormat() != Qt::PlainText) {
        QTextDocument dokument;
        dokument.setHtml(text);
        text = dokument.toPlainText();
      }
      if (link->Feldname().isEmpty()) return text;
      return text.isEmpty() ? link->Feldname() : link->Feldname() + QStringLiteral(": ") + text;
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.linked = true;
    return s;
  }

  QStringList actionNames() const override {
    QStringList namen = QAccessibleWidget::actionNames();
    // The press action is offered only while enabled, matching Druecken, which ignores disabled
    // links.
    if (widget()->isEnabled()) namen.prepend(pressAction());
    return namen;
  }

  void doAction(const QString& name) override {
    if (name == pressAction())
      static_cast<LinkLabel*>(widget())->Druecken();
    else
      QAccessibleWidget::doAction(name);
  }
};

QAccessibleInterface* LinkFabrik(const QString& klasse, QObject* objekt) {
  if (auto* link = qobject_cast<LinkLabel*>(objekt); link && klasse == QLatin1String("LinkLabel"))
    return new ZugaenglicherLink(link);
  // Returning nullptr leaves the object to other factories and Qt's defaults.
  return nullptr;
}

}  // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent, bool unterstrichen, bool fett)
    : QLabel(text, parent) {
  // The function-local static runs installFactory exactly once, however many links are built.
  static const bool fabrik = (QAccessible::installFactory(LinkFabrik), true);
  (void)fabrik;
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  QFont f = font();
  f.setUnderline(unterstrichen);
  f.setBold(fett);
  setFont(f);
  QPalette p = palette();
  p.setColor(QPalette::WindowText, QColor(0, 0, 255));
  setPalette(p);
}

void LinkLabel::Druecken() {
  if (isEnabled()) emit clicked();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Only a left-button release still inside the label counts, so dragging off the link cancels the
  // click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Druecken();
  QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  if (isEnabled() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                      event->key() == Qt::Key_Space)) {
    Druecken();
    return;
  }
  QLabel::keyPressEvent(event);
}

void LinkLabel::focusInEvent(QFocusEvent* event) {
  // The box frame is the visible focus marker; focusOutEvent removes it again.
  setFrameStyle(QFrame::Box | QFrame::Plain);
  QLabel::focusInEvent(event);
}

void LinkLabel::focusOutEvent(QFocusEvent* event) {
  setFrameStyle(QFrame::NoFrame);
  QLabel::focusOutEvent(event);
}
