#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h:
#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/Codec.h"
#include "platform/WindowsPlatform.h"

namespace {

// ---- Errors -----------------------------------------------------------------

// The code of a failure that Windows reports by no code of its own.
constexpr DWORD kVertauscht = ERROR_CANT_RESOLVE_FILENAME;
// How long a look at a network path may take before it counts as failed:
// a server that does not answer would otherwise hold the window for the
// system's own time-out (half a minute and more).
constexpr auto kNetzwartezeit = std::chrono::seconds(5);

Ergebnis Fehler(DWORD code) { return Ergebnis{static_cast<int>(code)}; }
Ergebnis Letzter() { return Fehler(GetLastError()); }
Ergebnis AusBool(BOOL ok) { return ok ? Ergebnis{} : Letzter(); }

DWORD Fehlernummer(Fehlerart art) {
  switch (art) {
    case Fehlerart::NichtGefunden:
      return ERROR_FILE_NOT_FOUND;
    case Fehlerart::Vorhanden:
      return ERROR_FILE_EXISTS;
    case Fehlerart::ZugriffVerweigert:
      return ERROR_ACCESS_DENIED;
    case Fehlerart::KeinVerzeichnis:
      return ERROR_DIRECTORY;
    case Fehlerart::NichtLeer:
      return ERROR_DIR_NOT_EMPTY;
    case Fehlerart::Vertauscht:
      return kVertauscht;
    case Fehlerart::EinAusgabe:
      return ERROR_WRITE_FAULT;
    case Fehlerart::KeinHandle:
      return ERROR_INVALID_HANDLE;
    case Fehlerart::Laufwerkswechsel:
      return ERROR_NOT_SAME_DEVICE;
    case Fehlerart::KeineDatei:
      return ERROR_BAD_FILE_TYPE;
    case Fehlerart::ZuGross:
      return ERROR_FILE_TOO_LARGE;
    case Fehlerart::Voll:
      return ERROR_DISK_FULL;
    case Fehlerart::NurLesbar:
      return ERROR_WRITE_PROTECT;
    case Fehlerart::NameZuLang:
      return ERROR_FILENAME_EXCED_RANGE;
    case Fehlerart::KeineAntwort:
      return ERROR_SEM_TIMEOUT;
  }
  return ERROR_WRITE_FAULT;
}

// ---- Names ------------------------------------------------------------------

std::wstring Breit(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

// UTF-16 of a name the system gave (a file name, a path, a variable).
AnsiString Schmal(const wchar_t* text, std::size_t laenge) {
  return NameAusUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text), laenge));
}
AnsiString Schmal(const std::wstring& text) { return Schmal(text.data(), text.size()); }

