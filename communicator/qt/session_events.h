#pragma once
// The worker's reports as queued Qt events that carry their values, posted to
// the progress dialog (never sent), so the dialog reads nothing the worker
// may still change.

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <string>

#include "communicator/command_session.h"

namespace communicator {

class ShowPeerEvent : public QEvent {
 public:
  static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + 102);
  ShowPeerEvent(LinkMode mode, std::string peer)
      : QEvent(kType), mode_(mode), peer_(std::move(peer)) {}
  LinkMode mode() const { return mode_; }
  const std::string& peer() const { return peer_; }

 private:
  LinkMode mode_;
  std::string peer_;  // code page 932
};

class SessionDoneEvent : public QEvent {
 public:
  static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + 100);
  explicit SessionDoneEvent(int result) : QEvent(kType), result_(result) {}
  int result() const { return result_; }

 private:
  int result_;
};

// Posts the session's reports to a receiver; safe from any thread while the
// receiver lives (the dialog lives until the done event has been handled).
class QueuedSessionObserver : public SessionObserver {
 public:
  explicit QueuedSessionObserver(QObject* receiver) : receiver_(receiver) {}
  void ShowPeer(LinkMode mode, std::string peer) override;
  void SessionDone(int result) override;

 private:
  QObject* receiver_;
};

}  // namespace communicator
