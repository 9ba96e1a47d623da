#include "tool_common/failure_words.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <string>

#include "platform/cp932.h"
#include "tool_common/fixed_text.h"

namespace tool {
namespace {

using platform::EntryError;

const std::error_code kDiskFull = std::make_error_code(std::errc::no_space_on_device);
const std::error_code kFolder = std::make_error_code(std::errc::is_a_directory);
const std::error_code kMissing = std::make_error_code(std::errc::no_such_file_or_directory);
const std::error_code kDenied = std::make_error_code(std::errc::permission_denied);

std::error_code Errno(int value) {
  return {value, std::generic_category()};
}

// The C locale for one scope: the system's texts of errors are English there.
class ScopedCLocale {
 public:
  ScopedCLocale() : saved_(std::setlocale(LC_ALL, nullptr)) { std::setlocale(LC_ALL, "C"); }
  ~ScopedCLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
  ScopedCLocale(const ScopedCLocale&) = delete;
  ScopedCLocale& operator=(const ScopedCLocale&) = delete;

 private:
  const std::string saved_;
};

// Why a store or a card read failed, as the user reads it: a full disk as
// such, what an entry in the way is, a file missing for a read, else the
// error's own words (in Japanese for a common one).
TEST(FailureWords, SayWhyInTheUsersWords) {
  const ScopedCLocale locale;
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
      {kDenied, FileUse::kWritten, "アクセスが拒否されました"},
      {kMissing, FileUse::kWritten, "ファイルまたはフォルダが見つかりません"},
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
      {kDenied, FileUse::kRead, "アクセスが拒否されました"},
      {Errno(EIO), FileUse::kRead, "入出力エラーが発生しました"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error.message() + (c.use == FileUse::kRead ? " (read)" : " (written)"));
    EXPECT_EQ(FailureReason(c.error, c.use), c.reason);
  }
}

// The common errors read in Japanese whatever the locale, as a Japanese
// Windows words them, in code page 932 too; a rare one keeps the system's
// text. An entry in the way is what it is, for a copy that tells it without
// the words of a store (the installer's).
TEST(FailureWords, TellTheCommonErrorsInJapaneseUnderTheCLocale) {
  const ScopedCLocale locale;
  const struct {
    std::error_code error;
    std::string reason;
  } cases[] = {
      {Errno(ENOSPC), "ディスクに空きがありません"},
      {Errno(EDQUOT), "ディスクに空きがありません"},
      {Errno(ENOENT), "ファイルまたはフォルダが見つかりません"},
      {Errno(EACCES), "アクセスが拒否されました"},
      {Errno(EPERM), "アクセスが拒否されました"},
      {Errno(EROFS), "読み取り専用のファイルシステムです"},
      {Errno(EIO), "入出力エラーが発生しました"},
      {Errno(ENOTDIR), "フォルダではありません"},
      {Errno(EISDIR), "ファイルではなくフォルダです"},
      {Errno(ENAMETOOLONG), "ファイル名が長すぎます"},
      {Errno(ELOOP), "シンボリックリンクの階層が多すぎます"},
      {Errno(EBUSY), "ファイルまたはフォルダが使用中です"},
      {Errno(EEXIST), "同じ名前のファイルまたはフォルダがすでにあります"},
      {Errno(EXDEV), "別のファイルシステムへは移動できません"},
      {Errno(ENOTCONN), "ドライブとの接続が切れています"},
      {Errno(ENXIO), "デバイスが見つかりません"},
      {Errno(ENODEV), "デバイスが見つかりません"},
      {Errno(EMFILE), "開いているファイルが多すぎます"},
      {Errno(ENFILE), "開いているファイルが多すぎます"},
      {Errno(EFBIG), "ファイルが大きすぎます"},
      // As the standard library's file calls report them.
      {{EACCES, std::system_category()}, "アクセスが拒否されました"},
      {EntryError::kMountPoint, "ほかのファイルシステムがマウントされています"},
      {EntryError::kNamedPipe, "名前付きパイプです"},
      {EntryError::kSocket, "ソケットです"},
      {EntryError::kDevice, "デバイスファイルです"},
      {EntryError::kLinkBack, "上のフォルダを指すリンクです"},
      {EntryError::kBadContent, "内容が正しくありません"},
      // A rare one, in the system's words.
      {Errno(EMLINK), "Too many links"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error.message());
    EXPECT_EQ(WriteFailureReason(c.error), c.reason);
    EXPECT_TRUE(platform::Utf8ToCp932(c.reason).has_value());
  }
  EXPECT_TRUE(IsDiskFull(kDiskFull));
  EXPECT_TRUE(IsDiskFull(Errno(EDQUOT)));
  EXPECT_FALSE(IsDiskFull(kDenied));
  EXPECT_FALSE(IsDiskFull({}));
}

TEST(FailureWords, AddTheFileAndTheReasonAsTwoLinesOnlyWhenKnown) {
  EXPECT_EQ(FailureLines({}), "");
  EXPECT_EQ(FailureLines({"/data/日計.csv", kDiskFull}),
            FixedText("\n/data/日計.csv\nディスクに空きがありません"));
  EXPECT_EQ(FailureLines({"/card/Dept.DAT", kMissing}, FileUse::kRead),
            FixedText("\n/card/Dept.DAT\nファイルがありません"));
  {
    const ScopedCLocale locale;
    EXPECT_EQ(FailureLines({"/media/card/LOGO", Errno(EROFS)}),
              FixedText("\n/media/card/LOGO\n読み取り専用のファイルシステムです"));
  }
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
