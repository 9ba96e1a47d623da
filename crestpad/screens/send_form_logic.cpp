/*
 * Tracks the picture the send window would send and the file its preview shows, and runs sends
 * through the navigator's sender. The list row, the file dialog and the preview fallback each
 * rewrite these paths. The one-bit copy in the temp folder is shared by every fallback and is
 * deleted with the object if it was ever written.
 */
#include "crestpad/screens/send_form_logic.h"

#include "crestpad/core/mono_copy.h"
#include "crestpad/core/saved_logos.h"
#include "crestpad/screens/no_file_chosen.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tool_common/fixed_text.h"

namespace crestpad {
namespace fs = std::filesystem;

SendFormLogic::SendFormLogic(Navigator& navigator)
    : navigator_(navigator),
      entries_(ListSavedLayouts(navigator.session().SavedLogoFolder())),
      preview_(navigator.session().SamplePicture()),
      oneBitCopy_(navigator.session().paths().tempDir / "preview.bmp") {}

SendFormLogic::~SendFormLogic() {
  if (madeCopy_)
    platform::DeleteFileQuietly(oneBitCopy_);
}

std::string SendFormLogic::Title() const {
  return tool::FixedText(navigator_.session().logo().sendTitle);
}

void SendFormLogic::SelectEntry(int row) {
  if (row < 0 || row >= static_cast<int>(entries_.size()))
    return;
  selectedEntry_ = row;
  sendPicture_ = PictureOf(navigator_.session().SavedLogoFolder() / entries_[row]);
  preview_ = sendPicture_;
}

void SendFormLogic::LoadPicture() {
  const auto chosen = navigator_.ChoosePictureFile(navigator_.PicturesFolder());
  // Whatever happens, the list's entry is no longer what is chosen.
  selectedEntry_ = -1;
  if (!chosen) {
    sendPicture_.clear();
    return;
  }
  sendPicture_ = *chosen;
  preview_ = sendPicture_;
}

bool SendFormLogic::PreviewFailed() {
  // The copy is tried only while the preview still is the chosen picture itself. For example, a
  // chosen picture fails to show, the copy is written and becomes the preview, and if the copy
  // fails too, this test is false and the preview is cleared.
  if (!sendPicture_.empty() && preview_ == sendPicture_ && sendPicture_ != oneBitCopy_ &&
      WriteOneBitCopy(sendPicture_, oneBitCopy_)) {
    madeCopy_ = true;
    preview_ = oneBitCopy_;
    return true;
  }
  preview_.clear();
  return false;
}

bool SendFormLogic::NoPictureToSend() const {
  if (sendPicture_.empty()) {
    ShowNoFileChosen(navigator_.ui());
    return true;
  }
  if (platform::IsFile(sendPicture_))
    return false;
  navigator_.ui().ShowMessage(
      {tool::FixedText("選択したロゴデータの画像ファイルがありません。\r\n") +
           PathShown(platform::ResolveCase(sendPicture_)),
       tool::FixedText("エラー"), tool::MessageButtons::kOk, tool::MessageIcon::kWarning});
  return true;
}

bool SendFormLogic::SendToRegister() {
  return Send(&LogoSender::SendToRegister);
}

bool SendFormLogic::SaveToCard() {
  return Send(&LogoSender::SaveToCard);
}

bool SendFormLogic::Send(bool (LogoSender::*send)(const fs::path&)) {
  if (sending_ || NoPictureToSend())
    return false;
  // The flag is set around the call, so a send requested while another runs returns false at once.
  sending_ = true;
  const bool done = (navigator_.sender().*send)(sendPicture_);
  sending_ = false;
  return done;
}

}  // namespace crestpad
