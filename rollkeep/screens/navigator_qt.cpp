/*
 * A MainWindowSwitch runs the two main windows. Start shows the start window, HandOver records the
 * kind and lets the switch build the next window, and Run loops until End. currentKind_ follows
 * each hand-over, so EndByDesktop can tell whether the viewer is shown.
 */
#include "rollkeep/screens/navigator_qt.h"

#include <QApplication>

#include "rollkeep/screens/calendar_form.h"
#include "rollkeep/screens/open_form.h"
#include "rollkeep/screens/rollkeep_form.h"

namespace rollkeep {

MainForm::MainForm(QtNavigator& navigator) : tool::MainForm(navigator), navigator_(navigator) {}

bool MainForm::CloseRequested() {
  // Only the shown window acts on its close; a window already handed over just refuses. Returning
  // false leaves the closing to ClosedByUser's own road.
  if (navigator_.current() == this)
    ClosedByUser();
  // The window's road has closed it.
  return false;
}

QtNavigator::QtNavigator(RollkeepSession& session)
    : Navigator(session), calendar_([](QtNavigator& navigator, int index, auto shown) {
        return CalendarForm::Pick(navigator.catalogue(), index, shown,
                                  QApplication::activeWindow());
      }) {}

QtNavigator::~QtNavigator() = default;

void QtNavigator::Start() {
  currentKind_ = MainWindow::kStart;
  windows_.Start(Create(MainWindow::kStart));
}

void QtNavigator::Run() {
  windows_.Run([this] { EndByDesktop(); });
}

std::unique_ptr<MainForm> QtNavigator::Create(MainWindow kind) {
  if (kind == MainWindow::kViewer)
    return std::make_unique<RollkeepForm>(*this);
  return std::make_unique<OpenForm>(*this);
}

void QtNavigator::HandOver(MainWindow next) {
  currentKind_ = next;
  // The kind is set before the switch builds the window, so currentKind_ already names it while it
  // loads.
  windows_.HandOver([this, next] { return Create(next); });
}

void QtNavigator::End() {
  windows_.End();
}

void QtNavigator::SetWindowEnabled(bool enabled) {
  // Only one disable is held at a time: a second disable while running_ is set is ignored, and any
  // enable drops it.
  if (enabled)
    running_.reset();
  else if (MainForm* window = current(); window && !running_)
    running_.emplace(*window);
}

std::optional<std::chrono::year_month_day> QtNavigator::PickDate(
    int index, std::chrono::year_month_day shown) {
  return calendar_(*this, index, shown);
}

void QtNavigator::EndByDesktop() {
  if (ended())
    return;
  // Viewer work files go only while a viewer is still shown; the decoded INI files go in either
  // case.
  if (current() && currentKind_ == MainWindow::kViewer)
    session().DeleteViewerWorkFiles();
  session().RemoveDecodedIniFiles();
  End();
}

}  // namespace rollkeep
