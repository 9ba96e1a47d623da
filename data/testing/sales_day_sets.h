#pragma once
// The day of sales of the register model (data/model/sales_day.h) on the
// shipped initial values, as the register's nine sales data sets: for the
// sales tool's tests, the fake communicator and the fake register.

#include <filesystem>
#include <string_view>
#include <vector>

#include "data/model/sales_day.h"
#include "data/testing/register_data.h"

namespace register_data {

// The day on the initial values' departments, PLUs, clerks and function names.
register_model::SalesDay InitialSalesDay(const register_model::SalesDayShape& shape = {});

// The nine data sets of a day in the order the sales tool asks the register for
// them: mtimtbl, mopttbl, FuncText, Trans, Dept, Plu, Clerk, CsrSal (one part
// per clerk), Hourly.
std::vector<DataSet> SalesDataSets(const register_model::SalesDay& day);

// The set of that name among sets; throws std::invalid_argument when missing.
const DataSet& SetNamed(const std::vector<DataSet>& sets, std::string_view name);

// Every set in the PC's form (hexadecimal text) into folder.
void WriteHexSets(const std::vector<DataSet>& sets, const std::filesystem::path& folder);
// Every set as the register leaves it on its SD card: into the card folder's
// sales folder TALVO/QRM910/URIAGE/ below drive (created when missing).
void WriteCardSets(const std::vector<DataSet>& sets, const std::filesystem::path& drive);

}  // namespace register_data
