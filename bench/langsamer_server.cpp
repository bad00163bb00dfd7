// Preloaded into a whole program (LD_PRELOAD) to make a local directory
// answer like one on a school's file server: every file-system call on a
// path below QN_LANGSAM_UNTER (opening, listing, looking up, renaming,
// deleting, making and removing directories, linking, flushing a file
// opened there) first waits QN_LANGSAM_US microseconds (default 2000), a
// round trip over the network. Calls on other paths (the program's own
// libraries, fonts, settings) run at full speed, as they would on a
// workstation whose student data alone lies on the server.
//
//   LD_PRELOAD=libquendal_langsam.so QN_LANGSAM_UNTER=/srv/lzk QuendalNetzwerk ...

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <set>

namespace {

struct Einstellung {
  const char* unter = nullptr;
  std::size_t laenge = 0;
  long mikrosekunden = 2000;
  Einstellung() {
    unter = std::getenv("QN_LANGSAM_UNTER");
    laenge = unter ? std::strlen(unter) : 0;
    if (const char* us = std::getenv("QN_LANGSAM_US")) mikrosekunden = std::atol(us);
  }
};

const Einstellung& Einstellungen() {
  static const Einstellung e;
  return e;
}

void Warten() {
  const long us = Einstellungen().mikrosekunden;
  if (us <= 0) return;
  timespec t{us / 1000000, (us % 1000000) * 1000};
  while (nanosleep(&t, &t) != 0) {
  }
}

bool Betroffen(const char* pfad) {
  const Einstellung& e = Einstellungen();
  return e.laenge > 0 && pfad && std::strncmp(pfad, e.unter, e.laenge) == 0;
}

void WennBetroffen(const char* pfad) {
  if (Betroffen(pfad)) Warten();
}

// Descriptors opened below the directory, so a flush of one waits too.
std::mutex g_sperre;
std::set<int>& Beobachtet() {
  static std::set<int> fds;
  return fds;
}

template <typename F>
F Naechste(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

int Gemerkt(int fd, const char* pfad) {
  if (fd >= 0 && Betroffen(pfad)) {
    const std::lock_guard<std::mutex> s(g_sperre);
    Beobachtet().insert(fd);
  }
  return fd;
}

bool IstBeobachtet(int fd) {
  const std::lock_guard<std::mutex> s(g_sperre);
  return Beobachtet().count(fd) > 0;
}

}  // namespace

#define QN_MODUS(flags, modus)                                 \
  mode_t modus = 0;                                            \
  if (((flags)&O_CREAT) || ((flags)&O_TMPFILE) == O_TMPFILE) { \
    va_list args;                                              \
    va_start(args, flags);                                     \
    modus = va_arg(args, mode_t);                              \
    va_end(args);                                              \
  }

extern "C" {

int open(const char* pfad, int flags, ...) {
  QN_MODUS(flags, modus);
  WennBetroffen(pfad);
  static auto echt = Naechste<int (*)(const char*, int, ...)>("open");
  return Gemerkt(echt(pfad, flags, modus), pfad);
}
int open64(const char* pfad, int flags, ...) __attribute__((alias("open")));

int openat(int ordner, const char* pfad, int flags, ...) {
  QN_MODUS(flags, modus);
  WennBetroffen(pfad);
  static auto echt = Naechste<int (*)(int, const char*, int, ...)>("openat");
  return Gemerkt(echt(ordner, pfad, flags, modus), pfad);
}
int openat64(int ordner, const char* pfad, int flags, ...) __attribute__((alias("openat")));

int close(int fd) {
  {
    const std::lock_guard<std::mutex> s(g_sperre);
    Beobachtet().erase(fd);
  }
  static auto echt = Naechste<int (*)(int)>("close");
  return echt(fd);
}

DIR* opendir(const char* pfad) {
  WennBetroffen(pfad);
  static auto echt = Naechste<DIR* (*)(const char*)>("opendir");
  return echt(pfad);
}

int stat(const char* pfad, struct stat* st) {
  WennBetroffen(pfad);
  static auto echt = Naechste<int (*)(const char*, struct stat*)>("stat");
  return echt(pfad, st);
}

int lstat(const char* pfad, struct stat* st) {
  WennBetroffen(pfad);
  static auto echt = Naechste<int (*)(const char*, struct stat*)>("lstat");
  return echt(pfad, st);
}

int rename(const char* alt, const char* neu) {
  WennBetroffen(alt);
  static auto echt = Naechste<int (*)(const char*, const char*)>("rename");
  return echt(alt, neu);
}

int unlink(const char* pfad) {
  WennBetroffen(pfad);
  static auto echt = Naechste<int (*)(const char*)>("unlink");
  return echt(pfad);
}

int mkdir(const char* pfad, mode_t modus) {
  WennBetroffen(pfad);
  static auto echt = Naechste<int (*)(const char*, mode_t)>("mkdir");
  return echt(pfad, modus);
}

int rmdir(const char* pfad) {
  WennBetroffen(pfad);
  static auto echt = Naechste<int (*)(const char*)>("rmdir");
  return echt(pfad);
}

int link(const char* alt, const char* neu) {
  WennBetroffen(neu);
  static auto echt = Naechste<int (*)(const char*, const char*)>("link");
  return echt(alt, neu);
}

int linkat(int altOrdner, const char* alt, int neuOrdner, const char* neu, int flags) {
  WennBetroffen(neu);
  static auto echt = Naechste<int (*)(int, const char*, int, const char*, int)>("linkat");
  return echt(altOrdner, alt, neuOrdner, neu, flags);
}

int fsync(int fd) {
  if (IstBeobachtet(fd)) Warten();
  static auto echt = Naechste<int (*)(int)>("fsync");
  return echt(fd);
}

}  // extern "C"
