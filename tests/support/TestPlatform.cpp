/*
 * Passes file-system calls to a real Systemplattform with test-controlled behaviour in front. Most
 * of them go through Pruefe, which sleeps the configured delay, numbers the call per Op under
 * mutex_, runs a hook armed for that number and answers an armed one-shot or persistent error,
 * which the operation returns instead of the real result. Five path looks first go through Halten,
 * which blocks on halt_ while a prefix set by Anhalten matches. Identity, environment, clock and
 * drive queries answer from fields the test sets.
 */
#include "support/TestPlatform.h"

#include <chrono>
#include <thread>

#include "platform/Erreichbarkeit.h"

TestPlatform::TestPlatform() = default;

TestPlatform::~TestPlatform() {
  // Releasing first wakes every look blocked in Halten, so the looks waited for next can finish.
  Freigeben();
  LaufendeBlickeAbwarten();
}

void TestPlatform::Anhalten(const AnsiString& pfad) {
  std::lock_guard<std::mutex> sperre(halt_);
  gehalten_ = pfad;
  // The caller's thread is kept so Halten can count holds on it separately.
  halter_ = std::this_thread::get_id();
}

void TestPlatform::Freigeben() {
  std::lock_guard<std::mutex> sperre(halt_);
  gehalten_.reset();
  // Called under halt_, and the wait's predicate checks gehalten_, so no waiting look misses the
  // release.
  losgelassen_.notify_all();
}

int TestPlatform::Angehalten() const {
  std::lock_guard<std::mutex> sperre(halt_);
  return angehalten_;
}

int TestPlatform::AngehaltenImAufrufer() const {
  std::lock_guard<std::mutex> sperre(halt_);
  return angehaltenImAufrufer_;
}

void TestPlatform::Halten(const AnsiString& pfad) {
  std::unique_lock<std::mutex> sperre(halt_);
  // A plain prefix compare: holding "/daten" also holds "/daten/x" and "/datenbank".
  if (!gehalten_ || pfad.compare(0, gehalten_->size(), *gehalten_) != 0) return;
  ++angehalten_;
  if (std::this_thread::get_id() == halter_) ++angehaltenImAufrufer_;
  // The wait releases halt_, so Freigeben can take it; after a minute the call goes on even while
  // still held.
  losgelassen_.wait_for(sperre, std::chrono::minutes(1), [&] { return !gehalten_; });
}

void TestPlatform::FehlerBei(Op op, int n, int fehler) {
  std::lock_guard<std::recursive_mutex> sperre(mutex_);
  // n counts from the calls made so far: after 3 calls, n = 2 arms absolute call 5.
  fehler_[{op, aufrufe_[op] + n}] = fehler;
}

void TestPlatform::VorAufruf(Op op, int n, std::function<void()> hook) {
  std::lock_guard<std::recursive_mutex> sperre(mutex_);
  hooks_[{op, aufrufe_[op] + n}] = std::move(hook);
}

void TestPlatform::ImmerFehler(Op op, int fehler) {
  std::lock_guard<std::recursive_mutex> sperre(mutex_);
  immer_[op] = fehler;
}

void TestPlatform::KurzSchreiben(int n, std::size_t bytes) {
  // Same relative numbering as FehlerBei, on Schreiben.
  kurz_[aufrufe_[Op::Schreiben] + n] = bytes;
}

void TestPlatform::FehlerZuruecksetzen() {
  // Call counts stay, so later relative numbers still count from every call made.
  fehler_.clear();
  hooks_.clear();
  immer_.clear();
  kurz_.clear();
}

int TestPlatform::Aufrufe(Op op) const {
  const std::lock_guard<std::recursive_mutex> sperre(mutex_);
  const auto it = aufrufe_.find(op);
  // find instead of operator[], which would insert in this const method.
  return it == aufrufe_.end() ? 0 : it->second;
}

void TestPlatform::SetzeUmgebung(const AnsiString& name, std::optional<AnsiString> wert) {
  // A nullopt entry makes Umgebung answer an empty string.
  umgebung_[name] = std::move(wert);
}

void TestPlatform::Warten() const {
  // Atomic, so Verzoegern can change the delay while workers run.
  const std::chrono::microseconds dauer = verzoegerung_.load();
  if (dauer.count() > 0) std::this_thread::sleep_for(dauer);
}

