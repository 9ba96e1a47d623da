#pragma once
// The daily report library libdaysheet.so bound by name at its first use:
// from the program folder, else along the library search path. Without it
// the print window has no printer for the daily report.

#include <filesystem>
#include <string>

#include "daysheet/daysheet.h"
#include "tallyview/screens/print_window_logic.h"

namespace tallyview {

class DaysheetLibrary final : public DailyReportPrinter {
 public:
  explicit DaysheetLibrary(std::filesystem::path appDir) : appDir_(std::move(appDir)) {}
  ~DaysheetLibrary() override;
  DaysheetLibrary(const DaysheetLibrary&) = delete;
  DaysheetLibrary& operator=(const DaysheetLibrary&) = delete;

  bool OpenDefault(std::string& name) override;
  bool Configure(std::string& name) override;
  int32_t Print(const std::string& readingPath) override;
  std::string PrintedFile() override;
  std::string UnwrittenReason() override;
  std::string HoldingPaper() override;
  void Close() override;

 private:
  struct Exports {
    decltype(&::GetDefPrinterDC) getDefPrinterDc = nullptr;
    decltype(&::GetConfPrinterDC) getConfPrinterDc = nullptr;
    decltype(&::PrintNippo) printNippo = nullptr;
    decltype(&::GetNippoFile) getNippoFile = nullptr;
    decltype(&::GetNippoReason) getNippoReason = nullptr;
    decltype(&::GetNippoPaper) getNippoPaper = nullptr;
    decltype(&::DeletePrinterDC) deletePrinterDc = nullptr;
    decltype(&::FreeDevMode) freeDevMode = nullptr;
  };
  // The library's exports; null when it cannot be loaded.
  const Exports* Bind();
  // A text the export copies out as GetNippoFile does; empty without one.
  std::string TextOf(decltype(&::GetNippoFile) copy);

  std::filesystem::path appDir_;
  void* handle_ = nullptr;
  Exports exports_;
  bool tried_ = false;
  DaysheetDC* printerDc_ = nullptr;
  DaysheetDevMode* devMode_ = nullptr;
};

}  // namespace tallyview
