/*
 * Checks the register model that the tools share. Every layout's fields fit their blocks without
 * overlap and sit where the sales tool reads them. Headers are checked as hex. RecordText encodes
 * numbers and texts into a record and refuses what a field cannot hold, leaving the record
 * unchanged. CSV initial tables are parsed into records, with errors that name the line and the
 * field. Stored decimal numbers are scaled to integers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/model/initial_values.h"
#include "data/model/layout_headers.h"
#include "data/model/record_text.h"
#include "data/model/register_files.h"
#include "platform/cp932.h"

namespace register_model {
namespace {

// RecordText keeps text in code page 932, so expected texts are converted before comparing;
// value() throws if the conversion fails.
std::string Cp932(std::string_view utf8) {
  return platform::Utf8ToCp932(utf8).value();
}

TEST(RegisterFiles, EveryFieldLiesInsideItsBlockWithoutOverlap) {
  for (const FileLayout& file : RegisterFiles()) {
    SCOPED_TRACE(std::string(file.name));
    // A field's byte position comes from Position, and fields are checked against every earlier
    // field of the same file.
    std::set<std::pair<int, int>> usedBits;  // (byte, bit)
    std::set<int> bitBytes;                  // bytes that hold bit fields
    std::set<int> usedBytes;                 // bytes of numbers and texts
    for (const RegisterField& field : file.fields) {
      SCOPED_TRACE(std::string(field.name));
      ASSERT_GE(field.block, 0);
      ASSERT_LT(field.block, kFieldBlocks);
      EXPECT_LE(field.offset + field.length, file.widths[static_cast<std::size_t>(field.block)]);
      const int position = file.Position(field);
      // The bits string lists bit numbers as the characters '0' to '7'; for example, "1" is bit 1
      // of the byte.
      if (field.codec == Codec::kBits) {
        ASSERT_FALSE(field.bits.empty());
        for (const char bit : field.bits) {
          ASSERT_TRUE(bit >= '0' && bit <= '7');
          EXPECT_TRUE(usedBits.insert({position, bit - '0'}).second) << "bit used twice";
        }
        // Several bit fields may share a byte as long as each bit is used once, but no number or
        // text may cover that byte.
        bitBytes.insert(position);
        EXPECT_FALSE(usedBytes.contains(position)) << "bits inside a number or text";
      } else {
        // Every byte a number or text spans must be free of other numbers and texts and of bit
        // fields.
        for (int byte = position; byte < position + field.length; ++byte) {
          EXPECT_TRUE(usedBytes.insert(byte).second) << "byte " << byte << " used twice";
          EXPECT_FALSE(bitBytes.contains(byte)) << "a number or text over bits";
        }
      }
    }
    if (!file.keyField.empty()) {
      EXPECT_NE(file.Field(file.keyField), nullptr);
    }
    // FindFile must return the very object in RegisterFiles, not a copy.
    EXPECT_EQ(FindFile(file.name), &file);
  }
}

// The sales tool reads the register's files at fixed places; the model must
// keep its blocks there.
TEST(RegisterFiles, KeepTheFieldsTheSalesToolReadsWhereItReadsThem) {
  struct Expected {
    std::string_view file, field;
    int block, offset, length;
    Codec codec;
    std::string_view bits;
  };
  // Each entry gives block, offset, byte length, codec and bits, in that order; the bits string is
  // empty for fields that are not bit fields.
  const Expected expected[] = {
      {"Dept", "code", 0, 0, 1, Codec::kPacked, {}},
      {"Dept", "name", 4, 0, 16, Codec::kText, {}},
      {"Dept", "minus", 1, 4, 1, Codec::kBits, "1"},
      {"Dept", "x1_amount", 8, 0, 5, Codec::kSignedPacked, {}},
      {"Dept", "x1_quantity", 8, 5, 4, Codec::kSignedPacked, {}},
      {"Dept", "x2_amount", 9, 0, 5, Codec::kSignedPacked, {}},
      {"Dept", "x3_quantity", 10, 5, 4, Codec::kSignedPacked, {}},
      {"Plu", "code", 0, 0, 2, Codec::kPacked, {}},
      {"Plu", "department", 1, 0, 1, Codec::kPacked, {}},
      {"Plu", "name", 4, 0, 16, Codec::kText, {}},
      {"Plu", "x1_amount", 8, 0, 5, Codec::kSignedPacked, {}},
      {"Plu", "x2_quantity", 9, 5, 4, Codec::kSignedPacked, {}},
      {"FuncText", "code", 0, 0, 2, Codec::kPacked, {}},
      {"FuncText", "name", 1, 0, 12, Codec::kText, {}},
      {"Trans", "code", 0, 0, 2, Codec::kPacked, {}},
      {"Trans", "x3_count", 10, 5, 4, Codec::kSignedPacked, {}},
      {"Clerk", "code", 0, 0, 1, Codec::kPacked, {}},
      {"Clerk", "name", 4, 0, 12, Codec::kText, {}},
      {"CsrSal", "amount", 8, 0, 5, Codec::kSignedPacked, {}},
      {"CsrSal", "count", 8, 5, 4, Codec::kSignedPacked, {}},
      {"Hourly", "hour_plus_one", 0, 0, 1, Codec::kPacked, {}},
      {"Hourly", "customers", 8, 5, 4, Codec::kSignedPacked, {}},
      {"Hourly", "items", 8, 9, 4, Codec::kSignedPacked, {}},
      {"mtimtbl", "minute", 5, 0, 1, Codec::kPacked, {}},
      {"mopttbl", "integer_quantity", 0, 0, 1, Codec::kBits, "0"},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(std::string(e.file) + "." + std::string(e.field));
    const FileLayout* file = FindFile(e.file);
    ASSERT_NE(file, nullptr);
    const RegisterField* field = file->Field(e.field);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->block, e.block);
    EXPECT_EQ(field->offset, e.offset);
    EXPECT_EQ(field->length, e.length);
    EXPECT_EQ(field->codec, e.codec);
    EXPECT_EQ(field->bits, e.bits);
  }
  // Byte 16 of the options holds the amount decimals, bytes 0-5 of the clock its values.
  const FileLayout& options = *FindFile("mopttbl");
  // Both this position and the clock's size are given as whole-record byte counts.
  EXPECT_EQ(options.Position(*options.Field("amount_decimals")), 16);
  EXPECT_EQ(FindFile("mtimtbl")->RecordSize(), 6);
  // The tax rate's flag byte is the record's first byte.
  const FileLayout& tax = *FindFile("Tax");
  EXPECT_EQ(tax.Position(*tax.Field("in_use")), 0);
}

TEST(LayoutHeaders, RecordFilesCarryTheirWidthsAndMemoryAreasOnlyInTheOptionHeader) {
  EXPECT_EQ(RegisterHeaderHex(*FindFile("Dept")),
            "010000630000000101"
            "0105040410000000090909"
            "0000000000");
  // The extra arguments pick one part of a multipart set; the header changes with them.
  EXPECT_EQ(RegisterHeaderHex(*FindFile("CsrSal"), 1, 3),
            "520000030000000103"
            "01000000000000000900000000000000");
  const FileLayout& message = *FindFile("Message");
  // For this file the register header stops after its first nine bytes, and only the option header
  // goes on with more bytes.
  EXPECT_EQ(RegisterHeaderHex(message), "007100010000000101");
  EXPECT_EQ(OptionHeaderHex(message),
            "007100010000000101"
            "181818181818181818181818"
            "00000000");
}

TEST(RecordText, BlankRecordHoldsZerosAndRegisterBlanks) {
  const RecordText record(*FindFile("Clerk"));
  // Numbers are zero and texts hold spaces (0x20). The Clerk record has 2 bytes of numbers and
  // bits, then a 12-byte name.
  EXPECT_EQ(record.hex(),
            "0000"
            "202020202020202020202020");
}

TEST(RecordText, NumbersRoundTripAndRefuseWhatTheirFieldCannotHold) {
  RecordText dept(*FindFile("Dept"));
  // SetNumber returns nullopt on success and a message on failure.
  EXPECT_EQ(dept.SetNumber("code", 99), std::nullopt);
  EXPECT_EQ(dept.SetNumber("price_type", 3), std::nullopt);
  EXPECT_EQ(dept.SetNumber("minus", 1), std::nullopt);
  EXPECT_EQ(dept.SetNumber("x1_amount", -123456789), std::nullopt);
  EXPECT_EQ(dept.Number("code"), 99);
  EXPECT_EQ(dept.Number("price_type"), 3);
  EXPECT_EQ(dept.Number("minus"), 1);
  EXPECT_EQ(dept.Number("x1_amount"), -123456789);
  // The 02 at byte 5 is the minus flag: bit 1 of that byte, value 2.
  EXPECT_EQ(dept.hex().substr(0, 12), "990300000002");

  const std::string before = dept.hex();
  struct Bad {
    std::string_view field;
    int64_t value;
  };
  // Values that do not fit: 100 needs three digits in one packed byte, -1 is negative, and
  // x1_amount takes at most 9 digits (-123456789 fits, 1000000000 does not). 2147483648 is one
  // past the largest 32-bit int. A text field and an unknown name fail too.
  for (const Bad bad : {Bad{"code", 100}, Bad{"code", -1}, Bad{"price_type", 4},
                        Bad{"tax_status", 8}, Bad{"x1_amount", 1000000000},
                        Bad{"unit_price", 2147483648}, Bad{"name", 1}, Bad{"nothing", 0}}) {
    SCOPED_TRACE(std::string(bad.field));
    const std::optional<std::string> problem = dept.SetNumber(bad.field, bad.value);
    ASSERT_TRUE(problem.has_value());
    // Each failure message must name the field it refused.
    EXPECT_NE(problem->find(bad.field), std::string::npos) << *problem;
  }
  // None of the failed sets changed any byte of the record.
  EXPECT_EQ(dept.hex(), before);
}

TEST(RecordText, TextsBecomeRegisterCodesAndMustFitTheirField) {
  RecordText clerk(*FindFile("Clerk"));
  EXPECT_EQ(clerk.SetText("name", Cp932("A~")), std::nullopt);  // the PC tilde is register 02
  EXPECT_EQ(clerk.hex().substr(4), "410220202020202020202020");
  // Text reads back padded with spaces to the full 12 bytes.
  EXPECT_EQ(clerk.Text("name"), Cp932("A~          "));
  // Six double-byte characters are exactly 12 bytes; adding '!' makes 13, which is refused, and
  // the earlier text stays.
  EXPECT_EQ(clerk.SetText("name", Cp932("店長さんです")), std::nullopt);  // 12 bytes
  const std::optional<std::string> tooLong = clerk.SetText("name", Cp932("店長さんです!"));
  ASSERT_TRUE(tooLong.has_value());
  EXPECT_NE(tooLong->find("Clerk.name"), std::string::npos);
  EXPECT_EQ(clerk.Text("name"), Cp932("店長さんです"));
  // SetText on a number field is refused.
  EXPECT_TRUE(clerk.SetText("code", "1").has_value());
}

TEST(InitialValues, ParsesRecordsAndBlocks) {
  // Lines starting with '#' and blank lines are skipped, and CRLF line ends are accepted. A quoted
  // cell keeps its commas and spaces.
  const auto tax = ParseInitialTable(*FindFile("Tax"),
                                     "# rates\n"
                                     "number,name,rate,in_use\n"
                                     "\n"
                                     "1,\" 標準, 税率\",10.00,1\r\n"
                                     "2,軽減税率,8,1\n",
                                     "Tax.csv");
  ASSERT_TRUE(tax.table) << tax.error;
  ASSERT_EQ(tax.table->records.size(), 2u);
  // The rate keeps two decimals, so 10.00 is stored as 1000 and 8 as 800.
  EXPECT_EQ(tax.table->records[0].Number("rate"), 1000);
  EXPECT_EQ(tax.table->records[0].Text("name"), Cp932(" 標準, 税率 "));
  EXPECT_EQ(tax.table->records[1].Number("rate"), 800);
  // 2 records of 16 bytes, as hex at 2 characters per byte, give 64 characters.
  EXPECT_EQ(ToDataSetText(*tax.table).data.size(), 2u * 2 * 16);

  const auto message =
      ParseInitialTable(*FindFile("Message"),
                        "field,value\nheader1,\"  \"\"ようこそ\"\"\"\nfooter6,x\n", "Message.csv");
  ASSERT_TRUE(message.table) << message.error;
  ASSERT_EQ(message.table->records.size(), 1u);
  // The quoted text is 2 + 1 + 8 + 1 = 12 bytes in CP932; 12 spaces pad it to the 24-byte field.
  EXPECT_EQ(message.table->records[0].Text("header1"),
            Cp932("  \"ようこそ\"") + std::string(12, ' '));
  EXPECT_EQ(ToDataSetText(*message.table).data.size(), 2u * 288);
}

TEST(InitialValues, ErrorsNameTheSourceLineAndField) {
  struct Case {
    std::string_view file, table, expected;
  };
  const Case cases[] = {
      {"Tax", "number,colour\n1,red\n", "Tax.csv line 1, field colour: the file has no such field"},
      {"Tax", "number,rate\n1,8.005\n", "Tax.csv line 2, field rate"},
      {"Tax", "number,rate\n1,abc\n", "Tax.csv line 2, field rate"},
      {"Tax", "number,rate\n1\n", "Tax.csv line 2: expected 2 cells"},
      {"Tax", "number\n2\n1\n", "Tax.csv line 3, field number: records must stand in ascending"},
      {"Tax", "number\n1\n1\n", "Tax.csv line 3, field number"},
      {"Tax", "number\n1\n2\n3\n4\n5\n", "more records than the file holds (4)"},
      {"Tax", "number,name\n1,\"open\n", "Tax.csv line 2: expected 2 cells"},
      {"Tax", "# nothing\n", "Tax.csv line 1: the table has no header line"},
      {"Clerk", "code,name\n1,とても長い担当者の名前\n", "line 2, field name: Clerk.name holds 12"},
      {"Message", "header1,x\n", "expected \"field,value\""},
      {"Message", "field,value\nheader9,x\n", "field header9: the file has no such field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table));
    // Every case passes "Tax.csv" as the source name, which only labels the messages, whatever the
    // layout.
    const auto result = ParseInitialTable(*FindFile(c.file), c.table, "Tax.csv");
    EXPECT_FALSE(result.table.has_value());
    EXPECT_NE(result.error.find(c.expected), std::string::npos) << result.error;
  }
}

TEST(InitialValues, StoredNumbers) {
  // The second argument is the number of decimals, and the result is scaled by ten to that power:
  // -2.5 with 1 gives -25, and .5 with 2 gives 50. Empty text is 0.
  EXPECT_EQ(ParseStoredNumber("", 2), 0);
  EXPECT_EQ(ParseStoredNumber("7", 0), 7);
  EXPECT_EQ(ParseStoredNumber("-2.5", 1), -25);
  EXPECT_EQ(ParseStoredNumber(".5", 2), 50);
  // More decimals than allowed, a thousands separator, a lone sign and a value beyond 64 bits give
  // nullopt.
  EXPECT_EQ(ParseStoredNumber("1.5", 0), std::nullopt);
  EXPECT_EQ(ParseStoredNumber("1,000", 0), std::nullopt);
  EXPECT_EQ(ParseStoredNumber("-", 0), std::nullopt);
  EXPECT_EQ(ParseStoredNumber("99999999999999999999", 0), std::nullopt);
}

}  // namespace
}  // namespace register_model
