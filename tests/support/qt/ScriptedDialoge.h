#pragma once
// A Dialoge that answers from a script, in order, and records every box it
// was asked to show, so a test asserts the exact texts. Running out of
// scripted answers fails the test (ADD_FAILURE) and answers No / cancel.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/common/Dialoge.h"

struct AufgezeichneteBox {
  enum Art { Info, Fehler, Frage, Eingabe, Wahl } art;
  AnsiString text;         // Info/Fehler/Frage/Wahl: the text; Eingabe: the prompt
  AnsiString titel;        // Eingabe: caption
  AnsiString vorgabe;      // Eingabe: preset text
  bool jaVorgabe = false;  // Frage: default button
  // Wahl: the captions, the default button and the one Esc presses.
  std::vector<AnsiString> knoepfe = {};
  int vorgabeKnopf = 0;
  int abbruchKnopf = 0;
};

class ScriptedDialoge : public virtual Dialoge {
 public:
  // Scripts the next answers. A Wahl takes Yes as its first button and No
  // as its second.
  void AntworteJa() { fragen_.push_back(kJa); }
  void AntworteNein() { fragen_.push_back(kNein); }
  // Enter pressed at once: the default button.
  void AntworteStandard() { fragen_.push_back(kStandard); }
  // Esc: No for a question, the cancel button of a Wahl.
  void DrueckeEsc() { fragen_.push_back(kEsc); }
  // A Wahl answers button `index` (a question: Yes for 0).
  void WaehleKnopf(int index) { fragen_.push_back(index); }
  void GibEin(const AnsiString& text) { eingaben_.push_back(text); }
  void BrichEingabeAb() { eingaben_.push_back(std::nullopt); }

  void Info(const AnsiString& text) override;
  void Fehler(const AnsiString& text) override;
  bool Frage(const AnsiString& text, bool jaVorgabe) override;
  int Wahl(const AnsiString& text, const std::vector<AnsiString>& knoepfe, int vorgabe,
           int abbruch) override;
  std::optional<AnsiString> Eingabe(const AnsiString& titel, const AnsiString& prompt,
                                    const AnsiString& vorgabe) override;

  const std::vector<AufgezeichneteBox>& Boxen() const { return boxen_; }
  // The texts of all boxes in order (prompts for input boxes).
  std::vector<AnsiString> Texte() const;
  // True when every scripted answer was used.
  bool AllesVerbraucht() const { return fragen_.empty() && eingaben_.empty(); }
  void Zuruecksetzen() {
    boxen_.clear();
    fragen_.clear();
    eingaben_.clear();
  }

 private:
  static constexpr int kJa = -1, kNein = -2, kStandard = -3, kEsc = -4;
  // Takes the next scripted answer; records a failure when there is none.
  int NaechsteAntwort(const AnsiString& text);
  std::deque<int> fragen_;
  std::deque<std::optional<AnsiString>> eingaben_;
  std::vector<AufgezeichneteBox> boxen_;
};
