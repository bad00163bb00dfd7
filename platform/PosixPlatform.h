#pragma once
// The real platform on Linux (and any POSIX system).

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/Platform.h"

class PosixPlatform : public Platform {
 public:
  // Seeds the pseudo-random generator from the clock. Without
  // `unbenannteDateien`, new files are never made without a name, as on file
  // systems that cannot (tests use it to reach that path on any machine).
  explicit PosixPlatform(bool unbenannteDateien = true);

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
  bool IstAdministrator() override;
  int BetriebssystemVersion() override;
  std::vector<AnsiString> ProgrammeVerzeichnisse() override;
  Zeitpunkt Jetzt() override;
  Zufall& Zufallsgenerator() override { return zufall_; }

 private:
  Ergebnis UnbenanntOeffnen(const AnsiString& pfad, DateiHandle& handle);
  Ergebnis AnhaengenOeffnen(const AnsiString& pfad, DateiHandle& handle);

  Zufall zufall_;
  bool unbenannteDateien_;
  // Whether an unnamed file is linked through its descriptor (AT_EMPTY_PATH);
  // false once the kernel refused that and /proc served instead.
  std::atomic<bool> leererPfadVerknuepft_{true};
  // Files opened NeuUnbenannt and not yet linked, by descriptor.
  struct Unbenannt {
    std::string stellvertreter;  // the hidden stand-in name, "" for a file without any name
    AnsiString ordner;           // the directory part of the path it was opened for
    std::string aufgeloest;      // that directory as found on disk
  };
  // Calls may come from a worker thread and the window's at once: the map
  // and the generator's use for stand-in names are taken under this lock.
  std::mutex unbenanntSperre_;
  std::unordered_map<int, Unbenannt> unbenannt_;
  // The login name of the effective user `anmeldenameFuer_` (-1: none yet).
  std::mutex anmeldenameSperre_;
  std::int64_t anmeldenameFuer_ = -1;
  AnsiString anmeldename_;
};
