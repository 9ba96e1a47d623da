#include "platform/files.h"

#include <gtest/gtest.h>

#include "platform/testing/temp_dir.h"

namespace platform {
namespace {

using testing_support::TempDir;

TEST(Files, ReadWriteAndAppendWholeFiles) {
  TempDir dir;
  const std::string binary("a\0b\r\n\xFF", 6);
  ASSERT_TRUE(WriteWholeFile(dir / "f.bin", binary));
  EXPECT_EQ(ReadWholeFile(dir / "F.BIN"), binary);
  ASSERT_TRUE(AppendToFile(dir / "f.bin", "z"));
  EXPECT_EQ(dir.Read("f.bin"), binary + "z");
  EXPECT_FALSE(ReadWholeFile(dir / "missing"));
  EXPECT_FALSE(WriteWholeFile(dir / "no/such/folder/f", "x"));
}

TEST(Files, WritingKeepsTheNameOfAFileOfAnotherCase) {
  TempDir dir;
  dir.Write("Dept.FDS", "old");
  ASSERT_TRUE(WriteWholeFile(dir / "dept.fds", "new"));
  EXPECT_EQ(dir.Read("Dept.FDS"), "new");
  EXPECT_FALSE(dir.Exists("dept.fds"));
}

TEST(Files, ReplacesAtomicallyAndLeavesNoTemporaryFile) {
  TempDir dir;
  dir.Write("set.dat", "old");
  ASSERT_TRUE(ReplaceFileAtomically(dir / "SET.DAT", "new"));
  EXPECT_EQ(dir.Read("set.dat"), "new");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
    ++entries;
  EXPECT_EQ(entries, 1);
  EXPECT_FALSE(ReplaceFileAtomically(dir / "missing/x", "y"));
}

TEST(Files, AStreamingReplacementDroppedBeforeCommitLeavesTheTargetAlone) {
  TempDir dir;
  dir.Write("set.dat", "old");
  {
    ReplacingFileWriter writer(dir / "SET.DAT");
    ASSERT_TRUE(writer.IsOpen());
    ASSERT_TRUE(writer.Write("half"));
  }
  EXPECT_EQ(dir.Read("set.dat"), "old");
  {
    ReplacingFileWriter writer(dir / "SET.DAT");
    ASSERT_TRUE(writer.Write("ne") && writer.Write("w"));
    ASSERT_TRUE(writer.Commit());
    EXPECT_FALSE(writer.Commit());
  }
  EXPECT_EQ(dir.Read("set.dat"), "new");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
    ++entries;
  EXPECT_EQ(entries, 1);
  EXPECT_FALSE(ReplacingFileWriter(dir / "missing/x").IsOpen());
}

TEST(Files, AReaderFillsEachPieceUntilTheEnd) {
  TempDir dir;
  dir.Write("data.bin", "0123456789");
  FileReader reader(dir / "DATA.BIN");
  ASSERT_TRUE(reader.IsOpen());
  EXPECT_EQ(reader.Size(), 10u);
  char piece[4];
  std::string read;
  for (const std::size_t expected : {4u, 4u, 2u, 0u}) {
    const auto got = reader.Read(piece);
    ASSERT_EQ(got, expected);
    read.append(piece, *got);
  }
  EXPECT_EQ(read, "0123456789");
  EXPECT_FALSE(FileReader(dir / "missing").IsOpen());
  EXPECT_FALSE(FileReader(dir / "missing").Read(piece));
  // A folder opens but cannot be read.
  EXPECT_FALSE(FileReader(dir.path()).Read(piece));
}

TEST(Files, AStreamingReplacementOverwritesWhatItWroteBeforeGoingOn) {
  TempDir dir;
  ReplacingFileWriter writer(dir / "set.dat");
  ASSERT_TRUE(writer.Write("????body"));
  ASSERT_TRUE(writer.WriteAt(0, "HEAD"));
  ASSERT_TRUE(writer.Write("+tail"));
  ASSERT_TRUE(writer.Commit());
  EXPECT_EQ(dir.Read("set.dat"), "HEADbody+tail");
  EXPECT_FALSE(writer.WriteAt(0, "x"));  // committed: nothing is open any more
}

TEST(Files, DeletesQuietlyAndProbes) {
  TempDir dir;
  dir.Write("A.txt", "");
  dir.MakeFolder("Sub");
  EXPECT_TRUE(IsFile(dir / "a.TXT"));
  EXPECT_TRUE(IsFolder(dir / "sub"));
  EXPECT_FALSE(IsFile(dir / "sub"));
  DeleteFileQuietly(dir / "a.txt");
  DeleteFileQuietly(dir / "a.txt");
  DeleteFileQuietly(dir / "sub");  // folders are not files: left alone
  EXPECT_FALSE(dir.Exists("A.txt"));
  EXPECT_TRUE(dir.Exists("Sub"));
}

}  // namespace
}  // namespace platform
