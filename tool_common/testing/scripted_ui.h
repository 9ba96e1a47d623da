#pragma once
// A UiServices for tests: records every call and answers message boxes from a
// script, so that no test waits on a modal box.

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tool_common/ui_services.h"

namespace tool::testing {

struct UiCall {
  enum class Kind { kMessage, kBeep, kHelp, kBusy };
  Kind kind;
  MessageBox message;  // kMessage
  Answer answer = Answer::kOk;
  std::filesystem::path file;           // kHelp
  std::filesystem::path workingFolder;  // kHelp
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

  Answer ShowMessage(const MessageBox& box) override;
  void Beep() override;
  void OpenHelpFile(const std::filesystem::path& file,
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
  int busyDepth_ = 0;
};

}  // namespace tool::testing
