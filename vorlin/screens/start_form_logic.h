#pragma once
// StartForm, the home card: the programmable screens whose data are in the
// work folder, opened in the editor their screen string calls for, and the
// three ways out for the edited data (to the register, to the PC, to the SD
// card). Back and the close box return to the data-source selection after
// offering to save. This is the window's logic; the widget (start_form.h)
// only shows it. Texts are code page 932.

#include <string>
#include <string_view>
#include <vector>

#include "vorlin/screens/navigator.h"

namespace vorlin {

// ItemFilesPresent: every file of the item that is not kept in the catalogue
// has its ".dat" in the work folder (an item without files counts as present).
bool ItemFilesPresent(const DefinitionTables& tables, const tool::ToolPaths& paths, int item);

// FindProgramByCaption: the first program entry with that caption, -1 for none.
int FindProgramByCaption(const DefinitionTables& tables, std::string_view caption);

class StartFormLogic {
 public:
  // Load: CurrentItemName := "StartForm", the screen list filled (its first
  // row selected, which opens nothing), nothing saved yet.
  explicit StartFormLogic(Navigator& navigator);

  // The list's rows: the captions of the listed screens.
  const std::vector<std::string>& rows() const { return rows_; }
  // The row selected after the load: 0, or -1 for an empty list.
  int initialRow() const { return rows_.empty() ? -1 : 0; }
  bool savedToPc() const { return savedToPc_; }
  // Handed over to another window: later events of the window do nothing.
  bool left() const { return left_; }

  // Activation: the record list starts at its first row.
  void Activate();

  // The list's events, with the row the list has selected.
  // A mouse press on the list: the next click may open the row.
  void MousePress(int selectedRow);
  // A click of the list (a change of its selection): opens the chosen row
  // unless a key blocked it. A screen whose definitions cannot be read is
  // not opened (the message names the damaged one) and the card stays.
  void Click();
  // A key pressed in the list: Space chooses the selected row and lets the
  // next click open it; any other key blocks the click that follows, so that
  // the arrow keys open nothing. True for Space, which the list then leaves
  // alone (its own search for a row would move the selection).
  bool KeyDown(int key, int selectedRow);
  // ">>": opens the selected row; nothing for an empty list.
  void Next(int selectedRow);

  // "To ECR": asks, then sends to the register. The home card stays.
  void ToRegister();
  // "To PC": asks, then saves the set on the PC.
  void ToPc();
  // "To SD Card": writes to the card without asking.
  void ToSdCard();
  // "Back": offers to save (unless saved during this visit), empties the
  // work folder and hands over to the data-source selection. When the save
  // was asked for and failed (its error shown), the card stays with the work
  // files as they are: false.
  bool Back();
  // The close box: as Back; true when the close goes ahead.
  bool CloseRequested() { return Back(); }

  void Help() { navigator_.ShowHelpFile(); }
  void About() { navigator_.ShowAboutBox(); }

 private:
  // OpenScreen: the chosen row's screen in its editor.
  void OpenScreen();
  // The save question of "To PC"; saves on Yes. False when the save was
  // asked for and failed.
  bool AskAndSave();

  Navigator& navigator_;
  std::vector<std::string> rows_;
  bool savedToPc_ = false;
  bool clickBlocked_ = true;
  int chosenRow_ = -1;
  bool left_ = false;  // handed over: later events of the window do nothing
};

}  // namespace vorlin