// The 8-bit path as the wide-character calls take it: "/" becomes "\", and a
// path too long for the classic calls gets the long form "\\?\" (which turns
// off the system's own normalising, so it is made absolute first).
std::wstring Pfad(const AnsiString& pfad) {
  std::wstring w = Breit(NameZuUtf16(pfad));
  const bool langform = w.rfind(L"\\\\?\\", 0) == 0;
  if (!langform)
    for (wchar_t& c : w)
      if (c == L'/') c = L'\\';
  if (langform || w.size() < MAX_PATH - 12) return w;
  const DWORD noetig = GetFullPathNameW(w.c_str(), 0, nullptr, nullptr);
  if (noetig == 0) return w;
  std::wstring voll(noetig, L'\0');
  const DWORD n = GetFullPathNameW(w.c_str(), noetig, voll.data(), nullptr);
  if (n == 0 || n >= noetig) return w;
  voll.resize(n);
  if (voll.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + voll.substr(2);
  return L"\\\\?\\" + voll;
}

bool IstNetzpfad(const std::wstring& w) {
  return w.size() > 2 && w[0] == L'\\' && w[1] == L'\\' &&
         (w.rfind(L"\\\\?\\UNC\\", 0) == 0 || w[2] != L'?');
}

// GetFileAttributesExW, which never follows a link. On a network path the
// call runs on a thread of its own and the answer is awaited for a bounded
// time; a server that does not answer in it gives ERROR_SEM_TIMEOUT.
Ergebnis Attribute(const std::wstring& pfad, WIN32_FILE_ATTRIBUTE_DATA& daten) {
  if (!IstNetzpfad(pfad))
    return AusBool(GetFileAttributesExW(pfad.c_str(), GetFileExInfoStandard, &daten));
  struct Abfrage {
    std::mutex m;
    std::condition_variable fertig;
    bool da = false;
    DWORD fehler = 0;
    WIN32_FILE_ATTRIBUTE_DATA daten{};
  };
  auto abfrage = std::make_shared<Abfrage>();
  try {
    std::thread([abfrage, pfad] {
      WIN32_FILE_ATTRIBUTE_DATA d{};
      const DWORD fehler =
          GetFileAttributesExW(pfad.c_str(), GetFileExInfoStandard, &d) ? 0 : GetLastError();
      std::lock_guard<std::mutex> sperre(abfrage->m);
      abfrage->daten = d;
      abfrage->fehler = fehler;
      abfrage->da = true;
      abfrage->fertig.notify_all();
    }).detach();
  } catch (...) {  // no thread to be had: ask directly
    return AusBool(GetFileAttributesExW(pfad.c_str(), GetFileExInfoStandard, &daten));
  }
  std::unique_lock<std::mutex> sperre(abfrage->m);
  if (!abfrage->fertig.wait_for(sperre, kNetzwartezeit, [&] { return abfrage->da; }))
    return Fehler(ERROR_SEM_TIMEOUT);
  daten = abfrage->daten;
  return Fehler(abfrage->fehler);
}

DWORD AttributeOder(const std::wstring& pfad, DWORD sonst) {
  WIN32_FILE_ATTRIBUTE_DATA d{};
  return Attribute(pfad, d) ? d.dwFileAttributes : sonst;
}
constexpr DWORD kFehlt = INVALID_FILE_ATTRIBUTES;

bool IstLink(DWORD attribute) { return attribute & FILE_ATTRIBUTE_REPARSE_POINT; }

// The attributes of what a link points to (the entry's own when no link);
// kFehlt when the target is missing.
DWORD AttributeDesZiels(const std::wstring& pfad) {
  const HANDLE h = CreateFileW(pfad.c_str(), FILE_READ_ATTRIBUTES,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return kFehlt;
  BY_HANDLE_FILE_INFORMATION info{};
  const BOOL ok = GetFileInformationByHandle(h, &info);
  CloseHandle(h);
  return ok ? info.dwFileAttributes : kFehlt;
}

HANDLE AlsHandle(DateiHandle h) { return reinterpret_cast<HANDLE>(h); }

Dateikennung AlsKennung(const BY_HANDLE_FILE_INFORMATION& info) {
  return Dateikennung{info.dwVolumeSerialNumber,
                      (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

// Identity and attributes of the entry itself (a link is not followed).
bool InfoVon(const std::wstring& pfad, BY_HANDLE_FILE_INFORMATION& info) {
  const HANDLE h = CreateFileW(
      pfad.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  const BOOL ok = GetFileInformationByHandle(h, &info);
  CloseHandle(h);
  return ok != 0;
}

bool KennungVon(const std::wstring& pfad, Dateikennung& kennung) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!InfoVon(pfad, info)) return false;
  kennung = AlsKennung(info);
  return true;
}

std::uint64_t Als64(const FILETIME& ft) {
  return (std::uint64_t(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

Zeitpunkt AlsZeitpunkt(const SYSTEMTIME& st) {
  return Zeitpunkt{st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond};
}

// The real name of the entry `pfad` names (any case), joined to the
// directory part of `pfad`; `pfad` itself when it cannot be found.
std::wstring MitEigenemNamen(const AnsiString& pfad) {
  const std::wstring w = Pfad(pfad);
  WIN32_FIND_DATAW f;
  const HANDLE h =
      FindFirstFileExW(w.c_str(), FindExInfoBasic, &f, FindExSearchNameMatch, nullptr, 0);
  if (h == INVALID_HANDLE_VALUE) return w;
  FindClose(h);
  return Pfad(Verzeichnisteil(pfad)) + f.cFileName;
}

AnsiString Variable(const wchar_t* name) {
  std::wstring wert(256, L'\0');
  for (;;) {
    SetLastError(0);
    const DWORD n = GetEnvironmentVariableW(name, wert.data(), static_cast<DWORD>(wert.size()));
    if (n == 0) return {};
    if (n < wert.size()) {
      wert.resize(n);
      return Schmal(wert);
    }
    wert.resize(n);
  }
}

AnsiString BekannterOrdner(REFKNOWNFOLDERID id) {
  PWSTR pfad = nullptr;
  AnsiString ergebnis;
  if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &pfad)) && pfad)
    ergebnis = Schmal(pfad, wcslen(pfad));
  CoTaskMemFree(pfad);
  return ergebnis;
}

}  // namespace

// ---- Errors -----------------------------------------------------------------

AnsiString Ergebnis::Systemtext() const {
  if (ok()) return {};
  wchar_t* text = nullptr;
  const DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(fehler), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  AnsiString grund;
  for (DWORD i = 0; i < n; ++i) {
    const wchar_t c = text[i];
    grund.push_back(c == L'\r' || c == L'\n' ? ' ' : AnsiAusUnicode(c));
  }
  LocalFree(text);
  grund = Trimmen(grund);
  return grund.empty() ? AnsiString("Unknown error") : grund;
}

Ergebnis Ergebnis::Aus(Fehlerart art) { return Fehler(Fehlernummer(art)); }

bool Ergebnis::Ist(Fehlerart art) const {
  if (fehler == 0) return false;
  const auto code = static_cast<DWORD>(fehler);
  switch (art) {
    case Fehlerart::NichtGefunden:
      return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
    case Fehlerart::Vorhanden:
      return code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS;
    case Fehlerart::Voll:
      return code == ERROR_DISK_FULL || code == ERROR_HANDLE_DISK_FULL;
    default:
      return code == Fehlernummer(art);
  }
}

std::optional<Fehlerart> Ergebnis::Art() const {
  switch (static_cast<DWORD>(fehler)) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return Fehlerart::NichtGefunden;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return Fehlerart::Vorhanden;
    case ERROR_ACCESS_DENIED:
      return Fehlerart::ZugriffVerweigert;
    case ERROR_DIRECTORY:
      return Fehlerart::KeinVerzeichnis;
    case ERROR_DIR_NOT_EMPTY:
      return Fehlerart::NichtLeer;
    case kVertauscht:
      return Fehlerart::Vertauscht;
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_IO_DEVICE:
    case ERROR_CRC:
      return Fehlerart::EinAusgabe;
    case ERROR_INVALID_HANDLE:
      return Fehlerart::KeinHandle;
    case ERROR_NOT_SAME_DEVICE:
      return Fehlerart::Laufwerkswechsel;
    case ERROR_BAD_FILE_TYPE:
      return Fehlerart::KeineDatei;
    case ERROR_FILE_TOO_LARGE:
      return Fehlerart::ZuGross;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return Fehlerart::Voll;
    case ERROR_WRITE_PROTECT:
      return Fehlerart::NurLesbar;
    case ERROR_FILENAME_EXCED_RANGE:
      return Fehlerart::NameZuLang;
    case ERROR_SEM_TIMEOUT:  // also this platform's own bound on a network path
      return Fehlerart::KeineAntwort;
    default:
      return std::nullopt;
  }
}

WindowsPlatform::WindowsPlatform(bool)
    : zufall_(static_cast<std::uint32_t>(
          std::chrono::system_clock::now().time_since_epoch().count() ^
          (std::chrono::steady_clock::now().time_since_epoch().count() << 7) ^
          GetCurrentProcessId())) {
  // A drive without a medium answers "not ready" instead of a system box.
  SetErrorMode(GetErrorMode() | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
}

// ---- Files ------------------------------------------------------------------

namespace {

// FILETIME (100 ns since 1601) and nanoseconds since 1970, both ways.
constexpr std::int64_t kEpochenAbstand = 116444736000000000;  // 1601 to 1970 in 100 ns
std::int64_t AlsNs(const FILETIME& t) {
  return (static_cast<std::int64_t>(Als64(t)) - kEpochenAbstand) * 100;
}
LARGE_INTEGER AlsFiletime(std::int64_t ns) {
  LARGE_INTEGER z;
  z.QuadPart = ns / 100 + kEpochenAbstand;
  return z;
}

Dateimerkmale AlsStand(const BY_HANDLE_FILE_INFORMATION& info) {
  Dateimerkmale s;
  s.kennung = AlsKennung(info);
  s.groesse = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  s.rechte = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
  s.zugriff = AlsNs(info.ftLastAccessTime);
  s.aenderung = AlsNs(info.ftLastWriteTime);
  return s;
}

// A regular file: on disk, neither a directory nor a device nor a link.
bool IstRegulaer(HANDLE h, const BY_HANDLE_FILE_INFORMATION& info) {
  return GetFileType(h) == FILE_TYPE_DISK &&
         !(info.dwFileAttributes &
           (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT));
}

}  // namespace

Ergebnis WindowsPlatform::DateiLesen(const AnsiString& pfad, std::string& inhalt,
                                     const Leseart& art, Dateimerkmale* stand) {
  // Without following the link at the end unless asked: the handle then
  // names the link itself, which is refused below.
  const DWORD flags =
      FILE_FLAG_SEQUENTIAL_SCAN | (art.verknuepfungFolgen ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
  const HANDLE h = CreateFileW(Pfad(pfad).c_str(), GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, flags, nullptr);
  if (h == INVALID_HANDLE_VALUE) return Letzter();
  const auto fehlschlag = [&](Ergebnis e) {
    CloseHandle(h);
    return e;
  };
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(h, &info)) return fehlschlag(Letzter());
  if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return fehlschlag(Fehler(kVertauscht));
  if (!IstRegulaer(h, info)) return fehlschlag(Fehler(ERROR_BAD_FILE_TYPE));
  const Ergebnis e = BegrenztLesen(
      (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow, art,
      [&](std::uint64_t ab) {
        LARGE_INTEGER stelle;
        stelle.QuadPart = static_cast<LONGLONG>(ab);
        return AusBool(SetFilePointerEx(h, stelle, nullptr, FILE_BEGIN));
      },
      [&](char* ziel, std::size_t bitte, std::size_t& gelesen) {
        // One call reads at most what a DWORD counts.
        DWORD n = 0;
        const Ergebnis r = AusBool(ReadFile(
            h, ziel, static_cast<DWORD>(std::min<std::size_t>(bitte, 1u << 30)), &n, nullptr));
        gelesen = n;
        return r;
      },
      inhalt);
  CloseHandle(h);
  if (!e) return e;
  if (stand) *stand = AlsStand(info);
  return {};
}

Ergebnis WindowsPlatform::StandAbfragen(const AnsiString& pfad, Dateimerkmale& stand) {
  const HANDLE h =
      CreateFileW(Pfad(pfad).c_str(), FILE_READ_ATTRIBUTES,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) return Letzter();
  BY_HANDLE_FILE_INFORMATION info{};
  Ergebnis e = AusBool(GetFileInformationByHandle(h, &info));
  if (e && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) e = Fehler(kVertauscht);
  if (e && !IstRegulaer(h, info)) e = Fehler(ERROR_BAD_FILE_TYPE);
  CloseHandle(h);
  if (e) stand = AlsStand(info);
  return e;
}

Ergebnis WindowsPlatform::StandUebernehmen(const Dateimerkmale& stand, DateiHandle ziel) {
  // Owner and group are the folder's inherited rights on Windows; the
  // read-only attribute stands for the permission bits.
  FILE_BASIC_INFO info{};
  if (!GetFileInformationByHandleEx(AlsHandle(ziel), FileBasicInfo, &info, sizeof info))
    return Letzter();
  DWORD attribute = info.FileAttributes & ~DWORD(FILE_ATTRIBUTE_READONLY);
  if ((stand.rechte & 0222) == 0) attribute |= FILE_ATTRIBUTE_READONLY;
  if (attribute == 0) attribute = FILE_ATTRIBUTE_NORMAL;
  FILE_BASIC_INFO neu{};  // creation and change time 0: unchanged
  neu.FileAttributes = attribute;
  neu.LastAccessTime = AlsFiletime(stand.zugriff);
  neu.LastWriteTime = AlsFiletime(stand.aenderung);
  return AusBool(SetFileInformationByHandle(AlsHandle(ziel), FileBasicInfo, &neu, sizeof neu));
}

Ergebnis WindowsPlatform::Oeffnen(const AnsiString& pfad, OeffnenArt art, DateiHandle& handle) {
  std::wstring w = Pfad(pfad);
  DWORD anlage = CREATE_NEW;  // fails for an entry of that name in any case
  DWORD attribute = FILE_ATTRIBUTE_NORMAL;
  if (art == OeffnenArt::Anhaengen) {
    // Every write of such a handle goes to the end under an exclusive lock
    // (see Schreiben), so it lands in one piece also with other writers at
    // the same time. Attributes and times may be set through it
    // (StandUebernehmen), as a POSIX owner may on any handle.
    const HANDLE h =
        CreateFileW(w.c_str(), GENERIC_WRITE | SYNCHRONIZE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) return Letzter();
    BY_HANDLE_FILE_INFORMATION info{};
    Ergebnis e = AusBool(GetFileInformationByHandle(h, &info));
    if (e && IstLink(info.dwFileAttributes)) e = Fehler(kVertauscht);
    if (e && !IstRegulaer(h, info)) e = Fehler(ERROR_BAD_FILE_TYPE);
    if (e && (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)) e = Fehler(ERROR_ACCESS_DENIED);
    if (!e) {
      CloseHandle(h);
      return e;
    }
    handle = reinterpret_cast<DateiHandle>(h);
    const std::lock_guard<std::mutex> sperre(handlesSperre_);
    anhaengen_.insert(handle);
    return {};
  }
  if (art == OeffnenArt::NeuUnbenannt) {
    w = Pfad([&] {
      const std::lock_guard<std::mutex> sperre(handlesSperre_);
      return TemporaererName(pfad, zufall_);
    }());
  } else if (art == OeffnenArt::NeuOderLeeren) {
    // Never through a link: a link planted under the name of a test or
    // temporary file must not make us truncate its target.
    const DWORD vorher = AttributeOder(w, kFehlt);
    if (vorher != kFehlt && IstLink(vorher)) return Fehler(kVertauscht);
    // Windows refuses to truncate a hidden or system file unless the new
    // state names them again; a read-only one it refuses (access denied).
    if (vorher != kFehlt) attribute = vorher & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    if (attribute == 0) attribute = FILE_ATTRIBUTE_NORMAL;
    anlage = CREATE_ALWAYS;
  }
  const HANDLE h = CreateFileW(w.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                               nullptr, anlage, attribute | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) return Letzter();
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileInformationByHandle(h, &info) && IstLink(info.dwFileAttributes)) {
    CloseHandle(h);  // swapped for a link after the look above
    return Fehler(kVertauscht);
  }
  handle = reinterpret_cast<DateiHandle>(h);
  if (art == OeffnenArt::NeuUnbenannt) {
    const std::lock_guard<std::mutex> sperre(handlesSperre_);
    unbenannt_[handle] = w;
  }
  return {};
}

namespace {

// Appends all of `daten` at the end of `h` in one piece: under an exclusive
// lock of one byte far past any real end (a lock of the data itself would
// keep readers out), taken by every appending writer, in this process
// first (Windows locks are per handle, and some emulations let the handles
// of one process pass each other).
Ergebnis AmEndeSchreiben(HANDLE h, std::string_view daten, std::size_t& geschrieben) {
  static std::mutex prozess;
  std::lock_guard<std::mutex> sperre(prozess);
  OVERLAPPED stelle{};
  stelle.OffsetHigh = 0x40000000;
  if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &stelle)) return Letzter();
  LARGE_INTEGER null{};
  Ergebnis e = AusBool(SetFilePointerEx(h, null, nullptr, FILE_END));
  while (e && geschrieben < daten.size()) {
    const DWORD menge =
        static_cast<DWORD>(std::min<std::size_t>(daten.size() - geschrieben, 1u << 30));
    DWORD n = 0;
    e = AusBool(WriteFile(h, daten.data() + geschrieben, menge, &n, nullptr));
    if (e && n == 0) e = Fehler(ERROR_WRITE_FAULT);
    geschrieben += n;
  }
  UnlockFileEx(h, 0, 1, 0, &stelle);
  return e;
}

}  // namespace

Ergebnis WindowsPlatform::Schreiben(DateiHandle handle, std::string_view daten,
                                    std::size_t& geschrieben) {
  geschrieben = 0;
  bool anhaengen;
  {
    const std::lock_guard<std::mutex> sperre(handlesSperre_);
    anhaengen = anhaengen_.count(handle) > 0;
  }
  if (anhaengen) return AmEndeSchreiben(AlsHandle(handle), daten, geschrieben);
  const DWORD menge = static_cast<DWORD>(std::min<std::size_t>(daten.size(), 1u << 30));
  DWORD n = 0;
  if (!WriteFile(AlsHandle(handle), daten.data(), menge, &n, nullptr)) return Letzter();
  geschrieben = n;
  return {};
}

Ergebnis WindowsPlatform::Synchronisieren(DateiHandle handle) {
  return AusBool(FlushFileBuffers(AlsHandle(handle)));
}

Ergebnis WindowsPlatform::Schliessen(DateiHandle handle) {
  const Ergebnis e = AusBool(CloseHandle(AlsHandle(handle)));
  const std::lock_guard<std::mutex> sperre(handlesSperre_);
  anhaengen_.erase(handle);
  if (const auto it = unbenannt_.find(handle); it != unbenannt_.end()) {
    // Never given its name: the stand-in name goes with the handle.
    DeleteFileW(it->second.c_str());
    unbenannt_.erase(it);
  }
  return e;
}

Ergebnis WindowsPlatform::Verknuepfen(DateiHandle handle, const AnsiString& pfad) {
  std::wstring stellvertreter;
  {
    const std::lock_guard<std::mutex> sperre(handlesSperre_);
    const auto it = unbenannt_.find(handle);
    if (it == unbenannt_.end()) return Ergebnis::Aus(Fehlerart::KeinHandle);
    stellvertreter = it->second;
  }
  // Without MOVEFILE_REPLACE_EXISTING the move never replaces an entry.
  if (!MoveFileExW(stellvertreter.c_str(), Pfad(pfad).c_str(), MOVEFILE_WRITE_THROUGH))
    return Letzter();
  const std::lock_guard<std::mutex> sperre(handlesSperre_);
  unbenannt_.erase(handle);
  return {};
}

Ergebnis WindowsPlatform::Loeschen(const AnsiString& pfad) {
  const std::wstring w = Pfad(pfad);
  // Windows refuses itself; the look first gives the same answer on every
  // file system, also where the attribute is only emulated.
  const DWORD attribute = AttributeOder(w, kFehlt);
  if (attribute != kFehlt && (attribute & FILE_ATTRIBUTE_READONLY) && !IstLink(attribute) &&
      !(attribute & FILE_ATTRIBUTE_DIRECTORY))
    return Fehler(ERROR_ACCESS_DENIED);
  return AusBool(DeleteFileW(w.c_str()));
}

Ergebnis WindowsPlatform::Umbenennen(const AnsiString& alt, const AnsiString& neu) {
  const std::wstring quelle = Pfad(alt), ziel = Pfad(neu);
  Dateikennung a, b;
  if (KennungVon(quelle, a) && KennungVon(ziel, b) && a == b) {
    // The new name finds the source itself: a change of letter case only.
    // Some file systems keep the old spelling on a direct rename, so it goes
    // in two steps through a stand-in name.
    const std::string_view altName = std::string_view(alt).substr(NamensAnfang(alt));
    const std::string_view neuName = std::string_view(neu).substr(NamensAnfang(neu));
    if (altName == neuName) return {};
    const std::wstring zwischen = Pfad([&] {
      const std::lock_guard<std::mutex> sperre(handlesSperre_);
      return TemporaererName(neu, zufall_);
    }());
    if (!MoveFileExW(quelle.c_str(), zwischen.c_str(), 0)) return Letzter();
    if (MoveFileExW(zwischen.c_str(), ziel.c_str(), 0)) return {};
    const Ergebnis e = Letzter();
    MoveFileExW(zwischen.c_str(), quelle.c_str(), 0);  // back under the old name
    return e;
  }
  // Without MOVEFILE_REPLACE_EXISTING the move never replaces an entry.
  return AusBool(MoveFileExW(quelle.c_str(), ziel.c_str(), 0));
}

Ergebnis WindowsPlatform::Ersetzen(const Dateikennung& kennung, const AnsiString& alt,
                                   const AnsiString& ziel) {
  const std::wstring quelle = Pfad(alt);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!InfoVon(quelle, info)) return Letzter();
  if (!(AlsKennung(info) == kennung) || IstLink(info.dwFileAttributes) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return Fehler(kVertauscht);
  // The existing entry keeps the name it has (the move would take the
  // letter case of `ziel`).
  const std::wstring zielPfad = MitEigenemNamen(ziel);
  if (!MoveFileExW(quelle.c_str(), zielPfad.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return Letzter();
  if (IstLink(AttributeOder(zielPfad, 0))) {
    // Swapped in after the check above: a link must not stand in for the file.
    DeleteFileW(zielPfad.c_str());
    return Fehler(kVertauscht);
  }
  return {};
}

Ergebnis WindowsPlatform::Kennung(DateiHandle handle, Dateikennung& kennung) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(AlsHandle(handle), &info)) return Letzter();
  kennung = AlsKennung(info);
  return {};
}

Ergebnis WindowsPlatform::RechteUebernehmen(const AnsiString& vorbild, DateiHandle ziel) {
  WIN32_FILE_ATTRIBUTE_DATA quelle{};
  if (const Ergebnis e = Attribute(Pfad(vorbild), quelle); !e) return e;
  FILE_BASIC_INFO info{};
  if (!GetFileInformationByHandleEx(AlsHandle(ziel), FileBasicInfo, &info, sizeof info))
    return Letzter();
  // The permission bits of Windows are the read-only attribute; hidden and
  // system go along, so a save keeps what the old file showed.
  constexpr DWORD kUebernommen =
      FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  DWORD attribute =
      (info.FileAttributes & ~kUebernommen) | (quelle.dwFileAttributes & kUebernommen);
  if (attribute == 0) attribute = FILE_ATTRIBUTE_NORMAL;
  FILE_BASIC_INFO neu{};  // times 0: unchanged
  neu.FileAttributes = attribute;
  return AusBool(SetFileInformationByHandle(AlsHandle(ziel), FileBasicInfo, &neu, sizeof neu));
}

Ergebnis WindowsPlatform::ZeitenUebernehmen(const AnsiString& vorbild, DateiHandle ziel) {
  WIN32_FILE_ATTRIBUTE_DATA quelle{};
  if (const Ergebnis e = Attribute(Pfad(vorbild), quelle); !e) return e;
  const auto alsZahl = [](const FILETIME& t) {
    LARGE_INTEGER z;
    z.LowPart = t.dwLowDateTime;
    z.HighPart = static_cast<LONG>(t.dwHighDateTime);
    return z;
  };
  FILE_BASIC_INFO neu{};  // attributes and change time 0: unchanged
  neu.CreationTime = alsZahl(quelle.ftCreationTime);
  neu.LastAccessTime = alsZahl(quelle.ftLastAccessTime);
  neu.LastWriteTime = alsZahl(quelle.ftLastWriteTime);
  return AusBool(SetFileInformationByHandle(AlsHandle(ziel), FileBasicInfo, &neu, sizeof neu));
}

// ---- Attributes -------------------------------------------------------------

bool WindowsPlatform::DateiExistiert(const AnsiString& pfad) {
  const DWORD a = AttributeOder(Pfad(pfad), kFehlt);
  return a != kFehlt && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool WindowsPlatform::VerzeichnisExistiert(const AnsiString& pfad) {
  const DWORD a = AttributeOder(Pfad(pfad), kFehlt);
  return a != kFehlt && (a & FILE_ATTRIBUTE_DIRECTORY);
}

Ergebnis WindowsPlatform::IstSchreibgeschuetzt(const AnsiString& pfad, bool& schreibgeschuetzt) {
  WIN32_FILE_ATTRIBUTE_DATA d{};
  const Ergebnis e = Attribute(Pfad(pfad), d);
  if (e) schreibgeschuetzt = d.dwFileAttributes & FILE_ATTRIBUTE_READONLY;
  return e;
}

Ergebnis WindowsPlatform::SchreibrechtPruefen(const AnsiString& pfad) {
  // The entry itself (a link there is not followed) opened for writing its
  // data, neither created nor truncated, and closed at once: the system
  // checks the right as it opens. A file someone holds open without sharing
  // it has the right all the same.
  const HANDLE h = CreateFileW(Pfad(pfad).c_str(), FILE_WRITE_DATA,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h != INVALID_HANDLE_VALUE)
    CloseHandle(h);
  else if (GetLastError() != ERROR_SHARING_VIOLATION)
    return Letzter();
  // The new file is made in its folder: the folder opened with the right to
  // add a file, which adds none.
  const AnsiString ordner = Verzeichnisteil(pfad);
  const HANDLE o =
      CreateFileW(Pfad(ordner.empty() ? AnsiString(".") : ordner).c_str(), FILE_ADD_FILE,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (o == INVALID_HANDLE_VALUE) return Letzter();
  CloseHandle(o);
  return {};
}

Ergebnis WindowsPlatform::SchreibschutzEntfernen(const AnsiString& pfad) {
  const std::wstring w = Pfad(pfad);
  WIN32_FILE_ATTRIBUTE_DATA d{};
  if (const Ergebnis e = Attribute(w, d); !e) return e;
  // The attribute of a link would be the link's own, but never pass the
  // change on to what it points to.
  if (IstLink(d.dwFileAttributes)) return Fehler(kVertauscht);
  if (!(d.dwFileAttributes & FILE_ATTRIBUTE_READONLY)) return {};
  DWORD attribute = d.dwFileAttributes & ~DWORD(FILE_ATTRIBUTE_READONLY);
  if (attribute == 0) attribute = FILE_ATTRIBUTE_NORMAL;
  return AusBool(SetFileAttributesW(w.c_str(), attribute));
}

Zeitpunkt Ortszeit(std::int64_t nanosekunden) {
  const LARGE_INTEGER z = AlsFiletime(nanosekunden);
  FILETIME ft;
  ft.dwLowDateTime = z.LowPart;
  ft.dwHighDateTime = static_cast<DWORD>(z.HighPart);
  SYSTEMTIME utc, lokal;
  if (!FileTimeToSystemTime(&ft, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &lokal))
    return {};
  return AlsZeitpunkt(lokal);
}

Ergebnis WindowsPlatform::LetzteAenderung(const AnsiString& pfad, Zeitpunkt& zeit) {
  WIN32_FILE_ATTRIBUTE_DATA d{};
  if (const Ergebnis e = Attribute(Pfad(pfad), d); !e) return e;
  // Local time with the daylight-saving rule of that day, not of today.
  SYSTEMTIME utc, lokal;
  if (!FileTimeToSystemTime(&d.ftLastWriteTime, &utc) ||
      !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &lokal))
    return Letzter();
  zeit = AlsZeitpunkt(lokal);
  return {};
}

Ergebnis WindowsPlatform::EintragAbfragen(const AnsiString& pfad, Eintragsdaten& daten) {
  WIN32_FILE_ATTRIBUTE_DATA d{};
  if (const Ergebnis e = Attribute(Pfad(pfad), d); !e) return e;
  daten.verknuepfung = IstLink(d.dwFileAttributes);
  daten.datei = !daten.verknuepfung &&
                !(d.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
  daten.verzeichnis = !daten.verknuepfung && (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  FILETIME jetzt;
  GetSystemTimeAsFileTime(&jetzt);
  const std::uint64_t a = Als64(jetzt), b = Als64(d.ftLastWriteTime);
  daten.alterSekunden = a > b ? static_cast<long long>((a - b) / 10000000u) : 0;
  return {};
}

// ---- Directories ------------------------------------------------------------

Ergebnis WindowsPlatform::Auflisten(const AnsiString& pfad,
                                    const std::function<void(const Verzeichniseintrag&)>& besuch) {
  const std::wstring ordner = Pfad(pfad);
  WIN32_FILE_ATTRIBUTE_DATA d{};
  if (const Ergebnis e = Attribute(ordner, d); !e) return e;
  if (!(d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return Fehler(ERROR_DIRECTORY);
  std::wstring muster = ordner;
  if (!muster.empty() && muster.back() != L'\\') muster.push_back(L'\\');
  WIN32_FIND_DATAW f;
  const HANDLE h = FindFirstFileExW((muster + L"*").c_str(), FindExInfoBasic, &f,
                                    FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (h == INVALID_HANDLE_VALUE) {
    const Ergebnis e = Letzter();
    // An empty drive root has not even "." and "..".
    return e.fehler == ERROR_FILE_NOT_FOUND ? Ergebnis{} : e;
  }
  // Closed however the listing ends, also when `besuch` throws to stop it.
  const std::unique_ptr<void, decltype(&FindClose)> suche(h, &FindClose);
  Verzeichniseintrag eintrag;
  do {
    const wchar_t* n = f.cFileName;
    if (n[0] == L'.' && (n[1] == 0 || (n[1] == L'.' && n[2] == 0))) continue;
    const DWORD a = f.dwFileAttributes;
    eintrag.verknuepfung = IstLink(a);
    if (IstLink(a)) {
      // A link counts as what it points to.
      const DWORD ziel = AttributeDesZiels(muster + n);
      eintrag.verzeichnis = ziel != kFehlt && (ziel & FILE_ATTRIBUTE_DIRECTORY);
    } else {
      eintrag.verzeichnis = a & FILE_ATTRIBUTE_DIRECTORY;
    }
    eintrag.versteckt = a & FILE_ATTRIBUTE_HIDDEN;
    eintrag.name = Schmal(n, wcslen(n));
    besuch(eintrag);
  } while (FindNextFileW(h, &f));
  return {};
}

Ergebnis WindowsPlatform::VerzeichnisAnlegen(const AnsiString& pfad) {
  // Component by component after the root ("C:\", "\\server\share\"),
  // which cannot be created.
  const std::size_t wurzel = Wurzellaenge(pfad);
  const std::vector<AnsiString> teile = Pfadbestandteile(pfad);
  AnsiString bisher = pfad.substr(0, wurzel);
  for (std::size_t i = 0; i < teile.size(); ++i) {
    bisher = (bisher.empty() ? bisher : MitTrenner(bisher)) + teile[i];
    const std::wstring w = Pfad(bisher);
    DWORD a = AttributeOder(w, kFehlt);
    if (a == kFehlt) {
      if (CreateDirectoryW(w.c_str(), nullptr)) continue;
      const Ergebnis e = Letzter();
      if (!e.Ist(Fehlerart::Vorhanden)) return e;
      a = AttributeOder(w, 0);  // made by someone else a moment ago
    }
    if (!(a & FILE_ATTRIBUTE_DIRECTORY))
      return i + 1 == teile.size() ? Ergebnis::Aus(Fehlerart::Vorhanden)
                                   : Ergebnis::Aus(Fehlerart::KeinVerzeichnis);
  }
  return {};
}

Ergebnis WindowsPlatform::VerzeichnisEntfernen(const AnsiString& pfad) {
  return AusBool(RemoveDirectoryW(Pfad(pfad).c_str()));
}

AnsiString WindowsPlatform::AktuellesVerzeichnis() {
  const DWORD noetig = GetCurrentDirectoryW(0, nullptr);
  if (noetig == 0) return {};
  std::wstring puffer(noetig, L'\0');
  const DWORD n = GetCurrentDirectoryW(noetig, puffer.data());
  if (n == 0 || n >= noetig) return {};
  puffer.resize(n);
  return Schmal(puffer);
}

Ergebnis WindowsPlatform::VerzeichnisWechseln(const AnsiString& pfad) {
  return AusBool(SetCurrentDirectoryW(Pfad(pfad).c_str()));
}

std::vector<AnsiString> WindowsPlatform::Laufwerke() {
  // A drive without a medium stays in the list (its listing answers "not
  // ready"); asking every drive for its medium would wait on each.
  std::vector<AnsiString> liste;
  const DWORD maske = GetLogicalDrives();
  for (int i = 0; i < 26; ++i) {
    if (!(maske & (1u << i))) continue;
    const AnsiString wurzel = AnsiString(1, static_cast<char>('A' + i)) + ":\\";
    if (GetDriveTypeW(Pfad(wurzel).c_str()) == DRIVE_NO_ROOT_DIR) continue;
    liste.push_back(wurzel);
  }
  return liste;
}

// ---- Environment ------------------------------------------------------------

AnsiString WindowsPlatform::Umgebung(const AnsiString& name) {
  return Variable(Breit(NameZuUtf16(name)).c_str());
}

AnsiString WindowsPlatform::Benutzername() {
  AnsiString name = Variable(L"USERNAME");
  if (!name.empty()) return name;
  wchar_t puffer[257];
  DWORD n = 257;
  if (!GetUserNameW(puffer, &n) || n == 0) return {};
  return Schmal(puffer, n - 1);  // n counts the closing zero
}

AnsiString WindowsPlatform::AnwendungsdatenOrdner() {
  AnsiString ordner = Variable(L"APPDATA");
  if (ordner.empty()) ordner = BekannterOrdner(FOLDERID_RoamingAppData);
  return ordner;
}

AnsiString WindowsPlatform::KonfigurationsOrdner() { return AnwendungsdatenOrdner(); }

AnsiString WindowsPlatform::Rechnername() {
  wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD laenge = MAX_COMPUTERNAME_LENGTH + 1;
  if (!GetComputerNameW(name, &laenge)) return {};
  return Schmal(std::wstring(name, laenge));
}

bool WindowsPlatform::IstAdministrator() {
  HANDLE token = nullptr;
  if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token)) {
    if (GetLastError() != ERROR_NO_TOKEN ||
        !OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
      return false;
  }
  // Every group counts, enabled or deny-only: an administrator whose program
  // runs without elevation is still one (the program-files rule covers
  // what elevation would change).
  DWORD groesse = 0;
  GetTokenInformation(token, TokenGroups, nullptr, 0, &groesse);
  std::vector<unsigned char> puffer(groesse);
  bool admin = false;
  SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
  PSID administratoren = nullptr;
  if (groesse > 0 && GetTokenInformation(token, TokenGroups, puffer.data(), groesse, &groesse) &&
      AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0,
                               0, 0, 0, 0, &administratoren)) {
    const auto* gruppen = reinterpret_cast<const TOKEN_GROUPS*>(puffer.data());
    for (DWORD i = 0; i < gruppen->GroupCount && !admin; ++i)
      admin = EqualSid(gruppen->Groups[i].Sid, administratoren);
  }
  if (administratoren) FreeSid(administratoren);
  CloseHandle(token);
  return admin;
}

int WindowsPlatform::BetriebssystemVersion() {
  // GetVersionEx answers 6.2 to a program without a compatibility manifest;
  // RtlGetVersion tells the truth.
  using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  if (!ntdll) return 0;
  const auto fn = reinterpret_cast<RtlGetVersionFn>(
      reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")));
  if (!fn) return 0;
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  return fn(&info) == 0 ? static_cast<int>(info.dwMajorVersion) : 0;
}

std::vector<AnsiString> WindowsPlatform::ProgrammeVerzeichnisse() {
  // A 64-bit program is told "Program Files", a 32-bit one "Program Files
  // (x86)"; the learning programs live in either, so both count.
  std::vector<AnsiString> ordner;
  for (const KNOWNFOLDERID* id : {&FOLDERID_ProgramFiles, &FOLDERID_ProgramFilesX86}) {
    const AnsiString pfad = BekannterOrdner(*id);
    if (pfad.empty()) continue;
    const AnsiString mit = MitTrenner(pfad);
    bool doppelt = false;
    for (const AnsiString& o : ordner) doppelt = doppelt || GleichOhneFall(o, mit);
    if (!doppelt) ordner.push_back(mit);
  }
  return ordner;
}

Zeitpunkt WindowsPlatform::Jetzt() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  return AlsZeitpunkt(st);
}
