/*
 * Resolves the current program entry to its item, and the item's slots to file-table entries.
 * Every index is checked on the way, so a bad entry yields null or zero instead of indexing
 * outside a table.
 */
#include "vorlin/records/current_item.h"

namespace vorlin {

FileKind KindOf(const FileEntry& file) {
  if (file.fileCode == kCatalogueFileCode)
    return FileKind::kCatalogue;
  // The order decides the kind: the catalogue code wins over both flags, and the raw flag wins
  // over the widths flag.
  if (file.rawFlag != 0)
    return FileKind::kBlock;
  if (file.widthsFlag != 0)
    return FileKind::kRecords;
  return FileKind::kNone;
}

const ItemEntry* CurrentItem(const DefinitionTables& tables, int currentProgram) {
  if (currentProgram < 0 || currentProgram >= static_cast<int>(tables.programs.size()))
    return nullptr;
  const int item = tables.programs[currentProgram].itemIndex;
  if (item < 0 || item >= static_cast<int>(tables.items.size()))
    return nullptr;
  return &tables.items[item];
}

int SlotCount(const DefinitionTables& tables, int currentProgram) {
  const ItemEntry* item = CurrentItem(tables, currentProgram);
  return item ? item->fileCount() : 0;
}

const FileEntry* SlotFile(const DefinitionTables& tables, int currentProgram, int slot) {
  const ItemEntry* item = CurrentItem(tables, currentProgram);
  if (!item || slot < 0 || slot >= item->fileCount())
    return nullptr;
  const int file = item->fileIndex[slot];
  if (file < 0 || file >= static_cast<int>(tables.files.size()))
    return nullptr;
  return &tables.files[file];
}

FileEntry* SlotFile(DefinitionTables& tables, int currentProgram, int slot) {
  // The non-const overload reuses the const lookup. The tables are reached through a non-const
  // reference, so writing through the returned pointer is allowed.
  return const_cast<FileEntry*>(
      SlotFile(static_cast<const DefinitionTables&>(tables), currentProgram, slot));
}

int FirstKeyField(const DefinitionTables& tables) {
  for (int i = 0; i < static_cast<int>(tables.fieldDefs.size()); ++i) {
    if (tables.fieldDefs[i].keyFlag != 0)
      return i;
  }
  return -1;
}

}  // namespace vorlin
