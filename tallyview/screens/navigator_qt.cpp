#include "tallyview/screens/navigator_qt.h"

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
  return factory == factories_.end() ? nullptr : factory->second(*this);
}

void QtNavigator::Start() {
  windows_.Start(Create(SalesWindow::kSalesForm));
}

bool QtNavigator::HandOver(SalesWindow next) {
  if (!factories_.contains(next))
    return false;
  windows_.HandOver([this, next] { return Create(next); });
  return true;
}

void QtNavigator::Unload() {
  windows_.Unload();
}

void QtNavigator::ShowOptionDialog() {
  if (optionDialog_)
    optionDialog_(*this);
}

}  // namespace tallyview
