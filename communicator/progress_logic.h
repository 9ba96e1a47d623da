#pragma once
// What the progress dialog "通信状況" does, without the widget: it starts the
// worker when it opens, shows the register being served, sends the Cancel
// request once, and on the result picks the message to show (none in a quiet
// run) and closes. Enter, Esc and the window's close command do nothing.

#include <filesystem>
#include <optional>
#include <string>

#include "communicator/command_session.h"
#include "communicator/result_messages.h"

namespace communicator {

inline constexpr char kDialogCaption[] = "通信状況";  // UTF-8
inline constexpr char kBusyText[] = "通信中";
inline constexpr char kCancelText[] = "キャンセル";

// The identity line: "ターミナル番号 = " and the terminal number on a serial
// link, "レジスタのIPアドレス = " and the address on TCP/IP, empty on USB.
// peer is code page 932; the result is UTF-8.
std::string PeerLabel(LinkMode mode, std::string_view peer);

class ProgressLogic {
 public:
  ProgressLogic(std::filesystem::path messageTable, bool showMessages, bool showCancel)
      : messageTable_(std::move(messageTable)),
        showMessages_(showMessages),
        showCancel_(showCancel) {}

  void SetSession(CommandSession* session) { session_ = session; }
  bool showMessages() const { return showMessages_; }

  // The dialog has opened: starts the worker, which reports to observer.
  void Opened(SessionObserver& observer);
  void PeerShown(LinkMode mode, std::string_view peer);
  void CancelPressed();
  // The run's result has arrived: the message to show before closing, if any.
  std::optional<ResultMessage> Done(int result);
  // The message of a result (a loading failure, or the run's), if one is shown.
  std::optional<ResultMessage> MessageFor(int result) const;

  const std::string& peerLabel() const { return peerLabel_; }
  bool cancelVisible() const { return showCancel_; }
  bool cancelEnabled() const { return cancelEnabled_; }
  bool finished() const { return finished_; }

 private:
  std::filesystem::path messageTable_;
  bool showMessages_;
  bool showCancel_;
  CommandSession* session_ = nullptr;
  std::string peerLabel_;
  bool cancelEnabled_ = true;
  bool finished_ = false;
};

}  // namespace communicator
