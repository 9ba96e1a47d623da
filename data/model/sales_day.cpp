/*
 * Builds one day of register totals that agree with each other, from programmed Dept, PLU, Clerk
 * and FuncText records. MakeSalesDay first checks that each programmed record belongs to its file,
 * then sets the fixed clock and options. It derives each PLU's quantity and amount and adds them
 * into the departments by code. From the department sums it computes the transaction report.
 * Finally it shares the customers, net amount and items out to clerks and hours through Split.
 * Every value goes through Set, SetText or SetTotal, which throw std::invalid_argument on a value
 * a field refuses.
 */
#include "data/model/sales_day.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "data/model/register_files.h"
#include "platform/cp932.h"

namespace register_model {
namespace {

// The periods after the day: X2 the month so far, X3 the business year so far.
constexpr int64_t kPeriodFactors[] = {1, 18, 240};

// Share of the day's customers in each opening hour, 7:00 to 21:59.
constexpr int kFirstOpenHour = 7;
// Fifteen weights for hours 7 to 21, summing to 53, so Split gives each hour its share: 106
// customers give hour 7 two customers.
constexpr int kHourWeights[] = {1, 3, 4, 3, 2, 4, 6, 5, 3, 2, 3, 5, 6, 4, 2};

// Throws when the model has no layout of that name, so every record built here is of a known file.
const FileLayout& LayoutOf(std::string_view name) {
  const FileLayout* layout = FindFile(name);
  if (!layout)
    throw std::invalid_argument("the model has no file " + std::string(name));
  return *layout;
}

// SetNumber returns problem text when the field refuses the value; turning it into an exception
// means no record leaves these helpers half set without notice.
void Set(RecordText& record, std::string_view field, int64_t value) {
  if (const auto problem = record.SetNumber(field, value))
    throw std::invalid_argument(*problem);
}

// The text is converted to code page 932 before storing, and this throws either when the
// conversion fails or when the field rejects the converted text.
void SetText(RecordText& record, std::string_view field, std::string_view utf8) {
  const auto cp932 = platform::Utf8ToCp932(utf8);
  if (!cp932)
    throw std::invalid_argument("code page 932 cannot carry " + std::string(utf8));
  if (const auto problem = record.SetText(field, *cp932))
    throw std::invalid_argument(*problem);
}

// A total as far as its field holds it: large shapes reach the fields' limits.
void SetTotal(RecordText& record, std::string_view field, int64_t value) {
  // A field missing from the layout gives a limit of 0, so its value clamps to 0; with a largest
  // value of 99999, 123456 becomes 99999 and -123456 becomes -99999.
  const RegisterField* format = record.layout().Field(field);
  const int64_t largest = format ? LargestValue(*format) : 0;
  Set(record, field, std::clamp(value, -largest, largest));
}

// The total fields of periods X1 to periods (amount and quantity or count).
void SetTotals(RecordText& record, int periods, std::string_view countName, int64_t count,
               int64_t amount) {
  // period indexes kPeriodFactors, so periods runs 1 to 3 and writes x1_, x2_, x3_ fields; an
  // amount of 500 with periods 3 writes 500, 9000 and 120000.
  for (int period = 0; period < periods; ++period) {
    const std::string prefix = "x" + std::to_string(period + 1) + "_";
    SetTotal(record, prefix + "amount", amount * kPeriodFactors[period]);
    SetTotal(record, prefix + std::string(countName), count * kPeriodFactors[period]);
  }
}

// Compares layout names only, and an empty vector passes.
void CheckFile(const std::vector<RecordText>& records, std::string_view name) {
  for (const RecordText& record : records) {
    if (record.layout().name != name)
      throw std::invalid_argument("a record of " + std::string(record.layout().name) +
                                  " among the " + std::string(name) + " records");
  }
}

// Parts of total by weight, the rounding left to the last part.
std::vector<int64_t> Split(int64_t total, const std::vector<int>& weights) {
  // Example: total 10 with weights {1, 3, 0} gives weightSum 4 and parts 2, 7, 0, leaving 1, which
  // goes to the weight-3 part for {2, 8, 0}. A zero weight sum returns all zeros.
  int64_t weightSum = 0;
  for (const int weight : weights)
    weightSum += weight;
  std::vector<int64_t> parts(weights.size(), 0);
  if (weightSum == 0)
    return parts;
  int64_t given = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    parts[i] = total * weights[i] / weightSum;
    given += parts[i];
  }
  // The remainder goes to the last part with a positive weight, so the parts add to total exactly
  // while zero-weight parts stay at zero.
  for (std::size_t i = weights.size(); i-- > 0;) {
    if (weights[i] > 0) {
      parts[i] += total - given;
      break;
    }
  }
  return parts;
}

// Only departments whose minus field is 0 receive PLUs, and the function throws when there are
// none.
std::vector<RecordText> GeneratedPlus(const std::vector<RecordText>& departments, int count) {
  std::vector<int64_t> plusDepartments;
  for (const RecordText& dept : departments) {
    if (dept.Number("minus") == 0)
      plusDepartments.push_back(dept.Number("code"));
  }
  if (plusDepartments.empty())
    throw std::invalid_argument("a sales day needs a plus department");
  std::vector<RecordText> plus;
  plus.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    RecordText plu(LayoutOf("Plu"));
    // Codes run 1 to 9999 (and round again for more PLUs than codes).
    Set(plu, "code", i % 9999 + 1);
    char name[32];
    // The name carries the same number as the code, so it wraps with the code.
    std::snprintf(name, sizeof name, "商品%04d", (i % 9999) + 1);
    SetText(plu, "name", name);
    // Departments are dealt round-robin: with two plus departments, PLUs alternate between them.
    Set(plu, "department", plusDepartments[static_cast<std::size_t>(i) % plusDepartments.size()]);
    // Prices run 80 to 979; for example, i = 1 gives 133.
    Set(plu, "unit_price", 80 + (i * 53) % 900);
    plus.push_back(std::move(plu));
  }
  return plus;
}

