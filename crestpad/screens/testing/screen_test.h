#pragma once
// The fixtures of the logo maker's window tests on the staged installation.
// LogicTest drives a window's logic through the scripted navigator;
// WindowTest runs the Qt windows, registered as the program registers them,
// and destroys the windows that closed once a test is over.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <vector>

#include "crestpad/core/testing/staged_crestpad.h"
#include "crestpad/screens/crestpad_main_form.h"
#include "crestpad/screens/navigator_qt.h"
#include "crestpad/screens/navigator_windows.h"
#include "crestpad/screens/open_form.h"
#include "crestpad/screens/testing/scripted_navigator.h"
#include "tool_common/qt/testing/keys.h"

namespace crestpad::testing {

class LogicTest : public ::testing::Test {
 protected:
  StagedCrestpad staged;
  ScriptedNavigator navigator{*staged.session, *staged.sender};
};

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() { RegisterCrestpadWindows(navigator); }
  ~WindowTest() override { Settle(); }

  // The windows that closed are destroyed.
  static void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  // The start screen's create choice (0 store-name, 1 receipt) by Tab and
  // Return: the editor, active; null (the failure told) where the keys do
  // not reach it.
  CrestpadMainForm* OpenEditorByKeys(int choice) {
    navigator.Start();
    auto* start = dynamic_cast<OpenForm*>(navigator.current());
    if (!start) {
      ADD_FAILURE() << "the start screen is not shown";
      return nullptr;
    }
    std::vector<QWidget*> choices;
    for (int i = 0; i < kChoiceCount; ++i)
      choices.push_back(start->choiceLabel(i));
    const ::testing::AssertionResult chosen =
        tool::testing::TabToChoice(*start, choices, static_cast<std::size_t>(choice));
    if (!chosen) {
      ADD_FAILURE() << chosen.message();
      return nullptr;
    }
    tool::testing::TypeKey(Qt::Key_Return);
    Settle();
    return tool::testing::ActiveAs<CrestpadMainForm>(navigator.current());
  }

  StagedCrestpad staged;
  QtNavigator navigator{*staged.session, *staged.sender};
};

// A click in the middle of the list's entry.
inline void ClickItem(QListWidget& list, int row) {
  QListWidgetItem* item = list.item(row);
  ASSERT_NE(item, nullptr);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                    list.visualItemRect(item).center());
}

// Clicks the button, which opens a modal window of the type Modal, and
// answers that window as a user would: answer (Modal&) runs on it from its
// own event loop; a modal window still open after five seconds is closed.
// False when no such window came.
template <typename Modal, typename Answer>
bool ClickAndAnswer(QWidget& button, Answer answer) {
  bool answered = false;
  QTimer::singleShot(0, &button, [&] {
    auto* modal = dynamic_cast<Modal*>(QApplication::activeModalWidget());
    if (!modal)
      return;
    answer(*modal);
    answered = true;
  });
  QTimer::singleShot(5000, &button, [] {
    if (QWidget* modal = QApplication::activeModalWidget())
      modal->close();
  });
  QTest::mouseClick(&button, Qt::LeftButton);
  return answered;
}

}  // namespace crestpad::testing
