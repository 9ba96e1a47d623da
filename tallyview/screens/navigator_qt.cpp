/*
 * Implements the Navigator with Qt. Main windows are built from factories registered by kind and
 * handed to a tool::MainWindowSwitch, which receives the session's BeginFormSwitch and
 * CleanUpOnUnload as callbacks. Every modal dialog is created over the active window and run
 * through RunDialog, so a test's DialogRunner replaces exec for all of them. The printer and the
 * daily report library are made on the first print unless they were set beforehand, and are then
 * kept for later print windows.
 */
#include "tallyview/screens/navigator_qt.h"

#include <QApplication>
#include <QColorDialog>

#include "platform/paths.h"
#include "tallyview/screens/daysheet_library.h"
#include "tallyview/screens/filter_dialogs.h"
#include "tallyview/screens/print_window.h"
#include "tallyview/screens/sel_data_dir_form.h"
#include "tool_common/qt/qt_printer.h"

namespace tallyview {

SalesMainForm::SalesMainForm(QtNavigator& navigator)
    : tool::MainForm(navigator), navigator_(navigator) {}

QtNavigator::QtNavigator(TallyviewSession& session, Acquisition& acquisition,
                         tool::FolderPicker& folders)
    : Navigator(session, acquisition, folders),
      windows_([&session] { session.BeginFormSwitch(); },
               [&session] { return session.CleanUpOnUnload(); }) {}

QtNavigator::~QtNavigator() = default;

void QtNavigator::Register(SalesWindow kind, SalesFormFactory factory) {
  factories_[kind] = std::move(factory);
}

std::unique_ptr<SalesMainForm> QtNavigator::Create(SalesWindow kind) {
  const auto factory = factories_.find(kind);
  // A kind with no registered factory yields null.
  return factory == factories_.end() ? nullptr : factory->second(*this);
}

void QtNavigator::Start() {
  windows_.Start(Create(SalesWindow::kSalesForm));
}

void QtNavigator::HandOver(SalesWindow next) {
  // Creation is wrapped in a callable, so the switch builds the next window at its own point in
  // the hand-over.
  windows_.HandOver([this, next] { return Create(next); });
}

void QtNavigator::Unload() {
  windows_.Unload();
}

void QtNavigator::ShowOptionDialog() {
  SelDataDirForm dialog(session(), folderPicker(), QApplication::activeWindow());
  RunDialog(dialog);
}

int QtNavigator::RunDialog(QDialog& dialog) {
  return dialogRunner_ ? dialogRunner_(dialog) : dialog.exec();
}

std::optional<QColor> QtNavigator::ChooseColour(const QColor& current) {
  if (colourChooser_)
    return colourChooser_(current);
  // getColor returns an invalid colour when the user cancels, and that case becomes nullopt.
  const QColor chosen = QColorDialog::getColor(current, QApplication::activeWindow());
  if (!chosen.isValid())
    return std::nullopt;
  return chosen;
}

void QtNavigator::ShowPrintWindow(const ViewerPrint* viewer) {
  if (!printer_)
    printer_ = std::make_unique<tool::QtPrinter>();
  if (!daily_)
    daily_ = std::make_unique<DaysheetLibrary>(session().paths().appDir);
  PrintWindow window(*this, viewer, *printer_, *daily_, QApplication::activeWindow());
  RunDialog(window);
}

template <typename FilterDialog>
bool QtNavigator::RunFilterDialog() {
  FilterDialog dialog(session(), QApplication::activeWindow());
  RunDialog(dialog);
  // chosen() is read after the dialog has ended; a cancelled dialog, or one closed without a valid
  // choice, reports false.
  return dialog.logic().chosen();
}

bool QtNavigator::ShowRangeDialog() {
  return RunFilterDialog<RangeDialog>();
}

bool QtNavigator::ShowDeptDialog() {
  return RunFilterDialog<DeptDialog>();
}

void QtNavigator::ExploreFolder(const std::string& folder) {
  // A folder that cannot be opened is told to the user.
  ui().OpenDocument(platform::PathFromCp932(folder).value_or(folder), {});
}

}  // namespace tallyview
