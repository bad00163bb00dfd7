// The search for every learning program below a folder, paired with a bare
// recursive readdir of the same tree plus one read of each netzwerk.ini.

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <string>

#include "BenchVerzeichnis.h"
#include "Paar.h"
#include "config/Lernprogramme.h"
#include "platform/Codec.h"
#include "platform/Systemplattform.h"

namespace {

// 200 installations in 20 subject folders, each with its program files and
// a media folder, beside one student-data directory: about 20,000 entries.
void FuellenLernprogramme(const std::string& pfad) {
  mkdir((pfad + "/Sch\xC3\xBClerdaten").c_str(), 0777);
  mkdir((pfad + "/Sch\xC3\xBClerdaten/5a").c_str(), 0777);
  BenchDatei(pfad + "/Sch\xC3\xBClerdaten/5a/Anna.LZK", "x");
  for (int f = 0; f < 20; ++f) {
    const std::string fach = pfad + "/Fach " + std::to_string(f);
    mkdir(fach.c_str(), 0777);
    for (int i = 0; i < 10; ++i) {
      const std::string inst = fach + "/Klasse " + std::to_string(i);
      mkdir(inst.c_str(), 0777);
      BenchDatei(inst + "/netzwerk.ini",
                 "; Quendal\r\n[Netzwerk]\r\nBENUTZE_EIGENE_DATEIEN=OFF\r\nLZKVERZEICHNIS=" + pfad +
                     "/Sch\xC3\xBClerdaten\r\nAUDIOPFAD=Audio\r\nPASSWORD=#0A1B2C#\r\n"
                     "NAMEN_SPERREN=ON\r\n");
      for (int d = 0; d < 94; ++d)
        BenchDatei(inst + "/modul" + std::to_string(d) + (d % 2 ? ".dll" : ".dat"), "");
      mkdir((inst + "/medien").c_str(), 0777);
      for (int d = 0; d < 4; ++d)
        BenchDatei(inst + "/medien/bild" + std::to_string(d) + ".png", "");
    }
  }
}

// readdir down the tree (directories not starting with ".", no links, as
// d_type tells), reading each netzwerk.ini whole: the least a search does.
long BareSuche(const std::string& pfad, int tiefe) {
  DIR* d = opendir(pfad.c_str());
  if (!d) return 0;
  long n = 0;
  while (dirent* e = readdir(d)) {
    const char* name = e->d_name;
    if (name[0] == '.') continue;
    if (e->d_type == DT_DIR) {
      if (tiefe > 0) n += BareSuche(pfad + "/" + name, tiefe - 1);
    } else if (strcasecmp(name, "netzwerk.ini") == 0) {
      n += static_cast<long>(BareLesen(pfad + "/" + name).size() > 0);
    }
  }
  closedir(d);
  return n;
}

void BM_Lernprogramme_200(benchmark::State& state) {
  const std::string& pfad = BenchVerzeichnis("lernprogramme200", FuellenLernprogramme);
  Systemplattform platform;
  const Pfadzuordnungen zuordnungen;
  const AnsiString wurzel = NameAusNativ(pfad);
  Paarmessung m;
  m.titel = "find and read 200 netzwerk.ini among 20000 entries";
  m.ziel = 1.3;
  m.einheiten = 20000;
  m.produkt = [&] {
    const Lernprogrammsuche suche = LernprogrammeSuchen(platform, wurzel, zuordnungen);
    if (suche.programme.size() != 200) state.SkipWithError("not 200 installations found");
    benchmark::DoNotOptimize(suche.programme.size());
  };
  m.basis = [&] { benchmark::DoNotOptimize(BareSuche(pfad, kSuchtiefe)); };
  PaarMessen(state, m);
}
BENCHMARK(BM_Lernprogramme_200)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
