#pragma once
// RollkeepForm, the viewer: two date boxes (typed or picked in the
// calendar), View of the archived journal of that range in pages of 1000
// lines, and Print (the register prints the range), SD card (the range
// written to the card) and Clear (the register's journal cleared). Print and
// SD card act on the range of the last View. This is the window's logic;
// the widget (rollkeep_form.h) only shows it. Texts are code page 932.

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_failure.h"
#include "rollkeep/screens/navigator.h"

namespace rollkeep {

// The catalogue's texts for the window's labels; nullopt where the built-in
// caption stays.
struct RollkeepFormTexts {
  std::optional<std::string> heading;    // Label1
  std::optional<std::string> startDate;  // Label2
  std::optional<std::string> endDate;    // Label3
  std::optional<std::string> rows;       // Label5
};

class RollkeepFormLogic {
 public:
  // Load: both boxes show today's date, nothing is shown.
  explicit RollkeepFormLogic(Navigator& navigator);

  RollkeepFormTexts Texts() const;

  // The date boxes' texts and the range they make, the earlier date first.
  const std::string& dateText(int index) const { return dateTexts_.at(index); }
  JournalDate startDate() const { return startDate_; }
  JournalDate endDate() const { return endDate_; }
  // LostFocus of a date box: the typed text becomes the date it denotes in
  // the short date form, or today's date when it is no date, holds a time or
  // lies outside 2000-2099.
  void DateBoxLeft(int index, std::string_view typed);
  // The calendar button of a box: the picked date, if any, goes into it.
  void PickDate(int index);

  // View: the range extracted and its first page shown; false when nothing
  // is shown (no record in the range: message "mes4"; an archive or the
  // range's file that cannot be read or written: a message naming it).
  bool View();
  void NextPage();
  void PrevPage();
  // Print, SD card and Clear.
  void Print();
  void WriteToCard();
  void Clear();
  // The back button and the close box: the work files deleted, the start
  // window shown again.
  void Unload();
  void Help() { navigator_.session().ShowHelpFile(); }

  // What the window shows.
  int currentPage() const { return currentPage_; }
  int pageCount() const { return pageCount_; }
  // LabelPage: "<page>/<count>".
  std::string PageLabel() const;
  // LabelRow: the lines of the shown records, header lines included; empty
  // when nothing is shown.
  const std::string& rowLabel() const { return rowLabel_; }
  // Text1: the page shown, lines ended by CR LF.
  const std::string& pageText() const { return pageText_; }
  bool prevEnabled() const { return currentPage_ > 1; }
  bool nextEnabled() const { return currentPage_ > 0 && currentPage_ < pageCount_; }
  // PrintBtn and SDCardBtn.
  bool transfersEnabled() const { return transfersEnabled_; }

 private:
  void ResetView();
  void UpdateDateRange();
  void ShowPage();
  // The line limit of print and card write; false after its message.
  bool CheckLineLimit();
  // Tells that the journal's layout header could not be written for a print
  // or card write, naming it and saying why; nothing is sent.
  void ShowDescriptorFailure(const platform::FileFailure& failure);
  std::chrono::year_month_day BoxDate(int index) const;

  Navigator& navigator_;
  std::array<std::string, 2> dateTexts_;
  JournalDate startDate_{};
  JournalDate endDate_{};
  int currentPage_ = 0;
  int pageCount_ = 0;
  std::string rowLabel_;
  std::string pageText_;
  bool transfersEnabled_ = false;
};

}  // namespace rollkeep
