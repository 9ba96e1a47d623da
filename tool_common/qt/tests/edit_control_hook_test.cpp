/*
 * Tests EditControlHook on a text box: while hooked, pasting by Ctrl+V, Shift+Insert, a middle
 * click, a drop and the context menu changes nothing and reaches nothing, while typing and
 * Backspace still work. After Unhook, or after the hook moves to another box, the same gestures
 * paste again. A window's own Paste shortcut is held back too, and a multi-line box is covered
 * through its viewport. The clipboard always holds "PASTED", so any paste that gets through shows
 * up in the text.
 */
#include "tool_common/qt/edit_control_hook.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

namespace tool {
namespace {

// A text box that counts what reaches it.
class CountingLineEdit : public QLineEdit {
 public:
  // Counts of what got through to the box; while it is hooked, both must stay 0.
  int contextMenus = 0;
  int middlePresses = 0;

 protected:
  // The base class is not called, so no menu ever opens; only the count is kept.
  void contextMenuEvent(QContextMenuEvent* event) override {
    ++contextMenus;
    event->accept();
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::MiddleButton)
      ++middlePresses;
    QLineEdit::mousePressEvent(event);
  }
};

// Sends a drag enter and then a drop with the same data, as a real drag does; the data lives on
// the stack for both events.
void Drop(QWidget& target, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPointF at(5, 5);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &drop);
}

void MiddleClick(QWidget& target) {
  QTest::mouseClick(&target, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
}

class EditControlHookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Any paste that gets through adds exactly this text, which makes it easy to see.
    QApplication::clipboard()->setText(QStringLiteral("PASTED"));
    window_.resize(200, 60);
    edit_->setGeometry(0, 0, 200, 30);
    window_.show();
    edit_->setFocus();
    // Key and mouse events are only delivered once the window is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  QWidget window_;
  // It is parented in the constructor, so window_ deletes it; hook_ is destroyed before window_,
  // so the box outlives the hook.
  CountingLineEdit* edit_ = new CountingLineEdit;  // owned by window_
  EditControlHook hook_;

 public:
  EditControlHookTest() { edit_->setParent(&window_); }
};

TEST_F(EditControlHookTest, BlocksEveryWayOfPastingWhileTypingWorks) {
  hook_.Hook(*edit_);
  // "ab", then Backspace takes off the b and "c" is typed: "ac" proves that none of the paste
  // gestures added text.
  QTest::keyClicks(edit_, "ab");
  QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(edit_, Qt::Key_Insert, Qt::ShiftModifier);
  MiddleClick(*edit_);
  Drop(*edit_, QStringLiteral("DROPPED"));
  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), edit_->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(edit_, &menu);
  QTest::keyClick(edit_, Qt::Key_Backspace);
  QTest::keyClicks(edit_, "c");
  EXPECT_EQ(edit_->text(), QStringLiteral("ac"));
  EXPECT_EQ(edit_->contextMenus, 0);
  EXPECT_EQ(edit_->middlePresses, 0);

  // Unhooked, the same gestures reach the text box again.
  hook_.Unhook();
  EXPECT_EQ(hook_.hooked(), nullptr);
  QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
  // The paste lands at the cursor after "ac"; the second one, by Shift+Insert, adds a second
  // "PASTED".
  EXPECT_EQ(edit_->text(), QStringLiteral("acPASTED"));
  QTest::keyClick(edit_, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(edit_->text(), QStringLiteral("acPASTEDPASTED"));
  MiddleClick(*edit_);
  EXPECT_EQ(edit_->middlePresses, 1);
  QApplication::sendEvent(edit_, &menu);
  EXPECT_EQ(edit_->contextMenus, 1);
  // Cleared so that the dropped text is all the box holds.
  edit_->clear();
  Drop(*edit_, QStringLiteral("DROPPED"));
  EXPECT_EQ(edit_->text(), QStringLiteral("DROPPED"));
}

TEST_F(EditControlHookTest, APasteShortcutOfTheWindowDoesNotFireEither) {
  QAction paste(QStringLiteral("Paste"), &window_);
  paste.setShortcut(QKeySequence::Paste);
  window_.addAction(&paste);
  int fired = 0;
  QObject::connect(&paste, &QAction::triggered, [&] { ++fired; });
  hook_.Hook(*edit_);
  QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(fired, 0);
  // The key reached neither the action nor the box.
  EXPECT_EQ(edit_->text(), QString());
}

TEST(EditControlHook, CoversTheTextAreaOfAMultiLineBox) {
  QApplication::clipboard()->setText(QStringLiteral("PASTED"));
  QPlainTextEdit edit;
  edit.resize(200, 100);
  edit.show();
  EditControlHook hook;
  hook.Hook(edit);
  QTest::keyClicks(&edit, "x");
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  // A multi-line box takes drops on its viewport, so the drop is sent there.
  Drop(*edit.viewport(), QStringLiteral("DROPPED"));
  EXPECT_EQ(edit.toPlainText(), QStringLiteral("x"));

  // Hooking another box releases the first one.
  QLineEdit other;
  hook.Hook(other);
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  // Only the paste reached the first box, now released, so its text is "x" followed by "PASTED".
  EXPECT_EQ(edit.toPlainText(), QStringLiteral("xPASTED"));
}

}  // namespace
}  // namespace tool
