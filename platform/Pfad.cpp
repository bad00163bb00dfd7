/*
 * Reads path text for both families by first measuring the root. Wurzellaenge tells how many
 * leading characters form it (long form, network share, separator or drive), and every other
 * function works only on what follows, splitting at separators. Finding the last name, the parent
 * and the components never looks inside the root. NormalisierterPfad puts a root and cleaned
 * components back together against a base path.
 */
#include "platform/Pfad.h"

namespace {

bool IstBuchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Length of "X:" at `pos`, with its separator when one follows; 0 if none.
std::size_t Laufwerkslaenge(std::string_view pfad, std::size_t pos, Pfadart art) {
  // "C:\x" at 0 gives 3; "C:" and "C:x" give 2, leaving the x as a name on the drive's current
  // directory.
  if (pfad.size() < pos + 2 || !IstBuchstabe(pfad[pos]) || pfad[pos + 1] != ':') return 0;
  return pfad.size() > pos + 2 && IstTrenner(pfad[pos + 2], art) ? 3 : 2;
}

// Position after the component starting at `pos` and its separator (the
// end of the text when no separator follows).
std::size_t NachBestandteil(std::string_view pfad, std::size_t pos, Pfadart art) {
  while (pos < pfad.size() && !IstTrenner(pfad[pos], art)) ++pos;
  return pos < pfad.size() ? pos + 1 : pos;
}

// "server\share\" from `pos` on (server and share not empty); 0 if not.
std::size_t Freigabelaenge(std::string_view pfad, std::size_t pos, Pfadart art) {
  // "srv\sh\x" from 0 gives 7, the length of "srv\sh\"; "srv" alone gives 3 and "srv\\x" gives 4,
  // both stopping after the server; a leading separator gives 0.
  if (pos >= pfad.size() || IstTrenner(pfad[pos], art)) return 0;
  const std::size_t nachServer = NachBestandteil(pfad, pos, art);
  if (nachServer >= pfad.size() || IstTrenner(pfad[nachServer], art)) return nachServer - pos;
  return NachBestandteil(pfad, nachServer, art) - pos;
}

// The long form "\\?\" (or the device form "\\.\"), written with backslashes.
bool IstLangform(std::string_view pfad) {
  // Only backslashes count here, so "//?/C:/" is read further on as the share "?" with the share
  // name "C:".
  return pfad.size() >= 4 && pfad[0] == '\\' && pfad[1] == '\\' &&
         (pfad[2] == '?' || pfad[2] == '.') && pfad[3] == '\\';
}

}  // namespace

std::size_t Wurzellaenge(std::string_view pfad, Pfadart art) {
  if (pfad.empty()) return 0;
  if (art == Pfadart::Posix) return pfad[0] == '/' ? 1 : 0;
  if (IstLangform(pfad)) {
    const std::string_view rest = pfad.substr(4);
    if (rest.size() >= 4 && GleichOhneFall(rest.substr(0, 3), "UNC") && rest[3] == '\\')
      return 8 + Freigabelaenge(pfad, 8, art);
    if (const std::size_t laufwerk = Laufwerkslaenge(pfad, 4, art)) return 4 + laufwerk;
    return NachBestandteil(pfad, 4, art);  // a volume name
  }
  // At least three characters are needed, so a lone "\\", or one followed by a third separator,
  // falls through to the single-separator root of length 1.
  if (pfad.size() >= 3 && IstTrenner(pfad[0], art) && IstTrenner(pfad[1], art))
    if (const std::size_t freigabe = Freigabelaenge(pfad, 2, art)) return 2 + freigabe;
  if (IstTrenner(pfad[0], art)) return 1;
  return Laufwerkslaenge(pfad, 0, art);
}

bool IstWurzel(std::string_view pfad, Pfadart art) {
  return !pfad.empty() && Wurzellaenge(pfad, art) == pfad.size();
}

char Laufwerksbuchstabe(std::string_view pfad, Pfadart art) {
  if (art == Pfadart::Posix) return 0;
  const std::size_t pos = IstLangform(pfad) ? 4 : 0;
  if (!Laufwerkslaenge(pfad, pos, art)) return 0;
  return GrossZeichen(pfad[pos]);
}

