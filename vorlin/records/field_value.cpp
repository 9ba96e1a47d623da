/*
 * Turns the text typed into a numeric field into the integer the record stores, so every caller
 * reads a text the same way. StoredValueOf treats an empty text as 0 and picks a reader by format:
 * PackedValue for P and PS, CurrencyValue for PC and PSC, DecimalValue for PD and PSD. It then
 * refuses a negative value in an unsigned format, and any magnitude above LargestStoredValue for
 * the field's bytes. A refused text gives value 0 with a ValueProblem. The format tests and the
 * small text helpers are also used on their own.
 */
#include "vorlin/records/field_value.h"

#include <cmath>
#include <limits>
#include <optional>

#include "tool_common/currency.h"
#include "tool_common/leading_number.h"

namespace vorlin {
namespace {

// The bound for every stored magnitude: 2147483647.
constexpr int64_t kLargest32 = std::numeric_limits<int32_t>::max();

// The value of a text of decimal digits; nullopt when it exceeds 32 bits.
std::optional<int64_t> DigitsValue(std::string_view digits) {
  // Leading zeros are dropped first so they do not count towards the length limit; a text of only
  // zeros, or an empty one, is 0.
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos)
    return 0;
  digits.remove_prefix(first);
  // More than 10 significant digits cannot fit 32 bits. With at most 10 digits the loop stays
  // within int64, so the check below catches 2147483648 to 9999999999.
  if (digits.size() > 10)
    return std::nullopt;
  int64_t value = 0;
  for (const char c : digits)
    value = value * 10 + (c - '0');
  if (value > kLargest32)
    return std::nullopt;
  return value;
}

// The sign of a text: that of the number it reads as, else a leading "-".
bool IsNegativeText(std::string_view text, const std::optional<tool::RegionalNumber>& number) {
  if (number)
    return number->negative;
  return !text.empty() && text.front() == '-';
}

StoredValue Problem(ValueProblem problem) {
  return {0, problem};
}

// P and PS: the number the text shows (group separators and all), else the
// number at its start, rounded to a whole number.
StoredValue PackedValue(std::string_view text, const tool::CurrencyFormat& currency) {
  const auto number = currency.Parse(text);
  // A text the currency format cannot parse falls back to its leading number. Rounding is half to
  // even, so 2.5 gives 2 and 3.5 gives 4.
  const double rounded = tool::RoundHalfEven(number ? number->Value() : tool::LeadingNumber(text));
  // The range check comes before the cast, which would be undefined for infinity, NaN or an
  // out-of-range value.
  if (!std::isfinite(rounded) || std::fabs(rounded) > static_cast<double>(kLargest32))
    return Problem(ValueProblem::kDoesNotFit);
  return {static_cast<int64_t>(rounded)};
}

// PC and PSC: an amount as shown, or smallest units when typed without decimals.
StoredValue CurrencyValue(std::string_view text, const tool::CurrencyFormat& currency) {
  const auto number = currency.Parse(text);
  std::string digits;
  // For 12.5 shown with 2 currency digits, "12" + "5" + "0" gives 1250 smallest units; more
  // fraction digits than the currency shows are refused.
  if (number && number->hasDecimalSeparator) {
    const auto shown = static_cast<std::size_t>(currency.digits());
    if (number->fractionDigits.size() > shown)
      return Problem(ValueProblem::kTooManyDecimals);
    digits = number->integerDigits + number->fractionDigits;
    digits.append(shown - number->fractionDigits.size(), '0');
  } else {
    // Without a decimal separator every digit counts and every other character drops out, so
    // "1,250" is 1250 smallest units.
    digits = DigitsOnly(text);
  }
  const auto magnitude = DigitsValue(digits);
  if (!magnitude)
    return Problem(ValueProblem::kDoesNotFit);
  return {IsNegativeText(text, number) ? -*magnitude : *magnitude};
}

// PD and PSD: the digits with zeros appended up to the decimals.
StoredValue DecimalValue(std::string_view text, int decimals,
                         const tool::CurrencyFormat& currency) {
  const std::size_t typed = DecimalsTyped(text);
  // typed counts every character after the point, not only digits; a negative decimals count is
  // refused here as well.
  if (decimals < 0 || typed > static_cast<std::size_t>(decimals))
    return Problem(ValueProblem::kTooManyDecimals);
  std::string digits = DigitsOnly(text);
  digits.append(static_cast<std::size_t>(decimals) - typed, '0');
  const auto magnitude = DigitsValue(digits);
  if (!magnitude)
    return Problem(ValueProblem::kDoesNotFit);
  return {IsNegativeText(text, currency.Parse(text)) ? -*magnitude : *magnitude};
}

}  // namespace

bool IsNumericFormat(std::string_view format) {
  return format == "P" || format == "PS" || IsCurrencyFormat(format) || IsDecimalFormat(format);
}

bool IsSignedFormat(std::string_view format) {
  return format == "PS" || format == "PSC" || format == "PSD";
}

bool IsCurrencyFormat(std::string_view format) {
  return format == "PC" || format == "PSC";
}

bool IsDecimalFormat(std::string_view format) {
  return format == "PD" || format == "PSD";
}

std::string DigitsOnly(std::string_view text) {
  std::string digits;
  for (const char c : text) {
    if (c >= '0' && c <= '9')
      digits += c;
  }
  return digits;
}

std::size_t DecimalsTyped(std::string_view text) {
  const std::size_t point = text.find(tool::kDecimalPoint);
  return point == std::string_view::npos ? 0 : text.size() - point - 1;
}

int64_t LargestStoredValue(std::string_view format, int byteLength) {
  // Two digits per byte, one nibble less for a sign: 3 bytes give 999999 for P and 99999 for PS.
  // The loop stops at the 32-bit bound, so 5 bytes give 2147483647, and 0 bytes give 0.
  const int digits = 2 * byteLength - (IsSignedFormat(format) ? 1 : 0);
  int64_t largest = 0;
  for (int i = 0; i < digits && largest < kLargest32; ++i)
    largest = largest * 10 + 9;
  return largest < kLargest32 ? largest : kLargest32;
}

StoredValue StoredValueOf(const FieldDef& field, std::string_view text,
                          const tool::CurrencyFormat& currency) {
  if (text.empty())
    text = "0";
  StoredValue stored;
  if (field.format == "P" || field.format == "PS")
    stored = PackedValue(text, currency);
  else if (IsCurrencyFormat(field.format))
    stored = CurrencyValue(text, currency);
  else if (IsDecimalFormat(field.format))
    stored = DecimalValue(text, field.decimals, currency);
  else
    return Problem(ValueProblem::kDoesNotFit);
  if (!stored.ok())
    return stored;
  if (stored.value < 0 && !IsSignedFormat(field.format))
    return Problem(ValueProblem::kNegative);
  const int64_t magnitude = stored.value < 0 ? -stored.value : stored.value;
  if (magnitude > LargestStoredValue(field.format, field.byteLength))
    return Problem(ValueProblem::kDoesNotFit);
  return stored;
}

}  // namespace vorlin
