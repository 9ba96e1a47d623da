#pragma once
// PLU records for the window tests: as many as a test needs, with codes it chooses.

#include <string>
#include <vector>

#include "data/testing/register_data.h"

namespace vorlin::testing {

// PLU records of these codes: name "PLU<code>", department 1, price code * 10.
inline register_data::DataSet PluSet(const std::vector<int>& codes) {
  std::vector<register_model::RecordText> records;
  for (const int code : codes) {
    records.push_back(register_data::MakeRecord("Plu", {{"code", code},
                                                        {"name", "PLU" + std::to_string(code)},
                                                        {"department", 1},
                                                        {"unit_price", code * 10}}));
  }
  return register_data::MakeDataSet("Plu", records);
}

// The codes first to last.
inline std::vector<int> CodeRange(int first, int last) {
  std::vector<int> codes;
  for (int code = first; code <= last; ++code)
    codes.push_back(code);
  return codes;
}

}  // namespace vorlin::testing
