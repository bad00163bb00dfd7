/*
 * Looks up a help topic by its exact name in a fixed table of nine topics; each topic pairs its
 * name with the catalogue entries of its heading and its last paragraph.
 */
#include "common/Hilfethemen.h"

#include "platform/Codec.h"

namespace {
constexpr Hilfethema kThemen[] = {
    {"Start", M::HilfeStart, M::HilfeStart4},
    {"Sicherheit", M::HilfeSicherheit, M::HilfeSicherheit4},
    {"EigeneDateien", M::HilfeEigeneDateien, M::HilfeEigeneDateien3},
    {"NamenSperren", M::HilfeNamenSperren, M::HilfeNamenSperren2},
    {"Passwort", M::HilfePasswort, M::HilfePasswort3},
    {"LZKVerzeichnis", M::HilfeLzkVerzeichnis, M::HilfeLzkVerzeichnis4},
    {"Auswahl", M::HilfeAuswahl, M::HilfeAuswahl4},
    {"Klassenordner", M::HilfeKlassenordner, M::HilfeKlassenordner4},
    {"Schülerdateien", M::HilfeSchuelerdateien, M::HilfeSchuelerdateien4},
};
}  // namespace

const Hilfethema* HilfethemaSuchen(const AnsiString& name) {
  // The table's names are UTF-8, so the Windows-1252 name is converted first; "Schülerdateien"
  // could never match otherwise. The pointer returned refers to the static table.
  const std::string gesucht = AnsiZuUtf8(name);
  for (const Hilfethema& thema : kThemen)
    if (gesucht == thema.name) return &thema;
  return nullptr;
}
