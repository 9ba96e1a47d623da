/*
 * Implements the scripted UiServices. Every call that does not throw is appended to calls_.
 * Message boxes take their answer from the script unless a real shower is set. The helpers at the
 * top turn a box into readable text for failure output. SetBusy keeps a nesting depth that may not
 * go below zero.
 */
#include "tool_common/testing/scripted_ui.h"

#include <stdexcept>

#include "platform/cp932.h"

namespace tool::testing {

namespace {

// Box texts are converted from code page 932 to UTF-8 for failure messages; a text that does not
// convert is shown as its raw bytes.
std::string Readable(const MessageBox& box) {
  return "\"" + platform::Cp932ToUtf8(box.text).value_or(box.text) + "\" titled \"" +
         platform::Cp932ToUtf8(box.title).value_or(box.title) + "\"";
}

const char* ButtonsName(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::kOk:
      return "OK";
    case MessageButtons::kOkCancel:
      return "OK/Cancel";
    case MessageButtons::kYesNo:
      return "Yes/No";
    case MessageButtons::kYesNoCancel:
      return "Yes/No/Cancel";
  }
  // Reached only for a value outside the named enumerators.
  return "?";
}

const char* IconName(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kNone:
      return "no icon";
    case MessageIcon::kError:
      return "error";
    case MessageIcon::kWarning:
      return "warning";
    case MessageIcon::kInformation:
      return "information";
    case MessageIcon::kQuestion:
      return "question";
  }
  // Reached only for a value outside the named enumerators.
  return "?";
}

}  // namespace

Answer ScriptedUi::ShowMessage(const MessageBox& box) {
  // kOk stands when the script is empty and the box has OK alone, which is why such boxes need no
  // scripted answer.
  Answer answer = Answer::kOk;
  if (shower_) {
    answer = shower_->ShowMessage(box);
  } else if (script_.empty()) {
    if (box.buttons != MessageButtons::kOk)
      throw std::logic_error("ScriptedUi: no answer scripted for " + Readable(box));
  } else {
    // A queued close (nullopt) becomes what AnswerOnClose gives for these buttons, and that answer
    // is then checked against the buttons like any other.
    answer = script_.front().value_or(AnswerOnClose(box.buttons));
    script_.pop_front();
    if (!Offers(box.buttons, answer))
      throw std::logic_error("ScriptedUi: the scripted answer is no button of " + Readable(box));
  }
  // Recorded only once the answer is settled, so a box that throws is not in calls_.
  calls_.push_back({UiCall::Kind::kMessage, box, answer, {}, {}, false});
  return answer;
}

void ScriptedUi::Beep() {
  calls_.push_back({UiCall::Kind::kBeep, {}, Answer::kOk, {}, {}, false});
}

void ScriptedUi::OpenDocument(const std::filesystem::path& target,
                              const std::filesystem::path& workingFolder) {
  // Recorded before forwarding, so the call is in calls_ whatever the opener then does.
  calls_.push_back({UiCall::Kind::kOpen, {}, Answer::kOk, target, workingFolder, false});
  if (opener_)
    opener_->OpenDocument(target, workingFolder);
}

void ScriptedUi::SetBusy(bool busy) {
  // Depth counts nested starts: two SetBusy(true) need two SetBusy(false) before busy() turns
  // false; an end with no start throws and is not recorded.
  busyDepth_ += busy ? 1 : -1;
  if (busyDepth_ < 0)
    throw std::logic_error("ScriptedUi: the hourglass was ended twice");
  calls_.push_back({UiCall::Kind::kBusy, {}, Answer::kOk, {}, {}, busy});
}

std::vector<MessageBox> ScriptedUi::messages() const {
  std::vector<MessageBox> shown;
  for (const UiCall& call : calls_) {
    if (call.kind == UiCall::Kind::kMessage)
      shown.push_back(call.message);
  }
  return shown;
}

int ScriptedUi::beeps() const {
  int count = 0;
  for (const UiCall& call : calls_)
    count += call.kind == UiCall::Kind::kBeep;
  return count;
}

}  // namespace tool::testing

namespace tool {

// gtest finds this printer by argument-dependent lookup, since it sits in MessageBox's namespace,
// and uses it when an expectation on message boxes fails.
void PrintTo(const MessageBox& box, std::ostream* out) {
  *out << tool::testing::Readable(box) << " (" << tool::testing::ButtonsName(box.buttons) << ", "
       << tool::testing::IconName(box.icon) << ")";
}

}  // namespace tool
