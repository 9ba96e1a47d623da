#pragma once
// The hand-over between the programming tool's main windows. One main window
// is shown at a time: the data-source selection, the home card, and the three
// editors (record editor, record list, message-line editor). A window hands
// over by asking the navigator for the next one; the navigator announces the
// switch (BeginFormSwitch), shows the next window and unloads the calling one,
// whose unload then is no end of the program. A main window that unloads
// without a hand-over ends the program (CleanUpOnUnload).
//
// Every window's logic works through a Navigator: the session (tables, record
// store, codec, checks, key search), the transfer flows, the state that the
// windows share, the hand-over and the modal windows. The program uses the Qt
// navigator (navigator_qt.h); tests a scripted one.

#include <optional>
#include <string>
#include <string_view>

#include "tool_common/text_catalogue.h"
#include "vorlin/records/transfer_flows.h"
#include "vorlin/records/vorlin_session.h"

namespace vorlin {

enum class MainWindow {
  kSelectFile,     // SelectFileForm, the data-source selection
  kHomeCard,       // StartForm
  kRecordEditor,   // Template
  kRecordList,     // TmpListForm
  kMessageEditor,  // MsgEditForm
};

// The editor the home card opens for a screen string: "MesText" and a name
// the message-line editor, an item name, a blank and "List" the record list,
// any other string the record editor (exact, case-sensitive comparisons).
MainWindow EditorForScreen(std::string_view screen);

// The window an editor returns to for the screen string taken from the
// screen stack: the record list when it holds " List", else the home card.
MainWindow WindowToReturnTo(std::string_view screen);

// The item name of a screen string: its text up to the first blank, trimmed;
// empty for a string without a blank.
std::string ItemNameOf(std::string_view screen);

// The text without the blanks before and after it.
std::string TrimBlanks(std::string_view text);

// The state the windows share besides the session's.
struct ScreenState {
  // CurrentItemName: the item of the open screen ("StartForm" on the home
  // card), so that an editor meeting a new item recounts its records.
  std::string currentItemName;
  // EnteredCode: the code of a new record, -1 when none was entered.
  double enteredCode = -1;
  // CreateMode: the record list asked for the code before opening the editor.
  bool createMode = false;
  int listPage = 0;         // ListPage: the record list's page, from 0
  int listRow = 1;          // ListRow: the list's row of the record last opened
  std::string listColumns;  // ListColumns: the list's column captions, "," between
};

class Navigator {
 public:
  // The session and the flows outlive the navigator.
  Navigator(VorlinSession& session, TransferFlows& flows) : session_(session), flows_(flows) {}
  virtual ~Navigator() = default;
  Navigator(const Navigator&) = delete;
  Navigator& operator=(const Navigator&) = delete;

  VorlinSession& session() const { return session_; }
  TransferFlows& flows() const { return flows_; }
  ScreenState& state() { return state_; }
  const tool::TextCatalogue& catalogue() const { return session_.catalogue(); }
  tool::UiServices& ui() const { return session_.ui(); }

  // BeginFormSwitch, the next main window shown, and the calling main window
  // unloaded (hidden at once; the program goes on).
  virtual void HandOver(MainWindow next) = 0;
  // The calling main window unloads without a hand-over: unless a hand-over
  // was announced, the work files and the decoded INI files are deleted and
  // the program ends.
  virtual void Unload() = 0;

  // The modal windows over the active window.
  // InputForm under the title: the code the user entered, nullopt when the
  // entry was cancelled.
  virtual std::optional<double> EnterNewCode(const std::string& title) = 0;
  // AboutForm.
  virtual void ShowAboutBox() = 0;
  // The character pad for a text of register codes (PadCodeText) and a box
  // of maxLength bytes: the pad's text (PadResultText) when it was closed by
  // OK, nullopt otherwise.
  virtual std::optional<std::string> ShowCharacterPad(const std::string& padCodeText,
                                                      int maxLength) = 0;

  // ShowHelpFile: the tool's manual.
  void ShowHelpFile() { session_.ShowHelpFile(); }

 private:
  VorlinSession& session_;
  TransferFlows& flows_;
  ScreenState state_;
};

// Whether the screen string can be opened for the program entry's item: its
// definitions can be read (the message has named the damaged one when they
// cannot, and the caller stays where it is); field definitions left out have
// been told.
bool CanOpenScreen(Navigator& navigator, std::string_view screen, int program);

// The load that the editors and the record list begin with, for the open
// screen (CurrentScreen): the records recounted when its item is new, its
// field definitions and texts, and the record count of the key field's file.
// What the definitions leave out was told when the screen was opened.
// Returns the screen name trimmed of blanks.
std::string LoadOpenScreen(Navigator& navigator);

// A caption of the catalogue (GetMesText); nullopt when it is not configured,
// and the control then keeps its design caption.
std::optional<std::string> CatalogueCaption(const tool::TextCatalogue& catalogue,
                                            std::string_view section, std::string_view key);

}  // namespace vorlin
