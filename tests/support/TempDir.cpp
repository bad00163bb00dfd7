#include "support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string vorlage = (fs::temp_directory_path() / "qn-test-XXXXXX").string();
  if (!mkdtemp(vorlage.data())) throw std::runtime_error("mkdtemp failed");
  pfad_ = vorlage;
}

TempDir::~TempDir() {
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(pfad_, ec); !ec && it != fs::end(it);
       it.increment(ec))
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(pfad_, ec);
}

void TempDir::Schreibe(const std::string& name, const std::string& bytes) const {
  fs::create_directories((pfad_ / name).parent_path());
  std::ofstream out(pfad_ / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDir::Lies(const std::string& name) const {
  std::ifstream in(pfad_ / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool TempDir::Existiert(const std::string& name) const { return fs::exists(pfad_ / name); }

std::vector<std::string> TempDir::Eintraege(const std::string& unter) const {
  std::vector<std::string> namen;
  for (const auto& e : fs::directory_iterator(pfad_ / unter)) namen.push_back(e.path().filename());
  std::sort(namen.begin(), namen.end());
  return namen;
}
