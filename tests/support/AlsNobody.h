#pragma once
// A real "access denied" for tests: root ignores file permissions, so the
// action runs in a child process that gives up root for the user nobody.
// POSIX only: on Windows a test runs as the user it was started as.

#include <functional>
#include <optional>
#include <string>

// Runs `aktion` in a child process, as the user nobody when this process is
// root (as it is otherwise), and gives back the bytes it returned; nullopt
// when the child could not be started, could not drop its privileges or
// ended abnormally.
#ifndef _WIN32
std::optional<std::string> AlsNobody(const std::function<std::string()>& aktion);
#endif
