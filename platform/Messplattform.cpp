/*
 * Sits in front of another Platform and counts its file-system calls by kind, optionally sleeping
 * before each one. Every file-system override first calls Aufruf with its own kind, which adds one
 * to that kind's atomic counter and sleeps the current delay. It then passes the same arguments to
 * innen_ and returns innen_'s result unchanged. Counters and delay are relaxed atomics, so totals
 * are exact once calls have ended, but a sum taken while calls are running is not a consistent
 * snapshot.
 */
#include "platform/Messplattform.h"

#include <thread>

std::string_view Aufrufname(Dateiaufruf aufruf) {
  // Indexed by the enumerator's value, so the names must stand in the order of Dateiaufruf. Too
  // many names fail to compile, but a kind added without a name leaves an empty view at the end of
  // the table.
  static constexpr std::array<std::string_view, kDateiaufrufarten> kNamen = {
      "DateiLesen",
      "StandAbfragen",
      "StandUebernehmen",
      "Oeffnen",
      "Schreiben",
      "Synchronisieren",
      "Schliessen",
      "Loeschen",
      "Umbenennen",
      "Ersetzen",
      "Kennung",
      "RechteUebernehmen",
      "ZeitenUebernehmen",
      "Verknuepfen",
      "DateiExistiert",
      "VerzeichnisExistiert",
      "IstSchreibgeschuetzt",
      "SchreibrechtPruefen",
      "SchreibschutzEntfernen",
      "LetzteAenderung",
      "EintragAbfragen",
      "Auflisten",
      "VerzeichnisAnlegen",
      "VerzeichnisEntfernen"};
  // Anzahl is not a call and lies one past the end of the table, so only real kinds may be passed.
  return kNamen[static_cast<std::size_t>(aufruf)];
}

std::uint64_t Messplattform::Aufrufe() const {
  // Each counter is read on its own, so with calls running in parallel the sum can mix different
  // moments; with no calls running it is exact.
  std::uint64_t summe = 0;
  for (const auto& z : zaehler_) summe += z.load(std::memory_order_relaxed);
  return summe;
}

void Messplattform::Nullen() {
  // Each counter is cleared separately, so a call counted during the reset may survive it or not.
  for (auto& z : zaehler_) z.store(0, std::memory_order_relaxed);
}

void Messplattform::Aufruf(Dateiaufruf aufruf) {
  // Counting before the sleep makes a call visible in Aufrufe while it is still waiting.
  zaehler_[static_cast<std::size_t>(aufruf)].fetch_add(1, std::memory_order_relaxed);
  // The delay is read anew on each call, so VerzoegerungSetzen takes effect from the next call on;
  // zero or a negative value means no wait.
  const std::chrono::microseconds warten = verzoegerung_.load(std::memory_order_relaxed);
  if (warten.count() > 0) std::this_thread::sleep_for(warten);
}

Ergebnis Messplattform::DateiLesen(const AnsiString& pfad, std::string& inhalt, const Leseart& art,
                                   Dateimerkmale* stand) {
  // A whole read counts once, however large the file.
  Aufruf(Dateiaufruf::DateiLesen);
  return innen_.DateiLesen(pfad, inhalt, art, stand);
}

Ergebnis Messplattform::StandAbfragen(const AnsiString& pfad, Dateimerkmale& stand) {
  Aufruf(Dateiaufruf::StandAbfragen);
  return innen_.StandAbfragen(pfad, stand);
}

Ergebnis Messplattform::StandUebernehmen(const Dateimerkmale& stand, DateiHandle ziel) {
  Aufruf(Dateiaufruf::StandUebernehmen);
  return innen_.StandUebernehmen(stand, ziel);
}

Ergebnis Messplattform::Oeffnen(const AnsiString& pfad, OeffnenArt art, DateiHandle& handle) {
  Aufruf(Dateiaufruf::Oeffnen);
  return innen_.Oeffnen(pfad, art, handle);
}

Ergebnis Messplattform::Schreiben(DateiHandle handle, std::string_view daten,
                                  std::size_t& geschrieben) {
  Aufruf(Dateiaufruf::Schreiben);
  return innen_.Schreiben(handle, daten, geschrieben);
}

Ergebnis Messplattform::Synchronisieren(DateiHandle handle) {
  Aufruf(Dateiaufruf::Synchronisieren);
  return innen_.Synchronisieren(handle);
}

