#pragma once
// The fixtures of the windows' tests on the staged installation: the suite
// and a navigator over it, as the program builds them. LogicTest drives a
// window's logic through the scripted navigator; WindowTest runs the Qt
// windows, registered as the program registers them, and destroys the
// windows that unloaded once a test is over.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <initializer_list>
#include <string_view>

#include "tool_common/qt/testing/keys.h"
#include "vorlin/screens/navigator_qt.h"
#include "vorlin/screens/navigator_windows.h"
#include "vorlin/screens/select_file_form.h"
#include "vorlin/screens/start_form.h"
#include "vorlin/screens/testing/scripted_navigator.h"
#include "vorlin/screens/testing/staged_suite.h"

namespace vorlin::testing {

class LogicTest : public ::testing::Test {
 protected:
  StagedSuite suite;
  ScriptedNavigator navigator{*suite.session, *suite.flows};
};

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() { RegisterVorlinWindows(navigator); }
  ~WindowTest() override { Settle(); }

  // The windows that unloaded are destroyed.
  static void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  // The window the navigator shows, made active; null when it is another.
  template <typename Window>
  Window* Shown() {
    return tool::testing::ActiveAs<Window>(navigator.current());
  }

  // The editor or list of the screen (of the entry's list screen) handed
  // over to, made active; null when it is another.
  template <typename Window>
  Window* ShowScreen(std::string_view listScreen, std::string_view screen, MainWindow window) {
    suite.PrepareScreen(listScreen, screen);
    navigator.HandOver(window);
    return Shown<Window>();
  }

  // Starts and fetches the initial values of the items in rows.
  StartForm* OpenHomeCard(std::initializer_list<int> rows) {
    navigator.Start();
    return FetchFromSource(3, rows);
  }

  // From the data-source window the navigator shows, the items in rows
  // fetched from a source: the home card, null when it does not open.
  StartForm* FetchFromSource(int source, std::initializer_list<int> rows) {
    auto* select = dynamic_cast<SelectFileForm*>(navigator.current());
    if (!select)
      return nullptr;
    for (const int row : rows)
      select->fileList()->item(row)->setCheckState(Qt::Checked);
    QTest::mouseClick(select->sourceLabel(source), Qt::LeftButton);
    Settle();
    return dynamic_cast<StartForm*>(navigator.current());
  }

  StagedSuite suite;
  QtNavigator navigator{*suite.session, *suite.flows};
};

}  // namespace vorlin::testing
