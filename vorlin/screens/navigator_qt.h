#pragma once
// The navigator of the program: the main windows as Qt windows, one shown at
// a time, and the modal windows over the active window.
//
// The windows register here by kind (RegisterVorlinWindows does it for the
// program). Until a window of its own is registered, the record list opens
// the record editor on the screen its first record would open (its "row1" or
// "row0" screen), and the message-line editor is the record editor.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "tool_common/qt/main_form.h"
#include "vorlin/screens/navigator.h"

class QAction;
class QMenu;

namespace vorlin {

class QtNavigator;

// The caption of a menu or a menu entry from the catalogue's "MENU" section;
// the design caption stays when the catalogue has none.
void SetMenuCaption(QAction& action, const tool::TextCatalogue& catalogue, std::string_view key);

// The Help menu of a main window.
struct HelpMenu {
  QMenu* menu = nullptr;
  QAction* contents = nullptr;
  QAction* about = nullptr;
};

// The base of the main windows (tool::MainForm: fixed border, no maximise
// button, centred, the close box asking the window first) with the
// programming tool's navigator and Help menu.
class MainForm : public tool::MainForm {
 public:
  explicit MainForm(QtNavigator& navigator);

 protected:
  // Adds the Help menu to the menu bar: "&Contents" and "&About ECR/Vorlin"
  // (with a separator between them when separated), with the catalogue's
  // captions.
  HelpMenu AddHelpMenu(bool separated);

  QtNavigator& navigator() const { return navigator_; }

 private:
  QtNavigator& navigator_;
};

// Builds (loads) a main window; the navigator shows it.
using MainFormFactory = std::function<std::unique_ptr<MainForm>(QtNavigator&)>;
// Shows the character pad modally: the pad's text after OK, else nullopt.
using CharacterPadWindow = std::function<std::optional<std::string>(
    QtNavigator&, const std::string& padCodeText, int maxLength)>;

class QtNavigator : public Navigator, public tool::MainFormHost {
 public:
  QtNavigator(VorlinSession& session, TransferFlows& flows);
  ~QtNavigator() override;

  // The registration point of the windows.
  void Register(MainWindow kind, MainFormFactory factory);
  void SetCharacterPad(CharacterPadWindow pad) { pad_ = std::move(pad); }

  // Shows the first window, the data-source selection.
  void Start();
  // The main window shown; null once the program has ended.
  MainForm* current() const { return static_cast<MainForm*>(windows_.current()); }
  bool ended() const { return windows_.ended(); }
  // What ends the program (the program quits its event loop).
  void SetOnEnd(std::function<void()> onEnd) { windows_.SetOnEnd(std::move(onEnd)); }
  // The event loop until the program ends (tool::MainWindowSwitch::Run).
  void Run() { windows_.Run(); }

  void HandOver(MainWindow next) override;
  void Unload() override;
  std::optional<double> EnterNewCode(const std::string& title) override;
  void ShowAboutBox() override;
  std::optional<std::string> ShowCharacterPad(const std::string& padCodeText,
                                              int maxLength) override;

  // tool::MainFormHost.
  void Closed(tool::MainForm& window) override { windows_.Closed(window); }
  void ShowHelpFile() override { Navigator::ShowHelpFile(); }

 private:
  std::unique_ptr<MainForm> Create(MainWindow kind);

  std::map<MainWindow, MainFormFactory> factories_;
  CharacterPadWindow pad_;
  tool::MainWindowSwitch windows_;
};

}  // namespace vorlin
