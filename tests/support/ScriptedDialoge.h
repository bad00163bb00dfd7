#pragma once
// A Dialoge that answers from a script, in order, and records every box it
// was asked to show, so a test asserts the exact texts. Running out of
// scripted answers fails the test (ADD_FAILURE) and answers No / cancel.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/Dialoge.h"

struct AufgezeichneteBox {
  enum Art { Info, Fehler, Frage, Eingabe } art;
  AnsiString text;          // Info/Fehler/Frage: the text; Eingabe: the prompt
  AnsiString titel;         // Eingabe: caption
  AnsiString vorgabe;       // Eingabe: preset text
  bool jaVorgabe = false;   // Frage: default button
};

class ScriptedDialoge : public virtual Dialoge {
 public:
  // Scripts the next answers.
  void AntworteJa() { fragen_.push_back(true); }
  void AntworteNein() { fragen_.push_back(false); }
  // Enter pressed at once: the default button.
  void AntworteStandard() { fragen_.push_back(std::nullopt); }
  void GibEin(const AnsiString& text) { eingaben_.push_back(text); }
  void BrichEingabeAb() { eingaben_.push_back(std::nullopt); }

  void Info(const AnsiString& text) override;
  void Fehler(const AnsiString& text) override;
  bool Frage(const AnsiString& text, bool jaVorgabe) override;
  std::optional<AnsiString> Eingabe(const AnsiString& titel, const AnsiString& prompt,
                                    const AnsiString& vorgabe) override;

  const std::vector<AufgezeichneteBox>& Boxen() const { return boxen_; }
  // The texts of all boxes in order (prompts for input boxes).
  std::vector<AnsiString> Texte() const;
  // True when every scripted answer was used.
  bool AllesVerbraucht() const { return fragen_.empty() && eingaben_.empty(); }
  void Zuruecksetzen() { boxen_.clear(); fragen_.clear(); eingaben_.clear(); }

 private:
  std::deque<std::optional<bool>> fragen_;
  std::deque<std::optional<AnsiString>> eingaben_;
  std::vector<AufgezeichneteBox> boxen_;
};
