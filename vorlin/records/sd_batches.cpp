/*
 * Runs the SD-card batches over the selected items' non-catalogue files. Reading copies each
 * SETTEI/<name> from the card to the file's work base in DataDir one at a time, stopping at the
 * first failure. Writing hands every work base to PutSdFiles in one call.
 */
#include "vorlin/records/sd_batches.h"

#include <string>
#include <vector>

#include "vorlin/records/selected_files.h"

namespace vorlin {

namespace {

constexpr std::string_view kCardFolder = "SETTEI";

std::string CardName(const FileEntry& file) {
  return std::string(kCardFolder) + "/" + file.name;
}

}  // namespace

bool ReadItemsFromSdCard(const DefinitionTables& tables, const tool::ToolPaths& paths,
                         tool::SdCardTransfer& card) {
  // BeginBatch comes before the empty check, so a batch is begun even when no file is selected.
  card.BeginBatch();
  const auto files = SelectedFiles(tables, CatalogueFiles::kLeftOut);
  if (files.empty())
    return false;
  for (const FileEntry* file : files) {
    if (!card.GetSdFile(CardName(*file), WorkBase(paths, *file)))
      return false;
  }
  card.ShowAllRead();
  return true;
}

bool WriteItemsToSdCard(const DefinitionTables& tables, const tool::ToolPaths& paths,
                        tool::SdCardTransfer& card) {
  card.BeginBatch();
  const auto files = SelectedFiles(tables, CatalogueFiles::kLeftOut);
  if (files.empty())
    return false;
  std::vector<tool::CardDataSet> sets;
  for (const FileEntry* file : files) {
    const std::filesystem::path base = WorkBase(paths, *file);
    // Each set pairs the full work base with its file name alone.
    sets.push_back({base, base.filename()});
  }
  if (!card.PutSdFiles(kCardFolder, sets))
    return false;
  card.ShowAllWritten();
  return true;
}

}  // namespace vorlin
