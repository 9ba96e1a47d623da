#pragma once
// A host of main windows that does nothing when one closes or asks for help:
// for tests of a window alone.

#include "tool_common/qt/main_form.h"

namespace tool::testing {

class IdleHost : public MainFormHost {
 public:
  void Closed(MainForm&) override {}
  void ShowHelpFile() override {}
};

}  // namespace tool::testing