std::size_t NamensAnfang(std::string_view pfad, Pfadart art) {
  const std::size_t wurzel = Wurzellaenge(pfad, art);
  // Stops at the root so that a separator inside it is never taken: "\\srv\sh\x" gives 9, and
  // "C:\" gives 3.
  for (std::size_t i = pfad.size(); i > wurzel; --i)
    if (IstTrenner(pfad[i - 1], art)) return i;
  return wurzel;
}

AnsiString Verzeichnisteil(std::string_view pfad, Pfadart art) {
  return AnsiString(pfad.substr(0, NamensAnfang(pfad, art)));
}

std::vector<AnsiString> Pfadbestandteile(std::string_view pfad, Pfadart art) {
  std::vector<AnsiString> teile;
  std::size_t anfang = Wurzellaenge(pfad, art);
  while (anfang < pfad.size()) {
    std::size_t ende = anfang;
    while (ende < pfad.size() && !IstTrenner(pfad[ende], art)) ++ende;
    if (ende > anfang) teile.emplace_back(pfad.substr(anfang, ende - anfang));
    anfang = ende + 1;
  }
  return teile;
}

AnsiString NormalisierterPfad(std::string_view pfad, std::string_view basis, Pfadart art) {
  const char trenner = Trenner(art);
  const std::size_t wurzel = Wurzellaenge(pfad, art);
  // A path without a root, "\" alone on Windows and "X:name" on the drive of
  // `basis` continue `basis`.
  const bool ohneLaufwerk = art == Pfadart::Windows && wurzel == 1;
  // With basis "C:\a": "x\..\y" gives "C:\a\y", "\y" gives "C:\y", "C:y" gives "C:\a\y", but "D:y"
  // keeps its own drive and gives "D:\y".
  const bool laufwerksrelativ = art == Pfadart::Windows && wurzel == 2 && pfad[1] == ':' &&
                                Laufwerksbuchstabe(pfad, art) == Laufwerksbuchstabe(basis, art);
  std::string_view wurzelText = pfad.substr(0, wurzel);
  std::vector<AnsiString> teile;
  // The Windows test in ohneLaufwerk matters: a POSIX root also has length 1 but is absolute. A
  // drive-relative path inherits the components of basis, while "\" takes only its root.
  if (wurzel == 0 || ohneLaufwerk || laufwerksrelativ) {
    wurzelText = basis.substr(0, Wurzellaenge(basis, art));
    if (!ohneLaufwerk) teile = Pfadbestandteile(basis, art);
  }
  AnsiString ergebnis;
  // Separators in the root take the form of `art`, so "C:/" becomes "C:\", and a root without a
  // final separator gets one: "C:" becomes "C:\".
  for (const char c : wurzelText) ergebnis.push_back(IstTrenner(c, art) ? trenner : c);
  if (ergebnis.empty() || !IstTrenner(ergebnis.back(), art)) ergebnis.push_back(trenner);

  for (AnsiString& teil : Pfadbestandteile(pfad, art)) {
    if (teil == "..") {
      if (!teile.empty()) teile.pop_back();
    } else if (teil != ".") {
      teile.push_back(std::move(teil));
    }
  }
  for (std::size_t i = 0; i < teile.size(); ++i) {
    if (i > 0) ergebnis.push_back(trenner);
    ergebnis += teile[i];
  }
  return ergebnis;
}

AnsiString UebergeordneterPfad(std::string_view pfad, Pfadart art) {
  const std::size_t wurzel = Wurzellaenge(pfad, art);
  const std::size_t name = NamensAnfang(pfad, art);
  // "C:\a\b" gives "C:\a", "C:\a" gives "C:\", and a root gives itself. A trailing separator makes
  // an empty last name, so "C:\a\" gives "C:\a".
  if (name <= wurzel) return AnsiString(pfad.substr(0, wurzel));
  return AnsiString(pfad.substr(0, name - 1));
}
