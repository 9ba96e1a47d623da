/*
 * Builds the test fixture in the order its members need. The staged files are copied into the
 * temporary program folder, and the session is started on that folder with the scripted window
 * services. Only then is the sender made over the session, with the waiter and the drive chooser.
 * The helpers write saved logos into the type's folder and produce pictures and raster text to
 * compare with what is sent.
 */
#include "crestpad/core/testing/staged_crestpad.h"

#include <stdexcept>
#include <vector>

#include "data/testing/staged_installation.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tool_common/launch_token.h"

namespace crestpad::testing {
namespace fs = std::filesystem;

std::string StripedLogo(LogoType type, int fromRow, int toRow) {
  rasterly_test::DotPicture picture(ValuesOf(type).canvasWidth, ValuesOf(type).canvasHeight);
  picture.FillRows(fromRow, toRow);
  return rasterly_test::MonoBmp(picture);
}

std::string RasterText(const rasterly_test::DotPicture& picture) {
  std::string text;
  for (int y = 0; y < picture.height(); ++y)
    text += rasterly_test::Hex(picture.PackedRow(y, (picture.width() + 7) / 8));
  return text;
}

StagedCrestpad::StagedCrestpad() {
  register_data::CopyFromSuite(
      {"INI-data/crestpad", "INI-data/preset.ini", "DATA/crestpad", "Communicator/_CNVFILTB.INI",
       "Communicator/_CNVRAMTB.INI", "QR_M910Manual1.html"},
      app.path());
  // The launch token alone, the one argument list the session accepts.
  const std::vector<std::string> arguments{std::string(tool::kLaunchToken)};
  session = CrestpadSession::Start(arguments, ui, app.path());
  if (!session)
    throw std::runtime_error("the logo maker did not start on the staged installation");
  sender = std::make_unique<LogoSender>(*session, waiter, chooser);
}

StagedCrestpad::~StagedCrestpad() = default;

fs::path StagedCrestpad::SaveLogo(LogoType type, std::string_view baseName,
                                  std::string_view picture) const {
  const std::string folder = "DATA/crestpad/" + std::string(ValuesOf(type).savedLogoPrefix) + "/";
  if (!picture.empty())
    app.WriteRaw(folder + std::string(baseName) + ".bmp", picture);
  // The layout holds just two zero lines.
  return app.WriteText(folder + std::string(baseName) + ".sav", "0\n0\n");
}

std::vector<std::string> StagedCrestpad::SavedLogoFiles() const {
  std::vector<std::string> names;
  for (const platform::FoundEntry& entry : platform::FindEntries(session->SavedLogoFolder() / "*"))
    names.push_back(entry.name);
  return names;
}

bool StagedCrestpad::InTemp(std::string_view name) const {
  // Looked up under the installation's "TEMP"; the tool's "Temp/" names this same folder.
  return platform::IsFile(app.path() / "TEMP" / name);
}

}  // namespace crestpad::testing
