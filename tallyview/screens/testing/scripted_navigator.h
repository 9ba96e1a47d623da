#pragma once
// A Navigator for tests of the windows' logic: it records the hand-overs,
// unloads and option dialogs (doing what they do to the session: the switch
// announcement and the clean-up), so that no test shows a window.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tallyview/screens/navigator.h"
#include "tool_common/testing/hand_over_log.h"

namespace tallyview::testing {

class ScriptedNavigator : public Navigator {
 public:
  using Navigator::Navigator;

  // BeginFormSwitch, the window recorded, and the caller's unload.
  void HandOver(SalesWindow next) override { log_.HandOver(session(), next); }
  // The caller's unload; ended() once it ended the program.
  void Unload() override { log_.Unload(session()); }
  void ShowOptionDialog() override { ++optionDialogs_; }
  // The print window: recorded with what it would print (the viewer's grid
  // copied as it stands, or nullopt for the daily report).
  void ShowPrintWindow(const ViewerPrint* viewer) override;
  // The dialogs run their script; without one they are cancelled.
  bool ShowRangeDialog() override { return onRangeDialog && onRangeDialog(); }
  bool ShowDeptDialog() override { return onDeptDialog && onDeptDialog(); }
  void ExploreFolder(const std::string& folder) override { explored_.push_back(folder); }

  struct ShownPrintWindow {
    bool dailyReportMode = false;  // the state's DailyReportMode while it was shown
    std::optional<int> showMode;   // nullopt: opened without a viewer
    std::vector<GridRow> rows;
    PrintHeading heading;
    std::string fileName;
  };
  std::function<bool()> onRangeDialog;
  std::function<bool()> onDeptDialog;

  const std::vector<SalesWindow>& handOvers() const { return log_.handOvers(); }
  int unloads() const { return log_.unloads(); }
  int optionDialogs() const { return optionDialogs_; }
  bool ended() const { return log_.ended(); }
  const std::vector<ShownPrintWindow>& printWindows() const { return printWindows_; }
  const std::vector<std::string>& explored() const { return explored_; }

 private:
  ::tool::testing::HandOverLog<SalesWindow> log_;
  int optionDialogs_ = 0;
  std::vector<ShownPrintWindow> printWindows_;
  std::vector<std::string> explored_;
};

}  // namespace tallyview::testing
