#pragma once
// A platform in front of another one that counts the calls of each of its
// operations and can wait a fixed time before each call that reaches the
// file system. On a school's file server every such call costs a round trip
// over the network (typically 0.5 to 5 ms); with a delay of that size a
// local directory answers like one, so tests and benchmarks see what a slow
// server does to an operation, and the counts show how many round trips an
// operation makes. Safe to call from several threads at once, as far as the
// platform behind it is.

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string_view>

#include "platform/Platform.h"

// The calls that reach the file system (the environment, the clock and the
// generator stay on the machine and are neither counted nor delayed).
enum class Dateiaufruf {
  DateiLesen,
  StandAbfragen,
  StandUebernehmen,
  Oeffnen,
  Schreiben,
  Synchronisieren,
  Schliessen,
  Loeschen,
  Umbenennen,
  Ersetzen,
  Kennung,
  RechteUebernehmen,
  ZeitenUebernehmen,
  Verknuepfen,
  DateiExistiert,
  VerzeichnisExistiert,
  IstSchreibgeschuetzt,
  SchreibrechtPruefen,
  SchreibschutzEntfernen,
  LetzteAenderung,
  EintragAbfragen,
  Auflisten,
  VerzeichnisAnlegen,
  VerzeichnisEntfernen,
  Anzahl  // not a call: the number of kinds
};

inline constexpr std::size_t kDateiaufrufarten = static_cast<std::size_t>(Dateiaufruf::Anzahl);

// The call's name as it stands in Platform, for a table.
std::string_view Aufrufname(Dateiaufruf aufruf);

class Messplattform : public Platform {
 public:
  // Passes every call to `innen`, waiting `verzoegerung` before each file-system call.
  explicit Messplattform(Platform& innen,
                         std::chrono::microseconds verzoegerung = std::chrono::microseconds(0))
      : innen_(innen), verzoegerung_(verzoegerung) {}

  void VerzoegerungSetzen(std::chrono::microseconds verzoegerung) {
    verzoegerung_.store(verzoegerung, std::memory_order_relaxed);
  }
  // How many calls of that kind were made since construction or the last Nullen.
  std::uint64_t Aufrufe(Dateiaufruf aufruf) const {
    return zaehler_[static_cast<std::size_t>(aufruf)].load(std::memory_order_relaxed);
  }
  // All file-system calls together.
  std::uint64_t Aufrufe() const;
  void Nullen();

  Ergebnis DateiLesen(const AnsiString& pfad, std::string& inhalt, const Leseart& art,
                      Dateimerkmale* stand = nullptr) override;
  Ergebnis StandAbfragen(const AnsiString& pfad, Dateimerkmale& stand) override;
  Ergebnis StandUebernehmen(const Dateimerkmale& stand, DateiHandle ziel) override;
  Ergebnis Oeffnen(const AnsiString& pfad, OeffnenArt art, DateiHandle& handle) override;
  Ergebnis Schreiben(DateiHandle handle, std::string_view daten, std::size_t& geschrieben) override;
  Ergebnis Synchronisieren(DateiHandle handle) override;
  Ergebnis Schliessen(DateiHandle handle) override;
  Ergebnis Loeschen(const AnsiString& pfad) override;
  Ergebnis Umbenennen(const AnsiString& alt, const AnsiString& neu) override;
  Ergebnis Ersetzen(const Dateikennung& kennung, const AnsiString& alt,
                    const AnsiString& ziel) override;
  Ergebnis Kennung(DateiHandle handle, Dateikennung& kennung) override;
  Ergebnis RechteUebernehmen(const AnsiString& vorbild, DateiHandle ziel) override;
  Ergebnis ZeitenUebernehmen(const AnsiString& vorbild, DateiHandle ziel) override;
  Ergebnis Verknuepfen(DateiHandle handle, const AnsiString& pfad) override;
  bool DateiExistiert(const AnsiString& pfad) override;
  bool VerzeichnisExistiert(const AnsiString& pfad) override;
  Ergebnis IstSchreibgeschuetzt(const AnsiString& pfad, bool& schreibgeschuetzt) override;
  Ergebnis SchreibrechtPruefen(const AnsiString& pfad) override;
  Ergebnis SchreibschutzEntfernen(const AnsiString& pfad) override;
  Ergebnis LetzteAenderung(const AnsiString& pfad, Zeitpunkt& zeit) override;
  Ergebnis EintragAbfragen(const AnsiString& pfad, Eintragsdaten& daten) override;
  Ergebnis Auflisten(const AnsiString& pfad,
                     const std::function<void(const Verzeichniseintrag&)>& besuch) override;
  Ergebnis VerzeichnisAnlegen(const AnsiString& pfad) override;
  Ergebnis VerzeichnisEntfernen(const AnsiString& pfad) override;
  AnsiString AktuellesVerzeichnis() override { return innen_.AktuellesVerzeichnis(); }
  Ergebnis VerzeichnisWechseln(const AnsiString& pfad) override {
    return innen_.VerzeichnisWechseln(pfad);
  }
  std::vector<AnsiString> Laufwerke() override { return innen_.Laufwerke(); }
  AnsiString Umgebung(const AnsiString& name) override { return innen_.Umgebung(name); }
  AnsiString Benutzername() override { return innen_.Benutzername(); }
  AnsiString AnwendungsdatenOrdner() override { return innen_.AnwendungsdatenOrdner(); }
  AnsiString KonfigurationsOrdner() override { return innen_.KonfigurationsOrdner(); }
  AnsiString Rechnername() override { return innen_.Rechnername(); }
  bool IstAdministrator() override { return innen_.IstAdministrator(); }
  int BetriebssystemVersion() override { return innen_.BetriebssystemVersion(); }
  std::vector<AnsiString> ProgrammeVerzeichnisse() override {
    return innen_.ProgrammeVerzeichnisse();
  }
  Zeitpunkt Jetzt() override { return innen_.Jetzt(); }
  Zufall& Zufallsgenerator() override { return innen_.Zufallsgenerator(); }

 private:
  // Counts the call and waits the delay.
  void Aufruf(Dateiaufruf aufruf);

  Platform& innen_;
  std::atomic<std::chrono::microseconds> verzoegerung_;
  std::array<std::atomic<std::uint64_t>, kDateiaufrufarten> zaehler_{};
};
