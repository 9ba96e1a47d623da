#include "crestpad/core/logo_saving.h"

#include <vector>

#include "crestpad/core/layout_file.h"
#include "crestpad/core/logo_numbers.h"
#include "crestpad/core/mono_copy.h"
#include "crestpad/core/saved_logos.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "rasterly/bitmap_copies.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"

namespace crestpad {
namespace fs = std::filesystem;

namespace {

using tool::FixedText;

// Deletes the work files when the operation is over, whatever its road.
class WorkFiles {
 public:
  explicit WorkFiles(std::initializer_list<fs::path> files) : files_(files) {}
  ~WorkFiles() {
    for (const fs::path& file : files_)
      platform::DeleteFileQuietly(file);
  }
  WorkFiles(const WorkFiles&) = delete;
  WorkFiles& operator=(const WorkFiles&) = delete;

 private:
  std::vector<fs::path> files_;
};

}  // namespace

LogoSaving::LogoSaving(const CrestpadSession& session, const PrintRateChecks& checks,
                       const LogoRenderer& renderer)
    : session_(session), checks_(checks), renderer_(renderer) {}

fs::path LogoSaving::WorkPicture() const {
  return session_.paths().dataDir / "work.bmp";
}

fs::path LogoSaving::ThinnedPicture() const {
  return session_.paths().dataDir / "tmp.bmp";
}

fs::path LogoSaving::CanvasPicture() const {
  return session_.paths().dataDir / "temp$.bmp";
}

fs::path LogoSaving::Counter() const {
  return session_.logoStoreDir() / "num.dat";
}

bool LogoSaving::MakeWorkBitmap(const LogoDrawing& drawing, const fs::path& target) const {
  platform::FileFailure ignored;
  return MakeWorkBitmap(drawing, target, ignored);
}

bool LogoSaving::MakeWorkBitmap(const LogoDrawing& drawing, const fs::path& target,
                                platform::FileFailure& failure) const {
  const fs::path canvas = CanvasPicture();
  const WorkFiles canvasFile{canvas};
  return renderer_.SaveCanvasPicture(drawing, canvas, failure) &&
         WriteOneBitCopy(canvas, target, failure);
}

std::string LogoSaving::MeasureDensity(const LogoDrawing& drawing) const {
  const fs::path work = WorkPicture();
  const WorkFiles workFile{work};
  if (!MakeWorkBitmap(drawing, work))
    return {};
  return checks_.PrintRateText(work, session_.logoType());
}

SaveResult LogoSaving::Save(const LogoToSave& logo,
                            const ThinnedPictureCheck& acceptThinned) const {
  const fs::path work = WorkPicture();
  const fs::path thinned = ThinnedPicture();
  const WorkFiles workFiles{work, thinned};
  const LogoType type = session_.logoType();
  platform::FileFailure failure;
  if (!MakeWorkBitmap(logo.drawing, work, failure)) {
    ShowSaveFailed(failure);
    return SaveResult::kFailed;
  }
  fs::path picture = work;
  if (!checks_.CheckPrintRate(work, type)) {
    // Each try thins the unthinned picture; the strongest pattern's picture
    // is offered even when it does not pass either.
    for (int mask = 0; mask <= kStrongestMask; ++mask) {
      if (!rasterly::CopyMaskedBitmapFile(work, thinned, mask, failure)) {
        ShowSaveFailed(failure);
        return SaveResult::kFailed;
      }
      if (checks_.CheckPrintRate(thinned, type))
        break;
    }
    if (!acceptThinned(thinned))
      return SaveResult::kDeclined;
    picture = thinned;
  }

  const fs::path folder = session_.SavedLogoFolder();
  const std::string_view prefix = session_.logo().savedLogoPrefix;
  // What a save stopped before its layout left, which no list shows.
  RemoveFilesWithoutLayout(folder, prefix);
  const auto number = NextLogoNumber(
      Counter(), [&](int n) { return IsSavedLogo(SavedLayoutPath(folder, prefix, n)); });
  if (!number) {
    session_.ui().ShowMessage({FixedText("保存できるロゴは1000個までです。\r\n"
                                         "[編集/削除]で不要なロゴを削除してから保存してください。"),
                               FixedText("エラー"), tool::MessageButtons::kOk,
                               tool::MessageIcon::kWarning});
    return SaveResult::kFailed;
  }
  const fs::path layout = SavedLayoutPath(folder, prefix, *number);
  if (!WriteSavedLogo(picture, layout, logo, failure)) {
    // No half logo stays behind: the number was free, so these are ours.
    DeleteSavedLogo(layout);
    ShowSaveFailed(failure);
    return SaveResult::kFailed;
  }
  return SaveResult::kSaved;
}

bool LogoSaving::WriteSavedLogo(const fs::path& picture, const fs::path& layout,
                                const LogoToSave& logo, platform::FileFailure& failure) const {
  // Each file is flushed and renamed into place before the next is written,
  // the layout last: after a power cut a layout is there only with its
  // picture and graphic copy whole.
  const auto pictureBytes = platform::ReadWholeFile(picture, failure);
  if (!pictureBytes)
    return false;
  if (!platform::ReplaceFileAtomically(PictureOf(layout), *pictureBytes, failure))
    return false;
  const fs::path graphicCopy = GraphicCopyOf(layout);
  if (logo.graphicSource) {
    if (!platform::ReplaceFileAtomically(graphicCopy, logo.graphicSource->bytes, failure))
      return false;
  } else {
    // A graphic copy left from an earlier logo of this number would come
    // back as this logo's graphic. The layout's flush of the folder makes
    // its removal last too. What is no file under the name stays, and is told.
    const std::vector<platform::FileFailure> left = platform::DeleteFileInEveryCase(graphicCopy);
    if (!left.empty()) {
      failure = left.front();
      return false;
    }
  }
  // The lists show a logo once its layout is there.
  return platform::ReplaceFileAtomically(layout, FormatLayoutFile(logo.drawing.layout), failure);
}

void LogoSaving::ShowSaveFailed(const platform::FileFailure& failure) const {
  session_.ui().ShowMessage({FixedText("ロゴの作成に失敗しました。") + tool::FailureLines(failure),
                             FixedText("エラー"), tool::MessageButtons::kOk,
                             tool::MessageIcon::kWarning});
}

}  // namespace crestpad
