#pragma once
// The navigator of the program: the main windows as Qt windows, one shown at
// a time, and the modal windows over the active window.
//
// The windows register here by kind (RegisterVorlinWindows does it for the
// program). Until a window of its own is registered, the record list opens
// the record editor on the screen its first record would open (its "row1" or
// "row0" screen), and the message-line editor is the record editor.

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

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

// The base of the main windows: a window with a fixed border and no maximise
// button whose close box asks its logic first, and whose close (without a
// hand-over) unloads it through the navigator; F1 opens the manual.
class MainForm : public QMainWindow {
 public:
  explicit MainForm(QtNavigator& navigator);

  // The client area (the central widget, below the menu bar): the controls'
  // parent, in whose pixels the designed places count.
  QWidget* client() const { return centralWidget(); }

  // A close of the window: byUser for its close box or system menu, which
  // asks the window first (CloseRequested); false when the window stays. A
  // close that goes ahead unloads the window unless it has handed over.
  bool HandleClose(bool byUser);

 protected:
  // Sizes the window to a client area of that many pixels, fixed.
  void FitClient(QSize pixels);
  // Adds the Help menu to the menu bar: "&Contents" and "&About ECR/Vorlin"
  // (with a separator between them when separated), with the catalogue's
  // captions.
  HelpMenu AddHelpMenu(bool separated);
  // Centres the window on the screen once it is shown (CenterForm).
  void showEvent(QShowEvent* event) override;

  // The user closes the window by its close box or system menu: false keeps
  // it open. A close made by the program is not asked about.
  virtual bool CloseRequested() { return true; }
  void closeEvent(QCloseEvent* event) override;

  QtNavigator& navigator() const { return navigator_; }

 private:
  QtNavigator& navigator_;
};

// Builds (loads) a main window; the navigator shows it.
using MainFormFactory = std::function<std::unique_ptr<MainForm>(QtNavigator&)>;
// Shows the character pad modally: the pad's text after OK, else nullopt.
using CharacterPadWindow = std::function<std::optional<std::string>(
    QtNavigator&, const std::string& padCodeText, int maxLength)>;

class QtNavigator : public Navigator {
 public:
  QtNavigator(VorlinSession& session, TransferFlows& flows);
  ~QtNavigator() override;

  // The registration point of the windows.
  void Register(MainWindow kind, MainFormFactory factory);
  void SetCharacterPad(CharacterPadWindow pad) { pad_ = std::move(pad); }

  // Shows the first window, the data-source selection.
  void Start();
  // The main window shown; null once the program has ended.
  MainForm* current() const { return current_.get(); }
  bool ended() const { return ended_; }
  // What ends the program (the program quits its event loop).
  void SetOnEnd(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }

  void HandOver(MainWindow next) override;
  void Unload() override;
  std::optional<double> EnterNewCode(const std::string& title) override;
  void ShowAboutBox() override;
  std::optional<std::string> ShowCharacterPad(const std::string& padCodeText,
                                              int maxLength) override;

  // A main window's close went ahead: unless it had handed over, it unloads.
  void Closed(MainForm& window);

 private:
  std::unique_ptr<MainForm> Create(MainWindow kind);
  // The unload of the current window: hidden, destroyed once its event has
  // been handled, and CleanUpOnUnload.
  void UnloadCurrent();
  void End();

  std::map<MainWindow, MainFormFactory> factories_;
  CharacterPadWindow pad_;
  std::unique_ptr<MainForm> current_;
  std::function<void()> onEnd_;
  bool ended_ = false;
};

}  // namespace vorlin
