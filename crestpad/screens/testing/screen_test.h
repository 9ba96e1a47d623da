#pragma once
// The fixtures of the logo maker's window tests on the staged installation.
// LogicTest drives a window's logic through the scripted navigator;
// WindowTest runs the Qt windows, registered as the program registers them,
// and destroys the windows that closed once a test is over.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "crestpad/core/testing/staged_crestpad.h"
#include "crestpad/screens/navigator_qt.h"
#include "crestpad/screens/navigator_windows.h"
#include "crestpad/screens/testing/scripted_navigator.h"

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

  StagedCrestpad staged;
  QtNavigator navigator{*staged.session, *staged.sender};
};

}  // namespace crestpad::testing
