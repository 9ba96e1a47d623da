#include "tallyview/screens/viewer.h"

#include <QApplication>
#include <QChartView>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableView>
#include <algorithm>

#include "tallyview/screens/sales_backdrop.h"
#include "tallyview/screens/sales_grid_model.h"
#include "tool_common/qt/captions.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/focus_shown.h"
#include "tool_common/qt/form_artwork.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/tab_order.h"
#include "tool_common/qt/window_placement.h"
#include "tool_common/window_geometry.h"

namespace tallyview {

namespace {

using tool::DesignFace;
using tool::DesignFont;
using tool::TwipsPixels;
using tool::TwipsRect;

// The least client area: the frame's top row keeps room for the title
// between the page buttons, and the help picture and Back stand below the
// buttons at the right.
const QSize kLeastClientArea = tool::TwipsSize(9600, 6600);

}  // namespace

Viewer::Viewer(QtNavigator& navigator) : SalesMainForm(navigator), logic_(navigator) {
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  QWidget* area = client();
  // The window fits any screen; its client area scrolls where it has less
  // room than the controls need apart.
  tool::KeepLeastClientArea(*this, kLeastClientArea);
  area->installEventFilter(this);
  area->setFont(DesignFont(DesignFace::kProportionalGothic, 9));
  const tool::TextCatalogue& catalogue = navigator.catalogue();

  fraGrid_ = new QFrame(area);
  fraGrid_->setFrameShape(QFrame::Box);
  labelTitle_ = new QLabel(QStringLiteral("Title"), fraGrid_);
  labelTitle_->setFont(DesignFont(DesignFace::kProportionalGothic, 14, true));
  labelTitle_->setAlignment(Qt::AlignCenter);
  // The catalogue's words, as they are.
  labelTitle_->setTextFormat(Qt::PlainText);
  const QFont dateFont = DesignFont(DesignFace::kProportionalGothic, 11);
  lblEcrDate_ = new QLabel(QStringLiteral("2000年01月01日"), fraGrid_);
  lblEcrTime_ = new QLabel(QStringLiteral("00時00分"), fraGrid_);
  for (QLabel* label : {lblEcrDate_, lblEcrTime_}) {
    label->setFont(dateFont);
    label->adjustSize();
  }
  gridModel_ = std::make_unique<SalesGridModel>(logic_.grid());
  logic_.SetGridView(gridModel_.get());
  flexSales_ = new QTableView(fraGrid_);
  flexSales_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab and Shift+Tab move on to the window's buttons; the arrow keys move
  // between the cells.
  flexSales_->setTabKeyNavigation(false);
  flexSales_->verticalHeader()->hide();
  flexSales_->setWordWrap(false);
  flexSales_->setModel(gridModel_.get());
  const QFont pageFont = DesignFont(DesignFace::kProportionalGothic, 9);
  cmdPrevPage_ = DesignButton(fraGrid_, QStringLiteral("Prev"), TwipsRect(240, 120, 1215, 375), 9);
  cmdNextPage_ = DesignButton(fraGrid_, QStringLiteral("Next"), TwipsRect(0, 120, 1215, 375), 9);
  cmdRange_ = DesignButton(fraGrid_, QStringLiteral("Range"), TwipsRect(0, 120, 1215, 375), 9);
  cmdDept_ = DesignButton(fraGrid_, QStringLiteral("部門選択"), TwipsRect(0, 120, 1215, 375), 9);

  const auto sideButton = [area](const char* text, int top) {
    return DesignButton(area, QString::fromUtf8(text), TwipsRect(0, top, 1455, 495), 11);
  };
  cmdShowList_ = sideButton("-list-", 240);
  cmdShowGraph1_ = sideButton("-graph1-", 840);
  cmdShowGraph2_ = sideButton("-graph2-", 1440);
  cmdPrint_ = sideButton("-print-", 2280);
  cmdOutCsv_ = sideButton("CSV 保存", 2880);
  cmdOpenFolder_ = sideButton("フォルダを開く", 3480);
  cmdBack_ = sideButton("Back", 0);
  image1_ = tool::HelpPictureLabel(area, TwipsRect(0, 0, 705, 330), [this] { logic_.Help(); });
  // Tab goes from the grid, which has the focus first, down the buttons at
  // the right and on to the frame's top row.
  tool::ChainTabOrder({flexSales_, cmdShowList_, cmdShowGraph1_, cmdShowGraph2_, cmdPrint_,
                       cmdOutCsv_, cmdOpenFolder_, cmdBack_, cmdPrevPage_, cmdNextPage_, cmdDept_,
                       cmdRange_});

  // The load.
  tool::SetWindowTitle(*this, catalogue);
  tool::SetButtonCaption(*cmdShowList_, catalogue, "list");
  tool::SetButtonCaption(*cmdShowGraph1_, catalogue, "graph1");
  tool::SetButtonCaption(*cmdShowGraph2_, catalogue, "graph2");
  tool::SetButtonCaption(*cmdBack_, catalogue, "prev");
  tool::SetButtonCaption(*cmdPrint_, catalogue, "print");
  tool::SetButtonCaption(*cmdPrevPage_, catalogue, "PrevPage");
  tool::SetButtonCaption(*cmdNextPage_, catalogue, "NextPage");
  tool::SetButtonCaption(*cmdRange_, catalogue, "range");
  statusBar()->setFont(pageFont);

  const SalesGrid& grid = logic_.grid();
  for (int i = 0; i < grid.columnCount(); ++i)
    flexSales_->setColumnWidth(i, TwipsPixels(grid.columns()[i].widthTwips));
  lblEcrDate_->setText(tool::FromCp932(logic_.readingDate()));
  lblEcrTime_->setText(tool::FromCp932(logic_.readingTime()));
  for (QLabel* label : {lblEcrDate_, lblEcrTime_})
    label->adjustSize();
  ShowState();
  resize(1024, 700);
  setWindowState(Qt::WindowMaximized);
  Arrange();

  connect(flexSales_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (logic_.GridClicked(column, 1, logic_.grid().rowCount()))
      ClearSelection();
  });
  connect(flexSales_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    if (logic_.GridClicked(index.column(), index.row() + 1, index.row() + 1))
      ClearSelection();
  });
  // From one chart the focus goes to the other chart's button, so that Return
  // again switches the charts.
  connect(cmdShowList_, &QPushButton::clicked, this, [this] {
    RunView(&ViewerLogic::ShowList, cmdShowList_, {cmdShowGraph1_, cmdShowGraph2_});
  });
  connect(cmdShowGraph1_, &QPushButton::clicked, this, [this] {
    RunView(&ViewerLogic::ShowBars, cmdShowGraph1_, {cmdShowGraph2_, cmdShowList_});
  });
  connect(cmdShowGraph2_, &QPushButton::clicked, this, [this] {
    RunView(&ViewerLogic::ShowPies, cmdShowGraph2_, {cmdShowGraph1_, cmdShowList_});
  });
  connect(cmdNextPage_, &QPushButton::clicked, this, [this] { Run(&ViewerLogic::NextPage); });
  connect(cmdPrevPage_, &QPushButton::clicked, this, [this] { Run(&ViewerLogic::PrevPage); });
  connect(cmdRange_, &QPushButton::clicked, this, [this] {
    if (logic_.ChooseRange())
      ClearSelection();
  });
  connect(cmdDept_, &QPushButton::clicked, this, [this] {
    if (logic_.ChooseDept())
      ClearSelection();
  });
  connect(cmdPrint_, &QPushButton::clicked, this, [this] {
    logic_.Print([this](const ChartRoom& room) -> std::optional<std::array<ChartPicture, 2>> {
      const QSize size(room.widthTwips / tool::kTwipsPerPixel,
                       room.heightTwips / tool::kTwipsPerPixel);
      std::array<ChartPicture, 2> pictures;
      for (std::size_t c = 0; c < pictures.size(); ++c) {
        std::optional<ChartPicture> picture = Charts()[c]->PictureFor(size);
        if (!picture)
          return std::nullopt;
        pictures[c] = std::move(*picture);
      }
      return pictures;
    });
  });
  connect(cmdOutCsv_, &QPushButton::clicked, this, [this] { logic_.ExportCsv(); });
  connect(cmdOpenFolder_, &QPushButton::clicked, this, [this] { logic_.OpenExportFolder(); });
  connect(cmdBack_, &QPushButton::clicked, this, [this] { logic_.Back(); });
}

