/*
 * Records every box into boxen_; questions and input boxes then take the next answer from the
 * front of their own queue.
 */
#include "support/ScriptedDialoge.h"

#include <gtest/gtest.h>

void ScriptedDialoge::Info(const AnsiString& text) {
  boxen_.push_back({AufgezeichneteBox::Info, text, {}, {}, false});
}

void ScriptedDialoge::Fehler(const AnsiString& text) {
  boxen_.push_back({AufgezeichneteBox::Fehler, text, {}, {}, false});
}

bool ScriptedDialoge::Frage(const AnsiString& text, bool jaVorgabe) {
  // Recorded before the queue check, so an unexpected question still shows in Boxen and Texte.
  boxen_.push_back({AufgezeichneteBox::Frage, text, {}, {}, jaVorgabe});
  if (fragen_.empty()) {
    ADD_FAILURE() << "unexpected question: " << text;
    return false;
  }
  const std::optional<bool> antwort = fragen_.front();
  fragen_.pop_front();
  // A nullopt scripted by AntworteStandard yields the box's default button.
  return antwort.value_or(jaVorgabe);
}

std::optional<AnsiString> ScriptedDialoge::Eingabe(const AnsiString& titel,
                                                   const AnsiString& prompt,
                                                   const AnsiString& vorgabe) {
  boxen_.push_back({AufgezeichneteBox::Eingabe, prompt, titel, vorgabe, false});
  if (eingaben_.empty()) {
    ADD_FAILURE() << "unexpected input box: " << prompt;
    return std::nullopt;
  }
  // A nullopt from BrichEingabeAb passes through as a cancelled input.
  std::optional<AnsiString> antwort = eingaben_.front();
  eingaben_.pop_front();
  return antwort;
}

std::vector<AnsiString> ScriptedDialoge::Texte() const {
  std::vector<AnsiString> texte;
  for (const auto& box : boxen_) texte.push_back(box.text);
  return texte;
}
