/*
 * Checks an editor box's text against its field definition and rewrites a valid number in
 * canonical form. ValidateFieldControl runs ValidateFieldText (empty, parse, decimals, then
 * CheckFieldRange) and replaces the box's text with NormalizeFieldText only when the check passes.
 * The free functions filter typed keys and turn a refused result into a catalogue warning box.
 */
#include "vorlin/records/field_checks.h"

#include "tool_common/currency.h"
#include "vorlin/records/field_value.h"

namespace vorlin {
namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;

bool IsTextFormat(std::string_view format) {
  return format == "X" || format == "XE";
}

}  // namespace

// Checked in order: the three keys every format takes, then the formats with a fixed extra set. X,
// XE, B and any unlisted format fall through and take every key. PC and PSC accept no decimal
// point, so a currency amount is typed as digits only.
bool FieldKeyAllowed(std::string_view format, int key) {
  if (key == kEnter || key == kBackspace || (key >= '0' && key <= '9'))
    return true;
  if (format == "P" || format == "PC")
    return false;
  if (format == "PS" || format == "PSC")
    return key == '+' || key == '-';
  if (format == "PD")
    return key == tool::kDecimalPoint;
  if (format == "PSD")
    return key == tool::kDecimalPoint || key == '+' || key == '-';
  return true;
}

int FieldErrorMessageNumber(CheckResult result) {
  switch (result) {
    case CheckResult::kOutOfRange:
      return 31;
    case CheckResult::kNotANumber:
      return 38;
    case CheckResult::kEmpty:
      return 39;
    case CheckResult::kValid:
      break;
  }
  return 0;
}

std::optional<tool::MessageBox> FieldErrorMessage(const tool::TextCatalogue& catalogue,
                                                  CheckResult result) {
  const int number = FieldErrorMessageNumber(result);
  if (number == 0)
    return std::nullopt;
  return tool::MessageBox{catalogue.GetMessage(0, number), catalogue.GetMessage(1, 21),
                          tool::MessageButtons::kOk, tool::MessageIcon::kNone};
}

FieldChecks::FieldChecks(const DefinitionTables& tables, const tool::CurrencyFormat& currency)
    : tables_(tables), currency_(currency) {}

const FieldDef* FieldChecks::Field(int field) const {
  if (field < 0 || field >= static_cast<int>(tables_.fieldDefs.size()))
    return nullptr;
  return &tables_.fieldDefs[field];
}

CheckResult FieldChecks::ValidateFieldControl(FieldControl& box, int field) const {
  const std::string text = box.Text();
  const CheckResult result = ValidateFieldText(field, text);
  // An invalid text is left as typed so it can be corrected; only a valid one is rewritten.
  if (result == CheckResult::kValid)
    box.SetText(NormalizeFieldText(field, text));
  return result;
}

CheckResult FieldChecks::ValidateFieldText(int field, std::string_view text) const {
  const FieldDef* def = Field(field);
  // An unknown field index or a text format passes untouched; every other format must hold text
  // the currency format can parse.
  if (!def || IsTextFormat(def->format))
    return CheckResult::kValid;
  // An empty box is refused here, although CheckFieldRange and NormalizeFieldText treat an empty
  // text as 0.
  if (text.empty())
    return CheckResult::kEmpty;
  if (!currency_.Parse(text))
    return CheckResult::kNotANumber;
  // A negative decimals count refuses every text of a decimal format. Otherwise, more typed
  // decimals than the field keeps (three typed for decimals 2) is out of range.
  if (IsDecimalFormat(def->format) &&
      (def->decimals < 0 || DecimalsTyped(text) > static_cast<std::size_t>(def->decimals)))
    return CheckResult::kOutOfRange;
  return CheckFieldRange(field, text);
}

CheckResult FieldChecks::CheckFieldRange(int field, std::string_view text) const {
  const FieldDef* def = Field(field);
  if (!def || !IsNumericFormat(def->format))
    return CheckResult::kValid;
  // StoredValueOf scales the text to stored units, the units minValue and maxValue are in; a value
  // it cannot produce counts as out of range, not as not a number.
  const StoredValue stored = StoredValueOf(*def, text, currency_);
  if (!stored.ok())
    return CheckResult::kOutOfRange;
  const auto value = static_cast<double>(stored.value);
  if (value < def->minValue || value > def->maxValue)
    return CheckResult::kOutOfRange;
  return CheckResult::kValid;
}

std::string FieldChecks::NormalizeFieldText(int field, std::string_view text) const {
  const FieldDef* def = Field(field);
  if (!def || !IsNumericFormat(def->format))
    return std::string(text);
  if (text.empty())
    text = "0";
  const auto number = currency_.Parse(text);
  // Only signed formats keep a sign; when the parse fails, a leading minus sign decides.
  const bool negative =
      IsSignedFormat(def->format) && (number ? number->negative : text.front() == '-');

  if (IsCurrencyFormat(def->format)) {
    const bool hasDecimals = number ? number->hasDecimalSeparator
                                    : text.find(tool::kDecimalPoint) != std::string_view::npos;
    if (hasDecimals)
      return std::string(text);
    return currency_.FormatDigits(DigitsOnly(text), negative);
  }

  if (IsDecimalFormat(def->format)) {
    const std::size_t typed = DecimalsTyped(text);
    // Too many decimals cannot be padded, so such a text comes back unchanged; this also keeps
    // decimals - typed below from wrapping.
    if (def->decimals < 0 || typed > static_cast<std::size_t>(def->decimals))
      return std::string(text);
    const auto decimals = static_cast<std::size_t>(def->decimals);
    std::string digits = DigitsOnly(text);
    // Pads to exactly decimals places with at least one integer digit. With decimals 2, digits "5"
    // and none typed become "500", then "5.00"; digits "5" with one typed become "50", then "050",
    // then "0.50".
    digits.append(decimals - typed, '0');
    if (digits.size() <= decimals)
      digits.insert(0, 1, '0');
    if (decimals > 0)
      digits.insert(digits.size() - decimals, 1, tool::kDecimalPoint);
    return negative ? "-" + digits : digits;
  }
  return std::string(text);
}

}  // namespace vorlin