std::vector<RecordText> GeneratedClerks(int count) {
  std::vector<RecordText> clerks;
  clerks.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    RecordText clerk(LayoutOf("Clerk"));
    // The code wraps at 99, but the name number does not: clerk index 99 gets code 1 and name
    // number 100.
    Set(clerk, "code", i % 99 + 1);
    char name[32];
    std::snprintf(name, sizeof name, "担当%03d", i + 1);
    SetText(clerk, "name", name);
    clerks.push_back(std::move(clerk));
  }
  return clerks;
}

// Sales of a department that no PLU carries: open-price entries.
int64_t OpenPriceSales(std::size_t deptIndex) {
  // The result runs 1200 to 5499; department index 1 gives 1970.
  return static_cast<int64_t>(1200 + (deptIndex * 770) % 4300);
}

}  // namespace

// Built once on first call, and its order is the report's line order. Each code here needs an
// entry in MakeSalesDay's values map, because values.at throws std::out_of_range otherwise.
const std::vector<TransactionFunction>& TransactionFunctions() {
  static const std::vector<TransactionFunction> kFunctions = {
      {50, "部門売上合計"}, {51, "ＰＬＵ売上合計"},
      {23, "ノーセール"},   {9, "入金"},
      {52, "釣銭準備金"},   {10, "支払"},
      {53, "売上回収金"},   {1, "現金"},
      {7, "券売"},          {6, "信用"},
      {8, "掛売"},          {11, "値引"},
      {12, "割引１"},       {13, "割引２"},
      {43, "値引き小計"},   {18, "税１対象"},
      {19, "税１"},         {20, "税２対象"},
      {21, "税２"},         {22, "非課税"},
      {54, "消費税合計"},   {44, "％１小計"},
      {45, "％２小計"},     {55, "純売上合計"},
      {24, "領収書"},       {56, "総売上合計"},
      {15, "戻品"},         {16, "訂正"},
      {57, "取引後訂正"},   {14, "全項目取消"},
      {2, "預り"},          {3, "釣銭"},
      {4, "小計"},          {5, "合計"},
      {17, "取引件数"},     {58, "現金在高"},
  };
  return kFunctions;
}

