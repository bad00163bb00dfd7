/*
 * Every Dialoge call first records an AufgezeichneteBox in boxen_ and only then answers, so a box
 * shows up in Boxen() and Texte() even when its answer is missing. Frage and Wahl share the queue
 * fragen_, read through NaechsteAntwort. In that queue the negative constants kJa, kNein,
 * kStandard and kEsc stand for keys, and values of zero or more are button indices. Eingabe reads
 * its own queue eingaben_. Info and Fehler take no answer at all.
 */
#include "support/qt/ScriptedDialoge.h"

#include <gtest/gtest.h>

void ScriptedDialoge::Info(const AnsiString& text) {
  boxen_.push_back({AufgezeichneteBox::Info, text, {}, {}, false});
}

void ScriptedDialoge::Fehler(const AnsiString& text) {
  boxen_.push_back({AufgezeichneteBox::Fehler, text, {}, {}, false});
}

// ADD_FAILURE does not stop the test, so the caller still needs an answer. kEsc makes a question
// answer false and a Wahl answer its cancel button.
int ScriptedDialoge::NaechsteAntwort(const AnsiString& text) {
  if (fragen_.empty()) {
    ADD_FAILURE() << "unexpected question: " << text;
    return kEsc;
  }
  const int antwort = fragen_.front();
  fragen_.pop_front();
  return antwort;
}

bool ScriptedDialoge::Frage(const AnsiString& text, bool jaVorgabe) {
  boxen_.push_back({AufgezeichneteBox::Frage, text, {}, {}, jaVorgabe});
  switch (const int antwort = NaechsteAntwort(text)) {
    case kJa:
      return true;
    case kNein:
    case kEsc:
      return false;
    case kStandard:
      return jaVorgabe;
    default:
      // Only a WaehleKnopf index reaches this line. Index 0 counts as Yes and any other index as
      // No, so WaehleKnopf(1) answers false.
      return antwort == 0;
  }
}

int ScriptedDialoge::Wahl(const AnsiString& text, const std::vector<AnsiString>& knoepfe,
                          int vorgabe, int abbruch) {
  boxen_.push_back({AufgezeichneteBox::Wahl, text, {}, {}, false, knoepfe, vorgabe, abbruch});
  // kJa and kNein map to buttons 0 and 1 whatever knoepfe holds. A scripted index passes through
  // unchecked against the button count.
  switch (const int antwort = NaechsteAntwort(text)) {
    case kJa:
      return 0;
    case kNein:
      return 1;
    case kEsc:
      return abbruch;
    case kStandard:
      return vorgabe;
    default:
      return antwort;
  }
}

std::optional<AnsiString> ScriptedDialoge::Eingabe(const AnsiString& titel,
                                                   const AnsiString& prompt,
                                                   const AnsiString& vorgabe) {
  boxen_.push_back({AufgezeichneteBox::Eingabe, prompt, titel, vorgabe, false});
  if (eingaben_.empty()) {
    ADD_FAILURE() << "unexpected input box: " << prompt;
    return std::nullopt;
  }
  // A std::nullopt queued by BrichEingabeAb is handed back unchanged, as the cancelled box.
  std::optional<AnsiString> antwort = eingaben_.front();
  eingaben_.pop_front();
  return antwort;
}

std::vector<AnsiString> ScriptedDialoge::Texte() const {
  std::vector<AnsiString> texte;
  for (const auto& box : boxen_) texte.push_back(box.text);
  return texte;
}
