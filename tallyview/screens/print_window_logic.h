#pragma once
// QuestPrint, the print window: the current printer's name, its set-up, and
// the print of the daily report (through the daily report library, on a
// printer handle the window owns), of the viewer's grid as a listing or of
// its two charts (on the tool's printer object). This is the window's logic;
// the widget (print_window.h) only shows it. Texts are code page 932.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "tallyview/screens/navigator.h"
#include "tool_common/printer.h"

namespace tallyview {

// The daily report library's printer handles and print, as the print window
// uses them (daysheet.h); tests give a fake.
class DailyReportPrinter {
 public:
  virtual ~DailyReportPrinter() = default;
  // GetDefPrinterDC: the default printer's device context; nullopt when
  // there is none or the library is missing. name gets the device name.
  virtual bool OpenDefault(std::string& name) = 0;
  // GetConfPrinterDC: the set-up dialog; true when it gave a new device
  // context, which replaces the one in use (that one deleted first).
  virtual bool Configure(std::string& name) = 0;
  // PrintNippo on the device context in use: its result (NIPPO_OK, ...);
  // NIPPO_ERR_PRINTER without a device context.
  virtual int32_t Print(const std::string& readingPath) = 0;
  // GetNippoFile: the PDF file the last print wrote or could not write;
  // empty for a printer.
  virtual std::string PrintedFile() = 0;
  // GetNippoReason: why the last print could not write its PDF file; empty
  // when no reason is known.
  virtual std::string UnwrittenReason() = 0;
  // GetNippoPaper: after a print refused for paper too small, the paper
  // that would hold the report ("A4"); empty when none would.
  virtual std::string HoldingPaper() = 0;
  // DeleteDC and GlobalFree of the handles in use.
  virtual void Close() = 0;
};

// What the user is told when the daily report did not come out whole
// (PrintNippo's result, and the file it could not use: the PDF file, with
// why it could not be written, or a report file of the reading at
// readingPath; for paper too small, the paper that would hold the report,
// empty when none would); nullopt for a report printed or cancelled.
std::optional<std::string> DailyReportFailure(int32_t result, const std::string& file = {},
                                              const std::string& readingPath = {},
                                              const std::string& reason = {},
                                              const std::string& holdingPaper = {});

class PrintWindowLogic {
 public:
  // The load. viewer: what the viewer shows (null for the daily report,
  // which the state's DailyReportMode asks for). printer: the tool's printer
  // object; daily: the daily report library. Both outlive the window.
  PrintWindowLogic(Navigator& navigator, const ViewerPrint* viewer, tool::Printer& printer,
                   DailyReportPrinter& daily);
  // The close frees the daily report's handles.
  ~PrintWindowLogic();
  PrintWindowLogic(const PrintWindowLogic&) = delete;
  PrintWindowLogic& operator=(const PrintWindowLogic&) = delete;

  // Label1 ([ViewSales] lblCurPrinter, "NULL" included) and Label2.
  std::string CurrentPrinterCaption() const;
  const std::string& printerName() const { return printerName_; }
  // cmdOK and cmdSetting usable: there is a printer.
  bool canPrint() const { return canPrint_; }

  // cmdSetting. The name shown follows the new choice; a cancelled set-up
  // changes nothing.
  void SetUp();
  // cmdOK: prints. What kept the print from coming out whole is told (a
  // cancelled question for the PDF file is not). True when the window then
  // closes; false after a print refused for paper too small, so that the
  // user can choose another paper in it.
  bool Print();

 private:
  // The viewer's listing or charts, laid out for the paper first; false
  // when refused for paper too small.
  bool PrintViewer();
  void NoPrinter();
  void Warn(const std::string& text);

  Navigator& navigator_;
  const ViewerPrint* viewer_;
  tool::Printer& printer_;
  DailyReportPrinter& daily_;
  const bool dailyReportMode_;
  std::string printerName_;
  bool canPrint_ = true;
  bool dailyOpen_ = false;
};

}  // namespace tallyview
