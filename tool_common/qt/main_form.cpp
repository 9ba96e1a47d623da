/*
 * MainForm is a main window whose client area is its central widget; it remembers the last control
 * focused there, centres itself on its first show and reports closes to its host. MainWindowSwitch
 * owns the one current window: HandOver builds the next, hides the old one and shows the new,
 * keeping focus across the switch, then drops the old one through deleteLater; End runs once.
 */
#include "tool_common/qt/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShortcut>

#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/termination_signals.h"
#include "tool_common/qt/window_placement.h"

namespace tool {

MainForm::MainForm(MainFormHost& host)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      host_(host),
      client_(new QWidget(this)) {
  setCentralWidget(client_);
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  QObject::connect(help, &QShortcut::activated, this, [this] { host_.ShowHelpFile(); });
  // Focus changes are watched application-wide, but only controls within this client area are
  // kept, so a menu or another window taking the focus leaves lastFocused_ as it was.
  QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && client_->isAncestorOf(now))
      lastFocused_ = now;
  });
}

QWidget* MainForm::lastFocused() const {
  if (QWidget* focused = focusWidget(); focused && client_->isAncestorOf(focused))
    return focused;
  return lastFocused_;
}

void MainForm::FitClient(QSize pixels) {
  FitClientArea(*this, pixels);
}

void MainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Once: a window shown again (after standing hidden behind another, or
  // minimised) stays where it was; centring it anew with the frame the
  // window manager has added since would move it.
  if (!centred_) {
    centred_ = true;
    OpenOnScreen(*this);
  }
}

void MainForm::closeEvent(QCloseEvent* event) {
  // The close box's event comes from the window system; the program's own
  // closes do not.
  if (HandleClose(event->spontaneous()))
    event->accept();
  else
    event->ignore();
}

bool MainForm::HandleClose(bool byUser) {
  // Only a close the user asked for can be refused by CloseRequested; the program's own closes
  // always reach the host.
  if (byUser && !CloseRequested())
    return false;
  host_.Closed(*this);
  return true;
}

MainWindowSwitch::MainWindowSwitch(std::function<void()> beginFormSwitch,
                                   std::function<bool()> cleanUpOnUnload)
    : beginFormSwitch_(std::move(beginFormSwitch)), cleanUpOnUnload_(std::move(cleanUpOnUnload)) {}

MainWindowSwitch::~MainWindowSwitch() = default;

void MainWindowSwitch::Start(std::unique_ptr<MainForm> first) {
  current_ = std::move(first);
  if (current_)
    current_->show();
  else
    End();
}

void MainWindowSwitch::HandOver(const std::function<std::unique_ptr<MainForm>()>& build) {
  if (beginFormSwitch_)
    beginFormSwitch_();
  std::unique_ptr<MainForm> window = build();
  // Leave runs before hide, while the current window still holds its focus.
  if (current_) {
    if (window)
      focusOnReturn_.Leave(*current_, *window);
    current_->hide();
  }
  if (window) {
    window->show();
    // Return comes after show, so the new window's own first focus is in place before the old
    // control's is put back.
    if (current_)
      focusOnReturn_.Return(*window, *current_);
  }
  // current_ is still the old window here, so it is the old one that DropCurrent hides and
  // deletes; cleanUpOnUnload_ returning true ends the switch.
  Unload();
  current_ = std::move(window);
  if (!current_)
    End();
}

void MainWindowSwitch::DropCurrent() {
  if (current_) {
    current_->hide();
    // The window may be in one of its own handlers: destroyed once it returns.
    current_.release()->deleteLater();
  }
}

void MainWindowSwitch::Unload() {
  DropCurrent();
  if (cleanUpOnUnload_ && cleanUpOnUnload_())
    End();
}

void MainWindowSwitch::Closed(MainForm& window) {
  if (&window == current_.get())
    Unload();
}

void MainWindowSwitch::Run(const std::function<void()>& endByDesktop) {
  if (!ended_)
    ExecUnlessTerminated();
  if (!ended_) {
    if (endByDesktop)
      endByDesktop();
    else
      Unload();
  }
  // Windows handed to deleteLater by DropCurrent are deleted here, once the event loop has
  // stopped.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void MainWindowSwitch::End() {
  if (ended_)
    return;
  ended_ = true;
  DropCurrent();
  if (onEnd_)
    onEnd_();
}

}  // namespace tool
