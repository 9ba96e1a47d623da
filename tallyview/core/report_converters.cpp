/*
 * Turns the register data sets of a fetched reading into the CSV report files of its reading
 * folder: transactions and departments in three totals, PLUs in two, clerks and hours in one. Each
 * Convert method reads its data set from sources_, builds every file's content in memory, then
 * writes them all with WriteReports. Any failure, whether a data set cannot be read or a file
 * cannot be written, removes every file of that report from reading_, and writeFailure_ keeps the
 * first write or removal failure met. GetFunctionText keeps FuncText's names once read, for later
 * records and reports.
 */
#include "tallyview/core/report_converters.h"

#include <cstdio>
#include <system_error>

#include "platform/files.h"
#include "platform/paths.h"
#include "tallyview/core/clock_record.h"
#include "tallyview/core/csv_fields.h"
#include "tallyview/core/data_set_reader.h"
#include "tallyview/core/dept_names.h"
#include "tallyview/core/report_files.h"
#include "tallyview/core/report_layouts.h"
#include "tool_common/fixed_text.h"

namespace tallyview {
namespace fs = std::filesystem;

namespace {

constexpr char kLineEnd[] = "\r\n";

// The functions whose names the register does not keep in FuncText.
struct FixedFunction {
  int16_t code;
  const char* name;
};
// These three codes are answered with fixed texts before FuncText is read.
constexpr FixedFunction kFixedFunctions[] = {
    {67, "値引き 小計"}, {68, "％１ 小計"}, {69, "％２ 小計"}};

int TotalBlock(int total) {
  // Total 1 is kFirstTotalBlock; total 3 is the block two after it.
  return kFirstTotalBlock + total - 1;
}

std::vector<std::string> FileNames(ReportKind kind, int totals) {
  std::vector<std::string> names;
  for (int total = 1; total <= totals; ++total)
    names.push_back(ReportFileName(kind, total));
  return names;
}

// The files of a report, one content each, ready to be written.
std::vector<std::pair<std::string, std::string>> Reports(const std::vector<std::string>& names,
                                                         std::vector<std::string> contents) {
  std::vector<std::pair<std::string, std::string>> files;
  // names and contents must have the same length; each Convert method sizes contents from names.
  for (std::size_t i = 0; i < names.size(); ++i)
    files.emplace_back(names[i], std::move(contents[i]));
  return files;
}

// The name of CsrSal's part of clerk k: "CsrSal.dat", then "CsrSal.002" ...
std::string ClerkSalesPart(int k) {
  // Clerk 1 is the .dat file; clerk k from 2 on is part .00k, such as CsrSal.002 for clerk 2.
  if (k == 1)
    return "CsrSal.dat";
  char name[32];
  std::snprintf(name, sizeof name, "CsrSal.%03d", k);
  return name;
}

}  // namespace

ReportConverters::ReportConverters(fs::path sources, fs::path reading,
                                   const tool::TextCatalogue& catalogue, SalesNumbers numbers)
    : sources_(std::move(sources)),
      reading_(std::move(reading)),
      catalogue_(catalogue),
      numbers_(numbers) {}

bool ReportConverters::WriteReports(const std::vector<std::pair<std::string, std::string>>& files) {
  for (const auto& [name, content] : files) {
    platform::FileFailure failure;
    // At the first file that cannot be written, every file of the report is removed, whether
    // written before or not, so none is left half done.
    if (!platform::WriteWholeFile(reading_ / name, content, failure)) {
      NoteWriteFailure(failure);
      std::vector<std::string> names;
      for (const auto& file : files)
        names.push_back(file.first);
      RemoveReports(names);
      return false;
    }
  }
  return true;
}

void ReportConverters::RemoveReports(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const fs::path file = platform::ResolveCase(reading_ / name);
    std::error_code error;
    // symlink_status makes a link itself be looked at and removed, rather than its target.
    const fs::file_status status = fs::symlink_status(file, error);
    if (!fs::exists(status))
      continue;
    // A folder with the report's name is not removed but counted as a failure.
    if (fs::is_directory(status))
      error = std::make_error_code(std::errc::is_a_directory);
    else
      fs::remove(file, error);
    if (error)
      NoteWriteFailure({file, error});
  }
}

void ReportConverters::NoteWriteFailure(const platform::FileFailure& failure) {
  // Only the first failure is kept; later ones are dropped.
  if (!writeFailure_)
    writeFailure_ = failure;
}

