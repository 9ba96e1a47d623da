#pragma once
// SalesForm, the first window: the user clicks one of three sources of a
// sales reading (the register, the SD card, a reading stored on the PC). A
// fetch from the register or the card is archived and hands over to the
// report menu; the PC hands over to the reading chooser; Back ends the tool.
// This is the window's logic; the widget (sales_form.h) only shows it. Texts
// are code page 932.

#include <array>
#include <optional>
#include <string>

#include "tallyview/screens/navigator.h"

namespace tallyview {

enum class SalesSource { kRegister = 0, kSdCard = 1, kPc = 2 };
inline constexpr int kSourceCount = 3;

// The catalogue's texts for the window's controls; nullopt where the design
// caption stays.
struct SalesFormTexts {
  std::optional<std::string> heading;                            // Label1
  std::array<std::optional<std::string>, kSourceCount> sources;  // LabelUpload(0) to (2)
};

class SalesFormLogic {
 public:
  // The load: FromPcMode cleared and the work files deleted, so that every
  // fetch starts without data sets in TEMP/.
  explicit SalesFormLogic(Navigator& navigator);

  SalesFormTexts Texts() const;

  // The source label shown red (under the pointer); -1 for none.
  int redSource() const { return redSource_; }
  void PointerOverSource(int source);
  void PointerOverBackground() { redSource_ = -1; }

  // The click of a source label: its flow. True when it handed over to the
  // next window; false when the window stays (the flow failed or the reading
  // was not saved, after their messages).
  bool ChooseSource(SalesSource source);

  // CmdOption: the option dialog.
  void ShowOptions() { navigator_.ShowOptionDialog(); }
  // cmdBack and the close box: the window unloads, which ends the program.
  void Back() { navigator_.Unload(); }
  void Help() { navigator_.ShowHelpFile(); }

 private:
  // The archive step after a fetch, and the report menu after it.
  bool ArchiveAndShowReports();

  Navigator& navigator_;
  int redSource_ = -1;
  bool busy_ = false;
};

}  // namespace tallyview
