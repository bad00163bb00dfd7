#include "common/Hilfethemen.h"

namespace {
constexpr Hilfethema kThemen[] = {
    {"Start", 50, 54},        {"Sicherheit", 56, 60},    {"EigeneDateien", 62, 65},
    {"NamenSperren", 67, 69}, {"Passwort", 71, 74},      {"LZKVerzeichnis", 76, 80},
    {"Auswahl", 82, 86},      {"Klassenordner", 88, 92}, {"Sch\xFClerdateien", 94, 98},
};
}  // namespace

const Hilfethema* HilfethemaSuchen(const AnsiString& name) {
  for (const Hilfethema& thema : kThemen)
    if (name == thema.name) return &thema;
  return nullptr;
}