std::optional<std::string> ReportConverters::GetFunctionText(int16_t code) {
  for (const FixedFunction& fixed : kFixedFunctions) {
    if (fixed.code == code)
      return Quoted(tool::FixedText(fixed.name));
  }
  // FuncText is read once; when it cannot be opened nothing is cached and the next call tries
  // again.
  if (!functionNames_) {
    const std::optional<DataSetRecords> records = DataSetRecords::Open("FuncText", sources_);
    if (!records)
      return std::nullopt;
    functionNames_.emplace();
    for (std::size_t n = 0; n < records->size(); ++n) {
      const SalesRecord record = records->Record(n);
      functionNames_->emplace_back(
          record.SignedHex16(kCodeBlock, 0),
          EcrTextToCsv(record.Text(kFunctionNameBlock, 0, kFunctionNameBytes)));
    }
  }
  for (const auto& [functionCode, name] : *functionNames_) {
    if (functionCode == code)
      return name;
  }
  // A code FuncText does not hold gives an empty name, not a failure.
  return std::string();
}

bool ReportConverters::ConvertTransReport() {
  const std::vector<std::string> names = FileNames(ReportKind::kTrans, 3);
  const std::optional<DataSetRecords> records = DataSetRecords::Open("Trans", sources_);
  if (!records) {
    // Nothing is written yet; removing the names clears report files left in the reading folder by
    // an earlier conversion.
    RemoveReports(names);
    return false;
  }
  std::vector<std::string> contents(names.size());
  for (std::size_t n = 0; n < records->size(); ++n) {
    const SalesRecord record = records->Record(n);
    const int16_t code = record.SignedHex16(kCodeBlock, 0);
    // The catalogue's fncname section is looked up under "key" and the code, such as key5 for code
    // 5.
    const std::string name = Quoted(catalogue_.GetMesText("fncname", "key" + std::to_string(code)));
    const std::optional<std::string> function = GetFunctionText(code);
    if (!function) {
      RemoveReports(names);
      return false;
    }
    // Each record gives one line to each of the three files, totals 1 to 3 read from their own
    // blocks.
    for (int total = 1; total <= 3; ++total) {
      const int block = TotalBlock(total);
      contents[total - 1] +=
          name + "," + *function + "," +
          std::to_string(record.PSign(block, kCountOffset, kCountBytes)) + "," +
          numbers_.FormatAmount(record.PSign(block, kAmountOffset, kAmountBytes)) + kLineEnd;
    }
  }
  return WriteReports(Reports(names, std::move(contents)));
}

bool ReportConverters::ConvertDeptReport() {
  const std::vector<std::string> names = FileNames(ReportKind::kDept, 3);
  const std::optional<DataSetRecords> records = DataSetRecords::Open("Dept", sources_);
  if (!records) {
    RemoveReports(names);
    return false;
  }
  const std::string plus = Quoted(tool::FixedText(" ＋部門"));
  const std::string minus = Quoted(tool::FixedText(" －部門"));
  std::vector<std::string> contents(names.size());
  for (std::size_t n = 0; n < records->size(); ++n) {
    const SalesRecord record = records->Record(n);
    const std::string head = std::to_string(record.Pack(kCodeBlock, 0, 1)) + "," +
                             EcrTextToCsv(record.Text(kNameBlock, 0, kDeptNameBytes)) + ",";
    const std::string& sign =
        record.Bits(kDeptFlagsBlock, kDeptFlagsOffset, "1") != 0 ? minus : plus;
    for (int total = 1; total <= 3; ++total) {
      const int block = TotalBlock(total);
      const int32_t quantity = record.PSign(block, kCountOffset, kCountBytes);
      const int32_t amount = record.PSign(block, kAmountOffset, kAmountBytes);
      contents[total - 1] += head + numbers_.FormatQuantity(quantity) + "," +
                             numbers_.FormatAmount(amount) + "," +
                             numbers_.FormatAverage(amount, quantity) + "," + sign + kLineEnd;
    }
  }
  return WriteReports(Reports(names, std::move(contents)));
}

