#pragma once
// What the command line asks the person at the terminal: behind this seam,
// so tests can script the answers. The program passes the real standard
// input; a test passes lines and says whether a terminal is there.

#include <chrono>
#include <optional>
#include <string>

class Konsole {
 public:
  virtual ~Konsole() = default;
  // True when a person can answer: standard input and standard error are
  // both a terminal.
  virtual bool Terminal() = 0;
  // The next line of standard input (UTF-8, without its line end); nullopt
  // at its end.
  virtual std::optional<std::string> Zeile() = 0;
  // The next line typed at the terminal without showing it (a password);
  // nullopt at the end of input.
  virtual std::optional<std::string> Verdeckt() = 0;
  // Whether long work shows its progress on standard error (a terminal), and
  // after how long.
  virtual bool FortschrittZeigen() = 0;
  virtual std::chrono::milliseconds FortschrittNach() = 0;
};

// Standard input of this process.
class Standardkonsole : public Konsole {
 public:
  bool Terminal() override;
  std::optional<std::string> Zeile() override;
  std::optional<std::string> Verdeckt() override;
  bool FortschrittZeigen() override;
  std::chrono::milliseconds FortschrittNach() override { return std::chrono::milliseconds(500); }
};

// Scripted answers for tests.
class Skriptkonsole : public Konsole {
 public:
  Skriptkonsole(bool terminal, std::string eingabe)
      : terminal_(terminal), eingabe_(std::move(eingabe)) {}
  bool Terminal() override { return terminal_; }
  std::optional<std::string> Zeile() override;
  // Takes the next line like Zeile and counts the hidden reads.
  std::optional<std::string> Verdeckt() override {
    ++verdeckt_;
    return Zeile();
  }
  int VerdecktGelesen() const { return verdeckt_; }
  // A terminal for progress too, shown at once.
  void MitFortschritt() { fortschritt_ = true; }
  bool FortschrittZeigen() override { return fortschritt_; }
  std::chrono::milliseconds FortschrittNach() override { return std::chrono::milliseconds(0); }

 private:
  int verdeckt_ = 0;
  bool fortschritt_ = false;
  bool terminal_;
  std::string eingabe_;
  std::size_t pos_ = 0;
};
