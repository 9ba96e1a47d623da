/*
 * Turns the field definitions into the editor's layout in two passes. Labels come first, taking
 * control indexes 0 to count-1 and stacking one row step apart. Inputs follow in one column to the
 * right of the widest label. Each field's controlIndex is written back into the tables and ends as
 * the input's index where there is one.
 */
#include "vorlin/screens/template_form_layout.h"

#include <algorithm>

#include "tool_common/window_geometry.h"

namespace vorlin {

InputKind InputKindOf(std::string_view controlKind) {
  if (controlKind == "DL")
    return InputKind::kList;
  if (controlKind == "TB" || controlKind == "eText")
    return InputKind::kTextBox;
  if (controlKind == "TN")
    return InputKind::kNumberBox;
  if (controlKind == "TS")
    return InputKind::kKeyBox;
  return InputKind::kNone;
}

EditorLayout BuildEditorLayout(DefinitionTables& tables, const FieldCodec& codec,
                               const RecordStore& store, int32_t recordCount,
                               const LabelMeasure& measure) {
  EditorLayout layout;
  PlaceScreenFrame(tables, layout);
  const int count = static_cast<int>(tables.fieldDefs.size());
  int nextIndex = 0;

  // The labels, and the widest of them.
  int widest = 0;
  int top = kFirstRowTop;
  for (int j = 0; j < count; ++j) {
    FieldDef& def = tables.fieldDefs[j];
    EditorRow& row = layout.rows.emplace_back();
    row.field = j;
    row.labelTag = "LB" + std::to_string(j);
    row.caption = def.label;
    row.labelIndex = nextIndex++;
    // Rows without an input keep their label index here.
    def.controlIndex = row.labelIndex;
    row.labelTop = top;
    row.labelWidth = std::max(measure(def.label), 0);
    widest = std::max(widest, row.labelWidth);
    top += kRowStep;
  }

  // The inputs, in one column that begins where the widest label ends.
  const int inputLeft = widest + kLabelLeft;
  top = kFirstRowTop;
  int tabIndex = 1;
  for (int j = 0; j < count; ++j) {
    FieldDef& def = tables.fieldDefs[j];
    EditorRow& row = layout.rows[j];
    row.kind = InputKindOf(def.controlKind);
    // tabIndex grows for every row, so fields without an input leave gaps in the tab numbers.
    if (row.kind != InputKind::kNone) {
      row.inputIndex = nextIndex++;
      def.controlIndex = row.inputIndex;
      row.tag = def.label;
      row.top = top;
      row.left = inputLeft;
      row.tabIndex = tabIndex;
      row.width = tool::kTwipsPerPixel * def.width;
    }
    switch (row.kind) {
      case InputKind::kList:
        if (def.format == "B") {
          row.entries = def.choiceCaptions;
        } else {
          // Any format other than B lists field j of every record from 1 to recordCount; zero
          // records give an empty list.
          for (int32_t r = 1; r <= recordCount; ++r)
            row.entries.push_back(store.GetRecordFieldText(r, j));
        }
        break;
      case InputKind::kTextBox:
      case InputKind::kNumberBox:
        row.maxLength = codec.FieldDisplayWidth(j);
        break;
      case InputKind::kKeyBox:
        // Indexes run per row, and the arrows are carved from the box's width. With three fields
        // where field 1 has no input and field 2 is a key box, field 0's input is 3, field 2's
        // input is 4 and its arrows 5, so controlCount is 6.
        row.spinIndex = nextIndex++;
        row.width -= kSpinWidth;
        row.maxLength = codec.FieldDisplayWidth(j);
        row.spinLeft = row.left + row.width;
        break;
      case InputKind::kNone:
        break;
    }
    top += kRowStep;
    ++tabIndex;
  }
  layout.controlCount = nextIndex;

  layout.firstButtonTab = tabIndex;
  return layout;
}

}  // namespace vorlin
