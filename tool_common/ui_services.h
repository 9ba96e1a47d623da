#pragma once
// The services a window's logic asks of the desktop: message boxes and
// questions, beeps, the open verb and the hourglass pointer. Windows get a Qt
// implementation; tests a scripted fake, so that no test waits on a modal box.
// Texts are code page 932.

#include <filesystem>
#include <string>

namespace tool {

enum class MessageButtons { kOk, kOkCancel, kYesNo, kYesNoCancel };
enum class MessageIcon { kNone, kError, kWarning, kInformation, kQuestion };
enum class Answer { kOk, kCancel, kYes, kNo };

struct MessageBox {
  std::string text;
  std::string title;
  MessageButtons buttons = MessageButtons::kOk;
  MessageIcon icon = MessageIcon::kNone;

  friend bool operator==(const MessageBox&, const MessageBox&) = default;
};

// True when the box offers the answer.
bool Offers(MessageButtons buttons, Answer answer);

// The answer of a box closed without a button (close box or Escape): Cancel
// where the box has it, No for a Yes/No box, OK for an OK box.
Answer AnswerOnClose(MessageButtons buttons);

class UiServices {
 public:
  virtual ~UiServices() = default;

  // Shows a modal message box and returns the button pressed.
  virtual Answer ShowMessage(const MessageBox& box) = 0;
  virtual void Beep() = 0;
  // Opens a file or folder with the desktop's open verb (the help page, the
  // manual, a folder), the opener started in workingFolder (empty: the
  // program's); when it cannot be opened the user is told which file or
  // folder it was and what to install (open_failure_message.h).
  virtual void OpenDocument(const std::filesystem::path& target,
                            const std::filesystem::path& workingFolder) = 0;
  // The hourglass pointer on (true) or back to the normal pointer.
  virtual void SetBusy(bool busy) = 0;

  // A question: a message box with the question icon.
  Answer Ask(std::string text, std::string title, MessageButtons buttons);
};

// The hourglass pointer for one scope.
class BusyPointer {
 public:
  explicit BusyPointer(UiServices& ui) : ui_(ui) { ui_.SetBusy(true); }
  ~BusyPointer() { ui_.SetBusy(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  UiServices& ui_;
};

}  // namespace tool
