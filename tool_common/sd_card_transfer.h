#pragma once
// Copies of data sets to and from the register's SD card, with the user's
// choice of the card's drive when none is found and the site allows it. A
// batch of copies asks for the drive at most once: after the choice every
// further copy of the batch goes to that drive without a search. The sets
// written to the card at once replace the card's folder whole or not at all
// (fieldkit::CardFolderBatch).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_failure.h"
#include "tool_common/failure_words.h"
#include "tool_common/text_catalogue.h"
#include "tool_common/ui_services.h"

namespace tool {

// The drive-choice window "ドライブ指定", shown modally.
class DriveChooser {
 public:
  virtual ~DriveChooser() = default;
  // The drive the user picked (its mount path, code page 932); empty when
  // the window was cancelled or closed.
  virtual std::string ChooseDrive() = 0;
};

// A data set to write to the card: its PC base path and its name in the
// card folder's subfolder (such as "Dept" in "SETTEI").
struct CardDataSet {
  std::filesystem::path pcBase;
  std::filesystem::path name;
};

// The catalogue, the services and the chooser outlive the transfer.
class SdCardTransfer {
 public:
  SdCardTransfer(const TextCatalogue& catalogue, UiServices& ui, DriveChooser& chooser);

  // The start of a batch: no drive chosen by hand yet, the site setting read anew.
  void BeginBatch();
  // ReadSelectDriveOption: the drive choice is allowed when "SelectDrive" of
  // "SD Card Control Config" in INI-data/preset.ini (or its numbered
  // fall-backs) reads as the number 1.
  void ReadSelectDriveOption();

  // GetSdFile: copies the card's data set cardName (below the card folder,
  // such as "SETTEI/Dept") to the PC base path pcBase. True when copied;
  // otherwise its message has been shown ("mes1"; "mes2", then the file and
  // why where they are known; none when the drive choice was cancelled).
  bool GetSdFile(std::string_view cardName, const std::filesystem::path& pcBase);
  // PutSdFile: the same from the PC base path to the card, a write of one
  // set (PutSdFiles).
  bool PutSdFile(const std::filesystem::path& pcBase, std::string_view cardName);
  // PutSdFiles: writes the sets into the subfolder of the card folder
  // (such as "SETTEI") together: the folder holds the new sets, and its
  // other files as they were, or, when any set could not be written (a full
  // card), stays exactly as it was. True when written; otherwise its message
  // has been shown ("mes1"; "mes2" with the line that the card's data is as
  // it was, or, where the folder could not be put back (a card pulled while
  // it was swapped), that it is not whole until the next card write or read,
  // then the file and why where they are known; none when the drive choice
  // was cancelled).
  bool PutSdFiles(std::string_view cardFolder, std::span<const CardDataSet> sets);

  // ShowSdCardError: nothing for 0; "mes1" for a card that was not found,
  // "mes2" for any other failure.
  void ShowSdCardError(int32_t result);
  // "mes2" for a file that the last GetSdFile copied but whose content is not
  // what it should be, then the file as it lies on the card (cardFile below
  // the card folder, such as "URIAGE/Plu.fds") and why.
  void ShowDamagedCardFile(const std::filesystem::path& cardFile);
  // "mes4": every file of the batch was read; "mes3": every file was written.
  void ShowAllRead();
  void ShowAllWritten();

  const std::string& selectedDrive() const { return selectedDrive_; }
  bool manualDrive() const { return manualDrive_; }
  bool selectDriveEnabled() const { return selectDriveEnabled_; }

 private:
  // Shows the drive choice and keeps to it for the rest of the batch; false
  // when no drive was chosen.
  bool ChooseDriveForBatch();
  // The card folder of a copy: the card found on the drives, else, where
  // the settings let the user choose, the one on the drive chosen for the
  // batch (asked once). result SDCARD_OK with the folder; SDCARD_NOT_FOUND
  // where no card was found and there is no choice; SDCARD_BAD_ARGUMENT for
  // a chosen drive that names no folder. nullopt: the choice was cancelled.
  struct CardLookup {
    int32_t result;
    std::filesystem::path folder;
  };
  std::optional<CardLookup> LookUpCard();
  // The result of a copy shown as its message; true for success.
  bool Report(int32_t result);
  // The copy of GetSdFile from the card folder, noting why it failed.
  int32_t CopyFromCard(const std::filesystem::path& cardFolder, std::string_view cardName,
                       const std::filesystem::path& pcBase);
  // Report for a read: a failed copy told with its file and why.
  bool ReportRead(int32_t result);
  // "mes2" with the file the read failed on and why.
  void ShowReadFailure(const platform::FileFailure& failure, FileUse use);
  void ShowCardMessage(std::string_view key, MessageIcon icon);

  const TextCatalogue& catalogue_;
  UiServices& ui_;
  DriveChooser& chooser_;
  std::string selectedDrive_;
  bool manualDrive_ = false;
  bool selectDriveEnabled_ = false;
  // The card folder of the last read; why it failed, and whether on the card.
  std::filesystem::path readCardFolder_;
  platform::FileFailure readFailure_;
  bool readFailureOnCard_ = false;
};

}  // namespace tool
