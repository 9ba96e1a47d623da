#include "tool_common/sd_card_transfer.h"

#include <string>

#include "fieldkit/card_exchange.h"
#include "fieldkit/fieldkit.h"
#include "platform/drives.h"
#include "platform/paths.h"
#include "tool_common/fixed_text.h"
#include "tool_common/leading_number.h"
#include "tool_common/store_failure.h"
#include "tool_common/tool_paths.h"

namespace tool {

namespace {

constexpr std::string_view kCardMessages = "SD Card Message";

}  // namespace

SdCardTransfer::SdCardTransfer(const TextCatalogue& catalogue, UiServices& ui,
                               DriveChooser& chooser)
    : catalogue_(catalogue), ui_(ui), chooser_(chooser) {}

void SdCardTransfer::BeginBatch() {
  manualDrive_ = false;
  ReadSelectDriveOption();
}

void SdCardTransfer::ReadSelectDriveOption() {
  const std::string value =
      catalogue_.ini().Get("SD Card Control Config", "SelectDrive", "INI-data\\preset");
  selectDriveEnabled_ = !value.empty() && LeadingNumber(value) == 1.0;
}

bool SdCardTransfer::GetSdFile(std::string_view cardName, const std::filesystem::path& pcBase) {
  const std::string card(cardName);
  const std::string pc = NarrowPath(pcBase);
  if (!manualDrive_) {
    const int32_t result = GetFileFromSDCard(card.c_str(), pc.c_str());
    if (result != SDCARD_NOT_FOUND || !selectDriveEnabled_)
      return Report(result);
    if (!ChooseDriveForBatch())
      return false;
  }
  return Report(GetFileFromSDCardSelDrv(card.c_str(), pc.c_str(), selectedDrive_.c_str()));
}

bool SdCardTransfer::PutSdFile(const std::filesystem::path& pcBase, std::string_view cardName) {
  const std::size_t separator = cardName.rfind('/');
  const std::string_view folder =
      separator == std::string_view::npos ? std::string_view() : cardName.substr(0, separator);
  const CardDataSet set{pcBase, std::string(cardName.substr(separator + 1))};
  return PutSdFiles(folder, std::span(&set, 1));
}

bool SdCardTransfer::PutSdFiles(std::string_view cardFolder, std::span<const CardDataSet> sets) {
  std::optional<std::filesystem::path> card;
  if (!manualDrive_) {
    card = fieldkit::FindCardFolder(platform::ListDrives());
    if (!card) {
      if (!selectDriveEnabled_) {
        ShowSdCardError(SDCARD_NOT_FOUND);
        return false;
      }
      if (!ChooseDriveForBatch())
        return false;
    }
  }
  if (!card) {
    if (const auto drive = platform::PathFromCp932(selectedDrive_))
      card = fieldkit::CardFolderOnDrive(*drive);
  }
  platform::FileFailure failure;
  if (card) {
    fieldkit::CardFolderBatch batch(*card / std::string(cardFolder));
    bool written = batch.IsOpen();
    for (const CardDataSet& set : sets)
      written = written && batch.Put(set.pcBase, set.name);
    if (written && batch.Commit())
      return true;
    failure = batch.failure();
  }
  ui_.ShowMessage({catalogue_.GetMesText(kCardMessages, "mes2") + "\n" +
                       FixedText("ＳＤカードのデータは元のままです。") + FailureLines(failure),
                   catalogue_.GetMesText(kCardMessages, "title"), MessageButtons::kOk,
                   MessageIcon::kError});
  return false;
}

bool SdCardTransfer::ChooseDriveForBatch() {
  manualDrive_ = true;
  selectedDrive_ = chooser_.ChooseDrive();
  return !selectedDrive_.empty();
}

bool SdCardTransfer::Report(int32_t result) {
  ShowSdCardError(result);
  return result == SDCARD_OK;
}

void SdCardTransfer::ShowSdCardError(int32_t result) {
  if (result == SDCARD_OK)
    return;
  ShowCardMessage(result == SDCARD_NOT_FOUND ? "mes1" : "mes2", MessageIcon::kError);
}

void SdCardTransfer::ShowAllRead() {
  ShowCardMessage("mes4", MessageIcon::kNone);
}

void SdCardTransfer::ShowAllWritten() {
  ShowCardMessage("mes3", MessageIcon::kNone);
}

void SdCardTransfer::ShowCardMessage(std::string_view key, MessageIcon icon) {
  ui_.ShowMessage({catalogue_.GetMesText(kCardMessages, key),
                   catalogue_.GetMesText(kCardMessages, "title"), MessageButtons::kOk, icon});
}

}  // namespace tool
