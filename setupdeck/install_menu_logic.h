#pragma once
// The install menu: two picture buttons, one that opens the read-me page
// install.html and one that, after a warning about the USB cable, starts the
// installer and closes the menu (or, when the installer cannot start, says so
// and stays). Both files lie beside the program. This is
// the window's logic; the widget (install_menu_window.h) only shows it.
// Texts are code page 932.

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "launcher_common/program_starter.h"
#include "platform/single_instance.h"
#include "tool_common/button_look.h"
#include "tool_common/ui_services.h"

namespace setupdeck {

using tool::ButtonLook;

inline constexpr int kReadMeButton = 1000;
inline constexpr int kInstallButton = 1100;
// The buttons' places in the client area (each 363 by 57 pixels).
inline constexpr int kButtonLeft = 405;
inline constexpr int kReadMeButtonTop = 411;
inline constexpr int kInstallButtonTop = 468;

inline constexpr std::string_view kCaption = "Menu";
inline constexpr std::string_view kReadMeFile = "install.html";
inline constexpr std::string_view kInstallerFile = "setup";
// One install menu runs on the machine at a time, whichever user starts it.
inline constexpr std::string_view kMutexBase = "SETUPDECK_M910J_VORLIN";

// The guard: null, after "このプログラムは既に起動されています" under
// "QR-M910 Miltona" (OK, no icon), when another install menu runs.
std::unique_ptr<platform::SingleInstance> ClaimInstallMenu(tool::UiServices& ui,
                                                           std::string_view mutexName);

// DrawMenuButton's choice: pressed, else focused (lit), else normal; nullopt
// for an id that is neither button.
std::optional<ButtonLook> ButtonLookOf(int id, bool pressed, bool focused);

class InstallMenuLogic {
 public:
  // programFolder: the folder of the install menu, which holds both files.
  InstallMenuLogic(std::filesystem::path programFolder, launcher::ProgramStarter& starter,
                   tool::UiServices& ui);

  // A button's command. True when the window is to close.
  bool Command(int id);

 private:
  std::filesystem::path programFolder_;
  launcher::ProgramStarter& starter_;
  tool::UiServices& ui_;
};

}  // namespace setupdeck