SalesDay MakeSalesDay(const ProgrammedFiles& programmed, const SalesDayShape& shape) {
  // All four checks run before anything is built, so a record of the wrong file throws before any
  // work is done.
  CheckFile(programmed.funcText, "FuncText");
  CheckFile(programmed.dept, "Dept");
  CheckFile(programmed.plu, "Plu");
  CheckFile(programmed.clerk, "Clerk");

  // The clock and options are fresh records, and the seven vectors start empty to be filled below.
  SalesDay day{
      RecordText(LayoutOf("mtimtbl")), RecordText(LayoutOf("mopttbl")), {}, {}, {}, {}, {}, {}, {}};
  for (const auto& [field, value] :
       {std::pair{"year", 24}, std::pair{"month", 3}, std::pair{"day", 15}, std::pair{"weekday", 5},
        std::pair{"hour", 21}, std::pair{"minute", 30}}) {
    Set(day.clock, field, value);
  }
  Set(day.options, "integer_quantity", 1);
  Set(day.options, "amount_decimals", 0);
  day.funcText = programmed.funcText;

  // PLUs: a quantity each; their amounts add up in their departments.
  day.plu = shape.pluCount > 0 ? GeneratedPlus(programmed.dept, shape.pluCount) : programmed.plu;
  // operator[] inserts a zero pair for each department code not seen before.
  std::map<int64_t, std::pair<int64_t, int64_t>> byDepartment;  // code: quantity, amount
  int64_t pluQuantity = 0;
  int64_t pluAmount = 0;
  for (std::size_t i = 0; i < day.plu.size(); ++i) {
    RecordText& plu = day.plu[i];
    // Quantities run 4 to 59: i = 0 gives 15, and at a unit price of 133 that makes an amount of
    // 1995. PLUs keep only two periods.
    const int64_t quantity = 4 + static_cast<int64_t>((i * 37 + 11) % 56);
    const int64_t amount = quantity * plu.Number("unit_price");
    SetTotals(plu, 2, "quantity", quantity, amount);
    auto& total = byDepartment[plu.Number("department")];
    total.first += quantity;
    total.second += amount;
    pluQuantity += quantity;
    pluAmount += amount;
  }

  // Departments, and the day's sales by tax rate (prices include the tax).
  day.dept = programmed.dept;
  int64_t items = 0;
  int64_t gross = 0;
  int64_t minusQuantity = 0;
  int64_t minusAmount = 0;
  int64_t taxable[3] = {0, 0, 0};  // non-taxable, rate 1 (10 %), rate 2 (8 %)
  for (std::size_t i = 0; i < day.dept.size(); ++i) {
    RecordText& dept = day.dept[i];
    // The structured binding copies the pair, and operator[] gives zeros to departments that no
    // PLU carries.
    auto [quantity, amount] = byDepartment[dept.Number("code")];
    if (dept.Number("minus") != 0) {
      // Minus departments take fixed figures in place of their PLU sums and stay out of items,
      // gross and the tax bases.
      quantity = 25;
      amount = -1250;
      minusQuantity += quantity;
      minusAmount += amount;
    } else {
      const int64_t open = OpenPriceSales(i);
      // An open-price sale of 1200 adds 1 + 3 = 4 units.
      quantity += 1 + open / 400;
      amount += open;
      items += quantity;
      gross += amount;
      const int64_t status = dept.Number("tax_status");
      // Any tax_status other than 1 or 2 counts as non-taxable.
      taxable[status == 1 || status == 2 ? status : 0] += amount;
    }
    SetTotals(dept, 3, "quantity", quantity, amount);
  }

  // The transaction report.
  const int64_t customers = std::max<int64_t>(1, items / 3);
  // customers is items / 3, but at least 1. net adds the minus departments and the -96 and -240
  // that functions 12 and 44 report, so those lines reconcile with net.
  const int64_t net = gross + minusAmount - 96 - 240;
  // Prices include tax, so the tax share is 10/110 of the amount (11000 gives 1000) and 8/108
  // (10800 gives 800). Integer division drops the fraction.
  const int64_t tax1 = taxable[1] * 10 / 110;
  const int64_t tax2 = taxable[2] * 8 / 108;
  const int64_t creditCount = std::max<int64_t>(1, customers / 10);
  const int64_t credit = net * 15 / 100;
  // This makes cash, credit, 3000 (function 7) and 2400 (function 8) add up to net.
  const int64_t cash = net - credit - 3000 - 2400;
  // The cash customers are the customers left after the credit ones and the 3 + 1 counted on
  // functions 7 and 8, and never fewer than zero.
  const int64_t cashCount = std::max<int64_t>(0, customers - creditCount - 4);
  // Function 2 reports cash plus this change, and function 3 reports the change alone.
  const int64_t change = cashCount * 180;
  // Function 58 is 52's 30000 plus cash plus 9's 5000, less 10's 3280 and 53's 50000.
  const std::map<int, std::pair<int64_t, int64_t>> values = {
      // function: count, amount
      {50, {items, gross}},
      {51, {pluQuantity, pluAmount}},
      {23, {4, 0}},
      {9, {1, 5000}},
      {52, {1, 30000}},
      {10, {2, 3280}},
      {53, {1, 50000}},
      {1, {cashCount, cash}},
      {7, {3, 3000}},
      {6, {creditCount, credit}},
      {8, {1, 2400}},
      {11, {minusQuantity, minusAmount}},
      {12, {2, -96}},
      {13, {0, 0}},
      {43, {0, 0}},
      {18, {0, taxable[1]}},
      {19, {0, tax1}},
      {20, {0, taxable[2]}},
      {21, {0, tax2}},
      {22, {0, taxable[0]}},
      {54, {0, tax1 + tax2}},
      {44, {3, -240}},
      {45, {0, 0}},
      {55, {customers, net}},
      {24, {6, 0}},
      {56, {customers, gross}},
      {15, {2, -560}},
      {16, {5, -830}},
      {57, {1, -150}},
      {14, {1, -1200}},
      {2, {cashCount, cash + change}},
      {3, {cashCount, change}},
      {4, {customers + 5, gross}},
      {5, {customers, net}},
      {17, {customers, 0}},
      {58, {0, 30000 + cash + 5000 - 3280 - 50000}},
  };
  for (const TransactionFunction& function : TransactionFunctions()) {
    RecordText trans(LayoutOf("Trans"));
    Set(trans, "code", function.function);
    const auto [count, amount] = values.at(function.function);
    // Trans records carry three periods, with a count field rather than a quantity field.
    SetTotals(trans, 3, "count", count, amount);
    day.trans.push_back(std::move(trans));
  }

  // Clerks: the day shared out; a training clerk's sales stay out of the totals.
  day.clerk = shape.clerkCount > 0 ? GeneratedClerks(shape.clerkCount) : programmed.clerk;
  // Weights cycle 5, 4, 3, 2 by index, and a training clerk gets 0. Three clerks sharing 10
  // customers get 4, 3 and 3.
  std::vector<int> clerkWeights;
  for (std::size_t i = 0; i < day.clerk.size(); ++i)
    clerkWeights.push_back(day.clerk[i].Number("training") != 0 ? 0 : 5 - static_cast<int>(i % 4));
  const std::vector<int64_t> clerkCustomers = Split(customers, clerkWeights);
  const std::vector<int64_t> clerkAmounts = Split(net, clerkWeights);
  const std::vector<int64_t> clerkItems = Split(items, clerkWeights);
  for (std::size_t i = 0; i < day.clerk.size(); ++i) {
    std::vector<RecordText> part;
    // Each clerk's part holds three records: kind 1 holds customers, kind 2 the amount and kind 3
    // the items.
    for (const int kind : {1, 2, 3}) {
      RecordText sales(LayoutOf("CsrSal"));
      Set(sales, "kind", kind);
      if (kind == 2)
        SetTotal(sales, "amount", clerkAmounts[i]);
      else
        SetTotal(sales, "count", kind == 1 ? clerkCustomers[i] : clerkItems[i]);
      part.push_back(std::move(sales));
    }
    day.clerkSales.push_back(std::move(part));
  }

  // Hours: the opening hours carry the day, the others stay at zero.
  std::vector<int> hourWeights(24, 0);
  // Only hours 7 to 21 get weights, so the rest stay at zero and hour 21 takes Split's remainder.
  for (std::size_t h = 0; h < std::size(kHourWeights); ++h)
    hourWeights[kFirstOpenHour + h] = kHourWeights[h];
  const std::vector<int64_t> hourCustomers = Split(customers, hourWeights);
  const std::vector<int64_t> hourAmounts = Split(net, hourWeights);
  const std::vector<int64_t> hourItems = Split(items, hourWeights);
  for (int hour = 0; hour < 24; ++hour) {
    RecordText record(LayoutOf("Hourly"));
    // Hour 0 is stored as 1.
    Set(record, "hour_plus_one", hour + 1);
    SetTotal(record, "amount", hourAmounts[hour]);
    SetTotal(record, "customers", hourCustomers[hour]);
    SetTotal(record, "items", hourItems[hour]);
    day.hourly.push_back(std::move(record));
  }
  return day;
}

}  // namespace register_model
