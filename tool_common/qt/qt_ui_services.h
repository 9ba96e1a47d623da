#pragma once
// UiServices on Qt Widgets: QMessageBox, the application's beep, the desktop's
// open verb (desktop_opener.h) and the application's override cursor. Every
// box shows its text as plain text: a name in it is never read as markup.

#include <QMessageBox>
#include <optional>

#include "tool_common/ui_services.h"

namespace tool {

class QtUiServices : public UiServices {
 public:
  Answer ShowMessage(const MessageBox& box) override;
  void Beep() override;
  void OpenDocument(const std::filesystem::path& target,
                    const std::filesystem::path& workingFolder) override;
  void SetBusy(bool busy) override;
};

// The mapping between the boxes of the tools and QMessageBox.
QMessageBox::StandardButtons QtButtons(MessageButtons buttons);
QMessageBox::Icon QtIcon(MessageIcon icon);
// The answer for the button QMessageBox::exec returned; a box closed without a
// button answers as AnswerOnClose says.
Answer AnswerOf(int standardButton, MessageButtons buttons);
// Builds (but does not show) the box.
void PrepareMessageBox(QMessageBox& dialog, const MessageBox& box);
// The same with texts in Unicode (the installer's, a file name that code page
// 932 cannot carry); defaultAnswer: the button Return presses, else the box's
// first.
void PrepareMessageBox(QMessageBox& dialog, const QString& text, const QString& title,
                       MessageButtons buttons, MessageIcon icon,
                       std::optional<Answer> defaultAnswer = std::nullopt);
// Shows such a box over parent and returns the answer.
Answer ShowMessageBox(QWidget* parent, const QString& text, const QString& title,
                      MessageButtons buttons, MessageIcon icon,
                      std::optional<Answer> defaultAnswer = std::nullopt);

}  // namespace tool
