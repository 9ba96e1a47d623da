#pragma once
// The five report converters: the register's sales data sets, fetched into
// one folder, turned into the report files of a reading folder. A converter
// writes all its files or none: it replaces the files of the same name, and
// a converter that fails removes its files. The folder is one that no reader
// sees before it is complete (the work folder of the reading's replacement),
// so the files are written in place.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_failure.h"
#include "tallyview/core/sales_numbers.h"
#include "tool_common/text_catalogue.h"

namespace tallyview {

class ReportConverters {
 public:
  // sources: the fetched data sets; reading: the reading folder. The
  // catalogue outlives the converters.
  ReportConverters(std::filesystem::path sources, std::filesystem::path reading,
                   const tool::TextCatalogue& catalogue, SalesNumbers numbers);

  // Each gives true when its files were written; false when they were removed.
  // TransX1-3.csv: from Trans, FuncText and the catalogue's section "fncname".
  bool ConvertTransReport();
  // DeptX1-3.csv.
  bool ConvertDeptReport();
  // PluX1-2.csv, naming the departments from the fetched Dept; deptNames
  // receives those names (LoadDeptNames).
  bool ConvertPluReport(std::vector<std::string>& deptNames);
  // ClerkX1.csv: from Clerk and the part of CsrSal of each clerk.
  bool ConvertClerkReport();
  // HourlyX1.csv.
  bool ConvertHourlyReport();

  // Whether a report file could not be written or removed (a full disk): the
  // reading is then not whole, whatever the data sets held; writeFailure
  // names the first such file and why.
  bool WriteFailed() const { return static_cast<bool>(writeFailure_); }
  const platform::FileFailure& writeFailure() const { return writeFailure_; }

  // GetFunctionText: the name of a transaction function as a quoted CSV text,
  // "" when FuncText has no record of the code; nullopt when FuncText.dat
  // cannot be read.
  std::optional<std::string> GetFunctionText(int16_t code);
  // GetClerkSales: the last three columns of clerk k's line (k from 1);
  // nullopt when the clerk's part of CsrSal cannot be read.
  std::optional<std::string> GetClerkSales(int k) const;

 private:
  // Writes the files (name and content) into the reading folder; on any
  // failure none of them is left, and WriteFailed tells it.
  bool WriteReports(const std::vector<std::pair<std::string, std::string>>& files);
  // Removes the files; WriteFailed tells when one stays.
  void RemoveReports(const std::vector<std::string>& names);
  // Keeps the first failure.
  void NoteWriteFailure(const platform::FileFailure& failure);

  std::filesystem::path sources_;
  std::filesystem::path reading_;
  const tool::TextCatalogue& catalogue_;
  SalesNumbers numbers_;
  // FuncText's names by code, read once a transaction needs one.
  std::optional<std::vector<std::pair<int16_t, std::string>>> functionNames_;
  platform::FileFailure writeFailure_;
};

}  // namespace tallyview
