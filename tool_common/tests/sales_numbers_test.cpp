// The register's sales numbers that the sales tool and the daily report share.

#include "tool_common/sales_numbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <span>
#include <string>

namespace tool {
namespace {

// Halves round away from zero: 1000/6 = 166.67 gives 167, and -5/10 gives -1. INT64_MIN/3 is
// -...602.67, so the result is one below C++'s truncating quotient.
TEST(RoundedQuotient, RoundsHalfAwayFromZero) {
  struct Case {
    int64_t a, b, expected;
  };
  const Case cases[] = {
      {1000, 3, 333},
      {1000, 6, 167},
      {-1000, 6, -167},
      {1000, 4, 250},
      {5, 10, 1},
      {-5, 10, -1},
      {4, 10, 0},
      {-4, 10, 0},
      {0, 7, 0},
      // No overflow where ten times the remainder would pass 64 bits.
      {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max() / 2 + 1, 2},
      {std::numeric_limits<int64_t>::max(), 2, std::numeric_limits<int64_t>::max() / 2 + 1},
      {std::numeric_limits<int64_t>::min(), 3, std::numeric_limits<int64_t>::min() / 3 - 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RoundedQuotient(c.a, c.b), c.expected) << c.a << " / " << c.b;
}

// Without integer quantities a quantity shows value/1000 to three places whatever the decimals
// are: 3750 becomes 3.750. An amount shows value/10^decimals, so 3750 with one decimal is 375.0.
// Decimals outside 1 to 3 print the amount as a whole number. INT64_MIN still prints in full.
TEST(SalesNumbers, QuantitiesAndAmountsAsTheOptionsSay) {
  struct Case {
    bool integerQuantity;
    int16_t decimals;
    int64_t value;
    const char* quantity;
    const char* amount;
  };
  const Case cases[] = {
      {true, 0, 3750, "3750", "3750"},
      {false, 1, 3750, "3.750", "375.0"},
      {false, 2, -5, "-0.005", "-0.05"},
      {true, 3, 0, "0", "0.000"},
      {true, 2, 0, "0", "0.00"},
      {true, 4, 12345, "12345", "12345"},  // only 1 to 3 decimals are formats
      {true, -1, 12345, "12345", "12345"},
      {true, 0, 4000000000LL, "4000000000", "4000000000"},
      {false, 2, 1500, "1.500", "15.00"},
      {false, 2, 12345, "12.345", "123.45"},
      {false, 2, 0, "0.000", "0.00"},
      {true, 0, -7, "-7", "-7"},
      {false, 1, -5, "-0.005", "-0.5"},
      {false, 3, 1, "0.001", "0.001"},
      // The 64-bit limits, where a total is held.
      {false, 2, std::numeric_limits<int64_t>::min(), "-9223372036854775.808",
       "-92233720368547758.08"},
      {true, 3, std::numeric_limits<int64_t>::max(), "9223372036854775807", "9223372036854775.807"},
  };
  for (const Case& c : cases) {
    const SalesNumbers numbers{c.integerQuantity, c.decimals};
    EXPECT_EQ(numbers.FormatQuantity(c.value), c.quantity) << c.value;
    EXPECT_EQ(numbers.FormatAmount(c.value), c.amount) << c.value << " " << c.decimals;
  }
}

// One average: the options, the amount and quantity as stored, and the text expected from
// FormatAverage.
struct AverageCase {
  bool integerQuantity;
  int16_t decimals;
  int64_t amount;
  int64_t quantity;
  const char* average;
};

// Each case is traced by its amount and quantity, so a failing line names its inputs.
void ExpectAverages(std::span<const AverageCase> cases) {
  for (const AverageCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.amount) + " / " + std::to_string(c.quantity));
    EXPECT_EQ((SalesNumbers{c.integerQuantity, c.decimals}.FormatAverage(c.amount, c.quantity)),
              c.average);
  }
}

// Without integer quantities the quantity counts thousandths. In 12345/1500 the amount 123.45 is
// divided by 1.5, giving 82.30, and 999999999/1 divides by 0.001. A zero quantity gives zero
// instead of dividing.
TEST(SalesNumbers, AverageDividesByTheScaledQuantityAndRoundsHalvesAwayFromZero) {
  const AverageCase cases[] = {
      {true, 0, 100, -2, "50"},  // the quantity's sign is dropped
      {false, 2, 0, 5, "0.00"},  // no amount
      {true, 0, 100, 0, "0"},    // no quantity
      {false, 2, 12345, 1500, "82.30"},
      {true, 0, -5, 2, "-3"},    // -2.5
      {true, 0, 5, 2, "3"},      // 2.5
      {true, 2, 10, 3, "0.03"},  // 0.0333...
      {false, 0, 999999999, 1, "999999999000"},
  };
  ExpectAverages(cases);
}

// Near the 64-bit limits, where amount x 1000 or the average itself passes
// 64 bits, the average is still the true quotient.
TEST(SalesNumbers, AverageIsTrueAtTheLimits) {
  // The true average can pass 64 bits, as INT64_MAX over one thousandth does, so it is compared as
  // text.
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  const AverageCase cases[] = {
      {false, 0, kMax / 10, 1000, "922337203685477580"},  // one unit
      {false, 0, kMax, 1, "9223372036854775807000"},      // a thousandth
      {false, 2, kMin, 1, "-92233720368547758080.00"},
      {false, 0, kMax, 3, "3074457345618258602333"},    // 3074457345618258602333.3...
      {false, 0, kMin, -7, "-1317624576693539401143"},  // -1317624576693539401142.857...
      {true, 0, kMin, -1, "-9223372036854775808"},      // the quantity's sign dropped
      {true, 0, 100, kMin, "0"},
      {true, 0, kMax, kMin, "1"},  // 0.99999...
      {true, 0, kMin, kMin, "-1"},
  };
  ExpectAverages(cases);
}

// Each byte is two hex characters, and byte 16, the seventeenth, holds the decimals: 02, 03 and 07
// give 2, 3 and 7. Anything after it is ignored. 01 and 03 in byte 0 give integer quantities and
// FE does not. 33 characters still lack a whole byte 16, so they hold no options.
TEST(SalesNumbers, AnOptionRecordShorterThanItsSeventeenBytesHoldsNoOptions) {
  struct Case {
    std::string line;
    std::optional<SalesNumbers> numbers;
  };
  const Case cases[] = {
      {"", std::nullopt},
      {"01" + std::string(30, '0'), std::nullopt},  // 16 bytes: no byte 16
      {"01" + std::string(30, '0') + "0", std::nullopt},
      {"01" + std::string(30, '0') + "02", SalesNumbers{true, 2}},
      {"FE" + std::string(30, '0') + "0300", SalesNumbers{false, 3}},
      {"03" + std::string(30, 'F') + "07", SalesNumbers{true, 7}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseOptionRecord(c.line), c.numbers) << c.line;
}

}  // namespace
}  // namespace tool
