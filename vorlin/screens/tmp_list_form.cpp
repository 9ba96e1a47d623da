/*
 * Builds the record list window in Qt and passes its events to TmpListFormLogic, which drives the
 * window back through the private ListView methods. The constructor creates the controls and
 * builds the menus. It then lets the logic load the layout and places the controls by it. Only
 * after that does it ask for the first page, because filling a page reaches the menu actions, the
 * grid's columns and the view the logic stored. The event filter turns grid, page-button and
 * code-box keys and focus changes into logic calls. The logic may refuse the code box's keys and
 * input-method text, and a refused key never reaches the line edit.
 */
#include "vorlin/screens/tmp_list_form.h"

#include <QAction>
#include <QFocusEvent>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "tool_common/qt/captions.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/focus_reason.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/return_key.h"
#include "tool_common/qt/tab_order.h"
#include "vorlin/screens/printing/select_print_rec_form.h"
#include "vorlin/screens/template_form_inputs.h"

namespace vorlin {

namespace {

using tool::DesignFace;
using tool::DesignFont;
using tool::TwipsRect;

// The key code a jump-box key types: Enter 13, Backspace 8, else its
// character; nullopt for a key that types nothing (the arrows, Delete) and
// for Tab and Shift+Tab, which move on to the next control.
std::optional<int> JumpBoxKey(const QKeyEvent& key) {
  // Tab and Shift+Tab give nullopt, so the filter leaves them to Qt's focus chain instead of
  // handing them to the logic.
  if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
    return std::nullopt;
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
    return 13;
  if (key.key() == Qt::Key_Backspace)
    return 8;
  // Ctrl with a letter gives its control code, A as 1 up to Z as 26, so Ctrl+C gives 3, which the
  // logic refuses since it is no digit.
  if ((key.modifiers() & Qt::ControlModifier) && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
    return key.key() - Qt::Key_A + 1;
  const QString text = key.text();
  // Keys without text, such as the arrows or Delete, give nullopt and keep the line edit's own
  // handling.
  if (text.isEmpty())
    return std::nullopt;
  // Only the first character of the key's text is passed on for the logic to check.
  return text.at(0).unicode();
}

}  // namespace

TmpListForm::TmpListForm(QtNavigator& navigator, tool::Printer& printer)
    : MainForm(navigator),
      printer_(printer),
      logic_(navigator),
      frame_(*client(), navigator.catalogue()),
      command2_(new QPushButton(QStringLiteral("印刷"), client())),
      grid1_(new FixedColumnTable(client())),
      pageButtons_{new QToolButton(client()), new QToolButton(client())},
      codeInputText_(new QLineEdit(client())),
      labelRange_(new QLabel(QStringLiteral("Range"), client())) {
  setFont(DesignFont(DesignFace::kProportionalGothic, 9.75, true));
  FrameControls::StyleButton(*command2_);
  // Apply is disabled here and gets no click handler in this form.
  frame_.apply()->setEnabled(false);
  // The print button and the page bar start hidden; BuildControls shows them only when the layout
  // has a page bar.
  command2_->hide();
  codeInputText_->setFont(DesignFont(DesignFace::kProportionalGothic, 9));
  codeInputText_->hide();
  // Index 0 is the next-page button and index 1 the previous-page one, matching the 0 and 1 passed
  // to MoveListPage below.
  pageButtons_[0]->setArrowType(Qt::RightArrow);
  pageButtons_[1]->setArrowType(Qt::LeftArrow);
  for (QToolButton* button : pageButtons_)
    button->hide();
  labelRange_->setFrameStyle(QFrame::Box | QFrame::Plain);
  labelRange_->setTextFormat(Qt::PlainText);

  // The grid is read-only and selects one whole row at a time, so CurrentRow always has at most
  // one row to report.
  grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid1_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid1_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid1_->verticalHeader()->hide();
  // Rows as high as a line of the grid's text, as the list grid draws them.
  const int rowHeight = QFontMetrics(font()).height() + 4;
  grid1_->verticalHeader()->setMinimumSectionSize(rowHeight);
  grid1_->verticalHeader()->setDefaultSectionSize(rowHeight);
  grid1_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Header clicks do nothing, so the rows keep the record order the logic filled them in.
  grid1_->horizontalHeader()->setSectionsClickable(false);
  grid1_->setWordWrap(false);
  // Menus come before the load: ShowFirstPage ends in ShowMenu, which sets the enabled state of
  // the actions BuildMenus creates.
  BuildMenus();

  // The load.
  tool::SetWindowTitle(*this, navigator.catalogue());
  // Load stores this form as the logic's view and computes the layout in twips. The controls are
  // placed from it before ShowFirstPage fills the grid, because FillRows drops any cell beyond the
  // grid's column count.
  const ListLayout& layout = logic_.Load(*this);
  BuildControls(layout);
  FitClient(tool::TwipsSize(layout.clientWidth, layout.clientHeight));
  logic_.ShowFirstPage();

  // Clicking a row, double-clicking it and the ">>" button all open the current row the same way.
  connect(frame_.next(), &QPushButton::clicked, this, [this] { logic_.OpenCurrentRow(); });
  connect(frame_.back(), &QPushButton::clicked, this, [this] { logic_.Back(); });
  // Print opens the print dialog for the current item directly, without a logic call.
  connect(command2_, &QPushButton::clicked, this, [this] {
    ShowPrintDialog(this->navigator().session(), printer_,
                    this->navigator().state().currentItemName, this);
  });
  connect(pageButtons_[0], &QToolButton::clicked, this, [this] { logic_.MoveListPage(0); });
  connect(pageButtons_[1], &QToolButton::clicked, this, [this] { logic_.MoveListPage(1); });
  connect(grid1_, &QTableWidget::cellClicked, this, [this] { logic_.OpenCurrentRow(); });
  connect(grid1_, &QTableWidget::cellDoubleClicked, this, [this] { logic_.OpenCurrentRow(); });
  // This form filters the grid, code box and page buttons so their keys and focus changes reach
  // the logic first.
  grid1_->installEventFilter(this);
  codeInputText_->installEventFilter(this);
  for (QToolButton* button : pageButtons_)
    button->installEventFilter(this);

  // Tab goes as the controls stand: the page bar, the grid, then the buttons
  // down the right.
  tool::ChainTabOrder({pageButtons_[1], codeInputText_, pageButtons_[0], grid1_, command2_,
                       frame_.apply(), frame_.next(), frame_.back()});
}

TmpListForm::~TmpListForm() = default;

void TmpListForm::BuildMenus() {
  const tool::TextCatalogue& catalogue = navigator().catalogue();
  menuEditItem_ = menuBar()->addMenu(QStringLiteral("&Edit"));
  menuEditCopy_ = menuEditItem_->addAction(QStringLiteral("&Copy"));
  menuEditPast_ = menuEditItem_->addAction(QStringLiteral("&Paste"));
  menuEditItem_->addSeparator();
  menuEditCreate_ = menuEditItem_->addAction(QStringLiteral("C&reate"));
  const HelpMenu help = AddHelpMenu(false);
  // Copy and Paste start disabled; from here on the logic switches them through ShowMenu.
  menuEditCopy_->setEnabled(false);
  menuEditPast_->setEnabled(false);

  // Each menu entry's caption is looked up in the text catalogue by its key.
  SetMenuCaption(*menuEditItem_->menuAction(), catalogue, "EditItem");
  SetMenuCaption(*menuEditCopy_, catalogue, "EditCopy");
  SetMenuCaption(*menuEditPast_, catalogue, "EditPast");
  SetMenuCaption(*menuEditCreate_, catalogue, "EditCreate");

  // Just before the Edit menu opens, the logic learns whether the grid has focus, so it can turn
  // Copy and Paste off for an empty list or while the code box is active.
  connect(menuEditItem_, &QMenu::aboutToShow, this,
          [this] { logic_.EditMenuOpening(focusWidget() == grid1_); });
  connect(menuEditCopy_, &QAction::triggered, this, [this] { logic_.Copy(); });
  connect(menuEditPast_, &QAction::triggered, this, [this] { logic_.Paste(); });
  connect(menuEditCreate_, &QAction::triggered, this, [this] { logic_.Create(); });
  connect(help.contents, &QAction::triggered, this, [this] { logic_.Help(); });
  connect(help.about, &QAction::triggered, this, [this] { logic_.About(); });
}

void TmpListForm::BuildControls(const ListLayout& layout) {
  // Layout values are twips; TwipsRect turns them into the rectangles the widgets take.
  frame_.Place(layout);
  // Only the print button's top-left is set here.
  command2_->move(TwipsRect(layout.buttonLeft, layout.printTop, 0, 0).topLeft());

  grid1_->setGeometry(
      TwipsRect(layout.gridLeft, layout.gridTop, layout.gridWidth, layout.gridHeight));
  grid1_->setColumnCount(static_cast<int>(layout.columns.size()));
  // One header per layout column, its caption converted from CP932 and its width from twips.
  for (int c = 0; c < static_cast<int>(layout.columns.size()); ++c) {
    const ListColumn& column = layout.columns[c];
    grid1_->setHorizontalHeaderItem(c, new QTableWidgetItem(tool::FromCp932(column.caption)));
    grid1_->setColumnWidth(c, TwipsRect(0, 0, column.width, 0).width());
  }
  // The page bar runs left to right as previous button, code box, next button and range label, all
  // on barTop and all kPageButtonHeight high.
  const QRect previous =
      TwipsRect(layout.previousLeft, layout.barTop, kPreviousPageWidth, kPageButtonHeight);
  pageButtons_[1]->setGeometry(previous);
  codeInputText_->setGeometry(
      TwipsRect(layout.codeBoxLeft, layout.barTop, kCodeBoxWidth, kPageButtonHeight));
  pageButtons_[0]->setGeometry(
      TwipsRect(layout.nextLeft, layout.barTop, kNextPageWidth, kPageButtonHeight));
  // A negative range width is clamped to zero before the label is placed.
  labelRange_->setGeometry(TwipsRect(layout.rangeLeft, layout.barTop,
                                     std::max(layout.rangeWidth, 0), kPageButtonHeight));
  // The print button shows and hides together with the page bar.
  for (QWidget* control :
       std::initializer_list<QWidget*>{pageButtons_[0], pageButtons_[1], codeInputText_, command2_})
    control->setVisible(layout.pageBar);
  codeInputText_->clear();
  // The range label is shown even without a page bar, which is why the grid is raised over it
  // next.
  labelRange_->show();
  // With the bar off the range label lies under the grid's top edge.
  grid1_->raise();
}

void TmpListForm::showEvent(QShowEvent* event) {
  MainForm::showEvent(event);
  logic_.Activate();
}

bool TmpListForm::CloseRequested() {
  return logic_.CloseRequested();
}

void TmpListForm::FillRows(const std::vector<std::vector<std::string>>& rows) {
  // Drawn once, when every row is in. The grid is not hidden meanwhile: that
  // would take the focus from it, and with it the copy that Paste offers.
  grid1_->setUpdatesEnabled(false);
  // clearContents keeps the header captions set in BuildControls and only drops the cell items.
  grid1_->clearContents();
  grid1_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    // Cells beyond the grid's columns are dropped, and a row shorter than the columns leaves its
    // last cells without items.
    for (int c = 0; c < static_cast<int>(rows[r].size()) && c < grid1_->columnCount(); ++c) {
      auto* item = new QTableWidgetItem(tool::FromCp932(rows[r][c]));
      // Alignment is decided per cell by the logic, so one column can mix left and right cells.
      item->setTextAlignment(logic_.CellAlignsLeft(c, rows[r][c])
                                 ? Qt::AlignLeft | Qt::AlignVCenter
                                 : Qt::AlignRight | Qt::AlignVCenter);
      grid1_->setItem(r, c, item);
    }
  }
  // Until a row is made current, the caption row is.
  grid1_->setCurrentCell(-1, -1);
  grid1_->setUpdatesEnabled(true);
}

int TmpListForm::CurrentRow() const {
  // Rows are 1-based for the logic: grid row 2 reports 3, and no current row (-1) reports 0.
  return grid1_->currentRow() + 1;
}

void TmpListForm::SetCurrentRow(int row) {
  // Zero or less clears both the current cell and the selection. A row past the row count is
  // ignored; row 3 makes grid row 2, column 0 current.
  if (row <= 0) {
    grid1_->setCurrentCell(-1, -1);
    grid1_->clearSelection();
    return;
  }
  if (row <= grid1_->rowCount())
    grid1_->setCurrentCell(row - 1, 0);
}

void TmpListForm::SetTopRow(int row) {
  // The column check matters because the row is named by its item in column 0, which is then
  // scrolled to the top.
  if (row >= 1 && row <= grid1_->rowCount() && grid1_->columnCount() > 0)
    grid1_->scrollToItem(grid1_->item(row - 1, 0), QAbstractItemView::PositionAtTop);
}

void TmpListForm::FocusGrid() {
  grid1_->setFocus(Qt::OtherFocusReason);
}

void TmpListForm::SelectCodeText() {
  codeInputText_->selectAll();
}

void TmpListForm::ShowPageButtons(bool previousEnabled, bool nextEnabled) {
  pageButtons_[1]->setEnabled(previousEnabled);
  pageButtons_[0]->setEnabled(nextEnabled);
}

void TmpListForm::ShowRange(const std::string& caption) {
  labelRange_->setText(tool::FromCp932(caption));
}

void TmpListForm::ShowMenu(const ListMenuState& menu) {
  menuEditCopy_->setEnabled(menu.copy);
  menuEditPast_->setEnabled(menu.paste);
  menuEditCreate_->setEnabled(menu.create);
  menuEditCopy_->setVisible(menu.copyPasteShown);
  menuEditPast_->setVisible(menu.copyPasteShown);
}

bool TmpListForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid1_) {
    switch (event->type()) {
      case QEvent::KeyPress: {
        // The shared return-key helper classifies the key; only kPress opens the row, and every
        // value but kOther is kept from the grid.
        const tool::PressKey press = tool::PressKeyOf(*static_cast<QKeyEvent*>(event));
        if (press == tool::PressKey::kPress)
          logic_.OpenCurrentRow();
        return press != tool::PressKey::kOther;
      }
      case QEvent::FocusIn:
        // Focus coming back from a popup such as the Edit menu does not count as arriving, so the
        // logic is not told of it.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
          logic_.GridFocus(true);
        return false;
      case QEvent::FocusOut:
        // The focus moving to the menus or another window (a message box,
        // the paste question itself) is no move away from the grid.
        if (tool::IsUserFocusMove(static_cast<QFocusEvent*>(event)->reason()))
          logic_.GridFocus(false);
        return false;
      default:
        return false;
    }
  }
  if (event->type() == QEvent::KeyPress &&
      (watched == pageButtons_[0] || watched == pageButtons_[1])) {
    // The page buttons are buttons too: Return presses the focused one.
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only Return or Enter with no Ctrl, Alt or Meta presses the button; a modified Return and
    // every other key pass through.
    const bool plain =
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      // click() emits clicked, so the page moves exactly as for a mouse click, and the key is
      // consumed.
      static_cast<QToolButton*>(watched)->click();
      return true;
    }
    return false;
  }
  if (watched == codeInputText_) {
    switch (event->type()) {
      case QEvent::KeyPress: {
        const auto key = JumpBoxKey(*static_cast<QKeyEvent*>(event));
        if (!key)
          return false;
        // The logic sees the box text before this key lands. When it answers false the key is
        // eaten, which covers refused keys and Enter after its jump. Text that fails CP932
        // conversion is passed as empty.
        return !logic_.CodeKeyPress(*key, tool::ToCp932(codeInputText_->text()).value_or(""));
      }
      case QEvent::FocusIn:
        logic_.CodeBoxFocus(true);
        SelectAllAfterClick(*codeInputText_);
        return false;
      case QEvent::InputMethod: {
        // Text an input method commits is typed too: a character the box
        // refuses drops the commit with a beep.
        auto* input = static_cast<QInputMethodEvent*>(event);
        const std::string text = tool::ToCp932(codeInputText_->text()).value_or("");
        // Each committed character is checked in turn; the first refusal empties the whole commit,
        // including the characters before it.
        for (const QChar c : input->commitString()) {
          if (!logic_.CodeKeyPress(c.unicode(), text)) {
            input->setCommitString(QString());
            break;
          }
        }
        // Returning false lets the line edit apply the commit, now possibly empty.
        return false;
      }
      case QEvent::FocusOut:
        if (tool::IsUserFocusMove(static_cast<QFocusEvent*>(event)->reason()))
          logic_.CodeBoxFocus(false);
        return false;
      default:
        return false;
    }
  }
  // Any other watched object or event goes to the base form's filter.
  return MainForm::eventFilter(watched, event);
}

}  // namespace vorlin
