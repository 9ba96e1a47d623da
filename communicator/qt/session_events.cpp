/*
 * Posts the session's reports to the dialog as Qt events, so they are handled in the receiver's
 * thread; Qt owns each posted event.
 */
#include "communicator/qt/session_events.h"

#include <QCoreApplication>

namespace communicator {

void QueuedSessionObserver::ShowPeer(LinkMode mode, std::string peer) {
  QCoreApplication::postEvent(receiver_, new ShowPeerEvent(mode, std::move(peer)));
}

void QueuedSessionObserver::SessionDone(int result) {
  QCoreApplication::postEvent(receiver_, new SessionDoneEvent(result));
}

}  // namespace communicator
