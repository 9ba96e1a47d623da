#pragma once
// SalesSelEcrDate, the reading chooser: the stored readings below
// DATA/Sales-Report/ in four cascading lists, year, month, day and time; a
// chosen time opens its reading in the report menu. This is the window's
// logic; the widget (reading_chooser.h) only shows it. Texts are code page
// 932.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tallyview/core/reading_tree.h"
#include "tallyview/screens/navigator.h"

namespace tallyview {

struct ReadingChooserTexts {
  std::optional<std::string> heading;                             // lblDateSelinPC
  std::optional<std::string> hint;                                // lblViewSales
  std::array<std::optional<std::string>, kReadingLevels> frames;  // frYear to frTime
};

class ReadingChooserLogic {
 public:
  // The load: the years listed, nothing chosen.
  explicit ReadingChooserLogic(Navigator& navigator);

  ReadingChooserTexts Texts() const;

  const std::vector<ReadingEntry>& entries(int level) const { return lists_.at(level); }
  // The entry chosen in a list; -1 for none.
  int chosen(int level) const { return chosen_.at(level); }
  // cmdView is enabled once a time is chosen.
  bool canView() const { return chosen_[kReadingLevels - 1] >= 0; }

  // SelectReadingLevel: the entry of the list becomes the level's choice; the
  // levels below are cleared and the next one listed afresh.
  void Choose(int level, int index);
  // A list takes the focus: with entries and none chosen, its first entry is
  // chosen.
  void Focus(int level);

  // OpenChosenReading (cmdView, a double-click in the time list, Space or
  // Enter in a list with every level chosen): the reading's clock record and
  // department names read, and the report menu shown. False when nothing is
  // chosen at some level or the folder has no readable clock record: the
  // chooser then stays as it is, without a message.
  bool Open();
  // CmdBack and the close box: the first window.
  void Back() { navigator_.HandOver(SalesWindow::kSalesForm); }
  void Help() { navigator_.ShowHelpFile(); }

 private:
  std::filesystem::path FolderOf(int levels) const;
  void List(int level);

  Navigator& navigator_;
  std::array<std::vector<ReadingEntry>, kReadingLevels> lists_;
  std::array<int, kReadingLevels> chosen_{-1, -1, -1, -1};
};

}  // namespace tallyview
