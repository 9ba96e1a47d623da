/*
 * RecordStore moves the current item between the data files and the shared RecordState. For each
 * file slot of the current program it loads or saves either the whole file (block kind) or only
 * the record numbered currentRecord (records kind). Catalogue files are read through the text
 * catalogue's ini instead. LoadItemFiles and InitBlankRecord size buffers and loaded to the slot
 * count, and the saves write only slots marked loaded by a successful load. ReadFileHeaders
 * supplies the recordSize that every record read and write depends on.
 */
#include "vorlin/records/record_store.h"

#include <cmath>
#include <limits>

#include "platform/files.h"
#include "tool_common/failure_words.h"
#include "tool_common/leading_number.h"
#include "vorlin/records/current_item.h"
#include "vorlin/records/layout_header.h"
#include "vorlin/records/record_file.h"

namespace vorlin {

RecordStore::RecordStore(std::filesystem::path dataDir, DefinitionTables& tables,
                         RecordState& records, FieldCodec& codec,
                         const tool::TextCatalogue& catalogue, tool::UiServices& ui)
    : dataDir_(std::move(dataDir)),
      tables_(tables),
      records_(records),
      codec_(codec),
      catalogue_(catalogue),
      ui_(ui) {}

const FileEntry* RecordStore::File(int slot) const {
  return SlotFile(tables_, records_.currentProgram, slot);
}

std::optional<std::filesystem::path> RecordStore::DataFilePath(const FileEntry& file) const {
  return DataSetFilePath(dataDir_, file.name, ".dat");
}

void RecordStore::ReadFileHeaders() {
  const int slots = SlotCount(tables_, records_.currentProgram);
  for (int slot = 0; slot < slots; ++slot) {
    FileEntry* file = SlotFile(tables_, records_.currentProgram, slot);
    if (!file || KindOf(*file) == FileKind::kCatalogue)
      continue;
    // A header that cannot be read gives the zero layout, recordSize 0, which makes the record
    // loads and saves skip that slot.
    ApplyLayout(*file, ReadLayoutHeader(dataDir_, file->name).value_or(FileLayout{}));
  }
}

void RecordStore::LoadItemFiles() {
  const int slots = SlotCount(tables_, records_.currentProgram);
  // Every slot starts empty and unloaded, so a slot whose file then fails to read is skipped by
  // the saves instead of overwriting the file with nothing.
  records_.buffers.assign(slots, std::string());
  records_.loaded.assign(slots, false);
  codec_.ClearDeptPriceChanged();
  for (int slot = 0; slot < slots; ++slot) {
    const FileEntry* file = File(slot);
    if (!file)
      continue;
    switch (KindOf(*file)) {
      case FileKind::kBlock:
        LoadWholeFile(slot);
        break;
      case FileKind::kRecords:
        LoadCurrentRecord(slot);
        break;
      case FileKind::kCatalogue:
      case FileKind::kNone:
        break;
    }
  }
}

void RecordStore::LoadWholeFile(int slot) {
  const FileEntry* file = File(slot);
  if (!file || slot >= static_cast<int>(records_.buffers.size()))
    return;
  const auto path = DataFilePath(*file);
  const auto text = path ? platform::ReadWholeFile(*path) : std::nullopt;
  if (!text)
    return;
  // Only the text before the first comma or line end is kept.
  records_.buffers[slot] = text->substr(0, text->find_first_of(",\r\n"));
  records_.loaded[slot] = true;
}

void RecordStore::LoadCurrentRecord(int slot) {
  const FileEntry* file = File(slot);
  // Without a current record (below 1) or a record size, nothing is loaded and the slot stays
  // unloaded.
  if (!file || slot >= static_cast<int>(records_.buffers.size()) || file->recordSize <= 0 ||
      records_.currentRecord < 1) {
    return;
  }
  const auto path = DataFilePath(*file);
  const auto chars = path ? DataFileChars(*path) : std::nullopt;
  if (!chars)
    return;
  std::string record;
  // A record beyond the file's whole records is a record of zeros, so that a
  // file that fell behind its item's other files catches up when saved.
  if (records_.currentRecord <= WholeRecords(*chars, file->recordSize)) {
    // With recordSize 10 and a 45-character file there are 2 whole records, so record 3 skips this
    // read and loads as 20 zeros.
    const auto text = ReadDataChars(*path, RecordOffset(file->recordSize, records_.currentRecord),
                                    2 * static_cast<std::size_t>(file->recordSize));
    if (!text)
      return;
    record = *text;
  }
  // FittedRecord pads a short read, so every loaded record buffer is exactly 2 * recordSize
  // characters.
  records_.buffers[slot] = FittedRecord(record, file->recordSize);
  records_.loaded[slot] = true;
}

bool RecordStore::SaveItemFiles() {
  bool saved = true;
  const int slots = SlotCount(tables_, records_.currentProgram);
  for (int slot = 0; slot < slots; ++slot) {
    const FileEntry* file = File(slot);
    if (!file)
      continue;
    switch (KindOf(*file)) {
      case FileKind::kBlock:
        // The save is called before the && so that every slot is attempted even after an earlier
        // one failed; the result is false if any failed.
        saved = SaveWholeFile(slot) && saved;
        break;
      case FileKind::kRecords:
        saved = SaveCurrentRecord(slot) && saved;
        break;
      case FileKind::kCatalogue:
      case FileKind::kNone:
        break;
    }
  }
  return saved;
}

bool RecordStore::Written(bool written, const platform::FileFailure& failure) {
  // Each failed write shows its own message, so one save can show several.
  if (!written)
    ShowSaveFailure(failure);
  return written;
}

bool RecordStore::SaveWholeFile(int slot) {
  // A slot whose file could not be read holds nothing of it: writing that
  // would replace the real data.
  const FileEntry* file = File(slot);
  if (!records_.IsLoaded(slot) || !file || slot >= static_cast<int>(records_.buffers.size()))
    return true;
  const auto path = DataFilePath(*file);
  platform::FileFailure failure;
  return Written(path && WriteDataChars(*path, 0, records_.buffers[slot], failure), failure);
}

bool RecordStore::SaveCurrentRecord(int slot) {
  const FileEntry* file = File(slot);
  if (!records_.IsLoaded(slot) || !file || slot >= static_cast<int>(records_.buffers.size()) ||
      file->recordSize <= 0 || records_.currentRecord < 1) {
    // A slot that is skipped counts as saved, not as a failure.
    return true;
  }
  const auto path = DataFilePath(*file);
  platform::FileFailure failure;
  return Written(
      path && WriteRecord(*path, file->recordSize, records_.currentRecord,
                          FittedRecord(records_.buffers[slot], file->recordSize), failure),
      failure);
}

void RecordStore::CountRecords(int slot) {
  // The count is reset first; a missing or unreadable file leaves it reset.
  records_.ResetRecordCount();
  const FileEntry* file = File(slot);
  if (!file)
    return;
  if (KindOf(*file) == FileKind::kCatalogue) {
    // The count is the "num" entry in the catalogue's section named after the file, rounded half
    // to even, so "12.5" gives 12. A result that is not finite or not positive leaves the count
    // reset, and a larger one is clamped to the int32_t range.
    const double count = tool::RoundHalfEven(tool::LeadingNumber(
        catalogue_.ini().Get(file->name, "num", catalogue_.profile().catalogueBase)));
    if (std::isfinite(count) && count > 0)
      records_.RaiseRecordCount(static_cast<int32_t>(
          std::fmin(count, static_cast<double>(std::numeric_limits<int32_t>::max()))));
    return;
  }
  const auto path = DataFilePath(*file);
  const auto chars = path ? DataFileChars(*path) : std::nullopt;
  // A slot with recordSize 0 counts no records, since WholeRecords returns 0.
  if (chars)
    records_.RaiseRecordCount(WholeRecords(*chars, file->recordSize));
}

std::optional<std::string> RecordStore::ReadRecord(const FileEntry& file, int32_t record) const {
  if (file.recordSize <= 0 || record < 1)
    return std::nullopt;
  const auto path = DataFilePath(file);
  const std::size_t chars = 2 * static_cast<std::size_t>(file.recordSize);
  auto text =
      path ? ReadDataChars(*path, RecordOffset(file.recordSize, record), chars) : std::nullopt;
  // A cut record at the end of the file gives nullopt rather than a partial text.
  if (!text || text->size() < chars)
    return std::nullopt;
  return text;
}

std::string RecordStore::GetRecordFieldText(int32_t record, int field) const {
  if (field < 0 || field >= static_cast<int>(tables_.fieldDefs.size()))
    return {};
  const FileEntry* file = File(tables_.fieldDefs[field].fileSlot);
  if (!file)
    return {};
  if (KindOf(*file) == FileKind::kCatalogue) {
    // Catalogue records are ini entries numbered from the record: record 3 reads "key3".
    return catalogue_.ini().Get(file->name, "key" + std::to_string(record),
                                catalogue_.profile().catalogueBase);
  }
  const auto text = ReadRecord(*file, record);
  return text ? codec_.DecodeField(field, *text) : std::string();
}

std::string RecordStore::GetRecordKeyText(int32_t record) const {
  // Without a key field the text is empty.
  const int key = FirstKeyField(tables_);
  return key < 0 ? std::string() : GetRecordFieldText(record, key);
}

void RecordStore::InitBlankRecord() {
  const int slots = SlotCount(tables_, records_.currentProgram);
  records_.buffers.assign(slots, std::string());
  records_.loaded.assign(slots, false);
  for (int slot = 0; slot < slots; ++slot) {
    const FileEntry* file = File(slot);
    if (!file || KindOf(*file) != FileKind::kRecords || file->recordSize <= 0)
      continue;
    const auto size = static_cast<std::size_t>(file->recordSize);
    // A record of exactly kBlankRecord's length takes that text as it is. Other sizes start as
    // zeros, and each X field of the slot that fits becomes "20" per byte. Position 4 with
    // byteLength 3 turns characters 8 to 13 into "202020".
    if (2 * size == kBlankRecord.size()) {
      records_.buffers[slot] = std::string(kBlankRecord);
      continue;
    }
    std::string blank(2 * size, '0');
    for (int field = 0; field < static_cast<int>(tables_.fieldDefs.size()); ++field) {
      const FieldDef& def = tables_.fieldDefs[field];
      const auto position = codec_.FieldBytePosition(field);
      if (def.fileSlot != slot || def.format != "X" || !position || def.byteLength <= 0 ||
          static_cast<std::size_t>(*position + def.byteLength) > size) {
        continue;
      }
      for (int byte = 0; byte < def.byteLength; ++byte)
        blank.replace(2 * static_cast<std::size_t>(*position + byte), 2, "20");
    }
    records_.buffers[slot] = std::move(blank);
  }
}

void RecordStore::ShowSaveFailure(const platform::FileFailure& failure) {
  // The body is catalogue message 0,5 followed by the failure's lines, shown with message 1,10 and
  // a single OK button.
  ui_.ShowMessage({catalogue_.GetMessage(0, 5) + tool::FailureLines(failure),
                   catalogue_.GetMessage(1, 10), tool::MessageButtons::kOk,
                   tool::MessageIcon::kNone});
}

}  // namespace vorlin
