// Preloaded into the crash-test driver (LD_PRELOAD) to make a local
// directory behave like a network mount: a file system that cannot make an
// unnamed file (an open with O_TMPFILE fails with EOPNOTSUPP) and, with
// QN_OHNE_LINK set, one without hard links (link fails with EPERM). So the
// crash test also reaches the paths the platform takes on such mounts, where
// the student directories usually are. With QN_ALTER_KERN set instead,
// unnamed files work but, as on kernels before 6.10 for an unprivileged
// user, linking one through its descriptor (AT_EMPTY_PATH) fails with ENOENT.

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>

namespace {

int Oeffnen(int ordner, const char* pfad, int flags, mode_t modus) {
  if ((flags & O_TMPFILE) == O_TMPFILE && !std::getenv("QN_ALTER_KERN")) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return static_cast<int>(syscall(SYS_openat, ordner, pfad, flags, modus));
}

}  // namespace

// The mode argument is there only when the flags create a file.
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
  return Oeffnen(AT_FDCWD, pfad, flags, modus);
}
int open64(const char* pfad, int flags, ...) __attribute__((alias("open")));

int openat(int ordner, const char* pfad, int flags, ...) {
  QN_MODUS(flags, modus);
  return Oeffnen(ordner, pfad, flags, modus);
}
int openat64(int ordner, const char* pfad, int flags, ...) __attribute__((alias("openat")));

int link(const char* alt, const char* neu) {
  if (std::getenv("QN_OHNE_LINK")) {
    errno = EPERM;
    return -1;
  }
  return static_cast<int>(syscall(SYS_link, alt, neu));
}

int linkat(int altOrdner, const char* alt, int neuOrdner, const char* neu, int flags) {
  if ((flags & AT_EMPTY_PATH) && std::getenv("QN_ALTER_KERN")) {
    errno = ENOENT;
    return -1;
  }
  return static_cast<int>(syscall(SYS_linkat, altOrdner, alt, neuOrdner, neu, flags));
}

}  // extern "C"
