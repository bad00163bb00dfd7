#pragma once
// The message, confirmation and input boxes, behind one small interface so
// that operations and windows never show a box themselves: the program passes
// the Qt boxes, tests pass a scripted fake that answers in order and records
// every text. All texts are Windows-1252; line breaks are single CRs.

#include <optional>
#include <vector>

#include "platform/AnsiString.h"

class Dialoge {
 public:
  virtual ~Dialoge() = default;
  // Information box: the text and "OK", titled with the application title.
  virtual void Info(const AnsiString& text) = 0;
  // Error box for a failure the system describes (file names, reasons).
  virtual void Fehler(const AnsiString& text) = 0;
  // Confirmation box "Bestätigen" with "&Ja" and "&Nein"; `jaVorgabe` picks
  // the default button (Enter). True when Yes was pressed.
  virtual bool Frage(const AnsiString& text, bool jaVorgabe) = 0;
  // Confirmation box "Bestätigen" with the buttons `knoepfe` (captions,
  // "&" marks the key) in this order; Enter presses button `vorgabe`, Esc and
  // the close box press button `abbruch`. The index of the button pressed.
  virtual int Wahl(const AnsiString& text, const std::vector<AnsiString>& knoepfe, int vorgabe,
                   int abbruch) = 0;
  // Input box with caption, prompt and preset text, "OK" and "Abbrechen".
  // The entered text on OK; nullopt when cancelled.
  virtual std::optional<AnsiString> Eingabe(const AnsiString& titel, const AnsiString& prompt,
                                            const AnsiString& vorgabe) = 0;
};
