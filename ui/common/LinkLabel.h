#pragma once
// A label used as a link: blue, hand cursor, reachable with Tab and activated
// with a click, Enter or Space, so the tool works without a mouse too.
// Assistive technology sees a link (role Link) named by its caption, with a
// press action that does what a click does; the accessible description says
// what it does.

#include <QLabel>

class LinkLabel : public QLabel {
  Q_OBJECT
 public:
  explicit LinkLabel(const QString& text, QWidget* parent = nullptr, bool unterstrichen = true,
                     bool fett = false);

  // Activates the link as a click would (nothing while disabled).
  void Druecken();
  // For a link that shows a value: its accessible name becomes "`feld`: value"
  // (just `feld` while the value is empty), so the value is heard with what
  // it is.
  void SetzeFeldname(const QString& feld) { feldname_ = feld; }
  const QString& Feldname() const { return feldname_; }

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QString feldname_;
};
