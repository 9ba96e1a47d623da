#pragma once
// The picture menu: five picture buttons, four of which start a tool from the
// menu's own folder with the launch token as its only argument and one that
// opens the manual. While a tool runs the menu is hidden; it shows again when
// the tool's process ends. This is the window's logic; the widget
// (menu_form.h) only shows it. Texts are code page 932.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "launcher_common/program_starter.h"
#include "platform/single_instance.h"
#include "tool_common/button_look.h"
#include "tool_common/ui_services.h"

namespace menu {

using tool::ButtonLook;

inline constexpr int kButtonCount = 5;
inline constexpr int kManualButton = 4;

// The layout of the buttons, in pixels of the client area.
inline constexpr int kButtonLeft = 405;
inline constexpr std::array<int, kButtonCount> kButtonTops = {241, 298, 355, 411, 468};

// The programs of buttons 0 to 3 in the menu's folder, and the manual beside them.
inline constexpr std::array<std::string_view, kManualButton> kToolPrograms = {
    "crestpad", "vorlin", "tallyview", "rollkeep"};
inline constexpr std::string_view kManualFile = "QR_M910Manual.pdf";

inline constexpr std::string_view kCaption = "Menu ver1.00";

// Each user runs one menu at a time.
inline constexpr std::string_view kMenuMutexName = "QRM910_MILTONA_MENU";

// Main's guard: null, after "ミルトナは既に起動しています。" under "ミルトナ"
// (OK, no icon), when another menu of the user runs.
std::unique_ptr<platform::SingleInstance> ClaimMenu(tool::UiServices& ui,
                                                    std::string_view mutexName = kMenuMutexName);

class MenuLogic {
 public:
  // appDir: the menu's own folder.
  MenuLogic(std::filesystem::path appDir, launcher::ProgramStarter& starter, tool::UiServices& ui);

  ButtonLook look(int index) const { return looks_.at(static_cast<std::size_t>(index)); }
  // False while a started tool runs.
  bool visible() const { return !toolRunning_; }
  // Called when a tool's end makes the menu visible again.
  void SetOnShownAgain(std::function<void()> handler) { onShownAgain_ = std::move(handler); }

  // The mouse over a button lights it and no other.
  void MouseMoveOverButton(int index);
  // The keyboard focus on a button lights it and no other, as the mouse does:
  // the lit button is the one that Return and space press.
  void FocusMovedTo(int index) { MouseMoveOverButton(index); }
  void MouseDown(int index);
  void MouseUp(int index);
  // The mouse over the window's background: every button at rest.
  void MouseMoveOverWindow();
  // Buttons 0 to 3 start their tool; 4 opens the manual.
  void Click(int index);

 private:
  void RunTool(int index);
  void ToolEnded();

  std::filesystem::path appDir_;
  launcher::ProgramStarter& starter_;
  tool::UiServices& ui_;
  std::array<ButtonLook, kButtonCount> looks_{};
  bool toolRunning_ = false;
  std::function<void()> onShownAgain_;
};

}  // namespace menu
