#pragma once
// The navigator of the program: the main windows as Qt windows, one shown at
// a time, registered by kind (RegisterSalesWindows does it for the program),
// and the option dialog over the active window.

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>

#include "tallyview/screens/navigator.h"

namespace tallyview {

class QtNavigator;

// The base of the main windows: a fixed border and no maximise button, centred
// on the screen once shown; the close box asks the window first, and a close
// that goes ahead (without a hand-over) unloads the window through the
// navigator, which ends the program.
class SalesMainForm : public QMainWindow {
 public:
  explicit SalesMainForm(QtNavigator& navigator);

  // The client area: the controls' parent, in whose pixels the designed places count.
  QWidget* client() const { return centralWidget(); }

  // A close of the window: byUser for its close box, which asks the window
  // first (CloseRequested); false when the window stays.
  bool HandleClose(bool byUser);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The user closes the window by its close box: false keeps it open.
  virtual bool CloseRequested() { return true; }

  QtNavigator& navigator() const { return navigator_; }

 private:
  QtNavigator& navigator_;
};

// Builds (loads) a main window; the navigator shows it.
using SalesFormFactory = std::function<std::unique_ptr<SalesMainForm>(QtNavigator&)>;
// Shows the option dialog modally.
using OptionDialog = std::function<void(QtNavigator&)>;

class QtNavigator : public Navigator {
 public:
  QtNavigator(TallyviewSession& session, Acquisition& acquisition, tool::FolderPicker& folders);
  ~QtNavigator() override;

  // The registration points of the windows.
  void Register(SalesWindow kind, SalesFormFactory factory);
  void SetOptionDialog(OptionDialog dialog) { optionDialog_ = std::move(dialog); }
  bool Registered(SalesWindow kind) const { return factories_.contains(kind); }

  // Shows the first window.
  void Start();
  // The main window shown; null once the program has ended.
  SalesMainForm* current() const { return current_.get(); }
  bool ended() const { return ended_; }
  // What ends the program (the program quits its event loop).
  void SetOnEnd(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }

  bool HandOver(SalesWindow next) override;
  void Unload() override;
  void ShowOptionDialog() override;

  // A main window's close went ahead: unless it had handed over, it unloads.
  void Closed(SalesMainForm& window);

 private:
  // The unload of the current window: hidden, destroyed once its event has
  // been handled, and CleanUpOnUnload.
  void UnloadCurrent();
  void End();

  std::map<SalesWindow, SalesFormFactory> factories_;
  OptionDialog optionDialog_;
  std::unique_ptr<SalesMainForm> current_;
  std::function<void()> onEnd_;
  bool ended_ = false;
};

}  // namespace tallyview
