#pragma once
// What assistive technology and the keyboard need of the windows: names and
// descriptions, values tied to the labels that name them, and F1 for the
// help on the area that has the focus.

#include <QString>
#include <functional>

class QLabel;
class QWidget;

// "Hilfe zum Thema „<heading of the topic>“" for a help link on `thema`.
QString HilfeBeschreibung(const QString& thema);

// Names `w` for assistive technology; `beschreibung` says what it does.
void Benennen(QWidget* w, const QString& name, const QString& beschreibung = QString());

// Ties the value shown in `wert` to the label `schluessel` that names it
// (a screen reader announces the value as labelled by it).
void Beschriften(QLabel* schluessel, QWidget* wert);

// F1 anywhere in `fenster` calls `hilfe` with the widget that has the focus
// (nullptr when none has).
void F1Hilfe(QWidget* fenster, std::function<void(QWidget* fokus)> hilfe);
