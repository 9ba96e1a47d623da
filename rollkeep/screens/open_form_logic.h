#pragma once
// OpenForm, the start window: the user picks where the journal comes from
// (the register, the SD card, or only the archive already on the PC). A
// fetched journal is merged into the archive and the viewer opens; closing
// the window ends the program. This is the window's logic; the widget
// (open_form.h) only shows it. Texts are code page 932.

#include <array>
#include <optional>
#include <string>

#include "rollkeep/screens/navigator.h"

namespace rollkeep {

enum class JournalSource { kRegister = 0, kSdCard = 1, kPc = 2 };
inline constexpr int kSourceCount = 3;

// The catalogue's texts for the window's labels; nullopt where the built-in
// caption stays.
struct OpenFormTexts {
  std::optional<std::string> heading;                            // Label1
  std::array<std::optional<std::string>, kSourceCount> sources;  // LabelCmd(0) to (2)
};

class OpenFormLogic {
 public:
  explicit OpenFormLogic(Navigator& navigator) : navigator_(navigator) {}

  OpenFormTexts Texts() const;

  // The source label shown red (under the pointer); -1 for none.
  int redSource() const { return redSource_; }
  void PointerOverSource(int source);
  void PointerOverWindow() { redSource_ = -1; }

  // The click of a source label: the journal fetched and merged into the
  // archive, then the viewer opened. True when the window handed over; false
  // when it stays (the failure has been shown, except for a cancelled drive
  // choice). A journal damaged from one record on is archived up to there,
  // and the user told where, before the viewer opens.
  bool Fetch(JournalSource source);

  // The back button and the close box: the decoded INI files removed, the
  // program ends.
  void Close();
  void Help() { navigator_.session().ShowHelpFile(); }

 private:
  bool Receive(JournalSource source);
  void ShowImportFailure();
  void ShowJournalDamage(const JournalDamage& damage);

  Navigator& navigator_;
  int redSource_ = -1;
  bool fetching_ = false;
};

}  // namespace rollkeep
