#pragma once
// Key search and record insertion. The records of a record file stand in
// ascending order of their key (the record's code): the searches find records
// by key, and a new record is inserted at its key's place in every record file
// of the item, so that the item's files stay in step record by record.

#include <cstdint>
#include <optional>
#include <string_view>

#include "tool_common/currency_format.h"
#include "tool_common/text_catalogue.h"
#include "vorlin/records/definition_tables.h"
#include "vorlin/records/field_codec.h"
#include "vorlin/records/record_store.h"

namespace vorlin {

enum class InsertResult {
  kInserted,        // CurrentRecord is the new record
  kNoKeyField,      // the screen has no key field
  kCodeDoesNotFit,  // the code is negative or longer than the key field holds
  kNoPosition,      // the key file cannot be searched (missing, unreadable, a bad key)
  kWriteFailed,     // a data file could not be written; every file is as it was
};

// A key text as a 32-bit integer: the number it reads as under the regional
// conventions, the nearest integer, halves to the even one; nullopt for a
// text that is no number or does not fit.
std::optional<int32_t> KeyNumber(std::string_view text, const tool::CurrencyFormat& currency);

class KeySearch {
 public:
  KeySearch(RecordStore& store, FieldCodec& codec, const DefinitionTables& tables,
            RecordState& records, const tool::TextCatalogue& catalogue,
            const tool::CurrencyFormat& currency);

  // The searches take the key field's index and rely on RecordCount being
  // the key file's record count. -1 for no records and for any failure (a
  // key that is not a number, a missing data file, a record without a key).
  // A key of format X is only ever equal or not; other keys compare as
  // numbers. A catalogue file is searched by FindIniRecordByKey.

  // The record whose key equals key; -1 when none does.
  int32_t FindRecordByKey(std::string_view key, int field) const;
  // The first record whose key is at least key; the last record when none is.
  int32_t FindRecordAtOrAbove(std::string_view key, int field) const;
  // The last record whose key is at most key; 1 when none is.
  int32_t FindRecordAtOrBelow(std::string_view key, int field) const;
  // A catalogue file: the highest record whose text equals key, 0 when none
  // does, -1 when a text is missing on the way down.
  int32_t FindIniRecordByKey(std::string_view key, int field) const;

  // The number the new record of that key is to take: the first record with a
  // larger key, or one past the last; -1 on failure.
  int32_t FindInsertPosition(std::string_view key, int field) const;

  // Inserts a record with the code as its key: a copy of the shown record in
  // each record file of the item (a record of zeros for a slot without one),
  // fitted to the file's record size, with the code written into the key
  // field. Each data file is replaced whole, so it holds either its old or its
  // new records; when one cannot be written the files already written are
  // restored and the save warning is shown, with the file and why. On success RecordCount counts
  // the new record and CurrentRecord is its number.
  InsertResult InsertNewRecord(double code);

 private:
  enum class Search { kEqual, kAtOrAbove, kAtOrBelow };
  int32_t Find(std::string_view key, int field, Search search) const;
  // false when a file could not be read or written, failure then naming it.
  bool InsertIntoItemFiles(int32_t position, int keySlot, const std::string& keyRecord,
                           platform::FileFailure& failure);

  RecordStore& store_;
  FieldCodec& codec_;
  const DefinitionTables& tables_;
  RecordState& records_;
  const tool::TextCatalogue& catalogue_;
  const tool::CurrencyFormat& currency_;
};

}  // namespace vorlin
