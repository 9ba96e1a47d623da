#pragma once
// The item of the open screen and its file slots: the program entry chosen on
// the home card names the item, and slot s of the item stands for the file
// table entry of its s-th file number.

#include "vorlin/records/definition_tables.h"

namespace vorlin {

// How a register file's data are kept.
enum class FileKind {
  kCatalogue,  // "INIFILE": the records are texts of the text catalogue
  kBlock,      // the ".dat" is one block, loaded and saved whole
  kRecords,    // the ".dat" holds fixed-size records back to back
  kNone,       // neither: never loaded or saved
};

FileKind KindOf(const FileEntry& file);

// The current item, or null when the program entry has none.
const ItemEntry* CurrentItem(const DefinitionTables& tables, int currentProgram);
// The number of file slots of the current item (0 without one).
int SlotCount(const DefinitionTables& tables, int currentProgram);
// The file of a slot of the current item, or null when there is no such slot.
const FileEntry* SlotFile(const DefinitionTables& tables, int currentProgram, int slot);
FileEntry* SlotFile(DefinitionTables& tables, int currentProgram, int slot);

// The first field definition whose KeyFlag is not 0, -1 when there is none.
int FirstKeyField(const DefinitionTables& tables);

}  // namespace vorlin
