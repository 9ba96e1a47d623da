#pragma once
// ResultULSales, the report menu: the current reading's date and time, a
// View button for each of its ten report files, the daily report print, the
// export of every report file, the export folder, and the way back. This is
// the window's logic; the widget (report_menu.h) only shows it. Texts are
// code page 932.

#include <array>
#include <optional>
#include <string>

#include "tallyview/core/report_files.h"
#include "tallyview/screens/navigator.h"

namespace tallyview {

inline constexpr int kReportKinds = 5;

// The catalogue's texts of the window's labels; nullopt where the design
// caption stays.
struct ReportMenuTexts {
  std::optional<std::string> captured;                         // lblCaptured
  std::optional<std::string> date, time;                       // lblDate, lblTime
  std::array<std::optional<std::string>, 3> totals;            // lblX1 to lblX3
  std::array<std::optional<std::string>, kReportKinds> kinds;  // lblTrans to lblHourly
  std::string readingDate;                                     // lblEcrDate
  std::string readingTime;                                     // lblEcrTime
};

class ReportMenuLogic {
 public:
  explicit ReportMenuLogic(Navigator& navigator) : navigator_(navigator) {}

  ReportMenuTexts Texts() const;

  // A View button (cmdX1(i), cmdX2(i), cmdX3(i)): ReportKind, ReportTotal and
  // ReportCsvPath set, and the viewer shown.
  void View(ReportKind kind, int total);
  // CmdNippo: the print window over the menu in the daily report mode.
  void PrintDailyReport();
  // CmdOutCSV: the ten report files into the export folder.
  void ExportAll();
  // CmdOpenCSVDir: the export folder in the file manager.
  void OpenExportFolder();
  // CmdBack and the close box: the reading chooser after "from PC", else the
  // first window.
  void Back();
  void Help() { navigator_.ShowHelpFile(); }

 private:
  Navigator& navigator_;
};

}  // namespace tallyview
