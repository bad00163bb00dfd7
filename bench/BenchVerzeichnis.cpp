/*
 * Gives benchmarks scratch space and minimal POSIX baselines. One root below QN_BENCH_DIR or /tmp
 * is made lazily with mkdtemp. Named sub-directories are filled once and cached in a static map,
 * so later benchmarks reuse their content. The Bare functions use plain readdir, open, read and
 * write, and end the process on write failure. BenchAufraeumen belongs after all other calls,
 * since neither the stored root nor the cache is reset.
 */
#include "BenchVerzeichnis.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

namespace {
// An empty string means the root has not been created yet in this process.
std::string& Wurzel() {
  static std::string wurzel;
  return wurzel;
}
}  // namespace

const std::string& BenchWurzel() {
  std::string& wurzel = Wurzel();
  if (wurzel.empty()) {
    const char* basis = std::getenv("QN_BENCH_DIR");
    // An unset or empty QN_BENCH_DIR falls back to /tmp. mkdtemp replaces the XXXXXX in place,
    // which is why the buffer is passed through data().
    std::string vorlage = std::string(basis && *basis ? basis : "/tmp") + "/qn-bench-XXXXXX";
    if (!mkdtemp(vorlage.data())) {
      std::perror("mkdtemp");
      std::exit(1);
    }
    wurzel = vorlage;
  }
  return wurzel;
}

void BenchAufraeumen() {
  // If nothing was created, nothing is removed. The error_code overload makes a failed removal
  // silent.
  if (Wurzel().empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(Wurzel(), ec);
}

const std::string& BenchVerzeichnis(const std::string& name,
                                    const std::function<void(const std::string&)>& fuellen) {
  // Keyed by name only, so a second call with another fill function returns the first content
  // unchanged. References into a std::map stay valid as entries are added.
  static std::map<std::string, std::string> fertig;
  auto it = fertig.find(name);
  if (it != fertig.end()) return it->second;
  const std::string pfad = BenchWurzel() + "/" + name;
  std::filesystem::create_directories(pfad);
  fuellen(pfad);
  return fertig.emplace(name, pfad).first->second;
}

void BenchDatei(const std::string& pfad, const std::string& bytes) {
  const int fd = open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  // A short write counts as failure just like an open error; nothing is retried.
  if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    std::perror(pfad.c_str());
    std::exit(1);
  }
  close(fd);
}

long BareEintraege(const std::string& pfad) {
  DIR* d = opendir(pfad.c_str());
  if (!d) return 0;
  long n = 0;
  while (dirent* e = readdir(d)) {
    const char* name = e->d_name;
    // Only "." and ".." are skipped; other names starting with a dot are counted.
    if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
    ++n;
  }
  closedir(d);
  return n;
}

long BareLzkZaehlen(const std::string& pfad) {
  DIR* d = opendir(pfad.c_str());
  if (!d) return 0;
  long n = 0;
  while (dirent* e = readdir(d)) {
    // Entries whose d_type is not DT_DIR count, including DT_UNKNOWN. "Anna.LZK" (5 characters,
    // suffix ".LZK") counts, and so does a bare ".lzk".
    if (e->d_type == DT_DIR) continue;
    const std::size_t laenge = std::strlen(e->d_name);
    if (laenge >= 4 && strcasecmp(e->d_name + laenge - 4, ".lzk") == 0) ++n;
  }
  closedir(d);
  return n;
}

std::string BareLesen(const std::string& pfad) {
  std::string inhalt;
  const int fd = open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
  // An unreadable file gives the same empty result as an empty file. A read error ends the loop
  // silently.
  if (fd < 0) return inhalt;
  char puffer[65536];
  ssize_t n;
  while ((n = read(fd, puffer, sizeof puffer)) > 0)
    inhalt.append(puffer, static_cast<std::size_t>(n));
  close(fd);
  return inhalt;
}

namespace {

bool VorOhneFall(const std::string& a, const std::string& b) {
  return strcasecmp(a.c_str(), b.c_str()) < 0;
}

void Schreiben(const std::string& pfad, const std::string& bytes, bool flush) {
  const int fd = open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  // fsync runs only for the crash-safe copy; a failure there is fatal like a failed write.
  if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
      (flush && fsync(fd) != 0)) {
    std::perror(pfad.c_str());
    std::exit(1);
  }
  close(fd);
}

}  // namespace

std::vector<std::string> BareLzkNamenSortiert(const std::string& pfad) {
  std::vector<std::string> namen;
  DIR* d = opendir(pfad.c_str());
  if (!d) return namen;
  while (dirent* e = readdir(d)) {
    if (e->d_type == DT_DIR) continue;
    const std::size_t laenge = std::strlen(e->d_name);
    if (laenge >= 4 && strcasecmp(e->d_name + laenge - 4, ".lzk") == 0)
      namen.emplace_back(e->d_name, laenge - 4);
  }
  closedir(d);
  // Names equal apart from case compare as equal, and std::sort does not keep their order.
  std::sort(namen.begin(), namen.end(), VorOhneFall);
  return namen;
}

std::vector<std::string> BareVerzeichnisseSortiert(const std::string& pfad) {
  std::vector<std::string> namen;
  DIR* d = opendir(pfad.c_str());
  if (!d) return namen;
  while (dirent* e = readdir(d))
    if (e->d_type == DT_DIR && e->d_name[0] != '.') namen.emplace_back(e->d_name);
  closedir(d);
  std::sort(namen.begin(), namen.end(), VorOhneFall);
  return namen;
}

void BareSicherKopieren(const std::string& von, const std::string& nach) {
  // The ".neu" file sits beside the target, so the rename stays within one directory and replaces
  // the target in one step.
  const std::string neu = nach + ".neu";
  Schreiben(neu, BareLesen(von), true);
  if (rename(neu.c_str(), nach.c_str()) != 0) {
    std::perror(nach.c_str());
    std::exit(1);
  }
}

void BareKopieren(const std::string& von, const std::string& nach) {
  Schreiben(nach, BareLesen(von), false);
}
