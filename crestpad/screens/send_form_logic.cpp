#include "crestpad/screens/send_form_logic.h"

#include "crestpad/core/mono_copy.h"
#include "crestpad/core/saved_logos.h"
#include "crestpad/screens/no_file_chosen.h"
#include "platform/files.h"
#include "tool_common/fixed_text.h"

namespace crestpad {
namespace fs = std::filesystem;

SendFormLogic::SendFormLogic(Navigator& navigator)
    : navigator_(navigator),
      entries_(ListSavedLayouts(navigator.session().SavedLogoFolder())),
      preview_(navigator.session().SamplePicture()),
      shownBefore_(preview_),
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
  ShowPreview(sendPicture_);
}

void SendFormLogic::LoadPicture() {
  const auto chosen = navigator_.ChoosePictureFile(navigator_.PicturesFolder());
  if (!chosen) {
    sendPicture_.clear();
    return;
  }
  sendPicture_ = *chosen;
  selectedEntry_ = -1;
  ShowPreview(sendPicture_);
}

bool SendFormLogic::PreviewFailed() {
  if (!sendPicture_.empty() && preview_ == sendPicture_ &&
      WriteOneBitCopy(sendPicture_, oneBitCopy_)) {
    madeCopy_ = true;
    preview_ = oneBitCopy_;
    return true;
  }
  preview_ = shownBefore_;
  sendPicture_.clear();
  return false;
}

void SendFormLogic::ShowPreview(const fs::path& picture) {
  shownBefore_ = preview_;
  preview_ = picture;
}

bool SendFormLogic::NoPictureChosen() const {
  if (!sendPicture_.empty())
    return false;
  ShowNoFileChosen(navigator_.ui());
  return true;
}

bool SendFormLogic::SendToRegister() {
  return Send(&LogoSender::SendToRegister);
}

bool SendFormLogic::SaveToCard() {
  return Send(&LogoSender::SaveToCard);
}

bool SendFormLogic::Send(bool (LogoSender::*send)(const fs::path&)) {
  if (sending_ || NoPictureChosen())
    return false;
  sending_ = true;
  const bool done = (navigator_.sender().*send)(sendPicture_);
  sending_ = false;
  return done;
}

}  // namespace crestpad
