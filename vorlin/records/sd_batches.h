#pragma once
// The programming tool's SD-card batches: every register file of the selected
// items, read from or written to the card's "SETTEI" folder. Catalogue files
// ("INIFILE") have no data set and are left out.

#include "tool_common/sd_card_transfer.h"
#include "tool_common/tool_paths.h"
#include "vorlin/records/definition_tables.h"

namespace vorlin {

// ReadItemsFromSdCard: each file copied from the card into DataDir, stopping
// at the first failure (its message has been shown); "mes4" when all were
// read. False, with no message, when there was no file to read.
bool ReadItemsFromSdCard(const DefinitionTables& tables, const tool::ToolPaths& paths,
                         tool::SdCardTransfer& card);
// WriteItemsToSdCard: every file from DataDir to the card in one batch that
// replaces the card's folder whole or leaves it as it was (its message then
// shown); "mes3" at the end.
bool WriteItemsToSdCard(const DefinitionTables& tables, const tool::ToolPaths& paths,
                        tool::SdCardTransfer& card);

}  // namespace vorlin
