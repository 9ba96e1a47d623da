/*
 * Builds the zoom window around a ZoomFormLogic that works on the editor's logic: the caption,
 * title and switch text come from the logic, and a LogoCanvas paints the logic's view over a white
 * ground. The selector labels, the key filter and the canvas itself each call into the logic and
 * then ShowLogic, which recolours the selectors and repaints the canvas. Leaving, by the back
 * button, the switch button or the close box, always calls Leave first, so the editor has its
 * places and selection again before ZoomLeft hands control back.
 */
#include "crestpad/screens/zoom_form.h"

#include <QLabel>
#include <QPushButton>
#include <vector>

#include "crestpad/screens/crestpad_main_form.h"
#include "crestpad/screens/form_controls.h"
#include "crestpad/screens/item_keys.h"
#include "crestpad/screens/logo_canvas.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/tab_order.h"

namespace crestpad {

namespace {

// The heading and the two buttons sit on the light ground just below the
// banner, not across its edge.
constexpr int kButtonRowTop = 1320;

}  // namespace

ZoomForm::ZoomForm(QtNavigator& navigator, CrestpadMainForm& editor, ZoomKind kind)
    : CrestpadForm(navigator), editor_(editor), logic_(editor.logic(), kind) {
  setWindowTitle(tool::FromCp932(logic_.Caption()));
  const QFont font = tool::DesignFont(tool::DesignFace::kProportionalGothic, 9.75);
  setFont(font);
  QWidget* area = client();
  label1_ = PlacedWindowHead(area, tool::FromCp932(logic_.Title()));
  label5_ = PlacedHeading(area, QStringLiteral("拡大表示"), font, HeadingGround(),
                          tool::TwipsRect(5040, kButtonRowTop, 855, 255));
  switch_ = PlacedButton(area, tool::FromCp932(logic_.SwitchCaption()), font,
                         tool::TwipsRect(6360, kButtonRowTop, 1695, 375));
  cmdZoom1_ = PlacedButton(area, QStringLiteral("戻る"), font,
                           tool::TwipsRect(8400, kButtonRowTop, 1695, 375));

  // The canvas reads the editor's items through the view the logic owns, and calls ShowLogic after
  // its own changes so the selectors follow it.
  picture2_ = new LogoCanvas(
      editor.logic(), logic_.view(), logic_.itemTool(), CanvasGround::kWhite,
      [this] { ShowLogic(); }, area);
  // The 2x canvas is 8640 by 5400 twips and the 1.5x one 6480 by 4050, the same four-to-three
  // ratio as the factors.
  const QRect place = kind == ZoomKind::kTwice ? tool::TwipsRect(1680, 1800, 8640, 5400)
                                               : tool::TwipsRect(2880, 2280, 6480, 4050);
  picture2_->move(place.topLeft());

  // The selectors are the view's controls too, Tab stops after the buttons
  // in the order shown.
  label4_ = PlacedSelector(area, QStringLiteral("グラフィック ロゴ"), font,
                           tool::TwipsRect(600, 7560, 1455, 375));
  label4_->OnPress([this] {
    logic_.ClickGraphicLabel();
    ShowLogic();
  });
  // The Tab chain runs through both buttons, then the graphic selector, then every text selector
  // in order.
  std::vector<QWidget*> tabOrder = {switch_, cmdZoom1_, label4_};
  for (int item = 0; item < kMaxTextItems; ++item) {
    selectText_[item] = PlacedSelector(area, TextSelectorCaption(item), font,
                                       tool::TwipsRect(2160 + 1560 * item, 7560, 1455, 375));
    selectText_[item]->OnPress([this, item] {
      logic_.ClickTextLabel(item);
      ShowLogic();
    });
    tabOrder.push_back(selectText_[item]);
    // Selectors past the editor's item count are still built and chained but hidden, so ShowLogic
    // can colour all kMaxTextItems without a null check.
    if (item >= logic_.editor().textItemCount())
      selectText_[item]->hide();
  }
  label4_->MakeTabStop();
  for (SelectorLabel* selector : selectText_)
    selector->MakeTabStop();
  tool::ChainTabOrder(tabOrder);

  connect(cmdZoom1_, &QPushButton::clicked, this, [this] { Back(); });
  connect(switch_, &QPushButton::clicked, this, [this] { SwitchView(); });
  auto* keys = new ItemKeyFilter(this, [this](int keyCode, int shiftState) {
    logic_.KeyPressed(keyCode, shiftState);
    ShowLogic();
  });
  keys->InstallOn(*this);
  // The back button starts with focus.
  cmdZoom1_->setFocus();
  // Colours the selectors and paints the canvas once before the window is first shown.
  ShowLogic();
}

void ZoomForm::ShowLogic() {
  // Each selector's ground is the colour the logic gives its item, so the highlighted one marks
  // the current selection.
  SetGroundColour(*label4_, QPalette::Window,
                  ColourOf(logic_.selectorColour(logic_.editor().logo().graphicItem)));
  for (int item = 0; item < kMaxTextItems; ++item)
    SetGroundColour(*selectText_[item], QPalette::Window, ColourOf(logic_.selectorColour(item)));
  picture2_->Refresh();
}

void ZoomForm::Back() {
  logic_.Leave();
  editor_.ZoomLeft(std::nullopt);
}

// Leave runs before other() is asked for, so the editor's state is brought back before the other
// view of the pair opens on it.
void ZoomForm::SwitchView() {
  logic_.Leave();
  editor_.ZoomLeft(logic_.other());
}

}  // namespace crestpad
