/*
 * Walks tables.items in table order and returns pointers into tables.files, so the result stays
 * valid only while that vector is unchanged. FirstFile and WorkBase are helpers over the same
 * tables and DataDir.
 */
#include "vorlin/records/selected_files.h"

#include "platform/paths.h"

namespace vorlin {

namespace {

const FileEntry* FileAt(const DefinitionTables& tables, int index) {
  // A file number outside tables.files, negative or past the end, gives null. SelectedFiles then
  // skips the file, and FirstFile returns null.
  if (index < 0 || index >= static_cast<int>(tables.files.size()))
    return nullptr;
  return &tables.files[index];
}

}  // namespace

std::vector<const FileEntry*> SelectedFiles(const DefinitionTables& tables,
                                            CatalogueFiles catalogueFiles) {
  std::vector<const FileEntry*> selected;
  for (const ItemEntry& item : tables.items) {
    // Only selected == 1 counts as selected; any other value is passed over.
    if (item.selected != 1)
      continue;
    for (const int index : item.fileIndex) {
      const FileEntry* file = FileAt(tables, index);
      if (!file || file->name.empty())
        continue;
      if (catalogueFiles == CatalogueFiles::kLeftOut && file->fileCode == kCatalogueFileCode)
        continue;
      selected.push_back(file);
    }
  }
  return selected;
}

const FileEntry* FirstFile(const DefinitionTables& tables, const ItemEntry& item) {
  return item.fileIndex.empty() ? nullptr : FileAt(tables, item.fileIndex.front());
}

std::filesystem::path WorkBase(const tool::ToolPaths& paths, const FileEntry& file) {
  // Names were checked when the tables were loaded: valid code page 932, no separators.
  return paths.dataDir / platform::PathFromCp932(file.name).value_or(std::filesystem::path());
}

}  // namespace vorlin
