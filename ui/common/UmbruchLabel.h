#pragma once
// A label whose text wraps at word boundaries and, where a word is longer
// than the line (a path, a long folder name), inside the word, so no text is
// ever cut off. QLabel's word wrap never breaks inside a word.
//
// text() stays exactly what was set; only the painting differs.

#include <QLabel>

class QPainter;

// Height the text of `label` needs at `breite` pixels (contents width).
int UmbruchHoehe(const QLabel& label, int breite);
// Paints the text of `label` into its contents rectangle, top-aligned, with
// its horizontal alignment, in the colour of its foreground role.
void UmbruchZeichnen(const QLabel& label, QPainter& painter);

// Marks `label` as painted by UmbruchZeichnen, so that a check of the
// layout measures its text wrapped as it is painted; and asks for the mark.
void ImWortUmbrechend(QLabel& label);
bool UmbrichtImWort(const QLabel& label);

class UmbruchLabel : public QLabel {
  Q_OBJECT
 public:
  explicit UmbruchLabel(QWidget* parent = nullptr);
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int w) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
