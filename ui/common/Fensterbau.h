#pragma once
// Pieces the fixed-size tool windows are built from alike.

#include <QColor>
#include <QString>
#include <functional>

class LinkLabel;
class QDialog;
class QLabel;
class QPushButton;
class QWidget;
class UmbruchLabel;

// Names and titles `fenster` and gives it the frame of a fixed-size dialog:
// title bar with a close button, no resizing.
void FesterDialog(QDialog* fenster, const QString& name, const QString& titel);
// A plain area in `eltern` filled with `farbe` (a bar or band behind labels).
QWidget* Flaeche(QWidget* eltern, const QString& name, const QColor& farbe);
// The widget's own font, bold.
void Fett(QWidget* w);

// For `farbe` below: the text keeps the colour the window's palette gives it.
inline const QColor kPalettenfarbe;

// Names `l` and gives it plain `text` in `farbe`: names and paths are shown
// as they are, never read as markup.
void Beschriftung(QLabel* l, const char* name, const QString& text,
                  const QColor& farbe = Qt::black);
// Labels and buttons named `name` (their object name, which tests and
// assistive technology find), with plain text in `farbe`.
QLabel* Text(QWidget* eltern, const char* name, const QString& text,
             const QColor& farbe = Qt::black);
// A word-wrapped label, empty at first.
UmbruchLabel* Umbruch(QWidget* eltern, const char* name, const QColor& farbe = Qt::black);
// A centred Arial 15 px hint, hidden at first.
UmbruchLabel* Hinweis(QWidget* eltern, const char* name);
// A link reached by the keyboard like a button, underlined, bold unless not `fett`.
LinkLabel* Link(QWidget* eltern, const char* name, const QString& text, bool fett = true);
// The "Hilfe" link on its light blue ground.
LinkLabel* HilfeLink(QWidget* eltern, const char* name);
// Gives a "Hilfe" link its topic: a click calls `zeigen` with it,
// assistive technology hears which help it opens, and F1 on the link opens
// the same topic.
void HilfeAnbinden(LinkLabel* link, const QString& thema,
                   const std::function<void(const QString&)>& zeigen);
QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text, bool fett = false);
// A button of a dialog that Enter in a list or field never presses behind
// the user's back: only a click, Space, or Enter while it has the focus.
QPushButton* Dialogknopf(QWidget* eltern, const char* name, const QString& text);
