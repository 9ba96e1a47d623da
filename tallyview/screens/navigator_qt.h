#pragma once
// The navigator of the program: the main windows as Qt windows, one shown at
// a time, registered by kind (RegisterSalesWindows does it for the program),
// and the modal dialogs over the active window.

#include <QColor>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "tallyview/screens/navigator.h"
#include "tallyview/screens/print_window_logic.h"
#include "tallyview/screens/sales_charts.h"
#include "tool_common/printer.h"
#include "tool_common/qt/main_form.h"

class QDialog;

namespace tallyview {

class QtNavigator;

// The base of the main windows (tool::MainForm: fixed border, no maximise
// button, centred, the close box asking the window first) with the sales
// tool's navigator.
class SalesMainForm : public tool::MainForm {
 public:
  explicit SalesMainForm(QtNavigator& navigator);

 protected:
  QtNavigator& navigator() const { return navigator_; }

 private:
  QtNavigator& navigator_;
};

// Builds (loads) a main window; the navigator shows it.
using SalesFormFactory = std::function<std::unique_ptr<SalesMainForm>(QtNavigator&)>;
// Runs a modal dialog to its end (QDialog::exec); tests script it instead.
using DialogRunner = std::function<int(QDialog&)>;

class QtNavigator : public Navigator, public tool::MainFormHost {
 public:
  QtNavigator(TallyviewSession& session, Acquisition& acquisition, tool::FolderPicker& folders);
  ~QtNavigator() override;

  // The registration points of the windows (a later one replaces the kind's
  // window).
  void Register(SalesWindow kind, SalesFormFactory factory);
  // The seams of the modal windows: how a dialog runs, the colour dialog,
  // the tool's printer object (the Qt one unless set) and the daily report
  // library (libdaysheet.so unless set).
  void SetDialogRunner(DialogRunner runner) { dialogRunner_ = std::move(runner); }
  void SetColourChooser(ColourChooser chooser) { colourChooser_ = std::move(chooser); }
  void SetPrinter(std::unique_ptr<tool::Printer> printer) { printer_ = std::move(printer); }
  void SetDailyReportPrinter(std::unique_ptr<DailyReportPrinter> daily) {
    daily_ = std::move(daily);
  }
  // The colour dialog: nullopt when the user cancelled it.
  std::optional<QColor> ChooseColour(const QColor& current);
  // A modal dialog run to its end.
  int RunDialog(QDialog& dialog);

  // Shows the first window.
  void Start();
  // The main window shown; null once the program has ended.
  SalesMainForm* current() const { return static_cast<SalesMainForm*>(windows_.current()); }
  bool ended() const { return windows_.ended(); }
  // What ends the program (the program quits its event loop).
  void SetOnEnd(std::function<void()> onEnd) { windows_.SetOnEnd(std::move(onEnd)); }
  // The event loop until the program ends (tool::MainWindowSwitch::Run).
  void Run() { windows_.Run(); }

  void HandOver(SalesWindow next) override;
  void Unload() override;
  void ShowOptionDialog() override;
  void ShowPrintWindow(const ViewerPrint* viewer) override;
  bool ShowRangeDialog() override;
  bool ShowDeptDialog() override;
  void ExploreFolder(const std::string& folder) override;

  // tool::MainFormHost.
  void Closed(tool::MainForm& window) override { windows_.Closed(window); }
  void ShowHelpFile() override { Navigator::ShowHelpFile(); }

 private:
  std::unique_ptr<SalesMainForm> Create(SalesWindow kind);
  // Runs a filter dialog; true when the user chose a filter.
  template <typename FilterDialog>
  bool RunFilterDialog();

  std::map<SalesWindow, SalesFormFactory> factories_;
  DialogRunner dialogRunner_;
  ColourChooser colourChooser_;
  std::unique_ptr<tool::Printer> printer_;
  std::unique_ptr<DailyReportPrinter> daily_;
  tool::MainWindowSwitch windows_;
};

}  // namespace tallyview
