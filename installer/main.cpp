// The installer: installs the program folder of the suite for the current
// user from the folder it lies in.
//
//   setup [--target <folder>] [--unattended [--move-menu-entry]]
//
// With --unattended it shows no window: it installs into the folder given
// (or the proposed one), prints the finishing notes, and ends with 0, or
// prints what went wrong and ends with 1. The menu entry stays with an
// installation in another folder unless --move-menu-entry is given.

#include <QApplication>
#include <iostream>
#include <optional>
#include <string>

#include "installer/desktop_entry.h"
#include "installer/install_target.h"
#include "installer/installation.h"
#include "installer/setup_form.h"
#include "platform/folders.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/termination_signals.h"
#include "tool_common/qt/tool_application.h"

namespace {

struct Options {
  std::optional<std::string> target;
  bool unattended = false;
  bool moveMenuEntry = false;
  bool bad = false;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--unattended")
      options.unattended = true;
    else if (argument == "--move-menu-entry")
      options.moveMenuEntry = true;
    else if (argument == "--target" && i + 1 < argc)
      options.target = argv[++i];
    else
      options.bad = true;
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  if (options.bad || (options.moveMenuEntry && !options.unattended)) {
    std::cerr << "usage: setup [--target <folder>] [--unattended [--move-menu-entry]]\n";
    return 2;
  }
  const installer::Proposal proposal =
      options.target ? installer::Proposal{installer::ExpandHome(*options.target), {}}
                     : installer::ProposeTarget(platform::AppDir());
  if (options.unattended) {
    if (!proposal.note.empty())
      std::cout << proposal.note << "\n\n";
    const installer::InstallOutcome outcome = installer::Install(
        platform::AppDir(), proposal.folder, installer::ApplicationsFolder(),
        options.moveMenuEntry ? installer::MenuEntry::kTakeOver : installer::MenuEntry::kKeep);
    (outcome.done ? std::cout : std::cerr) << outcome.text << (outcome.done ? "" : "\n");
    return outcome.done ? 0 : 1;
  }

  tool::ToolApplication application(argc, argv);
  installer::QtFolderPicker picker;
  installer::QtQuestion question;
  installer::SetupFormLogic logic(platform::AppDir(), proposal, installer::ApplicationsFolder(),
                                  picker, question);
  installer::SetupForm form(logic);
  form.setAttribute(Qt::WA_QuitOnClose);
  QApplication::setQuitOnLastWindowClosed(true);
  form.show();
  tool::CenterForm(form);
  return tool::ExecUnlessTerminated();
}
