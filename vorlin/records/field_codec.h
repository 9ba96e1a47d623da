#pragma once
// The field codec: between the input controls of the generated editors and
// the register records (hex record text) of the current item. For one field
// definition of the open screen it finds the field's bytes in its record,
// reads them with the register data library and turns them into the text a
// control shows, and turns a control's text or list choice back into bytes.
// Texts are code page 932.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tool_common/currency_format.h"
#include "tool_common/text_catalogue.h"
#include "vorlin/records/definition_tables.h"
#include "vorlin/records/field_control.h"
#include "vorlin/records/screen_stack.h"

namespace vorlin {

// Screens with a business rule of their own, and the fields it concerns.
inline constexpr std::string_view kDepartmentScreen = "Department Item";
inline constexpr int kDepartmentPriceField = 3;      // PC: a change marks the price changed
inline constexpr int kDepartmentPriceKindField = 6;  // DL: 0 becomes 2 and 1 becomes 3 then
inline constexpr std::string_view kTaxRateScreen = "RAMTAX Rate";
inline constexpr int kTaxRateField = 1;  // PD: sets or clears bit 0 of the record's first byte

class FieldCodec {
 public:
  FieldCodec(const DefinitionTables& tables, RecordState& records, const ScreenStack& screens,
             const tool::TextCatalogue& catalogue, const tool::CurrencyFormat& currency);

  // The field's first byte in its record: its byte offset plus the widths of
  // its file's blocks before its block. Nullopt when the field or its file is
  // unknown or the position does not fit 16 bits.
  std::optional<int> FieldBytePosition(int field) const;

  // The display text of a field in a record of its file (any record, not only
  // the one in the record buffers); an XE field shows the catalogue text of
  // the current record. Empty when the field does not lie within the record.
  std::string DecodeField(int field, std::string_view record) const;

  // Writes the value of text into the field's bytes of record (an empty text
  // is 0 in the numeric formats). B and XE fields are never written. False
  // when the text gives no value that the field can hold; the record is then
  // unchanged.
  bool EncodeField(std::string_view text, int field, std::string& record);

  // Writes a control's value into the current record of the field's file
  // slot. The key field is never written; a drop-down list without a choice
  // leaves the stored value, and so does a text box that still holds the
  // text ShowField gave it from these bytes (the business rules still apply
  // to it). False when the value could not be written.
  bool CommitField(const FieldControl& control, int field);

  // Whether the control's value differs from the stored field (never for the
  // key field).
  bool FieldChanged(const FieldControl& control, int field);

  // Shows the stored field in its control: a text box's text, or the
  // position of the stored value among a drop-down list's choice values (-1
  // when it has none); a drop-down list of another format lists the records
  // and shows the current one. A text box's text is kept as the box gives
  // it back, with the bytes it came from.
  void ShowField(FieldControl& control, int field);

  // The width of the field's text in bytes of code page 932.
  int FieldDisplayWidth(int field) const;

  // The caption of a drop-down entry with that value, "NULL" when none has it.
  std::string ChoiceCaption(int field, int32_t value) const;

  // True while ShowField fills a control: the editors ignore list clicks then.
  bool showingField() const { return showingField_; }
  // Set when the "Department Item" price was changed; the next commit of its
  // price kind consumes it, and loading a record clears it.
  bool deptPriceChanged() const { return deptPriceChanged_; }
  void ClearDeptPriceChanged() { deptPriceChanged_ = false; }

 private:
  const FieldDef* Field(int field) const;
  // The record buffer of the field's file slot, null when it has none.
  std::string* SlotRecord(int field);
  // The position of a field that lies wholly within record.
  std::optional<int> PositionWithin(int field, std::string_view record) const;
  // Writes a control's value into record; mapKind applies the price-kind rule.
  bool WriteControlValue(const FieldControl& control, int field, std::string& record, bool mapKind);
  bool WriteChoice(int field, int value, std::string& record) const;
  // The field's bytes in record as hex text; nullopt when it does not lie
  // within the record.
  std::optional<std::string> FieldHex(int field, std::string_view record) const;
  // Whether a text box still holds what ShowField gave it from the field's
  // bytes in record: the user has not changed it.
  bool Unedited(const FieldControl& control, int field, std::string_view record) const;
  // An unedited field (Unedited true) keeps its bytes in record; the screen's
  // business rules still see its stored value.
  bool KeepUnedited(int field, std::string& record);
  bool IsScreen(std::string_view screen) const { return screens_.currentScreen == screen; }

  const DefinitionTables& tables_;
  RecordState& records_;
  const ScreenStack& screens_;
  const tool::TextCatalogue& catalogue_;
  const tool::CurrencyFormat& currency_;
  bool showingField_ = false;
  bool deptPriceChanged_ = false;

  // What ShowField put into a text box. Its text is not always the field's
  // display text: a box cannot hold a code that code page 932 lacks, and
  // some register codes read back as others. An unedited box therefore
  // leaves its field's bytes as they are.
  struct ShownText {
    std::string format;
    std::string hex;   // the field's bytes it came from
    std::string text;  // as the box gave it back
  };
  std::vector<std::optional<ShownText>> shown_;  // by field index
};

// The control kinds: a drop-down list, and the text boxes.
bool IsListKind(std::string_view kind);
bool IsTextKind(std::string_view kind);

}  // namespace vorlin
