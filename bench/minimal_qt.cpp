// The least a Qt Widgets program does to show a window with text: the
// yardstick the start-up of the tool is measured against
// (bench/start-messen.sh). It shows one window of the main window's size
// with one line of text, so that both load the text-rendering stack and
// paint a back buffer of the same size; everything else the tool shows
// (its controls, the directory tree, the status of the student data) is
// what it is measured for.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget fenster;
  fenster.setFixedSize(796, 586);
  fenster.setWindowTitle(QStringLiteral("Minimal"));
  auto* layout = new QVBoxLayout(&fenster);
  layout->addWidget(new QLabel(QStringLiteral("Schülerdaten für das Lernprogramm"), &fenster));
  fenster.show();
  return app.exec();
}
