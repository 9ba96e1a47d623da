#include "crestpad/core/logo_saving.h"

#include <vector>

#include "crestpad/core/layout_file.h"
#include "crestpad/core/logo_numbers.h"
#include "crestpad/core/mono_copy.h"
#include "crestpad/core/saved_logos.h"
#include "platform/files.h"
#include "rasterly/rasterly.h"
#include "tool_common/fixed_text.h"
#include "tool_common/tool_paths.h"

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

bool Exists(const fs::path& path) {
  return platform::IsFile(path) || platform::IsFolder(path);
}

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
  const fs::path canvas = CanvasPicture();
  const WorkFiles canvasFile{canvas};
  if (!renderer_.SaveCanvasPicture(drawing, canvas))
    return false;
  return WriteOneBitCopy(canvas, target);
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
  if (!MakeWorkBitmap(logo.drawing, work)) {
    ShowSaveFailed();
    return SaveResult::kFailed;
  }
  fs::path picture = work;
  if (!checks_.CheckPrintRate(work, type)) {
    // Each try thins the unthinned picture; the strongest pattern's picture
    // is offered even when it does not pass either.
    const std::string from = tool::NarrowPath(work);
    const std::string to = tool::NarrowPath(thinned);
    for (int mask = 0; mask <= kStrongestMask; ++mask) {
      if (CopyMaskedBitmap(from.c_str(), to.c_str(), mask) != 0) {
        ShowSaveFailed();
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
  if (!WriteSavedLogo(picture, layout, logo)) {
    // No half logo stays behind: the number was free, so these are ours.
    DeleteSavedLogo(layout);
    ShowSaveFailed();
    return SaveResult::kFailed;
  }
  return SaveResult::kSaved;
}

bool LogoSaving::WriteSavedLogo(const fs::path& picture, const fs::path& layout,
                                const LogoToSave& logo) const {
  // Each file is flushed and renamed into place before the next is written,
  // the layout last: after a power cut a layout is there only with its
  // picture and graphic copy whole.
  const auto pictureBytes = platform::ReadWholeFile(picture);
  if (!pictureBytes || !platform::ReplaceFileAtomically(PictureOf(layout), *pictureBytes))
    return false;
  const fs::path graphicCopy = GraphicCopyOf(layout);
  if (logo.graphicSource) {
    if (!platform::ReplaceFileAtomically(graphicCopy, logo.graphicSource->bytes))
      return false;
  } else {
    // A graphic copy left from an earlier logo of this number would come
    // back as this logo's graphic. The layout's flush of the folder makes
    // its removal last too.
    platform::DeleteFileQuietly(graphicCopy);
    if (Exists(graphicCopy))
      return false;
  }
  // The lists show a logo once its layout is there.
  return platform::ReplaceFileAtomically(layout, FormatLayoutFile(logo.drawing.layout));
}

void LogoSaving::ShowSaveFailed() const {
  session_.ui().ShowMessage({FixedText("ロゴの作成に失敗しました。"), FixedText("エラー"),
                             tool::MessageButtons::kOk, tool::MessageIcon::kWarning});
}

}  // namespace crestpad
