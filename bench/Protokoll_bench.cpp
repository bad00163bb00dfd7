// One line of the change log, with a log that is empty and with one of
// 100 MB, paired with the bare append (open for appending, one write,
// close): what a change costs for its line stays the same however long the
// log has grown.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "BenchVerzeichnis.h"
#include "Paar.h"
#include "common/Protokoll.h"
#include "platform/Systemplattform.h"

namespace {

constexpr std::string_view kZeile =
    "2026-02-01 08:09:10\tlehrer\tSch\xFClerdatei verschoben\t/srv/lzk/7a/Anna.LZK\t"
    "nach: /srv/lzk/7b/Anna.LZK\r\n";

// An application-data folder whose log holds `mb` megabytes of lines, and a
// configuration folder whose settings let the log grow to 1 GB, so it is
// never moved on while measured.
const std::string& Protokollordner(int mb) {
  return BenchVerzeichnis("protokoll" + std::to_string(mb), [mb](const std::string& pfad) {
    std::filesystem::create_directories(pfad + "/daten/QuendalNetzwerk");
    std::filesystem::create_directories(pfad + "/konfiguration/QuendalNetzwerk");
    BenchDatei(pfad + "/konfiguration/QuendalNetzwerk/einstellungen.ini",
               "[Protokoll]\nHoechstgroesseKB=1048576\n");
    const std::size_t groesse = static_cast<std::size_t>(mb) << 20;
    std::string inhalt;
    inhalt.reserve(groesse + kZeile.size());
    while (inhalt.size() < groesse) inhalt += kZeile;
    BenchDatei(pfad + "/daten/QuendalNetzwerk/protokoll.txt", inhalt);
  });
}

void BM_Protokollzeile(benchmark::State& state) {
  const int mb = static_cast<int>(state.range(0));
  const std::string& pfad = Protokollordner(mb);
  setenv("APPDATA", (pfad + "/daten").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (pfad + "/konfiguration").c_str(), 1);
  Systemplattform platform;
  const std::string bare = pfad + "/bare.txt";
  Paarmessung m;
  m.titel = "one change-log line, log of " + std::to_string(mb) + " MB";
  // Beside the append itself: the folder made sure of, the log's size
  // looked at (and past 64 KB the settings read) before it.
  m.ziel = 8;
  m.einheiten = 1;
  m.produkt = [&] {
    Protokoll::SchuelerdateiVerschoben(platform, "/srv/lzk/7a/Anna.LZK", "/srv/lzk/7b/Anna.LZK");
  };
  m.basis = [&] {
    const int fd = open(bare.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    benchmark::DoNotOptimize(write(fd, kZeile.data(), kZeile.size()));
    close(fd);
  };
  PaarMessen(state, m);
}

}  // namespace

BENCHMARK(BM_Protokollzeile)->Arg(0)->Arg(100)->UseManualTime();
