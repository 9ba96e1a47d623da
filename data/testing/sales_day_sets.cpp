/*
 * Turns the shipped initial Dept, Plu, Clerk and FuncText sets into a sales day and packs that day
 * into its nine data sets. The sets are found by layout name and written in the PC's or the card's
 * form.
 */
#include "data/testing/sales_day_sets.h"

#include <stdexcept>
#include <string>

namespace register_data {

register_model::SalesDay InitialSalesDay(const register_model::SalesDayShape& shape) {
  register_model::ProgrammedFiles programmed;
  programmed.funcText = InitialSet("FuncText").Records();
  programmed.dept = InitialSet("Dept").Records();
  programmed.plu = InitialSet("Plu").Records();
  programmed.clerk = InitialSet("Clerk").Records();
  return register_model::MakeSalesDay(programmed, shape);
}

std::vector<DataSet> SalesDataSets(const register_model::SalesDay& day) {
  return {
      MakeDataSet("mtimtbl", {&day.clock, 1}), MakeDataSet("mopttbl", {&day.options, 1}),
      MakeDataSet("FuncText", day.funcText),   MakeDataSet("Trans", day.trans),
      MakeDataSet("Dept", day.dept),           MakeDataSet("Plu", day.plu),
      MakeDataSet("Clerk", day.clerk),         MakeMultipartSet("CsrSal", day.clerkSales),
      MakeDataSet("Hourly", day.hourly),
  };
}

const DataSet& SetNamed(const std::vector<DataSet>& sets, std::string_view name) {
  for (const DataSet& set : sets) {
    // Reads set.layout->name, so every set passed here needs a layout.
    if (set.layout->name == name)
      return set;
  }
  throw std::invalid_argument("no data set " + std::string(name));
}

void WriteHexSets(const std::vector<DataSet>& sets, const std::filesystem::path& folder) {
  for (const DataSet& set : sets)
    set.WriteHex(folder);
}

void WriteCardSets(const std::vector<DataSet>& sets, const std::filesystem::path& drive) {
  const std::filesystem::path folder = drive / "TALVO/QRM910/URIAGE";
  // WriteCard writes files without creating folders, so the sales folder is created first.
  std::filesystem::create_directories(folder);
  for (const DataSet& set : sets)
    set.WriteCard(folder);
}

}  // namespace register_data
