#pragma once
// A UiServices for tests: records every call and answers message boxes from a
// script, so that no test waits on a modal box.

#include <deque>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tool_common/ui_services.h"

namespace tool::testing {

struct UiCall {
  enum class Kind { kMessage, kBeep, kOpen, kBusy };
  Kind kind;
  MessageBox message;  // kMessage
  Answer answer = Answer::kOk;
  std::filesystem::path file;           // kOpen: the file or folder
  std::filesystem::path workingFolder;  // kOpen
  bool busy = false;                    // kBusy
};

class ScriptedUi : public UiServices {
 public:
  // The answers of the coming message boxes, in order. A box with an OK
  // button alone needs none; any other box without a scripted answer, or with
  // one that the box does not offer, throws std::logic_error.
  void QueueAnswer(Answer answer) { script_.push_back(answer); }
  // The next box is closed by its close box or Escape (see AnswerOnClose).
  void QueueClose() { script_.push_back(std::nullopt); }
  // From now on message boxes are shown by shower, a real one that the test
  // answers on the screen, and still recorded; nullptr returns to the script.
  void ShowMessagesThrough(UiServices* shower) { shower_ = shower; }
  // From now on files and folders are also opened through opener (a real one,
  // with a stand-in of the open verb); nullptr: only recorded.
  void OpenDocumentsThrough(UiServices* opener) { opener_ = opener; }

  Answer ShowMessage(const MessageBox& box) override;
  void Beep() override;
  void OpenDocument(const std::filesystem::path& target,
                    const std::filesystem::path& workingFolder) override;
  void SetBusy(bool busy) override;

  const std::vector<UiCall>& calls() const { return calls_; }
  // The message boxes shown, in order.
  std::vector<MessageBox> messages() const;
  int beeps() const;
  // Whether the hourglass is showing now.
  bool busy() const { return busyDepth_ > 0; }
  bool scriptUsedUp() const { return script_.empty(); }
  void ClearCalls() { calls_.clear(); }

 private:
  std::vector<UiCall> calls_;
  std::deque<std::optional<Answer>> script_;  // nullopt: the box is closed
  UiServices* shower_ = nullptr;
  UiServices* opener_ = nullptr;
  int busyDepth_ = 0;
};

}  // namespace tool::testing

namespace tool {

// A message box in a test's failure: its texts as UTF-8, its buttons and icon.
void PrintTo(const MessageBox& box, std::ostream* out);

}  // namespace tool
