#pragma once
// SendForm, the send window: the user chooses a logo of the session's logo
// type (a saved logo from the list, or any picture file) and sends it to the
// register by the communicator or writes it to the SD card. This is the
// window's logic; the widget (send_form.h) only shows it. Texts are code
// page 932.

#include <filesystem>
#include <string>
#include <vector>

#include "crestpad/screens/navigator.h"

namespace crestpad {

class SendFormLogic {
 public:
  // Load: the sample picture in the preview, the saved logos listed, no
  // picture chosen.
  explicit SendFormLogic(Navigator& navigator);
  // The one-bit copy made for the preview goes with the window.
  ~SendFormLogic();
  SendFormLogic(const SendFormLogic&) = delete;
  SendFormLogic& operator=(const SendFormLogic&) = delete;

  // "ロゴデータ送信　店名" or "ロゴデータ送信　領収証".
  std::string Title() const;
  // File1: the saved logos' layout names ("logo0002.sav").
  const std::vector<std::string>& entries() const { return entries_; }
  // The list's selection, the entry it highlights; -1 for none.
  int selectedEntry() const { return selectedEntry_; }
  // The picture the preview shows; empty: it shows nothing.
  const std::filesystem::path& preview() const { return preview_; }
  // SendPicturePath: the picture that a send converts; empty for none.
  const std::filesystem::path& sendPicture() const { return sendPicture_; }

  // File1: the entry the list highlights, however the user reached it; its
  // saved logo's picture is chosen and previewed.
  void SelectEntry(int row);
  // "ロゴ選択": a picture file from the open dialog, starting in the user's
  // picture folder; it wins over the list, whose selection is cleared.
  // Cancelling leaves no picture chosen, nothing highlighted in the list and
  // the preview as it was.
  void LoadPicture();
  // The widget could not show the preview. A chosen picture the desktop
  // cannot read (a PCX) is previewed through the raster library's one-bit
  // copy, in TempDir: true, preview() is that copy. Otherwise the preview
  // shows nothing and the picture stays chosen, for the send to say what is
  // wrong with it: false.
  bool PreviewFailed();

  // "レジスタへ送信" and "SDカードへ保存": without a chosen picture the message
  // "ファイルが選択されていません。"; a chosen picture that is not there is
  // named as missing; else the sender's send, which shows its own messages
  // (the conversion's for a picture it cannot take). While one runs another
  // starts nothing.
  bool SendToRegister();
  bool SaveToCard();
  bool sending() const { return sending_; }

  // "戻る" and the close box: back to the start screen.
  void Back() { navigator_.HandOver(MainWindow::kStart); }
  void Help() { navigator_.ShowHelpFile(); }

 private:
  // Shows that no picture is chosen, or that the chosen one is missing;
  // false when it is there.
  bool NoPictureToSend() const;
  // One send of the chosen picture at a time.
  bool Send(bool (LogoSender::*send)(const std::filesystem::path&));
  Navigator& navigator_;
  std::vector<std::string> entries_;
  int selectedEntry_ = -1;
  std::filesystem::path preview_;
  std::filesystem::path sendPicture_;
  std::filesystem::path oneBitCopy_;  // the preview of a picture the desktop cannot read
  bool madeCopy_ = false;
  bool sending_ = false;
};

}  // namespace crestpad
