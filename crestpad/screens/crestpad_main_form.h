#pragma once
// CrestpadMainForm, the logo editor "クレストパッド". Its logic is
// CrestpadMainFormLogic; the window only shows it. While a zoom view is open
// the editor hides; the view hands back here when it is left.

#include <QPointer>
#include <array>
#include <memory>
#include <optional>

#include "crestpad/render/logo_render.h"
#include "crestpad/render/qt_font_catalog.h"
#include "crestpad/screens/crestpad_main_form_logic.h"
#include "crestpad/screens/navigator_qt.h"
#include "crestpad/screens/selector_label.h"
#include "crestpad/screens/zoom_form_logic.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tool {
class PictureButton;
}

namespace crestpad {

class LogoCanvas;
class ZoomForm;

// "テキスト１" to "テキスト６": the text items' selector labels.
QString TextSelectorCaption(int item);

class CrestpadMainForm : public CrestpadForm {
 public:
  explicit CrestpadMainForm(QtNavigator& navigator);
  ~CrestpadMainForm() override;

  CrestpadMainFormLogic& logic() { return logic_; }
  QLabel* title() const { return label14_; }
  SelectorLabel* graphicLabel() const { return label4_; }
  QPushButton* fileButton() const { return command1_; }
  QListWidget* materialList() const { return file1_; }
  QPushButton* removeGraphicButton() const { return command14_; }
  QPushButton* editSelectButton() const { return editSelect_; }
  SelectorLabel* textLabel(int item) const { return selectText_.at(item); }
  QLineEdit* input(int item) const { return inputText_.at(item); }
  QCheckBox* verticalBox(int item) const { return chkVertical_.at(item); }
  QComboBox* fontBox() const { return combo1_; }
  QComboBox* sizeBox() const { return combo2_; }
  tool::PictureButton* boldToggle() const { return imageB_; }
  tool::PictureButton* italicToggle() const { return imageI_; }
  tool::PictureButton* underlineToggle() const { return imageU_; }
  LogoCanvas* canvas() const { return picture2_; }
  QPushButton* zoom2Button() const { return cmdZoom2_; }
  QPushButton* zoom15Button() const { return cmdZoom_; }
  QPushButton* densityButton() const { return cmdCalcBRate_; }
  QLineEdit* densityText() const { return text13_; }
  QPushButton* saveButton() const { return cmdSaveBack_; }
  QPushButton* backButton() const { return cmdBack_; }
  // The zoom view open now; null when none is.
  ZoomForm* zoomView() const { return zoom_.get(); }

  // A zoom view: the editor hides while it is open.
  void OpenZoom(ZoomKind kind);
  // The zoom view was left: the other view opens (next), or the editor shows again.
  void ZoomLeft(std::optional<ZoomKind> next);

  // Everything shown as the logic has it.
  void ShowLogic();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool CloseRequested() override {
    logic_.Back();
    return false;
  }

 private:
  void BuildControls();
  void Connect();
  // Input box i was edited by the user.
  void InputEdited(int item);
  void ShowTextItem(int item);
  // The Tab order: the controls as they stand, the style controls right
  // after the row of the text item they act on (after the last row while
  // the graphic is selected), so that Tab from a text box leads to its
  // styles without passing another box, which would select its own item;
  // right before that row where Shift+Tab entered its box, so that the
  // walk back meets them next.
  void ChainTabStops();
  // The selection from the window's own widgets.
  int InputIndex(const QObject* watched) const;
  int VerticalIndex(const QObject* watched) const;

  QtLogoRenderer renderer_;
  QtFontCatalog fonts_;
  CrestpadMainFormLogic logic_;
  std::unique_ptr<ZoomForm> zoom_;

  QLabel* label14_;
  SelectorLabel* label4_;
  QPushButton* command1_;
  QListWidget* file1_;
  QPushButton* command14_;
  QPushButton* editSelect_;
  std::array<SelectorLabel*, kMaxTextItems> selectText_{};
  std::array<QLineEdit*, kMaxTextItems> inputText_{};
  std::array<QCheckBox*, kMaxTextItems> chkVertical_{};
  QComboBox* combo1_;
  QComboBox* combo2_;
  tool::PictureButton* imageB_;
  tool::PictureButton* imageI_;
  tool::PictureButton* imageU_;
  LogoCanvas* picture2_;
  QPushButton* cmdZoom2_;
  QPushButton* cmdZoom_;
  QPushButton* cmdCalcBRate_;
  QLineEdit* text13_;
  QLabel* image7_;
  QPushButton* cmdSaveBack_;
  QPushButton* cmdBack_;
  // The selected item the Tab order was chained for, and whether its
  // styles stand before its row.
  int tabOrderItem_ = -1;
  bool tabOrderBefore_ = false;
  // Whether Shift+Tab selected the item, entering its box.
  bool enteredBackward_ = false;
};

}  // namespace crestpad
