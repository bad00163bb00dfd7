#pragma once
// The picture tests' shared step: show a window and save what it shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <filesystem>

// Shows `fenster` on top, lets it paint, and saves its picture as `datei`
// (the format by the ending); a failed save fails the test.
inline void FensterbildSpeichern(QWidget& fenster, const std::filesystem::path& datei) {
  fenster.show();
  fenster.raise();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  ASSERT_TRUE(fenster.grab().save(QString::fromStdString(datei.string()))) << datei;
}
