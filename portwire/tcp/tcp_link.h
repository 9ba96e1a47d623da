#pragma once
// The TCP link: the PC connects to the register's address and port and
// exchanges packets; sends are retried, receives wait up to a time-out.

#include <memory>

#include "portwire/api/link.h"

namespace portwire {

// Parses both addresses ("%d.%d.%d.%d", each number 0..255), takes the id
// byte from the PC address and connects. Null on any failure.
std::unique_ptr<Link> OpenTcpLink(const PwOpenNwkParams& params, const LinkContext& context);

}  // namespace portwire
