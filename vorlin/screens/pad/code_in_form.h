#pragma once
// CodeInForm: the modal character pad. The upper box holds the line as PC
// text, the grid below shows it as the register prints it, and the picture
// buttons insert the register's special characters. The pad's model,
// CharacterPad, changes the line; the text box never edits itself.

#include <QDialog>
#include <QLineEdit>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tool_common/qt/edit_control_hook.h"
#include "tool_common/text_catalogue.h"
#include "tool_common/ui_services.h"
#include "vorlin/records/code_tables.h"
#include "vorlin/screens/pad/character_pad.h"
#include "vorlin/screens/pad/pad_layout.h"

class QLabel;
class QPushButton;

namespace tool {
class PictureButton;
}

namespace vorlin {

class PadGridView;
class VorlinSession;

// Text1: reports clicks and input-method text to the pad.
class PadLineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  std::function<void()> onClick;
  std::function<void(const QString&)> onCommit;
  std::function<void()> onFocusIn;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
};

class CodeInForm : public QDialog {
 public:
  CodeInForm(const CodeTables& tables, const tool::TextCatalogue& catalogue, tool::UiServices& ui,
             QWidget* parent = nullptr);
  ~CodeInForm() override;

  // SetTextMaxLength: the most bytes the line may take.
  void SetTextMaxLength(int maxLength) { pad_.SetTextMaxLength(maxLength); }
  // The line to edit, as register codes in hexadecimal; read at the first showing.
  void SetPadCodeText(std::string padCodeText) { padCodeText_ = std::move(padCodeText); }

  // After the pad has closed: true after OK, and the line it then held.
  bool accepted() const { return pad_.accepted(); }
  std::string resultText() const { return pad_.ResultText(); }

  const CharacterPad& pad() const { return pad_; }
  QLineEdit* text1() const { return text1_; }
  PadGridView* grid1() const { return grid1_; }
  QPushButton* command1() const { return command1_; }
  QPushButton* command2() const { return command2_; }
  QLabel* label(int number) const;  // Label1 to Label6
  const std::vector<tool::PictureButton*>& singleButtons() const { return singleButtons_; }
  const std::vector<tool::PictureButton*>& doubleButtons() const { return doubleButtons_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  tool::PictureButton* AddCodeButton(const PadButton& button);
  // The text box's selection becomes the pad's.
  void TakeSelection();
  // The text box and the grid show the pad again.
  void ShowPad();
  bool HandleKey(QKeyEvent& key);
  void TypeText(const QString& text);
  // Hands a key on to the text box as it is (or as the key it stands for).
  void ForwardKey(QKeyEvent& key, Qt::Key as);

  CharacterPad pad_;
  tool::UiServices& ui_;
  std::string padCodeText_;
  bool loaded_ = false;
  bool caretPending_ = false;  // the first focus puts the caret after the line
  bool forwarding_ = false;
  tool::EditControlHook hook_;
  std::vector<QLabel*> labels_;
  PadLineEdit* text1_;
  PadGridView* grid1_;
  QPushButton* command1_;
  QPushButton* command2_;
  std::vector<tool::PictureButton*> singleButtons_;
  std::vector<tool::PictureButton*> doubleButtons_;
};

// Opens the pad over parent as the editors do: the line as register codes in
// hexadecimal (PadCodeText, see PadCodeTextOf) and its maximum length in bytes
// go in; the pad's line (PadResultText, code page 932) comes back after OK,
// nothing after Cancel or the close box.
std::optional<std::string> OpenCharacterPad(VorlinSession& session, QWidget* parent,
                                            std::string padCodeText, int maxLength);

}  // namespace vorlin
