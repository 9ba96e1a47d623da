/*
 * Holds the register's file layouts as constexpr tables. Each FileLayout gives its data-set name,
 * code, kind, use, record limit and sixteen field-block widths, and points at RegisterField
 * entries that place each field by block and byte offset within that block. BlockPosition,
 * RecordSize and Position turn the widths into byte positions, which RecordText uses to find
 * fields. FindFile searches these tables, then the logo files, by exact name. Every field shown
 * keeps offset + length within its block's width; a changed width must keep that true.
 */
#include "data/model/register_files.h"

#include <cstdio>

#include "data/model/logo_files.h"

namespace register_model {
namespace {

using enum Codec;

// Every total block holds the amount of its period and the quantity (or count)
// behind it: bytes 0-4 and 5-8, signed packed.

constexpr RegisterField kDeptFields[] = {
    {"code", 0, 0, 1, kPacked, {}, 0, "department code 1-99"},
    {"price_type", 1, 0, 1, kBits, "10", 0,
     "bit 0: open price (1) or preset price (0); bit 1: unit price changed on the PC"},
    {"tax_status", 1, 1, 1, kBits, "210", 0, "0 non-taxable, 1-4 taxed at tax rate 1-4"},
    {"group", 1, 2, 1, kPacked, {}, 0, "department group 1-9, 0 for none"},
    {"minus", 1, 4, 1, kBits, "1", 0, "1: minus department (discounts), 0: plus department"},
    {"unit_price", 2, 0, 4, kPacked, {}, 0, "preset unit price in the currency's smallest unit"},
    {"high_limit", 3, 0, 4, kPacked, {}, 0, "highest amount of one entry, 0 for no limit"},
    {"name", 4, 0, 16, kText, {}, 0, "department name as printed"},
    {"x1_amount", 8, 0, 5, kSignedPacked, {}, 0, "amount of the period"},
    {"x1_quantity", 8, 5, 4, kSignedPacked, {}, 0, "quantity of the period"},
    {"x2_amount", 9, 0, 5, kSignedPacked, {}, 0, "amount of the period"},
    {"x2_quantity", 9, 5, 4, kSignedPacked, {}, 0, "quantity of the period"},
    {"x3_amount", 10, 0, 5, kSignedPacked, {}, 0, "amount of the period"},
    {"x3_quantity", 10, 5, 4, kSignedPacked, {}, 0, "quantity of the period"},
};

// open_price and single_item share byte 1 of block 1, read through bit 0 and bit 1. Block 3 has
// width 0, so name in block 4 starts right after unit_price, at byte 2 + 3 + 4 = 9.
constexpr RegisterField kPluFields[] = {
    {"code", 0, 0, 2, kPacked, {}, 0, "PLU code 1-9999"},
    {"department", 1, 0, 1, kPacked, {}, 0, "code of the PLU's department"},
    {"open_price", 1, 1, 1, kBits, "0", 0, "1: open price, 0: preset price"},
    {"single_item", 1, 1, 1, kBits, "1", 0, "1: the sale closes at once (single-item sale)"},
    {"unit_price", 2, 0, 4, kPacked, {}, 0, "unit price in the currency's smallest unit"},
    {"name", 4, 0, 16, kText, {}, 0, "PLU name as printed"},
    {"x1_amount", 8, 0, 5, kSignedPacked, {}, 0, "amount of the period"},
    {"x1_quantity", 8, 5, 4, kSignedPacked, {}, 0, "quantity of the period"},
    {"x2_amount", 9, 0, 5, kSignedPacked, {}, 0, "amount of the period"},
    {"x2_quantity", 9, 5, 4, kSignedPacked, {}, 0, "quantity of the period"},
};

// A code of two packed bytes lets SetNumber accept 0 to 9999.
constexpr RegisterField kFuncTextFields[] = {
    {"code",
     0,
     0,
     2,
     kPacked,
     {},
     0,
     "function number, four BCD digits (the sales tool reads the two bytes as one "
     "hexadecimal number)"},
    {"name", 1, 0, 12, kText, {}, 0, "the function's name as printed on receipts and reports"},
};

// in_use, included and rounding all live in byte 0, each read through its own bits. rounding uses
// bits 5 and 4, so LargestValue allows 0 to 3. rate has decimals 2, so 8% is stored as 800, within
// the 9999 its two packed bytes hold.
constexpr RegisterField kTaxFields[] = {
    {"in_use", 0, 0, 1, kBits, "0", 0,
     "1 while the rate is not zero (set by the programming tool)"},
    {"included", 0, 0, 1, kBits, "1", 0, "1: tax included in the price, 0: tax added"},
    {"rounding", 0, 0, 1, kBits, "54", 0, "0 round down, 1 round half up, 2 round up"},
    {"number", 1, 0, 1, kPacked, {}, 0, "tax rate number 1-4"},
    {"rate", 2, 0, 2, kPacked, {}, 2, "rate in percent with two decimals (stored times 100)"},
    {"name", 3, 0, 12, kText, {}, 0, "name of the rate as printed"},
};

// Blocks 2 and 3 have width 0, so name sits at byte 1 + 1 = 2 and a clerk record is 14 bytes.
constexpr RegisterField kClerkFields[] = {
    {"code", 0, 0, 1, kPacked, {}, 0, "clerk code 1-99"},
    {"training", 1, 0, 1, kBits, "0", 0, "1: training clerk (sales kept out of the totals)"},
    {"name", 4, 0, 12, kText, {}, 0, "clerk name as printed"},
};

// Twelve 24-byte text blocks make a 288-byte block, and SetText refuses any line whose codes
// exceed 24 bytes.
constexpr RegisterField kMessageFields[] = {
    {"header1", 0, 0, 24, kText, {}, 0, "receipt header line 1"},
    {"header2", 1, 0, 24, kText, {}, 0, "receipt header line 2"},
    {"header3", 2, 0, 24, kText, {}, 0, "receipt header line 3"},
    {"header4", 3, 0, 24, kText, {}, 0, "receipt header line 4"},
    {"header5", 4, 0, 24, kText, {}, 0, "receipt header line 5"},
    {"header6", 5, 0, 24, kText, {}, 0, "receipt header line 6"},
    {"footer1", 6, 0, 24, kText, {}, 0, "commercial message line 1"},
    {"footer2", 7, 0, 24, kText, {}, 0, "commercial message line 2"},
    {"footer3", 8, 0, 24, kText, {}, 0, "commercial message line 3"},
    {"footer4", 9, 0, 24, kText, {}, 0, "commercial message line 4"},
    {"footer5", 10, 0, 24, kText, {}, 0, "commercial message line 5"},
    {"footer6", 11, 0, 24, kText, {}, 0, "commercial message line 6"},
};

// Each value is one packed byte, so SetNumber bounds each at 99; the narrower ranges in the
// meanings are not enforced by the codec.
constexpr RegisterField kClockFields[] = {
    {"year", 0, 0, 1, kPacked, {}, 0, "year within the century 00-99"},
    {"month", 1, 0, 1, kPacked, {}, 0, "month 1-12"},
    {"day", 2, 0, 1, kPacked, {}, 0, "day 1-31"},
    {"weekday", 3, 0, 1, kPacked, {}, 0, "weekday, 0 Sunday to 6 Saturday"},
    {"hour", 4, 0, 1, kPacked, {}, 0, "hour 0-23"},
    {"minute", 5, 0, 1, kPacked, {}, 0, "minute 0-59"},
};

// Block 1 of mopttbl is 15 bytes that no field reads, which places amount_decimals at byte 1 + 15
// = 16.
constexpr RegisterField kOptionFields[] = {
    {"integer_quantity", 0, 0, 1, kBits, "0", 0,
     "1: quantities are whole numbers, 0: quantities in thousandths"},
    {"amount_decimals", 2, 0, 1, kPacked, {}, 0, "decimal places of amounts (0-3)"},
};

constexpr RegisterField kTransFields[] = {
    {"code",
     0,
     0,
     2,
     kPacked,
     {},
     0,
     "function number as in FuncText (the sales tool reads the two bytes as one hexadecimal "
     "number)"},
    {"x1_amount", 8, 0, 5, kSignedPacked, {}, 0, "amount of the period"},
    {"x1_count", 8, 5, 4, kSignedPacked, {}, 0, "count of the period"},
    {"x2_amount", 9, 0, 5, kSignedPacked, {}, 0, "amount of the period"},
    {"x2_count", 9, 5, 4, kSignedPacked, {}, 0, "count of the period"},
    {"x3_amount", 10, 0, 5, kSignedPacked, {}, 0, "amount of the period"},
    {"x3_count", 10, 5, 4, kSignedPacked, {}, 0, "count of the period"},
};

// Blocks 1 to 7 have width 0, so amount starts at byte 1 and count at byte 6, right after kind.
constexpr RegisterField kClerkSalesFields[] = {
    {"kind", 0, 0, 1, kPacked, {}, 0, "1 customers, 2 sales amount, 3 items"},
    {"amount", 8, 0, 5, kSignedPacked, {}, 0, "sales amount"},
    {"count", 8, 5, 4, kSignedPacked, {}, 0, "count"},
};

// Block 8 is 13 bytes: a 5-byte amount and two 4-byte counts. That puts items at offset 9 and
// makes the record 1 + 13 = 14 bytes.
constexpr RegisterField kHourlyFields[] = {
    {"hour_plus_one", 0, 0, 1, kPacked, {}, 0, "the hour plus one (1 for 0:00-0:59)"},
    {"amount", 8, 0, 5, kSignedPacked, {}, 0, "sales amount of the hour"},
    {"customers", 8, 5, 4, kSignedPacked, {}, 0, "customers of the hour"},
    {"items", 8, 9, 4, kSignedPacked, {}, 0, "items sold in the hour"},
};

using W = std::array<uint8_t, kFieldBlocks>;

// Dept's widths add up to 57 bytes, and x1_amount in block 8 sits at 1 + 5 + 4 + 4 + 16 = 30, or
// hex character 60. The three block kinds keep maxRecords 1 and no key field. The programmed files
// are listed before the sales files, and RegisterFiles returns them in that order.
constexpr FileLayout kFiles[] = {
    {"Dept", 0x01, FileKind::kRecords, FileUse::kProgrammed, 99,
     W{1, 5, 4, 4, 16, 0, 0, 0, 9, 9, 9}, kDeptFields, "code", "departments"},
    {"Plu", 0x11, FileKind::kRecords, FileUse::kProgrammed, 1000, W{2, 3, 4, 0, 16, 0, 0, 0, 9, 9},
     kPluFields, "code", "PLUs (price look-ups)"},
    {"FuncText", 0xA4, FileKind::kRecords, FileUse::kProgrammed, 40, W{2, 12}, kFuncTextFields,
     "code", "names of the function keys"},
    {"Tax", 0x31, FileKind::kRecords, FileUse::kProgrammed, 4, W{1, 1, 2, 12}, kTaxFields, "number",
     "tax rates"},
    {"Clerk", 0x51, FileKind::kRecords, FileUse::kProgrammed, 20, W{1, 1, 0, 0, 12}, kClerkFields,
     "code", "clerks"},
    {"Message",
     0x71,
     FileKind::kBlock,
     FileUse::kProgrammed,
     1,
     W{24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24},
     kMessageFields,
     {},
     "receipt header lines and commercial message lines"},
    {"mtimtbl",
     0xD0,
     FileKind::kBlock,
     FileUse::kSales,
     1,
     W{1, 1, 1, 1, 1, 1},
     kClockFields,
     {},
     "the register's clock"},
    {"mopttbl",
     0xD1,
     FileKind::kBlock,
     FileUse::kSales,
     1,
     W{1, 15, 1},
     kOptionFields,
     {},
     "machine options"},
    {"Trans", 0x21, FileKind::kRecords, FileUse::kSales, 99, W{2, 0, 0, 0, 0, 0, 0, 0, 9, 9, 9},
     kTransFields, "code", "transaction totals per function"},
    {"CsrSal", 0x52, FileKind::kRecords, FileUse::kSales, 3, W{1, 0, 0, 0, 0, 0, 0, 0, 9},
     kClerkSalesFields, "kind", "sales of one clerk; one part per clerk record"},
    {"Hourly", 0x61, FileKind::kRecords, FileUse::kSales, 24, W{1, 0, 0, 0, 0, 0, 0, 0, 13},
     kHourlyFields, "hour_plus_one", "hourly totals"},
};

}  // namespace

// Passing kFieldBlocks sums all sixteen widths, for example 57 for Dept and 14 for Hourly.
int FileLayout::RecordSize() const {
  return BlockPosition(kFieldBlocks);
}

// A block of 0 or below gives 0. A block above 15 stops after the last width, so the loop never
// indexes past widths.
int FileLayout::BlockPosition(int block) const {
  int position = 0;
  for (int b = 0; b < block && b < kFieldBlocks; ++b)
    position += widths[static_cast<std::size_t>(b)];
  return position;
}

// A linear search for an exact name, where the first match wins. For nullptr, SetNumber and
// SetText return an error text and Number returns 0.
const RegisterField* FileLayout::Field(std::string_view fieldName) const {
  for (const RegisterField& field : fields) {
    if (field.name == fieldName)
      return &field;
  }
  return nullptr;
}

// Three chars hold two digits and the terminator, which is enough for any uint8_t; Plu's 0x11
// gives "11".
std::string FileLayout::CodeText() const {
  char text[3];
  std::snprintf(text, sizeof text, "%02X", code);
  return text;
}

std::span<const FileLayout> RegisterFiles() {
  return kFiles;
}

// Register files are searched before logo files, so a name in both tables would find the register
// file. No name in the two tables repeats.
const FileLayout* FindFile(std::string_view name) {
  for (const FileLayout& file : kFiles) {
    if (file.name == name)
      return &file;
  }
  for (const FileLayout& file : LogoFiles()) {
    if (file.name == name)
      return &file;
  }
  return nullptr;
}

}  // namespace register_model
