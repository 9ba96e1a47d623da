#pragma once
// The fixtures of the windows' tests on the staged installation with the
// fake communicator: LogicTest drives a window's logic through the scripted
// navigator; WindowTest runs the Qt windows and destroys those that unloaded
// once a test is over.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "rollkeep/core/testing/staged_rollkeep.h"
#include "rollkeep/screens/navigator_qt.h"
#include "rollkeep/screens/testing/scripted_navigator.h"
#include "tool_common/testing/fake_communicator.h"

namespace rollkeep::testing {

class LogicTest : public ::testing::Test {
 protected:
  StagedRollkeep suite;
  tool::testing::FakeCommunicator communicator{suite.app};
  ScriptedNavigator navigator{*suite.session};
};

class WindowTest : public ::testing::Test {
 protected:
  ~WindowTest() override { Settle(); }

  // The windows that unloaded are destroyed.
  static void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  StagedRollkeep suite;
  tool::testing::FakeCommunicator communicator{suite.app};
  QtNavigator navigator{*suite.session};
};

}  // namespace rollkeep::testing
