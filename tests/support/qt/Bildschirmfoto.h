#pragma once
// The picture tests' shared step: show a window and save what it shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <string>

// Shows `fenster` on top, lets it paint, and saves its picture as `datei`
// (the format by the ending); a failed save fails the test.
inline void FensterbildSpeichern(QWidget& fenster, const std::filesystem::path& datei) {
  fenster.show();
  fenster.raise();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  ASSERT_TRUE(fenster.grab().save(QString::fromStdString(datei.string()))) << datei;
}

// The picture `name` of the documentation, as `bilder`/`name`.png. Run on
// Windows (under Wine: scripts/test-windows-gui.sh), only the pictures the
// read-me shows of Windows are made, as `bilder`/windows-`windows`.png; the
// window is shown all the same.
inline void DokumentbildSpeichern(QWidget& fenster, const std::filesystem::path& bilder,
                                  const std::string& name, const char* windows = nullptr) {
#ifdef _WIN32
  (void)name;
  if (!windows) {
    fenster.show();
    return;
  }
  FensterbildSpeichern(fenster, bilder / ("windows-" + std::string(windows) + ".png"));
#else
  (void)windows;
  FensterbildSpeichern(fenster, bilder / (name + ".png"));
#endif
}