int TestPlatform::Pruefe(Op op) {
  // The delay runs before the lock, so sleeping calls do not hold up others.
  Warten();
  std::unique_lock<std::recursive_mutex> sperre(mutex_);
  // Numbers start at 1: the first call of an op is number 1.
  const int nummer = ++aufrufe_[op];
  if (const auto it = hooks_.find({op, nummer}); it != hooks_.end()) {
    // Moved out and erased first, so the hook runs once and no map entry is used while unlocked.
    const std::function<void()> hook = std::move(it->second);
    hooks_.erase(it);
    // Without the lock: a hook may wait for the test's thread, which may
    // call the platform meanwhile.
    sperre.unlock();
    hook();
    sperre.lock();
  }
  // A one-shot error fires once and takes precedence over ImmerFehler, which stays.
  if (const auto it = fehler_.find({op, nummer}); it != fehler_.end()) {
    const int fehler = it->second;
    fehler_.erase(it);
    return fehler;
  }
  if (const auto it = immer_.find(op); it != immer_.end()) return it->second;
  return 0;
}

Ergebnis TestPlatform::DateiLesen(const AnsiString& pfad, std::string& inhalt, const Leseart& art,
                                  Dateimerkmale* stand) {
  Halten(pfad);
  // Halten comes before Pruefe, so a held call is counted only after release.
  if (int f = Pruefe(Op::DateiLesen)) return Ergebnis{f};
  return echt_.DateiLesen(pfad, inhalt, art, stand);
}

Ergebnis TestPlatform::StandAbfragen(const AnsiString& pfad, Dateimerkmale& stand) {
  if (int f = Pruefe(Op::StandAbfragen)) return Ergebnis{f};
  return echt_.StandAbfragen(pfad, stand);
}

Ergebnis TestPlatform::StandUebernehmen(const Dateimerkmale& stand, DateiHandle ziel) {
  if (int f = Pruefe(Op::StandUebernehmen)) return Ergebnis{f};
  return echt_.StandUebernehmen(stand, ziel);
}

Ergebnis TestPlatform::Oeffnen(const AnsiString& pfad, OeffnenArt art, DateiHandle& handle) {
  if (int f = Pruefe(Op::Oeffnen)) return Ergebnis{f};
  return echt_.Oeffnen(pfad, art, handle);
}

Ergebnis TestPlatform::Schreiben(DateiHandle handle, std::string_view daten,
                                 std::size_t& geschrieben) {
  // Zeroed first, so an injected failure reports no bytes written.
  geschrieben = 0;
  if (int f = Pruefe(Op::Schreiben)) return Ergebnis{f};
  std::optional<std::size_t> kurz;
  {
    const std::lock_guard<std::recursive_mutex> sperre(mutex_);
    // aufrufe_ now holds this call's number, as Pruefe has just counted it.
    if (const auto it = kurz_.find(aufrufe_[Op::Schreiben]); it != kurz_.end()) {
      kurz = it->second;
      kurz_.erase(it);
    }
  }
  if (kurz) {
    // With 10 bytes and 4 armed, 4 are written and success is reported; an armed count above the
    // size keeps all bytes.
    daten = daten.substr(0, *kurz);
    // Writes exactly the shortened part, looping like a caller would.
    while (!daten.empty()) {
      std::size_t n = 0;
      const Ergebnis e = echt_.Schreiben(handle, daten, n);
      // A real failure returns at once, geschrieben holding the bytes written so far.
      if (!e) return e;
      geschrieben += n;
      daten.remove_prefix(n);
    }
    return {};
  }
  return echt_.Schreiben(handle, daten, geschrieben);
}

Ergebnis TestPlatform::Synchronisieren(DateiHandle handle) {
  if (int f = Pruefe(Op::Synchronisieren)) return Ergebnis{f};
  return echt_.Synchronisieren(handle);
}

Ergebnis TestPlatform::Schliessen(DateiHandle handle) {
  // The handle is invalid after Schliessen even when it fails, so a failed
  // call still closes the real file (no descriptor leaks from a test).
  const int f = Pruefe(Op::Schliessen);
  const Ergebnis e = echt_.Schliessen(handle);
  // An injected error wins over the real result.
  return f ? Ergebnis{f} : e;
}

Ergebnis TestPlatform::Loeschen(const AnsiString& pfad) {
  if (int f = Pruefe(Op::Loeschen)) return Ergebnis{f};
  return echt_.Loeschen(pfad);
}

Ergebnis TestPlatform::Umbenennen(const AnsiString& alt, const AnsiString& neu) {
  if (int f = Pruefe(Op::Umbenennen)) return Ergebnis{f};
  return echt_.Umbenennen(alt, neu);
}

Ergebnis TestPlatform::Ersetzen(const Dateikennung& kennung, const AnsiString& alt,
                                const AnsiString& ziel) {
  if (int f = Pruefe(Op::Ersetzen)) return Ergebnis{f};
  return echt_.Ersetzen(kennung, alt, ziel);
}

Ergebnis TestPlatform::Kennung(DateiHandle handle, Dateikennung& kennung) {
  if (int f = Pruefe(Op::Kennung)) return Ergebnis{f};
  return echt_.Kennung(handle, kennung);
}

