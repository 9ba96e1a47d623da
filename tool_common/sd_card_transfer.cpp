/*
 * Moves data sets between the PC and the register's SD card and shows each outcome as a message
 * from the "SD Card Message" section of the catalogue. Every copy first asks LookUpCard for the
 * card folder, which searches the drives unless a drive was chosen by hand earlier in the batch;
 * BeginBatch clears that choice and rereads whether choosing is allowed. Reads go through
 * CopyFromCard, which keeps the card folder and the failure so ReportRead and ShowDamagedCardFile
 * can name the file afterwards. Writes go through one fieldkit::CardFolderBatch that commits all
 * sets together or tells whether the folder was left as it was.
 */
#include "tool_common/sd_card_transfer.h"

#include <string>

#include "fieldkit/card_exchange.h"
#include "fieldkit/fieldkit.h"
#include "platform/drives.h"
#include "platform/paths.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"
#include "tool_common/leading_number.h"
#include "tool_common/tool_paths.h"

namespace tool {

namespace {

constexpr std::string_view kCardMessages = "SD Card Message";

// What a failed card write adds below "mes2": that the card's folder is as it
// was, or, where putting it back failed too (a card pulled in the middle),
// what holds then and what to do.
constexpr std::string_view kCardAsItWas = "ＳＤカードのデータは元のままです。";
constexpr std::string_view kCardUnfinished =
    "ＳＤカードのデータは書き込みの途中のため、そろっていません。\n"
    "ＳＤカードを差し込み直してください。"
    "次のＳＤカードの読み書きで、途中の書き込みを終えるか元に戻します。";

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
  // An empty value leaves the choice off, and so does any value whose leading number is not 1.
  selectDriveEnabled_ = !value.empty() && LeadingNumber(value) == 1.0;
}

bool SdCardTransfer::GetSdFile(std::string_view cardName, const std::filesystem::path& pcBase) {
  const std::optional<CardLookup> card = LookUpCard();
  if (!card)
    return false;
  // A lookup that found no usable folder is reported as it is, without copying; nullopt means the
  // choice was cancelled, so nothing is shown.
  return ReportRead(card->result == SDCARD_OK ? CopyFromCard(card->folder, cardName, pcBase)
                                              : card->result);
}

int32_t SdCardTransfer::CopyFromCard(const std::filesystem::path& cardFolder,
                                     std::string_view cardName,
                                     const std::filesystem::path& pcBase) {
  // Kept even when the copy fails, so that a later ShowDamagedCardFile can place the damaged file
  // on this card.
  readCardFolder_ = cardFolder;
  // Cleared so that a failure left over from an earlier read is not reported for this one.
  readFailure_ = {};
  const std::optional<std::filesystem::path> name = platform::PathFromCp932(cardName);
  if (!name || name->empty() || pcBase.empty())
    return SDCARD_BAD_ARGUMENT;
  const int32_t result = fieldkit::CopyFromCard(cardFolder, *name, pcBase, readFailure_);
  // The card's file could not be read, or the PC's could not be written.
  const std::filesystem::path relative =
      readFailure_.path.lexically_relative(platform::ResolveCase(cardFolder));
  // A failure path inside the card folder means the card's file could not be read; anything else
  // means the PC's file could not be written. For example, "SETTEI/Dept.dat" is on the card, while
  // a path starting with ".." is not. An empty failure path gives an empty relative path, which
  // counts as not on the card.
  readFailureOnCard_ = !relative.empty() && *relative.begin() != "..";
  return result;
}

bool SdCardTransfer::ReportRead(int32_t result) {
  if (result != SDCARD_COPY_FAILED)
    return Report(result);
  // Only a failed copy has a file to name, and the use decides whether the reason reads as a read
  // failure or a write failure.
  ShowReadFailure(readFailure_, readFailureOnCard_ ? FileUse::kRead : FileUse::kWritten);
  return false;
}

void SdCardTransfer::ShowDamagedCardFile(const std::filesystem::path& cardFile) {
  // The file is resolved against the card folder of the last read, so the message shows the file's
  // letter case as it is found on the card.
  ShowReadFailure(
      {platform::ResolveCase(readCardFolder_ / cardFile), platform::EntryError::kBadContent},
      FileUse::kRead);
}

void SdCardTransfer::ShowReadFailure(const platform::FileFailure& failure, FileUse use) {
  ui_.ShowMessage({catalogue_.GetMesText(kCardMessages, "mes2") + FailureLines(failure, use),
                   catalogue_.GetMesText(kCardMessages, "title"), MessageButtons::kOk,
                   MessageIcon::kError});
}

bool SdCardTransfer::PutSdFile(const std::filesystem::path& pcBase, std::string_view cardName) {
  const std::size_t separator = cardName.rfind('/');
  const std::string_view folder =
      separator == std::string_view::npos ? std::string_view() : cardName.substr(0, separator);
  // The name is split at the last '/': "SETTEI/Dept" gives the folder "SETTEI" and the name
  // "Dept". With no '/', npos + 1 wraps to 0, so the whole name is taken and the folder is empty.
  const CardDataSet set{pcBase, std::string(cardName.substr(separator + 1))};
  return PutSdFiles(folder, std::span(&set, 1));
}

bool SdCardTransfer::PutSdFiles(std::string_view cardFolder, std::span<const CardDataSet> sets) {
  const std::optional<CardLookup> card = LookUpCard();
  if (!card)
    return false;
  // No card was found, so "mes1" is shown without the line about the card's data.
  if (card->result == SDCARD_NOT_FOUND) {
    ShowSdCardError(SDCARD_NOT_FOUND);
    return false;
  }
  platform::FileFailure failure;
  // This stays true for SDCARD_BAD_ARGUMENT: no batch was opened, so the card is untouched and the
  // failure stays empty.
  bool asItWas = true;
  if (card->result == SDCARD_OK) {
    fieldkit::CardFolderBatch batch(card->folder / std::string(cardFolder));
    bool written = batch.IsOpen();
    for (const CardDataSet& set : sets)
      written = written && batch.Put(set.pcBase, set.name);
    if (written && batch.Commit())
      return true;
    failure = batch.failure();
    // Anything other than kAsItWas means the folder swap was interrupted, so the message tells the
    // user to reinsert the card.
    asItWas = batch.left() == platform::ReplacingFolder::Left::kAsItWas;
  }
  ui_.ShowMessage({catalogue_.GetMesText(kCardMessages, "mes2") + "\n" +
                       FixedText(asItWas ? kCardAsItWas : kCardUnfinished) + FailureLines(failure),
                   catalogue_.GetMesText(kCardMessages, "title"), MessageButtons::kOk,
                   MessageIcon::kError});
  return false;
}

std::optional<SdCardTransfer::CardLookup> SdCardTransfer::LookUpCard() {
  // After a choice by hand in this batch, the drive search is skipped, so the batch keeps to the
  // chosen drive even if a card appears on another one.
  if (!manualDrive_) {
    if (auto found = fieldkit::FindCardFolder(platform::ListDrives()))
      return CardLookup{SDCARD_OK, std::move(*found)};
    if (!selectDriveEnabled_)
      return CardLookup{SDCARD_NOT_FOUND, {}};
    if (!ChooseDriveForBatch())
      return std::nullopt;
  }
  if (const auto drive = platform::PathFromCp932(selectedDrive_))
    return CardLookup{SDCARD_OK, fieldkit::CardFolderOnDrive(*drive)};
  // A chosen drive whose text does not convert from code page 932 names no folder.
  return CardLookup{SDCARD_BAD_ARGUMENT, {}};
}

bool SdCardTransfer::ChooseDriveForBatch() {
  // This is set even when the user cancels, so later copies in the batch skip both the search and
  // the chooser and use selectedDrive_ as it stands.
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
  // Every result other than not-found shares "mes2", including SDCARD_BAD_ARGUMENT.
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
