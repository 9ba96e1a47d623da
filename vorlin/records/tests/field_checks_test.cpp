/*
 * Tests the field checks of a session: which keys each field format accepts, how typed text is
 * judged against format, length and stored range, how valid text is rewritten in canonical form,
 * and which warning each refusal brings. Each fixture test adds a definition with Field, which
 * also sets its range, and then calls the session's FieldChecks with the returned field index. The
 * currency uses the yen symbol at scale 100, so currency fields show two decimals unless a test
 * sets another scale.
 */
#include "vorlin/records/field_checks.h"

#include <gtest/gtest.h>

#include "tool_common/fixed_text.h"
#include "vorlin/records/testing/fake_field_control.h"
#include "vorlin/records/tests/record_fixture.h"

namespace vorlin {
namespace {

using testing::FakeFieldControl;
using tool::FixedText;

TEST(FieldKeyAllowed, LetsEachFormatTakeItsOwnKeys) {
  // Every key here is tried against every format: a key is allowed exactly when it appears in that
  // format's accepted string. For example, "PD" takes "." but not the signs, and "PS" takes the
  // signs but not ".".
  const std::string keys = "05.+-a";
  const std::pair<std::string, std::string> allowed[] = {
      {"P", "05"},      {"PC", "05"},    {"PS", "05+-"},   {"PSC", "05+-"}, {"PD", "05."},
      {"PSD", "05.+-"}, {"X", "05.+-a"}, {"XE", "05.+-a"}, {"B", "05.+-a"}, {"Q", "05.+-a"},
  };
  for (const auto& [format, accepted] : allowed) {
    for (const char key : keys) {
      EXPECT_EQ(FieldKeyAllowed(format, key), accepted.find(key) != std::string::npos)
          << format << " " << key;
    }
    // Control codes 13 and 8 are accepted by every format, whatever its accepted keys.
    EXPECT_TRUE(FieldKeyAllowed(format, 13));
    EXPECT_TRUE(FieldKeyAllowed(format, 8));
  }
}

class FieldChecksTest : public ::testing::Test, protected testing::RecordFixture {
 protected:
  FieldChecksTest() {
    // At scale 100 a stored 250 shows as 2.50, so the currency cases below count two decimals.
    tool::CurrencyStyle yen;
    yen.symbol = FixedText("￥");
    session.currency = tool::CurrencyFormat(yen, 100);
  }

  // Adds a definition at slot, block and offset 0 and returns its index. The range is set on the
  // stored definition afterwards, so checks compare against it in stored units.
  int Field(std::string format, int length, double minValue, double maxValue) {
    const int field = AddField(std::move(format), 0, 0, 0, length);
    session.tables.fieldDefs[field].minValue = minValue;
    session.tables.fieldDefs[field].maxValue = maxValue;
    return field;
  }

