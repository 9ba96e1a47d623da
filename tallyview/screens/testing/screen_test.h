#pragma once
// The fixtures of the windows' tests on the staged installation. LogicTest
// drives a window's logic through the scripted navigator; WindowTest runs the
// Qt windows, registered as the program registers them, and destroys the
// windows that unloaded once a test is over.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "tallyview/screens/navigator_qt.h"
#include "tallyview/screens/navigator_windows.h"
#include "tallyview/screens/testing/scripted_navigator.h"
#include "tallyview/screens/testing/staged_suite.h"

namespace tallyview::testing {

class LogicTest : public ::testing::Test {
 protected:
  StagedSuite suite;
  ScriptedNavigator navigator{*suite.session, *suite.acquisition, suite.folders};
};

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() { RegisterSalesWindows(navigator); }
  ~WindowTest() override { Settle(); }

  // The windows that unloaded are destroyed.
  static void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  StagedSuite suite;
  QtNavigator navigator{*suite.session, *suite.acquisition, suite.folders};
};

}  // namespace tallyview::testing
