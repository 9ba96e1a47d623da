#pragma once
// SelectFileForm, the first window: the user ticks the items to work on and
// clicks one of four sources (the register, the set saved on the PC, the SD
// card, the initial values); a successful fetch hands over to the home card,
// closing the window ends the program. This is the window's logic; the widget
// (select_file_form.h) only shows it. Texts are code page 932.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "vorlin/screens/navigator.h"

namespace vorlin {

inline constexpr int kSourceCount = 4;

// The catalogue's texts for the window's controls; nullopt where the design
// caption stays.
struct SelectFileTexts {
  std::optional<std::string> appName;                            // LblAppName
  std::optional<std::string> machineName;                        // LblMachineName
  std::array<std::optional<std::string>, kSourceCount> sources;  // LabelOK(0) to (3)
  std::optional<std::string> instruction;                        // Label1
  std::optional<std::string> allItem;                            // comAllItem
  std::optional<std::string> noItem;                             // comReset
};

class SelectFileFormLogic {
 public:
  // Load: one row per item, none ticked.
  explicit SelectFileFormLogic(Navigator& navigator);

  SelectFileTexts Texts() const;
  // Row i is item i: its caption.
  std::vector<std::string> Rows() const;

  const std::vector<bool>& ticks() const { return ticks_; }
  void SetTick(int row, bool ticked);
  // All-item: ticks the rows of the items whose AllItemFlag is 1; the other
  // rows keep their ticks.
  void AllItem();
  // No-item: clears every tick.
  void NoItem();

  // The source label shown red (under the pointer); -1 for none.
  int redSource() const { return redSource_; }
  void PointerOverSource(int source);
  void PointerOverBackground() { redSource_ = -1; }

  // The click of a source label: the ticked items become the selection and
  // the source's flow fetches them. True when it succeeded and the window has
  // handed over to the home card; false when it stays (nothing ticked, or the
  // flow failed after its own message), ticks kept.
  bool Fetch(int source);

  // comCancel, Escape and the close box: the window unloads, which ends the
  // program.
  void Cancel() { navigator_.Unload(); }
  void Help() { navigator_.ShowHelpFile(); }

 private:
  Navigator& navigator_;
  std::vector<bool> ticks_;
  int redSource_ = -1;
  bool fetching_ = false;
};

}  // namespace vorlin
