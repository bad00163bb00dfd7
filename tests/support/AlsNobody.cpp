/*
 * Runs a callable in a forked child, as id 65534 when the child starts as root, and passes the
 * string it returns back through a pipe; the result counts only when the child exits with status
 * 0.
 */
#include "support/AlsNobody.h"

#ifndef _WIN32

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

std::optional<std::string> AlsNobody(const std::function<std::string()>& aktion) {
  int rohr[2];
  if (pipe(rohr) != 0) return std::nullopt;
  const pid_t kind = fork();
  if (kind < 0) {
    close(rohr[0]);
    close(rohr[1]);
    return std::nullopt;
  }
  if (kind == 0) {
    close(rohr[0]);
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0 ||
                           setresuid(65534, 65534, 65534) != 0))
      _exit(2);
    const std::string ergebnis = aktion();
    if (write(rohr[1], ergebnis.data(), ergebnis.size()) != static_cast<ssize_t>(ergebnis.size()))
      _exit(3);
    _exit(0);
  }
  close(rohr[1]);
  std::string gelesen;
  char puffer[4096];
  // Reads to end of file before waitpid, so a child writing more than the pipe holds never blocks.
  for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;)
    gelesen.append(puffer, static_cast<std::size_t>(n));
  close(rohr[0]);
  int status = 0;
  if (waitpid(kind, &status, 0) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return std::nullopt;
  return gelesen;
}

#endif
