#pragma once
// While a PdfPrintout lives, what the tools print goes into a PDF file in a
// folder of its own (QRM910_PRINT_PDF names it), read back from there.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"

namespace tool::testing {

class PdfPrintout {
 public:
  PdfPrintout();

  const std::filesystem::path& file() const { return file_; }
  // The file's folder, for the other files of a test.
  const testing_support::TempDir& folder() const { return folder_; }
  // The printed pages' texts (PdfPages); none while nothing is printed.
  std::vector<std::string> Pages() const;

 private:
  testing_support::TempDir folder_;
  std::filesystem::path file_;
  testing_support::ScopedEnv variable_;
};

}  // namespace tool::testing
