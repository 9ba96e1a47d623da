/*
 * Keeps the viewer's state for the window to show: the constructor resets the PLU filter, reads
 * the report text and fills the grid, and each Show, page, filter and sort method then updates
 * controls_, title_, status_ and charts_, which the window reads back. Every later change of the
 * grid's rows runs inside gridView_ when one is set, so the table is told before and after it.
 * Printing, dialogs, folder opening and the way back all go through the navigator, and the
 * session's state supplies the paths, the filter, the total and the reading date and time.
 */
#include "tallyview/screens/viewer_logic.h"

#include <utility>

#include "platform/cp932.h"
#include "platform/paths.h"
#include "tallyview/core/csv_export.h"
#include "tool_common/file_name_text.h"
#include "tool_common/fixed_text.h"
#include "tool_common/print_pages.h"

namespace tallyview {

namespace {

// A department's name as a part of a file name: without the blanks that pad
// it, and without the characters a file name cannot hold (on this system
// or on a card or share it may be copied to).
std::string FileNamePart(const std::string& cp932) {
  constexpr std::string_view kBlanks[] = {" ", "\u3000"};
  // A name that fails to convert becomes empty, so PrintFileName adds no department part for it.
  std::string text = platform::Cp932ToUtf8(cp932).value_or(std::string());
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (const std::string_view blank : kBlanks) {
      if (text.starts_with(blank)) {
        text.erase(0, blank.size());
        trimmed = true;
      }
      if (text.ends_with(blank)) {
        text.resize(text.size() - blank.size());
        trimmed = true;
      }
    }
  }
  // A failed conversion back to code page 932 also gives an empty part.
  return platform::Utf8ToCp932(tool::WithFileNameCharacters(std::move(text)))
      .value_or(std::string());
}

}  // namespace

ViewerLogic::ViewerLogic(Navigator& navigator)
    : navigator_(navigator), kind_(navigator.session().state.reportKind) {
  SalesState& state = navigator_.session().state;
  // Each opening starts from the whole PLU list, because LoadRows below reads this filter.
  state.pluFilter = {};
  chartColumns_ = ChartColumnsOf(kind_);
  SetStatusHint();

  const std::string kindName(ReportKindName(kind_));
  viewTitle_ = navigator_.catalogue().GetMesText("ViewSales", kindName + "Title");
  title_ = viewTitle_;
  grid_.SetColumns(SalesGrid::Layout(navigator_.catalogue(), kind_));
  // gridView_ is still null here, so the rows load directly, without a view being told.
  LoadRows();

  // Kinds without chart columns never offer either graph button, here or in ShowList.
  const bool charts = chartColumns_.has_value();
  controls_.graph1Button = charts;
  controls_.graph2Button = charts;
  controls_.filtersEnabled = kind_ == ReportKind::kPlu;
}

const std::string& ViewerLogic::readingDate() const {
  return navigator_.session().state.readingDateText;
}

const std::string& ViewerLogic::readingTime() const {
  return navigator_.session().state.readingTimeText;
}

void ViewerLogic::LoadRows() {
  const SalesState& state = navigator_.session().state;
  if (!report_) {
    // A path that does not convert leaves an empty ReportText rather than failing. report_ is read
    // only while it is empty, so later reloads reuse the same text.
    const std::optional<std::filesystem::path> file = platform::PathFromCp932(state.reportCsvPath);
    report_ = file ? ReadReportText(*file) : ReportText();
  }
  // The current pluFilter is read on each call, so a reload after an accepted dialog shows the new
  // range or department, in file order.
  const auto reload = [&] {
    grid_.SetReport(kind_ == ReportKind::kPlu ? PluLinesOf(report_, state.pluFilter)
                                              : ReportLinesOf(report_, kind_));
  };
  if (gridView_)
    gridView_->ReplaceRows(reload);
  else
    reload();
}

void ViewerLogic::SetStatusHint() {
  const auto hint = navigator_.catalogue().Caption("ViewSales", "StatusBarFirst");
  // Without a catalogue caption the status text stays as it was: the design's text at the opening,
  // or empty after a chart view has cleared it.
  if (hint)
    status_ = *hint;
}

// Clicking a header selects the whole column, which leaves row 1 current and the selection down to
// the last row; any other click sorts nothing.
bool ViewerLogic::GridClicked(int column, int currentRow, int selectionBottom) {
  // Without a data row there is no row 1 to click.
  if (showMode_ != ShowMode::kList || grid_.rowCount() == 0 || currentRow != 1 ||
      selectionBottom != grid_.rowCount())
    return false;
  const tool::TextCatalogue& catalogue = navigator_.catalogue();
  const tool::Answer answer = navigator_.ui().Ask(catalogue.GetMesText("ViewSales", "sort-msg"),
                                                  catalogue.GetMesText("ViewSales", "sort-title"),
                                                  tool::MessageButtons::kYesNo);
  if (answer != tool::Answer::kYes)
    return false;
  // The order alternates across sorts and does not depend on the column. With toggle 0 the sort is
  // ascending and the toggle becomes 2; the next sort is descending and sets it to 1; the one
  // after that is ascending again.
  const bool ascending = sortToggle_ != 2;
  const auto sort = [&] { return grid_.Sort(column, ascending); };
  if (gridView_)
    gridView_->ReorderRows(sort);
  else
    sort();
  sortToggle_ = ascending ? 2 : 1;
  return true;
}

void ViewerLogic::ShowList() {
  showMode_ = ShowMode::kList;
  controls_.grid = true;
  controls_.pageButtons = false;
  controls_.filterButtons = true;
  controls_.charts = false;
  controls_.listButton = false;
  controls_.graph1Button = chartColumns_.has_value();
  controls_.graph2Button = chartColumns_.has_value();
  SetStatusHint();
  title_ = viewTitle_;
}

