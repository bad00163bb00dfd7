/*
 * Builds one JSON document as a growing string. Every value method first calls VorWert, which
 * decides whether a comma is needed. The stack `offen_` holds each open object or list with its
 * closing character and whether it has had a value yet, and `nachSchluessel_` marks that a key was
 * just written. Ende pops that stack, and SchliessenBis closes down to a given depth. JsonText
 * quotes and escapes every text and key.
 */
#include "cli/Json.h"

#include "platform/Codec.h"

// Right after a key, the key's own call has already written any comma and cleared the container's
// `erster` flag, so the value adds nothing.
void Json::VorWert() {
  if (nachSchluessel_) {
    nachSchluessel_ = false;
    return;
  }
  if (!offen_.empty()) {
    if (!offen_.back().erster) text_ += ',';
    offen_.back().erster = false;
  }
}

Json& Json::Objekt() {
  VorWert();
  text_ += '{';
  offen_.push_back({'}', true});
  return *this;
}

Json& Json::Liste() {
  VorWert();
  text_ += '[';
  offen_.push_back({']', true});
  return *this;
}

Json& Json::Ende() {
  if (offen_.empty()) return *this;
  text_ += offen_.back().schliesser;
  offen_.pop_back();
  return *this;
}

Json& Json::SchliessenBis(std::size_t tiefe) {
  // A key left without its value would make the document invalid, so it is completed with null
  // before anything is closed.
  if (nachSchluessel_) Nichts();
  while (offen_.size() > tiefe) Ende();
  return *this;
}

Json& Json::Schluessel(std::string_view name) {
  VorWert();
  text_ += JsonText(name);
  text_ += ':';
  nachSchluessel_ = true;
  return *this;
}

Json& Json::Text(std::string_view utf8) {
  VorWert();
  text_ += JsonText(utf8);
  return *this;
}

Json& Json::Zahl(long long zahl) {
  VorWert();
  text_ += std::to_string(zahl);
  return *this;
}

Json& Json::Wahrheit(bool wert) {
  VorWert();
  text_ += wert ? "true" : "false";
  return *this;
}

Json& Json::Nichts() {
  VorWert();
  text_ += "null";
  return *this;
}

std::string Json::Dokument() const { return Offen() ? text_ : text_ + '\n'; }

std::string JsonText(std::string_view utf8) {
  // Decoding and encoding again turns each invalid sequence into "?", so the document stays valid
  // UTF-8.
  const std::u32string zeichen = Utf8Dekodieren(utf8);
  std::string aus = "\"";
  for (const char32_t c : zeichen) {
    switch (c) {
      case U'"':
        aus += "\\\"";
        break;
      case U'\\':
        aus += "\\\\";
        break;
      case U'\n':
        aus += "\\n";
        break;
      case U'\r':
        aus += "\\r";
        break;
      case U'\t':
        aus += "\\t";
        break;
      default:
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029) {
          static constexpr char kHex[] = "0123456789abcdef";
          aus += "\\u00";
          if (c > 0xFF) {
            aus.resize(aus.size() - 2);
            aus += kHex[(c >> 12) & 0xF];
            aus += kHex[(c >> 8) & 0xF];
          }
          aus += kHex[(c >> 4) & 0xF];
          aus += kHex[c & 0xF];
        } else {
          aus += Utf8Kodieren(std::u32string_view(&c, 1));
        }
    }
  }
  aus += '"';
  return aus;
}
