#pragma once
// The controls of a ScreenFrame on a window's client area: the title over its
// grey rule, and "Apply", ">>" and "<<" with the catalogue's captions. The
// editors and the record list build them alike; the window enables them and
// passes their clicks on.

#include "tool_common/text_catalogue.h"
#include "vorlin/screens/screen_frame.h"

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace vorlin {

class FrameControls {
 public:
  // The controls on client (created in this order: title, rule, "Apply",
  // ">>", "<<"), at their design sizes.
  FrameControls(QWidget& client, const tool::TextCatalogue& catalogue);

  // The title's text, and the places of the frame.
  void Place(const ScreenFrame& frame);

  QLabel* title() const { return title_; }
  QPushButton* apply() const { return apply_; }
  QPushButton* next() const { return next_; }
  QPushButton* back() const { return back_; }

  // A button of the frame's kind: its font and its design size.
  static void StyleButton(QPushButton& button);
  // The colour of a rule under a window's title.
  static void StyleTitleRule(QFrame& rule);

 private:
  QLabel* title_;
  QFrame* rule_;
  QPushButton* apply_;
  QPushButton* next_;
  QPushButton* back_;
};

}  // namespace vorlin
