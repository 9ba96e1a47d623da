/*
 * Sets up the object that a tool program runs on. The constructor stores the command-line
 * arguments and builds the QApplication, which sees only the program name. It then installs each
 * application-wide behaviour.
 */
#include "tool_common/qt/tool_application.h"

#include "platform/qt/japanese_translations.h"
#include "platform/qt/plain_message_boxes.h"
#include "tool_common/launch.h"
#include "tool_common/qt/double_click.h"
#include "tool_common/qt/first_window_report.h"
#include "tool_common/qt/focus_shown.h"
#include "tool_common/qt/menu_bar_escape.h"
#include "tool_common/qt/return_key.h"
#include "tool_common/qt/termination_signals.h"
#include "tool_common/qt/window_placement.h"

namespace tool {

ToolApplication::ToolApplication(int argc, char** argv)
    : arguments_(ArgumentsOf(argc, argv)), application_(qtArgc_, argv) {
  platform::InstallJapaneseTranslations();
  platform::ShowMessageBoxTextsPlain();
  PressFocusedButtonsOnReturn();
  ShowTheFocusAlways();
  LeaveTheMenuBarOnEscape();
  FitDialogsToScreen();
  DropDoubleClicksBegunElsewhere();
  QApplication::setQuitOnLastWindowClosed(false);
  QuitOnTerminationSignals();
  ReportFirstWindowWhenAsked();
}

}  // namespace tool
