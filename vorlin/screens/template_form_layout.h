#pragma once
// The record editor's rows, built when the window loads from the field
// definitions of the open screen: a label per field and, by the field's
// control kind, a drop-down list, a text box, a number box or the key box
// with its up-down arrows; the buttons at the right; the window's client
// size from the screen definition. Places and sizes are twips.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "vorlin/records/definition_tables.h"
#include "vorlin/records/field_codec.h"
#include "vorlin/records/record_store.h"
#include "vorlin/screens/screen_frame.h"

namespace vorlin {

enum class InputKind {
  kNone,       // a kind of no input: the row holds its label only
  kList,       // "DL": a drop-down list (Combo)
  kTextBox,    // "TB", "eText": a text box with the byte limit while typing (Text1)
  kNumberBox,  // "TN": a right-aligned number box (Text2)
  kKeyBox,     // "TS": the key box with its up-down arrows (Text3, Spin1)
};

// The input of a control kind (exact, case-sensitive).
InputKind InputKindOf(std::string_view controlKind);

inline constexpr int kFirstRowTop = 840;
inline constexpr int kRowStep = 360;
inline constexpr int kInputHeight = 315;
inline constexpr int kSpinWidth = 240;

struct EditorRow {
  int field = 0;
  std::string labelTag;  // "LB" and the field's index
  std::string caption;   // the field's label
  int labelIndex = 0;    // the label's position among the window's controls
  int labelTop = 0;      // its left is kLabelLeft
  int labelWidth = 0;

  InputKind kind = InputKind::kNone;
  int inputIndex = -1;  // the input's position among the window's controls
  std::string tag;      // the input's Tag: the field's label
  int left = 0;         // the input (the box of a key box)
  int top = 0;
  int width = 0;
  int spinIndex = -1;  // kKeyBox: the up-down control, flush right of the box
  int spinLeft = 0;
  int maxLength = 0;  // text boxes: bytes of code page 932
  int tabIndex = 0;
  std::vector<std::string> entries;  // kList: the fixed entries
};

struct EditorLayout : ScreenFrame {
  std::vector<EditorRow> rows;
  int controlCount = 0;  // labels, inputs and up-down controls
  int firstButtonTab = 0;
};

// A label's width in twips for its caption (the label sizes itself to it).
using LabelMeasure = std::function<int(const std::string& caption)>;

// BuildEditorControls: the rows of the field definitions of the open screen
// (a list of a format other than B lists the field in every record, 1 to
// recordCount). Each field's ControlIndex becomes its input's position, or
// its label's for a row without input.
EditorLayout BuildEditorLayout(DefinitionTables& tables, const FieldCodec& codec,
                               const RecordStore& store, int32_t recordCount,
                               const LabelMeasure& measure);

}  // namespace vorlin
