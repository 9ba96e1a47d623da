/*
 * Converts between a record buffer held as hex text, two characters per byte, and the text an
 * editor control shows. FieldBytePosition and PositionWithin locate a field's bytes, and
 * DecodeField and EncodeField translate them per format. ShowField fills a control and records in
 * shown_ the format, bytes and text it showed. CommitField writes back through WriteControlValue,
 * which keeps an unedited field's bytes exact, while FieldChanged makes the same write on a copy
 * and compares. EncodeField sets deptPriceChanged_ for a changed department price, and a later
 * commit of the price kind field consumes it, so the price must be committed first.
 */
#include "vorlin/records/field_codec.h"

#include <algorithm>
#include <vector>

#include "fieldkit/fieldkit.h"
#include "platform/cp932.h"
#include "vorlin/records/current_item.h"
#include "vorlin/records/field_value.h"

namespace vorlin {
namespace {

constexpr int32_t kEditingTable = 0;
constexpr int kLargestPosition = 32767;

// v divided by 10 to the power decimals, with exactly that many decimals and
// at least one integer digit.
std::string DecimalText(int64_t value, int decimals) {
  // Zero-pads so that a digit precedes the point: 5 with decimals 2 becomes "005", then "0.05",
  // and -1234 becomes "-12.34". A negative decimals count shows no point.
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  const auto shown = static_cast<std::size_t>(std::max(decimals, 0));
  if (digits.size() < shown + 1)
    digits.insert(0, shown + 1 - digits.size(), '0');
  if (shown > 0)
    digits.insert(digits.size() - shown, 1, '.');
  return negative ? "-" + digits : digits;
}

// Register codes of a text, cut at a character boundary so that they fill at
// most byteLength bytes.
std::string RegisterCodes(std::string_view text, int byteLength) {
  const auto limit = static_cast<std::size_t>(byteLength);
  // The text is cut to byteLength bytes at a character boundary. While its register codes exceed 2
  // * byteLength hex characters, one more byte is cut, again at a boundary, until they fit or the
  // text is empty.
  std::string cut(platform::CutCp932(text, limit));
  while (true) {
    std::vector<char> hex(2 * cut.size() + 1, '\0');
    XchgStrPCtoECR(cut.c_str(), hex.data(), kEditingTable);
    std::string codes(hex.data());
    if (codes.size() <= 2 * limit || cut.empty())
      return codes;
    cut = std::string(platform::CutCp932(cut, cut.size() - 1));
  }
}

}  // namespace

bool IsListKind(std::string_view kind) {
  return kind == "DL";
}

// Only these text kinds and the list kind are filled by ShowField and written by
// WriteControlValue; a control of any other kind is left alone by both.
bool IsTextKind(std::string_view kind) {
  return kind == "TB" || kind == "eText" || kind == "TN" || kind == "TS";
}

FieldCodec::FieldCodec(const DefinitionTables& tables, RecordState& records,
                       const ScreenStack& screens, const tool::TextCatalogue& catalogue,
                       const tool::CurrencyFormat& currency)
    : tables_(tables),
      records_(records),
      screens_(screens),
      catalogue_(catalogue),
      currency_(currency) {}

const FieldDef* FieldCodec::Field(int field) const {
  if (field < 0 || field >= static_cast<int>(tables_.fieldDefs.size()))
    return nullptr;
  return &tables_.fieldDefs[field];
}

std::optional<int> FieldCodec::FieldBytePosition(int field) const {
  const FieldDef* def = Field(field);
  if (!def)
    return std::nullopt;
  const FileEntry* file = SlotFile(tables_, records_.currentProgram, def->fileSlot);
  if (!file)
    return std::nullopt;
  // The position is byteOffset plus the widths of every block before fieldNo, taken from the
  // slot's file: fieldNo 2 with widths 10 and 6 and offset 3 gives 19. fieldNo is clamped to
  // 0..16, so the loop stays inside the width table.
  int position = def->byteOffset;
  const int blocks = std::clamp(def->fieldNo, 0, kFieldBlocks);
  for (int b = 0; b < blocks; ++b)
    position += file->fieldWidths[b];
  if (position < 0 || position > kLargestPosition)
    return std::nullopt;
  return position;
}

std::optional<int> FieldCodec::PositionWithin(int field, std::string_view record) const {
  const FieldDef* def = Field(field);
  const auto position = FieldBytePosition(field);
  if (!def || !position)
    return std::nullopt;
  // A bit field takes one byte; every other field its byte length.
  const int bytes = def->format == "B" ? 1 : def->byteLength;
  // The byte counts are doubled because the record is hex text: position 19 with length 4 needs at
  // least 46 characters. A non-bit field of length 0 or less has no place.
  if (bytes < 1 ||
      2 * (static_cast<std::size_t>(*position) + static_cast<std::size_t>(bytes)) > record.size())
    return std::nullopt;
  return position;
}

std::string FieldCodec::DecodeField(int field, std::string_view record) const {
  const FieldDef* def = Field(field);
  if (!def)
    return {};
  // XE values are not stored in the record; they are read through the catalogue by the slot file's
  // name and the key "key" plus the current record number.
  if (def->format == "XE") {
    const FileEntry* file = SlotFile(tables_, records_.currentProgram, def->fileSlot);
    if (!file)
      return {};
    return catalogue_.ini().Get(file->name, "key" + std::to_string(records_.currentRecord),
                                catalogue_.profile().catalogueBase);
  }
  const auto position = PositionWithin(field, record);
  if (!position)
    return {};
  // A copy, because the fieldkit readers take a null-terminated string and a string_view need not
  // be one.
  const std::string text(record);
  const int n = def->byteLength;
  if (def->format == "B")
    return ChoiceCaption(field, GetBinData(text.c_str(), *position, def->bitList.c_str()));
  if (def->format == "P")
    return std::to_string(GetPackData(text.c_str(), *position, n));
  if (def->format == "PS")
    return std::to_string(GetPSignData(text.c_str(), *position, n));
  if (def->format == "PC")
    return currency_.Format(GetPackData(text.c_str(), *position, n));
  if (def->format == "PSC")
    return currency_.Format(GetPSignData(text.c_str(), *position, n));
  if (def->format == "PD")
    return DecimalText(GetPackData(text.c_str(), *position, n), def->decimals);
  if (def->format == "PSD")
    return DecimalText(GetPSignData(text.c_str(), *position, n), def->decimals);
  // The n bytes are read as 2n hex characters and converted from register codes to PC text; each
  // buffer leaves room for a terminating zero.
  if (def->format == "X") {
    std::vector<char> hex(2 * static_cast<std::size_t>(n) + 1, '\0');
    GetTextData(text.c_str(), *position, n, hex.data());
    std::vector<char> pc(static_cast<std::size_t>(n) + 1, '\0');
    XchgStrECRtoPC(hex.data(), pc.data(), kEditingTable);
    return std::string(pc.data());
  }
  return {};
}

bool FieldCodec::EncodeField(std::string_view text, int field, std::string& record) {
  const FieldDef* def = Field(field);
  if (!def)
    return false;
  if (def->format != "X" && !IsNumericFormat(def->format))
    return true;  // B, XE and unknown formats store nothing
  const auto position = PositionWithin(field, record);
  if (!position)
    return false;
  const int n = def->byteLength;

  if (def->format == "X") {
    SetTextData(record.data(), *position, n, RegisterCodes(text, n).c_str());
    return true;
  }

  // A text that StoredValueOf cannot convert fails the write and leaves the record untouched.
  const StoredValue stored = StoredValueOf(*def, text, currency_);
  if (!stored.ok())
    return false;
  const auto value = static_cast<int32_t>(stored.value);
  // The comparison runs before the write below, so the flag marks a price that differs from the
  // stored one.
  if (def->format == "PC" && field == kDepartmentPriceField && IsScreen(kDepartmentScreen) &&
      GetPackData(record.c_str(), *position, n) != value) {
    deptPriceChanged_ = true;
  }
  // On the tax rate screen, besides the rate itself, SetBinData writes 1 for a nonzero rate or 0
  // for a zero rate at position 0 with bit list "0".
  if (def->format == "PD" && field == kTaxRateField && IsScreen(kTaxRateScreen))
    SetBinData(record.data(), 0, "0", value != 0 ? 1 : 0);
  if (IsSignedFormat(def->format))
    SetPSignData(record.data(), *position, n, value);
  else
    SetPackData(record.data(), *position, n, value);
  return true;
}

std::string* FieldCodec::SlotRecord(int field) {
  const FieldDef* def = Field(field);
  if (!def || def->fileSlot < 0 || def->fileSlot >= static_cast<int>(records_.buffers.size()))
    return nullptr;
  return &records_.buffers[def->fileSlot];
}

bool FieldCodec::WriteChoice(int field, int value, std::string& record) const {
  const auto position = PositionWithin(field, record);
  if (!position)
    return false;
  SetBinData(record.data(), *position, Field(field)->bitList.c_str(), value);
  return true;
}

bool FieldCodec::WriteControlValue(const FieldControl& control, int field, std::string& record,
                                   bool mapKind) {
  // Dereferences without a check, so the field must exist; CommitField and FieldChanged verify
  // that first.
  const FieldDef& def = *Field(field);
  if (IsListKind(def.controlKind)) {
    const int index = control.ListIndex();
    if (index < 0 || index >= static_cast<int>(def.choiceValues.size()))
      return true;  // nothing chosen: the stored value stays
    int value = def.choiceValues[index];
    // Only a commit maps the kind: after a changed department price, a chosen value of 0 or 1 is
    // stored as 2 or 3. Any chosen value on that field clears the flag, mapped or not.
    if (mapKind && field == kDepartmentPriceKindField && IsScreen(kDepartmentScreen) &&
        deptPriceChanged_) {
      if (value == 0 || value == 1)
        value += 2;
      deptPriceChanged_ = false;
    }
    return WriteChoice(field, value, record);
  }
  if (IsTextKind(def.controlKind)) {
    // An unedited text is not re-encoded from its displayed form, so a rounded or cut text cannot
    // change the stored bytes just by being shown.
    if (Unedited(control, field, record))
      return KeepUnedited(field, record);
    return EncodeField(control.Text(), field, record);
  }
  return true;
}

bool FieldCodec::KeepUnedited(int field, std::string& record) {
  // Unedited found the field within the record, holding the bytes shown.
  const std::string& hex = shown_[field]->hex;
  const std::size_t at = 2 * static_cast<std::size_t>(*PositionWithin(field, record));
  // Re-encoding the stored value still performs EncodeField's side writes, such as the tax rate
  // bit. The replace then puts back the exact bytes shown, undoing whatever the round trip changed
  // in the field.
  EncodeField(DecodeField(field, record), field, record);
  record.replace(at, hex.size(), hex);
  return true;
}

std::optional<std::string> FieldCodec::FieldHex(int field, std::string_view record) const {
  const FieldDef* def = Field(field);
  const auto position = PositionWithin(field, record);
  if (!def || !position)
    return std::nullopt;
  const std::size_t bytes = def->format == "B" ? 1 : static_cast<std::size_t>(def->byteLength);
  return std::string(record.substr(2 * static_cast<std::size_t>(*position), 2 * bytes));
}

bool FieldCodec::Unedited(const FieldControl& control, int field, std::string_view record) const {
  // True only when the control still holds the text ShowField put there and both the field's bytes
  // and its format are unchanged since; any difference counts as an edit.
  if (field < 0 || field >= static_cast<int>(shown_.size()) || !shown_[field])
    return false;
  const ShownText& shown = *shown_[field];
  return shown.format == Field(field)->format && shown.hex == FieldHex(field, record) &&
         shown.text == control.Text();
}

bool FieldCodec::CommitField(const FieldControl& control, int field) {
  const FieldDef* def = Field(field);
  // Key fields are never written from a control and count as committed.
  if (!def || def->keyFlag != 0)
    return true;
  std::string* record = SlotRecord(field);
  if (!record)
    return false;
  return WriteControlValue(control, field, *record, true);
}

bool FieldCodec::FieldChanged(const FieldControl& control, int field) {
  const FieldDef* def = Field(field);
  if (!def || def->keyFlag != 0)
    return false;
  const std::string* record = SlotRecord(field);
  if (!record)
    return false;
  // The write goes to a copy with mapKind false, so the buffer stays as it is and the kind mapping
  // does not consume the department price flag.
  std::string copy = *record;
  WriteControlValue(control, field, copy, false);
  return copy != *record;
}

void FieldCodec::ShowField(FieldControl& control, int field) {
  const FieldDef* def = Field(field);
  if (!def)
    return;
  // Keeps showingField_ true while the control is filled and clears it on every way out,
  // exceptions included.
  struct Showing {
    bool& flag;
    explicit Showing(bool& f) : flag(f) { flag = true; }
    ~Showing() { flag = false; }
  } showing(showingField_);

  // With no buffer, the empty record makes every position lookup fail, so no field bytes are found
  // and a list shows no choice.
  static const std::string kNoRecord;
  const std::string* buffer = SlotRecord(field);
  const std::string& record = buffer ? *buffer : kNoRecord;
  if (IsListKind(def->controlKind)) {
    int index = -1;
    if (def->format == "B") {
      if (const auto position = PositionWithin(field, record)) {
        const int32_t value = GetBinData(record.c_str(), *position, def->bitList.c_str());
        const auto found = std::find(def->choiceValues.begin(), def->choiceValues.end(), value);
        if (found != def->choiceValues.end())
          index = static_cast<int>(found - def->choiceValues.begin());
      }
    } else {
      // A list that is not a bit field selects the current record: record 1 is entry 0.
      index = records_.currentRecord - 1;
    }
    control.SetListIndex(index >= 0 && index < control.ListCount() ? index : -1);
  } else if (IsTextKind(def->controlKind)) {
    control.SetText(DecodeField(field, record));
    if (static_cast<int>(shown_.size()) <= field)
      shown_.resize(field + 1);
    // The old entry is dropped first, so a field whose bytes cannot be found has no shown text and
    // always counts as edited. The text is read back from the control, so Unedited compares
    // against the control's own form of it.
    shown_[field].reset();
    if (auto hex = FieldHex(field, record))
      shown_[field] = ShownText{def->format, std::move(*hex), control.Text()};
  }
}

int FieldCodec::FieldDisplayWidth(int field) const {
  const FieldDef* def = Field(field);
  if (!def)
    return 0;
  // Width in characters: the currency formats measure 2n nines as formatted, and PSC adds one for
  // the sign.
  const int n = std::max(def->byteLength, 0);
  if (IsCurrencyFormat(def->format)) {
    const std::string largest = currency_.FormatDigits(std::string(2 * n, '9'), false);
    return static_cast<int>(largest.size()) + (def->format == "PSC" ? 1 : 0);
  }
  if (IsDecimalFormat(def->format)) {
    // The digits, at least one before the decimal point, the point and the sign.
    const int digits = 2 * n - (def->format == "PSD" ? 1 : 0);
    const int decimals = std::max(def->decimals, 0);
    const int shown = std::max(digits - decimals, 1) + (decimals > 0 ? decimals + 1 : 0) +
                      (def->format == "PSD" ? 1 : 0);
    return std::max(shown, def->format == "PD" ? 2 * n + 1 : 2 * n);
  }
  // X shows one character per byte; every other format two per byte, so a B field of length 0 gets
  // 0.
  if (def->format == "X")
    return n;
  return 2 * n;
}

std::string FieldCodec::ChoiceCaption(int field, int32_t value) const {
  const FieldDef* def = Field(field);
  if (!def)
    return std::string(tool::kNotConfigured);
  // The first matching value wins. A match without a caption shows empty, and no match shows
  // kNotConfigured.
  for (std::size_t j = 0; j < def->choiceValues.size(); ++j) {
    if (def->choiceValues[j] == value)
      return j < def->choiceCaptions.size() ? def->choiceCaptions[j] : std::string();
  }
  return std::string(tool::kNotConfigured);
}

}  // namespace vorlin
