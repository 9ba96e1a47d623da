#pragma once
// HookEditControl: keeps one text box from taking pasted text and from
// showing its context menu, in every way the desktop offers them: the paste
// keys (Ctrl+V, Shift+Insert and whatever else the platform binds to paste),
// the middle mouse button's selection paste, drag and drop, and the context
// menu. Typing, Backspace and the other editing keys work as before.

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace tool {

class EditControlHook : public QObject {
 public:
  explicit EditControlHook(QObject* parent = nullptr) : QObject(parent) {}
  ~EditControlHook() override { Unhook(); }

  // Hooks the text box; a text box hooked before is unhooked first.
  void Hook(QWidget& edit);
  // UnhookEditControl: the text box behaves as before.
  void Unhook();
  QWidget* hooked() const { return edit_; }

  // True for an event the hook swallows.
  static bool IsBlocked(QEvent& event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> edit_;
  QPointer<QWidget> viewport_;  // the text area of a multi-line box
};

}  // namespace tool
