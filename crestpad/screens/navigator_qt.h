#pragma once
// The navigator of the program: the main windows as Qt windows, one shown at
// a time, and the modal windows over the active window.
//
// The windows register here by kind; RegisterCrestpadWindows registers every
// one of them.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "crestpad/screens/navigator.h"
#include "tool_common/qt/main_form.h"

namespace crestpad {

class QtNavigator;

// The base of the main windows (tool::MainForm: fixed border, no maximise
// button, centred, F1 the manual) with a client area of 12000 by 9000 twips
// and the logo maker's navigator. The user's close box takes the window's
// own road (CloseRequested returns false: back to the start screen, or the
// end of the program), which leaves the closing to the navigator.
class CrestpadForm : public tool::MainForm {
 public:
  explicit CrestpadForm(QtNavigator& navigator);

 protected:
  QtNavigator& navigator() const { return navigator_; }

 private:
  QtNavigator& navigator_;
};

// Builds (loads) a main window; the navigator shows it.
using MainFormFactory = std::function<std::unique_ptr<CrestpadForm>(QtNavigator&)>;

class QtNavigator : public Navigator, public tool::MainFormHost {
 public:
  QtNavigator(CrestpadSession& session, LogoSender& sender);
  ~QtNavigator() override;

  // The registration point of the windows.
  void Register(MainWindow kind, MainFormFactory factory);

  // Shows the first window, the start screen.
  void Start();
  // The main window shown; null once the program has ended.
  CrestpadForm* current() const { return static_cast<CrestpadForm*>(windows_.current()); }
  bool ended() const { return windows_.ended(); }
  // What ends the program (the program quits its event loop).
  void SetOnEnd(std::function<void()> onEnd) { windows_.SetOnEnd(std::move(onEnd)); }
  // The event loop until the program ends; an end by the desktop deletes
  // the decoded settings files all the same (EndProgram).
  void Run();

  // A kind that nothing registered is a fault of the program: it throws.
  void HandOver(MainWindow next) override;
  void EndProgram() override;
  std::filesystem::path ChooseSavedLogo() override;
  std::optional<std::filesystem::path> ChoosePictureFile(
      const std::filesystem::path& startFolder) override;
  std::filesystem::path PicturesFolder() const override;
  bool ConfirmThinnedLogo(const std::filesystem::path& picture) override;

  // tool::MainFormHost.
  void Closed(tool::MainForm& window) override { windows_.Closed(window); }
  void ShowHelpFile() override { Navigator::ShowHelpFile(); }

 private:
  std::map<MainWindow, MainFormFactory> factories_;
  // The unloads of the windows end nothing: only EndProgram does.
  tool::MainWindowSwitch windows_;
};

}  // namespace crestpad
