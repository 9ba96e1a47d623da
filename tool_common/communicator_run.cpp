/*
 * Runs the communicator once and turns its outcome into true, false or a message. RunCommunicator
 * deletes every case variant of the old result file, starts the communicator on the command file
 * with "/p" and waits for it, then reads the 16-bit code the communicator left in the result file.
 * The running_ flag covers that whole span, so a call made during it starts nothing. A name that
 * cannot be cleared stops the run before anything starts.
 */
#include "tool_common/communicator_run.h"

#include <cctype>
#include <charconv>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"

namespace tool {
namespace fs = std::filesystem;

namespace {

// The catalogue's kind for communication failures: item 1 is a start failure, item 2 a USB open
// failure, item 3 any other result.
constexpr int kCommunicationMessages = 90;  // "Communication Wait Dialog"

// The cast keeps code page 932 bytes above 0x7F from reaching std::isspace as negative values.
bool IsSpace(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Why no run starts while the old result's name is still taken.
std::string ResultNameTakenText(const platform::FileFailure& taken) {
  // When WhatTheEntryIs names the kind of entry at the path, the message says what it is and asks
  // to rename or move it; otherwise a file stands there and could not be deleted.
  if (const auto kind = WhatTheEntryIs(taken.error)) {
    return FixedText(
               "通信結果のファイルの名前がファイルでないものに使われているため、"
               "通信を開始できません。\n") +
           DisplayPath(taken.path) + "\n" + FixedText(*kind) +
           FixedText("名前を変えるか、別のフォルダに移してください。");
  }
  return FixedText("前回の通信結果のファイルを削除できないため、通信を開始できません。\n") +
         DisplayPath(taken.path) +
         FixedText("\nこのファイルのフォルダに書き込めるか確認してください。");
}

}  // namespace

std::optional<int16_t> ReadResultCode(const fs::path& resultFile) {
  const auto text = platform::ReadWholeFile(resultFile);
  if (!text)
    return std::nullopt;
  const char* begin = text->data();
  const char* end = begin + text->size();
  // std::from_chars does not skip leading blanks, so they are skipped here: " 151\r\n" reads as
  // 151.
  while (begin != end && IsSpace(*begin))
    ++begin;
  int16_t code = 0;
  const auto [rest, error] = std::from_chars(begin, end, code);
  // Text with no digits, or a number outside int16_t such as 40000, gives nullopt.
  if (error != std::errc() || rest == begin)
    return std::nullopt;
  // Only blanks may follow the number, so "151x" gives nullopt.
  for (const char* p = rest; p != end; ++p) {
    if (!IsSpace(*p))
      return std::nullopt;
  }
  return code;
}

CommunicatorRun::CommunicatorRun(const ToolPaths& paths, const TextCatalogue& catalogue,
                                 UiServices& ui, ProcessWaiter& waiter)
    : paths_(paths), catalogue_(catalogue), ui_(ui), waiter_(waiter) {}

fs::path CommunicatorRun::ProgramPath() const {
  return paths_.communicatorDir / "communicator";
}

fs::path CommunicatorRun::CommandFilePath() const {
  return paths_.tempDir / std::string(catalogue_.profile().commandFileName);
}

fs::path CommunicatorRun::ResultFilePath() const {
  return paths_.communicatorDir / "error.txt";
}

bool CommunicatorRun::RunCommunicator() {
  if (running_)
    return false;
  running_ = true;
  std::optional<platform::FileFailure> undeleted;
  bool started = false;
  {
    // The pointer is back before a message box shows.
    BusyPointer busy(ui_);
    // The old result is removed first so that a later read cannot return a code from an earlier
    // run.
    undeleted = DeleteResultFile();
    // A run that does not happen would leave the old result to be read.
    if (!undeleted)
      started = StartCommunicatorAndWait();
  }
  running_ = false;
  if (undeleted) {
    ui_.ShowMessage({ResultNameTakenText(*undeleted), FixedText(catalogue_.profile().fixedTitle),
                     MessageButtons::kOk, MessageIcon::kError});
    return false;
  }
  if (!started) {
    ShowError(catalogue_.GetMessage(kCommunicationMessages, 1) + NarrowPath(ProgramPath()));
    return false;
  }
  return CheckCommunicatorResult();
}

// Only the first entry that could not be removed is reported, even when several variants remain.
std::optional<platform::FileFailure> CommunicatorRun::DeleteResultFile() const {
  const std::vector<platform::FileFailure> left = platform::DeleteFileInEveryCase(ResultFilePath());
  if (left.empty())
    return std::nullopt;
  return left.front();
}

bool CommunicatorRun::StartCommunicatorAndWait() {
  std::error_code ec;
  // The absolute path is passed when it can be built; otherwise the path is passed as it was
  // built.
  fs::path commandFile = fs::absolute(CommandFilePath(), ec);
  if (ec)
    commandFile = CommandFilePath();
  return ShellAndWait(ProgramPath(), {"/p", commandFile.string()}, waiter_);
}

bool CommunicatorRun::CheckCommunicatorResult() {
  // A missing or unreadable file gives nullopt, which matches neither constant and falls through
  // to message 3; for example, 85 selects message 2.
  const auto code = ReadResultCode(ResultFilePath());
  if (code == kRunSucceeded)
    return true;
  if (code == kRunCancelled)
    return false;
  ShowError(catalogue_.GetMessage(kCommunicationMessages, code == kUsbOpenFailed ? 2 : 3));
  return false;
}

void CommunicatorRun::DeleteCommandFile() const {
  platform::DeleteFileQuietly(CommandFilePath());
}

void CommunicatorRun::ShowCommandFileFailure(const platform::FileFailure& failure) const {
  // A failure that carries details supplies its own lines; otherwise only the command file's path
  // is shown, on a new line.
  const std::string where = failure ? FailureLines(failure) : "\n" + DisplayPath(CommandFilePath());
  ui_.ShowMessage(
      {FixedText("通信用のコマンドファイルを書き込めないため、レジスタと通信できません。") + where,
       FixedText(catalogue_.profile().fixedTitle), MessageButtons::kOk, MessageIcon::kError});
}

// Uses the catalogue's message title, while the two command-file and result-name messages use the
// profile's fixed title.
void CommunicatorRun::ShowError(std::string text) {
  ui_.ShowMessage(
      {std::move(text), catalogue_.MessageTitle(), MessageButtons::kOk, MessageIcon::kError});
}

}  // namespace tool
