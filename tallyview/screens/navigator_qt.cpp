#include "tallyview/screens/navigator_qt.h"

#include <QCloseEvent>
#include <QShortcut>

#include "tool_common/qt/form_geometry.h"

namespace tallyview {

SalesMainForm::SalesMainForm(QtNavigator& navigator)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      navigator_(navigator) {
  setCentralWidget(new QWidget(this));
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  QObject::connect(help, &QShortcut::activated, this, [this] { navigator_.ShowHelpFile(); });
}

void SalesMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  tool::CenterForm(*this);
}

void SalesMainForm::closeEvent(QCloseEvent* event) {
  // The close box's event comes from the window system; the program's own
  // closes do not.
  if (HandleClose(event->spontaneous()))
    event->accept();
  else
    event->ignore();
}

bool SalesMainForm::HandleClose(bool byUser) {
  if (byUser && !CloseRequested())
    return false;
  navigator_.Closed(*this);
  return true;
}

QtNavigator::QtNavigator(TallyviewSession& session, Acquisition& acquisition,
                         tool::FolderPicker& folders)
    : Navigator(session, acquisition, folders) {}

QtNavigator::~QtNavigator() = default;

void QtNavigator::Register(SalesWindow kind, SalesFormFactory factory) {
  factories_[kind] = std::move(factory);
}

void QtNavigator::Start() {
  const auto first = factories_.find(SalesWindow::kSalesForm);
  if (first != factories_.end())
    current_ = first->second(*this);
  if (current_)
    current_->show();
  else
    End();
}

bool QtNavigator::HandOver(SalesWindow next) {
  const auto factory = factories_.find(next);
  if (factory == factories_.end())
    return false;
  session().BeginFormSwitch();
  std::unique_ptr<SalesMainForm> window = factory->second(*this);
  if (current_)
    current_->hide();
  if (window)
    window->show();
  UnloadCurrent();
  current_ = std::move(window);
  if (!current_)
    End();
  return true;
}

void QtNavigator::UnloadCurrent() {
  if (current_) {
    current_->hide();
    current_.release()->deleteLater();
  }
  if (session().CleanUpOnUnload())
    End();
}

void QtNavigator::Unload() {
  UnloadCurrent();
}

void QtNavigator::Closed(SalesMainForm& window) {
  if (&window == current_.get())
    UnloadCurrent();
}

void QtNavigator::ShowOptionDialog() {
  if (optionDialog_)
    optionDialog_(*this);
}

void QtNavigator::End() {
  if (ended_)
    return;
  ended_ = true;
  if (current_) {
    current_->hide();
    current_.release()->deleteLater();
  }
  if (onEnd_)
    onEnd_();
}

}  // namespace tallyview
