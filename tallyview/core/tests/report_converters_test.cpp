// The report converters on the sample reading: every report file's bytes, and
// what a converter does when its data sets are missing or short.
#include "tallyview/core/report_converters.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/testing/sales_day_sets.h"
#include "tallyview/core/tests/sales_fixture.h"

namespace tallyview {
namespace {

namespace fs = std::filesystem;
using register_data::MakeDataSet;
using register_data::MakeRecord;
using testing::SampleReading;
using testing::Stored;

// Each test gets its own application folder from SalesTest. The converters read their data sets
// from its TEMP folder and write reports into its READ folder.
class ReportConvertersTest : public testing::SalesTest {
 protected:
  // reading_ is initialized before the constructor body runs, so the folder can be made here. A
  // converter writes nothing once READ is gone, as the last test shows.
  ReportConvertersTest() { fs::create_directories(reading_); }

  // SalesNumbers{false, 2} is the same kind of value ReadMachineOptions returns. These tests fix
  // it rather than read it from TEMP.
  ReportConverters Converters() const {
    return ReportConverters(app_.path() / "TEMP", reading_, session_.catalogue(),
                            SalesNumbers{false, 2});
  }
  std::string Report(std::string_view name) const { return Read("READ/" + std::string(name)); }

  const fs::path reading_ = app_.path() / "READ";
};

// The sample gives three transaction files, one per part, each with the same rows. A row holds a
// quoted function name, the register text with doubled quotes and its blanks, a count, and an
// amount with two decimals. A record without text prints an empty field, as in the "NULL" row.
TEST_F(ReportConvertersTest, WriteTheTransactionReport) {
  Fetched(SampleReading());
  EXPECT_TRUE(Converters().ConvertTransReport());
  EXPECT_EQ(Report("TransX1.csv"), Stored("\"現金売上\",\"現金        \",7,12345.67\n"
                                          "\"値引き小計\",\"値引き 小計\",-2,-3.00\n"
                                          "\"特別\",\"say \"\"hi\"\"    \",1,0.01\n"
                                          "\"NULL\",,0,0.00\n"));
  // Only counts and amounts differ between parts. The amount -0.05 shows that a negative amount
  // below one keeps its sign and its leading zero.
  EXPECT_EQ(Report("TransX2.csv"), Stored("\"現金売上\",\"現金        \",70,-0.05\n"
                                          "\"値引き小計\",\"値引き 小計\",0,0.00\n"
                                          "\"特別\",\"say \"\"hi\"\"    \",0,0.00\n"
                                          "\"NULL\",,0,0.00\n"));
  EXPECT_EQ(Report("TransX3.csv"), Stored("\"現金売上\",\"現金        \",0,1.00\n"
                                          "\"値引き小計\",\"値引き 小計\",0,0.00\n"
                                          "\"特別\",\"say \"\"hi\"\"    \",0,0.00\n"
                                          "\"NULL\",,0,0.00\n"));
}

// ConvertPluReport fills deptNames, which ends with two entries, one per department record. Its
// department column is taken from Dept.dat.
TEST_F(ReportConvertersTest, WriteTheDepartmentPluClerkAndHourlyReports) {
  Fetched(SampleReading());
  ReportConverters converters = Converters();
  std::vector<std::string> deptNames;
  EXPECT_TRUE(converters.ConvertDeptReport());
  EXPECT_TRUE(converters.ConvertPluReport(deptNames));
  EXPECT_TRUE(converters.ConvertClerkReport());
  EXPECT_TRUE(converters.ConvertHourlyReport());

  // Quantities print with three decimals and amounts with two. The last field is the department's
  // sign text, "＋部門" or "－部門".
  EXPECT_EQ(Report("DeptX1.csv"),
            Stored("1,\"食品            \",1.500,123.45,82.30,\" ＋部門\"\n"
                   "9,\"値引            \",-2.000,-5.00,-2.50,\" －部門\"\n"));
  EXPECT_EQ(Report("DeptX2.csv"), Stored("1,\"食品            \",0.003,0.10,33.33,\" ＋部門\"\n"
                                         "9,\"値引            \",0.005,0.00,0.00,\" －部門\"\n"));
  EXPECT_EQ(Report("DeptX3.csv"), Stored("1,\"食品            \",0.000,1.00,0.00,\" ＋部門\"\n"
                                         "9,\"値引            \",0.000,0.00,0.00,\" －部門\"\n"));
  // Department 0 and a department beyond the records have no name.
  EXPECT_EQ(Report("PluX1.csv"),
            Stored("101,\"おにぎり        \",2.000,300.00,\"食品            \"\n"
                   "9999,\"\"\"A\"\"             \",0.000,0.00,\n"
                   "7,\"X               \",0.000,0.00,\n"));
  EXPECT_EQ(Report("PluX2.csv"),
            Stored("101,\"おにぎり        \",-0.001,-1.50,\"食品            \"\n"
                   "9999,\"\"\"A\"\"             \",0.000,0.00,\n"
                   "7,\"X               \",0.000,0.00,\n"));
  // The second clerk's part holds one record: the others read as zero.
  EXPECT_EQ(Report("ClerkX1.csv"), Stored("1,\"店長        \",120,40,987.65\n"
                                          "12,\"山田        \",0,3,0.00\n"));
  // Each hourly row starts with its hour as hh:mm. A record of zeros prints as 00:00 with zero
  // counts.
  EXPECT_EQ(Report("HourlyX1.csv"), Stored("09:00,12,30,45.60\n00:00,0,0,0.00\n"));
  EXPECT_EQ(deptNames.size(), 2u);
}

// Every converter still reports success when its data file holds no records, and each report it
// writes is empty.
TEST_F(ReportConvertersTest, AnEmptyDataFileGivesEmptyReports) {
  for (const char* name : {"Trans", "Dept", "Plu", "Clerk", "Hourly"})
    MakeDataSet(name, {}).WriteHex(app_.path() / "TEMP");
  ReportConverters converters = Converters();
  std::vector<std::string> deptNames;
  EXPECT_TRUE(converters.ConvertTransReport());
  EXPECT_TRUE(converters.ConvertDeptReport());
  EXPECT_TRUE(converters.ConvertPluReport(deptNames));
  EXPECT_TRUE(converters.ConvertClerkReport());
  EXPECT_TRUE(converters.ConvertHourlyReport());
  for (const char* name :
       {"TransX1.csv", "TransX3.csv", "DeptX2.csv", "PluX2.csv", "ClerkX1.csv", "HourlyX1.csv"})
    EXPECT_EQ(Report(name), "") << name;
}

// Only Trans.dat is written here, so TEMP has no FuncText.dat. Code 44 still gets its name from
// the converter's fixed names, and the conversion succeeds.
TEST_F(ReportConvertersTest, FixedFunctionNamesNeedNoFuncText) {
  const auto record = MakeRecord("Trans", {{"code", 44}});
  MakeDataSet("Trans", {&record, 1}).WriteHex(app_.path() / "TEMP");
  EXPECT_TRUE(Converters().ConvertTransReport());
  EXPECT_EQ(Report("TransX1.csv"), Stored("\"NULL\",\"％１ 小計\",0,0.00\n"));
}

// Each case removes one TEMP file after a full fetch and writes "old" into every report. After all
// five converters run, the listed files are gone and every other report has been rewritten.
// Removing Dept.dat takes the PLU reports with it.
TEST_F(ReportConvertersTest, AFailingConverterRemovesItsOwnFilesOnly) {
  struct Case {
    const char* missing;  // the file of TEMP/ taken away
    std::vector<std::string> removed;
  };
  const Case cases[] = {
      {"FuncText.dat", {"TransX1.csv", "TransX2.csv", "TransX3.csv"}},
      {"Trans.dat", {"TransX1.csv", "TransX2.csv", "TransX3.csv"}},
      {"Dept.dat", {"DeptX1.csv", "DeptX2.csv", "DeptX3.csv", "PluX1.csv", "PluX2.csv"}},
      {"CsrSal.002", {"ClerkX1.csv"}},  // fewer parts than clerks
      {"Hourly.dat", {"HourlyX1.csv"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    // The data is fetched again each round, because the previous case removed a file from TEMP.
    Fetched(SampleReading());
    fs::remove(app_.path() / "TEMP" / c.missing);
    // Files of an earlier conversion.
    for (const char* name :
         {"TransX1.csv", "TransX2.csv", "TransX3.csv", "DeptX1.csv", "DeptX2.csv", "DeptX3.csv",
          "PluX1.csv", "PluX2.csv", "ClerkX1.csv", "HourlyX1.csv"})
      app_.WriteRaw("READ/" + std::string(name), "old");
    ReportConverters converters = Converters();
    std::vector<std::string> deptNames;
    // The return values are not checked here; the case tests only the files left in READ.
    converters.ConvertTransReport();
    converters.ConvertDeptReport();
    converters.ConvertPluReport(deptNames);
    converters.ConvertClerkReport();
    converters.ConvertHourlyReport();
    for (const char* name :
         {"TransX1.csv", "TransX2.csv", "TransX3.csv", "DeptX1.csv", "DeptX2.csv", "DeptX3.csv",
          "PluX1.csv", "PluX2.csv", "ClerkX1.csv", "HourlyX1.csv"}) {
      const bool removed = std::find(c.removed.begin(), c.removed.end(), name) != c.removed.end();
      EXPECT_EQ(Exists("READ/" + std::string(name)), !removed) << name;
      if (!removed) {
        EXPECT_NE(Report(name), "old") << name;
      }
    }
  }
}

// Without FuncText.dat, a function whose name would come from that file has no text, while 69 has
// a fixed name. The record with code 43 still converts.
TEST_F(ReportConvertersTest, AMissingFuncTextMattersOnlyForANameItWouldGive) {
  const auto record = MakeRecord("Trans", {{"code", 43}});
  MakeDataSet("Trans", {&record, 1}).WriteHex(app_.path() / "TEMP");
  ReportConverters converters = Converters();
  EXPECT_TRUE(converters.ConvertTransReport());
  EXPECT_EQ(converters.GetFunctionText(1), std::nullopt);
  EXPECT_EQ(converters.GetFunctionText(69), Stored("\"％２ 小計\""));
}

TEST_F(ReportConvertersTest, NothingIsWrittenWhereTheReadingFolderIsGone) {
  Fetched(SampleReading());
  fs::remove_all(reading_);
  // The hourly converter fails and does not recreate the folder.
  EXPECT_FALSE(Converters().ConvertHourlyReport());
  EXPECT_FALSE(fs::exists(reading_));
}

}  // namespace
}  // namespace tallyview
