#pragma once
// What a scripted navigator records of the hand-overs between a tool's main
// windows and their unloads, doing what they do to the tool's session: the
// switch announcement (BeginFormSwitch) and the clean-up (CleanUpOnUnload).

#include <vector>

namespace tool::testing {

template <typename Window>
class HandOverLog {
 public:
  // BeginFormSwitch, the window recorded, and the caller's unload.
  template <typename Session>
  void HandOver(Session& session, Window next) {
    session.BeginFormSwitch();
    handOvers_.push_back(next);
    Unload(session);
  }
  // The caller's unload; ended() once it ended the program.
  template <typename Session>
  void Unload(Session& session) {
    ++unloads_;
    if (session.CleanUpOnUnload())
      ended_ = true;
  }

  const std::vector<Window>& handOvers() const { return handOvers_; }
  int unloads() const { return unloads_; }
  bool ended() const { return ended_; }

 private:
  std::vector<Window> handOvers_;
  int unloads_ = 0;
  bool ended_ = false;
};

}  // namespace tool::testing
