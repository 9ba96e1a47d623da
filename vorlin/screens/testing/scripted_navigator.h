#pragma once
// A Navigator for tests of the windows' logic: it records the hand-overs and
// unloads (doing what they do to the session: the switch announcement and the
// clean-up) and answers the modal windows from a script, so that no test
// shows a window.

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vorlin/screens/navigator.h"
#include "tool_common/testing/hand_over_log.h"

namespace vorlin::testing {

class ScriptedNavigator : public Navigator {
 public:
  using Navigator::Navigator;

  // BeginFormSwitch, the window recorded, and the caller's unload.
  void HandOver(MainWindow next) override { log_.HandOver(session(), next); }
  // The caller's unload; ended() once it ended the program.
  void Unload() override { log_.Unload(session()); }

  // The answer of the next new-code entry: a code, or nullopt for Cancel. An
  // entry without a scripted answer throws std::logic_error.
  void QueueNewCode(std::optional<double> code) { codes_.push_back(code); }
  std::optional<double> EnterNewCode(const std::string& title) override;
  void ShowAboutBox() override { ++aboutBoxes_; }
  // The next pad's result; a pad without one is cancelled.
  void QueuePadResult(std::optional<std::string> text) { pads_.push_back(std::move(text)); }
  std::optional<std::string> ShowCharacterPad(const std::string& padCodeText,
                                              int maxLength) override;

  const std::vector<MainWindow>& handOvers() const { return log_.handOvers(); }
  const std::vector<std::string>& newCodeTitles() const { return newCodeTitles_; }
  // The pad's PadCodeText and length of each showing.
  const std::vector<std::pair<std::string, int>>& padRequests() const { return padRequests_; }
  int aboutBoxes() const { return aboutBoxes_; }
  int unloads() const { return log_.unloads(); }
  bool ended() const { return log_.ended(); }

 private:
  std::deque<std::optional<double>> codes_;
  std::deque<std::optional<std::string>> pads_;
  ::tool::testing::HandOverLog<MainWindow> log_;
  std::vector<std::string> newCodeTitles_;
  std::vector<std::pair<std::string, int>> padRequests_;
  int aboutBoxes_ = 0;
};

}  // namespace vorlin::testing
