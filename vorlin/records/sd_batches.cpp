#include "vorlin/records/sd_batches.h"

#include <string>

#include "vorlin/records/selected_files.h"

namespace vorlin {

namespace {

std::string CardName(const FileEntry& file) {
  return "SETTEI/" + file.name;
}

}  // namespace

bool ReadItemsFromSdCard(const DefinitionTables& tables, const tool::ToolPaths& paths,
                         tool::SdCardTransfer& card) {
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
  for (const FileEntry* file : files) {
    if (!card.PutSdFile(WorkBase(paths, *file), CardName(*file)))
      return false;
  }
  card.ShowAllWritten();
  return true;
}

}  // namespace vorlin
