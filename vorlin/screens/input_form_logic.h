#pragma once
// InputForm, the modal entry of a new record's code, and AskNewCode, which
// shows it and has the user confirm the code. The code is checked against the
// range of the screen's key field and against the codes that exist. This is
// the window's logic; the widget (input_form.h) only shows it. Texts are code
// page 932.

#include <optional>
#include <string>
#include <string_view>

#include "vorlin/screens/navigator.h"

namespace vorlin {

// The title of the entry, of its warnings and of the confirmation: "Warning
// Title" mes16 on a PLU screen (CurrentItemName trimmed is "PLU"), else mes100.
std::string NewCodeTitle(const tool::TextCatalogue& catalogue, std::string_view currentItemName);

// AskNewCode: the entry, then the confirmation "<mes19 or mes100> [code]
// <mes17>" (OK, Cancel, no icon). 1 when the user entered and confirmed a
// code (EnteredCode holds it), 2 when either window was cancelled.
int AskNewCode(Navigator& navigator);

class InputFormLogic {
 public:
  // Load: EnteredCode := -1 until a code passes the checks.
  explicit InputFormLogic(Navigator& navigator);

  // The entry box's label ("PLU Input Dialog" mes1, empty when not configured).
  std::string Label() const;
  // The greatest length of the entry box: the characters of the MaxValue of
  // field definition 0 written out in decimal (MaxValueText: 9999 gives 4,
  // 100000 gives 6); 0, no limit, when the screen has no field.
  int MaxLength() const;
  // The key filter: digits, "+", "-", Enter and Backspace pass; any other
  // character is discarded with a beep (false).
  bool KeyAllowed(int key) const;

  enum class Outcome {
    kAccepted,  // the code is taken: the window closes
    kRefused,   // a warning was shown; the focus goes back to the box
    kEmpty,     // nothing entered: the focus goes back to the box, no message
  };
  // OK: the checks on the box's text, which is rewritten as the code's plain
  // form once it reads as a number other than 0.
  Outcome Ok(std::string& text);

  // The accepted code; nullopt until OK accepted one (Cancel, Escape and the
  // close box leave it so).
  std::optional<double> enteredCode() const { return enteredCode_; }

 private:
  void Warn(int message, const std::string& title) const;

  Navigator& navigator_;
  std::optional<double> enteredCode_;
};

// A whole number as the entry box shows it: decimal digits without a point.
std::string PlainCodeText(double value);

// A field's MaxValue as decimal text, never with an exponent: its digits, and
// a point with the decimals it has (100000 gives "100000", 99.5 "99.5").
std::string MaxValueText(double value);

}  // namespace vorlin
