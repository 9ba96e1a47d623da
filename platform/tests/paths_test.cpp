/*
 * Tests the path helpers that take Windows-style names: conversion between Cp932 strings and
 * paths, wildcard matching as in a Windows file search, case-blind lookup of each part of a path,
 * and FindEntries, which puts the last two together. Files are made in a TempDir with one spelling
 * and looked up with another.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include "platform/testing/temp_dir.h"

namespace platform {
namespace {

using testing_support::TempDir;

TEST(PathFromCp932, TurnsBackslashesIntoSeparatorsButNotTrailBytes) {
  // The backslash separators come out as slashes in the generic form.
  EXPECT_EQ(PathFromCp932("C:\\dir\\file.txt")->generic_string(), "C:/dir/file.txt");
  // "表" (0x95 0x5C) keeps its second byte; the name becomes UTF-8 on disk.
  EXPECT_EQ(PathFromCp932("/tmp\\\x95\x5C.txt")->generic_string(), "/tmp/表.txt");
  // Bytes that do not convert give no path at all, not part of one.
  EXPECT_FALSE(PathFromCp932("/tmp/\x81"));
  // The way back writes the 0x5C trail byte as it was.
  EXPECT_EQ(PathToCp932("/tmp/表.txt"), "/tmp/\x95\x5C.txt");
}

TEST(WildcardMatch, FollowsTheWindowsFileSearch) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  // Matching is case-blind. "*.*" and "dept.*" also match names without a dot, "*" matches a name
  // starting with a dot, and "?" stands for exactly one character.
  const Case cases[] = {
      {"*.INI", "pgm_text.ini", true}, {"*.INI", "PGM.INI", true},   {"*.INI", "a.ini.bak", false},
      {"*.*", "README", true},         {"*", ".hidden", true},       {"?.dat", "a.dat", true},
      {"?.dat", "ab.dat", false},      {"dept.*", "DEPT.FDS", true}, {"dept.*", "dept", true},
      {"a*b*c", "aXbYbZc", true},      {"a*b*c", "aXbYbZ", false},   {"Dept.DAT", "dept.dat", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.matches) << c.pattern << " vs " << c.name;
}

TEST(ResolveCase, FindsEachComponentWithoutRegardToCase) {
  TempDir dir;
  dir.Write("Data/Vorlin/Dept.DAT", "x");
  // Each component matches without regard to case, and the result takes the spelling found on
  // disk.
  EXPECT_EQ(ResolveCase(dir / "DATA/vorlin/dept.dat"), dir / "Data/Vorlin/Dept.DAT");
  EXPECT_EQ(ResolveCase(dir / "Data/Vorlin/Dept.DAT"), dir / "Data/Vorlin/Dept.DAT");
  // Missing components keep their spelling, existing ones are still resolved.
  EXPECT_EQ(ResolveCase(dir / "data/VORLIN/new/File.txt"), dir / "Data/Vorlin/new/File.txt");
  // A trailing separator stays.
  EXPECT_EQ(ResolveCase(dir / "data/"), dir / "Data/");
  // Only the last name differs, or is missing from a folder found as given.
  EXPECT_EQ(ResolveCase(dir / "Data/Vorlin/DEPT.dat"), dir / "Data/Vorlin/Dept.DAT");
  EXPECT_EQ(ResolveCase(dir / "Data/Vorlin/none.txt"), dir / "Data/Vorlin/none.txt");
  // ".." is kept as written, not resolved.
  EXPECT_EQ(ResolveCase(dir / "Data/Vorlin/.."), dir / "Data/Vorlin/..");
}

TEST(FindEntries, ListsMatchesInNameOrderWithFolderFlags) {
  TempDir dir;
  dir.Write("ini/b.INI", "");
  dir.Write("ini/A.ini", "");
  dir.Write("ini/c.txt", "");
  dir.MakeFolder("ini/sub.ini");
  // The folder part "INI" is found case-blind too, and a subfolder whose name matches the pattern
  // is listed with the files.
  const auto found = FindEntries(dir / "INI/*.INI");
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].name, "A.ini");
  EXPECT_EQ(found[1].name, "b.INI");
  EXPECT_EQ(found[2].name, "sub.ini");
  EXPECT_TRUE(found[2].isFolder);
  EXPECT_FALSE(found[0].isFolder);

  // A name with no wildcard finds the one entry under its spelling on disk.
  const auto single = FindEntries(dir / "ini/B.ini");
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(single[0].name, "b.INI");
  EXPECT_TRUE(FindEntries(dir / "ini/none.ini").empty());
  // A folder that does not exist gives an empty list, not an error.
  EXPECT_TRUE(FindEntries(dir / "missing/*.*").empty());
}

}  // namespace
}  // namespace platform
