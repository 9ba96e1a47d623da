#include "portwire/tests/fake/unanswered_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace fake_register {

UnansweredListener::UnansweredListener() {
  listener_ = platform::UniqueFd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (!listener_ ||
      ::bind(listener_.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_.get(), 0) != 0 ||
      ::getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
    return;
  port_ = ntohs(address.sin_port);
  // Connect until one attempt stays unanswered: the queue is full then.
  for (int i = 0; i < 16 && !full_; ++i) {
    platform::UniqueFd client(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    ::connect(client.get(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    pollfd entry{client.get(), POLLOUT, 0};
    full_ = ::poll(&entry, 1, 200) == 0;
    clients_.push_back(std::move(client));
  }
}

}  // namespace fake_register
