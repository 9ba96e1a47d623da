#include "tallyview/screens/testing/scripted_navigator.h"

namespace tallyview::testing {

bool ScriptedNavigator::HandOver(SalesWindow next) {
  if (missing_.contains(next))
    return false;
  session().BeginFormSwitch();
  handOvers_.push_back(next);
  Unload();
  return true;
}

void ScriptedNavigator::Unload() {
  ++unloads_;
  if (session().CleanUpOnUnload())
    ended_ = true;
}

}  // namespace tallyview::testing
