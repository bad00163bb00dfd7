// Long work on a worker thread: quick work is as good as a direct call, slow
// work keeps the window's thread turning, holds back input, shows what it is
// doing and stops between entries when asked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/qt/Fortschrittsdialog.h"
#include "ui/common/Hintergrundarbeit.h"

using namespace std::chrono_literals;

namespace {

QProgressDialog* Dialog() { return SichtbarerFortschrittsdialog(); }

class Hintergrundarbeit : public ::testing::Test {
 protected:
  void TearDown() override { FortschrittAnzeigenNach(vorher_); }
  std::chrono::milliseconds vorher_ = FortschrittAnzeigenNach(500ms);
};

TEST_F(Hintergrundarbeit, QuickWorkAnswersOnAnotherThreadAndPassesItsExceptionOn) {
  const auto fenster = std::this_thread::get_id();
  const auto arbeiter =
      ImHintergrund(nullptr, "Zählen", [](Fortschritt&) { return std::this_thread::get_id(); });
  EXPECT_NE(arbeiter, fenster);
  EXPECT_EQ(Dialog(), nullptr);

  EXPECT_THROW(HintergrundAusfuehren(nullptr, "Zählen",
                                     [](Fortschritt&) { throw std::runtime_error("weg"); }),
               std::runtime_error);
}

// Three entries, the second waits until the test lets it go: meanwhile the
// window's timers run, the dialog shows the entry and the count, a key for
// the window is held back, and Abbrechen stops the work after the entry in
// hand, so the third is never begun.
TEST_F(Hintergrundarbeit, SlowWorkShowsProgressHoldsInputAndStopsBetweenEntries) {
  FortschrittAnzeigenNach(0ms);
  QLineEdit eingabe;
  eingabe.show();
  std::promise<void> weiter;
  auto freigabe = weiter.get_future().share();

  int takte = 0;
  QTimer zaehler;
  QObject::connect(&zaehler, &QTimer::timeout, [&] { ++takte; });
  zaehler.start(10);

  QString beschriftung;
  bool gedrueckt = false;
  QTimer pruefer;
  QObject::connect(&pruefer, &QTimer::timeout, [&] {
    QProgressDialog* dialog = Dialog();
    if (gedrueckt || !dialog || !dialog->labelText().contains("1 von 3")) return;
    gedrueckt = true;
    beschriftung = dialog->labelText();
    QTest::keyClick(&eingabe, Qt::Key_X);
    dialog->findChild<QPushButton*>()->click();
    weiter.set_value();
  });
  pruefer.start(20);

  const int erledigt = ImHintergrund(&eingabe, "Schüler anlegen", [&](Fortschritt& f) {
    int n = 0;
    for (const char* name : {"Anna", "Ben", "Cem"}) {
      if (SollAufhoeren(&f)) break;
      FortschrittMelden(&f, n, 3, name);
      if (n == 1) freigabe.wait();
      ++n;
    }
    return n;
  });

  EXPECT_TRUE(gedrueckt);
  EXPECT_EQ(erledigt, 2);
  EXPECT_GT(takte, 0);
  EXPECT_TRUE(beschriftung.startsWith("Schüler anlegen\nBen\n1 von 3"))
      << beschriftung.toStdString();
  EXPECT_EQ(eingabe.text(), "");
  EXPECT_EQ(Dialog(), nullptr);
}

}  // namespace

// Work whose answer a window shows when it arrives: quick work is shown
// at once and only once; slow work leaves the window's thread free, and an
// answer that comes after a newer start is dropped.
TEST_F(Hintergrundarbeit, OrderedWorkShowsQuickAnswersAtOnceAndDropsStaleOnes) {
  QObject fenster;
  std::vector<std::string> gezeigt;
  Hintergrundauftrag auftrag(&fenster);
  const auto antwort = [&](std::string was) {
    return [&gezeigt, was](const Fortschritt&) -> Hintergrundauftrag::Anzeige {
      return [&gezeigt, was] { gezeigt.push_back(was); };
    };
  };

  // Over within the moment, it is shown before Starten returns (a machine
  // too busy for the moment shows it from Abwarten); the answer the worker
  // posted as well finds it shown.
  if (!auftrag.Starten(antwort("schnell"))) auftrag.Abwarten();
  EXPECT_FALSE(auftrag.Laeuft());
  EXPECT_EQ(gezeigt, (std::vector<std::string>{"schnell"}));
  auftrag.Anhalten();
  QCoreApplication::processEvents();
  EXPECT_EQ(gezeigt, (std::vector<std::string>{"schnell"}));

  // Not waited for: "alt" ends and posts its answer; the newer start "neu"
  // waits on the worker until the test lets it go, and the window's thread
  // meanwhile delivers the answer of "alt", which must not show.
  EXPECT_FALSE(auftrag.Starten(antwort("alt"), false));
  std::promise<void> weiter;
  std::shared_future<void> freigabe = weiter.get_future().share();
  EXPECT_FALSE(auftrag.Starten(
      [&gezeigt, freigabe](const Fortschritt&) -> Hintergrundauftrag::Anzeige {
        freigabe.wait();
        return [&gezeigt] { gezeigt.push_back("neu"); };
      },
      false));
  QCoreApplication::processEvents();
  EXPECT_TRUE(auftrag.Laeuft());
  EXPECT_EQ(gezeigt, (std::vector<std::string>{"schnell"}));
  weiter.set_value();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !auftrag.Laeuft(); }));
  EXPECT_EQ(gezeigt, (std::vector<std::string>{"schnell", "neu"}));

  // Stopped, the work sees it between entries and its answer never shows.
  EXPECT_FALSE(auftrag.Starten(
      [&gezeigt](const Fortschritt& halt) -> Hintergrundauftrag::Anzeige {
        while (!halt.Abgebrochen()) std::this_thread::yield();
        return [&gezeigt] { gezeigt.push_back("angehalten"); };
      },
      false));
  auftrag.Anhalten();
  QCoreApplication::processEvents();
  auftrag.Abwarten();
  EXPECT_FALSE(auftrag.Laeuft());
  EXPECT_EQ(gezeigt, (std::vector<std::string>{"schnell", "neu"}));
}
