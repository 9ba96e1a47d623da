#pragma once
// A check the window tests of every tool make: F1 and a click on the help
// picture of a window hand the help page to the desktop's open verb, played
// by a recording stand-in of xdg-open.

#include <string>
#include <vector>

#include "tool_common/testing/scripted_ui.h"

class QWidget;

namespace tool::testing {

// Presses F1 in the shown window, then clicks its help picture, with ui (the
// tool's window services) opening through the real ones; the URLs that
// xdg-open was given, in order (empty when nothing came within 10 s).
std::vector<std::string> HelpUrls(QWidget& window, QWidget& helpPicture, ScriptedUi& ui);

}  // namespace tool::testing
