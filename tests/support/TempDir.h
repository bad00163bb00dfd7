#pragma once
// A fresh directory under the system's temporary folder, removed with
// everything in it when the object goes (write bits are given back first,
// so read-only files and directories go too).

#include <filesystem>
#include <string>
#include <vector>

#include "platform/AnsiString.h"

class TempDir {
 public:
  TempDir();
  // Exactly the directory `ort` (which must not exist yet; its parent must),
  // e.g. a folder of a fixed name on a network drive.
  explicit TempDir(const std::filesystem::path& ort);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return pfad_; }
  // Removes everything in the directory, read-only entries too.
  void Leeren() const;
  // The directory as AnsiString with a final separator (for the operations).
  AnsiString ansi() const;
  // Full path of `name` inside the directory, for the system's narrow calls.
  std::string operator/(const std::string& name) const;

  // Small helpers for fixtures. Names are UTF-8 and may hold "/".
  void Schreibe(const std::string& name, const std::string& bytes) const;
  std::string Lies(const std::string& name) const;
  bool Existiert(const std::string& name) const;
  // Names of the entries in the directory (or a sub-directory), sorted.
  std::vector<std::string> Eintraege(const std::string& unter = "") const;

 private:
  std::filesystem::path pfad_;
};
