#pragma once
// The navigator of the program: the main windows as Qt windows, one shown at
// a time, registered by kind (RegisterSalesWindows does it for the program),
// and the option dialog over the active window.

#include <functional>
#include <map>
#include <memory>

#include "tallyview/screens/navigator.h"
#include "tool_common/qt/main_form.h"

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
// Shows the option dialog modally.
using OptionDialog = std::function<void(QtNavigator&)>;

class QtNavigator : public Navigator, public tool::MainFormHost {
 public:
  QtNavigator(TallyviewSession& session, Acquisition& acquisition, tool::FolderPicker& folders);
  ~QtNavigator() override;

  // The registration points of the windows.
  void Register(SalesWindow kind, SalesFormFactory factory);
  void SetOptionDialog(OptionDialog dialog) { optionDialog_ = std::move(dialog); }

  // Shows the first window.
  void Start();
  // The main window shown; null once the program has ended.
  SalesMainForm* current() const { return static_cast<SalesMainForm*>(windows_.current()); }
  bool ended() const { return windows_.ended(); }
  // What ends the program (the program quits its event loop).
  void SetOnEnd(std::function<void()> onEnd) { windows_.SetOnEnd(std::move(onEnd)); }
  // The event loop until the program ends (tool::MainWindowSwitch::Run).
  void Run() { windows_.Run(); }

  bool HandOver(SalesWindow next) override;
  void Unload() override;
  void ShowOptionDialog() override;

  // tool::MainFormHost.
  void Closed(tool::MainForm& window) override { windows_.Closed(window); }
  void ShowHelpFile() override { Navigator::ShowHelpFile(); }

 private:
  std::unique_ptr<SalesMainForm> Create(SalesWindow kind);

  std::map<SalesWindow, SalesFormFactory> factories_;
  OptionDialog optionDialog_;
  tool::MainWindowSwitch windows_;
};

}  // namespace tallyview
