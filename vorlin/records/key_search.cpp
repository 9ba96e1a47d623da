/*
 * Locates records of the current item's data files by the value of a key field, and inserts new
 * records in key order. Every lookup reads the whole data file and decodes the key field of each
 * 1-based record through the field codec. It compares that key as text (format X) or as a whole
 * number from KeyNumber. InsertNewRecord builds the new key record, asks FindInsertPosition for
 * its place and hands it to InsertIntoItemFiles. That adds a record at the place in every record
 * file of the item and replaces the files together, restoring those already written when one
 * replacement fails.
 */
#include "vorlin/records/key_search.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "fieldkit/fieldkit.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tool_common/leading_number.h"
#include "vorlin/records/current_item.h"
#include "vorlin/records/field_value.h"
#include "vorlin/records/record_file.h"

namespace vorlin {

std::optional<int32_t> KeyNumber(std::string_view text, const tool::CurrencyFormat& currency) {
  const auto number = currency.Parse(text);
  if (!number)
    return std::nullopt;
  // Rounded half to even, so 12.5 is 12 and 13.5 is 14; a value outside the int32 range, or no
  // number at all, gives nullopt.
  const double rounded = tool::RoundHalfEven(number->Value());
  if (!std::isfinite(rounded) || rounded < -2147483648.0 || rounded > 2147483647.0)
    return std::nullopt;
  return static_cast<int32_t>(rounded);
}

KeySearch::KeySearch(RecordStore& store, FieldCodec& codec, const DefinitionTables& tables,
                     RecordState& records, const tool::TextCatalogue& catalogue,
                     const tool::CurrencyFormat& currency)
    : store_(store),
      codec_(codec),
      tables_(tables),
      records_(records),
      catalogue_(catalogue),
      currency_(currency) {}

int32_t KeySearch::Find(std::string_view key, int field, Search search) const {
  if (field < 0 || field >= static_cast<int>(tables_.fieldDefs.size()))
    return -1;
  const FieldDef& def = tables_.fieldDefs[field];
  const FileEntry* file = SlotFile(tables_, records_.currentProgram, def.fileSlot);
  if (!file)
    return -1;
  // Catalogue files keep their keys in the catalogue and are looked up for equality, whatever the
  // search kind.
  if (KindOf(*file) == FileKind::kCatalogue)
    return FindIniRecordByKey(key, field);
  if (records_.count <= 0 || file->recordSize <= 0)
    return -1;
  const auto path = store_.DataFilePath(*file);
  const auto content = path ? platform::ReadWholeFile(*path) : std::nullopt;
  if (!content)
    return -1;
  // Only whole records that records_.count also covers are searched.
  const int32_t count = std::min(records_.count, WholeRecords(content->size(), file->recordSize));
  if (count <= 0)
    return -1;

  // Format X keys compare as text. All other formats need a key text that reads as a number, else
  // no record is found.
  const bool textKey = def.format == "X";
  std::optional<int32_t> wanted;
  if (!textKey) {
    wanted = KeyNumber(key, currency_);
    if (!wanted)
      return -1;
  }
  const std::size_t chars = 2 * static_cast<std::size_t>(file->recordSize);
  // How a record's key stands to the one searched; a text key is only ever
  // equal or not (kLess). kFailed: the record has no key, or no number.
  enum class Order { kFailed, kLess, kEqual, kGreater };
  auto compare = [&](int32_t record) {
    const std::string text = codec_.DecodeField(
        field, std::string_view(*content).substr(RecordOffset(file->recordSize, record), chars));
    if (text.empty())
      return Order::kFailed;
    if (textKey)
      return text == key ? Order::kEqual : Order::kLess;
    const auto number = KeyNumber(text, currency_);
    if (!number)
      return Order::kFailed;
    return *number < *wanted ? Order::kLess : *number == *wanted ? Order::kEqual : Order::kGreater;
  };

  // Records are taken to be in ascending key order. With numeric keys 10, 20, 30: kEqual for 25
  // stops at 30 with -1. kAtOrAbove gives record 3 for 25 and also for 35. kAtOrBelow gives record
  // 2 for 25 and record 1 for 5. A record whose key cannot be read ends any search with -1.
  switch (search) {
    case Search::kEqual:
      for (int32_t record = 1; record <= count; ++record) {
        const Order order = compare(record);
        if (order == Order::kFailed)
          return -1;
        if (order == Order::kEqual)
          return record;
        if (order == Order::kGreater)
          return -1;  // sorted: the key cannot come later
      }
      return -1;
    case Search::kAtOrAbove:
      for (int32_t record = 1; record <= count; ++record) {
        const Order order = compare(record);
        if (order == Order::kFailed)
          return -1;
        if (order == Order::kEqual || order == Order::kGreater)
          return record;
      }
      return count;
    case Search::kAtOrBelow:
      for (int32_t record = count; record >= 1; --record) {
        const Order order = compare(record);
        if (order == Order::kFailed)
          return -1;
        // A text key has no order, so only an equal one matches when searching downwards.
        if (order == Order::kEqual || (!textKey && order == Order::kLess))
          return record;
      }
      return 1;
  }
  return -1;
}

int32_t KeySearch::FindRecordByKey(std::string_view key, int field) const {
  return Find(key, field, Search::kEqual);
}

int32_t KeySearch::FindRecordAtOrAbove(std::string_view key, int field) const {
  return Find(key, field, Search::kAtOrAbove);
}

int32_t KeySearch::FindRecordAtOrBelow(std::string_view key, int field) const {
  return Find(key, field, Search::kAtOrBelow);
}

int32_t KeySearch::FindIniRecordByKey(std::string_view key, int field) const {
  if (field < 0 || field >= static_cast<int>(tables_.fieldDefs.size()))
    return -1;
  const FileEntry* file =
      SlotFile(tables_, records_.currentProgram, tables_.fieldDefs[field].fileSlot);
  if (!file)
    return -1;
  // Reads the entries "key<n>" of the file's section from records_.count down to 1. An empty entry
  // ends the search with -1, while 0 means every entry was read without a match.
  for (int32_t record = records_.count; record >= 1; --record) {
    const std::string text = catalogue_.ini().Get(file->name, "key" + std::to_string(record),
                                                  catalogue_.profile().catalogueBase);
    if (text.empty())
      return -1;
    if (text == key)
      return record;
  }
  return 0;
}

int32_t KeySearch::FindInsertPosition(std::string_view key, int field) const {
  if (field < 0 || field >= static_cast<int>(tables_.fieldDefs.size()))
    return -1;
  const FileEntry* file =
      SlotFile(tables_, records_.currentProgram, tables_.fieldDefs[field].fileSlot);
  if (!file || KindOf(*file) == FileKind::kCatalogue || file->recordSize <= 0)
    return -1;
  const auto wanted = KeyNumber(key, currency_);
  const auto path = store_.DataFilePath(*file);
  const auto content = path ? platform::ReadWholeFile(*path) : std::nullopt;
  if (!wanted || !content)
    return -1;
  // A negative count is treated as 0, so an empty file gives position 1.
  const int32_t count =
      std::min(std::max(records_.count, 0), WholeRecords(content->size(), file->recordSize));
  const std::size_t chars = 2 * static_cast<std::size_t>(file->recordSize);
  for (int32_t record = 1; record <= count; ++record) {
    const std::string text = codec_.DecodeField(
        field, std::string_view(*content).substr(RecordOffset(file->recordSize, record), chars));
    const auto number = text.empty() ? std::nullopt : KeyNumber(text, currency_);
    if (!number)
      return -1;
    // The first key strictly greater marks the place: with keys 10, 20, 20, 30, key 20 goes at 4
    // and key 40 at 5.
    if (*number > *wanted)
      return record;  // records with an equal key stay before the new one
  }
  return count + 1;
}

InsertResult KeySearch::InsertNewRecord(double code) {
  const int key = FirstKeyField(tables_);
  if (key < 0)
    return InsertResult::kNoKeyField;
  const FieldDef& def = tables_.fieldDefs[key];
  const FileEntry* file = SlotFile(tables_, records_.currentProgram, def.fileSlot);
  if (!file || KindOf(*file) != FileKind::kRecords || file->recordSize <= 0)
    return InsertResult::kNoPosition;

  const double rounded = tool::RoundHalfEven(code);
  // The code is checked as an unsigned packed number of the key's width, whatever the key's
  // format: a 2-byte key takes 0 to 9999.
  if (!std::isfinite(rounded) || rounded < 0 ||
      rounded > static_cast<double>(LargestStoredValue("P", def.byteLength))) {
    return InsertResult::kCodeDoesNotFit;
  }
  const auto value = static_cast<int32_t>(rounded);
  const auto position = codec_.FieldBytePosition(key);
  // The key field must lie wholly within the record.
  if (!position || *position + def.byteLength > file->recordSize)
    return InsertResult::kNoPosition;

  // The new record: the shown one under the new code. The shown record's
  // buffer keeps its own key until the insertion has succeeded.
  const int slot = def.fileSlot;
  std::string keyRecord = FittedRecord(
      slot < static_cast<int>(records_.buffers.size()) ? records_.buffers[slot] : std::string(),
      file->recordSize);
  // Only the key bytes change; the rest of the shown record is copied into the new one.
  SetPackData(keyRecord.data(), *position, def.byteLength, value);

  // The key slot is recounted before FindInsertPosition, whose scan is bounded by records_.count.
  store_.CountRecords(slot);
  const int32_t insertAt = FindInsertPosition(std::to_string(value), key);
  if (insertAt < 0)
    return InsertResult::kNoPosition;
  platform::FileFailure failure;
  if (!InsertIntoItemFiles(insertAt, slot, keyRecord, failure)) {
    store_.ShowSaveFailure(failure);
    return InsertResult::kWriteFailed;
  }
  store_.CountRecords(slot);
  records_.currentRecord = insertAt;
  return InsertResult::kInserted;
}

bool KeySearch::InsertIntoItemFiles(int32_t position, int keySlot, const std::string& keyRecord,
                                    platform::FileFailure& failure) {
  struct Rewrite {
    int slot;
    std::filesystem::path path;
    std::string original;
    std::string updated;
    std::string record;
  };
  // All new contents are built in memory before any file is replaced. A missing key file fails at
  // once, and a missing file of another slot is skipped.
  std::vector<Rewrite> rewrites;
  const int slots = SlotCount(tables_, records_.currentProgram);
  for (int slot = 0; slot < slots; ++slot) {
    const FileEntry* file = SlotFile(tables_, records_.currentProgram, slot);
    if (!file || KindOf(*file) != FileKind::kRecords || file->recordSize <= 0)
      continue;
    const auto path = store_.DataFilePath(*file);
    auto content = path ? platform::ReadWholeFile(*path) : std::nullopt;
    if (!content) {
      if (slot == keySlot) {
        if (path)
          failure = platform::FailureAt(platform::ResolveCase(*path));
        return false;
      }
      continue;  // no data file to keep in step
    }
    std::string record =
        slot == keySlot
            ? keyRecord
            : FittedRecord(slot < static_cast<int>(records_.buffers.size()) ? records_.buffers[slot]
                                                                            : std::string(),
                           file->recordSize);
    const uint64_t chars = 2 * static_cast<uint64_t>(file->recordSize);
    const uint64_t wholeChars = WholeRecords(content->size(), file->recordSize) * chars;
    // Each record takes 2 hex characters per byte, and record n starts at (n - 1) times that.
    const uint64_t at = static_cast<uint64_t>(position - 1) * chars;
    std::string updated;
    // With 4-byte records (8 characters), position 3 starts at 16, so a file holding one whole
    // record gets 8 '0' characters first. Characters after the last whole record stay at the end.
    if (at <= wholeChars) {
      updated = content->substr(0, at) + record + content->substr(at);
    } else {
      // A file that fell behind the key file gets records of zeros up to the place.
      updated = content->substr(0, wholeChars) + std::string(at - wholeChars, '0') + record +
                content->substr(wholeChars);
    }
    rewrites.push_back({slot, *path, std::move(*content), std::move(updated), std::move(record)});
  }

  for (std::size_t i = 0; i < rewrites.size(); ++i) {
    // On a failed replacement, the files already replaced get their old contents back, and failure
    // describes the one that failed.
    if (!platform::ReplaceFileAtomically(rewrites[i].path, rewrites[i].updated, failure)) {
      for (std::size_t j = 0; j < i; ++j)
        platform::ReplaceFileAtomically(rewrites[j].path, rewrites[j].original);
      return false;
    }
  }
  // Only after every file is replaced do the buffers take the inserted records and count as
  // loaded. Slots without a rewrite keep what they held.
  records_.buffers.resize(slots);
  records_.loaded.resize(slots, false);
  for (Rewrite& rewrite : rewrites) {
    records_.buffers[rewrite.slot] = std::move(rewrite.record);
    records_.loaded[rewrite.slot] = true;
  }
  return true;
}

}  // namespace vorlin
