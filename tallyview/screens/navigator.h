#pragma once
// The hand-over between the sales tool's main windows. One main window is
// shown at a time: the first window (SalesForm), the report menu
// (ResultULSales), the reading chooser (SalesSelEcrDate) and the viewer
// (ViewSales). A window hands over by asking the navigator for the next one;
// the navigator announces the switch (BeginFormSwitch), shows the next window
// and unloads the calling one, whose unload then is no end of the program. A
// main window that unloads without a hand-over ends the program.
//
// The windows register with the Qt navigator by kind. Every window's logic
// works through a Navigator; tests use a scripted one.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "tallyview/core/acquisition.h"
#include "tallyview/core/report_printing.h"
#include "tallyview/core/sales_grid.h"
#include "tallyview/core/tallyview_session.h"
#include "tool_common/folder_picker.h"

namespace tallyview {

enum class SalesWindow {
  kSalesForm,       // the first window: where the sales data come from
  kReportMenu,      // ResultULSales, the reports of the current reading
  kReadingChooser,  // SalesSelEcrDate, a reading stored on the PC
  kViewer,          // ViewSales, one report file
};

// The viewer's two charts as pictures, each laid out for the room it gets on
// the paper; nullopt where their texts could not be read in that room.
using ChartPictures = std::function<std::optional<std::array<ChartPicture, 2>>(const ChartRoom&)>;

// What the print window prints of the viewer: its grid as it stands, or its
// two charts, under the viewer's title, date and time.
struct ViewerPrint {
  int showMode = 0;  // 0 the list; 1 and 2 the charts
  const SalesGrid* grid = nullptr;
  ReportKind kind = ReportKind::kTrans;
  PrintHeading heading;
  // Drawn when the print needs them.
  ChartPictures charts;
  // What a PDF file of the print is named after, before the reading's date
  // and time: the report, its total and what is printed
  // ("部門別レポート_日計_一覧"), without the page or top-ten mark of the title.
  std::string fileName;
};

class Navigator {
 public:
  // The session, the acquisition and the picker outlive the navigator.
  Navigator(TallyviewSession& session, Acquisition& acquisition, tool::FolderPicker& folders)
      : session_(session), acquisition_(acquisition), folders_(folders) {}
  virtual ~Navigator() = default;
  Navigator(const Navigator&) = delete;
  Navigator& operator=(const Navigator&) = delete;

  TallyviewSession& session() const { return session_; }
  Acquisition& acquisition() const { return acquisition_; }
  tool::FolderPicker& folderPicker() const { return folders_; }
  const tool::TextCatalogue& catalogue() const { return session_.catalogue(); }
  tool::UiServices& ui() const { return session_.ui(); }

  // BeginFormSwitch, the next main window shown, and the calling main window
  // unloaded (the program goes on).
  virtual void HandOver(SalesWindow next) = 0;
  // The calling main window unloads without a hand-over: unless a hand-over
  // was announced, the work files and the decoded INI files are deleted and
  // the program ends.
  virtual void Unload() = 0;
  // SelDataDirForm, the option dialog, modal over the active window.
  virtual void ShowOptionDialog() = 0;

  // QuestPrint, the print window, modal: the daily report of the current
  // reading when viewer is null, else the viewer's list or charts.
  virtual void ShowPrintWindow(const ViewerPrint* viewer) = 0;
  // PLURangeSelect and SelAsoDept, modal. True when the dialog was accepted
  // (RangeChosen, DeptChosen) and set the filter of the session's state.
  virtual bool ShowRangeDialog() = 0;
  virtual bool ShowDeptDialog() = 0;
  // The folder (code page 932) opened in the file manager; a folder that
  // cannot be opened is told to the user with what to install.
  virtual void ExploreFolder(const std::string& folder) = 0;

  // ShowHelpFile: the tool's manual.
  void ShowHelpFile() { session_.ShowHelpFile(); }

 private:
  TallyviewSession& session_;
  Acquisition& acquisition_;
  tool::FolderPicker& folders_;
};

}  // namespace tallyview
