/*
 * Keeps one list of ReadingEntry per level, year to time, together with the index chosen at each
 * level. Each level lists the folder named by the choices above it, inside the session's sales
 * archive directory. Choosing an entry resets every deeper level and lists the next one. Open
 * needs all four choices and a readable clock record; it writes the reading's path, date and time
 * texts and department names into the session state, then hands over to the report menu.
 */
#include "tallyview/screens/reading_chooser_logic.h"

#include "tallyview/core/clock_record.h"
#include "tallyview/core/dept_names.h"
#include "tool_common/tool_paths.h"

namespace tallyview {

namespace {

constexpr const char* kFrameKeys[kReadingLevels] = {"frYear", "frMonth", "frDay", "frTime"};

}  // namespace

// FolderOf(0) is the archive directory itself, so the first listing holds the years.
ReadingChooserLogic::ReadingChooserLogic(Navigator& navigator) : navigator_(navigator) {
  List(0);
}

ReadingChooserTexts ReadingChooserLogic::Texts() const {
  const tool::TextCatalogue& catalogue = navigator_.catalogue();
  ReadingChooserTexts texts;
  texts.heading = catalogue.Caption("SalesSelDate", "lblSelDate");
  texts.hint = catalogue.Caption("SalesSelDate", "lblPushView");
  for (int level = 0; level < kReadingLevels; ++level)
    texts.frames[level] = catalogue.Caption("SalesSelDate", kFrameKeys[level]);
  return texts;
}

// Joins the names of the first `levels` choices; levels 2, for example, gives archive/year/month.
// Each of those levels must already hold a choice of 0 or more.
std::filesystem::path ReadingChooserLogic::FolderOf(int levels) const {
  std::filesystem::path folder = navigator_.session().salesArchiveDir();
  for (int level = 0; level < levels; ++level)
    folder /= lists_[level][chosen_[level]].name;
  return folder;
}

void ReadingChooserLogic::List(int level) {
  lists_[level] = ListReadingLevel(FolderOf(level), static_cast<ReadingLevel>(level));
  // A new listing always starts with nothing chosen.
  chosen_[level] = -1;
}

// Out-of-range levels or indexes are ignored. Choose(1, 2), for example, takes the third month,
// empties day and time, and lists the days of archive/year/month.
void ReadingChooserLogic::Choose(int level, int index) {
  if (level < 0 || level >= kReadingLevels || index < 0 ||
      index >= static_cast<int>(lists_[level].size()))
    return;
  chosen_[level] = index;
  for (int below = level + 1; below < kReadingLevels; ++below) {
    lists_[below].clear();
    chosen_[below] = -1;
  }
  // The time level has nothing below it to list.
  if (level + 1 < kReadingLevels)
    List(level + 1);
}

void ReadingChooserLogic::Focus(int level) {
  if (level >= 0 && level < kReadingLevels && chosen_[level] < 0 && !lists_[level].empty())
    Choose(level, 0);
}

bool ReadingChooserLogic::Open() {
  for (const int choice : chosen_) {
    if (choice < 0)
      return false;
  }
  const std::filesystem::path reading = FolderOf(kReadingLevels);
  // The empty final component gives the folder path a trailing separator.
  const std::optional<ClockRecord> clock = ReadRegisterClock(reading / "");
  if (!clock)
    return false;
  SalesState& state = navigator_.session().state;
  // The reading's path and texts are stored before the handover so that the report menu can read
  // them while it is being built.
  state.readingPath = tool::NarrowPath(reading);
  state.readingDateText = ReadingDateText(*clock);
  state.readingTimeText = ReadingTimeText(*clock);
  LoadDeptNames(state.deptNames, reading / "");
  navigator_.HandOver(SalesWindow::kReportMenu);
  return true;
}

}  // namespace tallyview
