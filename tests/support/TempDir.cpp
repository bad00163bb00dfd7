/*
 * Creates a uniquely named directory under the temporary folder, maps UTF-8 test names into paths
 * below it for reading, writing and listing, and on destruction empties and removes it.
 */
#include "support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "platform/Codec.h"
#include "platform/Platform.h"

namespace fs = std::filesystem;

namespace {
// Names in the tests are UTF-8 on every system.
fs::path Utf8Pfad(const std::string& name) {
  return fs::path(std::u8string(name.begin(), name.end()));
}
std::string Utf8(const fs::path& p) {
  const std::u8string s = p.u8string();
  return std::string(s.begin(), s.end());
}
}  // namespace

TempDir::TempDir() {
  // One generator per process, seeded once from the clock and random_device, so TempDirs made in a
  // row get different names.
  static std::mt19937_64 zufall(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
      std::random_device{}());
  const fs::path basis = fs::temp_directory_path();
  for (int versuch = 0; versuch < 100; ++versuch) {
    // Names are qn-test- plus a number below 10^12; create_directory returning false for an
    // existing name means another try, up to 100.
    const fs::path kandidat = basis / ("qn-test-" + std::to_string(zufall() % 1000000000000u));
    std::error_code ec;
    if (fs::create_directory(kandidat, ec)) {
      pfad_ = kandidat;
      return;
    }
  }
  throw std::runtime_error("no temporary directory");
}

TempDir::TempDir(const fs::path& ort) : pfad_(ort) {
  // create_directory gives false for an existing directory, made an exception here; a missing
  // parent throws from create_directory itself.
  if (!fs::create_directory(pfad_)) throw std::runtime_error("exists already: " + Utf8(pfad_));
}

TempDir::~TempDir() {
  Leeren();
  std::error_code ec;
  // The error_code forms keep the destructor from throwing.
  fs::remove_all(pfad_, ec);
}

void TempDir::Leeren() const {
  // Write permission back first: on Windows a read-only file cannot be
  // deleted, on POSIX nothing in a read-only directory.
  std::error_code ec;
  // The first pass adds owner read, write and execute to every entry below pfad_ so the second
  // pass can remove them.
  for (auto it = fs::recursive_directory_iterator(pfad_, ec); !ec && it != fs::end(it);
       it.increment(ec))
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  for (auto it = fs::directory_iterator(pfad_, ec); !ec && it != fs::end(it); it.increment(ec))
    fs::remove_all(it->path(), ec);
}

AnsiString TempDir::ansi() const {
#ifdef _WIN32
  return NameAusUtf16(pfad_.u16string()) + kTrenner;
#else
  return NameAusNativ(pfad_.string()) + kTrenner;
#endif
}

std::string TempDir::operator/(const std::string& name) const {
  // make_preferred turns the "/" in names into the native separator.
  return (pfad_ / Utf8Pfad(name)).make_preferred().string();
}

void TempDir::Schreibe(const std::string& name, const std::string& bytes) const {
  // Missing parent directories are created, so "a/b.txt" works in an empty directory.
  fs::create_directories((pfad_ / Utf8Pfad(name)).parent_path());
  std::ofstream out(pfad_ / Utf8Pfad(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDir::Lies(const std::string& name) const {
  std::ifstream in(pfad_ / Utf8Pfad(name), std::ios::binary);
  // A missing file yields an empty string.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool TempDir::Existiert(const std::string& name) const {
  return fs::exists(pfad_ / Utf8Pfad(name));
}

std::vector<std::string> TempDir::Eintraege(const std::string& unter) const {
  std::vector<std::string> namen;
  for (const auto& e : fs::directory_iterator(pfad_ / Utf8Pfad(unter)))
    namen.push_back(Utf8(e.path().filename()));
  // Sorted, since directory_iterator gives no fixed order.
  std::sort(namen.begin(), namen.end());
  return namen;
}
