/*
 * Runs the record list: it computes the screen layout from the definition tables, reads one page
 * of records at a time into cell texts, and answers the view's events through the ListView given
 * in Load. Records count from 1 and a page holds kListPageSize of them, so row r of page p is
 * record p*kListPageSize+r. Reading a record moves the session's current record and loads its
 * files. Once a method hands the window to another screen, left_ is set and every method that
 * checks it returns at once.
 */
#include "vorlin/screens/tmp_list_form_logic.h"

#include <algorithm>

#include "vorlin/records/csv_field.h"
#include "vorlin/records/current_item.h"
#include "vorlin/records/selected_files.h"
#include "vorlin/screens/input_form_logic.h"

namespace vorlin {

namespace {

constexpr int kEnterKey = 13;
constexpr int kBackspaceKey = 8;
constexpr std::string_view kFunctionList = "Function List";

}  // namespace

std::string ListCellText(std::string text) {
  // A string without NUL keeps its full length, since find gives npos and min keeps the size.
  text.resize(std::min(text.size(), text.find('\0')));
  // Each tab becomes byte 0xA5, so no cell text holds a tab.
  std::replace(text.begin(), text.end(), '\t', '\xA5');
  return text;
}

TmpListFormLogic::TmpListFormLogic(Navigator& navigator) : navigator_(navigator) {}

int32_t TmpListFormLogic::RecordCount() const {
  return navigator_.session().records.GetRecordCount();
}

bool TmpListFormLogic::HasNextPage() const {
  // The count is compared in 64 bits so (page+1)*kListPageSize cannot overflow. With exactly two
  // pages of records, page 0 has a next page and page 1 has none.
  return RecordCount() > static_cast<int64_t>(listPage() + 1) * kListPageSize;
}

const ListLayout& TmpListFormLogic::Load(ListView& view) {
  // The view is kept for all later drawing, so Load must run before ShowFirstPage or any event
  // method.
  view_ = &view;
  // Reset so that Activate shows the current record once after each load.
  activated_ = false;
  VorlinSession& session = navigator_.session();
  ScreenState& state = navigator_.state();
  const std::string& screen = session.screens.currentScreen;
  menu_ = ListMenuState{};
  // On the screen named Function List the Copy and Paste entries are hidden.
  menu_.copyPasteShown = screen != kFunctionList;

  // BuildRecordList.
  screen_ = screen;
  // The trimmed name LoadOpenScreen returns keys the create and list-search switches.
  const std::string trimmed = LoadOpenScreen(navigator_);
  const DefinitionTables& tables = session.tables;
  menu_.create = tables.CreateDeleteEnabled(trimmed);
  listSearchOn_ = tables.ListSearchEnabled(trimmed);
  // Cleared because BuildLayout appends each field's caption to it.
  state.listColumns.clear();
  BuildLayout();
  return layout_;
}

void TmpListFormLogic::ShowFirstPage() {
  ShowFirstListPage();
  // With no rows there is no item to scroll to.
  if (!rows_.empty())
    view_->SetTopRow(1);
  // Row 0 leaves no row current, so a row must be picked before it can be opened.
  view_->SetCurrentRow(0);
  navigator_.state().createMode = false;
  ShowMenu();
}

void TmpListFormLogic::BuildLayout() {
  const DefinitionTables& tables = navigator_.session().tables;
  ScreenState& state = navigator_.state();
  const int width = tables.screenFormWidth;
  const int height = tables.screenFormHeight;
  layout_ = ListLayout{};
  PlaceScreenFrame(tables, layout_);
  // The print button sits a button height plus 240 twips above Apply.
  layout_.printTop = layout_.applyTop - kButtonHeight - 240;
  layout_.gridLeft = 120;
  layout_.gridTop = 720;
  layout_.gridWidth = (width - 120) - (kButtonWidth + 600);
  layout_.gridHeight = height - 1500 + kListFrameHeight;

  for (const FieldDef& def : tables.fieldDefs) {
    ListColumn column;
    column.caption = def.label;
    // 15 twips per unit of field width: a width of 10 gives 150 twips.
    column.width = 15 * def.width;
    // AlignTextColumns: by the first field of that caption.
    const int field = tables.FindFieldByLabel(def.label);
    // When no field carries that label, the column keeps its own format; only X and XE formats
    // force left alignment.
    const std::string& format = field >= 0 ? tables.fieldDefs[field].format : def.format;
    column.left = format == "X" || format == "XE";
    layout_.columns.push_back(std::move(column));
    // The captions are also kept in the state as a comma list such as Code,Name, which RowTexts
    // reads back.
    if (!state.listColumns.empty())
      state.listColumns += ",";
    state.listColumns += def.label;
  }

  // PlacePageBar.
  layout_.pageBar = listSearchOn_;
  layout_.barTop = layout_.gridTop;
  // With list search on, the bar takes the grid's old top, and the grid moves down and shrinks by
  // the bar height plus 120.
  if (listSearchOn_) {
    layout_.gridTop += kPageButtonHeight + 120;
    layout_.gridHeight -= kPageButtonHeight + 120;
  }
  layout_.previousLeft = layout_.gridLeft;
  layout_.codeBoxLeft = layout_.previousLeft + kPreviousPageWidth;
  layout_.nextLeft = layout_.codeBoxLeft + kCodeBoxWidth;
  layout_.rangeLeft = layout_.nextLeft + kNextPageWidth;
  // The range label fills what is left of the grid width, which can be negative; the form clamps
  // it to zero.
  layout_.rangeWidth = layout_.gridWidth - layout_.rangeLeft;
}

void TmpListFormLogic::ShowFirstListPage() {
  navigator_.state().listPage = 0;
  rows_.clear();
  // With no records the grid is still emptied through FillRows with the cleared rows.
  if (RecordCount() != 0)
    FillListPage();
  else
    view_->FillRows(rows_);
  view_->ShowPageButtons(listPage() > 0, HasNextPage());
  ShowPageRange();
}

std::vector<std::string> TmpListFormLogic::RowTexts() const {
  const VorlinSession& session = navigator_.session();
  const auto& defs = session.tables.fieldDefs;
  const auto& buffers = session.records.buffers;
  const std::string& columns = navigator_.state().listColumns;
  std::vector<std::string> cells(defs.size());
  // The walk over the captions ends at the first empty one, and within the fields.
  for (int c = 0; c < static_cast<int>(defs.size()) && !GetCsvField(c + 1, columns).empty(); ++c) {
    // A field without a valid file slot decodes an empty string; the column index is passed to the
    // codec as the field number.
    const int slot = defs[c].fileSlot;
    const bool buffered = slot >= 0 && slot < static_cast<int>(buffers.size());
    cells[c] = ListCellText(session.codec.DecodeField(c, buffered ? buffers[slot] : std::string()));
  }
  return cells;
}

void TmpListFormLogic::FillListPage() {
  VorlinSession& session = navigator_.session();
  tool::BusyPointer busy(navigator_.ui());
  rows_.clear();
  // Page p covers records p*kListPageSize+1 to (p+1)*kListPageSize, cut at the record count.
  const int64_t first = static_cast<int64_t>(listPage()) * kListPageSize + 1;
  const int64_t last = std::min<int64_t>(first + kListPageSize - 1, RecordCount());
  // LoadItemFiles reads the current record, so each record is made current in turn, and the
  // previously current one is restored after the loop.
  const int32_t shown = session.records.currentRecord;
  for (int64_t n = first; n <= last; ++n) {
    session.records.currentRecord = static_cast<int32_t>(n);
    session.store.LoadItemFiles();
    rows_.push_back(RowTexts());
  }
  session.records.currentRecord = shown;
  view_->FillRows(rows_);
}

void TmpListFormLogic::ShowPageRange() {
  VorlinSession& session = navigator_.session();
  const std::string text =
      navigator_.catalogue().ini().Get(TrimBlanks(screen_), "Range_Label", kScreenTexts);
  // An empty Range_Label for this screen leaves the label's text as it was.
  if (text.empty())
    return;
  const int64_t first = static_cast<int64_t>(listPage()) * kListPageSize + 1;
  const int64_t last = std::min<int64_t>(first + kListPageSize - 1, RecordCount());
  // The label reads two spaces, the caption, then the key texts of the page's first and last
  // records joined by " - ".
  view_->ShowRange("  " + text + " " + session.store.GetRecordKeyText(static_cast<int32_t>(first)) +
                   " - " + session.store.GetRecordKeyText(static_cast<int32_t>(last)));
}

void TmpListFormLogic::RefreshListPage() {
  // Unlike ShowFirstListPage, this keeps whatever page number the caller set.
  view_->ShowPageButtons(listPage() > 0, HasNextPage());
  FillListPage();
  ShowPageRange();
}

void TmpListFormLogic::MoveListPage(int index) {
  if (left_)
    return;
  int& page = navigator_.state().listPage;
  // 0 steps forward and any other index steps back; at either end the call does nothing.
  if (index == 0) {
    if (!HasNextPage())
      return;
    ++page;
  } else {
    if (page <= 0)
      return;
    --page;
  }
  tool::BusyPointer busy(navigator_.ui());
  RefreshListPage();
}

void TmpListFormLogic::ShowListRecord(int32_t record) {
  if (left_)
    return;
  tool::BusyPointer busy(navigator_.ui());
  // Record 1 falls on row 1 of page 0, and record kListPageSize+1 on row 1 of page 1.
  const int32_t page = (record - 1) / kListPageSize;
  if (page != listPage()) {
    navigator_.state().listPage = page;
    RefreshListPage();
  }
  view_->FocusGrid();
  const int row = (record - 1) % kListPageSize + 1;
  // When fewer than 30 records lie from this page's start onward, the list stays at its top
  // instead of scrolling the row up.
  const bool fullPage = RecordCount() - static_cast<int64_t>(page) * kListPageSize >= 30;
  view_->SetTopRow(fullPage ? row : 1);
  view_->SetCurrentRow(row);
  view_->FocusGrid();
}

bool TmpListFormLogic::CellAlignsLeft(int column, std::string_view text) const {
  // Columns out of range and X/XE text columns align left. Other cells align right only when their
  // trimmed text parses as currency, so blank cells go left.
  if (column < 0 || column >= static_cast<int>(layout_.columns.size()))
    return true;
  if (layout_.columns[column].left)
    return true;
  const std::string number = TrimBlanks(text);
  return number.empty() || !navigator_.session().currency.Parse(number);
}

void TmpListFormLogic::Activate() {
  if (activated_ || left_)
    return;
  activated_ = true;
  // Runs once per Load, on the first show, and brings the session's current record into view.
  ShowListRecord(navigator_.session().records.currentRecord);
}

bool TmpListFormLogic::CodeKeyPress(int key, const std::string& text) {
  if (left_)
    return false;
  // Returns true to let a digit or Backspace into the box; any other key except Enter beeps and is
  // refused.
  const bool digit = key >= '0' && key <= '9';
  if (!digit && key != kEnterKey && key != kBackspaceKey) {
    navigator_.ui().Beep();
    return false;
  }
  // Enter never reaches the box: an empty box beeps, any other text starts the jump.
  if (key != kEnterKey)
    return true;
  if (text.empty())
    navigator_.ui().Beep();
  else
    JumpToCode(text);
  return false;
}

void TmpListFormLogic::JumpToCode(const std::string& code) {
  const DefinitionTables& tables = navigator_.session().tables;
  const int key = FirstKeyField(tables);
  // Without a key field the search is given fieldDefs.size() as its field.
  const int field = key < 0 ? static_cast<int>(tables.fieldDefs.size()) : key;
  const int32_t record = navigator_.session().keys.FindRecordAtOrAbove(code, field);
  // When no record is at or above the code, the list stays as it is.
  if (record < 0)
    return;
  // The code is selected so the next typing replaces it.
  view_->SelectCodeText();
  ShowListRecord(record);
}

void TmpListFormLogic::OpenCurrentRow() {
  if (left_)
    return;
  VorlinSession& session = navigator_.session();
  ScreenState& state = navigator_.state();
  state.listRow = view_->CurrentRow();
  // listRow is a 1-based row of the page; 0 means no row is picked.
  if (RecordCount() == 0 || state.listRow <= 0 || RecordCount() < state.listRow)
    return;
  // Row 3 on page 2 is record 2*kListPageSize+3.
  const int32_t record = listPage() * kListPageSize + state.listRow;
  ScreenStack& screens = session.screens;
  const tool::IniText& ini = navigator_.catalogue().ini();
  // The screen definitions choose the screen per record, "row0" being the default.
  std::string name =
      ini.Get(screens.currentScreen, "row" + std::to_string(record), kScreenDefinitions);
  if (name.empty())
    name = ini.Get(screens.currentScreen, "row0", kScreenDefinitions);
  // The screen name is the current item's name and the chosen definition joined by a space.
  const std::string screen = state.currentItemName + " " + name;
  if (!CanOpenScreen(navigator_, screen, session.records.currentProgram))
    return;
  // The current screen becomes the previous one and is pushed before the new screen opens on the
  // chosen record.
  screens.previousScreen = screens.currentScreen;
  screens.currentScreen = screen;
  screens.PushPreviousScreen();
  OpenListScreen(screens.currentScreen, record);
}

void TmpListFormLogic::OpenListScreen(const std::string& screen, int32_t record) {
  tool::BusyPointer busy(navigator_.ui());
  navigator_.session().records.currentRecord = record;
  // left_ is set before the hand-over so later events from this window change nothing.
  left_ = true;
  // The home card screen opens the home card; any other screen opens the record editor.
  navigator_.HandOver(screen == kHomeCard ? MainWindow::kHomeCard : MainWindow::kRecordEditor);
}

void TmpListFormLogic::Back() {
  if (left_)
    return;
  ScreenStack& screens = navigator_.session().screens;
  screens.previousScreen = screens.currentScreen;
  screens.currentScreen = screens.PopScreen();
  // Back leaves the current record at 1 on the popped screen.
  OpenListScreen(screens.currentScreen, 1);
}

bool TmpListFormLogic::CloseRequested() {
  // After a hand-over the window simply closes. Otherwise it pops a screen and hands over like
  // Back, without changing the current record, and always agrees to close.
  if (left_)
    return true;
  ScreenStack& screens = navigator_.session().screens;
  screens.previousScreen = screens.currentScreen;
  screens.currentScreen = screens.PopScreen();
  tool::BusyPointer busy(navigator_.ui());
  left_ = true;
  navigator_.HandOver(screens.currentScreen == kHomeCard ? MainWindow::kHomeCard
                                                         : MainWindow::kRecordEditor);
  return true;
}

void TmpListFormLogic::ShowMenu() {
  view_->ShowMenu(menu_);
}

void TmpListFormLogic::GridFocus(bool focused) {
  // Focus turns Copy on, and losing it turns off both entries; Paste comes back only through Copy.
  if (focused) {
    menu_.copy = true;
  } else {
    menu_.copy = false;
    menu_.paste = false;
  }
  ShowMenu();
}

void TmpListFormLogic::EditMenuOpening(bool gridActive) {
  // An active code box turns both entries off whatever the grid's state; with an empty list the
  // grid offers neither either.
  if (codeBoxActive_) {
    menu_.copy = menu_.paste = false;
  } else if (gridActive && RecordCount() <= 0) {
    menu_.copy = menu_.paste = false;
  }
  ShowMenu();
}

std::optional<int> TmpListFormLogic::RecordRowActedOn() const {
  if (left_)
    return std::nullopt;
  const int row = view_->CurrentRow();
  if (row <= 0)
    return std::nullopt;
  return row;
}

void TmpListFormLogic::LoadRecordOfRow(int row) {
  VorlinSession& session = navigator_.session();
  // The session's current record stays on this row's record after the call.
  session.records.currentRecord = listPage() * kListPageSize + row;
  session.store.LoadItemFiles();
}

void TmpListFormLogic::Copy() {
  const std::optional<int> row = RecordRowActedOn();
  if (!row)
    return;
  LoadRecordOfRow(*row);
  VorlinSession& session = navigator_.session();
  // Only the first SlotCount buffers are kept, capped at the number of buffers present.
  const int files = SlotCount(session.tables, session.records.currentProgram);
  copiedRecords_.assign(session.records.buffers.begin(),
                        session.records.buffers.begin() +
                            std::min<std::size_t>(files, session.records.buffers.size()));
  menu_.paste = true;
  ShowMenu();
}

void TmpListFormLogic::Paste() {
  const std::optional<int> row = RecordRowActedOn();
  if (!row)
    return;
  const tool::TextCatalogue& catalogue = navigator_.catalogue();
  // Nothing changes unless the user answers Yes.
  const tool::Answer answer =
      navigator_.ui().ShowMessage({catalogue.GetMessage(0, 23), catalogue.GetMessage(1, 13),
                                   tool::MessageButtons::kYesNo, tool::MessageIcon::kNone});
  if (answer != tool::Answer::kYes)
    return;
  LoadRecordOfRow(*row);
  VorlinSession& session = navigator_.session();

  // The target keeps the bytes of its key exactly as they were, whatever the
  // key's format and width.
  const int key = FirstKeyField(session.tables);
  const auto position = key >= 0 ? session.codec.FieldBytePosition(key) : std::nullopt;
  if (!position) {
    navigator_.ui().Beep();  // without a key the copy would give two records one code
    return;
  }
  const FieldDef& keyDef = session.tables.fieldDefs[key];
  // Buffer offsets are twice the field's byte values: byte position 5 and length 4 give start 10
  // and length 8. A byte length below 1 counts as 1.
  const std::size_t start = 2 * static_cast<std::size_t>(*position);
  const std::size_t length = 2 * static_cast<std::size_t>(std::max(keyDef.byteLength, 1));
  auto& buffers = session.records.buffers;
  const int slot = keyDef.fileSlot;
  if (slot < 0 || slot >= static_cast<int>(buffers.size()) ||
      buffers[slot].size() < start + length) {
    navigator_.ui().Beep();  // the target's record could not be read
    return;
  }
  const std::string targetKey = buffers[slot].substr(start, length);
  // The kept buffers overwrite the target slot by slot, only as far as both lists reach.
  for (std::size_t i = 0; i < copiedRecords_.size() && i < buffers.size(); ++i) {
    // A record the copy could not read stays the target's own.
    if (!copiedRecords_[i].empty() && session.records.IsLoaded(static_cast<int>(i)))
      buffers[i] = copiedRecords_[i];
  }
  if (buffers[slot].size() >= start + length)
    buffers[slot].replace(start, length, targetKey);
  // After saving, the page is reread so the grid shows the pasted values, and the target row is
  // brought back into view.
  session.store.SaveItemFiles();
  RefreshListPage();
  ShowListRecord(session.records.currentRecord);
}

void TmpListFormLogic::Create() {
  if (left_)
    return;
  VorlinSession& session = navigator_.session();
  const DefinitionTables& tables = session.tables;
  const ItemEntry* item = CurrentItem(tables, session.records.currentProgram);
  const FileEntry* first = item ? FirstFile(tables, *item) : nullptr;
  // A new record is offered only while the count is below the first file's maxRecords. Otherwise,
  // or when no item or first file is found, a warning is shown.
  if (first && RecordCount() < first->maxRecords) {
    CreateFromList();
    return;
  }
  const tool::TextCatalogue& catalogue = navigator_.catalogue();
  navigator_.ui().ShowMessage({catalogue.GetMessage(0, 16),
                               NewCodeTitle(catalogue, navigator_.state().currentItemName),
                               tool::MessageButtons::kOk, tool::MessageIcon::kWarning});
}

void TmpListFormLogic::CreateFromList() {
  ScreenState& state = navigator_.state();
  VorlinSession& session = navigator_.session();
  const std::string editor = state.currentItemName + " Item";
  if (!CanOpenScreen(navigator_, editor, session.records.currentProgram) ||
      AskNewCode(navigator_) == 2) {
    return;
  }
  ScreenStack& screens = session.screens;
  state.createMode = true;
  // The list screen is pushed, and createMode is set before the editor screen opens.
  screens.PushScreen(screens.currentScreen);
  screens.currentScreen = editor;
  // The editor starts the new record from a copy of this record; after a page
  // move no row is current, and the page's first record serves.
  const int row = std::max(view_->CurrentRow(), 1);
  // An empty list opens the editor on record 1.
  const int32_t record = RecordCount() != 0 ? listPage() * kListPageSize + row : 1;
  OpenListScreen(screens.currentScreen, record);
}

}  // namespace vorlin