void ViewerLogic::ShowBars() {
  if (!chartColumns_)
    return;
  ShowChartView(ShowMode::kBars);
  // Paging restarts at page 1 on every switch to the bars.
  chartPageCount_ = ChartPageCount(grid_.rowCount());
  chartPage_ = 1;
  ShowChartPage();
  UpdatePageButtons();
}

void ViewerLogic::ShowChartView(ShowMode mode) {
  showMode_ = mode;
  const bool bars = mode == ShowMode::kBars;
  // Replacing the whole struct also turns prevPage and nextPage off, which is why ShowBars calls
  // UpdatePageButtons afterwards. Only filtersEnabled is carried over.
  controls_ = {.listButton = true,
               .graph1Button = !bars,
               .graph2Button = bars,
               .grid = false,
               .pageButtons = bars,
               .filterButtons = false,
               .filtersEnabled = controls_.filtersEnabled,
               .charts = true};
  status_.clear();
}

void ViewerLogic::ShowChartPage() {
  for (int c = 0; c < 2; ++c)
    charts_[c] = ChartPage(grid_, chartPage_, *chartColumns_, c);
  // The title says which page shows (and prints with it).
  title_ = chartPageCount_ > 0 ? viewTitle_ + "  " + tool::PageOfPages(chartPage_, chartPageCount_)
                               : viewTitle_;
}

void ViewerLogic::UpdatePageButtons() {
  // For example, page 1 of 3 disables Prev and enables Next, and page 3 of 3 does the reverse.
  controls_.prevPage = chartPage_ > 1;
  controls_.nextPage = chartPage_ < chartPageCount_;
}

void ViewerLogic::NextPage() {
  if (showMode_ != ShowMode::kBars || chartPage_ >= chartPageCount_)
    return;
  ++chartPage_;
  ShowChartPage();
  UpdatePageButtons();
}

void ViewerLogic::PrevPage() {
  if (showMode_ != ShowMode::kBars || chartPage_ <= 1)
    return;
  --chartPage_;
  ShowChartPage();
  UpdatePageButtons();
}

void ViewerLogic::ShowPies() {
  if (!chartColumns_)
    return;
  ShowChartView(ShowMode::kPies);
  const tool::TextCatalogue& catalogue = navigator_.catalogue();
  const std::string otherName = catalogue.GetMesText("ViewSales", "Top10otherName");
  const TopTenPies pies = StageTopTenPies(grid_, *chartColumns_, otherName);
  charts_ = pies.charts;
  // The top-ten title is added only when the pies have cut off further rows.
  title_ =
      pies.cut ? viewTitle_ + "  " + catalogue.GetMesText("ViewSales", "Top10Title") : viewTitle_;
}

bool ViewerLogic::ChooseRange() {
  // This works only for the PLU kind and only in the list. A declined dialog leaves the rows, and
  // their sort, as they were.
  if (!controls_.filtersEnabled || showMode_ != ShowMode::kList || !navigator_.ShowRangeDialog())
    return false;
  LoadRows();
  return true;
}

bool ViewerLogic::ChooseDept() {
  if (!controls_.filtersEnabled || showMode_ != ShowMode::kList || !navigator_.ShowDeptDialog())
    return false;
  LoadRows();
  return true;
}

std::string ViewerLogic::PrintFileName() const {
  const std::string total(TotalWord(navigator_.session().state.reportTotal));
  std::string view;
  switch (showMode_) {
    case ShowMode::kList:
      view = "一覧";
      break;
    case ShowMode::kBars:
      view = "グラフ１";
      // The page number is added only when there are several pages, for example "グラフ１_2ページ" for
      // page 2 of 3.
      if (chartPageCount_ > 1)
        view += "_" + std::to_string(chartPage_) + "ページ";
      break;
    case ShowMode::kPies:
      view = "グラフ２";
      break;
  }
  // A PLU list narrowed by its filters is a print of its own: its range and
  // department in the name, so that it does not offer to overwrite the
  // whole list's.
  std::string filtered;
  const PluFilter& filter = navigator_.session().state.pluFilter;
  if (kind_ == ReportKind::kPlu) {
    // A default-constructed filter stands for the whole list, so only a changed bound adds
    // "_範囲min-max".
    const PluFilter whole;
    if (filter.min != whole.min || filter.max != whole.max)
      filtered +=
          tool::FixedText("_範囲") + std::to_string(filter.min) + "-" + std::to_string(filter.max);
    if (const std::string dept = FileNamePart(filter.dept); !dept.empty())
      filtered += "_" + dept;
  }
  return viewTitle_ + tool::FixedText("_" + total + "_" + view) + filtered;
}

void ViewerLogic::Print(ChartPictures charts) {
  // print lives on the stack, so the pointer handed to ShowPrintWindow is valid only during that
  // call.
  ViewerPrint print;
  print.showMode = static_cast<int>(showMode_);
  print.grid = &grid_;
  print.kind = kind_;
  print.heading = {title_, readingDate(), readingTime()};
  print.charts = std::move(charts);
  print.fileName = PrintFileName();
  navigator_.ShowPrintWindow(&print);
}

void ViewerLogic::ExportCsv() {
  const SalesState& state = navigator_.session().state;
  // The export uses the session's kind and total, not the rows the grid shows after filtering or
  // sorting.
  CsvExport(navigator_.session()).ExportReportCsv(state.reportKind, state.reportTotal);
}

void ViewerLogic::OpenExportFolder() {
  navigator_.ExploreFolder(navigator_.session().state.csvOutDir);
}

}  // namespace tallyview
