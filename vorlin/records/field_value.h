#pragma once
// The value a text stands for in a numeric field, in stored units: the value
// as the record holds it (PC and PSC amounts in the currency's smallest unit,
// PD and PSD numbers times 10 to the power of their decimals). The field codec
// writes it and the input checks test it, so both read a text alike.

#include <cstdint>
#include <string>
#include <string_view>

#include "tool_common/currency_format.h"
#include "vorlin/records/definition_tables.h"

namespace vorlin {

enum class ValueProblem {
  kNone,
  kTooManyDecimals,  // more decimals than the field (PD, PSD) or the currency (PC, PSC) has
  kNegative,         // a negative value for an unsigned format (P, PC, PD)
  kDoesNotFit,       // more digits than the field's bytes hold, or beyond 32 bits
};

struct StoredValue {
  int64_t value = 0;
  ValueProblem problem = ValueProblem::kNone;

  bool ok() const { return problem == ValueProblem::kNone; }
};

// The formats whose fields hold packed numbers: P, PS, PC, PSC, PD, PSD.
bool IsNumericFormat(std::string_view format);
// The numeric formats with a sign: PS, PSC, PSD.
bool IsSignedFormat(std::string_view format);
// The currency formats: PC, PSC.
bool IsCurrencyFormat(std::string_view format);
// The decimal formats: PD, PSD.
bool IsDecimalFormat(std::string_view format);

// DigitsOnly: the characters "0" to "9" of a text, in their order.
std::string DigitsOnly(std::string_view text);

// The number of characters after the first "." of a text, 0 without one.
std::size_t DecimalsTyped(std::string_view text);

// The largest magnitude that a field of byteLength bytes holds in format: all
// digits but a sign nibble, and no more than a 32-bit value.
int64_t LargestStoredValue(std::string_view format, int byteLength);

// The stored value of a text in a numeric field (an empty text is 0):
// - P, PS: the number the text shows ("1,000" is 1000), or for a text that is
//   no number the number at its start, rounded to the nearest integer,
//   halves to the even one;
// - PC, PSC: a text with the currency's decimal separator is the amount it
//   shows, times the currency scale; a text without one is its digits, taken
//   as smallest units (the symbol and group separators fall away);
// - PD, PSD: the digits of the text with zeros appended up to the field's
//   decimals ("1.5" with 2 decimals is 150).
// A text is negative when it reads as a negative number (or, when it is no
// number, when it begins with "-").
StoredValue StoredValueOf(const FieldDef& field, std::string_view text,
                          const tool::CurrencyFormat& currency);

}  // namespace vorlin
