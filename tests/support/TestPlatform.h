#pragma once
// The test double of the platform: passes every call to the real one (real
// files in temporary directories), but
//  - makes the Nth call of an operation fail with a chosen error number,
//  - lets the Nth Schreiben write only part of the bytes,
//  - answers environment, user, administrator, Windows facts and the clock
//    from values the test sets (defaults: user "lehrer", APPDATA and the
//    configuration folder unset, host "schulserver",
//    administrator, version 0, no program-files folder, 01.02.2026 08:09:10),
//  - names a fresh temporary directory of its own as the application-data
//    folder (where the recovery area and the change log go) unless the test
//    sets another one,
//  - owns a generator seeded with a fixed value,
//  - waits a fixed time before every file-system call when asked to
//    (Verzoegern), so the tree answers like one on a slow file server.
//  - holds every look at a path below one the test names until it lets
//    go (a share whose server does not answer).
// Safe to call from a worker thread while the test's thread waits.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/Platform.h"
#include "platform/Systemplattform.h"
#include "support/TempDir.h"

enum class Op {
  DateiLesen,
  Oeffnen,
  Schreiben,
  Synchronisieren,
  Schliessen,
  Loeschen,
  Umbenennen,
  Ersetzen,
  RechteUebernehmen,
  IstSchreibgeschuetzt,
  SchreibrechtPruefen,
  SchreibschutzEntfernen,
  LetzteAenderung,
  Auflisten,
  VerzeichnisAnlegen,
  VerzeichnisEntfernen,
  Kennung,
  Verknuepfen,
  EintragAbfragen,
  ZeitenUebernehmen,
  StandAbfragen,
  StandUebernehmen
};

class TestPlatform : public Platform {
 public:
  TestPlatform();
  // Lets every held look go and waits for the bounded looks still running
  // (VerzeichnisErreichbar), which use this platform.
  ~TestPlatform() override;

  // The nth call (1 = the next one from now) of `op` fails with `fehler`
  // without doing anything. Several can be armed.
  void FehlerBei(Op op, int n, int fehler);
  // Every call of `op` from now on fails with `fehler`.
  void ImmerFehler(Op op, int fehler);
  // Runs `hook` just before the nth call (1 = the next one) of `op` goes on,
  // e.g. to swap a file the way another user of the directory could.
  void VorAufruf(Op op, int n, std::function<void()> hook);
  // The nth Schreiben from now writes only `bytes` bytes and reports success.
  void KurzSchreiben(int n, std::size_t bytes);
  void FehlerZuruecksetzen();
  // Every file-system call from now on waits `dauer` before it goes on
  // (2 ms stands for a school's file server); 0 ends the delay.
  void Verzoegern(std::chrono::microseconds dauer) { verzoegerung_.store(dauer); }
  // How many times `op` was called since construction.
  int Aufrufe(Op op) const;

  void SetzeUmgebung(const AnsiString& name, std::optional<AnsiString> wert);
  void SetzeBenutzer(const AnsiString& name) { benutzer_ = name; }
  void SetzeAnwendungsdaten(const AnsiString& ordner) { appdata_ = ordner; }
  void SetzeKonfiguration(const AnsiString& ordner) { konfiguration_ = ordner; }
  void SetzeRechnername(const AnsiString& name) { rechner_ = name; }
  void SetzeAdministrator(bool admin) { admin_ = admin; }
  void SetzeWindows(int version, const AnsiString& programme) {
    SetzeWindows(version, programme.empty() ? std::vector<AnsiString>{}
                                            : std::vector<AnsiString>{programme});
  }
  // 64-bit Windows has two program-files folders.
  void SetzeWindows(int version, std::vector<AnsiString> programme) {
    version_ = version;
    programme_ = std::move(programme);
  }
  void SetzeJetzt(const Zeitpunkt& z) { jetzt_ = z; }
  void SetzeLaufwerke(std::vector<AnsiString> l) { laufwerke_ = std::move(l); }
  // From now on every look at `pfad` or a path below it (VerzeichnisExistiert,
  // DateiExistiert, EintragAbfragen, Auflisten, DateiLesen) waits until
  // Freigeben, as on a share whose server does not answer. After a minute
  // it goes on anyway, so a window that waits for it fails its test instead
  // of hanging it.
  void Anhalten(const AnsiString& pfad);
  void Freigeben();
  // How many looks were held so far; of them, how many on the thread that
  // called Anhalten (the window's own, which must never wait).
  int Angehalten() const;
  int AngehaltenImAufrufer() const;
  Systemplattform& Echt() { return echt_; }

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
  AnsiString AktuellesVerzeichnis() override;
  Ergebnis VerzeichnisWechseln(const AnsiString& pfad) override;
  std::vector<AnsiString> Laufwerke() override;
  AnsiString Umgebung(const AnsiString& name) override;
  AnsiString Benutzername() override;
  AnsiString AnwendungsdatenOrdner() override;
  AnsiString KonfigurationsOrdner() override;
  AnsiString Rechnername() override;
  bool IstAdministrator() override { return admin_; }
  int BetriebssystemVersion() override { return version_; }
  std::vector<AnsiString> ProgrammeVerzeichnisse() override { return programme_; }
  Zeitpunkt Jetzt() override { return jetzt_; }
  Zufall& Zufallsgenerator() override { return zufall_; }

 private:
  // Counts the call; answers the armed error for it, or 0.
  int Pruefe(Op op);
  void Warten() const;
  // Waits while `pfad` is held (Anhalten).
  void Halten(const AnsiString& pfad);

  Systemplattform echt_;
  mutable std::recursive_mutex mutex_;  // the maps below
  std::atomic<std::chrono::microseconds> verzoegerung_{std::chrono::microseconds(0)};
  Zufall zufall_{12345};
  std::map<Op, int> aufrufe_;
  std::map<std::pair<Op, int>, int> fehler_;  // (op, absolute call number) -> errno
  std::map<Op, int> immer_;
  std::map<std::pair<Op, int>, std::function<void()>> hooks_;
  std::map<int, std::size_t> kurz_;  // absolute Schreiben call number -> bytes
  std::map<AnsiString, std::optional<AnsiString>> umgebung_;
  AnsiString benutzer_ = "lehrer";
  TempDir eigeneAnwendungsdaten_;
  AnsiString appdata_ = eigeneAnwendungsdaten_.ansi();
  AnsiString konfiguration_;
  AnsiString rechner_ = "schulserver";
  bool admin_ = true;
  int version_ = 0;
  std::vector<AnsiString> programme_;
  Zeitpunkt jetzt_{2026, 2, 1, 8, 9, 10};
  std::optional<std::vector<AnsiString>> laufwerke_;
  mutable std::mutex halt_;
  std::condition_variable losgelassen_;
  std::optional<AnsiString> gehalten_;
  std::thread::id halter_;
  int angehalten_ = 0, angehaltenImAufrufer_ = 0;
};