Viewer::~Viewer() {
  logic_.SetGridView(nullptr);
}

void Viewer::Run(void (ViewerLogic::*action)()) {
  const ShowMode before = logic_.showMode();
  const int page = logic_.chartPage();
  (logic_.*action)();
  const bool redraw = logic_.showMode() != ShowMode::kList &&
                      (logic_.showMode() != before || logic_.chartPage() != page);
  if (redraw)
    ShowCharts();
  ShowState();
  // The pies may need a taller client area than the list, and a page of
  // bars a wider one.
  if (redraw || logic_.showMode() != before)
    Arrange();
}

void Viewer::RunView(void (ViewerLogic::*action)(), QPushButton* pressed,
                     std::initializer_list<QPushButton*> next) {
  const bool hadFocus = pressed->hasFocus();
  Run(action);
  if (!hadFocus || pressed->isVisible())
    return;
  for (QPushButton* button : next) {
    if (button->isVisible()) {
      button->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

void Viewer::ClearSelection() {
  flexSales_->clearSelection();
}

const std::array<SalesChart*, 2>& Viewer::Charts() {
  if (!chSales_[0]) {
    for (SalesChart*& chart : chSales_) {
      chart = new SalesChart(
          [this](const QColor& current) { return navigator().ChooseColour(current); }, fraGrid_);
      chart->setVisible(false);
    }
    // Tab stops at the charts where it stops at the grid in the list.
    tool::ChainTabOrder({flexSales_, chSales_[0]->view(), chSales_[1]->view(), cmdShowList_});
    PlaceCharts();
  }
  return chSales_;
}

void Viewer::ShowCharts() {
  // Both hidden while they are built, and shown together.
  for (SalesChart* chart : Charts())
    chart->setVisible(false);
  for (int c = 0; c < 2; ++c) {
    if (logic_.showMode() == ShowMode::kBars)
      chSales_[c]->ShowBars(logic_.charts()[c]);
    else
      chSales_[c]->ShowPie(logic_.charts()[c]);
  }
}

void Viewer::ShowState() {
  const ViewerControls& controls = logic_.controls();
  const auto showButton = [](QPushButton* button, bool on) {
    button->setVisible(on);
    button->setEnabled(on);
  };
  showButton(cmdShowList_, controls.listButton);
  showButton(cmdShowGraph1_, controls.graph1Button);
  showButton(cmdShowGraph2_, controls.graph2Button);
  flexSales_->setVisible(controls.grid);
  cmdPrevPage_->setVisible(controls.pageButtons);
  cmdNextPage_->setVisible(controls.pageButtons);
  cmdPrevPage_->setEnabled(controls.prevPage);
  cmdNextPage_->setEnabled(controls.nextPage);
  cmdRange_->setVisible(controls.filterButtons);
  cmdDept_->setVisible(controls.filterButtons);
  cmdRange_->setEnabled(controls.filtersEnabled);
  cmdDept_->setEnabled(controls.filtersEnabled);
  if (controls.charts || chSales_[0]) {
    for (SalesChart* chart : Charts())
      chart->setVisible(controls.charts);
  }
  labelTitle_->setText(tool::FromCp932(logic_.title()));
  PlaceTitle();
  statusBar()->showMessage(tool::FromCp932(logic_.status()));
}

bool Viewer::eventFilter(QObject* watched, QEvent* event) {
  // The client area follows the window's size, scrolling below its least.
  if (watched == client() && event->type() == QEvent::Resize)
    Arrange();
  return SalesMainForm::eventFilter(watched, event);
}

void Viewer::Arrange() {
  const int w = client()->width();
  const int buttonWidth = cmdShowGraph1_->width();
  const int inner = TwipsPixels(240);
  // The frame's width, and the grid's or the charts' within it, in a client
  // area of that width.
  const auto frameWidthIn = [buttonWidth](int clientWidth) {
    return std::max(TwipsPixels(4800), clientWidth - TwipsPixels(720) - buttonWidth);
  };
  const int frameWidth = frameWidthIn(w);
  const int dateTop = TwipsPixels(120) + cmdPrevPage_->height() + TwipsPixels(60);
  const int top = dateTop + lblEcrTime_->height() + TwipsPixels(60);
  const int width = frameWidth - 2 * inner;
  // The grid's room below the frame's top row at that client height.
  const auto roomBelow = [top](int clientHeight) {
    return std::max(
        0, std::max(TwipsPixels(3600), clientHeight - TwipsPixels(480)) - TwipsPixels(240) - top);
  };
  const int half = roomBelow(kLeastClientArea.height()) / 2;
  KeepRoomForCharts(width, half, top + TwipsPixels(720));

  const int h = client()->height();
  const int buttonLeft = w - buttonWidth - TwipsPixels(240);
  for (QPushButton* button : {cmdShowList_, cmdShowGraph1_, cmdShowGraph2_, cmdPrint_, cmdOutCsv_,
                              cmdOpenFolder_, cmdBack_})
    button->move(buttonLeft, button->y());
  cmdBack_->move(buttonLeft, h - TwipsPixels(1065));
  image1_->move(w - image1_->width() - TwipsPixels(480), h - TwipsPixels(1665));
  const int frameHeight = std::max(TwipsPixels(3600), h - TwipsPixels(480));
  fraGrid_->setGeometry(TwipsPixels(240), TwipsPixels(240), frameWidth, frameHeight);

  cmdPrevPage_->move(inner, TwipsPixels(120));
  cmdNextPage_->move(frameWidth - cmdNextPage_->width() - inner, TwipsPixels(120));
  cmdRange_->move(frameWidth - cmdRange_->width() - inner, TwipsPixels(120));
  cmdDept_->move(cmdRange_->x() - cmdDept_->width() - TwipsPixels(120), TwipsPixels(120));
  PlaceTitle();
  lblEcrTime_->move(frameWidth - lblEcrTime_->width() - inner, dateTop);
  lblEcrDate_->move(lblEcrTime_->x() - lblEcrDate_->width() - TwipsPixels(120), dateTop);
  flexSales_->setGeometry(inner, top, width, roomBelow(h));
  if (chSales_[0])
    PlaceCharts();
  KeepBarsNamed(frameWidthIn(kLeastClientArea.width()) - 2 * inner, half);
}

void Viewer::KeepRoomForCharts(int width, int half, int aroundCharts) {
  int least = kLeastClientArea.height();
  if (logic_.showMode() == ShowMode::kPies && chSales_[0]) {
    int height = half;
    for (SalesChart* chart : chSales_)
      height = std::max(height, chart->LeastHeight(width, half));
    least = std::max(least, 2 * height + aroundCharts);
  }
  // The client area's least height (tool::KeepLeastClientArea): it scrolls
  // where the window has less room.
  client()->setMinimumHeight(least);
}

void Viewer::KeepBarsNamed(int narrowest, int half) {
  int chartWidth = narrowest;
  if (logic_.showMode() == ShowMode::kBars && chSales_[0]) {
    // The second chart bears the same names: asked from the first one's width.
    for (SalesChart* chart : chSales_)
      chartWidth = std::max(chartWidth, chart->LeastWidth(chartWidth, half));
  }
  // A wider client area is arranged anew as it takes its width.
  const int least = kLeastClientArea.width() + chartWidth - narrowest;
  if (client()->minimumWidth() == least)
    return;
  client()->setMinimumWidth(least);
  // The focus (on the buttons at the right, say) stays in view.
  QWidget* focused = QApplication::focusWidget();
  auto* area = qobject_cast<QScrollArea*>(centralWidget());
  if (area && focused && client()->isAncestorOf(focused))
    area->ensureWidgetVisible(focused, tool::kFocusRingWidth, tool::kFocusRingWidth);
}

void Viewer::PlaceTitle() {
  // From the page button at the left to the first button at the right that
  // shows: the charts' titles ("（上位10件）", the page) are the longer.
  const int left = cmdPrevPage_->x() + cmdPrevPage_->width();
  int right = fraGrid_->width() - TwipsPixels(240);
  for (const QPushButton* button : {cmdDept_, cmdRange_, cmdNextPage_}) {
    if (button->isVisibleTo(fraGrid_))
      right = std::min(right, button->x());
  }
  // As wide as its text, in the middle of that room: on a small screen the
  // client area may be wider than the room to show it.
  const int room = std::max(0, right - left);
  const int width = std::min(room, labelTitle_->sizeHint().width());
  labelTitle_->setGeometry(left + (room - width) / 2, TwipsPixels(120), width,
                           cmdPrevPage_->height());
}

void Viewer::PlaceCharts() {
  // Where the grid is, one above the other.
  const QRect place = flexSales_->geometry();
  const int half = place.height() / 2;
  chSales_[0]->setGeometry(place.x(), place.y(), place.width(), half);
  chSales_[1]->setGeometry(place.x(), place.y() + half, place.width(), place.height() - half);
}

}  // namespace tallyview
