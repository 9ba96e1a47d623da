// libFuzzer target: the programming tool's definition files as a damaged
// installation could hold them: the screens (DispPgm), the items and files
// (Pvntsys), the screen texts (PGM_Text) and the catalogue (Mes_Text), loaded
// into the tables and every screen's field definitions. Besides the
// sanitizers: what the tables keep points only at entries that exist, and a
// screen that loads has a size and a field.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/testing/fuzz_check.h"
#include "tool_common/testing/program_folder.h"
#include "tool_common/text_catalogue.h"
#include "vorlin/records/definition_tables.h"

namespace {

using testing_support::FuzzCheck;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const tool::testing::ProgramFolder app;
  FuzzedDataProvider input(data, size);
  for (const char* file : {"DispPgm.ini", "Pvntsys.ini", "Mes_Text.ini"})
    app.WriteRaw(file, input.ConsumeRandomLengthString(4000));
  app.WriteRaw("PGM_Text.ini", input.ConsumeRemainingBytesAsString());

  const tool::TextCatalogue catalogue(tool::IniText(app.path(), 1100), tool::kVorlinProfile);
  vorlin::DefinitionTables tables(catalogue);
  tables.LoadProgramTable();
  tables.LoadProgramCaptions();
  tables.LoadItemFileTables();

  for (const auto& item : tables.items) {
    for (const int file : item.fileIndex)
      FuzzCheck(file >= 0 && file < static_cast<int>(tables.files.size()));
  }
  for (const auto& program : tables.programs) {
    FuzzCheck(program.itemIndex >= -1 && program.itemIndex < static_cast<int>(tables.items.size()));
    const int files = program.itemIndex < 0 ? 0 : tables.items[program.itemIndex].fileCount();
    if (tables.LoadFieldDefs(program.screen, files)) {
      // A screen that loads can be shown: a size and at least one field.
      FuzzCheck(tables.screenFormWidth > 0 && tables.screenFormHeight > 0);
      FuzzCheck(!tables.fieldDefs.empty());
      for (const auto& field : tables.fieldDefs) {
        FuzzCheck(field.fileSlot >= 0 && field.fileSlot < files);
        FuzzCheck(field.fieldNo >= 0 && field.fieldNo < vorlin::kFieldBlocks);
        FuzzCheck(field.byteOffset >= 0 && field.byteLength >= 0);
      }
    }
    tables.LoadFieldTexts(program.screen);
    tables.FindKeyField();
    tables.CreateDeleteEnabled(program.screen);
    tables.ListSearchEnabled(program.screen);
  }
  return 0;
}
