#pragma once
// The progress dialog "通信状況": the register's identity, "通信中" and the
// Cancel button. It has no close box, and neither Enter, Esc nor a close
// command closes it: only the run's result does.

#include <QDialog>
#include <functional>

#include "communicator/progress_logic.h"
#include "communicator/qt/session_events.h"

class QLabel;
class QPushButton;
class QSocketNotifier;

namespace communicator {

class ProgressDialog : public QDialog {
 public:
  // Shows a result message owned by the dialog; replaced by tests.
  using MessagePresenter = std::function<void(QWidget* owner, const ResultMessage&)>;

  explicit ProgressDialog(ProgressLogic& logic, MessagePresenter presenter = {});
  ~ProgressDialog() override;

  QLabel* peerLabel() const { return peerLabel_; }
  QPushButton* cancelButton() const { return cancelButton_; }

  void accept() override {}
  void reject() override {}

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PressCancel();
  void ApplyState();

  ProgressLogic& logic_;
  MessagePresenter presenter_;
  QueuedSessionObserver observer_;
  QLabel* peerLabel_ = nullptr;
  QLabel* busyLabel_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QSocketNotifier* cancelSignal_ = nullptr;
  bool started_ = false;
};

// The message box of a result, with the dialog's caption; owner may be null.
void ShowResultMessageBox(QWidget* owner, const ResultMessage& message);

}  // namespace communicator
