/*
 * Maps screen strings (an item name, a blank, then a screen name or "List") to the editor to open,
 * the window to return to and the item name. It also runs the load each editor begins with,
 * keeping the shared state's item and the session's record count in step with the open screen.
 */
#include "vorlin/screens/navigator.h"

#include "vorlin/records/current_item.h"

namespace vorlin {

// Only the first blank splits the string: "ABC List" opens the record list, but "ABC  List" leaves
// " List" after the split and opens the record editor.
MainWindow EditorForScreen(std::string_view screen) {
  const std::size_t blank = screen.find(' ');
  if (blank == std::string_view::npos)
    return MainWindow::kRecordEditor;
  if (screen.substr(0, blank) == "MesText")
    return MainWindow::kMessageEditor;
  if (screen.substr(blank + 1) == "List")
    return MainWindow::kRecordList;
  return MainWindow::kRecordEditor;
}

MainWindow WindowToReturnTo(std::string_view screen) {
  return screen.find(" List") != std::string_view::npos ? MainWindow::kRecordList
                                                        : MainWindow::kHomeCard;
}

std::string ItemNameOf(std::string_view screen) {
  const std::size_t blank = screen.find(' ');
  if (blank == std::string_view::npos)
    return {};
  return TrimBlanks(screen.substr(0, blank));
}

// Only the space character counts as a blank: "  AB " gives first 2 and last 3, so two bytes,
// "AB"; a text of blanks alone gives an empty string.
std::string TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

bool CanOpenScreen(Navigator& navigator, std::string_view screen, int program) {
  VorlinSession& session = navigator.session();
  return session.CheckScreenDefinitions(TrimBlanks(screen), SlotCount(session.tables, program));
}

std::string LoadOpenScreen(Navigator& navigator) {
  VorlinSession& session = navigator.session();
  const std::string& screen = session.screens.currentScreen;
  const std::string item = ItemNameOf(screen);
  // The record count is reset only when the item differs from the one last opened, and before the
  // new definitions are loaded.
  if (item != navigator.state().currentItemName) {
    navigator.state().currentItemName = item;
    session.records.ResetRecordCount();
  }
  DefinitionTables& tables = session.tables;
  std::string trimmed = TrimBlanks(screen);
  tables.LoadFieldDefs(trimmed, SlotCount(tables, session.records.currentProgram));
  tables.ClearProblems();
  tables.LoadFieldTexts(trimmed);
  // A screen without a key field (a negative index) leaves the record store's count as it was.
  const int key = FirstKeyField(tables);
  if (key >= 0)
    session.store.CountRecords(tables.fieldDefs[key].fileSlot);
  return trimmed;
}

std::optional<std::string> CatalogueCaption(const tool::TextCatalogue& catalogue,
                                            std::string_view section, std::string_view key) {
  return catalogue.Caption(section, key);
}

}  // namespace vorlin
