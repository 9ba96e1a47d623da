/*
 * Implements the Navigator with Qt: main windows built by registered factories and swapped through
 * tool::MainWindowSwitch, and modal dialogs opened over the active window. Start hands over to the
 * start screen; Run keeps going until the end and calls EndProgram when the window switch ends.
 */
#include "crestpad/screens/navigator_qt.h"

#include <QApplication>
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
    : tool::MainForm(navigator), navigator_(navigator) {
  tool::FitFormClientArea(*this);
  // The size is fixed only after the client area has been fitted.
  setFixedSize(size());
}

QtNavigator::QtNavigator(CrestpadSession& session, LogoSender& sender)
    : Navigator(session, sender) {}

QtNavigator::~QtNavigator() = default;

void QtNavigator::Register(MainWindow kind, MainFormFactory factory) {
  factories_[kind] = std::move(factory);
}

void QtNavigator::Start() {
  HandOver(MainWindow::kStart);
}

void QtNavigator::Run() {
  windows_.Run([this] { EndProgram(); });
}

void QtNavigator::HandOver(MainWindow next) {
  const MainFormFactory& factory = factories_.at(next);
  // The factory is captured by reference, since it lives in factories_; at() throws for a kind
  // that was never registered.
  windows_.HandOver([this, &factory] { return factory(*this); });
}

void QtNavigator::EndProgram() {
  // EndProgram can be reached both from the start screen and from Run's end, so the guard makes it
  // act only once.
  if (ended())
    return;
  session().RemoveDecodedIniFiles();
  windows_.End();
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
  // An empty name means the dialog was cancelled.
  if (chosen.isEmpty())
    return std::nullopt;
  return fs::path(QFile::encodeName(chosen).toStdString());
}

fs::path QtNavigator::PicturesFolder() const {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  const fs::path path = QFile::encodeName(folder).toStdString();
  // The path is empty when there is no standard location or it is not an existing folder.
  return !folder.isEmpty() && platform::IsFolder(path) ? path : fs::path();
}

bool QtNavigator::ConfirmThinnedLogo(const fs::path& picture) {
  Preview preview(picture, QApplication::activeWindow());
  preview.exec();
  // The answer comes from the preview's accepted(), not from the value exec returns.
  return preview.accepted();
}

}  // namespace crestpad
