#pragma once
// What the field codec and the input checks need of an editor's input
// control: a text box's text, or a drop-down list's chosen position. The
// windows' widgets implement it; tests use a plain fake. Texts are code page
// 932.

#include <string>

namespace vorlin {

class FieldControl {
 public:
  virtual ~FieldControl() = default;

  // A text box's text (for a drop-down list, the text of its chosen entry).
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;

  // A drop-down list: the 0-based position of the chosen entry, -1 for none.
  virtual int ListIndex() const = 0;
  // Chooses an entry; -1 chooses none.
  virtual void SetListIndex(int index) = 0;
  // The number of entries of a drop-down list (0 for a text box).
  virtual int ListCount() const = 0;
};

}  // namespace vorlin
