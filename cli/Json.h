#pragma once
// A small writer for one JSON document: objects, lists, texts, numbers and
// truth values, with commas and escapes set by the writer. Texts go in as
// UTF-8; each sequence that is no valid UTF-8 comes out as "?", so the
// document is always valid UTF-8.

#include <string>
#include <string_view>
#include <vector>

class Json {
 public:
  Json& Objekt();  // {
  Json& Liste();   // [
  Json& Ende();    // closes the innermost object or list
  // The key of the next value inside an object.
  Json& Schluessel(std::string_view name);
  Json& Text(std::string_view utf8);
  Json& Zahl(long long zahl);
  Json& Wahrheit(bool wert);
  Json& Nichts();
  // Key and value in one.
  Json& Feld(std::string_view name, std::string_view utf8) { return Schluessel(name).Text(utf8); }
  Json& Feld(std::string_view name, const char* utf8) { return Schluessel(name).Text(utf8); }
  Json& Feld(std::string_view name, long long zahl) { return Schluessel(name).Zahl(zahl); }
  Json& Feld(std::string_view name, int zahl) { return Schluessel(name).Zahl(zahl); }
  Json& Feld(std::string_view name, bool wert) { return Schluessel(name).Wahrheit(wert); }

  // Closes objects and lists until `tiefe` are open (a key without its
  // value gets null).
  Json& SchliessenBis(std::size_t tiefe);

  // The document so far, with a line break at the end once every object
  // and list is closed.
  std::string Dokument() const;
  bool Offen() const { return !offen_.empty(); }

 private:
  void VorWert();
  std::string text_;
  struct Offenes {
    char schliesser;  // '}' or ']'
    bool erster;      // no value in it yet
  };
  std::vector<Offenes> offen_;
  bool nachSchluessel_ = false;
};

// `utf8` as a JSON string literal with its quotes.
std::string JsonText(std::string_view utf8);
