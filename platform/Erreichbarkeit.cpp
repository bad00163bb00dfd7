#include "platform/Erreichbarkeit.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace {

struct Blick {
  bool fertig = false;
  Erreichbarkeit antwort = Erreichbarkeit::fehlt;
};

// The look itself. A platform that bounds its own wait on a network path
// (Windows) answers KeineAntwort for the entry, where a bare "no directory"
// would have the caller list the folder and wait again.
Erreichbarkeit Nachsehen(Platform& platform, const AnsiString& pfad) {
  Eintragsdaten daten;
  if (platform.EintragAbfragen(pfad, daten).Ist(Fehlerart::KeineAntwort))
    return Erreichbarkeit::antwortetNicht;
  return platform.VerzeichnisExistiert(pfad) ? Erreichbarkeit::vorhanden : Erreichbarkeit::fehlt;
}

// The looks running, by path; one lock and one signal for all of them (there
// are at most a few).
struct Laufende {
  std::mutex m;
  std::condition_variable geaendert;
  std::map<AnsiString, std::shared_ptr<Blick>> blicke;
};

Laufende& Alle() {
  static Laufende* const alle = new Laufende;  // outlives threads still running at exit
  return *alle;
}

}  // namespace

Erreichbarkeit VerzeichnisErreichbar(Platform& platform, const AnsiString& pfad,
                                     std::chrono::milliseconds grenze) {
  if (pfad.empty()) return Erreichbarkeit::fehlt;
  Laufende& alle = Alle();
  std::unique_lock<std::mutex> sperre(alle.m);
  if (alle.blicke.count(pfad)) return Erreichbarkeit::antwortetNicht;
  auto blick = std::make_shared<Blick>();
  alle.blicke[pfad] = blick;
  try {
    std::thread([&platform, &alle, pfad, blick] {
      const Erreichbarkeit antwort = Nachsehen(platform, pfad);
      std::lock_guard<std::mutex> fertig(alle.m);
      blick->antwort = antwort;
      blick->fertig = true;
      alle.blicke.erase(pfad);
      alle.geaendert.notify_all();
    }).detach();
  } catch (...) {  // no thread to be had: ask directly
    alle.blicke.erase(pfad);
    sperre.unlock();
    return Nachsehen(platform, pfad);
  }
  if (!alle.geaendert.wait_for(sperre, grenze, [&] { return blick->fertig; }))
    return Erreichbarkeit::antwortetNicht;
  return blick->antwort;
}

void LaufendeBlickeAbwarten() {
  Laufende& alle = Alle();
  std::unique_lock<std::mutex> sperre(alle.m);
  alle.geaendert.wait(sperre, [&] { return alle.blicke.empty(); });
}
