/*
 * Maps the install menu's button ids to actions and looks, and guards the menu as a single copy.
 * Command is the only way to the installer: read-me opens the page and keeps the menu, while
 * install must pass a Yes/No warning before the starter is called, and only a started installer
 * yields true.
 */
#include "setupdeck/install_menu_logic.h"

#include "launcher_common/single_copy.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"

namespace setupdeck {

namespace {

constexpr std::string_view kTitle = "QR-M910 Miltona";

}  // namespace

std::unique_ptr<platform::SingleInstance> ClaimInstallMenu(tool::UiServices& ui,
                                                           std::string_view mutexName) {
  const tool::MessageBox refusal{tool::FixedText("このプログラムは既に起動されています"),
                                 std::string(kTitle), tool::MessageButtons::kOk,
                                 tool::MessageIcon::kNone};
  return launcher::ClaimSingleCopy(mutexName, refusal, ui);
}

std::optional<ButtonLook> ButtonLookOf(int id, bool pressed, bool focused) {
  // Any other id, such as 0, gets no look.
  if (id != kReadMeButton && id != kInstallButton)
    return std::nullopt;
  // Pressed outranks focus: when both are true, the look is kPressed.
  if (pressed)
    return ButtonLook::kPressed;
  return focused ? ButtonLook::kLit : ButtonLook::kNormal;
}

InstallMenuLogic::InstallMenuLogic(std::filesystem::path programFolder,
                                   launcher::ProgramStarter& starter, tool::UiServices& ui)
    : programFolder_(std::move(programFolder)), starter_(starter), ui_(ui) {}

bool InstallMenuLogic::Command(int id) {
  if (id == kReadMeButton) {
    // A page that cannot be opened is told to the user with what to install.
    ui_.OpenDocument(programFolder_ / kReadMeFile, {});
    // False whether or not the page opened, so the menu stays open.
    return false;
  }
  if (id != kInstallButton)
    return false;
  const tool::MessageBox warning{
      tool::FixedText("重要\n"
                      "USBケーブルで、パソコンとレジスタを接続するお客様へ：\n"
                      "ソフトウェアのインストール前に、レジスタをパソコンに接続しないでください。\n"
                      "本ソフトウェアをインストールした後、パソコンとレジスタをUSBケーブルで接続"
                      "してから、レジスタの電源を入れてください。"),
      std::string(kTitle), tool::MessageButtons::kYesNo, tool::MessageIcon::kNone};
  // Any answer but Yes cancels, and no installer is started.
  if (ui_.ShowMessage(warning) != tool::Answer::kYes)
    return false;
  const std::filesystem::path installer = programFolder_ / kInstallerFile;
  // The installer is started from the program folder with no arguments; only a successful start
  // closes the menu.
  if (starter_.Start(installer, {}))
    return true;
  // Closing now would look like an installation under way: the menu stays.
  ui_.ShowMessage({tool::FixedText("インストーラを起動できませんでした。\n") +
                       tool::DisplayPath(installer) + "\n\n" +
                       tool::FixedText("インストールメニューと同じフォルダに setup "
                                       "があり、実行できるか確かめてください。"),
                   std::string(kTitle), tool::MessageButtons::kOk, tool::MessageIcon::kError});
  return false;
}

}  // namespace setupdeck