  FieldChecks& checks() { return session.checks; }
  const std::string yen = FixedText("￥");
};

TEST_F(FieldChecksTest, ValidatesEveryFormatWithTheResultsTheEditorsShow) {
  struct Case {
    std::string format;
    int length;
    double minValue, maxValue;
    std::string text;
    CheckResult result;
  };
  // The cases cover empty, non-numeric, too-long, too-precise and out-of-range text for each
  // numeric format. Text formats and the "B" format accept text without any range check.
  const Case cases[] = {
      {"X", 4, 0, 0, "", CheckResult::kValid},
      {"X", 4, 0, 0, "any text", CheckResult::kValid},
      {"XE", 12, 0, 0, FixedText("現金"), CheckResult::kValid},  // catalogue text may be left
      {"P", 2, 0, 99, "", CheckResult::kEmpty},
      {"P", 2, 0, 99, "abc", CheckResult::kNotANumber},
      {"P", 2, 0, 99, "12abc", CheckResult::kNotANumber},
      {"P", 2, 0, 99, "99", CheckResult::kValid},
      {"P", 2, 0, 99, "100", CheckResult::kOutOfRange},
      {"P", 2, -1e9, 1e9, "-1", CheckResult::kOutOfRange},  // negative in an unsigned format
      {"P", 2, 0, 1e9, "10000", CheckResult::kOutOfRange},  // beyond the field's four digits
      {"PS", 2, -999, 999, "+7", CheckResult::kValid},
      {"PS", 2, -1e9, 1e9, "-1000", CheckResult::kOutOfRange},  // three digits and the sign
      {"PD2", 2, 0, 9999, "1.234", CheckResult::kOutOfRange},   // too many decimals
      {"PD2", 2, 0, 9999, "99.99", CheckResult::kValid},
      {"PD2", 2, 0, 500, "5.01", CheckResult::kOutOfRange},
      {"PSD1", 2, -99, 99, "-2.5", CheckResult::kValid},
      {"PSD1", 2, -20, 99, "-2.5", CheckResult::kOutOfRange},  // minus 25 in stored units
      {"PC", 4, 0, 9999, "99.99", CheckResult::kValid},
      {"PC", 4, 0, 9999, "9999", CheckResult::kValid},
      {"PC", 4, 0, 9999, "100.00", CheckResult::kOutOfRange},
      {"PC", 4, 0, 9999, yen + "99.99", CheckResult::kValid},
      {"PC", 4, 0, 9999, "1.005", CheckResult::kOutOfRange},  // more decimals than the currency
      {"PC", 4, 0, 1e9, "2.5", CheckResult::kValid},
      {"PC", 4, 0, 249, "2.5", CheckResult::kOutOfRange},  // 250 in stored units
      {"PC", 4, -1e9, 1e9, "-5", CheckResult::kOutOfRange},
      {"PSC", 4, -500, 500, "-" + yen + "5.00", CheckResult::kValid},
      {"B", 0, 0, 0, "1", CheckResult::kValid},
      {"B", 0, 0, 0, "x", CheckResult::kNotANumber},
  };
  for (const Case& c : cases) {
    // Clearing the table first makes each case's field index 0, so no earlier case's definition is
    // checked in its place.
    session.tables.fieldDefs.clear();
    const int field = Field(c.format, c.length, c.minValue, c.maxValue);
    EXPECT_EQ(checks().ValidateFieldText(field, c.text), c.result) << c.format << " " << c.text;
  }
}

TEST_F(FieldChecksTest, ChecksTheRangeInStoredUnits) {
  const int price = Field("PC", 4, 100, 9999);
  // The empty text is 0 stored units, which is below the minimum of 100.
  EXPECT_EQ(checks().CheckFieldRange(price, ""), CheckResult::kOutOfRange);  // counts as 0
  // "1.00" at scale 100 is 100 stored units, which equals the minimum, so it passes.
  EXPECT_EQ(checks().CheckFieldRange(price, yen + "1.00"), CheckResult::kValid);
  // Digits without a decimal point count as smallest units, so "100" is also 100 stored units.
  EXPECT_EQ(checks().CheckFieldRange(price, "100"), CheckResult::kValid);
  const int rate = Field("PSD1", 2, -25, 25);
  // "-2.5" in a one-decimal format is -25 stored units, exactly the minimum. "-2.6" is -26, below
  // it.
  EXPECT_EQ(checks().CheckFieldRange(rate, "-2.5"), CheckResult::kValid);
  EXPECT_EQ(checks().CheckFieldRange(rate, "-2.6"), CheckResult::kOutOfRange);
  EXPECT_EQ(checks().CheckFieldRange(Field("X", 2, 0, 0), "abc"), CheckResult::kValid);
}

TEST_F(FieldChecksTest, WritesValidNumbersBackInTheirCanonicalForm) {
  const std::tuple<std::string, int32_t, std::string, std::string> cases[] = {
      {"PD2", 100, "1.5", "1.50"},
      {"PD2", 100, "5", "5.00"},
      {"PD2", 100, ".5", "0.50"},
      {"PD2", 100, "007", "007.00"},
      {"PD2", 100, "", "0.00"},
      {"PD0", 100, "5", "5"},
      {"PSD1", 100, "-2.5", "-2.5"},
      {"PSD1", 100, "-.5", "-0.5"},
      {"PC", 100, "9999", FixedText("￥99.99")},
      {"PC", 100, "99.99", "99.99"},  // typed with decimals: kept as typed
      {"PC", 1, "1234", FixedText("￥1,234")},
      {"PSC", 1, "-120", FixedText("-￥120")},
      {"PSC", 100, "", FixedText("￥0.00")},
      {"P", 1, "", "0"},
      {"PS", 1, "+7", "+7"},
      {"X", 1, "", ""},
      {"XE", 1, "abc", "abc"},
  };
  for (const auto& [format, scale, text, canonical] : cases) {
    tool::CurrencyStyle yen;
    yen.symbol = FixedText("￥");
    // The scale changes per case: at scale 1, "1234" becomes "￥1,234", while at scale 100, "9999"
    // becomes "￥99.99".
    session.currency = tool::CurrencyFormat(yen, scale);
    session.tables.fieldDefs.clear();
    // The range is set wide, so range never decides a case. Only the format shapes the canonical
    // text.
    const int field = Field(format, 4, -1e9, 1e9);
    EXPECT_EQ(checks().NormalizeFieldText(field, text), canonical) << format << " " << text;
  }
}

TEST_F(FieldChecksTest, ABoxIsRewrittenOnlyWhenItsTextIsValid) {
  // A box goes through both halves: it is first validated, and then its text is replaced with the
  // canonical form only on kValid. Refused text such as "1.555" stays in the box as typed.
  const int amount = Field("PD2", 2, 0, 9999);
  auto box = FakeFieldControl::TextBox("1.5");
  EXPECT_EQ(checks().ValidateFieldControl(box, amount), CheckResult::kValid);
  EXPECT_EQ(box.text, "1.50");
  box.text = "1.555";
  EXPECT_EQ(checks().ValidateFieldControl(box, amount), CheckResult::kOutOfRange);
  EXPECT_EQ(box.text, "1.555");
}

TEST_F(FieldChecksTest, EachRefusalHasItsWarning) {
  // Warnings come from the message file. Each refusal reads its mesNN key in [Warning Message],
  // and every box takes its title from mes21 in [Warning Title].
  app.WriteText("Mes_Text.ini",
                "[Warning Message]\nmes31=範囲外です。\nmes38=数値ではありません。\n"
                "mes39=入力してください。\n[Warning Title]\nmes21=入力エラー\n");
  const std::pair<CheckResult, std::string> cases[] = {
      {CheckResult::kOutOfRange, "範囲外です。"},
      {CheckResult::kNotANumber, "数値ではありません。"},
      {CheckResult::kEmpty, "入力してください。"},
  };
  for (const auto& [result, text] : cases) {
    const auto box = FieldErrorMessage(session.catalogue(), result);
    ASSERT_TRUE(box);
    EXPECT_EQ(*box, (tool::MessageBox{FixedText(text), FixedText("入力エラー"),
                                      tool::MessageButtons::kOk, tool::MessageIcon::kNone}));
  }
  // These numbers are the NN of the mesNN keys written above.
  EXPECT_EQ(FieldErrorMessageNumber(CheckResult::kOutOfRange), 31);
  EXPECT_EQ(FieldErrorMessageNumber(CheckResult::kNotANumber), 38);
  EXPECT_EQ(FieldErrorMessageNumber(CheckResult::kEmpty), 39);
  // A valid result has no warning at all.
  EXPECT_EQ(FieldErrorMessage(session.catalogue(), CheckResult::kValid), std::nullopt);
}

}  // namespace
}  // namespace vorlin
