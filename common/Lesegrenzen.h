#pragma once
// How much the tool reads of each kind of file, and whether through a link.
// Student data, imports and includes are written by others: a read never
// takes more than the kind can sensibly hold, checked against the size
// before a byte is read, so a link to /dev/zero or a huge file is refused
// instead of filling the memory.

#include <cstddef>

#include "platform/Platform.h"

namespace Lesegrenze {

inline constexpr std::size_t kMB = std::size_t{1} << 20;

// A student file grows by one line per exercise a student works through;
// years of work stay far below this. The entry itself: a link planted under
// a student's name is never read.
inline constexpr Leseart kSchuelerdatei{256 * kMB, false};
// The list of names of a class folder.
inline constexpr Leseart kKlasseTxt{1 * kMB, false};
// A learning program's netzwerk.ini, chosen by the administrator.
inline constexpr Leseart kNetzIni{64 * kMB, true};
// Samba's configuration and its includes.
inline constexpr Leseart kSmbConf{4 * kMB, true};
// The tool's own small files: its settings and the records of the recovery
// area (the recovery area holds copies of student files: kSchuelerdatei).
inline constexpr Leseart kEigeneDatei{1 * kMB, false};

}  // namespace Lesegrenze
