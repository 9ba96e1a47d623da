#pragma once
// Grid1 of the character pad: the one row of cells that shows the line as the
// register prints it, a cell a character, special characters as pictures.
// It only draws the pad's cells; it takes no input.

#include <QFrame>
#include <QString>

#include "vorlin/screens/pad/character_pad.h"

namespace vorlin {

class PadGridView : public QFrame {
 public:
  PadGridView(const CharacterPad& pad, QWidget* parent);

  // The text a cell's character is drawn as: control characters as their
  // control pictures, so that they stay visible.
  static QString CellDisplay(std::string_view character);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const CharacterPad& pad_;
};

}  // namespace vorlin
