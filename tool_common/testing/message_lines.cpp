/*
 * Splits message box texts into lines and checks a failure message against expected lines, a file
 * named below a folder, and a reason. FullDiskMismatch runs a store through a ScriptedUi and
 * checks only the last message shown.
 */
#include "tool_common/testing/message_lines.h"

#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"
#include "tool_common/testing/scripted_ui.h"

namespace tool::testing {

std::vector<std::string> MessageLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    // A text without a final "\n" keeps its last line; "a\n" gives {"a"}, and "a\n\nb" gives {"a",
    // "", "b"}.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return lines;
}

std::string FailureMessageMismatch(std::string_view text, const std::vector<std::string>& ownLines,
                                   const std::filesystem::path& folder, std::string_view reason) {
  const std::vector<std::string> lines = MessageLines(text);
  // Two own lines therefore need exactly four lines.
  if (lines.size() != ownLines.size() + 2)
    return "not its own lines, a file and a reason: " + std::string(text);
  for (std::size_t n = 0; n < ownLines.size(); ++n) {
    if (lines[n] != FixedText(ownLines[n]))
      return "line " + std::to_string(n + 1) + " is not its own: " + lines[n];
  }
  const std::filesystem::path named = lines[ownLines.size()];
  const std::filesystem::path relative = named.lexically_relative(folder);
  // The folder itself gives ".", which is accepted. A path outside it starts with "..", and a path
  // with no relative form at all comes back empty.
  if (relative.empty() || *relative.begin() == "..")
    return "the file named lies elsewhere: " + named.string();
  if (lines.back() != FixedText(reason))
    return "not the reason: " + lines.back();
  return {};
}

std::string FullDiskReason() {
  return FailureReason(std::make_error_code(std::errc::no_space_on_device));
}

std::string FullDiskMismatch(ScriptedUi& ui, const StoreOnAFullDisk& row) {
  ui.ClearCalls();
  row.store();
  const std::vector<MessageBox> shown = ui.messages();
  if (shown.empty())
    return "no message";
  // Earlier messages shown by the store are not checked.
  return FailureMessageMismatch(shown.back().text, row.ownLines, row.below, FullDiskReason());
}

std::vector<std::string> CardWriteFailureLines() {
  return {"ＳＤカードの読み書きに失敗しました。ＳＤカードを確認してください。",
          "ＳＤカードのデータは元のままです。"};
}

}  // namespace tool::testing
