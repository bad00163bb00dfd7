#pragma once
// Two changes to one folder never run at once in this program: a change
// that works through a folder's files (creating a list of students, moving
// students out of or into it, deleting a class folder, restoring into it)
// holds the folder while it runs, and a second change of the same folder,
// from another worker thread, waits until the first is done. The thread
// that holds a folder may take it again (an operation built of others).
// Folders are told apart by their path, ignoring letter case and a final
// separator.

#include <vector>

#include "platform/AnsiString.h"

class Ordnersperre {
 public:
  // Waits until no other thread holds any of `ordner`, then holds them all.
  explicit Ordnersperre(std::vector<AnsiString> ordner);
  ~Ordnersperre();
  Ordnersperre(const Ordnersperre&) = delete;
  Ordnersperre& operator=(const Ordnersperre&) = delete;

 private:
  std::vector<AnsiString> schluessel_;
};
