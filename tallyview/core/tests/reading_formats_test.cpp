// The formats of a reading: the clock record and the texts it gives, the
// number formats, the record reading of a data set, and the CSV text fields.
#include <gtest/gtest.h>

#include <array>

#include "data/testing/sales_day_sets.h"
#include "platform/testing/temp_dir.h"
#include "tallyview/core/clock_record.h"
#include "tallyview/core/csv_fields.h"
#include "tallyview/core/data_set_reader.h"
#include "tallyview/core/dept_names.h"
#include "tallyview/core/sales_numbers.h"
#include "tallyview/core/tests/sales_fixture.h"

namespace tallyview {
namespace {

using testing::Stored;
using testing_support::TempDir;

// The record's six two-digit fields are year, month, day, weekday, hour and minute, in that order,
// so "051214030905" gives {5, 12, 14, 3, 9, 5}. The stamp puts "20" before the year and drops the
// weekday. The date and time texts show the day, hour and minute without leading zeros.
TEST(ClockRecord, NamesTheReadingAndGivesItsDateAndTime) {
  const TempDir folder;
  folder.Write("mtimtbl.dat", "051214030905\r\n");
  const std::optional<ClockRecord> clock = ReadRegisterClock(folder.path());
  ASSERT_TRUE(clock.has_value());
  EXPECT_EQ(*clock, (ClockRecord{5, 12, 14, 3, 9, 5}));
  EXPECT_EQ(ReadingStamp(*clock), "200512140905");
  EXPECT_EQ(ReadingDateText(*clock), Stored("2005年12月14日(水)"));
  EXPECT_EQ(ReadingTimeText(*clock), Stored("9時5分"));

  // A weekday of 7 leaves the brackets of the date text empty. A weekday of -1 gives no name at
  // all, while 0 names the first day.
  EXPECT_EQ(ReadingDateText({24, 3, 1, 7, 0, 0}), Stored("2024年3月1日()"));
  EXPECT_EQ(WeekdayText(0), Stored("日"));
  EXPECT_EQ(WeekdayText(-1), "");
}

TEST(ClockRecord, IsNotReadFromAMissingOrShortFile) {
  const TempDir folder;
  EXPECT_FALSE(ReadRegisterClock(folder.path()).has_value());
  folder.Write("mtimtbl.dat", "");
  EXPECT_FALSE(ReadRegisterClock(folder.path()).has_value());
  // The first line holds only five two-digit fields, too few for a record. The whole record on the
  // line after it is never used.
  folder.Write("mtimtbl.dat", "0512140309\r\n051214030905");
  EXPECT_FALSE(ReadRegisterClock(folder.path()).has_value()) << "only the first line counts";
}

// The options are read only when the record holds at least seventeen bytes. The flag comes from
// the first byte and the number from the seventeenth, and any bytes after that are ignored.
TEST(SalesNumbers, AreReadFromAWholeOptionRecordOnly) {
  const TempDir folder;
  EXPECT_FALSE(ReadMachineOptions(folder.path()).has_value());
  folder.Write("mopttbl.dat", "");
  EXPECT_FALSE(ReadMachineOptions(folder.path()).has_value());
  folder.Write("mopttbl.dat", "01000000000000000000000000000000");  // 16 bytes
  EXPECT_FALSE(ReadMachineOptions(folder.path()).has_value());

  // "03" gives true and "FE" gives false, so the flag is not simply whether the first byte is
  // non-zero.
  folder.Write("mopttbl.dat", "0300000000000000000000000000000002\r\n");
  EXPECT_EQ(ReadMachineOptions(folder.path()), (SalesNumbers{true, 2}));
  folder.Write("mopttbl.dat", "FE0000000000000000000000000000000300");
  EXPECT_EQ(ReadMachineOptions(folder.path()), (SalesNumbers{false, 3}));
}

// The data file is hex text with two characters per byte, so "011234" is the record 01 12 34. The
// tail "0399" holds only two of three bytes and is dropped, which leaves two records.
TEST(RecordReading, SplitsTheDataFileByTheLayoutsWidths) {
  const TempDir folder;
  // Widths 1 and 2: records of three bytes; the last record is cut short.
  folder.Write("Set.fds", "0100006400000001010102");
  folder.Write("Set.dat",
               "011234"
               "02567D"
               "0399");
  const std::optional<DataSetRecords> records = DataSetRecords::Open("Set", folder.path());
  ASSERT_TRUE(records.has_value());
  EXPECT_EQ(records->layout().recordSize, 3);
  // The offset 2 is where field 1 starts, byte 1 after the one-byte field 0, plus the 1 given as
  // the second argument. A field the layout lacks gives the record size.
  EXPECT_EQ(records->layout().FieldOffset(1, 1), 2);
  EXPECT_EQ(records->layout().FieldOffset(99, 0), 3);
  ASSERT_EQ(records->size(), 2u);
  EXPECT_EQ(records->Record(0).Pack(0, 0, 1), 1);
  // Pack reads the bytes as packed decimal, two digits per byte, so 12 34 gives 1234. PSign reads
  // the last nibble as the sign, so 56 7D gives -567, while Text returns the same bytes as hex.
  EXPECT_EQ(records->Record(0).Pack(1, 0, 2), 1234);
  EXPECT_EQ(records->Record(1).PSign(1, 0, 2), -567);
  EXPECT_EQ(records->Record(1).Text(1, 0, 2), "567D");
  // Beyond the last record: blanks.
  EXPECT_EQ(records->Record(2).hex(), "");
  EXPECT_EQ(records->Record(2).PSign(1, 0, 2), 0);
  EXPECT_EQ(records->Record(2).Text(1, 0, 2), "");
}

// A header whose widths are zero, a header cut short and a header of one byte all open with no
// records. Without the .fds file the set still opens empty; only a missing .dat makes Open fail.
TEST(RecordReading, ALayoutWithoutWidthsGivesNoRecords) {
  const TempDir folder;
  folder.Write("Set.dat", "0102030405");
  for (const char* header : {"0100006400000001010000", "01000064000000010100", "D0"}) {
    SCOPED_TRACE(header);
    folder.Write("Set.fds", header);
    const std::optional<DataSetRecords> records = DataSetRecords::Open("Set", folder.path());
    ASSERT_TRUE(records.has_value());
    EXPECT_EQ(records->size(), 0u);
  }
  std::filesystem::remove(folder / "Set.fds");
  ASSERT_TRUE(DataSetRecords::Open("Set", folder.path()).has_value());
  EXPECT_EQ(DataSetRecords::Open("Set", folder.path())->size(), 0u);
  std::filesystem::remove(folder / "Set.dat");
  EXPECT_FALSE(DataSetRecords::Open("Set", folder.path()).has_value());
}

TEST(RecordReading, ReadsTheCodeOfAFunctionAsASigned16BitHexNumber) {
  const TempDir folder;
  folder.Write("F.fds", "A4000028000000010102");
  // Each record is two bytes, written as four hex characters.
  folder.Write("F.dat",
               "0043"
               "8000"
               "FFFF"
               "  12");
  const std::optional<DataSetRecords> records = DataSetRecords::Open("F", folder.path());
  ASSERT_EQ(records->size(), 4u);
  EXPECT_EQ(records->Record(0).SignedHex16(0, 0), 67);
  // SignedHex16 takes the four hex characters as a 16-bit two's-complement value: 0x0043 is 67,
  // 0x8000 is -32768 and 0xFFFF is -1. Characters that are not hex, as in "  12", read as 0.
  EXPECT_EQ(records->Record(1).SignedHex16(0, 0), -32768);
  EXPECT_EQ(records->Record(2).SignedHex16(0, 0), -1);
  EXPECT_EQ(records->Record(3).SignedHex16(0, 0), 0);
}

// Each pair of hex characters is one byte. A text is quoted only from two bytes on, and a single
// byte gives an empty field. Every quote inside is doubled and trailing blanks are kept, so the
// bytes of "A" in quotes followed by two blanks become """A""  ".
TEST(CsvFields, RegisterTextsAreQuotedWithTheirQuotesDoubled) {
  EXPECT_EQ(EcrTextToCsv(""), "");
  EXPECT_EQ(EcrTextToCsv("41"), "") << "a text of one byte";
  EXPECT_EQ(EcrTextToCsv("4142"), "\"AB\"");
  EXPECT_EQ(EcrTextToCsv("2241222020"), "\"\"\"A\"\"  \"") << "blanks stay";
  EXPECT_EQ(EcrTextToCsv("2222"), "\"\"\"\"\"\"");
  EXPECT_EQ(EcrTextToCsv("8CBB8BE0"), Stored("\"現金\""));
}

TEST(CsvFields, GetQuotedCsvFieldSplitsAtCommasOutsideQuotes) {
  // Fields are counted from 1. Blanks outside quotes are trimmed, so " 12 " gives "12", and the
  // blanks after field 2's closing quote are dropped. A quoted field keeps its quotes and doubled
  // quotes as written.
  const std::string line = R"( 12 ,"a, ""b"""  ,-3.5)";
  EXPECT_EQ(GetQuotedCsvField(1, line), "12");
  EXPECT_EQ(GetQuotedCsvField(2, line), "\"a, \"\"b\"\"\"");
  EXPECT_EQ(GetQuotedCsvField(3, line), "-3.5");
  EXPECT_EQ(GetQuotedCsvField(4, line), "");

  EXPECT_EQ(GetQuotedCsvField(1, ""), "");
  EXPECT_EQ(GetQuotedCsvField(2, "a,"), "");
  EXPECT_EQ(GetQuotedCsvField(3, "a,,c"), "c");
  EXPECT_EQ(GetQuotedCsvField(2, R"("open,quote)"), "") << "an unclosed quote takes the line";
  EXPECT_EQ(GetQuotedCsvField(1, R"("open,quote)"), R"("open,quote)");
  // A closing quote followed by another character ends nothing but goes on.
  EXPECT_EQ(GetQuotedCsvField(1, R"("ab"c,d)"), R"("ab"c)");
  EXPECT_EQ(GetQuotedCsvField(2, R"("ab"c,d)"), "d");
  // In "x"" the doubled quote does not close the field, so the quote stays open to the end of the
  // line and there is no second field.
  EXPECT_EQ(GetQuotedCsvField(2, R"("x"")"), "");

  // Read in one pass, the fields are the same.
  for (const std::string_view each :
       {std::string_view(line), std::string_view("a,"), std::string_view("a,,c"),
        std::string_view(R"("open,quote)"), std::string_view(R"("ab"c,d)"),
        std::string_view(R"("x"")"), std::string_view("")}) {
    // The array has room for five fields. Fields past the end of the line stay empty, just as
    // GetQuotedCsvField returns "" for them.
    std::array<std::string_view, 5> fields;
    QuotedCsvFields(each, fields);
    for (int n = 1; n <= 5; ++n)
      EXPECT_EQ(fields[n - 1], GetQuotedCsvField(n, each)) << each << " field " << n;
  }
}

// Whatever the list held is dropped first. With no data set, or one without records, the list
// holds a single entry of one quote character. Otherwise it holds one quoted, blank-padded name
// per record, and the record count is returned.
TEST(DeptNames, HoldOneQuotedNamePerDepartmentRecord) {
  const TempDir folder;
  std::vector<std::string> names{"old", "older"};
  EXPECT_FALSE(LoadDeptNames(names, folder.path()).has_value());
  EXPECT_EQ(names, std::vector<std::string>{"\""});

  const register_data::DataSet empty = register_data::MakeDataSet("Dept", {});
  empty.WriteHex(folder.path());
  EXPECT_EQ(LoadDeptNames(names, folder.path()), 0u);
  EXPECT_EQ(names, std::vector<std::string>{"\""});

  register_data::SetNamed(testing::SampleReading(), "Dept").WriteHex(folder.path());
  EXPECT_EQ(LoadDeptNames(names, folder.path()), 2u);
  EXPECT_EQ(names, (std::vector<std::string>{Stored("\"食品            \""),
                                             Stored("\"値引            \"")}));
}

}  // namespace
}  // namespace tallyview
