#include "vorlin/screens/testing/scripted_navigator.h"

#include <stdexcept>

namespace vorlin::testing {

// Answers new-code entries and character pads from queues in order. Each request is recorded
// before it is answered, so an entry that throws still leaves its title in the log.
std::optional<double> ScriptedNavigator::EnterNewCode(const std::string& title) {
  newCodeTitles_.push_back(title);
  if (codes_.empty())
    throw std::logic_error("ScriptedNavigator: no new code scripted");
  const std::optional<double> code = codes_.front();
  codes_.pop_front();
  return code;
}

std::optional<std::string> ScriptedNavigator::ShowCharacterPad(const std::string& padCodeText,
                                                               int maxLength) {
  padRequests_.emplace_back(padCodeText, maxLength);
  // An empty pad queue answers nullopt, as a cancelled pad would.
  if (pads_.empty())
    return std::nullopt;
  std::optional<std::string> text = pads_.front();
  pads_.pop_front();
  return text;
}

}  // namespace vorlin::testing
