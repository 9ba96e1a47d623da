#pragma once
// The navigator of the program: the main windows as Qt windows, one shown at
// a time, and the modal windows over the active window.
//
// The windows register here by kind (RegisterCrestpadWindows does it for the
// start screen and the send window; the logo editor registers itself with
// MainWindow::kEditor). A choice whose window is not registered leaves the
// start screen where it is.

#include <QWidget>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "crestpad/screens/navigator.h"

namespace crestpad {

class QtNavigator;

// The base of the main windows: a client area of 12000 by 9000 twips with a
// fixed border and no maximise button, centred on the screen when it shows.
// The user's close box asks the window's logic (CloseRequested); a close made
// by the program (a hand-over) does not.
class CrestpadForm : public QWidget {
 public:
  explicit CrestpadForm(QtNavigator& navigator);

  // A close of the window: byUser for its close box, which takes the
  // window's own road (CloseRequested) and leaves the closing to the
  // navigator; false then. A close made by the program goes ahead: true.
  bool HandleClose(bool byUser);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The user closed the window by its close box: the window's own road
  // (back to the start screen, or the end of the program).
  virtual void CloseRequested() = 0;

  QtNavigator& navigator() const { return navigator_; }

 private:
  QtNavigator& navigator_;
};

// Builds (loads) a main window; the navigator shows it.
using MainFormFactory = std::function<std::unique_ptr<CrestpadForm>(QtNavigator&)>;

class QtNavigator : public Navigator {
 public:
  QtNavigator(CrestpadSession& session, LogoSender& sender);
  ~QtNavigator() override;

  // The registration point of the windows.
  void Register(MainWindow kind, MainFormFactory factory);

  // Shows the first window, the start screen.
  void Start();
  // The main window shown; null once the program has ended.
  CrestpadForm* current() const { return current_.get(); }
  bool ended() const { return ended_; }
  // What ends the program (the program quits its event loop).
  void SetOnEnd(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }

  bool HandOver(MainWindow next) override;
  void EndProgram() override;
  std::filesystem::path ChooseSavedLogo() override;
  std::optional<std::filesystem::path> ChoosePictureFile(
      const std::filesystem::path& startFolder) override;
  std::filesystem::path PicturesFolder() const override;
  bool ConfirmThinnedLogo(const std::filesystem::path& picture) override;

 private:
  // The current window hidden and destroyed once its event has been handled.
  void DropCurrent();

  std::map<MainWindow, MainFormFactory> factories_;
  std::unique_ptr<CrestpadForm> current_;
  std::function<void()> onEnd_;
  bool ended_ = false;
};

}  // namespace crestpad
