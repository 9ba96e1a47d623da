#pragma once
// The input checks of the editors' text boxes: which keys a field accepts,
// whether a finished text is a valid value for its field, and the canonical
// form a valid number is written back in. Texts are code page 932.

#include <optional>
#include <string>
#include <string_view>

#include "tool_common/currency_format.h"
#include "tool_common/text_catalogue.h"
#include "tool_common/ui_services.h"
#include "vorlin/records/definition_tables.h"
#include "vorlin/records/field_control.h"

namespace vorlin {

enum class CheckResult : int {
  kValid = 0,
  kOutOfRange = -1,  // outside MinValue..MaxValue, more decimals than allowed, or beyond the field
  kNotANumber = -2,
  kEmpty = -3,
};

// FieldKeyAllowed: whether a typed character (its code) may enter a box of
// that format. Enter, Backspace and the digits always may; "+" and "-" in the
// signed formats; "." in PD and PSD; every key in the text formats.
bool FieldKeyAllowed(std::string_view format, int key);

// The number of the "Warning Message" text that a refused text gets (31, 38
// or 39), 0 for a valid one.
int FieldErrorMessageNumber(CheckResult result);

// The warning box of a refused text: its message of "Warning Message", titled
// by message 21 of "Warning Title", OK button, no icon. Nullopt when valid.
std::optional<tool::MessageBox> FieldErrorMessage(const tool::TextCatalogue& catalogue,
                                                  CheckResult result);

class FieldChecks {
 public:
  FieldChecks(const DefinitionTables& tables, const tool::CurrencyFormat& currency);

  // Checks a box's text and, when valid, replaces it by its canonical form.
  CheckResult ValidateFieldControl(FieldControl& box, int field) const;

  // X and XE texts are always valid (they are text, or the catalogue's); any
  // other text must be a number, with no more decimals than the field has,
  // and within the field's range.
  CheckResult ValidateFieldText(int field, std::string_view text) const;

  // kOutOfRange when the text's value in stored units lies outside
  // MinValue..MaxValue, is negative in an unsigned format, or does not fit the
  // field's bytes; an empty text counts as 0. Texts of non-numeric formats pass.
  CheckResult CheckFieldRange(int field, std::string_view text) const;

  // The canonical form of a valid text: "0" for an empty number; currency
  // digits typed without a decimal separator shown as the currency text of
  // that many smallest units; PD and PSD with exactly their decimals.
  std::string NormalizeFieldText(int field, std::string_view text) const;

 private:
  const FieldDef* Field(int field) const;

  const DefinitionTables& tables_;
  const tool::CurrencyFormat& currency_;
};

}  // namespace vorlin
