#pragma once
// A window's reading on a worker thread whose answer may come after the
// window has moved on. The window asks and waits a moment: a local disk
// answers within it, and the answer is used at once, exactly as after a
// direct call. Otherwise the window goes on answering the user, and the
// answer follows on the window's thread, unless a newer question (or
// Verwerfen) came first: then it is dropped, so a slow answer never
// overwrites a newer one.

#include <QMetaObject>
#include <QObject>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "ui/common/Hintergrundarbeit.h"

class Nachlesen {
 public:
  // The answers go to `empfaenger`'s thread; it must outlive this.
  explicit Nachlesen(QObject* empfaenger) : empfaenger_(empfaenger) {}
  // Waits for readings still running: they may use the platform.
  ~Nachlesen() {
    for (Lauf& lauf : laeufe_) lauf.faden.join();
  }
  Nachlesen(const Nachlesen&) = delete;
  Nachlesen& operator=(const Nachlesen&) = delete;

  // Runs `lesen()` on a worker thread. `lesen` must touch no widget. When it
  // answers within the moment (StillWarten), `fertig(answer)` runs before
  // this returns, and the result is true; otherwise false, and `fertig`
  // runs later on the window's thread if no newer question came meanwhile.
  template <typename Lesen, typename Fertig>
  bool Fragen(Lesen lesen, Fertig fertig) {
    using Antwort = std::invoke_result_t<Lesen&>;
    Aufraeumen();
    const unsigned stand = ++stand_;
    offen_ = true;
    auto zustand = std::make_shared<Zustand<Antwort>>();
    auto zustellen = [this, zustand, stand, fertig = std::move(fertig)]() mutable {
      if (zustand->abgeholt) return;
      zustand->abgeholt = true;
      if (stand != stand_) return;
      offen_ = false;
      fertig(std::move(*zustand->antwort));
    };
    auto erledigt = std::make_shared<std::atomic<bool>>(false);
    std::thread faden([zustand, erledigt, lesen = std::move(lesen), zustellen,
                       empfaenger = empfaenger_]() mutable {
      Antwort antwort = lesen();
      {
        std::lock_guard<std::mutex> sperre(zustand->mutex);
        zustand->antwort.emplace(std::move(antwort));
      }
      zustand->da.notify_all();
      // When the window took the answer already, this arrives and does nothing.
      QMetaObject::invokeMethod(empfaenger, std::move(zustellen), Qt::QueuedConnection);
      erledigt->store(true);
    });
    laeufe_.push_back({std::move(faden), erledigt});
    bool schonDa;
    {
      std::unique_lock<std::mutex> sperre(zustand->mutex);
      schonDa =
          zustand->da.wait_for(sperre, StillWarten(), [&] { return zustand->antwort.has_value(); });
    }
    if (!schonDa) return false;
    zustellen();
    return true;
  }

  // Drops the answer still to come.
  void Verwerfen() {
    ++stand_;
    offen_ = false;
  }
  // True while the answer of the last question has not come (nor was dropped).
  bool Offen() const { return offen_; }
  // True while a worker still reads, also one whose answer will be dropped;
  // once false, every answer is on its way to the window's thread.
  bool Laeuft() const {
    return std::any_of(laeufe_.begin(), laeufe_.end(),
                       [](const Lauf& l) { return !l.erledigt->load(); });
  }

 private:
  template <typename Antwort>
  struct Zustand {
    std::mutex mutex;
    std::condition_variable da;
    std::optional<Antwort> antwort;
    bool abgeholt = false;  // only on the window's thread
  };
  struct Lauf {
    std::thread faden;
    std::shared_ptr<std::atomic<bool>> erledigt;
  };
  // Joins the workers that are done.
  void Aufraeumen() {
    auto fertig = std::stable_partition(laeufe_.begin(), laeufe_.end(),
                                        [](const Lauf& l) { return !l.erledigt->load(); });
    for (auto l = fertig; l != laeufe_.end(); ++l) l->faden.join();
    laeufe_.erase(fertig, laeufe_.end());
  }

  QObject* empfaenger_;
  unsigned stand_ = 0;
  bool offen_ = false;
  std::vector<Lauf> laeufe_;
};
