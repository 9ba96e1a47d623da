#pragma once
// A Navigator for tests of the windows' logic: it records the hand-overs,
// unloads and option dialogs (doing what they do to the session: the switch
// announcement and the clean-up), so that no test shows a window.

#include <set>
#include <vector>

#include "tallyview/screens/navigator.h"

namespace tallyview::testing {

class ScriptedNavigator : public Navigator {
 public:
  using Navigator::Navigator;

  // The windows a hand-over finds (every kind unless told otherwise).
  void SetMissing(std::set<SalesWindow> missing) { missing_ = std::move(missing); }

  // BeginFormSwitch, the window recorded, and the caller's unload; false for a
  // missing window.
  bool HandOver(SalesWindow next) override;
  // The caller's unload; ended() once it ended the program.
  void Unload() override;
  void ShowOptionDialog() override { ++optionDialogs_; }

  const std::vector<SalesWindow>& handOvers() const { return handOvers_; }
  int unloads() const { return unloads_; }
  int optionDialogs() const { return optionDialogs_; }
  bool ended() const { return ended_; }

 private:
  std::set<SalesWindow> missing_;
  std::vector<SalesWindow> handOvers_;
  int unloads_ = 0;
  int optionDialogs_ = 0;
  bool ended_ = false;
};

}  // namespace tallyview::testing
