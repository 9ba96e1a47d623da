#pragma once
// Sending a logo of the session's logo type to the register, through the
// communicator or on the SD card the register reads. The picture (a saved
// logo's ".bmp" or any picture file) becomes the logo's data set in TempDir:
// the raster written by the print-rate conversion as its data file and the
// logo's stored header, unscrambled beside it. The data set is deleted again
// after every send, whatever its outcome.

#include <filesystem>

#include "crestpad/core/crestpad_session.h"
#include "crestpad/core/print_rate.h"
#include "tool_common/communicator_run.h"
#include "tool_common/process_wait.h"
#include "tool_common/sd_card_transfer.h"

namespace crestpad {

class LogoSender {
 public:
  // The session, the waiter and the chooser outlive the sender.
  LogoSender(const CrestpadSession& session, tool::ProcessWaiter& waiter,
             tool::DriveChooser& chooser);

  // "レジスタへ送信": convert, header, command file, communicator run, each
  // only after the one before succeeded; "正しく送信できました。" when all did.
  // Every failure has shown its own message (none when the user cancelled),
  // a command file that cannot be written too.
  bool SendToRegister(const std::filesystem::path& picture);
  // "SDカードへ保存": convert, header, card copy with its own messages.
  bool SaveToCard(const std::filesystem::path& picture);

  // The steps, for the tests.
  // TempDir + LogoFileBase: the base path of the logo's data set.
  std::filesystem::path TempBase() const;
  // DecodeLogoHeader: the logo's stored header unscrambled into TempDir.
  bool DecodeLogoHeader() const;
  // WriteLogoCommandFile: the USB connection line and the one send job;
  // false (without a message) when the file cannot be written, failure then
  // saying why where known.
  bool WriteLogoCommandFile(platform::FileFailure& failure) const;
  // WriteLogoToSdCard: the data set to the card's TENMEI or RYOUSYU folder;
  // the card is searched anew on every call.
  bool WriteLogoToSdCard();
  // DeleteTempLogoFiles: the data set's ".DAT" and ".FDS" in TempDir.
  void DeleteTempLogoFiles() const;

  const PrintRateChecks& checks() const { return checks_; }
  tool::CommunicatorRun& communicator() { return run_; }

 private:
  // ConvertLogo and DecodeLogoHeader: the data set in TempDir.
  bool PrepareDataSet(const std::filesystem::path& picture);
  // The picture's copy for the conversion did not fit on the disk.
  void ShowNoRoomForCopy(const std::filesystem::path& copy) const;
  // What stands at the copy's name is no file (failure names it and says
  // what it is): no copy is made.
  void ShowCopyRefused(const platform::FileFailure& failure) const;

  const CrestpadSession& session_;
  PrintRateChecks checks_;
  tool::CommunicatorRun run_;
  tool::SdCardTransfer card_;
};

}  // namespace crestpad
