/*
 * Fills the department name table from the reading's Dept data set, one quoted CSV name per
 * record.
 */
#include "tallyview/core/dept_names.h"

#include "tallyview/core/csv_fields.h"
#include "tallyview/core/data_set_reader.h"
#include "tallyview/core/report_layouts.h"

namespace tallyview {

std::optional<std::size_t> LoadDeptNames(std::vector<std::string>& names,
                                         const std::filesystem::path& folder) {
  names.assign(1, "\"");
  const std::optional<DataSetRecords> records = DataSetRecords::Open("Dept", folder);
  if (!records)
    return std::nullopt;
  // With no records, the lone-quote first element stays, so element 0 always exists.
  names.resize(std::max<std::size_t>(1, records->size()));
  for (std::size_t k = 0; k < records->size(); ++k)
    names[k] = EcrTextToCsv(records->Record(k).Text(kNameBlock, 0, kDeptNameBytes));
  return records->size();
}

}  // namespace tallyview
