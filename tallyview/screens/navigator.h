#pragma once
// The hand-over between the sales tool's main windows. One main window is
// shown at a time: the first window (SalesForm), the report menu
// (ResultULSales), the reading chooser (SalesSelEcrDate) and the viewer
// (ViewSales). A window hands over by asking the navigator for the next one;
// the navigator announces the switch (BeginFormSwitch), shows the next window
// and unloads the calling one, whose unload then is no end of the program. A
// main window that unloads without a hand-over ends the program.
//
// The windows register with the Qt navigator by kind; a kind that no window
// has registered for is no hand-over, and the calling window stays. Every
// window's logic works through a Navigator; tests use a scripted one.

#include "tallyview/core/acquisition.h"
#include "tallyview/core/tallyview_session.h"
#include "tool_common/folder_picker.h"

namespace tallyview {

enum class SalesWindow {
  kSalesForm,       // the first window: where the sales data come from
  kReportMenu,      // ResultULSales, the reports of the current reading
  kReadingChooser,  // SalesSelEcrDate, a reading stored on the PC
  kViewer,          // ViewSales, one report file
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
  // unloaded (the program goes on). False when the tool has no window of that
  // kind: nothing changes and the caller stays.
  virtual bool HandOver(SalesWindow next) = 0;
  // The calling main window unloads without a hand-over: unless a hand-over
  // was announced, the work files and the decoded INI files are deleted and
  // the program ends.
  virtual void Unload() = 0;
  // SelDataDirForm, the option dialog, modal over the active window.
  virtual void ShowOptionDialog() = 0;

  // ShowHelpFile: the tool's manual.
  void ShowHelpFile() { session_.ShowHelpFile(); }

 private:
  TallyviewSession& session_;
  Acquisition& acquisition_;
  tool::FolderPicker& folders_;
};

}  // namespace tallyview
