#include "crestpad/core/logo_sender.h"

#include <string>

#include "fieldkit/fieldkit.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tool_common/command_file.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"

namespace crestpad {
namespace fs = std::filesystem;

namespace {

// The logo's data set in TempDir goes when the send is over, also when it
// failed, was cancelled or ended early.
class TempDataSet {
 public:
  explicit TempDataSet(const LogoSender& sender) : sender_(sender) {}
  ~TempDataSet() { sender_.DeleteTempLogoFiles(); }
  TempDataSet(const TempDataSet&) = delete;
  TempDataSet& operator=(const TempDataSet&) = delete;

 private:
  const LogoSender& sender_;
};

fs::path WithSuffix(fs::path path, std::string_view suffix) {
  path += std::string(suffix);
  return path;
}

}  // namespace

LogoSender::LogoSender(const CrestpadSession& session, tool::ProcessWaiter& waiter,
                       tool::DriveChooser& chooser)
    : session_(session),
      checks_(session.SettingsFile(), session.ui()),
      run_(session.paths(), session.catalogue(), session.ui(), waiter),
      card_(session.catalogue(), session.ui(), chooser) {}

bool LogoSender::SendToRegister(const fs::path& picture) {
  const TempDataSet cleanUp(*this);
  if (!PrepareDataSet(picture))
    return false;
  platform::FileFailure commandFailure;
  if (!WriteLogoCommandFile(commandFailure)) {
    run_.ShowCommandFileFailure(commandFailure);
    return false;
  }
  if (!run_.RunCommunicator())
    return false;
  session_.ui().ShowMessage({tool::FixedText("正しく送信できました。"),
                             tool::FixedText(session_.profile().fixedTitle),
                             tool::MessageButtons::kOk, tool::MessageIcon::kNone});
  return true;
}

bool LogoSender::SaveToCard(const fs::path& picture) {
  const TempDataSet cleanUp(*this);
  return PrepareDataSet(picture) && WriteLogoToSdCard();
}

bool LogoSender::PrepareDataSet(const fs::path& picture) {
  // The raster library takes code page 932 paths: a picture whose name on
  // disk is not UTF-8 (a code page 932 name) or holds a character code page
  // 932 cannot carry is converted from a copy in TempDir, of the same kind.
  fs::path converted = picture;
  if (tool::NarrowPath(picture).empty()) {
    const bool bitmap = platform::EqualsIgnoringAsciiCase(picture.extension().string(), ".bmp");
    converted = WithSuffix(TempBase(), bitmap ? "_pict.bmp" : "_pict.pcx");
    platform::FileFailure failure;
    if (!platform::CopyWholeFile(picture, converted, failure)) {
      // The conversion would take a full disk for a picture it cannot read.
      if (tool::IsDiskFull(failure.error)) {
        platform::DeleteFileQuietly(converted);
        ShowNoRoomForCopy(converted);
        return false;
      }
      // Nor is the copy's name taken by what is no file (a named pipe).
      if (failure.path == platform::ResolveCase(converted) && tool::WhatTheEntryIs(failure.error)) {
        ShowCopyRefused(failure);
        return false;
      }
      converted = picture;  // the conversion then says it cannot read it
    }
  }
  const bool prepared =
      checks_.ConvertLogo(converted, TempBase(), session_.logoType()) && DecodeLogoHeader();
  if (converted != picture)
    platform::DeleteFileQuietly(converted);
  return prepared;
}

void LogoSender::ShowNoRoomForCopy(const fs::path& copy) const {
  session_.ui().ShowMessage(
      {tool::FixedText(
           "ディスクに空きがないため、画像をTempフォルダにコピーできませんでした。\r\n") +
           tool::DisplayPath(copy),
       tool::FixedText("送信エラー"), tool::MessageButtons::kOk, tool::MessageIcon::kWarning});
}

void LogoSender::ShowCopyRefused(const platform::FileFailure& failure) const {
  session_.ui().ShowMessage({tool::FixedText("画像をTempフォルダにコピーできませんでした。") +
                                 tool::FailureLines(failure),
                             tool::FixedText("送信エラー"), tool::MessageButtons::kOk,
                             tool::MessageIcon::kWarning});
}

fs::path LogoSender::TempBase() const {
  return session_.paths().tempDir / std::string(session_.logo().logoFileBase);
}

bool LogoSender::DecodeLogoHeader() const {
  const std::string header = std::string(session_.logo().logoFileBase) + ".FDS";
  const std::string source = tool::NarrowPath(session_.logoStoreDir() / header);
  const std::string destination = tool::NarrowPath(session_.paths().tempDir / header);
  // Not looked at: a missing header fails the transfer, which says so.
  ScrambleDec(source.c_str(), destination.c_str());
  return true;
}

bool LogoSender::WriteLogoCommandFile(platform::FileFailure& failure) const {
  run_.DeleteCommandFile();
  const auto connection = tool::ConnectionLine(session_.paths());
  const std::string base = tool::NarrowPath(TempBase());
  if (!connection || base.empty())
    return false;
  const std::string lines[] = {*connection, "/10-00/;" + base};
  return tool::WriteCommandFile(run_.CommandFilePath(), lines, failure);
}

bool LogoSender::WriteLogoToSdCard() {
  // The tool keeps no hand-picked drive from one card write to the next.
  card_.BeginBatch();
  const std::string cardName =
      std::string(session_.logo().cardFolder) + "/" + std::string(session_.logo().logoFileBase);
  if (!card_.PutSdFile(TempBase(), cardName))
    return false;
  card_.ShowAllWritten();
  return true;
}

void LogoSender::DeleteTempLogoFiles() const {
  platform::DeleteFileQuietly(WithSuffix(TempBase(), ".DAT"));
  platform::DeleteFileQuietly(WithSuffix(TempBase(), ".FDS"));
}

}  // namespace crestpad
