/*
 * Makes the progress dialog's decisions for the widget. It starts the session, builds the peer
 * label, turns the first Cancel press into a single session cancel, and looks up the message for a
 * result.
 */
#include "communicator/progress_logic.h"

#include "platform/cp932.h"

namespace communicator {

std::string PeerLabel(LinkMode mode, std::string_view peer) {
  // Text that cannot be converted from code page 932 shows as an empty value after the label's
  // prefix.
  const auto text = platform::Cp932ToUtf8(peer);
  const std::string shown = text ? *text : std::string();
  switch (mode) {
    case LinkMode::kSerial:
      return "ターミナル番号 = " + shown;
    case LinkMode::kTcp:
      return "レジスタのIPアドレス = " + shown;
    default:
      return {};
  }
}

void ProgressLogic::Opened(SessionObserver& observer) {
  if (session_)
    session_->Start(&observer);
}

void ProgressLogic::PeerShown(LinkMode mode, std::string_view peer) {
  peerLabel_ = PeerLabel(mode, peer);
}

void ProgressLogic::CancelPressed() {
  // Later presses do nothing. The button is disabled even when no session is set.
  if (!cancelEnabled_)
    return;
  if (session_)
    session_->Cancel();
  cancelEnabled_ = false;
}

std::optional<ResultMessage> ProgressLogic::MessageFor(int result) const {
  if (!showMessages_)
    return std::nullopt;
  return ReadResultMessage(messageTable_, result);
}

std::optional<ResultMessage> ProgressLogic::Done(int result) {
  finished_ = true;
  return MessageFor(result);
}

}  // namespace communicator
