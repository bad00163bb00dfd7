// Loading, merging and saving a large netzwerk.ini, paired with copying its
// bytes: once crash-safely (flush + rename, what the save must do at least)
// and once as cp does it.

#include <benchmark/benchmark.h>

#include <string>

#include "BenchVerzeichnis.h"
#include "Paar.h"
#include "config/NetzIni.h"
#include "platform/Codec.h"
#include "platform/Systemplattform.h"

namespace {

// A netzwerk.ini of `zeilen` lines as an installation that many programs
// share collects them: sections, keys with paths and German text, comments,
// the five keys of the tool somewhere in the middle. Windows-1252.
std::string GrosseIni(int zeilen) {
  std::string bytes;
  for (int i = 0; i < zeilen; ++i) {
    const std::string n = std::to_string(i);
    if (i % 40 == 0) {
      bytes += "[Programm" + n + "]\r\n";
    } else if (i % 7 == 0) {
      bytes +=
          "; Einstellung f\xFCr die \xDC"
          "bungen " +
          n + "\r\n";
    } else if (i == zeilen / 2) {
      bytes +=
          "BENUTZE_EIGENE_DATEIEN=OFF\r\nLZKVERZEICHNIS=P:\\Sch\xFCler\\Daten\r\n"
          "AUDIOPFAD=C:\\Audio\r\nPASSWORD=\r\nNAMEN_SPERREN=OFF\r\n";
      i += 4;
    } else {
      bytes += "Schl\xFCssel" + n +
               "=C:\\Programme\\Lernprogramm\\Gr\xF6\xDF"
               "e " +
               n + "\r\n";
    }
  }
  return bytes;
}

void BM_NetzIni_laden_eintragen_speichern(benchmark::State& state, bool alsCp) {
  const int zeilen = static_cast<int>(state.range(0));
  const std::string quelle = BenchWurzel() + "/ini" + std::to_string(zeilen) + ".quelle";
  const std::string produktDatei = BenchWurzel() + "/ini" + std::to_string(zeilen) + ".ini";
  const std::string basisDatei = BenchWurzel() + "/ini" + std::to_string(zeilen) + ".kopie";
  const std::string bytes = GrosseIni(zeilen);
  BenchDatei(quelle, bytes);
  BenchDatei(produktDatei, bytes);
  Systemplattform platform;
  bool an = false;
  Paarmessung m;
  m.titel = "netzwerk.ini " + std::to_string(bytes.size() / 1024) + " KB load+merge+save vs " +
            (alsCp ? "cp" : "safe copy");
  m.ziel = 2.0;
  m.zielNurCpu = alsCp;
  m.einheiten = static_cast<double>(bytes.size());
  m.produkt = [&] {
    IniZeilen z;
    if (!NetziniLesen(platform, produktDatei, z)) state.SkipWithError("read failed");
    TNetziniRecord rec = NetziniAuswerten(z);
    rec.benutzeEigeneDateien = an = !an;
    NetziniEintragen(rec, z);
    if (!NetziniSchreiben(platform, produktDatei, z)) state.SkipWithError("save failed");
  };
  m.basis = [&] {
    if (alsCp)
      BareKopieren(quelle, basisDatei);
    else
      BareSicherKopieren(quelle, basisDatei);
  };
  PaarMessen(state, m);
}
BENCHMARK_CAPTURE(BM_NetzIni_laden_eintragen_speichern, safe_copy, false)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_NetzIni_laden_eintragen_speichern, cp, true)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
