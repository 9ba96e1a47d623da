/*
 * Holds the rules of new-code entry apart from the widgets: the catalogue texts for title and
 * label, a length limit taken from field definition 0's maximum, the key filter and the checks
 * behind OK. AskNewCode drives the exchange through the navigator: it opens the entry, stores the
 * code in the screen state, with -1 for none, and asks for confirmation. Ok checks that the text
 * reads as a nonzero number inside the key field's range and that no record already has that key,
 * and only then stores the code.
 */
#include "vorlin/screens/input_form_logic.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "tool_common/leading_number.h"
#include "vorlin/records/current_item.h"

namespace vorlin {

namespace {

// Character codes of Enter (carriage return) and Backspace as KeyAllowed receives them.
constexpr int kEnter = 13;
constexpr int kBackspace = 8;

// A name is a PLU screen only if, with spaces cut at both ends, it is exactly "PLU"; an empty or
// all-blank name is not.
bool IsPlu(std::string_view currentItemName) {
  const std::size_t first = currentItemName.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return false;
  const std::size_t last = currentItemName.find_last_not_of(' ');
  return currentItemName.substr(first, last - first + 1) == "PLU";
}

}  // namespace

std::string MaxValueText(double value) {
  // Infinities and NaN have no fixed notation, so they go to ShortestNumberText.
  if (!std::isfinite(value))
    return tool::ShortestNumberText(value);
  char buffer[512];
  // Negative zero is written as "0"; fixed format without a precision gives the shortest exact
  // digits with no exponent, and 512 bytes hold even the largest double's 309 digits.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value,
                                    std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

std::string NewCodeTitle(const tool::TextCatalogue& catalogue, std::string_view currentItemName) {
  return catalogue.GetMessage(1, IsPlu(currentItemName) ? 16 : 100);
}

std::string PlainCodeText(double value) {
  // %.0f rounds to a whole number (12.6 gives "13"); magnitudes from 1e15 up go to
  // ShortestNumberText instead.
  if (!std::isfinite(value) || std::fabs(value) >= 1e15)
    return tool::ShortestNumberText(value);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.0f", value == 0 ? 0.0 : value);
  return buffer;
}

int AskNewCode(Navigator& navigator) {
  ScreenState& state = navigator.state();
  const tool::TextCatalogue& catalogue = navigator.catalogue();
  const std::string title = NewCodeTitle(catalogue, state.currentItemName);
  // A cancelled entry (nullopt) becomes -1, which ends the exchange with 2 before any
  // confirmation.
  state.enteredCode = navigator.EnterNewCode(title).value_or(-1);
  if (state.enteredCode == -1)
    return 2;
  // Each window has a different catalogue message on PLU screens and on others.
  const std::string text = catalogue.GetMessage(0, IsPlu(state.currentItemName) ? 19 : 100) + " [" +
                           PlainCodeText(state.enteredCode) + "] " + catalogue.GetMessage(0, 17);
  const tool::Answer answer = navigator.ui().ShowMessage(
      {text, title, tool::MessageButtons::kOkCancel, tool::MessageIcon::kNone});
  // Only OK in the confirmation yields 1; Cancel or closing it yields 2.
  return answer == tool::Answer::kOk ? 1 : 2;
}

InputFormLogic::InputFormLogic(Navigator& navigator) : navigator_(navigator) {
  // -1 marks the state as holding no code until Ok accepts one.
  navigator_.state().enteredCode = -1;
}

std::string InputFormLogic::Label() const {
  return navigator_.catalogue().GetMessage(40, 1);
}

int InputFormLogic::MaxLength() const {
  const DefinitionTables& tables = navigator_.session().tables;
  if (tables.fieldDefs.empty())
    return 0;
  // The limit is the length of the maximum written out, so 9999 allows 4 characters.
  return static_cast<int>(MaxValueText(tables.fieldDefs[0].maxValue).size());
}

bool InputFormLogic::KeyAllowed(int key) const {
  if ((key >= '0' && key <= '9') || key == '+' || key == '-' || key == kEnter ||
      key == kBackspace) {
    return true;
  }
  // The beep is made here for every refused key, so callers only drop the key.
  navigator_.ui().Beep();
  return false;
}

void InputFormLogic::Warn(int message, const std::string& title) const {
  navigator_.ui().ShowMessage({navigator_.catalogue().GetMessage(0, message), title,
                               tool::MessageButtons::kOk, tool::MessageIcon::kWarning});
}

InputFormLogic::Outcome InputFormLogic::Ok(std::string& text) {
  const std::string title =
      NewCodeTitle(navigator_.catalogue(), navigator_.state().currentItemName);
  // Empty text returns before any message, so OK on an empty box only sends the focus back.
  if (text.empty())
    return Outcome::kEmpty;
  const double value = tool::LeadingNumber(text);
  // A value of 0 gets the same warning, 22, as a value outside the range.
  if (value == 0) {
    Warn(22, title);
    return Outcome::kRefused;
  }
  // The box's text is rewritten before the range check, so the caller shows the plain form even
  // when the code is refused.
  text = PlainCodeText(value);
  const DefinitionTables& tables = navigator_.session().tables;
  // Without a key field no range is known, and no code can be checked.
  const int key = tables.FindKeyField();
  // Written as !(value <= max), so a NaN value also fails and is refused.
  if (key < 0 || !(value <= tables.fieldDefs[key].maxValue) ||
      value < tables.fieldDefs[key].minValue) {
    Warn(22, title);
    return Outcome::kRefused;
  }
  // The duplicate search uses the rewritten text; a result above 0 means a record with that key
  // exists, and warning 15 is shown.
  if (navigator_.session().keys.FindRecordByKey(text, FirstKeyField(tables)) > 0) {
    Warn(15, title);
    return Outcome::kRefused;
  }
  // The code is read back from the plain text, so it is the whole number the box shows: 12.6 is
  // stored as 13.
  enteredCode_ = tool::LeadingNumber(text);
  navigator_.state().enteredCode = *enteredCode_;
  return Outcome::kAccepted;
}

}  // namespace vorlin
