/*
 * Builds the sample register reading as one data set per register table and gives the SalesTest
 * fixture helpers to place those sets and to inspect folders. SampleReading makes each record with
 * MakeRecord and groups them with MakeDataSet, or with MakeMultipartSet for the clerk sales, which
 * come in several parts. Fetched writes every set in hex form into TEMP below the program folder.
 * Files lists a folder's entries in sorted order, so tests can compare them with a fixed list.
 */
#include "tallyview/core/tests/sales_fixture.h"

#include <algorithm>
#include <filesystem>

namespace tallyview::testing {

using register_data::MakeDataSet;
using register_data::MakeMultipartSet;
using register_data::MakeRecord;
using register_data::RecordText;

std::vector<register_data::DataSet> SampleReading() {
  // The register's clock for the reading: one record whose fields hold the date, the weekday and
  // the time as small integers.
  const RecordText clock = MakeRecord(
      "mtimtbl",
      {{"year", 5}, {"month", 12}, {"day", 14}, {"weekday", 3}, {"hour", 9}, {"minute", 5}});
  // Stored amounts are read with two decimal places, so the trans amount 1234567 below stands for
  // 12345.67.
  const RecordText options = MakeRecord("mopttbl", {{"amount_decimals", 2}});
  // Code 1 also has a catalogue entry under [fncname] as key1, code 8000's text holds quotes that
  // must be doubled when written, and code 43 has no catalogue entry.
  const std::vector<RecordText> functions = {
      MakeRecord("FuncText", {{"code", 1}, {"name", std::string("現金")}}),
      MakeRecord("FuncText", {{"code", 8000}, {"name", std::string("say \"hi\"")}}),
      MakeRecord("FuncText", {{"code", 43}, {"name", std::string("ignored")}}),
  };
  // Negative counts and amounts test the signs; code 99 sets only its code and has no FuncText
  // record at all.
  const std::vector<RecordText> trans = {
      MakeRecord("Trans", {{"code", 1},
                           {"x1_count", 7},
                           {"x1_amount", 1234567},
                           {"x2_count", 70},
                           {"x2_amount", -5},
                           {"x3_amount", 100}}),
      MakeRecord("Trans", {{"code", 43}, {"x1_count", -2}, {"x1_amount", -300}}),
      MakeRecord("Trans", {{"code", 8000}, {"x1_count", 1}, {"x1_amount", 1}}),
      MakeRecord("Trans", {{"code", 99}}),
  };
  // Quantities are in thousandths, so 1500 reads as 1.500; code 9 sets the minus flag and carries
  // negative values.
  const std::vector<RecordText> depts = {
      MakeRecord("Dept", {{"code", 1},
                          {"name", std::string("食品")},
                          {"x1_quantity", 1500},
                          {"x1_amount", 12345},
                          {"x2_quantity", 3},
                          {"x2_amount", 10},
                          {"x3_amount", 100}}),
      MakeRecord("Dept", {{"code", 9},
                          {"name", std::string("値引")},
                          {"minus", 1},
                          {"x1_quantity", -2000},
                          {"x1_amount", -500},
                          {"x2_quantity", 5}}),
  };
  // Department 1 is among the Dept records above, while departments 0 and 3 are not; the name of
  // 9999 is a quoted text that needs its quotes doubled.
  const std::vector<RecordText> plus = {
      MakeRecord("Plu", {{"code", 101},
                         {"name", std::string("おにぎり")},
                         {"department", 1},
                         {"x1_quantity", 2000},
                         {"x1_amount", 30000},
                         {"x2_quantity", -1},
                         {"x2_amount", -150}}),
      MakeRecord("Plu", {{"code", 9999}, {"name", std::string("\"A\"")}, {"department", 0}}),
      MakeRecord("Plu", {{"code", 7}, {"name", std::string("X")}, {"department", 3}}),
  };
  const std::vector<RecordText> clerks = {
      MakeRecord("Clerk", {{"code", 1}, {"name", std::string("店長")}}),
      MakeRecord("Clerk", {{"code", 12}, {"name", std::string("山田")}}),
  };
  // Each inner list is one part of the multipart CsrSal set; the second part holds one record
  // where the first holds three.
  const std::vector<std::vector<RecordText>> clerkSales = {
      {MakeRecord("CsrSal", {{"kind", 1}, {"count", 40}}),
       MakeRecord("CsrSal", {{"kind", 2}, {"amount", 98765}}),
       MakeRecord("CsrSal", {{"kind", 3}, {"count", 120}})},
      {MakeRecord("CsrSal", {{"kind", 1}, {"count", 3}})},  // the part ends early
  };
  // An hour_plus_one of 10 is the 9 o'clock hour, which reads back as "09:00"; the second record
  // sets nothing else.
  const std::vector<RecordText> hours = {
      MakeRecord("Hourly",
                 {{"hour_plus_one", 10}, {"customers", 12}, {"items", 30}, {"amount", 4560}}),
      MakeRecord("Hourly", {{"hour_plus_one", 1}}),
  };
  // {&clock, 1} and {&options, 1} make one-element ranges from the single records.
  return {MakeDataSet("mtimtbl", {&clock, 1}), MakeDataSet("mopttbl", {&options, 1}),
          MakeDataSet("FuncText", functions),  MakeDataSet("Trans", trans),
          MakeDataSet("Dept", depts),          MakeDataSet("Plu", plus),
          MakeDataSet("Clerk", clerks),        MakeMultipartSet("CsrSal", clerkSales),
          MakeDataSet("Hourly", hours)};
}

// Starting a session clears leftover data files from TEMP, as the start-up test shows, so these
// files must be written after any Start.
void SalesTest::Fetched(const std::vector<register_data::DataSet>& sets) const {
  for (const register_data::DataSet& set : sets)
    set.WriteHex(app_.path() / "TEMP");
}

// Subfolders are listed too, such as Sales-Report in DATA; std::filesystem::directory_iterator
// throws when the folder does not exist.
std::vector<std::string> SalesTest::Files(std::string_view folder) const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(app_.path() / folder))
    names.push_back(entry.path().filename().string());
  // Directory order is unspecified, so the sort makes comparisons with fixed lists repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tallyview::testing
