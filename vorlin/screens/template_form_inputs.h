#pragma once
// The record editor's input controls as Qt widgets behind the EditorInput
// seam of its logic: the text boxes (text, number and key box), the
// drop-down list, and the up-down arrows beside the key box. Texts cross the
// seam in code page 932.

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "vorlin/screens/editor_record.h"

class QKeyEvent;
class QToolButton;

namespace vorlin {

// The text of a box in code page 932; characters code page 932 cannot hold
// are left out.
std::string Cp932Text(const QString& text);

// What a key press types, as the editors' key checks see it: "\r" for Enter,
// "\b" for Backspace, "\x1b" for Escape, a control character for Ctrl and a
// letter, else the characters typed (nullopt inside for a character code page
// 932 cannot hold). Nullopt for a key that types nothing (arrows, Delete,
// Tab, function keys).
std::optional<std::optional<std::string>> TypedText(const QKeyEvent& key);

// Selects the box's whole text once the event at hand has been handled, so
// that it stays selected after the press of a mouse click has placed the
// caret; not when the box has lost the focus by then.
void SelectAllAfterClick(QLineEdit& box);

class EditorTextBox : public QLineEdit, public EditorInput {
 public:
  explicit EditorTextBox(QWidget* parent) : QLineEdit(parent) {}

  std::string Text() const override { return Cp932Text(text()); }
  void SetText(const std::string& text) override;
  int ListIndex() const override { return -1; }
  void SetListIndex(int) override {}
  int ListCount() const override { return 0; }
  std::string SelectedText() const override { return Cp932Text(selectedText()); }
  void SetFocus() override { setFocus(Qt::OtherFocusReason); }
};

class EditorListBox : public QComboBox, public EditorInput {
 public:
  explicit EditorListBox(QWidget* parent) : QComboBox(parent) {}

  // The chosen entry's text.
  std::string Text() const override { return Cp932Text(currentText()); }
  // Chooses the entry with that text, if there is one.
  void SetText(const std::string& text) override;
  int ListIndex() const override { return currentIndex(); }
  void SetListIndex(int index) override { setCurrentIndex(index); }
  int ListCount() const override { return count(); }
  std::string SelectedText() const override { return {}; }
  void SetFocus() override { setFocus(Qt::OtherFocusReason); }
  // The background: cyan while the list has the focus, else white.
  void SetFocusColour(bool focused);
};

// The up-down arrows beside a key box; they take no focus.
class KeyBoxArrows : public QWidget {
 public:
  explicit KeyBoxArrows(QWidget* parent);

  // step: -1 for the down arrow, +1 for the up arrow.
  void OnArrow(std::function<void(int step)> handler) { handler_ = std::move(handler); }
  QToolButton* upArrow() const { return up_; }
  QToolButton* downArrow() const { return down_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* up_;
  QToolButton* down_;
  std::function<void(int)> handler_;
};

}  // namespace vorlin
