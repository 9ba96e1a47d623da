#pragma once
// TmpListForm, the record list: the records of a list screen in pages of 100,
// one row per record and one column per field. From it the user pages, jumps
// to a code, opens a record in the record editor, creates a record under a
// new code, copies the whole record set of one record onto another that keeps
// its own code, prints, and goes back. This is the window's logic; the widget
// (tmp_list_form.h) shows it through the ListView seam. Texts are code page 932.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vorlin/screens/navigator.h"
#include "vorlin/screens/screen_frame.h"

namespace vorlin {

inline constexpr int kListPageSize = 100;

// The Edit menu of the list.
struct ListMenuState {
  bool copy = false;
  bool paste = false;
  bool create = false;
  bool copyPasteShown = true;  // hidden on "Function List"

  friend bool operator==(const ListMenuState&, const ListMenuState&) = default;
};

// What the logic asks of the window: the grid, the page bar and the menu.
class ListView {
 public:
  virtual ~ListView() = default;

  // The page's rows (grid rows 1 on), each a cell text per column.
  virtual void FillRows(const std::vector<std::vector<std::string>>& rows) = 0;
  // The grid's current row: 0 is the caption row.
  virtual int CurrentRow() const = 0;
  virtual void SetCurrentRow(int row) = 0;
  // The first row shown below the captions.
  virtual void SetTopRow(int row) = 0;
  virtual void FocusGrid() = 0;
  // The jump box's whole text is selected.
  virtual void SelectCodeText() = 0;
  virtual void ShowPageButtons(bool previousEnabled, bool nextEnabled) = 0;
  virtual void ShowRange(const std::string& caption) = 0;
  virtual void ShowMenu(const ListMenuState& menu) = 0;
};

struct ListColumn {
  std::string caption;  // the field's label
  int width = 0;        // twips
  // Text fields (X, XE) align left; the others as the grid does by default:
  // a number right, any other text (a choice's caption) left.
  bool left = false;
};

// The controls' places, twips of the client area.
struct ListLayout : ScreenFrame {
  int printTop = 0;
  int gridLeft = 0;
  int gridTop = 0;
  int gridWidth = 0;
  int gridHeight = 0;
  std::vector<ListColumn> columns;
  // The page bar above the grid: shown with "ListSearch" on (and the print
  // button with it); the range label is there in either case.
  bool pageBar = false;
  int barTop = 0;
  int previousLeft = 0;
  int codeBoxLeft = 0;
  int nextLeft = 0;
  int rangeLeft = 0;
  int rangeWidth = 0;
};

// The designed sizes, twips.
inline constexpr int kNextPageWidth = 510;
inline constexpr int kPreviousPageWidth = 495;
inline constexpr int kPageButtonHeight = 360;
inline constexpr int kCodeBoxWidth = 1095;
// What the Windows frame (title bar, menu bar, borders) adds to the height;
// the grid's designed height includes it.
inline constexpr int kListFrameHeight = 645;

class TmpListFormLogic {
 public:
  explicit TmpListFormLogic(Navigator& navigator);

  // The load (BuildRecordList), first part: the screen's definitions and
  // texts, the record count, the columns and the places of the controls.
  const ListLayout& Load(ListView& view);
  // The load, last part, once the grid has its columns: the first page.
  void ShowFirstPage();
  // The activation: the first time, the page and row of CurrentRecord.
  void Activate();

  const ListLayout& layout() const { return layout_; }
  const ListMenuState& menu() const { return menu_; }
  int listPage() const { return navigator_.state().listPage; }
  // The rows of the page shown.
  const std::vector<std::vector<std::string>>& rows() const { return rows_; }
  // Whether a cell of the column with that text aligns left; else right.
  bool CellAlignsLeft(int column, std::string_view text) const;

  // Opens the current row's record (a click, a double-click, Space or Enter
  // in the grid, ">>").
  void OpenCurrentRow();
  // A page button: 0 the next page, 1 the previous one.
  void MoveListPage(int index);
  // A key typed into the jump box (its text before the key): false when the
  // key does not enter the box. Enter jumps to the code.
  bool CodeKeyPress(int key, const std::string& text);
  void JumpToCode(const std::string& code);
  void ShowListRecord(int32_t record);
  // "<<".
  void Back();
  // The close box: the list hands over, so the window may close.
  bool CloseRequested();

  void GridFocus(bool focused);
  void CodeBoxFocus(bool focused) { codeBoxActive_ = focused; }
  // The Edit menu opens, with the grid active or not.
  void EditMenuOpening(bool gridActive);
  void Copy();
  void Paste();
  void Create();
  void Help() { navigator_.ShowHelpFile(); }
  void About() { navigator_.ShowAboutBox(); }

 private:
  int32_t RecordCount() const;
  bool HasNextPage() const;
  void BuildLayout();
  void ShowFirstListPage();
  void FillListPage();
  void ShowPageRange();
  void RefreshListPage();
  std::vector<std::string> RowTexts() const;
  void OpenListScreen(const std::string& screen, int32_t record);
  void CreateFromList();
  void ShowMenu();
  // The list row the Edit menu's Copy and Paste act on (none once the list
  // has handed over or with no record row current), and its record loaded.
  std::optional<int> RecordRowActedOn() const;
  void LoadRecordOfRow(int row);

  Navigator& navigator_;
  ListView* view_ = nullptr;
  ListLayout layout_;
  ListMenuState menu_;
  std::vector<std::vector<std::string>> rows_;
  std::vector<std::string> copiedRecords_;  // CopiedRecords, by file slot
  std::string screen_;                      // the window's Tag
  bool listSearchOn_ = false;
  bool codeBoxActive_ = false;
  bool activated_ = false;
  bool left_ = false;  // handed over: later events do nothing
};

// A cell's text: up to its first NUL, every Tab shown as the middle dot (0xA5).
std::string ListCellText(std::string text);

}  // namespace vorlin
