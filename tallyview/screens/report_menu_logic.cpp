/*
 * Turns the report menu's actions into session state and navigator handovers. View records the
 * kind, total and report file path, then shows the viewer. The daily report print sets a flag in
 * the state around the print window. Back chooses its target by fromPcMode.
 */
#include "tallyview/screens/report_menu_logic.h"

#include "tallyview/core/csv_export.h"

namespace tallyview {

namespace {

constexpr const char* kKindKeys[kReportKinds] = {"lblTrans", "lblDept", "lblPLU", "lblClerk",
                                                 "lblHourly"};
constexpr const char* kTotalKeys[3] = {"lblX1", "lblX2", "lblX3"};

}  // namespace

ReportMenuTexts ReportMenuLogic::Texts() const {
  const tool::TextCatalogue& catalogue = navigator_.catalogue();
  const SalesState& state = navigator_.session().state;
  ReportMenuTexts texts;
  texts.captured = catalogue.Caption("ResultULSales", "lblResultSales");
  for (int n = 0; n < 3; ++n)
    texts.totals[n] = catalogue.Caption("ResultULSales", kTotalKeys[n]);
  for (int k = 0; k < kReportKinds; ++k)
    texts.kinds[k] = catalogue.Caption("ResultULSales", kKindKeys[k]);
  texts.date = catalogue.Caption("ResultULSales", "lblDate");
  texts.time = catalogue.Caption("ResultULSales", "lblTime");
  texts.readingDate = state.readingDateText;
  texts.readingTime = state.readingTimeText;
  return texts;
}

void ReportMenuLogic::View(ReportKind kind, int total) {
  SalesState& state = navigator_.session().state;
  state.reportKind = kind;
  // Totals arrive as 1 to 3 from the menu's buttons, so the narrowing cast keeps the value.
  state.reportTotal = static_cast<int16_t>(total);
  // The file sits inside the reading folder that the chooser's Open stored in readingPath.
  state.reportCsvPath = state.readingPath + "/" + ReportFileName(kind, total);
  navigator_.HandOver(SalesWindow::kViewer);
}

void ReportMenuLogic::PrintDailyReport() {
  SalesState& state = navigator_.session().state;
  state.dailyReportMode = true;
  // dailyReportMode holds only while ShowPrintWindow runs and is reset when it returns, so later
  // prints do not run in that mode.
  navigator_.ShowPrintWindow(nullptr);
  state.dailyReportMode = false;
}

void ReportMenuLogic::ExportAll() {
  CsvExport(navigator_.session()).ExportAllReportCsv();
}

void ReportMenuLogic::OpenExportFolder() {
  navigator_.ExploreFolder(navigator_.session().state.csvOutDir);
}

void ReportMenuLogic::Back() {
  // fromPcMode picks the target: the reading chooser when set, otherwise the first window.
  navigator_.HandOver(navigator_.session().state.fromPcMode ? SalesWindow::kReadingChooser
                                                            : SalesWindow::kSalesForm);
}

}  // namespace tallyview