bool ReportConverters::ConvertPluReport(std::vector<std::string>& deptNames) {
  const std::vector<std::string> names = FileNames(ReportKind::kPlu, 2);
  // deptNames is filled here even when the PLU data set then cannot be opened.
  const std::optional<std::size_t> departments = LoadDeptNames(deptNames, sources_);
  const std::optional<DataSetRecords> records = DataSetRecords::Open("Plu", sources_);
  if (!departments || !records) {
    RemoveReports(names);
    return false;
  }
  std::vector<std::string> contents(names.size());
  for (std::size_t n = 0; n < records->size(); ++n) {
    const SalesRecord record = records->Record(n);
    // A department the reading does not hold is named by no text.
    const int32_t department = record.Pack(kPluDeptBlock, 0, 1);
    // Department numbers count from 1, so number 3 takes element 2; 0 or a number past the loaded
    // count gives an empty name.
    const std::string departmentName =
        department >= 1 && static_cast<std::size_t>(department) <= *departments
            ? deptNames[static_cast<std::size_t>(department) - 1]
            : std::string();
    const std::string head = std::to_string(record.Pack(kCodeBlock, 0, 2)) + "," +
                             EcrTextToCsv(record.Text(kNameBlock, 0, kPluNameBytes)) + ",";
    for (int total = 1; total <= 2; ++total) {
      const int block = TotalBlock(total);
      contents[total - 1] +=
          head + numbers_.FormatQuantity(record.PSign(block, kCountOffset, kCountBytes)) + "," +
          numbers_.FormatAmount(record.PSign(block, kAmountOffset, kAmountBytes)) + "," +
          departmentName + kLineEnd;
    }
  }
  return WriteReports(Reports(names, std::move(contents)));
}

std::optional<std::string> ReportConverters::GetClerkSales(int k) const {
  const std::optional<DataSetRecords> part =
      DataSetRecords::OpenFile("CsrSal", sources_, sources_ / ClerkSalesPart(k));
  if (!part)
    return std::nullopt;
  const int block = TotalBlock(1);
  // Three records of the clerk's part are read, all from the first total: record 2's count, record
  // 0's count and record 1's amount. A record the part lacks reads as 0.
  return std::to_string(part->Record(2).PSign(block, kCountOffset, kCountBytes)) + "," +
         std::to_string(part->Record(0).PSign(block, kCountOffset, kCountBytes)) + "," +
         numbers_.FormatAmount(part->Record(1).PSign(block, kAmountOffset, kAmountBytes));
}

bool ReportConverters::ConvertClerkReport() {
  const std::vector<std::string> names = FileNames(ReportKind::kClerk, 1);
  const std::optional<DataSetRecords> records = DataSetRecords::Open("Clerk", sources_);
  if (!records) {
    RemoveReports(names);
    return false;
  }
  std::string content;
  for (std::size_t n = 0; n < records->size(); ++n) {
    const SalesRecord record = records->Record(n);
    // Clerk record n (from 0) takes part n + 1; one missing part fails the whole report.
    const std::optional<std::string> sales = GetClerkSales(static_cast<int>(n) + 1);
    if (!sales) {
      RemoveReports(names);
      return false;
    }
    content += std::to_string(record.Pack(kCodeBlock, 0, 1)) + "," +
               EcrTextToCsv(record.Text(kNameBlock, 0, kClerkNameBytes)) + "," + *sales + kLineEnd;
  }
  return WriteReports(Reports(names, {std::move(content)}));
}

bool ReportConverters::ConvertHourlyReport() {
  const std::vector<std::string> names = FileNames(ReportKind::kHourly, 1);
  const std::optional<DataSetRecords> records = DataSetRecords::Open("Hourly", sources_);
  if (!records) {
    RemoveReports(names);
    return false;
  }
  const int block = TotalBlock(1);
  std::string content;
  for (std::size_t n = 0; n < records->size(); ++n) {
    const SalesRecord record = records->Record(n);
    // Hour code 10 becomes TwoDigits(9) followed by ":00"; the two counts come from kCountOffset
    // and kSecondCountOffset of the first total.
    content += TwoDigits(record.Pack(kCodeBlock, 0, 1) - 1) + ":00," +
               std::to_string(record.PSign(block, kCountOffset, kCountBytes)) + "," +
               std::to_string(record.PSign(block, kSecondCountOffset, kCountBytes)) + "," +
               numbers_.FormatAmount(record.PSign(block, kAmountOffset, kAmountBytes)) + kLineEnd;
  }
  // The single content goes in braces as a one-element vector, matching the one file name.
  return WriteReports(Reports(names, {std::move(content)}));
}

}  // namespace tallyview
