#pragma once
// The two filters of the PLU list: PLURangeSelect takes a range of PLU codes,
// SelAsoDept one department. Each sets the session's filter only when it is
// accepted. These are the dialogs' logic; the widgets (filter_dialogs.h) only
// show it. Texts are code page 932.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tallyview/core/tallyview_session.h"

namespace tallyview {

// A text read as the system's number conversion reads a 32-bit integer: a
// decimal number, blanks around it allowed, rounded to the nearest whole
// number with halves to even; nullopt for any other text or one that does
// not fit.
std::optional<int32_t> ReadWholeNumber(std::string_view text);

class RangeDialogLogic {
 public:
  // The load: the range proposed is 1 to 1000, whatever is in force.
  explicit RangeDialogLogic(TallyviewSession& session) : session_(session) {}

  // The title ([ViewSales] PLURangeSelTitle, "NULL" included).
  std::string Title() const;
  const std::string& minimumText() const { return minimum_; }
  const std::string& maximumText() const { return maximum_; }
  void SetMinimumText(std::string text) { minimum_ = std::move(text); }
  void SetMaximumText(std::string text) { maximum_ = std::move(text); }

  enum class Outcome { kClose, kStay };
  // OK. A text that is no number closes without change; a maximum below the
  // minimum is refused with a message and the dialog stays; otherwise the
  // range is set (RangeChosen) and the dialog closes.
  Outcome Accept();
  // RangeChosen.
  bool chosen() const { return chosen_; }

 private:
  TallyviewSession& session_;
  std::string minimum_ = "1";
  std::string maximum_ = "1000";
  bool chosen_ = false;
};

class DeptDialogLogic {
 public:
  // The load: the reading's department names, unquoted, the first selected.
  // A reading without department records lists none.
  explicit DeptDialogLogic(TallyviewSession& session);

  const std::vector<std::string>& names() const { return names_; }
  int selected() const { return selected_; }
  void Select(int index);

  // OK: the selected department becomes the filter (DeptChosen). With no
  // department listed nothing is chosen.
  void Accept();
  // DeptChosen.
  bool chosen() const { return chosen_; }

 private:
  TallyviewSession& session_;
  std::vector<std::string> names_;
  int selected_ = -1;
  bool chosen_ = false;
};

}  // namespace tallyview
