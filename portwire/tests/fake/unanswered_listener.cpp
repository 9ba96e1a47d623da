/*
 * Opens a loopback listener on a port the system picks, then fills its queue with non-blocking
 * connects that are never accepted. It stops at the first connect still unanswered after 200 ms,
 * or after 16 tries. If the listener cannot be opened, port() stays 0 and full() stays false.
 */
#include "portwire/tests/fake/unanswered_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <stdexcept>

#include "portwire/tests/fake/link_endpoints.h"

namespace fake_register {

UnansweredListener::UnansweredListener() {
  try {
    LoopbackListener listener = ListenOnLoopback(0, 0);
    listener_ = std::move(listener.socket);
    port_ = listener.port;
  } catch (const std::runtime_error&) {
    return;  // no port: full() stays false
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port_);
  // Connect until one attempt stays unanswered: the queue is full then.
  for (int i = 0; i < 16 && !full_; ++i) {
    // The socket is non-blocking, so connect returns at once instead of waiting while the system
    // retries.
    platform::UniqueFd client(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    ::connect(client.get(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    pollfd entry{client.get(), POLLOUT, 0};
    // poll returns 0 only when the connect neither completed nor failed within 200 ms. A positive
    // count means the system still answered, so the loop goes on.
    full_ = ::poll(&entry, 1, 200) == 0;
    // Every client is kept, the unanswered one too, so the queue stays full as long as this object
    // lives.
    clients_.push_back(std::move(client));
  }
}

}  // namespace fake_register
