#pragma once
// The real platform on Linux (and any POSIX system).

#include "platform/Platform.h"

class PosixPlatform : public Platform {
 public:
  // Seeds the pseudo-random generator from the clock.
  PosixPlatform();

  Ergebnis DateiLesen(const AnsiString& pfad, std::string& inhalt) override;
  Ergebnis Oeffnen(const AnsiString& pfad, OeffnenArt art, DateiHandle& handle) override;
  Ergebnis Schreiben(DateiHandle handle, std::string_view daten, std::size_t& geschrieben) override;
  Ergebnis Synchronisieren(DateiHandle handle) override;
  Ergebnis Schliessen(DateiHandle handle) override;
  Ergebnis Loeschen(const AnsiString& pfad) override;
  Ergebnis Umbenennen(const AnsiString& alt, const AnsiString& neu) override;
  Ergebnis Ersetzen(const AnsiString& alt, const AnsiString& ziel) override;
  Ergebnis RechteUebernehmen(const AnsiString& vorbild, const AnsiString& ziel) override;
  bool DateiExistiert(const AnsiString& pfad) override;
  bool VerzeichnisExistiert(const AnsiString& pfad) override;
  Ergebnis IstSchreibgeschuetzt(const AnsiString& pfad, bool& schreibgeschuetzt) override;
  Ergebnis SchreibschutzEntfernen(const AnsiString& pfad) override;
  Ergebnis LetzteAenderung(const AnsiString& pfad, Zeitpunkt& zeit) override;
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
  bool IstAdministrator() override;
  int BetriebssystemVersion() override;
  AnsiString ProgrammeVerzeichnis() override;
  Zeitpunkt Jetzt() override;
  Zufall& Zufallsgenerator() override { return zufall_; }

 private:
  Zufall zufall_;
};
