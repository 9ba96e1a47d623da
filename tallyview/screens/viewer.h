#pragma once
// ViewSales, the viewer: a resizable window, maximised when it opens, whose
// client area scrolls in a window too small for its controls. Its logic is
// ViewerLogic; the window only shows it.

#include <array>
#include <initializer_list>
#include <memory>

#include "tallyview/screens/navigator_qt.h"
#include "tallyview/screens/sales_charts.h"
#include "tallyview/screens/viewer_logic.h"

class QFrame;
class QLabel;
class QPushButton;
class QTableView;

namespace tallyview {

class SalesGridModel;

class Viewer : public SalesMainForm {
 public:
  explicit Viewer(QtNavigator& navigator);
  ~Viewer() override;

  ViewerLogic& logic() { return logic_; }
  // flexSales, a view of the logic's grid (SalesGridModel).
  QTableView* grid() const { return flexSales_; }
  // chSales(0) and chSales(1), made at their first use.
  SalesChart* chart(int index) { return Charts().at(index); }
  QLabel* title() const { return labelTitle_; }
  QLabel* readingDate() const { return lblEcrDate_; }
  QLabel* readingTime() const { return lblEcrTime_; }
  QPushButton* listButton() const { return cmdShowList_; }
  QPushButton* graph1Button() const { return cmdShowGraph1_; }
  QPushButton* graph2Button() const { return cmdShowGraph2_; }
  QPushButton* printButton() const { return cmdPrint_; }
  QPushButton* prevPageButton() const { return cmdPrevPage_; }
  QPushButton* nextPageButton() const { return cmdNextPage_; }
  QPushButton* rangeButton() const { return cmdRange_; }
  QPushButton* deptButton() const { return cmdDept_; }
  QPushButton* exportButton() const { return cmdOutCsv_; }
  QPushButton* folderButton() const { return cmdOpenFolder_; }
  QPushButton* backButton() const { return cmdBack_; }
  QLabel* helpPicture() const { return image1_; }

 protected:
  bool CloseRequested() override {
    logic_.Back();
    return false;
  }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The grid's rows changed (the model has told the view): no cell stays
  // selected.
  void ClearSelection();
  // The controls, the title, the status text and the charts as the logic has them.
  void ShowState();
  void ShowCharts();
  // The two charts, made hidden in their place the first time they are
  // needed: a list alone builds none.
  const std::array<SalesChart*, 2>& Charts();
  void PlaceCharts();
  // LabelTitle across the room the frame's top row leaves it.
  void PlaceTitle();
  // ArrangeViewer.
  void Arrange();
  // The client area's least height: the designed one, and in the pies one
  // in which each of the two charts (of that width, stacked in the grid's
  // place) is at least half high and as high as its legend needs to show
  // every entry with its name whole (chart_legend.h), with aroundCharts of
  // the client area above and below them.
  void KeepRoomForCharts(int width, int half, int aroundCharts);
  // The client area's least width: the designed one, and in the bars one
  // as much wider as the charts (narrowest in it, half high) need to name
  // each bar beside the next where they leave out a name.
  void KeepBarsNamed(int narrowest, int half);
  void Run(void (ViewerLogic::*action)());
  // A view button's action; the button hides itself, and the focus it had
  // goes to the first of next that shows.
  void RunView(void (ViewerLogic::*action)(), QPushButton* pressed,
               std::initializer_list<QPushButton*> next);

  ViewerLogic logic_;
  // The view of the logic's grid, gone before it.
  std::unique_ptr<SalesGridModel> gridModel_;
  QFrame* fraGrid_;
  QLabel* labelTitle_;
  QLabel* lblEcrDate_;
  QLabel* lblEcrTime_;
  QTableView* flexSales_;
  std::array<SalesChart*, 2> chSales_{};
  QPushButton* cmdShowList_;
  QPushButton* cmdShowGraph1_;
  QPushButton* cmdShowGraph2_;
  QPushButton* cmdPrint_;
  QPushButton* cmdOutCsv_;
  QPushButton* cmdOpenFolder_;
  QPushButton* cmdBack_;
  QPushButton* cmdPrevPage_;
  QPushButton* cmdNextPage_;
  QPushButton* cmdRange_;
  QPushButton* cmdDept_;
  QLabel* image1_;
};

}  // namespace tallyview
