/*
 * Answers the directory list box's questions with path arithmetic and a few Platform queries.
 * VorhandenesVerzeichnis turns a typed or clicked path into one that exists, Verzeichniskette
 * splits it into the rows above it, Unterverzeichnisse lists the rows below, and LaufwerkVon picks
 * the drive selector's entry for it.
 */
#include "config/Verzeichnisse.h"

#include <algorithm>
#include <utility>

AnsiString Elternverzeichnis(const AnsiString& pfad) {
  // A path without a root has the root of this platform above it.
  if (Wurzellaenge(pfad) == 0) return AnsiString(1, kTrenner);
  return UebergeordneterPfad(pfad);
}

AnsiString VorhandenesVerzeichnis(Platform& platform, const AnsiString& pfad) {
  // Each missing level climbs one directory; the IstWurzel test ends the climb at the root even
  // when the platform reports the root missing.
  AnsiString verzeichnis = NormalisierterPfad(pfad, platform.AktuellesVerzeichnis());
  while (!IstWurzel(verzeichnis) && !platform.VerzeichnisExistiert(verzeichnis))
    verzeichnis = Elternverzeichnis(verzeichnis);
  return verzeichnis;
}

std::vector<Kettenglied> Verzeichniskette(const AnsiString& verzeichnis) {
  // The root as it is written ("/", "C:\", "\\server\share\"), then each name.
  const AnsiString wurzel = verzeichnis.substr(0, Wurzellaenge(verzeichnis));
  // The root's row shows the root as written and opens it, so its name and path are the same text.
  std::vector<Kettenglied> kette{{wurzel, wurzel}};
  AnsiString pfad = wurzel;
  for (AnsiString& name : Pfadbestandteile(verzeichnis)) {
    // Each row's path is the previous one plus its name, e.g. "/home/a" gives "/", "/home",
    // "/home/a".
    pfad = MitTrenner(pfad) + name;
    kette.push_back({std::move(name), pfad});
  }
  return kette;
}

std::vector<AnsiString> Unterverzeichnisse(Platform& platform, const AnsiString& verzeichnis) {
  std::vector<AnsiString> namen;
  platform.Auflisten(verzeichnis, [&](const Verzeichniseintrag& e) {
    if (e.verzeichnis && !e.versteckt) namen.push_back(e.name);
  });
  std::sort(namen.begin(), namen.end(), [](const AnsiString& a, const AnsiString& b) {
    const int vergleich = VergleichOhneFall(a, b);
    // Breaking case-blind ties by byte order keeps the order strict: "ABC" sorts before "abc"
    // because 'A' < 'a'.
    return vergleich != 0 ? vergleich < 0 : a < b;
  });
  return namen;
}

std::vector<AnsiString> Laufwerksliste(Platform& platform) { return platform.Laufwerke(); }

int LaufwerkVon(const std::vector<AnsiString>& laufwerke, const AnsiString& verzeichnis) {
  int beste = -1;
  std::size_t laenge = 0;
  for (std::size_t i = 0; i < laufwerke.size(); ++i) {
    const AnsiString& wurzel = laufwerke[i];
    // Comparing against the root plus a separator keeps "/mnt/a" from matching "/mnt/ab/x"; of "/"
    // and "/media/usb", both matching "/media/usb/x", the longer root wins.
    const bool passt = verzeichnis == wurzel || verzeichnis.rfind(MitTrenner(wurzel), 0) == 0;
    if (passt && (beste < 0 || wurzel.size() > laenge)) {
      beste = static_cast<int>(i);
      laenge = wurzel.size();
    }
  }
  return beste;
}