Ergebnis TestPlatform::Verknuepfen(DateiHandle handle, const AnsiString& pfad) {
  if (int f = Pruefe(Op::Verknuepfen)) return Ergebnis{f};
  return echt_.Verknuepfen(handle, pfad);
}

Ergebnis TestPlatform::EintragAbfragen(const AnsiString& pfad, Eintragsdaten& daten) {
  Halten(pfad);
  if (int f = Pruefe(Op::EintragAbfragen)) return Ergebnis{f};
  return echt_.EintragAbfragen(pfad, daten);
}

Ergebnis TestPlatform::RechteUebernehmen(const AnsiString& vorbild, DateiHandle ziel) {
  if (int f = Pruefe(Op::RechteUebernehmen)) return Ergebnis{f};
  return echt_.RechteUebernehmen(vorbild, ziel);
}

Ergebnis TestPlatform::ZeitenUebernehmen(const AnsiString& vorbild, DateiHandle ziel) {
  if (int f = Pruefe(Op::ZeitenUebernehmen)) return Ergebnis{f};
  return echt_.ZeitenUebernehmen(vorbild, ziel);
}

bool TestPlatform::DateiExistiert(const AnsiString& pfad) {
  // Delayed and held but neither counted nor failable.
  Warten();
  Halten(pfad);
  return echt_.DateiExistiert(pfad);
}

bool TestPlatform::VerzeichnisExistiert(const AnsiString& pfad) {
  Warten();
  Halten(pfad);
  return echt_.VerzeichnisExistiert(pfad);
}

Ergebnis TestPlatform::IstSchreibgeschuetzt(const AnsiString& pfad, bool& schreibgeschuetzt) {
  if (int f = Pruefe(Op::IstSchreibgeschuetzt)) return Ergebnis{f};
  return echt_.IstSchreibgeschuetzt(pfad, schreibgeschuetzt);
}

Ergebnis TestPlatform::SchreibrechtPruefen(const AnsiString& pfad) {
  if (int f = Pruefe(Op::SchreibrechtPruefen)) return Ergebnis{f};
  return echt_.SchreibrechtPruefen(pfad);
}

Ergebnis TestPlatform::SchreibschutzEntfernen(const AnsiString& pfad) {
  if (int f = Pruefe(Op::SchreibschutzEntfernen)) return Ergebnis{f};
  return echt_.SchreibschutzEntfernen(pfad);
}

Ergebnis TestPlatform::LetzteAenderung(const AnsiString& pfad, Zeitpunkt& zeit) {
  if (int f = Pruefe(Op::LetzteAenderung)) return Ergebnis{f};
  return echt_.LetzteAenderung(pfad, zeit);
}

Ergebnis TestPlatform::Auflisten(const AnsiString& pfad,
                                 const std::function<void(const Verzeichniseintrag&)>& besuch) {
  Halten(pfad);
  if (int f = Pruefe(Op::Auflisten)) return Ergebnis{f};
  return echt_.Auflisten(pfad, besuch);
}

Ergebnis TestPlatform::VerzeichnisAnlegen(const AnsiString& pfad) {
  if (int f = Pruefe(Op::VerzeichnisAnlegen)) return Ergebnis{f};
  return echt_.VerzeichnisAnlegen(pfad);
}

Ergebnis TestPlatform::VerzeichnisEntfernen(const AnsiString& pfad) {
  if (int f = Pruefe(Op::VerzeichnisEntfernen)) return Ergebnis{f};
  return echt_.VerzeichnisEntfernen(pfad);
}

// No delay, count or injected error here.
AnsiString TestPlatform::AktuellesVerzeichnis() { return echt_.AktuellesVerzeichnis(); }

Ergebnis TestPlatform::VerzeichnisWechseln(const AnsiString& pfad) {
  return echt_.VerzeichnisWechseln(pfad);
}

std::vector<AnsiString> TestPlatform::Laufwerke() {
  // A list set with SetzeLaufwerke wins, even an empty one.
  return laufwerke_ ? *laufwerke_ : echt_.Laufwerke();
}

AnsiString TestPlatform::Umgebung(const AnsiString& name) {
  const auto it = umgebung_.find(name);
  // An unknown name and a nullopt entry both give an empty AnsiString.
  return it != umgebung_.end() && it->second ? *it->second : AnsiString();
}

AnsiString TestPlatform::Benutzername() { return benutzer_; }

// Defaults to this object's own temporary directory unless SetzeAnwendungsdaten was called.
AnsiString TestPlatform::AnwendungsdatenOrdner() { return appdata_; }

AnsiString TestPlatform::KonfigurationsOrdner() { return konfiguration_; }

AnsiString TestPlatform::Rechnername() { return rechner_; }
