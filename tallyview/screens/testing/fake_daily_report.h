#pragma once
// The daily report library for the windows' tests: a default printer by
// name (none when printer is empty), the set-up dialog's answer, and what
// was asked of it.

#include <optional>
#include <string>
#include <vector>

#include "tallyview/screens/print_window_logic.h"

namespace tallyview::testing {

class FakeDailyReport final : public DailyReportPrinter {
 public:
  bool OpenDefault(std::string& name) override {
    if (!printer)
      return false;
    name = *printer;
    ++open;
    return true;
  }
  bool Configure(std::string& name) override {
    ++configured;
    if (!chosen)
      return false;
    name = *chosen;
    return true;
  }
  int32_t Print(const std::string& readingPath) override {
    printed.push_back(readingPath);
    return result;
  }
  std::string PrintedFile() override { return file; }
  std::string UnwrittenReason() override { return reason; }
  std::string HoldingPaper() override { return paper; }
  void Close() override { ++closed; }

  std::optional<std::string> printer = std::string("Daily Printer");
  std::optional<std::string> chosen;
  int32_t result = 0;  // NIPPO_OK
  std::string file;    // the PDF file of the print
  std::string reason;  // why it could not be written
  std::string paper;   // the paper that would hold a report refused for its paper
  int open = 0;
  int configured = 0;
  int closed = 0;
  std::vector<std::string> printed;
};

}  // namespace tallyview::testing
