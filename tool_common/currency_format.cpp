/*
 * Formats and parses currency amounts in the user's locale. CurrencyStyle::System reads the
 * monetary symbol, separators and grouping from the environment's locale, converted to code page
 * 932. CurrencyFormat turns an integer count of minor units into text using that style and its
 * scale's digit count. Parse uses NumberReader, which tries the locale's style first and then the
 * default style.
 */
#include "tool_common/currency_format.h"

#include <langinfo.h>
#include <locale.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/cp932.h"

namespace tool {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

// A piece of the locale's text in code page 932; empty when it cannot be had.
std::string LocaleText(const char* text, bool utf8) {
  // A null pointer gives empty text. Pure ASCII is kept as it is, and other text is converted only
  // when the locale's codeset is UTF-8; otherwise the piece comes back empty.
  if (!text)
    return {};
  const std::string_view view(text);
  bool ascii = true;
  for (const char c : view)
    ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii)
    return std::string(view);
  if (!utf8)
    return {};
  return platform::Utf8ToCp932(view).value_or(std::string());
}

// The sign and the symbol may stand on either side of the digits, each once.
class NumberReader {
 public:
  // Each reader parses once, because at_, sign_ and symbolSeen_ only move forward.
  NumberReader(std::string_view text, const CurrencyStyle& style) : text_(text), style_(style) {}

  std::optional<RegionalNumber> Read() {
    bool parentheses = false;
    // Parentheses mark a negative amount: "(1,000)" reads as negative 1000, but "(-5)" is refused.
    if (text_.size() >= 2 && text_.front() == '(' && text_.back() == ')') {
      parentheses = true;
      text_ = Trimmed(text_.substr(1, text_.size() - 2));
    }
    // Affixes are read before and after the digits with one shared state, so "-5-" fails because
    // the second sign is never consumed.
    ReadAffixes();
    if (!ReadDigits())
      return std::nullopt;
    ReadAffixes();
    if (at_ != text_.size() || (parentheses && sign_ != 0))
      return std::nullopt;
    number_.negative = parentheses || sign_ == '-';
    return std::move(number_);
  }

 private:
  bool StartsWith(std::string_view piece) const {
    // An empty piece never matches, so a style without a symbol or separator consumes nothing for
    // it.
    return !piece.empty() && text_.substr(at_).starts_with(piece);
  }

  void ReadAffixes() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (IsBlank(c)) {
        ++at_;
      } else if ((c == '+' || c == '-') && sign_ == 0) {
        sign_ = c;
        ++at_;
      } else if (!symbolSeen_ && StartsWith(style_.symbol)) {
        symbolSeen_ = true;
        at_ += style_.symbol.size();
      } else {
        return;
      }
    }
  }

  bool ReadDigits() {
    bool anyDigit = false;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (IsDigit(c)) {
        (number_.hasDecimalSeparator ? number_.fractionDigits : number_.integerDigits) += c;
        anyDigit = true;
        ++at_;
      } else if (!number_.hasDecimalSeparator && StartsWith(style_.decimalSeparator)) {
        number_.hasDecimalSeparator = true;
        at_ += style_.decimalSeparator.size();
      } else if (!number_.hasDecimalSeparator && style_.groupSize > 0 && anyDigit &&
                 StartsWith(style_.groupSeparator) &&
                 at_ + style_.groupSeparator.size() < text_.size() &&
                 IsDigit(text_[at_ + style_.groupSeparator.size()])) {
        at_ += style_.groupSeparator.size();
      } else {
        break;
      }
    }
    // Input without digits, such as a lone separator, fails.
    return anyDigit;
  }

  std::string_view text_;
  const CurrencyStyle& style_;
  std::size_t at_ = 0;
  char sign_ = 0;
  bool symbolSeen_ = false;
  RegionalNumber number_;
};

const CurrencyStyle& PlainStyle() {
  static const CurrencyStyle plain;
  return plain;
}

}  // namespace

