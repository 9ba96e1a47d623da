#include "crestpad/screens/navigator_qt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>

#include "crestpad/screens/load_select.h"
#include "crestpad/screens/preview.h"
#include "platform/files.h"
#include "tool_common/qt/form_geometry.h"

namespace crestpad {
namespace fs = std::filesystem;

CrestpadForm::CrestpadForm(QtNavigator& navigator)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      navigator_(navigator) {
  tool::FitFormClientArea(*this);
  setFixedSize(size());
}

void CrestpadForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  tool::CenterForm(*this);
}

void CrestpadForm::closeEvent(QCloseEvent* event) {
  // The close box's event comes from the window system; the program's own
  // closes do not.
  if (HandleClose(event->spontaneous()))
    event->accept();
  else
    event->ignore();
}

bool CrestpadForm::HandleClose(bool byUser) {
  if (!byUser)
    return true;
  CloseRequested();
  return false;
}

QtNavigator::QtNavigator(CrestpadSession& session, LogoSender& sender)
    : Navigator(session, sender) {}

QtNavigator::~QtNavigator() = default;

void QtNavigator::Register(MainWindow kind, MainFormFactory factory) {
  factories_[kind] = std::move(factory);
}

void QtNavigator::Start() {
  if (!HandOver(MainWindow::kStart))
    EndProgram();
}

bool QtNavigator::HandOver(MainWindow next) {
  const auto factory = factories_.find(next);
  if (factory == factories_.end())
    return false;
  std::unique_ptr<CrestpadForm> window = factory->second(*this);
  DropCurrent();
  current_ = std::move(window);
  current_->show();
  return true;
}

void QtNavigator::EndProgram() {
  if (ended_)
    return;
  ended_ = true;
  session().RemoveDecodedIniFiles();
  DropCurrent();
  if (onEnd_)
    onEnd_();
}

void QtNavigator::DropCurrent() {
  if (current_) {
    current_->hide();
    current_.release()->deleteLater();
  }
}

fs::path QtNavigator::ChooseSavedLogo() {
  LoadSelect dialog(session(), QApplication::activeWindow());
  dialog.exec();
  return dialog.selectedLayoutPath();
}

std::optional<fs::path> QtNavigator::ChoosePictureFile(const fs::path& startFolder) {
  const QString folder = QFile::decodeName(startFolder.c_str());
  const QString chosen = QFileDialog::getOpenFileName(
      QApplication::activeWindow(), QString(), folder + (folder.isEmpty() ? "" : "/") + "*.bmp",
      QStringLiteral("ビットマップファイル (*.bmp);;すべてのファイル (*.*)"));
  if (chosen.isEmpty())
    return std::nullopt;
  return fs::path(QFile::encodeName(chosen).toStdString());
}

fs::path QtNavigator::PicturesFolder() const {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  const fs::path path = QFile::encodeName(folder).toStdString();
  return !folder.isEmpty() && platform::IsFolder(path) ? path : fs::path();
}

bool QtNavigator::ConfirmThinnedLogo(const fs::path& picture) {
  Preview preview(picture, QApplication::activeWindow());
  preview.exec();
  return preview.accepted();
}

}  // namespace crestpad
