#pragma once
// The zoom views Sub2 (the canvas twice its size) and Sub1 (one and a half
// times), in which the user places the editor's items more finely: select
// the graphic or a text item, drag it, nudge it. Opening copies the editor's
// places in with the view's factor; leaving copies them back with the
// inverse factor, so that a view changes places only. This is a view's
// logic; the widget (zoom_form.h) only shows it. Texts are code page 932.

#include <string>

#include "crestpad/screens/crestpad_main_form_logic.h"

namespace crestpad {

enum class ZoomKind {
  kTwice,       // Sub2 "クレストパッド 2X"
  kOneAndHalf,  // Sub1 "クレストパッド 1.5X"
};

class ZoomFormLogic {
 public:
  // The opening: the editor's layout copied in. The editor outlives the view.
  ZoomFormLogic(CrestpadMainFormLogic& editor, ZoomKind kind);

  ZoomKind kind() const { return kind_; }
  // The other view, which the switch button opens.
  ZoomKind other() const;
  // The window's caption, "クレストパッド 2X" or "クレストパッド 1.5X".
  std::string Caption() const;
  // Label1: the editor's title.
  std::string Title() const { return editor_.Title(); }
  // The switch button: "拡大1.5倍" in the 2x view, "拡大2倍" in the 1.5x view.
  std::string SwitchCaption() const;
  // The factor the places go out with, and the one they come back with.
  double factor() const;
  double backFactor() const;

  const CrestpadMainFormLogic& editor() const { return editor_; }
  LogoView& view() { return view_; }
  const LogoView& view() const { return view_; }
  ItemTool& itemTool() { return editor_.itemTool(); }
  // The selector labels' colours.
  FormColour selectorColour(int item) const;

  // Label4 and SelectText (i).
  void ClickGraphicLabel() { itemTool().SelectGraphicItem(view_); }
  void ClickTextLabel(int item) { itemTool().SelectTextItem(view_, item); }
  // Shift and an arrow key.
  void KeyPressed(int keyCode, int shiftState);

  // "戻る", the switch button and the close box: the places go back to the
  // editor, which shows the selection made here. The caller then shows the
  // editor or the other view and closes this one.
  void Leave();

 private:
  CrestpadMainFormLogic& editor_;
  ZoomKind kind_;
  LogoView view_;
};

}  // namespace crestpad
