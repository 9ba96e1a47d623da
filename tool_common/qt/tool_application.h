#pragma once
// The application object of a tool program (vorlin, tallyview, rollkeep,
// crestpad), of the launchers and of the installer: Qt's Japanese texts,
// the texts of every message box, Qt's own too, shown as plain text
// (plain_message_boxes.h), Return pressing the focused button in every
// window (return_key.h), the focus drawn wherever it is (focus_shown.h),
// Escape in a menu of the menu bar giving the keyboard back to the control
// that had it (menu_bar_escape.h), every dialog and message box opened on
// its screen (FitDialogsToScreen), the second click of a double-click kept
// from a window the first one opened (double_click.h), no quit when the
// last window closes (a hand-over shows the next window; the first window's
// close ends the program), the desktop's termination signals taken as the
// end road, and the start-up benchmark's report of the first window
// (first_window_report.h) when the environment asks for it.

#include <QApplication>
#include <string>
#include <vector>

namespace tool {

class ToolApplication {
 public:
  // Qt is handed no argument of the command line: the launch check sees them
  // all (arguments()).
  ToolApplication(int argc, char** argv);
  ToolApplication(const ToolApplication&) = delete;
  ToolApplication& operator=(const ToolApplication&) = delete;

  // The arguments after the program name, as given.
  const std::vector<std::string>& arguments() const { return arguments_; }
  QApplication& application() { return application_; }

 private:
  std::vector<std::string> arguments_;
  int qtArgc_ = 1;
  QApplication application_;
};

}  // namespace tool
