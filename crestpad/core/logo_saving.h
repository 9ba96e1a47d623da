#pragma once
// A logo turned into a saved logo: the canvas rendered and copied to one bit
// per pixel ("work.bmp" in DataDir), measured against the print-density
// limits and, when it breaks them, thinned with the raster library's mask
// patterns, lightest first, until one passes ("tmp.bmp"); the user confirms
// the thinned picture. The logo then takes the next free number (num.dat) and
// is written as its three files: the picture (".bmp"), the graphic copy
// (".bsv", only for a chosen graphic) and the layout (".sav"), after the
// pictures and graphic copies that an earlier save stopped before its layout
// left are removed. Work files are deleted again whatever happens.

#include <filesystem>
#include <functional>
#include <string>

#include "crestpad/core/crestpad_session.h"
#include "crestpad/core/logo_layout.h"
#include "crestpad/core/logo_renderer.h"
#include "crestpad/core/print_rate.h"

namespace crestpad {

// The last and strongest of the raster library's mask patterns.
inline constexpr int kStrongestMask = 28;

struct LogoToSave {
  LogoDrawing drawing;
  // The picture of the chosen graphic (GraphicSourcePath's), whose bytes the
  // graphic copy keeps; null when the logo has no chosen graphic.
  SharedPicture graphicSource;
};

enum class SaveResult {
  kSaved,     // the three files are written
  kDeclined,  // the user declined the thinned picture: nothing saved
  kFailed,    // the reason has been shown: nothing saved
};

class LogoSaving {
 public:
  // The session, the checks and the renderer outlive the saving.
  LogoSaving(const CrestpadSession& session, const PrintRateChecks& checks,
             const LogoRenderer& renderer);

  // Preview: shows the thinned picture; true when the user accepts it.
  using ThinnedPictureCheck = std::function<bool(const std::filesystem::path& picture)>;

  // The save of "保存終了". A logo within the limits is saved without a word.
  // Every failure shows "ロゴの作成に失敗しました。", with the file it failed on
  // and why where they are known, and leaves no file of the logo behind; when
  // every number is in use the save is refused with its own message.
  SaveResult Save(const LogoToSave& logo, const ThinnedPictureCheck& acceptThinned) const;

  // "印刷密度": the logo's print rate as the editor shows it ("35.12%", with
  // the peak in parentheses); empty when it cannot be measured.
  std::string MeasureDensity(const LogoDrawing& drawing) const;

  // MakeWorkBitmap: the rendered canvas ("temp$.bmp", deleted again) copied
  // to a one-bit picture at target; false when either step failed.
  bool MakeWorkBitmap(const LogoDrawing& drawing, const std::filesystem::path& target) const;
  // The same, failure then naming the file and saying why.
  bool MakeWorkBitmap(const LogoDrawing& drawing, const std::filesystem::path& target,
                      platform::FileFailure& failure) const;

  std::filesystem::path WorkPicture() const;     // DataDir + "work.bmp"
  std::filesystem::path ThinnedPicture() const;  // DataDir + "tmp.bmp"
  std::filesystem::path CanvasPicture() const;   // DataDir + "temp$.bmp"
  std::filesystem::path Counter() const;         // LogoStoreDir + "num.dat"

 private:
  // The picture, graphic copy and layout of the logo; false on any failure,
  // failure then naming the file and saying why.
  bool WriteSavedLogo(const std::filesystem::path& picture, const std::filesystem::path& layout,
                      const LogoToSave& logo, platform::FileFailure& failure) const;
  void ShowSaveFailed(const platform::FileFailure& failure) const;

  const CrestpadSession& session_;
  const PrintRateChecks& checks_;
  const LogoRenderer& renderer_;
};

}  // namespace crestpad
