#pragma once
// The real platform on Windows: the wide-character Win32 calls, with names
// converted between Windows-1252 and UTF-16 at this border (NameZuUtf16,
// NameAusUtf16). Error numbers are Win32 error codes. Windows itself ignores
// the case of names, refuses to truncate, replace or delete a read-only file
// and never renames over an existing entry, so most of the contract of
// Platform is what the calls do anyway.

#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/Platform.h"

class WindowsPlatform : public Platform {
 public:
  // Seeds the pseudo-random generator from the clock and keeps the system
  // from showing its own boxes for a drive that is not ready. The flag exists
  // for the same construction as on POSIX: Windows has no files without a
  // name, so a new file is always written under a hidden stand-in name.
  explicit WindowsPlatform(bool unbenannteDateien = true);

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
  Zufall zufall_;
  // The two sets below and the generator's use for stand-in names, for
  // calls from a worker thread and the window's at once.
  std::mutex handlesSperre_;
  // Files opened NeuUnbenannt and not yet linked: handle -> stand-in name.
  std::unordered_map<DateiHandle, std::wstring> unbenannt_;
  // Handles opened Anhaengen: their writes go to the end under a lock.
  std::unordered_set<DateiHandle> anhaengen_;
};
