#pragma once
// The record store: the data of the item the user is editing. For every
// register file of the current item it keeps the one record being edited (or,
// for a file that is one block, the whole block) in the record buffers, reads
// the files' layout headers, loads and saves the current record, counts
// records and reads one field of any record. Files of the type "INIFILE" keep
// their records in the text catalogue.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/file_failure.h"
#include "tool_common/text_catalogue.h"
#include "tool_common/ui_services.h"
#include "vorlin/records/definition_tables.h"
#include "vorlin/records/field_codec.h"

namespace vorlin {

// The starting record of a new record in a file of 23 bytes that has none.
inline constexpr std::string_view kBlankRecord = "0000010100000020202020202020202020202020202020";

class RecordStore {
 public:
  RecordStore(std::filesystem::path dataDir, DefinitionTables& tables, RecordState& records,
              FieldCodec& codec, const tool::TextCatalogue& catalogue, tool::UiServices& ui);

  // Fills the header fields of every non-catalogue file of the current item
  // from its ".opt" (when it exists) or ".fds". A header that cannot be read
  // or trusted leaves its file with zero fields (no records), and the other
  // files are still read.
  void ReadFileHeaders();

  // Rebuilds the record buffers: record CurrentRecord of every record file,
  // the whole of every block file. A slot whose file cannot be read stays
  // empty and is not saved. Loading a record clears the department price mark.
  void LoadItemFiles();
  void LoadWholeFile(int slot);
  void LoadCurrentRecord(int slot);

  // Saves every loaded slot; a slot that fails shows the save warning and the
  // others are still saved. False when any slot failed.
  bool SaveItemFiles();
  // Writes the block over the start of the ".dat" (which is never shortened).
  bool SaveWholeFile(int slot);
  // Writes the record as record CurrentRecord of the ".dat".
  bool SaveCurrentRecord(int slot);

  // RecordCount := the number of records of the slot's file: whole records
  // of its ".dat", or the catalogue's "num". 0 when the file is missing or
  // its record size is 0.
  void CountRecords(int slot);

  // The display text of a field in record number record of its file, without
  // touching the record buffers; empty when the record cannot be read.
  std::string GetRecordFieldText(int32_t record, int field) const;
  // The same for the first key field; empty without one.
  std::string GetRecordKeyText(int32_t record) const;

  // The record buffers become a blank record in every record file of the
  // current item, of that file's record size (other slots stay empty): the
  // start of a record created in a file without records. A file of 23 bytes
  // takes kBlankRecord; any other takes zero bytes with register blanks in the
  // text (X) fields that the screen places in it. Nothing is saved unless a
  // record is inserted from it.
  void InitBlankRecord();

  // The ".dat" of a file; nullopt for a name that is not valid code page 932.
  std::optional<std::filesystem::path> DataFilePath(const FileEntry& file) const;

  // The warning of a failed save: "Warning Message" mes5 titled by "Warning
  // Title" mes10, OK button, no icon; below mes5 the file and why, where
  // known.
  void ShowSaveFailure(const platform::FileFailure& failure = {});

 private:
  const FileEntry* File(int slot) const;
  // Record number record of a record file, nullopt when it cannot be read.
  std::optional<std::string> ReadRecord(const FileEntry& file, int32_t record) const;
  // Shows the save warning, with the failure, when a write failed; returns
  // written.
  bool Written(bool written, const platform::FileFailure& failure);

  std::filesystem::path dataDir_;
  DefinitionTables& tables_;
  RecordState& records_;
  FieldCodec& codec_;
  const tool::TextCatalogue& catalogue_;
  tool::UiServices& ui_;
};

}  // namespace vorlin
