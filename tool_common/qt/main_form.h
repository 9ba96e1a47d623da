#pragma once
// The main windows of a tool and the switch between them. One main window is
// shown at a time: a window hands over by having the next one shown and
// itself unloaded, and the unload of a window that did not hand over ends the
// program. Each tool's Qt navigator builds its windows, is their host and
// keeps one MainWindowSwitch.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

#include "tool_common/qt/focus_on_return.h"

namespace tool {

class MainForm;

// What a main window asks of its tool's navigator.
class MainFormHost {
 public:
  virtual ~MainFormHost() = default;
  // A main window's close went ahead: unless it had handed over, it unloads.
  virtual void Closed(MainForm& window) = 0;
  // F1: the tool's manual.
  virtual void ShowHelpFile() = 0;
};

// The base of the main windows: a fixed border and no maximise button,
// opened on the screen when first shown (OpenOnScreen: centred, or cut to a
// screen too small with its client area scrolling); the close box asks the
// window first, and a close that goes ahead is reported to the host.
class MainForm : public QMainWindow {
 public:
  explicit MainForm(MainFormHost& host);

  // The client area (below a menu bar): the controls' parent, in whose
  // pixels the designed places count.
  QWidget* client() const { return client_; }
  // The control of the client area that has the focus, or had it last: an
  // action that disables the window while it runs takes the focus away.
  // Null before any had it.
  QWidget* lastFocused() const;

  // A close of the window: byUser for its close box or system menu, which
  // asks the window first (CloseRequested); false when the window stays.
  bool HandleClose(bool byUser);

 protected:
  // Sizes the window to a client area of that many pixels, fixed.
  void FitClient(QSize pixels);
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The user closes the window by its close box or system menu: false keeps
  // it open. A close made by the program is not asked about.
  virtual bool CloseRequested() { return true; }

 private:
  MainFormHost& host_;
  QWidget* client_;
  QPointer<QWidget> lastFocused_;
  bool centred_ = false;
};

class MainWindowSwitch {
 public:
  // beginFormSwitch: the session's announcement that the coming unload is no
  // end; cleanUpOnUnload: the session's unload, true when it ends the program.
  // A tool without them ends only by End: its unloads end nothing.
  explicit MainWindowSwitch(std::function<void()> beginFormSwitch = {},
                            std::function<bool()> cleanUpOnUnload = {});
  ~MainWindowSwitch();
  MainWindowSwitch(const MainWindowSwitch&) = delete;
  MainWindowSwitch& operator=(const MainWindowSwitch&) = delete;

  // Shows the first window; without one the program ends.
  void Start(std::unique_ptr<MainForm> first);
  // BeginFormSwitch, the next window built and shown, and the current one
  // unloaded; a next window that is not built ends the program. A window
  // shown on the way back to one of its kind gets the focus where the user
  // left that one (FocusOnReturn).
  void HandOver(const std::function<std::unique_ptr<MainForm>()>& build);
  // The unload of the current window: hidden, destroyed once its event has
  // been handled, and the session's unload.
  void Unload();
  // The window's close went ahead: unless it had handed over, it unloads.
  void Closed(MainForm& window);
  // The program ends: the current window hidden and destroyed once its event
  // has been handled, then the end set by SetOnEnd.
  void End();

  // The main window shown; null once the program has ended.
  MainForm* current() const { return current_.get(); }
  bool ended() const { return ended_; }
  // What ends the program.
  void SetOnEnd(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }

  // The event loop until the windows end the program. An end they did not
  // take (the desktop ending the program) runs endByDesktop, by default the
  // unload of the last window, so that its clean-up runs.
  void Run(const std::function<void()>& endByDesktop = {});

 private:
  void DropCurrent();

  std::function<void()> beginFormSwitch_;
  std::function<bool()> cleanUpOnUnload_;
  std::unique_ptr<MainForm> current_;
  FocusOnReturn focusOnReturn_;
  std::function<void()> onEnd_;
  bool ended_ = false;
};

}  // namespace tool
