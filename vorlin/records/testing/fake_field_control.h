#pragma once
// A FieldControl for tests: a text box's text or a drop-down list's entries
// and choice, with no widget behind it.

#include <string>

#include "vorlin/records/field_control.h"

namespace vorlin::testing {

class FakeFieldControl : public FieldControl {
 public:
  static FakeFieldControl TextBox(std::string text = {}) {
    FakeFieldControl box;
    box.text = std::move(text);
    return box;
  }
  static FakeFieldControl DropDown(int entries, int chosen = -1) {
    FakeFieldControl list;
    list.count = entries;
    list.index = chosen;
    return list;
  }

  std::string Text() const override { return text; }
  void SetText(const std::string& value) override { text = value; }
  int ListIndex() const override { return index; }
  void SetListIndex(int value) override { index = value; }
  int ListCount() const override { return count; }

  std::string text;
  int index = -1;
  int count = 0;
};

}  // namespace vorlin::testing
