#include "rollkeep/screens/navigator_qt.h"

#include <QApplication>
#include <QCloseEvent>

#include "rollkeep/screens/calendar_form.h"
#include "rollkeep/screens/open_form.h"
#include "rollkeep/screens/rollkeep_form.h"
#include "tool_common/qt/form_geometry.h"

namespace rollkeep {

MainForm::MainForm(QtNavigator& navigator)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      navigator_(navigator) {}

void MainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  tool::CenterForm(*this);
}

void MainForm::closeEvent(QCloseEvent* event) {
  // The close box's event comes from the window system; the program's own
  // closes do not.
  event->accept();
  HandleClose(event->spontaneous());
}

void MainForm::HandleClose(bool byUser) {
  if (byUser && navigator_.current() == this)
    ClosedByUser();
}

QtNavigator::QtNavigator(RollkeepSession& session)
    : Navigator(session), calendar_([](QtNavigator& navigator, int index, auto shown) {
        return CalendarForm::Pick(navigator.catalogue(), index, shown,
                                  QApplication::activeWindow());
      }) {}

QtNavigator::~QtNavigator() = default;

void QtNavigator::Start() {
  currentKind_ = MainWindow::kStart;
  current_ = Create(MainWindow::kStart);
  current_->show();
}

std::unique_ptr<MainForm> QtNavigator::Create(MainWindow kind) {
  if (kind == MainWindow::kViewer)
    return std::make_unique<RollkeepForm>(*this);
  return std::make_unique<OpenForm>(*this);
}

void QtNavigator::HandOver(MainWindow next) {
  std::unique_ptr<MainForm> window = Create(next);
  DropCurrent();
  currentKind_ = next;
  current_ = std::move(window);
  current_->show();
}

void QtNavigator::DropCurrent() {
  if (!current_)
    return;
  current_->hide();
  // The window may be in one of its own handlers: destroyed once it returns.
  current_.release()->deleteLater();
}

void QtNavigator::End() {
  if (ended_)
    return;
  ended_ = true;
  DropCurrent();
  if (onEnd_)
    onEnd_();
}

void QtNavigator::SetWindowEnabled(bool enabled) {
  if (current_)
    current_->setEnabled(enabled);
}

std::optional<std::chrono::year_month_day> QtNavigator::PickDate(
    int index, std::chrono::year_month_day shown) {
  return calendar_(*this, index, shown);
}

void QtNavigator::EndByDesktop() {
  if (ended_)
    return;
  if (current_ && currentKind_ == MainWindow::kViewer)
    session().DeleteViewerWorkFiles();
  session().RemoveDecodedIniFiles();
  End();
}

}  // namespace rollkeep
