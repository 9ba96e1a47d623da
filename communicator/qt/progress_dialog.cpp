/*
 * Builds the progress dialog's widgets and hands every decision to ProgressLogic. Showing the
 * dialog starts the session once. The Cancel button and a termination signal both go through
 * PressCancel. Events posted by QueuedSessionObserver deliver the peer and the result in the
 * dialog's thread. After each change, ApplyState copies the logic's label and button state onto
 * the widgets. Only the result event ends the modal loop, because accept, reject, close and the
 * Enter and Esc keys are all swallowed.
 */
#include "communicator/qt/progress_dialog.h"

#include <unistd.h>

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSocketNotifier>

#include "communicator/qt/cancel_signals.h"
#include "platform/cp932.h"

namespace communicator {
namespace {

// Places are given in dialog units of the dialog's font, so that the
// dialog's layout grows with its font.
class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // This is half the average letter width, rounded: 52 letters measuring 364 pixels give 364/26
    // = 14, then (14+1)/2 = 7.
    baseX_ = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    baseY_ = metrics.height();
  }
  // A horizontal unit is a quarter of baseX and a vertical unit an eighth of baseY, with integer
  // division. For example, with baseX 7, X(186) = 1302/4 = 325.
  int X(int units) const { return units * baseX_ / 4; }
  int Y(int units) const { return units * baseY_ / 8; }
  QRect Rect(int x, int y, int width, int height) const {
    return QRect(X(x), Y(y), X(width), Y(height));
  }

 private:
  int baseX_;
  int baseY_;
};

// Text on an opaque background of its own colour (the busy text yellow, the
// link's peer cyan), so that each stands out from the dialog.
QString OnBackground(const QString& text, const char* colour) {
  // Empty text gets no span, so an empty peer label shows no coloured box.
  if (text.isEmpty())
    return {};
  return QStringLiteral("<span style=\"background-color:%1\">%2</span>")
      .arg(QLatin1String(colour), text.toHtmlEscaped());
}

QString FromCp932(const std::string& text) {
  const auto utf16 = platform::Cp932ToUtf16(text);
  // When the conversion fails, each byte falls back to one Latin-1 character.
  return utf16 ? QString::fromStdU16String(*utf16) : QString::fromLatin1(text);
}

}  // namespace

void ShowResultMessageBox(QWidget* owner, const ResultMessage& message) {
  QMessageBox::Icon icon = QMessageBox::Critical;
  switch (message.icon) {
    case MessageIcon::kError:
      icon = QMessageBox::Critical;
      break;
    case MessageIcon::kQuestion:
      icon = QMessageBox::Question;
      break;
    case MessageIcon::kWarning:
      icon = QMessageBox::Warning;
      break;
    case MessageIcon::kInformation:
      icon = QMessageBox::Information;
      break;
  }
  QMessageBox box(icon, QString::fromUtf8(kDialogCaption), FromCp932(message.text), QMessageBox::Ok,
                  owner);
  box.exec();
}

ProgressDialog::ProgressDialog(ProgressLogic& logic, MessagePresenter presenter)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      logic_(logic),
      presenter_(presenter ? std::move(presenter) : MessagePresenter(ShowResultMessageBox)),
      observer_(this) {
  setWindowTitle(QString::fromUtf8(kDialogCaption));
  setModal(true);
  QFont dialogFont(QStringLiteral("IPAPGothic"));
  dialogFont.setPointSize(9);
  setFont(dialogFont);
  const DialogUnits units(dialogFont);
  setFixedSize(units.X(186), units.Y(87));

  peerLabel_ = new QLabel(this);
  peerLabel_->setGeometry(units.Rect(7, 13, 172, 8));
  peerLabel_->setAlignment(Qt::AlignCenter);
  peerLabel_->setTextFormat(Qt::RichText);
  busyLabel_ = new QLabel(this);
  busyLabel_->setGeometry(units.Rect(7, 37, 172, 8));
  busyLabel_->setAlignment(Qt::AlignCenter);
  busyLabel_->setTextFormat(Qt::RichText);
  busyLabel_->setText(OnBackground(QString::fromUtf8(kBusyText), "#ffff00"));
  cancelButton_ = new QPushButton(QString::fromUtf8(kCancelText), this);
  cancelButton_->setGeometry(units.Rect(70, 61, 45, 19));
  // This keeps the button from becoming the dialog's default button.
  cancelButton_->setAutoDefault(false);
  connect(cancelButton_, &QPushButton::clicked, this, [this] { PressCancel(); });

  // The notifier exists only when InstallCancelSignals has made the pipe.
  if (CancelSignalFd() >= 0) {
    cancelSignal_ = new QSocketNotifier(CancelSignalFd(), QSocketNotifier::Read, this);
    connect(cancelSignal_, &QSocketNotifier::activated, this, [this] {
      char drained[16];
      // Reading until the non-blocking pipe is empty keeps the notifier from firing again for the
      // same request.
      while (::read(CancelSignalFd(), drained, sizeof drained) > 0) {
      }
      PressCancel();
    });
  }
  ApplyState();
}

ProgressDialog::~ProgressDialog() = default;

void ProgressDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // started_ keeps a later show event from starting the session a second time.
  if (started_)
    return;
  started_ = true;
  logic_.Opened(observer_);
}

void ProgressDialog::PressCancel() {
  logic_.CancelPressed();
  ApplyState();
}

void ProgressDialog::ApplyState() {
  peerLabel_->setText(OnBackground(QString::fromStdString(logic_.peerLabel()), "#00ffff"));
  cancelButton_->setVisible(logic_.cancelVisible());
  cancelButton_->setEnabled(logic_.cancelEnabled());
}

bool ProgressDialog::event(QEvent* event) {
  if (event->type() == ShowPeerEvent::kType) {
    const auto* shown = static_cast<ShowPeerEvent*>(event);
    logic_.PeerShown(shown->mode(), shown->peer());
    ApplyState();
    return true;
  }
  if (event->type() == SessionDoneEvent::kType) {
    const int result = static_cast<SessionDoneEvent*>(event)->result();
    if (const auto message = logic_.Done(result))
      presenter_(this, *message);
    // QDialog::done is called directly, because the overridden accept and reject do nothing.
    QDialog::done(QDialog::Accepted);
    return true;
  }
  return QDialog::event(event);
}

void ProgressDialog::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open on a close command.
  event->ignore();
}

void ProgressDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
      // Accepting the event stops these keys from reaching QDialog.
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

}  // namespace communicator
