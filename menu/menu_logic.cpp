/*
 * Keeps the menu's state as plain data: one look per button and whether a started tool runs.
 * Pointer and focus events change the looks. A click either opens the manual or starts a tool
 * through the ProgramStarter, whose end callback clears the running flag and calls the form's
 * handler.
 */
#include "menu/menu_logic.h"

#include <string>

#include "launcher_common/single_copy.h"
#include "tool_common/fixed_text.h"
#include "tool_common/launch_token.h"

namespace menu {

namespace fs = std::filesystem;

namespace {

bool IsButton(int index) {
  return index >= 0 && index < kButtonCount;
}

}  // namespace

std::unique_ptr<platform::SingleInstance> ClaimMenu(tool::UiServices& ui,
                                                    std::string_view mutexName) {
  // The refusal is built on each call, and ClaimSingleCopy shows it only when the claim fails.
  const tool::MessageBox refusal{tool::FixedText("ミルトナは既に起動しています。"),
                                 tool::FixedText("ミルトナ"), tool::MessageButtons::kOk,
                                 tool::MessageIcon::kNone};
  return launcher::ClaimSingleCopy(mutexName, refusal, ui);
}

MenuLogic::MenuLogic(fs::path appDir, launcher::ProgramStarter& starter, tool::UiServices& ui)
    : appDir_(std::move(appDir)), starter_(starter), ui_(ui) {
  looks_.fill(ButtonLook::kNormal);
}

void MenuLogic::MouseMoveOverButton(int index) {
  if (!IsButton(index))
    return;
  // For example, index 2 gives normal, normal, lit, normal, normal, so a button lit earlier goes
  // back to rest.
  for (int i = 0; i < kButtonCount; ++i)
    looks_[static_cast<std::size_t>(i)] = i == index ? ButtonLook::kLit : ButtonLook::kNormal;
}

void MenuLogic::MouseDown(int index) {
  if (IsButton(index))
    looks_[static_cast<std::size_t>(index)] = ButtonLook::kPressed;
}

void MenuLogic::MouseUp(int index) {
  if (IsButton(index))
    looks_[static_cast<std::size_t>(index)] = ButtonLook::kLit;
}

void MenuLogic::MouseMoveOverWindow() {
  looks_.fill(ButtonLook::kNormal);
}

void MenuLogic::Click(int index) {
  // Indexes outside 0 to 4 are ignored. While a tool runs, clicks do nothing, so no second tool
  // can start.
  if (!IsButton(index) || toolRunning_)
    return;
  if (index == kManualButton) {
    // A manual that cannot be opened is told to the user with what to install.
    ui_.OpenDocument(appDir_ / kManualFile, {});
    return;
  }
  RunTool(index);
}

void MenuLogic::RunTool(int index) {
  const fs::path program = appDir_ / kToolPrograms[static_cast<std::size_t>(index)];
  // A tool that cannot start leaves the menu as it was, without a message.
  toolRunning_ =
      starter_.Start(program, {std::string(tool::kLaunchToken)}, [this] { ToolEnded(); });
}

void MenuLogic::ToolEnded() {
  // The flag is cleared before the handler runs, so that Sync sees visible() as true and shows the
  // window again.
  toolRunning_ = false;
  if (onShownAgain_)
    onShownAgain_();
}

}  // namespace menu
