#pragma once
// The logic of the print dialog SelectPrintRecForm: the records of the record
// list's screen, all of them or those of a code range, printed one line per
// record under the field captions. The window only shows this state and
// hands it the user's choices.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tool_common/printer.h"

namespace vorlin {

class VorlinSession;

// The department list is always printed whole.
inline constexpr std::string_view kDepartmentItem = "Department";

class RecordListPrint {
 public:
  // itemName: the item of the list screen (CurrentItemName).
  RecordListPrint(VorlinSession& session, tool::Printer& printer, std::string itemName);

  // The dialog's load: the printer's name, all records chosen, the range 1 to
  // 1. Without a printer the printer message is shown and false returned:
  // only Cancel remains, nothing is chosen and the code boxes keep their
  // design texts.
  bool Load();

  // OptAll / OptRange: the code boxes are enabled for a range only.
  void ChooseAllRecords(bool all) { allRecords_ = all; }

  // PrintRecordList: false when the range is refused or the paper is too
  // small to print the list readably on (their messages have been shown),
  // or the user cancelled the question for a PDF file; true after a print
  // run, also one that printed no record.
  bool PrintRecordList();

  // The printer set-up; a cancel changes nothing.
  void PrinterSetup();

  // The first record of the range's low end: the first whose key is at least
  // the code, when that key is really at least the code; else -1.
  int32_t FindFirstInRange(std::string_view code) const;
  // The last record whose key is at most the code, when it is; else -1.
  int32_t FindLastInRange(std::string_view code) const;

  // The window's state.
  bool printerReady() const { return printerReady_; }            // Frame1, Command1, Command3
  const std::string& deviceName() const { return deviceName_; }  // Label4
  bool optionChosen() const { return optionChosen_; }            // false after a failed load
  bool allRecords() const { return allRecords_; }
  bool rangeOptionEnabled() const { return rangeOptionEnabled_; }
  bool codeBoxesEnabled() const { return optionChosen_ && !allRecords_; }
  // The two code boxes, written by the window before Print.
  std::string minText = "Text1";
  std::string maxText = "Text2";

 private:
  std::vector<std::string> Captions() const;
  std::vector<std::string> RecordTexts() const;
  int KeyFieldOrCount() const;
  // A warning under the printer's title: the printer or the PDF file failed.
  void WarnOfPrinter(std::string text) const;

  VorlinSession& session_;
  tool::Printer& printer_;
  std::string itemName_;
  bool printerReady_ = false;
  std::string deviceName_;
  bool optionChosen_ = false;
  bool allRecords_ = false;
  bool rangeOptionEnabled_ = true;
};

}  // namespace vorlin
