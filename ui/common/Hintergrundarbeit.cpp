#include "ui/common/Hintergrundarbeit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "common/Meldungen.h"
#include "ui/common/Texte.h"

namespace {

std::chrono::milliseconds anzeigenNach{500};

// How long the window's thread simply waits before it runs the event loop:
// shorter than a person notices, longer than work on a local disk takes.
constexpr std::chrono::milliseconds kStillWarten{40};

// Holds back every input to the program's windows except the progress
// dialog's, while the work runs; painting, timers and the window manager's
// moving go on.
class Eingabesperre : public QObject {
 public:
  Eingabesperre() { qApp->installEventFilter(this); }
  ~Eingabesperre() override { qApp->removeEventFilter(this); }
  void Erlauben(QWidget* dialog) { dialog_ = dialog; }

 protected:
  bool eventFilter(QObject* ziel, QEvent* ereignis) override {
    if (!Eingabe(ereignis->type())) return false;
    auto* widget = qobject_cast<QWidget*>(ziel);
    if (widget && dialog_ && widget->window() == dialog_) return false;
    if (ereignis->type() == QEvent::Close) ereignis->ignore();
    return true;
  }

 private:
  static bool Eingabe(QEvent::Type art) {
    switch (art) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::ContextMenu:
      case QEvent::Close:
        return true;
      default:
        return false;
    }
  }
  QPointer<QWidget> dialog_;
};

QString Beschriftung(const QString& titel, const Fortschrittsstand& stand, bool abbrechen) {
  QString text = titel;
  if (!stand.was.empty()) text += QStringLiteral("\n") + VonAnsi(stand.was);
  if (stand.gesamt > 0)
    text += QStringLiteral("\n") +
            VonAnsi(MeldungAnsi(T::FortschrittZaehler,
                                {std::to_string(stand.erledigt), std::to_string(stand.gesamt)}));
  if (abbrechen) text += QStringLiteral("\n") + VonUtf8(Meldung(T::WirdAbgebrochen));
  return text;
}

int Begrenzt(std::size_t n) { return n > 0x7fffffff ? 0x7fffffff : static_cast<int>(n); }

}  // namespace

std::chrono::milliseconds FortschrittAnzeigenNach(std::chrono::milliseconds nach) {
  return std::exchange(anzeigenNach, nach);
}

void HintergrundAusfuehren(QWidget* fenster, const QString& titel,
                           const std::function<void(Fortschritt&)>& arbeit) {
  Fortschritt fortschritt;
  std::exception_ptr fehler;
  std::mutex mutex;
  std::condition_variable fertigSignal;
  bool fertig = false;
  QEventLoop schleife;

  std::thread arbeiter([&] {
    try {
      arbeit(fortschritt);
    } catch (...) {
      fehler = std::current_exception();
    }
    {
      std::lock_guard<std::mutex> sperre(mutex);
      fertig = true;
    }
    fertigSignal.notify_all();
    QMetaObject::invokeMethod(&schleife, "quit", Qt::QueuedConnection);
  });

  const auto still = std::min(kStillWarten, anzeigenNach);
  bool schonFertig;
  {
    std::unique_lock<std::mutex> sperre(mutex);
    schonFertig = fertigSignal.wait_for(sperre, still, [&] { return fertig; });
  }
  if (!schonFertig) {
    Eingabesperre eingabesperre;
    std::unique_ptr<QProgressDialog> dialog;
    QElapsedTimer uhr;
    uhr.start();
    QTimer takt;
    takt.setInterval(50);
    QObject::connect(&takt, &QTimer::timeout, [&] {
      if (!dialog && uhr.elapsed() + still.count() >= anzeigenNach.count()) {
        dialog = std::make_unique<QProgressDialog>(fenster);
        dialog->setObjectName(kFortschrittsdialog);
        dialog->setWindowTitle(titel);
        dialog->setCancelButtonText(VonUtf8(Meldung(T::Abbrechen)));
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        dialog->setMinimumDuration(0);
        dialog->setMinimumWidth(420);
        dialog->setWindowModality(Qt::ApplicationModal);
        QObject::connect(dialog.get(), &QProgressDialog::canceled,
                         [&] { fortschritt.Abbrechen(); });
        eingabesperre.Erlauben(dialog.get());
      }
      if (!dialog) return;
      const auto stand = fortschritt.Stand();
      // A total of 0 makes the bar a busy indicator until the total is known.
      dialog->setMaximum(Begrenzt(stand.gesamt));
      dialog->setValue(Begrenzt(std::min(stand.erledigt, stand.gesamt)));
      dialog->setLabelText(Beschriftung(titel, stand, fortschritt.Abgebrochen()));
      if (!dialog->isVisible()) dialog->show();
    });
    takt.start();
    // The quit the worker posts waits in the queue if it came before exec.
    schleife.exec();
  }
  arbeiter.join();
  if (fehler) std::rethrow_exception(fehler);
}
