// The register model's day of sales: the nine data sets as the register sends
// them, totals that agree with each other, and a catalogue text for every line
// of the transaction report.
#include "data/model/sales_day.h"

#include <gtest/gtest.h>

#include <map>

#include "data/testing/sales_day_sets.h"
#include "platform/cp932.h"
#include "platform/profile.h"

namespace register_data {
namespace {

int64_t TransAmount(const register_model::SalesDay& day, int function) {
  for (const RecordText& trans : day.trans) {
    if (trans.Number("code") == function)
      return trans.Number("x1_amount");
  }
  throw std::invalid_argument("no function " + std::to_string(function));
}

TEST(SalesDay, TravelsAsTheNineDataSetsOfTheRegister) {
  const register_model::SalesDay day = InitialSalesDay();
  const std::vector<DataSet> sets = SalesDataSets(day);
  std::vector<std::string> headers;
  for (const DataSet& set : sets)
    headers.push_back(set.header.substr(0, 4) + "/" + set.header.substr(16, 2));
  // Register file code (or memory area) and the number of data files.
  EXPECT_EQ(headers,
            (std::vector<std::string>{"00D0/01", "00D1/01", "A400/01", "2100/01", "0100/01",
                                      "1100/01", "5100/01", "5200/04", "6100/01"}));
  EXPECT_EQ(SetNamed(sets, "Clerk").Records().size(), 4u);
  EXPECT_EQ(SetNamed(sets, "CsrSal").Records(3).size(), 3u);
  EXPECT_EQ(SetNamed(sets, "Hourly").Records().size(), 24u);
  EXPECT_EQ(SetNamed(sets, "mtimtbl").parts[0], "240315052130");
  // Built on the programming data: the same PLUs, departments and names.
  EXPECT_EQ(SetNamed(sets, "Plu").Records()[3].Text("name"),
            InitialSet("Plu").Records()[3].Text("name"));
  EXPECT_EQ(SetNamed(sets, "Dept").Records().size(), InitialSet("Dept").Records().size());
}

TEST(SalesDay, ItsTotalsAgree) {
  const register_model::SalesDay day = InitialSalesDay();
  std::map<int64_t, int64_t> pluByDepartment;
  for (const RecordText& plu : day.plu)
    pluByDepartment[plu.Number("department")] += plu.Number("x1_amount");
  int64_t departments = 0;
  for (const RecordText& dept : day.dept) {
    if (dept.Number("minus") == 0) {
      departments += dept.Number("x1_amount");
      EXPECT_GE(dept.Number("x1_amount"), pluByDepartment[dept.Number("code")]);
    } else {
      EXPECT_LT(dept.Number("x1_amount"), 0);
    }
    EXPECT_EQ(dept.Number("x2_amount"), 18 * dept.Number("x1_amount"));
  }
  EXPECT_EQ(TransAmount(day, 50), departments);  // 部門売上合計
  const int64_t net = TransAmount(day, 55);      // 純売上合計
  int64_t clerks = 0;
  for (const auto& part : day.clerkSales)
    clerks += part[1].Number("amount");
  int64_t hours = 0;
  for (const RecordText& hour : day.hourly)
    hours += hour.Number("amount");
  EXPECT_EQ(clerks, net);
  EXPECT_EQ(hours, net);
  EXPECT_EQ(day.clerkSales[3][1].Number("amount"), 0) << "the training clerk's sales stay out";
}

TEST(SalesDay, EveryTransactionLineHasItsTextInTheSalesCatalogue) {
  const std::filesystem::path catalogue = PlainDataDir() / "INI-data/tallyview/Mes_Text.INI";
  for (const register_model::TransactionFunction& function :
       register_model::TransactionFunctions()) {
    // The sales tool reads the function's four BCD digits as one hexadecimal number.
    const int key = std::stoi(std::to_string(function.function), nullptr, 16);
    const std::string text = platform::GetPrivateProfileString(
        "fncname", "key" + std::to_string(key), "", 1024, catalogue);
    EXPECT_EQ(platform::Cp932ToUtf8(text), std::string(function.name)) << function.function;
  }
}

TEST(SalesDay, GrowsToTheShapeAsked) {
  const register_model::SalesDay day = InitialSalesDay({10000, 100});
  EXPECT_EQ(day.plu.size(), 10000u);
  EXPECT_EQ(day.clerk.size(), 100u);
  EXPECT_EQ(day.clerkSales.size(), 100u);
  EXPECT_EQ(day.plu[9999].Number("code"), 1) << "codes go round after 9999";
  EXPECT_EQ(day.plu[0].Text("name").substr(0, 8), *platform::Utf8ToCp932("商品0001"));
}

}  // namespace
}  // namespace register_data
