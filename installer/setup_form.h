#pragma once
// SetupForm, the installer's window: the folder field with its picker, the
// install and cancel buttons (Escape cancels) and a line for a refusal; after the
// installation, the notes on connecting the register (selectable, so that
// the commands can be copied) and a close button.

#include <QWidget>

#include "installer/setup_form_logic.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace installer {

class SetupForm : public QWidget {
 public:
  explicit SetupForm(SetupFormLogic& logic, QWidget* parent = nullptr);

  QLineEdit* targetEdit() const { return targetEdit_; }
  QPushButton* browseButton() const { return browseButton_; }
  QPushButton* installButton() const { return installButton_; }
  QPushButton* cancelButton() const { return cancelButton_; }
  QLabel* noticeLabel() const { return noticeLabel_; }
  QLabel* problemLabel() const { return problemLabel_; }
  QPlainTextEdit* notesView() const { return notesView_; }
  QPushButton* closeButton() const { return closeButton_; }
  bool showsNotes() const;

 private:
  void Sync();

  SetupFormLogic& logic_;
  QStackedWidget* pages_;
  QLabel* noticeLabel_;
  QLineEdit* targetEdit_;
  QPushButton* browseButton_;
  QPushButton* installButton_;
  QPushButton* cancelButton_;
  QLabel* problemLabel_;
  QPlainTextEdit* notesView_;
  QPushButton* closeButton_;
};

// A question box with はい, いいえ and キャンセル over the active window.
class QtQuestion final : public Question {
 public:
  Answer Ask(const std::string& text) override;
};

// The desktop's folder picker, over the active window.
class QtFolderPicker final : public FolderPicker {
 public:
  std::optional<std::filesystem::path> PickFolder(const std::filesystem::path& start) override;
};

}  // namespace installer
