#pragma once
// The help window: one topic (a heading and its paragraphs from the
// catalogue) at a time, links to the general topics, printing.

#include <QDialog>
#include <QString>

class Fensterdienste;
class QPlainTextEdit;

class TLiesmich : public QDialog {
  Q_OBJECT
 public:
  explicit TLiesmich(Fensterdienste& dienste, QWidget* parent = nullptr);

  // Replaces text and caption by the topic `was` (exact name, e.g.
  // "Schülerdateien"); an unknown name leaves the text empty and the caption.
  void Lade(const QString& was);
  // (further members: the implementer's)
};
