#pragma once
// The log of the changes this tool makes on disk, kept with the admin (in
// his application-data folder, beside the recovery area), never among the
// student data: one line per change with time, user, action, path and
// details. One call per kind of change; each appends its line at once. A
// log that cannot be written never stops the change itself: the failure is
// kept for the window to report once per run (FehlerAbholen).

#include <string_view>
#include <vector>

#include "platform/Platform.h"

// The directory of the tool's own data: <application-data folder>/
// QuendalNetzwerk/, with a separator at its end; "" when the platform
// names no application-data folder.
AnsiString Verwaltungsordner(Platform& platform);

// One line of the log as read back.
struct Protokollzeile {
  AnsiString zeit;  // "JJJJ-MM-TT hh:mm:ss", local time
  AnsiString benutzer;
  AnsiString aktion;
  AnsiString pfad;
  AnsiString einzelheiten;  // may be empty
};

// A setting of netzwerk.ini whose value a save changed.
struct Wertaenderung {
  AnsiString schluessel;  // as written, e.g. "LZKVERZEICHNIS"
  AnsiString alt, neu;
  bool geheim = false;  // the password: logged only as changed
};

namespace Protokoll {
void SchuelerdateienAngelegt(Platform& platform, const AnsiString& verzeichnis, int anzahl);
void SchuelerdateiUmbenannt(Platform& platform, const AnsiString& alt, const AnsiString& neu);
// A student file, or another program file of a class folder; `sicherung`
// is where its copy lies in the recovery area ("" for none).
void DateiGeloescht(Platform& platform, const AnsiString& pfad, const AnsiString& sicherung);
void DateiWiederhergestellt(Platform& platform, const AnsiString& pfad);
void SchuelerdateiVerschoben(Platform& platform, const AnsiString& von, const AnsiString& nach);
void KlassenordnerAngelegt(Platform& platform, const AnsiString& pfad);
void KlassenordnerUmbenannt(Platform& platform, const AnsiString& alt, const AnsiString& neu);
void KlassenordnerGeloescht(Platform& platform, const AnsiString& pfad);
void KlasseTxtGespeichert(Platform& platform, const AnsiString& pfad);
void KlasseTxtVerschoben(Platform& platform, const AnsiString& von, const AnsiString& nach);
// Lists each changed value; the password's values never appear.
void NetzwerkIniGespeichert(Platform& platform, const AnsiString& pfad,
                            const std::vector<Wertaenderung>& aenderungen);

// The lines of the log, newest first; empty when there is none yet or it
// cannot be read.
std::vector<Protokollzeile> Lesen(Platform& platform);
// The path of the log file ("" without an application-data folder).
AnsiString Datei(Platform& platform);
// The message about the first failed write of this run, once: "" when
// every line was written or the failure was reported already.
AnsiString FehlerAbholen();
// Forgets a failure and that it was reported (a new run, for tests).
void FehlerZuruecksetzen();
}  // namespace Protokoll

class Dialoge;
// Shows FehlerAbholen in an error box when there is something to show: the
// windows call it after each change they make.
void ProtokollfehlerMelden(Dialoge& dialoge);

// True when `zeile` holds `filter` in any of its fields, ASCII case ignored;
// an empty filter matches every line.
bool ProtokollzeilePasst(const Protokollzeile& zeile, std::string_view filter);
