#pragma once
// The one rule for a name that becomes a single entry of a path (a class
// folder, a student file): it must never reach outside its directory.

#include <string_view>

// True when `name` holds no "/", no "\" and no NUL byte, so that directory +
// name addresses an entry of that directory and nothing else (a NUL byte
// would cut the path short and change its end). An empty name passes; each
// caller refuses its own further names and characters.
bool NameZulaessig(std::string_view name);
