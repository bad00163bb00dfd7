#pragma once
// A label used as a link: blue, hand cursor, reachable with Tab and activated
// with a click, Enter or Space, so the tool works without a mouse too.

#include <QLabel>

class LinkLabel : public QLabel {
  Q_OBJECT
 public:
  explicit LinkLabel(const QString& text, QWidget* parent = nullptr, bool unterstrichen = true,
                     bool fett = false);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};
