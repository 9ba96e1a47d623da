/*
 * Builds and parses the link's fixed-size frames. Encoding writes the two-byte length and the
 * payload into a zeroed array. Decoding checks that length against both the limit and the bytes
 * that arrived, and the streamed form also requires zeros behind the payload.
 */
#include "portwire/usb/usb_frame.h"

#include <algorithm>

namespace portwire {

UsbFrame EncodeUsbFrame(std::span<const std::uint8_t> payload) {
  UsbFrame frame{};
  // A payload longer than 1022 bytes is cut silently. Example: 300 bytes give frame[0] = 0x01 and
  // frame[1] = 0x2C.
  const std::size_t length = std::min(payload.size(), kUsbMaxPayload);
  frame[0] = static_cast<std::uint8_t>(length >> 8);
  frame[1] = static_cast<std::uint8_t>(length & 0xFF);
  std::copy_n(payload.begin(), length, frame.begin() + 2);
  return frame;
}

std::optional<std::span<const std::uint8_t>> DecodeUsbFrame(std::span<const std::uint8_t> arrived) {
  if (arrived.size() < 2)
    return std::nullopt;
  const std::size_t length = arrived[0] << 8 | arrived[1];
  if (length > kUsbMaxPayload || length > arrived.size() - 2)
    return std::nullopt;
  return arrived.subspan(2, length);
}

std::optional<std::span<const std::uint8_t>> DecodeStreamedUsbFrame(const UsbFrame& frame) {
  const auto payload = DecodeUsbFrame(frame);
  if (!payload)
    return std::nullopt;
  // The padding runs from byte 2 + L to the frame's end; for L = 1022 it is empty and passes.
  const auto padding = std::span(frame).subspan(2 + payload->size());
  if (std::any_of(padding.begin(), padding.end(), [](std::uint8_t byte) { return byte != 0; }))
    return std::nullopt;
  return payload;
}

}  // namespace portwire
