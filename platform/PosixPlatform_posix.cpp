#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/Codec.h"
#include "platform/PosixPlatform.h"

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace {

// ---- Names ignoring case ---------------------------------------------------

// Names on disk are compared with NativGleichOhneFall on their UTF-8 bytes:
// the same answer as GleichOhneFall gives for their Windows-1252 forms, so
// "Ümit" finds "ümit" as Windows and Samba do.

// Closes a DIR* when the scope ends.
struct Verzeichnis {
  DIR* d;
  explicit Verzeichnis(const std::string& pfad) : d(opendir(pfad.c_str())) {}
  explicit Verzeichnis(DIR* offen) : d(offen) {}
  ~Verzeichnis() {
    if (d) closedir(d);
  }
  Verzeichnis(const Verzeichnis&) = delete;
  Verzeichnis& operator=(const Verzeichnis&) = delete;
};

// The first entry of `ordner` whose name equals `name` ignoring case, or "".
std::string SucheOhneFall(const std::string& ordner, std::string_view name) {
  Verzeichnis v(ordner.empty() ? "." : ordner);
  if (!v.d) return {};
  while (dirent* e = readdir(v.d))
    if (NativGleichOhneFall(e->d_name, name)) return e->d_name;
  return {};
}

std::string Verbinden(const std::string& ordner, std::string_view name) {
  return MitTrenner(ordner).append(name);
}

bool IstPunktname(std::string_view teil) { return teil == "." || teil == ".."; }

// A path resolved ignoring case: each component that exists exactly is kept;
// one that does not is replaced by the first entry equal ignoring case; from
// the first component that matches nothing on, the rest stays as given.
struct Aufgeloest {
  std::string pfad;       // UTF-8, for the system calls
  bool gefunden = false;  // the entry exists (lstat succeeded)
  int fehler = 0;         // why not, when !gefunden
  struct stat st {};      // lstat of the entry, when gefunden
};

// With `anlegen`, missing directories are created on the way (mkdir -p);
// `fehler` then holds the errno of the first mkdir that failed.
Aufgeloest Aufloesen(const AnsiString& ansi, bool anlegen = false) {
  Aufgeloest a;
  const std::string utf8 = NameZuNativ(ansi);
  if (utf8.empty()) {
    a.fehler = ENOENT;
    return a;
  }
  if (lstat(utf8.c_str(), &a.st) == 0) {
    a.pfad = utf8;
    a.gefunden = true;
    return a;
  }
  std::string ergebnis;
  std::size_t pos = 0;
  if (utf8[0] == '/') {
    ergebnis = "/";
    pos = 1;
  }
  bool vorhanden = true;  // every component so far exists
  while (pos < utf8.size()) {
    std::size_t ende = utf8.find('/', pos);
    if (ende == std::string::npos) ende = utf8.size();
    const std::string_view teil(utf8.data() + pos, ende - pos);
    pos = ende + 1;
    if (teil.empty()) continue;
    std::string kandidat = Verbinden(ergebnis, teil);
    if (vorhanden && !IstPunktname(teil)) {
      struct stat st;
      if (lstat(kandidat.c_str(), &st) != 0) {
        const std::string treffer = SucheOhneFall(ergebnis, teil);
        if (!treffer.empty()) {
          kandidat = Verbinden(ergebnis, treffer);
        } else if (anlegen) {
          if (mkdir(kandidat.c_str(), 0777) != 0 && errno != EEXIST) {
            a.pfad = utf8;
            a.fehler = errno;
            return a;
          }
        } else {
          vorhanden = false;
        }
      }
    }
    ergebnis = std::move(kandidat);
  }
  if (utf8.back() == '/' && !ergebnis.empty() && ergebnis.back() != '/') ergebnis.push_back('/');
  a.pfad = std::move(ergebnis);
  if (lstat(a.pfad.c_str(), &a.st) == 0)
    a.gefunden = true;
  else
    a.fehler = errno;
  return a;
}

std::string Pfad(const AnsiString& ansi) { return Aufloesen(ansi).pfad; }

// Runs `versuch` (true on success, errno set on failure) on the path as
// given, and only when nothing is there on the path resolved ignoring case:
// a name spelt as on disk, the usual case, costs one call instead of a
// lookup first.
template <typename F>
bool ErstGenau(const AnsiString& ansi, F&& versuch) {
  const std::string genau = NameZuNativ(ansi);
  if (!genau.empty()) {
    if (versuch(genau)) return true;
    if (errno != ENOENT) return false;
  }
  const std::string aufgeloest = Pfad(ansi);
  if (aufgeloest.empty() || aufgeloest == genau) {
    errno = ENOENT;
    return false;
  }
  return versuch(aufgeloest);
}

// The directory part of a path as given, with its separator ("" for none):
// two paths with the same part name the same directory.
AnsiString OrdnerTeil(const AnsiString& pfad) {
  const std::size_t trenner = pfad.find_last_of(kTrenner);
  return trenner == AnsiString::npos ? AnsiString() : pfad.substr(0, trenner + 1);
}

// The directory part of `pfad` resolved ignoring case ("" for the current
// directory); the last component is left to the caller.
std::string OrdnerAufloesen(const AnsiString& pfad) {
  const std::size_t trenner = pfad.find_last_of(kTrenner);
  if (trenner == AnsiString::npos) return {};
  return Aufloesen(trenner == 0 ? AnsiString(1, kTrenner) : pfad.substr(0, trenner)).pfad;
}

// Splits a path (UTF-8 or Windows-1252) into its directory ("" for the
// current one) and its last component; separators at the end are ignored.
std::pair<std::string, std::string> Teilen(std::string pfad) {
  while (pfad.size() > 1 && pfad.back() == '/') pfad.pop_back();
  const std::size_t schnitt = pfad.rfind('/');
  if (schnitt == std::string::npos) return {"", pfad};
  if (schnitt == 0) return {"/", pfad.substr(1)};
  return {pfad.substr(0, schnitt), pfad.substr(schnitt + 1)};
}

Ergebnis Fehler(int e) { return Ergebnis{e}; }
Ergebnis AusRueckgabe(int rc) { return Ergebnis{rc == 0 ? 0 : errno}; }

bool Schreibgeschuetzt(const struct stat& st) { return (st.st_mode & 0222) == 0; }

Dateikennung AlsKennung(const struct stat& st) {
  return Dateikennung{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

bool SelbesObjekt(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when `ordner` holds an entry equal to `name` ignoring case other than
// the source of a rename: the entry called `ausnahme` (when the source lies in
// `ordner`; "" excepts nothing), or `quelle` itself, which a file system that
// ignores case on its own finds under the new name.
bool NameBelegt(const std::string& ordner, std::string_view name, std::string_view ausnahme,
                const struct stat* quelle) {
  struct stat st;
  if (name != ausnahme && lstat(Verbinden(ordner, name).c_str(), &st) == 0 &&
      !(quelle && SelbesObjekt(st, *quelle)))
    return true;
  Verzeichnis v(ordner.empty() ? "." : ordner);
  if (!v.d) return false;
  while (dirent* e = readdir(v.d)) {
    const std::string_view n = e->d_name;
    if (n != ausnahme && NativGleichOhneFall(n, name)) return true;
  }
  return false;
}

int RenameNoReplace(const char* alt, const char* neu) {
#ifdef SYS_renameat2
  return static_cast<int>(syscall(SYS_renameat2, AT_FDCWD, alt, AT_FDCWD, neu, RENAME_NOREPLACE));
#else
  errno = ENOSYS;
  return -1;
#endif
}

void OrdnerSynchronisieren(const std::string& ordner) {
  const int fd = open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // best effort: some file systems refuse it for directories
  close(fd);
}

Zeitpunkt AlsZeitpunkt(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  return Zeitpunkt{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

AnsiString UmgebungRoh(const char* name) {
  const char* wert = std::getenv(name);
  return wert ? Utf8ZuAnsi(wert) : AnsiString();
}

const passwd* EigenerEintrag(passwd& pw, std::string& puffer) {
  long groesse = sysconf(_SC_GETPW_R_SIZE_MAX);
  puffer.resize(groesse > 0 ? static_cast<std::size_t>(groesse) : 16384);
  passwd* ergebnis = nullptr;
  while (getpwuid_r(geteuid(), &pw, puffer.data(), puffer.size(), &ergebnis) == ERANGE)
    puffer.resize(puffer.size() * 2);
  return ergebnis;
}

// Undoes the octal escapes (\040 for a blank) of /proc/self/mounts.
std::string MountPfad(std::string_view roh) {
  const auto oktal = [&](std::size_t k) { return roh[k] >= '0' && roh[k] <= '7'; };
  std::string pfad;
  for (std::size_t i = 0; i < roh.size(); ++i) {
    if (roh[i] == '\\' && i + 3 < roh.size() && oktal(i + 1) && oktal(i + 2) && oktal(i + 3)) {
      pfad.push_back(
          static_cast<char>((roh[i + 1] - '0') * 64 + (roh[i + 2] - '0') * 8 + (roh[i + 3] - '0')));
      i += 3;
    } else {
      pfad.push_back(roh[i]);
    }
  }
  return pfad;
}

bool Unter(std::string_view pfad, std::string_view wurzel) {
  return pfad.size() > wurzel.size() && pfad.substr(0, wurzel.size()) == wurzel &&
         pfad[wurzel.size()] == '/';
}

// strerror_r comes in two flavours: GNU returns the text (maybe a static one),
// XSI fills the buffer and returns 0.
[[maybe_unused]] const char* FehlerText(const char* text, const char*) { return text; }
[[maybe_unused]] const char* FehlerText(int rc, const char* puffer) {
  return rc == 0 ? puffer : "Unknown error";
}

int Fehlernummer(Fehlerart art) {
  switch (art) {
    case Fehlerart::NichtGefunden:
      return ENOENT;
    case Fehlerart::Vorhanden:
      return EEXIST;
    case Fehlerart::ZugriffVerweigert:
      return EACCES;
    case Fehlerart::KeinVerzeichnis:
      return ENOTDIR;
    case Fehlerart::NichtLeer:
      return ENOTEMPTY;
    case Fehlerart::Vertauscht:
      return ELOOP;
    case Fehlerart::EinAusgabe:
      return EIO;
    case Fehlerart::KeinHandle:
      return EBADF;
    case Fehlerart::Laufwerkswechsel:
      return EXDEV;
    case Fehlerart::KeineDatei:
      return ENODEV;
    case Fehlerart::ZuGross:
      return EFBIG;
    case Fehlerart::Voll:
      return ENOSPC;
    case Fehlerart::NurLesbar:
      return EROFS;
    case Fehlerart::NameZuLang:
      return ENAMETOOLONG;
    case Fehlerart::KeineAntwort:
      return ETIMEDOUT;
  }
  return EIO;
}

}  // namespace

// ---- Errors -----------------------------------------------------------------

AnsiString Ergebnis::Systemtext() const {
  if (ok()) return {};
  char puffer[256] = {};
  const char* text = FehlerText(strerror_r(fehler, puffer, sizeof puffer), puffer);
  return Utf8ZuAnsi(text ? text : "");
}

std::optional<Fehlerart> Ergebnis::Art() const {
  switch (fehler) {
    case ENOENT:
      return Fehlerart::NichtGefunden;
    case EEXIST:
      return Fehlerart::Vorhanden;
    case EACCES:
    case EPERM:
      return Fehlerart::ZugriffVerweigert;
    case ENOTDIR:
      return Fehlerart::KeinVerzeichnis;
    case ENOTEMPTY:
      return Fehlerart::NichtLeer;
    case ELOOP:
      return Fehlerart::Vertauscht;
    case EIO:
      return Fehlerart::EinAusgabe;
    case EBADF:
      return Fehlerart::KeinHandle;
    case EXDEV:
      return Fehlerart::Laufwerkswechsel;
    case ENODEV:
    case EISDIR:
      return Fehlerart::KeineDatei;
    case EFBIG:
      return Fehlerart::ZuGross;
    case ENOSPC:
    case EDQUOT:
      return Fehlerart::Voll;
    case EROFS:
      return Fehlerart::NurLesbar;
    case ENAMETOOLONG:
      return Fehlerart::NameZuLang;
    case ETIMEDOUT:
      return Fehlerart::KeineAntwort;
    default:
      return std::nullopt;
  }
}

Ergebnis Ergebnis::Aus(Fehlerart art) { return Ergebnis{Fehlernummer(art)}; }

bool Ergebnis::Ist(Fehlerart art) const { return fehler != 0 && fehler == Fehlernummer(art); }

PosixPlatform::PosixPlatform(bool unbenannteDateien)
    : zufall_(static_cast<std::uint32_t>(
          std::chrono::system_clock::now().time_since_epoch().count() ^
          (std::chrono::steady_clock::now().time_since_epoch().count() << 7) ^ getpid())),
      unbenannteDateien_(unbenannteDateien) {}

// ---- Files ------------------------------------------------------------------

namespace {

Dateimerkmale AlsStand(const struct stat& st) {
  Dateimerkmale s;
  s.kennung = AlsKennung(st);
  s.groesse = static_cast<std::uint64_t>(st.st_size > 0 ? st.st_size : 0);
  s.rechte = static_cast<std::uint32_t>(st.st_mode & 07777);
  s.besitzer = static_cast<std::uint32_t>(st.st_uid);
  s.gruppe = static_cast<std::uint32_t>(st.st_gid);
  const auto ns = [](const struct timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
  };
  s.zugriff = ns(st.st_atim);
  s.aenderung = ns(st.st_mtim);
  return s;
}

struct timespec AlsTimespec(std::int64_t ns) {
  struct timespec t {};
  t.tv_sec = static_cast<time_t>(ns / 1000000000);
  t.tv_nsec = static_cast<long>(ns % 1000000000);
  if (t.tv_nsec < 0) {
    t.tv_nsec += 1000000000;
    --t.tv_sec;
  }
  return t;
}

}  // namespace

Ergebnis PosixPlatform::DateiLesen(const AnsiString& pfad, std::string& inhalt, const Leseart& art,
                                   Dateimerkmale* stand) {
  // Non-blocking, so a FIFO planted under the name never stalls the open;
  // the kind is then checked on the handle, where it cannot be swapped.
  const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (art.verknuepfungFolgen ? 0 : O_NOFOLLOW);
  int fd = -1;
  if (!ErstGenau(pfad, [&](const std::string& p) {
        do fd = open(p.c_str(), flags);
        while (fd < 0 && errno == EINTR);
        return fd >= 0;
      }))
    return Fehler(errno);
  struct stat st;
  if (fstat(fd, &st) != 0) {
    const int e = errno;
    close(fd);
    return Fehler(e);
  }
  if (!S_ISREG(st.st_mode)) {
    close(fd);
    return Fehler(ENODEV);
  }
  const Ergebnis e = BegrenztLesen(
      st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0, art,
      [&](std::uint64_t ab) {
        return lseek(fd, static_cast<off_t>(ab), SEEK_SET) < 0 ? Fehler(errno) : Ergebnis{};
      },
      [&](char* ziel, std::size_t bitte, std::size_t& gelesen) {
        ssize_t n;
        do n = read(fd, ziel, bitte);
        while (n < 0 && errno == EINTR);
        if (n < 0) return Fehler(errno);
        gelesen = static_cast<std::size_t>(n);
        return Ergebnis{};
      },
      inhalt);
  close(fd);
  if (!e) return e;
  if (stand) *stand = AlsStand(st);
  return {};
}

Ergebnis PosixPlatform::StandAbfragen(const AnsiString& pfad, Dateimerkmale& stand) {
  const Aufgeloest a = Aufloesen(pfad);
  if (!a.gefunden) return Fehler(a.fehler);
  if (S_ISLNK(a.st.st_mode)) return Fehler(ELOOP);
  if (!S_ISREG(a.st.st_mode)) return Fehler(ENODEV);
  stand = AlsStand(a.st);
  return {};
}

Ergebnis PosixPlatform::StandUebernehmen(const Dateimerkmale& stand, DateiHandle ziel) {
  const int fd = static_cast<int>(ziel);
  struct stat st;
  if (fstat(fd, &st) != 0) return Fehler(errno);
  // Owner first: a change of owner clears the set-id bits the mode may give.
  // kBehalten is (uid_t)-1 / (gid_t)-1, which fchown leaves as it is.
  if ((st.st_uid != stand.besitzer || st.st_gid != stand.gruppe) &&
      fchown(fd, stand.besitzer, stand.gruppe) != 0)
    return Fehler(errno);
  if (fchmod(fd, stand.rechte & 07777) != 0) return Fehler(errno);
  const struct timespec zeiten[2] = {AlsTimespec(stand.zugriff), AlsTimespec(stand.aenderung)};
  return AusRueckgabe(futimens(fd, zeiten));
}

Ergebnis PosixPlatform::Oeffnen(const AnsiString& pfad, OeffnenArt art, DateiHandle& handle) {
  Aufgeloest a;
  if (art == OeffnenArt::NeuExklusivGeprueft) {
    // Only the directory part is looked up ignoring case; O_EXCL guards the name.
    const std::size_t trenner = pfad.find_last_of(kTrenner);
    if (trenner == AnsiString::npos) {
      a.pfad = NameZuNativ(pfad);
    } else {
      a.pfad = Verbinden(OrdnerAufloesen(pfad), NameZuNativ(pfad.substr(trenner + 1)));
    }
  } else if (art == OeffnenArt::NeuUnbenannt) {
    return UnbenanntOeffnen(pfad, handle);
  } else if (art == OeffnenArt::Anhaengen) {
    return AnhaengenOeffnen(pfad, handle);
  } else {
    a = Aufloesen(pfad);
  }
  // Never follow a symbolic link at the last component: student-data
  // directories are writable by the clients, and a link planted under the
  // name of a test or temporary file must not make us truncate its target.
  int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW;
  if (art == OeffnenArt::NeuExklusiv || art == OeffnenArt::NeuExklusivGeprueft) {
    if (a.gefunden) return Fehler(EEXIST);
    flags |= O_EXCL;
  } else {
    // Like the read-only attribute on Windows, a file nobody may write cannot
    // be truncated, not even by root.
    struct stat st;
    if (a.gefunden && stat(a.pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        Schreibgeschuetzt(st))
      return Fehler(EACCES);
    flags |= O_TRUNC;
  }
  int fd;
  do fd = open(a.pfad.c_str(), flags, 0666);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return Fehler(errno);
  handle = fd;
  return {};
}

Ergebnis PosixPlatform::Schreiben(DateiHandle handle, std::string_view daten,
                                  std::size_t& geschrieben) {
  geschrieben = 0;
  ssize_t n;
  do n = write(static_cast<int>(handle), daten.data(), daten.size());
  while (n < 0 && errno == EINTR);
  if (n < 0) return Fehler(errno);
  geschrieben = static_cast<std::size_t>(n);
  return {};
}

Ergebnis PosixPlatform::Synchronisieren(DateiHandle handle) {
  return AusRueckgabe(fsync(static_cast<int>(handle)));
}

Ergebnis PosixPlatform::Schliessen(DateiHandle handle) {
  const int fd = static_cast<int>(handle);
  {
    const std::lock_guard<std::mutex> sperre(unbenanntSperre_);
    if (const auto it = unbenannt_.find(fd); it != unbenannt_.end()) {
      // Never given its name: the stand-in name goes with the handle.
      if (!it->second.stellvertreter.empty()) unlink(it->second.stellvertreter.c_str());
      unbenannt_.erase(it);
    }
  }
  // On Linux the descriptor is gone even when close reports EINTR; never retry.
  if (close(fd) != 0 && errno != EINTR) return Fehler(errno);
  return {};
}

Ergebnis PosixPlatform::AnhaengenOeffnen(const AnsiString& pfad, DateiHandle& handle) {
  const Aufgeloest a = Aufloesen(pfad);
  if (a.gefunden && S_ISLNK(a.st.st_mode)) return Fehler(ELOOP);
  if (a.gefunden && !S_ISREG(a.st.st_mode)) return Fehler(ENODEV);
  int fd;
  do
    fd = open(a.pfad.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
              0666);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return Fehler(errno);
  struct stat st;
  int e = fstat(fd, &st) != 0 ? errno : 0;
  if (e == 0 && !S_ISREG(st.st_mode)) e = ENODEV;
  // Like the read-only attribute on Windows, also for root.
  if (e == 0 && Schreibgeschuetzt(st)) e = EACCES;
  if (e != 0) {
    close(fd);
    return Fehler(e);
  }
  handle = fd;
  return {};
}

Ergebnis PosixPlatform::UnbenanntOeffnen(const AnsiString& pfad, DateiHandle& handle) {
  auto unbenanntIn = [](const std::string& ordner) {
    int fd;
    do fd = open(ordner.empty() ? "." : ordner.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
  };
  // The directory is taken as written first; only a path that does not
  // exist so is looked up ignoring case. A batch of new students opens one
  // file after another in the same directory, so this saves a lookup each.
  const AnsiString ordnerTeil = OrdnerTeil(pfad);
  std::string ordner = NameZuNativ(ordnerTeil);
  if (ordner.size() > 1 && ordner.back() == '/') ordner.pop_back();
  int fd = -1;
  errno = EOPNOTSUPP;
  if (unbenannteDateien_) {
    fd = unbenanntIn(ordner);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) {
      ordner = OrdnerAufloesen(pfad);
      fd = unbenanntIn(ordner);
    }
  } else {
    ordner = OrdnerAufloesen(pfad);
  }
  // Linking into the directory it was opened in does not look it up again.
  if (fd >= 0) {
    const std::lock_guard<std::mutex> sperre(unbenanntSperre_);
    unbenannt_[fd] = Unbenannt{std::string(), ordnerTeil, std::move(ordner)};
    handle = fd;
    return {};
  }
  // File systems without unnamed files (network mounts among them) answer
  // EOPNOTSUPP, older kernels EISDIR: a hidden name stands in.
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return Fehler(errno);
  for (int versuch = 0; versuch < 8; ++versuch) {
    std::unique_lock<std::mutex> sperre(unbenanntSperre_);
    const std::string temp = NameZuNativ(TemporaererName(pfad, zufall_));
    sperre.unlock();
    do fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd >= 0) {
      sperre.lock();
      unbenannt_[fd] = Unbenannt{temp, ordnerTeil, ordner};
      handle = fd;
      return {};
    }
    if (errno != EEXIST) break;
  }
  return Fehler(errno);
}

Ergebnis PosixPlatform::Verknuepfen(DateiHandle handle, const AnsiString& pfad) {
  const int fd = static_cast<int>(handle);
  // A copy: other threads may open and link files meanwhile.
  Unbenannt eintrag;
  {
    const std::lock_guard<std::mutex> sperre(unbenanntSperre_);
    const auto it = unbenannt_.find(fd);
    if (it == unbenannt_.end()) return Fehler(EBADF);
    eintrag = it->second;
  }
  // The parts of `pfad` as views: a batch links one file after another.
  const std::size_t trenner = pfad.find_last_of(kTrenner);
  const std::string_view ordnerTeil = trenner == AnsiString::npos
                                          ? std::string_view()
                                          : std::string_view(pfad).substr(0, trenner + 1);
  const std::string ziel =
      Verbinden(ordnerTeil == eintrag.ordner ? eintrag.aufgeloest : OrdnerAufloesen(pfad),
                NameZuNativ(std::string_view(pfad).substr(ordnerTeil.size())));
  if (eintrag.stellvertreter.empty()) {
    // A new hard link never replaces an entry. The descriptor itself names
    // the unnamed file where the kernel lets its opener link it that way
    // (recent ones do; older ones only for privileged users, and answer
    // ENOENT), else its name under /proc, which costs a lookup through
    // /proc per file; which one works is remembered.
    int rc = -1;
    if (leererPfadVerknuepft_) {
      rc = linkat(fd, "", AT_FDCWD, ziel.c_str(), AT_EMPTY_PATH);
      if (rc != 0 && errno != ENOENT && errno != EPERM) return Fehler(errno);
    }
    if (rc != 0) {
      const std::string selbst = "/proc/self/fd/" + std::to_string(fd);
      if (linkat(AT_FDCWD, selbst.c_str(), AT_FDCWD, ziel.c_str(), AT_SYMLINK_FOLLOW) != 0)
        return Fehler(errno);
      leererPfadVerknuepft_ = false;
    }
  } else {
    const std::string& temp = eintrag.stellvertreter;
    if (link(temp.c_str(), ziel.c_str()) != 0) {
      if (errno == EEXIST) return Fehler(EEXIST);
      // No hard links here (some network file systems): a rename that does
      // not replace, else a rename after a last look.
      if (RenameNoReplace(temp.c_str(), ziel.c_str()) != 0) {
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return Fehler(errno);
        struct stat st;
        if (lstat(ziel.c_str(), &st) == 0) return Fehler(EEXIST);
        if (rename(temp.c_str(), ziel.c_str()) != 0) return Fehler(errno);
      }
    } else {
      unlink(temp.c_str());
    }
  }
  const std::lock_guard<std::mutex> sperre(unbenanntSperre_);
  unbenannt_.erase(fd);
  return {};
}

Ergebnis PosixPlatform::Loeschen(const AnsiString& pfad) {
  const Aufgeloest a = Aufloesen(pfad);
  if (!a.gefunden) return Fehler(a.fehler);
  // The read-only state protects a file from deletion, as on Windows, even
  // for a user whom the directory's permissions would let delete it.
  if (!S_ISLNK(a.st.st_mode) && !S_ISDIR(a.st.st_mode) && Schreibgeschuetzt(a.st))
    return Fehler(EACCES);
  return AusRueckgabe(unlink(a.pfad.c_str()));
}

Ergebnis PosixPlatform::Umbenennen(const AnsiString& alt, const AnsiString& neu) {
  const Aufgeloest quelle = Aufloesen(alt);
  if (!quelle.gefunden) return Fehler(quelle.fehler);
  // The new name is used as given; only its directory is looked up (NameBelegt
  // below searches it for the name in any case).
  const auto [gegebenOrdner, gegebenName] = Teilen(neu);
  const std::string zielOrdner = gegebenOrdner.empty() ? "" : Aufloesen(gegebenOrdner).pfad;
  const std::string zielName = NameZuNativ(gegebenName);
  if (zielName.empty() || IstPunktname(zielName)) return Fehler(EINVAL);
  auto [quellOrdner, quellName] = Teilen(quelle.pfad);
  struct stat qo, zo;
  const bool selberOrdner = stat(quellOrdner.empty() ? "." : quellOrdner.c_str(), &qo) == 0 &&
                            stat(zielOrdner.empty() ? "." : zielOrdner.c_str(), &zo) == 0 &&
                            SelbesObjekt(qo, zo);
  if (selberOrdner && zielName == quellName) return {};  // the same name: nothing to do
  // The source itself may match the new name (a change of case only).
  if (NameBelegt(zielOrdner, zielName, selberOrdner ? std::string_view(quellName) : "",
                 selberOrdner ? &quelle.st : nullptr))
    return Fehler(EEXIST);
  const std::string zielPfad = Verbinden(zielOrdner, zielName);
  if (RenameNoReplace(quelle.pfad.c_str(), zielPfad.c_str()) == 0) return {};
  const int e = errno;
  struct stat zst;
  if (e == EEXIST && selberOrdner && NativGleichOhneFall(zielName, quellName) &&
      lstat(zielPfad.c_str(), &zst) == 0 && SelbesObjekt(zst, quelle.st))
    // A file system that ignores case itself sees the source as the target.
    return AusRueckgabe(rename(quelle.pfad.c_str(), zielPfad.c_str()));
  if (e != EINVAL && e != ENOSYS && e != ENOTSUP) return Fehler(e);
  // No RENAME_NOREPLACE here: a new link never replaces, then drop the old one.
  if (!S_ISDIR(quelle.st.st_mode)) {
    if (link(quelle.pfad.c_str(), zielPfad.c_str()) == 0) {
      if (unlink(quelle.pfad.c_str()) != 0) {
        const int u = errno;
        unlink(zielPfad.c_str());
        return Fehler(u);
      }
      return {};
    }
    if (errno == EEXIST) return Fehler(EEXIST);
  }
  // Directories, and file systems without hard links: the check above is all
  // the protection left.
  return AusRueckgabe(rename(quelle.pfad.c_str(), zielPfad.c_str()));
}

Ergebnis PosixPlatform::Ersetzen(const Dateikennung& kennung, const AnsiString& alt,
                                 const AnsiString& ziel) {
  const Aufgeloest quelle = Aufloesen(alt);
  if (!quelle.gefunden) return Fehler(quelle.fehler);
  if (!S_ISREG(quelle.st.st_mode) || !(AlsKennung(quelle.st) == kennung)) return Fehler(ELOOP);
  const std::string zielPfad = Pfad(ziel);
  if (rename(quelle.pfad.c_str(), zielPfad.c_str()) != 0) return Fehler(errno);
  struct stat danach;
  if (lstat(zielPfad.c_str(), &danach) == 0 && S_ISLNK(danach.st_mode)) {
    // Swapped in after the check above: a link must not stand in for the file.
    unlink(zielPfad.c_str());
    return Fehler(ELOOP);
  }
  OrdnerSynchronisieren(Teilen(zielPfad).first);
  return {};
}

Ergebnis PosixPlatform::Kennung(DateiHandle handle, Dateikennung& kennung) {
  struct stat st;
  if (fstat(static_cast<int>(handle), &st) != 0) return Fehler(errno);
  kennung = AlsKennung(st);
  return {};
}

Ergebnis PosixPlatform::RechteUebernehmen(const AnsiString& vorbild, DateiHandle ziel) {
  struct stat st;
  if (stat(Pfad(vorbild).c_str(), &st) != 0) return Fehler(errno);
  return AusRueckgabe(fchmod(static_cast<int>(ziel), st.st_mode & 07777));
}

Ergebnis PosixPlatform::ZeitenUebernehmen(const AnsiString& vorbild, DateiHandle ziel) {
  struct stat st;
  if (stat(Pfad(vorbild).c_str(), &st) != 0) return Fehler(errno);
  const struct timespec zeiten[2] = {st.st_atim, st.st_mtim};
  return AusRueckgabe(futimens(static_cast<int>(ziel), zeiten));
}

// ---- Attributes -------------------------------------------------------------

bool PosixPlatform::DateiExistiert(const AnsiString& pfad) {
  struct stat st;
  return stat(Pfad(pfad).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool PosixPlatform::VerzeichnisExistiert(const AnsiString& pfad) {
  struct stat st;
  return stat(Pfad(pfad).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

Ergebnis PosixPlatform::IstSchreibgeschuetzt(const AnsiString& pfad, bool& schreibgeschuetzt) {
  struct stat st;
  if (stat(Pfad(pfad).c_str(), &st) != 0) return Fehler(errno);
  schreibgeschuetzt = Schreibgeschuetzt(st);
  return {};
}

Ergebnis PosixPlatform::SchreibrechtPruefen(const AnsiString& pfad) {
  // A save never writes into the file here: it makes a new one in the
  // folder and renames it over the old one, so the folder decides (asked
  // with the effective ids, as the save will act).
  const AnsiString ordner = Verzeichnisteil(pfad);
  if (ErstGenau(ordner.empty() ? AnsiString(".") : ordner, [](const std::string& p) {
        return faccessat(AT_FDCWD, p.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
      }))
    return {};
  return Fehler(errno);
}

Ergebnis PosixPlatform::SchreibschutzEntfernen(const AnsiString& pfad) {
  const std::string p = Pfad(pfad);
  // Through a handle opened without following a link, so a link put in the
  // place of the file never passes the change on to its target.
  const int fd = open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    struct stat st;
    if (e != EACCES || lstat(p.c_str(), &st) != 0) return Fehler(e);
    if (S_ISLNK(st.st_mode)) return Fehler(ELOOP);
    return AusRueckgabe(chmod(p.c_str(), (st.st_mode & 07777) | S_IWUSR));  // unreadable file
  }
  struct stat st;
  Ergebnis e = AusRueckgabe(fstat(fd, &st));
  if (e) e = AusRueckgabe(fchmod(fd, (st.st_mode & 07777) | S_IWUSR));
  close(fd);
  return e;
}

Zeitpunkt Ortszeit(std::int64_t nanosekunden) {
  constexpr std::int64_t kJeSekunde = 1'000'000'000;
  // Whole seconds, rounded down also before 1970.
  std::int64_t sekunden = nanosekunden / kJeSekunde;
  if (nanosekunden % kJeSekunde < 0) --sekunden;
  return AlsZeitpunkt(static_cast<std::time_t>(sekunden));
}

Ergebnis PosixPlatform::LetzteAenderung(const AnsiString& pfad, Zeitpunkt& zeit) {
  struct stat st;
  if (stat(Pfad(pfad).c_str(), &st) != 0) return Fehler(errno);
  zeit = AlsZeitpunkt(st.st_mtime);
  return {};
}

Ergebnis PosixPlatform::EintragAbfragen(const AnsiString& pfad, Eintragsdaten& daten) {
  const Aufgeloest a = Aufloesen(pfad);
  if (!a.gefunden) return Fehler(a.fehler);
  daten.datei = S_ISREG(a.st.st_mode);
  daten.verzeichnis = S_ISDIR(a.st.st_mode);
  daten.verknuepfung = S_ISLNK(a.st.st_mode);
  const long long alter = static_cast<long long>(std::time(nullptr) - a.st.st_mtime);
  daten.alterSekunden = alter > 0 ? alter : 0;
  return {};
}

// ---- Directories ------------------------------------------------------------

Ergebnis PosixPlatform::Auflisten(const AnsiString& pfad,
                                  const std::function<void(const Verzeichniseintrag&)>& besuch) {
  DIR* d = nullptr;
  if (!ErstGenau(pfad, [&](const std::string& p) { return (d = opendir(p.c_str())) != nullptr; }))
    return Fehler(errno);
  const Verzeichnis v(d);
  const int fd = dirfd(v.d);
  Verzeichniseintrag eintrag;
  while (dirent* e = readdir(v.d)) {
    const char* n = e->d_name;
    if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
    unsigned char art = e->d_type;
    struct stat st;
    if (art == DT_UNKNOWN && fstatat(fd, n, &st, AT_SYMLINK_NOFOLLOW) == 0)
      art = S_ISLNK(st.st_mode) ? DT_LNK : S_ISDIR(st.st_mode) ? DT_DIR : DT_REG;
    eintrag.verknuepfung = art == DT_LNK;
    if (art == DT_UNKNOWN || art == DT_LNK) {
      // Follows a link: it counts as what it points to.
      eintrag.verzeichnis = fstatat(fd, n, &st, 0) == 0 && S_ISDIR(st.st_mode);
    } else {
      eintrag.verzeichnis = art == DT_DIR;
    }
    eintrag.versteckt = n[0] == '.';
    NameAusNativIn(n, eintrag.name);
    besuch(eintrag);
  }
  return {};
}

Ergebnis PosixPlatform::VerzeichnisAnlegen(const AnsiString& pfad) {
  const Aufgeloest a = Aufloesen(pfad, true);
  if (!a.gefunden) return Fehler(a.fehler);
  struct stat st;
  if (stat(a.pfad.c_str(), &st) != 0) return Fehler(errno);
  return S_ISDIR(st.st_mode) ? Ergebnis{} : Fehler(EEXIST);
}

Ergebnis PosixPlatform::VerzeichnisEntfernen(const AnsiString& pfad) {
  return AusRueckgabe(rmdir(Pfad(pfad).c_str()));
}

AnsiString PosixPlatform::AktuellesVerzeichnis() {
  std::string puffer(4096, '\0');
  while (!getcwd(puffer.data(), puffer.size())) {
    if (errno != ERANGE) return {};
    puffer.resize(puffer.size() * 2);
  }
  return NameAusNativ(puffer.c_str());
}

Ergebnis PosixPlatform::VerzeichnisWechseln(const AnsiString& pfad) {
  return AusRueckgabe(chdir(Pfad(pfad).c_str()));
}

std::vector<AnsiString> PosixPlatform::Laufwerke() {
  std::vector<AnsiString> liste;
  auto dazu = [&](const AnsiString& pfad) {
    if (pfad.empty()) return;
    for (const AnsiString& l : liste)
      if (l == pfad) return;
    liste.push_back(pfad);
  };
  dazu("/");
  if (const char* heim = std::getenv("HOME")) dazu(NameAusNativ(heim));
  if (FILE* f = std::fopen("/proc/self/mounts", "re")) {
    char* zeile = nullptr;
    std::size_t laenge = 0;
    while (getline(&zeile, &laenge, f) > 0) {
      char geraet[4096], ort[4096], typ[256];
      if (std::sscanf(zeile, "%4095s %4095s %255s", geraet, ort, typ) != 3) continue;
      const std::string pfad = MountPfad(ort);
      const std::string_view t = typ;
      const bool wechselbar = Unter(pfad, "/media") || Unter(pfad, "/mnt") ||
                              Unter(pfad, "/run/media") || pfad == "/media" || pfad == "/mnt";
      const bool netz =
          t == "nfs" || t == "nfs4" || t == "cifs" || t == "smb3" || t == "fuse.sshfs";
      if (wechselbar || netz) dazu(NameAusNativ(pfad));
    }
    std::free(zeile);
    std::fclose(f);
  }
  return liste;
}

// ---- Environment ------------------------------------------------------------

AnsiString PosixPlatform::Umgebung(const AnsiString& name) {
  return UmgebungRoh(AnsiZuUtf8(name).c_str());
}

AnsiString PosixPlatform::Benutzername() {
  AnsiString name = UmgebungRoh("USERNAME");
  if (!name.empty()) return name;
  // The account's name is looked up once per effective user: the lookup
  // reads the user database, and a search asks for it per installation.
  const uid_t benutzer = geteuid();
  const std::lock_guard<std::mutex> sperre(anmeldenameSperre_);
  if (anmeldenameFuer_ != static_cast<std::int64_t>(benutzer)) {
    passwd pw;
    std::string puffer;
    const passwd* p = EigenerEintrag(pw, puffer);
    anmeldename_ = p && p->pw_name ? Utf8ZuAnsi(p->pw_name) : AnsiString();
    anmeldenameFuer_ = static_cast<std::int64_t>(benutzer);
  }
  return anmeldename_;
}

namespace {

// $HOME, else the home directory of the user's account; "" for none (or "/").
AnsiString Heimverzeichnis() {
  const char* heimRoh = std::getenv("HOME");
  AnsiString heim = heimRoh ? NameAusNativ(heimRoh) : AnsiString();
  if (heim.empty()) {
    passwd pw;
    std::string puffer;
    if (const passwd* p = EigenerEintrag(pw, puffer); p && p->pw_dir)
      heim = NameAusNativ(p->pw_dir);
  }
  while (heim.size() > 1 && heim.back() == '/') heim.pop_back();
  if (heim == "/") heim.clear();
  return heim;
}

}  // namespace

AnsiString PosixPlatform::AnwendungsdatenOrdner() {
  for (const char* variable : {"APPDATA", "XDG_DATA_HOME"})
    if (const char* ordner = std::getenv(variable); ordner && *ordner) return NameAusNativ(ordner);
  return Heimverzeichnis() + "/.local/share";
}

AnsiString PosixPlatform::KonfigurationsOrdner() {
  if (const char* ordner = std::getenv("XDG_CONFIG_HOME"); ordner && *ordner)
    return NameAusNativ(ordner);
  const AnsiString heim = Heimverzeichnis();
  return heim.empty() ? AnsiString() : heim + "/.config";
}

AnsiString PosixPlatform::Rechnername() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return {};
  std::string_view kurz = name;
  kurz = kurz.substr(0, kurz.find('.'));
  return NameAusNativ(kurz);
}

bool PosixPlatform::IstAdministrator() {
  if (geteuid() == 0) return true;
  const int anzahl = getgroups(0, nullptr);
  std::vector<gid_t> gruppen(anzahl > 0 ? static_cast<std::size_t>(anzahl) : 0);
  const int gelesen = anzahl > 0 ? getgroups(anzahl, gruppen.data()) : 0;
  gruppen.resize(gelesen > 0 ? static_cast<std::size_t>(gelesen) : 0);
  gruppen.push_back(getegid());
  for (const char* name : {"sudo", "wheel", "admin"}) {
    group gr;
    group* treffer = nullptr;
    std::vector<char> puffer(16384);
    while (getgrnam_r(name, &gr, puffer.data(), puffer.size(), &treffer) == ERANGE)
      puffer.resize(puffer.size() * 2);
    if (!treffer) continue;
    for (gid_t g : gruppen)
      if (g == treffer->gr_gid) return true;
  }
  return false;
}

int PosixPlatform::BetriebssystemVersion() { return 0; }

std::vector<AnsiString> PosixPlatform::ProgrammeVerzeichnisse() { return {}; }

Zeitpunkt PosixPlatform::Jetzt() { return AlsZeitpunkt(std::time(nullptr)); }
