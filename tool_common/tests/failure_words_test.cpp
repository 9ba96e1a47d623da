#include "tool_common/failure_words.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "tool_common/fixed_text.h"

namespace tool {
namespace {

using platform::EntryError;

const std::error_code kDiskFull = std::make_error_code(std::errc::no_space_on_device);
const std::error_code kFolder = std::make_error_code(std::errc::is_a_directory);
const std::error_code kMissing = std::make_error_code(std::errc::no_such_file_or_directory);
const std::error_code kDenied = std::make_error_code(std::errc::permission_denied);

// Why a store or a card read failed, as the user reads it: a full disk as
// such, what an entry in the way is, a file missing for a read, else the
// system's words.
TEST(FailureWords, SayWhyInTheUsersWords) {
  const struct {
    std::error_code error;
    FileUse use;
    std::string reason;
  } cases[] = {
      {kDiskFull, FileUse::kWritten, "ディスクに空きがありません"},
      {{EDQUOT, std::generic_category()}, FileUse::kWritten, "ディスクに空きがありません"},
      {EntryError::kMountPoint, FileUse::kWritten,
       "ほかのファイルシステムがマウントされているため保存できません"},
      {EntryError::kNamedPipe, FileUse::kWritten, "名前付きパイプのため保存できません"},
      {EntryError::kSocket, FileUse::kWritten, "ソケットのため保存できません"},
      {EntryError::kDevice, FileUse::kWritten, "デバイスファイルのため保存できません"},
      {EntryError::kLinkBack, FileUse::kWritten, "上のフォルダを指すリンクのため保存できません"},
      {EntryError::kBadContent, FileUse::kWritten, "内容が正しくありません"},
      {kFolder, FileUse::kWritten, "ファイルではなくフォルダのため保存できません"},
      {kDenied, FileUse::kWritten, kDenied.message()},
      {kMissing, FileUse::kWritten, kMissing.message()},
      {kMissing, FileUse::kRead, "ファイルがありません"},
      {kFolder, FileUse::kRead, "ファイルではなくフォルダのため読み込めません"},
      {EntryError::kMountPoint, FileUse::kRead,
       "ほかのファイルシステムがマウントされているため読み込めません"},
      {EntryError::kNamedPipe, FileUse::kRead, "名前付きパイプのため読み込めません"},
      {EntryError::kSocket, FileUse::kRead, "ソケットのため読み込めません"},
      {EntryError::kDevice, FileUse::kRead, "デバイスファイルのため読み込めません"},
      {EntryError::kLinkBack, FileUse::kRead, "上のフォルダを指すリンクのため読み込めません"},
      {EntryError::kBadContent, FileUse::kRead, "内容が正しくありません"},
      {kDiskFull, FileUse::kRead, "ディスクに空きがありません"},
      {kDenied, FileUse::kRead, kDenied.message()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error.message() + (c.use == FileUse::kRead ? " (read)" : " (written)"));
    EXPECT_EQ(FailureReason(c.error, c.use), c.reason);
  }
}

// A copy or write outside stored data (the installer's) tells a full disk as
// such and anything else, an entry in the way too, in the system's words.
TEST(FailureWords, AWriteOutsideStoredDataTellsOnlyAFullDiskInTheUsersWords) {
  EXPECT_TRUE(IsDiskFull(kDiskFull));
  EXPECT_TRUE(IsDiskFull({EDQUOT, std::generic_category()}));
  EXPECT_FALSE(IsDiskFull(kDenied));
  EXPECT_FALSE(IsDiskFull({}));
  EXPECT_EQ(WriteFailureReason(kDiskFull), "ディスクに空きがありません");
  for (const std::error_code& other : {kDenied, kFolder, make_error_code(EntryError::kSocket)})
    EXPECT_EQ(WriteFailureReason(other), other.message());
}

TEST(FailureWords, AddTheFileAndTheReasonAsTwoLinesOnlyWhenKnown) {
  EXPECT_EQ(FailureLines({}), "");
  EXPECT_EQ(FailureLines({"/data/日計.csv", kDiskFull}),
            FixedText("\n/data/日計.csv\nディスクに空きがありません"));
  EXPECT_EQ(FailureLines({"/card/Dept.DAT", kMissing}, FileUse::kRead),
            FixedText("\n/card/Dept.DAT\nファイルがありません"));
  // A character that code page 932 cannot carry shows as "?".
  EXPECT_EQ(FailureLines({"/data/\xF0\x9F\x98\x80.csv", EntryError::kSocket}),
            "\n/data/?.csv\n" + FixedText("ソケットのため保存できません"));
}

// A file reached through a link is named as the user knows it, then where
// the link leads.
TEST(FailureWords, NameAFileReachedThroughALinkWithWhereTheLinkLeads) {
  const platform::FileFailure linked{"/home/shop/日報.pdf", EntryError::kDevice, "/dev/null"};
  EXPECT_EQ(FailedFileText(linked), FixedText("/home/shop/日報.pdf（リンク先：/dev/null）"));
  EXPECT_EQ(FailureLines(linked), FixedText("\n/home/shop/日報.pdf（リンク先：/dev/null）\n"
                                            "デバイスファイルのため保存できません"));
  EXPECT_EQ(FailedFileText({"/home/shop/日報.pdf", EntryError::kDevice}),
            FixedText("/home/shop/日報.pdf"));
}

TEST(FailureWords, APathShowsInCodePage932EachCharacterItCannotCarryAsAQuestionMark) {
  EXPECT_EQ(DisplayPath("/home/shop/売上"), FixedText("/home/shop/売上"));
  EXPECT_EQ(DisplayPath("/home/zofi\xC4\x85/売上"), FixedText("/home/zofi?/売上"));
  EXPECT_EQ(DisplayPath("/a/\xF0\x9F\x98\x80\xF0\x9F\x98\x80.txt"), "/a/??.txt");
  EXPECT_EQ(DisplayPath(""), "");
}

// What takes a file's name where it is no file, as a sentence of its own;
// nothing for what no file's name is taken by.
TEST(FailureWords, SayWhatAnEntryThatIsNoFileIs) {
  EXPECT_EQ(WhatTheEntryIs(kFolder), "ファイルではなくフォルダです。");
  EXPECT_EQ(WhatTheEntryIs(EntryError::kNamedPipe), "名前付きパイプです。");
  EXPECT_EQ(WhatTheEntryIs(EntryError::kSocket), "ソケットです。");
  EXPECT_EQ(WhatTheEntryIs(EntryError::kDevice), "デバイスファイルです。");
  for (const std::error_code& other :
       {make_error_code(EntryError::kMountPoint), make_error_code(EntryError::kLinkBack),
        make_error_code(EntryError::kBadContent), kDenied, kMissing, std::error_code()})
    EXPECT_EQ(WhatTheEntryIs(other), std::nullopt) << other.message();
}

}  // namespace
}  // namespace tool
