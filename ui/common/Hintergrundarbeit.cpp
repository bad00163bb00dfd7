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

// The dialog, made when it is first due and then refreshed from the work's
// last report on each turn.
class Fortschrittsdialog {
 public:
  Fortschrittsdialog(QWidget* fenster, const QString& titel, Fortschritt& fortschritt,
                     Eingabesperre& sperre)
      : fenster_(fenster), titel_(titel), fortschritt_(fortschritt), sperre_(sperre) {}

  void Zeigen() {
    if (!dialog_) Anlegen();
    const auto stand = fortschritt_.Stand();
    // A total of 0 makes the bar a busy indicator until the total is known.
    dialog_->setMaximum(Begrenzt(stand.gesamt));
    dialog_->setValue(Begrenzt(std::min(stand.erledigt, stand.gesamt)));
    dialog_->setLabelText(Beschriftung(titel_, stand, fortschritt_.Abgebrochen()));
    if (!dialog_->isVisible()) dialog_->show();
  }

 private:
  void Anlegen() {
    dialog_ = std::make_unique<QProgressDialog>(fenster_);
    dialog_->setObjectName(kFortschrittsdialog);
    dialog_->setWindowTitle(titel_);
    dialog_->setCancelButtonText(VonUtf8(Meldung(T::Abbrechen)));
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    dialog_->setMinimumWidth(420);
    dialog_->setWindowModality(Qt::ApplicationModal);
    QObject::connect(dialog_.get(), &QProgressDialog::canceled,
                     [this] { fortschritt_.Abbrechen(); });
    sperre_.Erlauben(dialog_.get());
  }

  QWidget* fenster_;
  const QString& titel_;
  Fortschritt& fortschritt_;
  Eingabesperre& sperre_;
  std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace

std::chrono::milliseconds FortschrittAnzeigenNach(std::chrono::milliseconds nach) {
  return std::exchange(anzeigenNach, nach);
}

std::chrono::milliseconds FortschrittAnzeigenNach() { return anzeigenNach; }

std::chrono::milliseconds StillWarten() { return std::min(kStillWarten, anzeigenNach); }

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

  const auto still = StillWarten();
  bool schonFertig;
  {
    std::unique_lock<std::mutex> sperre(mutex);
    schonFertig = fertigSignal.wait_for(sperre, still, [&] { return fertig; });
  }
  if (!schonFertig) {
    Eingabesperre eingabesperre;
    Fortschrittsdialog dialog(fenster, titel, fortschritt, eingabesperre);
    QElapsedTimer uhr;
    uhr.start();
    QTimer takt;
    takt.setInterval(50);
    QObject::connect(&takt, &QTimer::timeout, [&] {
      if (uhr.elapsed() + still.count() >= anzeigenNach.count()) dialog.Zeigen();
    });
    takt.start();
    // The quit the worker posts waits in the queue if it came before exec.
    schleife.exec();
  }
  arbeiter.join();
  if (fehler) std::rethrow_exception(fehler);
}

struct Hintergrundauftrag::Lauf {
  Fortschritt halt;
  std::mutex mutex;
  std::condition_variable fertigSignal;
  bool fertig = false;
  Anzeige anzeige;
};

bool Hintergrundauftrag::Starten(std::function<Anzeige(const Fortschritt&)> arbeit, bool warten) {
  Anhalten();
  auto lauf = std::make_shared<Lauf>();
  lauf_ = lauf;
  arbeiter_ = std::thread([this, lauf, arbeit = std::move(arbeit)] {
    Anzeige anzeige = arbeit(lauf->halt);
    {
      std::lock_guard<std::mutex> sperre(lauf->mutex);
      lauf->anzeige = std::move(anzeige);
      lauf->fertig = true;
    }
    lauf->fertigSignal.notify_all();
    // To the window's thread, which drops it when it was shown already, or
    // stopped, or a newer start came first (Zeigen).
    QMetaObject::invokeMethod(
        fenster_, [this, lauf] { Zeigen(lauf); }, Qt::QueuedConnection);
  });
  if (!warten) return false;
  {
    std::unique_lock<std::mutex> sperre(lauf->mutex);
    if (!lauf->fertigSignal.wait_for(sperre, StillWarten(), [&] { return lauf->fertig; }))
      return false;
  }
  Zeigen(lauf);
  return true;
}

void Hintergrundauftrag::Zeigen(const std::shared_ptr<Lauf>& lauf) {
  // Shown already, or a newer start came first.
  if (lauf != lauf_) return;
  lauf_.reset();
  if (lauf->anzeige) lauf->anzeige();
}

void Hintergrundauftrag::Anhalten() {
  if (lauf_) lauf_->halt.Abbrechen();
  if (arbeiter_.joinable()) arbeiter_.join();
  lauf_.reset();
}

void Hintergrundauftrag::Abwarten() {
  if (arbeiter_.joinable()) arbeiter_.join();
  // The answer posted meanwhile finds itself shown already.
  if (lauf_) Zeigen(std::shared_ptr<Lauf>(lauf_));
}