CurrencyStyle CurrencyStyle::System() {
  CurrencyStyle style;
  // The empty locale name takes its settings from the environment. "C" is the fallback, and if
  // both fail the default style is returned.
  locale_t locale = ::newlocale(LC_MONETARY_MASK | LC_CTYPE_MASK, "", static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0))
    locale = ::newlocale(LC_MONETARY_MASK | LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0))
    return style;
  const std::string_view codeset(::nl_langinfo_l(CODESET, locale));
  const bool utf8 = codeset == "UTF-8" || codeset == "utf8";
  style.symbol = LocaleText(::nl_langinfo_l(CURRENCY_SYMBOL, locale), utf8);
  const char* precedes = ::nl_langinfo_l(P_CS_PRECEDES, locale);
  style.symbolFirst = !precedes || precedes[0] != 0;
  const char* space = ::nl_langinfo_l(P_SEP_BY_SPACE, locale);
  // Only the value 1 counts as a space between the symbol and the number.
  style.spaceBetween = space && space[0] == 1;
  if (std::string decimal = LocaleText(::nl_langinfo_l(MON_DECIMAL_POINT, locale), utf8);
      !decimal.empty()) {
    style.decimalSeparator = std::move(decimal);
  }
  style.groupSeparator = LocaleText(::nl_langinfo_l(MON_THOUSANDS_SEP, locale), utf8);
  const char* grouping = ::nl_langinfo_l(MON_GROUPING, locale);
  const int group = grouping ? grouping[0] : 0;
  // The first MON_GROUPING byte gives the group size; CHAR_MAX or a value of 0 or less, or a
  // missing separator, turns grouping off. For example, 3 with "," gives groups of three.
  style.groupSize = (group > 0 && group < CHAR_MAX && !style.groupSeparator.empty()) ? group : 0;
  ::freelocale(locale);
  return style;
}

double RegionalNumber::Value() const {
  std::string text = negative ? "-" : "";
  // An empty integer part becomes "0", so ".5" is handed to strtod as "0.5".
  text += integerDigits.empty() ? "0" : integerDigits;
  if (!fractionDigits.empty())
    text += "." + fractionDigits;
  return std::strtod(text.c_str(), nullptr);
}

// Counts the trailing zeros of the scale: 100 gives 2, 1 gives 0 and 250 gives 1.
int CurrencyDigits(int32_t scale) {
  int digits = 0;
  while (scale >= 10 && scale % 10 == 0) {
    scale /= 10;
    ++digits;
  }
  return digits;
}

CurrencyFormat::CurrencyFormat(CurrencyStyle style, int32_t scale)
    : style_(std::move(style)), scale_(scale < 1 ? 1 : scale), digits_(CurrencyDigits(scale_)) {}

std::string CurrencyFormat::Format(int64_t units) const {
  const uint64_t magnitude =
      units < 0 ? uint64_t{0} - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
  return FormatDigits(std::to_string(magnitude), units < 0);
}

std::string CurrencyFormat::FormatDigits(std::string_view unitDigits, bool negative) const {
  std::size_t first = unitDigits.find_first_not_of('0');
  std::string digits(first == std::string_view::npos ? "" : unitDigits.substr(first));
  const bool zero = digits.empty();
  // Leading zeros are stripped, then zeros are padded in to leave at least one integer digit: with
  // 2 digits, "5" becomes "005", shown as "0" + separator + "05".
  if (digits.size() < static_cast<std::size_t>(digits_) + 1)
    digits.insert(0, static_cast<std::size_t>(digits_) + 1 - digits.size(), '0');
  const std::size_t integerLength = digits.size() - static_cast<std::size_t>(digits_);

  std::string number;
  for (std::size_t i = 0; i < integerLength; ++i) {
    const std::size_t left = integerLength - i;
    // A separator goes before each digit whose remaining count divides by the group size, so
    // "1234567" with size 3 gives 1,234,567.
    if (i > 0 && style_.groupSize > 0 && left % static_cast<std::size_t>(style_.groupSize) == 0)
      number += style_.groupSeparator;
    number += digits[i];
  }
  if (digits_ > 0)
    number += style_.decimalSeparator + digits.substr(integerLength);

  std::string text;
  const std::string gap = style_.spaceBetween && !style_.symbol.empty() ? " " : "";
  if (style_.symbol.empty())
    text = number;
  else if (style_.symbolFirst)
    text = style_.symbol + gap + number;
  else
    text = number + gap + style_.symbol;
  // A zero amount never gets a minus sign.
  return negative && !zero ? "-" + text : text;
}

std::optional<RegionalNumber> ParseWithStyle(std::string_view text, const CurrencyStyle& style) {
  return NumberReader(Trimmed(text), style).Read();
}

// Text the locale's style refuses is tried again with the default style.
std::optional<RegionalNumber> CurrencyFormat::Parse(std::string_view text) const {
  if (auto number = ParseWithStyle(text, style_))
    return number;
  return ParseWithStyle(text, PlainStyle());
}

}  // namespace tool
