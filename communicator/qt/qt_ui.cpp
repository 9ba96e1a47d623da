/*
 * Implements the communicator's windows in Qt. The QApplication is created on the first call that
 * needs a window, and the translations and plain message-box texts are installed at that point,
 * once.
 */
#include "communicator/qt/qt_ui.h"

#include "communicator/qt/progress_dialog.h"
#include "platform/qt/japanese_translations.h"
#include "platform/qt/plain_message_boxes.h"

namespace communicator {

QtCommunicatorUi::QtCommunicatorUi(const char* programPath)
    : argv_{const_cast<char*>(programPath), nullptr} {}

QtCommunicatorUi::~QtCommunicatorUi() = default;

void QtCommunicatorUi::EnsureApplication() {
  if (application_)
    return;
  application_ = std::make_unique<QApplication>(argc_, argv_);
  platform::InstallJapaneseTranslations();
  platform::ShowMessageBoxTextsPlain();
}

void QtCommunicatorUi::ShowMessage(const ResultMessage& message) {
  EnsureApplication();
  ShowResultMessageBox(nullptr, message);
}

void QtCommunicatorUi::RunProgressDialog(ProgressLogic& logic) {
  EnsureApplication();
  ProgressDialog dialog(logic);
  dialog.exec();
}

}  // namespace communicator
