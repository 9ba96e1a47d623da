// Return and Enter press the focused button in every window of the suite,
// main windows included; a dialog's Return without a focused button still
// presses its default button.
#include "tool_common/qt/return_key.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace tool {
namespace {

// A button that is neither a QPushButton nor a check box (the launchers' picture buttons).
class PlainButton : public QAbstractButton {
 public:
  using QAbstractButton::QAbstractButton;

 protected:
  void paintEvent(QPaintEvent*) override {}
};

class ReturnKeyTest : public ::testing::Test {
 protected:
  // As every program's application object does; once is enough.
  ReturnKeyTest() { PressFocusedButtonsOnReturn(); }

  // Shows the window active and gives the widget the focus.
  static void Focus(QWidget& window, QWidget& widget) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    widget.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget.hasFocus(); }));
  }
};

TEST_F(ReturnKeyTest, PressesTheFocusedButtonOfAMainWindow) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(key);
    QMainWindow window;
    auto* area = new QWidget(&window);
    window.setCentralWidget(area);
    auto* push = new QPushButton(QStringLiteral("表示"), area);
    auto* plain = new PlainButton(area);
    plain->setFocusPolicy(Qt::StrongFocus);
    plain->move(0, 40);
    auto* box = new QCheckBox(QStringLiteral("縦書き"), area);
    box->move(0, 80);
    auto* tool = new QToolButton(area);
    tool->setFocusPolicy(Qt::StrongFocus);
    tool->move(0, 120);
    int pushed = 0;
    int plainPushed = 0;
    int toolPushed = 0;
    QObject::connect(push, &QPushButton::clicked, [&] { ++pushed; });
    QObject::connect(plain, &QAbstractButton::clicked, [&] { ++plainPushed; });
    QObject::connect(tool, &QToolButton::clicked, [&] { ++toolPushed; });

    Focus(window, *push);
    QTest::keyClick(push, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(pushed, 1);
    Focus(window, *plain);
    QTest::keyClick(plain, key);
    EXPECT_EQ(plainPushed, 1);
    // Neither a check box nor a tool button is a push button.
    Focus(window, *box);
    QTest::keyClick(box, key);
    EXPECT_FALSE(box->isChecked());
    Focus(window, *tool);
    QTest::keyClick(tool, key);
    EXPECT_EQ(toolPushed, 0);
    // Held with Ctrl or Alt, Return is no press.
    Focus(window, *push);
    QTest::keyClick(push, key, Qt::ControlModifier);
    QTest::keyClick(push, key, Qt::AltModifier);
    EXPECT_EQ(pushed, 1);
  }
}

TEST_F(ReturnKeyTest, InADialogTheFocusedButtonElseTheDefaultOne) {
  QDialog dialog;
  auto* text = new QLineEdit(&dialog);
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  auto* cancel = new QPushButton(QStringLiteral("キャンセル"), &dialog);
  ok->move(0, 40);
  cancel->move(0, 80);
  ok->setDefault(true);
  // As several of the tools' dialogs have them: no button becomes the
  // default by taking the focus.
  ok->setAutoDefault(false);
  cancel->setAutoDefault(false);
  int oks = 0;
  int cancels = 0;
  QObject::connect(ok, &QPushButton::clicked, [&] { ++oks; });
  QObject::connect(cancel, &QPushButton::clicked, [&] { ++cancels; });

  Focus(dialog, *text);
  QTest::keyClick(text, Qt::Key_Return);
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(cancels, 0);
  Focus(dialog, *cancel);
  QTest::keyClick(cancel, Qt::Key_Return);
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(cancels, 1);
}

}  // namespace
}  // namespace tool
