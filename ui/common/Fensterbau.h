#pragma once
// Pieces the fixed-size tool windows are built from alike.

#include <QColor>
#include <QString>

class QDialog;
class QWidget;

// Names and titles `fenster` and gives it the frame of a fixed-size dialog:
// title bar with a close button, no resizing.
void FesterDialog(QDialog* fenster, const QString& name, const QString& titel);
// A plain area in `eltern` filled with `farbe` (a bar or band behind labels).
QWidget* Flaeche(QWidget* eltern, const QString& name, const QColor& farbe);
// The widget's own font, bold.
void Fett(QWidget* w);
