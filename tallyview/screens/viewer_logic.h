#pragma once
// ViewSales, the viewer: one report file of the current reading as a grid
// (sortable by a clicked column), as bar charts in pages of 50 rows or as
// top-ten pie charts, the PLU list narrowed by a code range and a
// department, printing of what is shown, the export of the report file and
// the export folder. This is the window's logic; the widget (viewer.h) only
// shows it. Texts are code page 932.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tallyview/core/chart_data.h"
#include "tallyview/core/sales_grid.h"
#include "tallyview/screens/navigator.h"

namespace tallyview {

enum class ShowMode : int16_t { kList = 0, kBars = 1, kPies = 2 };

// Which controls are shown and usable (ShowViewMode and the mode buttons).
struct ViewerControls {
  bool listButton = false;    // cmdShowList shown and enabled
  bool graph1Button = false;  // cmdShowGraph1
  bool graph2Button = false;  // cmdShowGraph2
  bool grid = true;           // flexSales
  bool pageButtons = false;   // cmdPrevPage, cmdNextPage shown
  bool prevPage = false;      // enabled
  bool nextPage = false;
  bool filterButtons = true;  // cmdRange, cmdDept shown
  bool filtersEnabled = false;
  bool charts = false;  // chSales(0), chSales(1)

  friend bool operator==(const ViewerControls&, const ViewerControls&) = default;
};

// A view of the viewer's grid (the window's table): each change of the grid's
// rows runs within it, so that the view is told before the change and after
// it and never reads the rows half changed.
class GridView {
 public:
  virtual ~GridView() = default;
  // reload gives the grid other rows.
  virtual void ReplaceRows(const std::function<void()>& reload) = 0;
  // sort puts the grid's rows in another order and returns their former
  // places in it (SalesGrid::Sort).
  virtual void ReorderRows(const std::function<std::vector<std::size_t>()>& sort) = 0;
};

class ViewerLogic {
 public:
  // The load: the filter reset to every PLU, the grid's layout and rows of
  // ReportCsvPath, the list shown.
  explicit ViewerLogic(Navigator& navigator);

  ShowMode showMode() const { return showMode_; }
  const SalesGrid& grid() const { return grid_; }
  // The view that each later change of the grid's rows runs within; null
  // for none.
  void SetGridView(GridView* view) { gridView_ = view; }
  const ViewerControls& controls() const { return controls_; }
  // LabelTitle: the kind's title, with the page "n / m" after it while the
  // bars show, and the top-ten title while the pies show the ten largest of
  // more rows.
  const std::string& title() const { return title_; }
  // The status bar's text.
  const std::string& status() const { return status_; }
  const std::string& readingDate() const;
  const std::string& readingTime() const;
  int chartPage() const { return chartPage_; }
  int chartPageCount() const { return chartPageCount_; }
  // What the two charts show (bars of the page, or the top-ten slices).
  const std::array<ChartData, 2>& charts() const { return charts_; }
  std::optional<ChartColumns> chartColumns() const { return chartColumns_; }

  // A click in the grid leaving row currentRow current and the selection
  // down to row selectionBottom (grid rows, the header is 0): a column's
  // header selects the whole column, which asks whether to sort by it. True
  // when the rows were sorted.
  bool GridClicked(int column, int currentRow, int selectionBottom);

  void ShowList();
  void ShowBars();  // cmdShowGraph1
  void ShowPies();  // cmdShowGraph2
  void NextPage();
  void PrevPage();

  // cmdRange and cmdDept: the dialog, and the PLU rows loaded afresh when it
  // was accepted (the earlier sort is not kept). True when they were.
  bool ChooseRange();
  bool ChooseDept();

  // cmdPrint: the print window; charts draws the two charts when it prints
  // them.
  void Print(ChartPictures charts);
  // What a PDF file of a print of the view shown is named after: the
  // report, its total and the view ("部門別レポート_日計_一覧"), the page of
  // bars where there are several; a PLU list narrowed by its filters adds
  // its range and department ("_範囲1-1000_部門1").
  std::string PrintFileName() const;
  // cmdOutCSV: the whole report file into the export folder.
  void ExportCsv();
  void OpenExportFolder();
  // CmdBack and the close box: the report menu.
  void Back() { navigator_.HandOver(SalesWindow::kReportMenu); }
  void Help() { navigator_.ShowHelpFile(); }

 private:
  void LoadRows();
  // The controls of a chart view, the status text emptied.
  void ShowChartView(ShowMode mode);
  void ShowChartPage();
  void UpdatePageButtons();
  void SetStatusHint();

  Navigator& navigator_;
  ReportKind kind_;
  // ReportCsvPath read once at the opening; a filter picks its lines anew.
  ReportText report_;
  std::optional<ChartColumns> chartColumns_;
  SalesGrid grid_;
  GridView* gridView_ = nullptr;
  ShowMode showMode_ = ShowMode::kList;
  ViewerControls controls_;
  std::string viewTitle_;
  std::string title_;
  // The design's text until the catalogue gives one.
  std::string status_ = "..You can sort by click a column on table..";
  int16_t sortToggle_ = 0;
  int chartPage_ = 0;
  int chartPageCount_ = 0;
  std::array<ChartData, 2> charts_;
};

}  // namespace tallyview