Ergebnis Messplattform::Schliessen(DateiHandle handle) {
  Aufruf(Dateiaufruf::Schliessen);
  return innen_.Schliessen(handle);
}

Ergebnis Messplattform::Loeschen(const AnsiString& pfad) {
  Aufruf(Dateiaufruf::Loeschen);
  return innen_.Loeschen(pfad);
}

Ergebnis Messplattform::Umbenennen(const AnsiString& alt, const AnsiString& neu) {
  Aufruf(Dateiaufruf::Umbenennen);
  return innen_.Umbenennen(alt, neu);
}

Ergebnis Messplattform::Ersetzen(const Dateikennung& kennung, const AnsiString& alt,
                                 const AnsiString& ziel) {
  Aufruf(Dateiaufruf::Ersetzen);
  return innen_.Ersetzen(kennung, alt, ziel);
}

Ergebnis Messplattform::Kennung(DateiHandle handle, Dateikennung& kennung) {
  Aufruf(Dateiaufruf::Kennung);
  return innen_.Kennung(handle, kennung);
}

Ergebnis Messplattform::RechteUebernehmen(const AnsiString& vorbild, DateiHandle ziel) {
  Aufruf(Dateiaufruf::RechteUebernehmen);
  return innen_.RechteUebernehmen(vorbild, ziel);
}

Ergebnis Messplattform::ZeitenUebernehmen(const AnsiString& vorbild, DateiHandle ziel) {
  Aufruf(Dateiaufruf::ZeitenUebernehmen);
  return innen_.ZeitenUebernehmen(vorbild, ziel);
}

Ergebnis Messplattform::Verknuepfen(DateiHandle handle, const AnsiString& pfad) {
  Aufruf(Dateiaufruf::Verknuepfen);
  return innen_.Verknuepfen(handle, pfad);
}

bool Messplattform::DateiExistiert(const AnsiString& pfad) {
  Aufruf(Dateiaufruf::DateiExistiert);
  return innen_.DateiExistiert(pfad);
}

bool Messplattform::VerzeichnisExistiert(const AnsiString& pfad) {
  Aufruf(Dateiaufruf::VerzeichnisExistiert);
  return innen_.VerzeichnisExistiert(pfad);
}

Ergebnis Messplattform::IstSchreibgeschuetzt(const AnsiString& pfad, bool& schreibgeschuetzt) {
  Aufruf(Dateiaufruf::IstSchreibgeschuetzt);
  return innen_.IstSchreibgeschuetzt(pfad, schreibgeschuetzt);
}

Ergebnis Messplattform::SchreibrechtPruefen(const AnsiString& pfad) {
  Aufruf(Dateiaufruf::SchreibrechtPruefen);
  return innen_.SchreibrechtPruefen(pfad);
}

Ergebnis Messplattform::SchreibschutzEntfernen(const AnsiString& pfad) {
  Aufruf(Dateiaufruf::SchreibschutzEntfernen);
  return innen_.SchreibschutzEntfernen(pfad);
}

Ergebnis Messplattform::LetzteAenderung(const AnsiString& pfad, Zeitpunkt& zeit) {
  Aufruf(Dateiaufruf::LetzteAenderung);
  return innen_.LetzteAenderung(pfad, zeit);
}

Ergebnis Messplattform::EintragAbfragen(const AnsiString& pfad, Eintragsdaten& daten) {
  Aufruf(Dateiaufruf::EintragAbfragen);
  return innen_.EintragAbfragen(pfad, daten);
}

Ergebnis Messplattform::Auflisten(const AnsiString& pfad,
                                  const std::function<void(const Verzeichniseintrag&)>& besuch) {
  // A listing counts once; the entries handed to `besuch` add nothing.
  Aufruf(Dateiaufruf::Auflisten);
  return innen_.Auflisten(pfad, besuch);
}

Ergebnis Messplattform::VerzeichnisAnlegen(const AnsiString& pfad) {
  Aufruf(Dateiaufruf::VerzeichnisAnlegen);
  return innen_.VerzeichnisAnlegen(pfad);
}

Ergebnis Messplattform::VerzeichnisEntfernen(const AnsiString& pfad) {
  Aufruf(Dateiaufruf::VerzeichnisEntfernen);
  return innen_.VerzeichnisEntfernen(pfad);
}
