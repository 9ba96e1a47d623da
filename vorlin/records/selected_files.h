#pragma once
// The register files of the items the user selected, in the order every
// transfer takes them: the items in table order, each item's files in its
// file order. A file of two selected items comes twice.

#include <filesystem>
#include <vector>

#include "tool_common/tool_paths.h"
#include "vorlin/records/definition_tables.h"

namespace vorlin {

enum class CatalogueFiles { kIncluded, kLeftOut };

// The files of the selected items. Catalogue files ("INIFILE") are left out
// when asked; an entry the definitions leave empty (no name) never comes.
std::vector<const FileEntry*> SelectedFiles(const DefinitionTables& tables,
                                            CatalogueFiles catalogueFiles);

// The first file of an item, or null when it has none.
const FileEntry* FirstFile(const DefinitionTables& tables, const ItemEntry& item);

// <DataDir><name>: the base path of a file's work data set.
std::filesystem::path WorkBase(const tool::ToolPaths& paths, const FileEntry& file);

}  // namespace vorlin
