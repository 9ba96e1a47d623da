#pragma once
// The fixtures of the windows' tests on the staged installation: the suite
// and a navigator over it, as the program builds them. LogicTest drives a
// window's logic through the scripted navigator; WindowTest runs the Qt
// windows, registered as the program registers them, and destroys the
// windows that unloaded once a test is over.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "vorlin/screens/navigator_qt.h"
#include "vorlin/screens/navigator_windows.h"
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

  StagedSuite suite;
  QtNavigator navigator{*suite.session, *suite.flows};
};

}  // namespace vorlin::testing
