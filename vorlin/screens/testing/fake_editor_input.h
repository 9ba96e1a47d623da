#pragma once
// An EditorInput for tests of the editors' logic: a text box's text and
// selection, or a drop-down list's entries and choice, and how often the
// focus was put on it; no widget behind it. Texts are code page 932.

#include <string>

#include "vorlin/screens/editor_record.h"

namespace vorlin::testing {

class FakeEditorInput : public EditorInput {
 public:
  std::string Text() const override { return text; }
  // As a text box: a new text loses the selection, the same text keeps it.
  void SetText(const std::string& value) override {
    if (value != text)
      selected.clear();
    text = value;
  }
  int ListIndex() const override { return index; }
  void SetListIndex(int value) override { index = value; }
  int ListCount() const override { return count; }
  std::string SelectedText() const override { return selected; }
  void SetFocus() override { ++focused; }

  std::string text;
  std::string selected;
  int index = -1;
  int count = 0;
  int focused = 0;
};

}  // namespace vorlin::testing
