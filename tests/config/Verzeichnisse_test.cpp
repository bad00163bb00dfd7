// The directory tree's rules without the widget: where a path leads, the
// chain shown above it, the sub-directories below it and the drive it lies on.
#include "config/Verzeichnisse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

using Namen = std::vector<AnsiString>;

// A path of the tables below as this system writes it: on Windows "/" is
// the root of drive C: and every "/" a backslash.
AnsiString W(const AnsiString& posix) {
  if (kSystempfade != Pfadart::Windows) return posix;
  AnsiString pfad = posix;
  std::replace(pfad.begin(), pfad.end(), '/', '\\');
  return !pfad.empty() && pfad[0] == '\\' ? "C:" + pfad : pfad;
}

TEST(Verzeichnisse, NormalisedPaths) {
  struct Fall {
    AnsiString pfad, basis, erwartet;
  } faelle[] = {
      {"/a/b", "/x", "/a/b"},
      {"b/c", "/a", "/a/b/c"},
      {"", "/a/b", "/a/b"},
      {".", "/a/b/", "/a/b"},
      {"..", "/a/b", "/a"},
      {"../../..", "/a/b", "/"},
      {"/a//b/./c/../d/", "/", "/a/b/d"},
      {"/", "/a", "/"},
      {"/..", "/a", "/"},
      {"x/..", "/", "/"},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(NormalisierterPfad(W(f.pfad), W(f.basis)), W(f.erwartet))
        << f.pfad << " against " << f.basis;

  for (const auto& [pfad, eltern] :
       std::vector<std::pair<AnsiString, AnsiString>>{{"/a/b", "/a"}, {"/a", "/"}, {"/", "/"}})
    EXPECT_EQ(Elternverzeichnis(W(pfad)), W(eltern)) << pfad;
  EXPECT_EQ(Elternverzeichnis("a"), AnsiString(1, kTrenner));
}

TEST(Verzeichnisse, ChainFromTheRootDown) {
  const std::vector<Kettenglied> kette = Verzeichniskette(W("/Schule/Quendal Daten/5a"));
  ASSERT_EQ(kette.size(), 4u);
  const std::vector<std::pair<AnsiString, AnsiString>> erwartet = {
      {"/", "/"},
      {"Schule", "/Schule"},
      {"Quendal Daten", "/Schule/Quendal Daten"},
      {"5a", "/Schule/Quendal Daten/5a"}};
  for (std::size_t i = 0; i < kette.size(); ++i) {
    EXPECT_EQ(kette[i].name, i == 0 ? W(erwartet[i].first) : erwartet[i].first);
    EXPECT_EQ(kette[i].pfad, W(erwartet[i].second));
  }
  ASSERT_EQ(Verzeichniskette(W("/")).size(), 1u);
}

TEST(Verzeichnisse, MissingDirectoriesGiveWayToTheNearestExistingParent) {
  TempDir dir;
  TestPlatform platform;
  ASSERT_TRUE(platform.VerzeichnisAnlegen(dir.ansi() + "a/b"));
  const AnsiString basis = NormalisierterPfad(dir.ansi(), W("/"));
  const AnsiString a = basis + kTrenner + "a", b = a + kTrenner + "b";
  EXPECT_EQ(VorhandenesVerzeichnis(platform, dir.ansi() + "a/b"), b);
  EXPECT_EQ(VorhandenesVerzeichnis(platform, dir.ansi() + "a/fehlt/tiefer"), a);
  // Back where it was afterwards: the folder is deleted with `dir`, and a
  // later test in this process must not find itself in a folder that is gone.
  const std::filesystem::path zurueck = std::filesystem::current_path();
  if (platform.VerzeichnisWechseln(dir.ansi() + "a")) {
    EXPECT_EQ(VorhandenesVerzeichnis(platform, "b/../fehlt"), a);
    EXPECT_EQ(VorhandenesVerzeichnis(platform, "b"), b);
  } else {
    ADD_FAILURE() << "could not change into " << dir.ansi() << "a";
  }
  std::filesystem::current_path(zurueck);
}

TEST(Verzeichnisse, SubDirectoriesVisibleAndSortedIgnoringCase) {
  TempDir dir;
  TestPlatform platform;
  std::error_code egal;
  for (const char* name : {"beta", "Alpha", "gamma", ".versteckt", "alpha", "Zeta"})
    std::filesystem::create_directory(dir.path() / name, egal);
  dir.Schreibe("datei.txt", "x");
  // Where letter case is ignored, "alpha" is "Alpha" and is not made twice.
  const Namen namen = Unterverzeichnisse(platform, dir.ansi());
  EXPECT_TRUE(namen == (Namen{"Alpha", "alpha", "beta", "gamma", "Zeta"}) ||
              namen == (Namen{"Alpha", "beta", "gamma", "Zeta"}))
      << ::testing::PrintToString(namen);
  EXPECT_TRUE(Unterverzeichnisse(platform, dir.ansi() + "fehlt").empty());
}

TEST(Verzeichnisse, DriveOfADirectoryIsTheLongestMatchingRoot) {
  const Namen laufwerke = {W("/"), W("/media/stick"), W("/media/stick2"), W("/mnt")};
  struct Fall {
    AnsiString verzeichnis;
    int laufwerk;
  } faelle[] = {
      {"/", 0},
      {"/home/lehrer", 0},
      {"/media/stick", 1},
      {"/media/stick/5a", 1},
      {"/media/stick2/x", 2},
      {"/media/stickx", 0},
      {"/mnt", 3},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(LaufwerkVon(laufwerke, W(f.verzeichnis)), f.laufwerk) << f.verzeichnis;
  EXPECT_EQ(LaufwerkVon({W("/media/stick")}, W("/home")), -1);
  EXPECT_EQ(LaufwerkVon({}, W("/")), -1);
}

}  // namespace
