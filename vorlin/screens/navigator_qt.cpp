/*
 * Builds the main windows from factories registered by kind and leaves the switching between them
 * to a tool::MainWindowSwitch, which gets the session's form-switch announcement and unload
 * clean-up as its callbacks. Modal dialogs are built on the stack, parented on the active window
 * and run with exec. Each main window's Help menu takes its captions from the catalogue's MENU
 * section.
 */
#include "vorlin/screens/navigator_qt.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_geometry.h"

#include "vorlin/screens/about_form.h"
#include "vorlin/screens/input_form.h"

namespace vorlin {

void SetMenuCaption(QAction& action, const tool::TextCatalogue& catalogue, std::string_view key) {
  // Only a configured caption replaces the design caption, converted from code page 932.
  if (const auto text = CatalogueCaption(catalogue, "MENU", key))
    action.setText(tool::FromCp932(*text));
}

MainForm::MainForm(QtNavigator& navigator) : tool::MainForm(navigator), navigator_(navigator) {}

HelpMenu MainForm::AddHelpMenu(bool separated) {
  const tool::TextCatalogue& catalogue = navigator_.catalogue();
  HelpMenu help;
  help.menu = menuBar()->addMenu(QStringLiteral("&Help"));
  help.contents = help.menu->addAction(QStringLiteral("&Contents"));
  if (separated)
    help.menu->addSeparator();
  help.about = help.menu->addAction(QStringLiteral("&About ECR/Vorlin"));
  // The captions are set after all three entries exist; the menu's own caption goes through its
  // menu action.
  SetMenuCaption(*help.menu->menuAction(), catalogue, "HelpItem");
  SetMenuCaption(*help.contents, catalogue, "HelpContents");
  SetMenuCaption(*help.about, catalogue, "HelpAbout");
  return help;
}

QtNavigator::QtNavigator(VorlinSession& session, TransferFlows& flows)
    : Navigator(session, flows),
      windows_([&session] { session.BeginFormSwitch(); },
               [&session] { return session.CleanUpOnUnload(); }) {}

QtNavigator::~QtNavigator() = default;

void QtNavigator::Register(MainWindow kind, MainFormFactory factory) {
  factories_[kind] = std::move(factory);
}

void QtNavigator::Start() {
  windows_.Start(Create(MainWindow::kSelectFile));
}

std::unique_ptr<MainForm> QtNavigator::Create(MainWindow kind) {
  // An unregistered kind opens the record editor; if that is not registered either, no window is
  // made and null is returned.
  if (!factories_.contains(kind))
    kind = MainWindow::kRecordEditor;
  const auto factory = factories_.find(kind);
  return factory == factories_.end() ? nullptr : factory->second(*this);
}

void QtNavigator::HandOver(MainWindow next) {
  // The switch is given a maker of the next window, not the window itself.
  windows_.HandOver([this, next] { return Create(next); });
}

void QtNavigator::Unload() {
  windows_.Unload();
}

std::optional<double> QtNavigator::EnterNewCode(const std::string& title) {
  InputForm form(*this, title, QApplication::activeWindow());
  // The code is read after the dialog closes, whichever way it was closed.
  form.exec();
  return form.enteredCode();
}

void QtNavigator::ShowAboutBox() {
  AboutForm form(catalogue(), QApplication::activeWindow());
  form.exec();
}

std::optional<std::string> QtNavigator::ShowCharacterPad(const std::string& padCodeText,
                                                         int maxLength) {
  // Without a registered pad, the request beeps and returns nullopt, as a cancelled pad would.
  if (!pad_) {
    ui().Beep();
    return std::nullopt;
  }
  return pad_(*this, padCodeText, maxLength);
}

}  // namespace vorlin
