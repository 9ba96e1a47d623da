/*
 * Builds and runs the logo editor window as a thin view over CrestpadMainFormLogic. BuildControls
 * places every control in twips and fills the lists from the logic. Connect routes each user
 * action to a logic call and then to ShowLogic, which copies the logic's state back into every
 * control, colour and the canvas. The window filters its input boxes' keys and focus, keeping the
 * Tab order in step with the selected item and with whether Shift+Tab entered it. Zoom views
 * replace the editor while open and hand control back through ZoomLeft.
 */
#include "crestpad/screens/crestpad_main_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <climits>
#include <vector>

#include "crestpad/screens/crestpad_artwork.h"
#include "crestpad/screens/form_controls.h"
#include "crestpad/screens/highlighted_entry.h"
#include "crestpad/screens/item_keys.h"
#include "crestpad/screens/logo_canvas.h"
#include "crestpad/screens/zoom_form.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/focus_reason.h"
#include "tool_common/qt/form_artwork.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/picture_button.h"
#include "tool_common/qt/tab_order.h"
#include "tool_common/qt/window_placement.h"

namespace crestpad {

namespace {

using tool::DesignFace;
using tool::DesignFont;
using tool::TwipsRect;

// The size box's entries. They are offered as text and passed to the logic as text.
const char* const kSizes[] = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                              "20", "22", "24", "26", "28", "36", "48"};
// Text row tops in twips. Item 2 sits at 5400 + 2 * 360 = 6120.
constexpr int kTextRowTop = 5400;
constexpr int kTextRowStep = 360;

// A style toggle: checked while its style is on, its picture then pressed in.
tool::PictureButton* StyleToggle(QWidget* area, TextStyleToggle toggle, const QRect& place) {
  auto* button = new tool::PictureButton(area);
  button->setGeometry(place);
  button->setCheckable(true);
  button->setCursor(Qt::PointingHandCursor);
  // Both icon states get a picture: a raised one for Off and a pressed-in one for On.
  for (const QIcon::State state : {QIcon::Off, QIcon::On})
    button->SetPicture(StyleTogglePicture(toggle, state == QIcon::On, place.size()), state);
  return button;
}

// The box shows the text, its entry of that text the current one (none
// where it has none), so that an arrow key goes on from what it shows.
void ShowChoice(QComboBox& box, const QString& text) {
  // findText gives -1 for text that is no entry, which leaves no entry current. Moving the index
  // replaces an editable box's text, so setEditText must come after it.
  const int entry = box.findText(text);
  if (entry != box.currentIndex())
    box.setCurrentIndex(entry);
  box.setEditText(text);
}

}  // namespace

QString TextSelectorCaption(int item) {
  static const char* const kCaptions[kMaxTextItems] = {"テキスト１", "テキスト２", "テキスト３",
                                                       "テキスト４", "テキスト５", "テキスト６"};
  // item must lie in 0 to kMaxTextItems - 1, since the table is indexed directly.
  return QString::fromUtf8(kCaptions[item]);
}

CrestpadMainForm::CrestpadMainForm(QtNavigator& navigator)
    : CrestpadForm(navigator), logic_(navigator, renderer_, fonts_) {
  setWindowTitle(QStringLiteral("クレストパッド"));
  setFont(DesignFont(DesignFace::kProportionalGothic, 9.75));
  // The order matters: ShowLogic reads every control, so the controls must exist and be connected
  // first.
  BuildControls();
  Connect();
  ShowLogic();
}

CrestpadMainForm::~CrestpadMainForm() = default;

void CrestpadMainForm::BuildControls() {
  QWidget* area = client();
  const QFont font = DesignFont(DesignFace::kProportionalGothic, 9.75);
  // The canvas's caption sits on the light ground, below the model name.
  label14_ = PlacedWindowHead(area, tool::FromCp932(logic_.Title()),
                              QRegion(TwipsRect(6240, 600, 5160, 600)));

  // The graphic.
  PlacedHeading(area, QStringLiteral("イラストデータの呼び出し"), font, HeadingGround(),
                TwipsRect(600, 1200, 4455, 255));
  label4_ = PlacedSelector(area, QStringLiteral("グラフィック ロゴ"), font,
                           TwipsRect(600, 1680, 1335, 255));
  PlacedLabel(area, QStringLiteral("サンプルデータから選択"), font, Qt::black,
              TwipsRect(2280, 1680, 2655, 255));
  // The caption takes two lines, as the button's height gives it.
  command1_ = PlacedButton(area, QStringLiteral("ファイルから\n選択"), font,
                           TwipsRect(600, 2040, 1215, 735));
  // Rows follow logic_.materials() in order, so a highlighted row number is a material index for
  // PictureFromMaterial.
  file1_ = new QListWidget(area);
  file1_->setGeometry(TwipsRect(2280, 2040, 2895, 1170));
  for (const std::string& name : logic_.materials())
    file1_->addItem(tool::FromCp932(name));
  command14_ = PlacedButton(area, QStringLiteral("取消"), font, TwipsRect(600, 2880, 1215, 375));

  // The saved logos.
  PlacedHeading(area, QStringLiteral("作成したロゴデータの編集と削除"), font, HeadingGround(),
                TwipsRect(600, 3480, 4455, 255));
  PlacedLabel(area,
              QStringLiteral("すでにクレストパッドで作成した\nロゴデータを編集または削除したい\n"
                             "場合は[編集/削除]をクリックして\nロゴデータを呼び出します。"),
              font, Qt::black, TwipsRect(600, 3960, 3135, 855));
  editSelect_ =
      PlacedButton(area, QStringLiteral("編集/削除"), font, TwipsRect(3960, 4080, 1215, 615));

  // The text items.
  PlacedHeading(area, QStringLiteral("テキストの入力"), font, HeadingGround(),
                TwipsRect(600, 4920, 4455, 255));
  for (int item = 0; item < kMaxTextItems; ++item) {
    const int top = kTextRowTop + kTextRowStep * item;
    selectText_[item] =
        PlacedSelector(area, TextSelectorCaption(item), font, TwipsRect(600, top, 855, 255));
    inputText_[item] = new QLineEdit(area);
    inputText_[item]->setFont(DesignFont(DesignFace::kProportionalGothic, 9));
    inputText_[item]->setGeometry(TwipsRect(1560, top, 2535, 270));
    chkVertical_[item] = new QCheckBox(QStringLiteral("縦書き"), area);
    chkVertical_[item]->setFont(font);
    chkVertical_[item]->setAutoFillBackground(true);
    SetGroundColour(*chkVertical_[item], QPalette::Window, QColor(Qt::white));
    chkVertical_[item]->setGeometry(TwipsRect(4200, top, 855, 255));
    // expandedTo only grows the box, to its size hint where the twips place is too small for the
    // caption, and never shrinks it.
    chkVertical_[item]->resize(
        chkVertical_[item]->size().expandedTo(chkVertical_[item]->sizeHint()));
    // Rows past the logic's item count are still created and only hidden. The arrays never hold
    // null, and the loops over kMaxTextItems may touch every entry.
    if (item >= logic_.textItemCount()) {
      selectText_[item]->hide();
      inputText_[item]->hide();
      chkVertical_[item]->hide();
    }
  }
  PlacedLabel(area, QStringLiteral("フォント"), font, Qt::black, TwipsRect(600, 7680, 1215, 255));
  combo1_ = new QComboBox(area);
  combo1_->setEditable(true);
  // With NoInsert, typed text never becomes a new entry, and the line edits are also made
  // read-only below.
  combo1_->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& name : logic_.fontNames())
    combo1_->addItem(tool::FromCp932(name));
  combo1_->setGeometry(TwipsRect(1920, 7680, 3135, 315));
  PlacedLabel(area, QStringLiteral("サイズ"), font, Qt::black, TwipsRect(600, 8160, 1215, 255));
  combo2_ = new QComboBox(area);
  combo2_->setEditable(true);
  combo2_->setInsertPolicy(QComboBox::NoInsert);
  for (const char* size : kSizes)
    combo2_->addItem(QString::fromLatin1(size));
  combo2_->setGeometry(TwipsRect(1920, 8160, 1575, 315));
  // Typing into the boxes changes nothing: they show the item's style.
  for (QComboBox* box : {combo1_, combo2_})
    box->lineEdit()->setReadOnly(true);
  // The style pictures are buttons, Tab stops after the size box.
  imageB_ = StyleToggle(area, TextStyleToggle::kBold, TwipsRect(3720, 8160, 375, 375));
  imageI_ = StyleToggle(area, TextStyleToggle::kItalic, TwipsRect(4200, 8160, 375, 375));
  imageU_ = StyleToggle(area, TextStyleToggle::kUnderline, TwipsRect(4680, 8160, 375, 375));

  // The canvas.
  QLabel* canvasCaption = PlacedLabel(area, QStringLiteral("ロゴデータ表示"), font, Qt::black,
                                      TwipsRect(6360, 720, 1335, 255));
  // The callback lets the canvas refresh the whole window after it changes the logic, such as by a
  // drag or a selection.
  picture2_ = new LogoCanvas(
      logic_, logic_.view(), logic_.itemTool(), CanvasGround::kSample, [this] { ShowLogic(); },
      area);
  // Only the top-left is placed; the zero-size rectangle just converts the position from twips.
  picture2_->move(TwipsRect(6360, 1200, 0, 0).topLeft());

  PlacedHeading(area, QStringLiteral("拡大表示"), font, HeadingGround(),
                TwipsRect(6000, 4080, 5295, 255));
  cmdZoom2_ =
      PlacedButton(area, QStringLiteral("拡大２倍"), font, TwipsRect(6840, 4560, 1455, 375));
  cmdZoom_ =
      PlacedButton(area, QStringLiteral("拡大１.５倍"), font, TwipsRect(8760, 4560, 1455, 375));
  // On a small screen the zoom buttons below the logo bring it into view.
  for (QPushButton* zoom : {cmdZoom2_, cmdZoom_}) {
    tool::BringAlongIntoView(*zoom, *canvasCaption);
    tool::BringAlongIntoView(*zoom, *picture2_);
  }

  PlacedHeading(area, QStringLiteral("印刷密度の確認"), font, HeadingGround(),
                TwipsRect(6000, 5160, 5295, 255));
  QLabel* note = PlacedLabel(
      area,
      QStringLiteral(
          "印刷密度が、３５％以上の場合、（）付きの数字が表示された場合は、"
          "テキストの位置や、サイズを変更し、もう一度[印刷密度]をクリックしてください。"),
      font, Qt::black, TwipsRect(6000, 5640, 5295, 615));
  note->setWordWrap(true);
  const QRect notePlace = TwipsRect(6000, 5640, 5295, 615);
  // The height the wrapped note needs at its fixed width; INT_MAX leaves the height unbounded.
  const int noteHeight =
      note->fontMetrics()
          .boundingRect(QRect(0, 0, notePlace.width(), INT_MAX), Qt::TextWordWrap, note->text())
          .height();
  // The label only grows downward. If the place is 41 pixels and the text needs 54, it becomes 54;
  // a shorter text keeps 41.
  note->setGeometry(notePlace.adjusted(0, 0, 0, std::max(0, noteHeight - notePlace.height())));
  cmdCalcBRate_ =
      PlacedButton(area, QStringLiteral("印刷密度"), font, TwipsRect(6600, 6360, 1575, 375));
  text13_ = new QLineEdit(area);
  text13_->setReadOnly(true);
  text13_->setAlignment(Qt::AlignCenter);
  text13_->setGeometry(TwipsRect(8400, 6360, 1815, 375));

  PlacedHeading(area, QStringLiteral("ロゴデータの保存/終了"), font, HeadingGround(),
                TwipsRect(6000, 6960, 5295, 255));
  image7_ =
      tool::HelpPictureLabel(area, TwipsRect(10440, 7440, 705, 330), [this] { logic_.Help(); });
  cmdSaveBack_ =
      PlacedButton(area, QStringLiteral("保存終了"), font, TwipsRect(8520, 8040, 1335, 495));
  cmdBack_ = PlacedButton(area, QStringLiteral("終了"), font, TwipsRect(10080, 8040, 1335, 495));

  // The selectors are controls, as in the zoom views; the rows leave them no
  // room to grow for a focus frame of its own.
  label4_->MakeTabStop(SelectorLabel::FocusFrame::kOnBorder);
  for (SelectorLabel* selector : selectText_)
    selector->MakeTabStop(SelectorLabel::FocusFrame::kOnBorder);

  // The window sees every key before its controls (the nudge).
  auto* keys = new ItemKeyFilter(this, [this](int keyCode, int shiftState) {
    // Every key the filter passes on goes to the logic, and the window then shows the result.
    logic_.KeyPressed(keyCode, shiftState);
    ShowLogic();
  });
  keys->InstallOn(*this);
  // The input boxes' keys and focus.
  for (int item = 0; item < kMaxTextItems; ++item) {
    // These controls' events pass through eventFilter below, where typing and focus are turned
    // into logic calls.
    for (QWidget* control : std::initializer_list<QWidget*>{inputText_[item], chkVertical_[item]})
      control->installEventFilter(this);
  }
  // Initial focus is on the file button.
  command1_->setFocus();
}

void CrestpadMainForm::Connect() {
  for (int item = 0; item < kMaxTextItems; ++item) {
    // textEdited comes only from the user, so ShowTextItem's setText does not loop back here.
    connect(inputText_[item], &QLineEdit::textEdited, this, [this, item] { InputEdited(item); });
    // clicked comes only from the user, not from the setChecked in ShowTextItem.
    connect(chkVertical_[item], &QCheckBox::clicked, this, [this, item](bool checked) {
      logic_.VerticalClicked(item, checked);
      ShowLogic();
    });
  }
  connect(combo1_, &QComboBox::activated, this, [this](int index) {
    // A name that does not convert to code page 932 is ignored. A refused font returns focus to
    // the box. ShowLogic runs either way, putting the logic's font back in the box.
    const auto name = tool::ToCp932(combo1_->itemText(index));
    if (name && !logic_.ChooseFont(*name))
      combo1_->setFocus(Qt::OtherFocusReason);
    ShowLogic();
  });
  connect(combo2_, &QComboBox::activated, this, [this](int index) {
    // The sizes are ASCII digits, so the plain conversion gives the same bytes as code page 932.
    logic_.ChooseSize(combo2_->itemText(index).toStdString());
    ShowLogic();
  });
  // Connects a button to one parameterless logic member, followed by a full refresh.
  const auto on = [this](QPushButton* button, void (CrestpadMainFormLogic::*action)()) {
    connect(button, &QPushButton::clicked, this, [this, action] {
      (logic_.*action)();
      ShowLogic();
    });
  };
  on(command1_, &CrestpadMainFormLogic::PictureFromFile);
  on(command14_, &CrestpadMainFormLogic::RemoveGraphic);
  on(editSelect_, &CrestpadMainFormLogic::EditSavedLogo);
  on(cmdCalcBRate_, &CrestpadMainFormLogic::MeasureDensity);
  on(cmdSaveBack_, &CrestpadMainFormLogic::SaveAndClose);
  on(cmdBack_, &CrestpadMainFormLogic::Back);
  // The same pattern for the picture buttons, whose clicked signal belongs to tool::PictureButton.
  const auto toggle = [this](tool::PictureButton* picture,
                             void (CrestpadMainFormLogic::*action)()) {
    connect(picture, &tool::PictureButton::clicked, this, [this, action] {
      (logic_.*action)();
      ShowLogic();
    });
  };
  toggle(imageB_, &CrestpadMainFormLogic::ToggleBold);
  toggle(imageI_, &CrestpadMainFormLogic::ToggleItalic);
  toggle(imageU_, &CrestpadMainFormLogic::ToggleUnderline);
  ActOnHighlightedEntry(*file1_, [this](int row) {
    logic_.PictureFromMaterial(row);
    ShowLogic();
  });
  label4_->OnPress([this] {
    logic_.ClickGraphicLabel();
    ShowLogic();
  });
  for (int item = 0; item < kMaxTextItems; ++item) {
    selectText_[item]->OnPress([this, item] {
      // A label click does not count as a backward entry, so the item's styles follow its row in
      // the Tab order.
      enteredBackward_ = false;
      logic_.ClickTextLabel(item);
      // The logic selects the item before its box takes focus.
      inputText_[item]->setFocus(Qt::OtherFocusReason);
      ShowLogic();
    });
  }
  connect(cmdZoom2_, &QPushButton::clicked, this, [this] { OpenZoom(ZoomKind::kTwice); });
  connect(cmdZoom_, &QPushButton::clicked, this, [this] { OpenZoom(ZoomKind::kOneAndHalf); });
}

// Returns -1 for any object that is not one of the input boxes.
int CrestpadMainForm::InputIndex(const QObject* watched) const {
  for (int item = 0; item < kMaxTextItems; ++item) {
    if (watched == inputText_[item])
      return item;
  }
  return -1;
}

// Returns -1 for any object that is not one of the vertical boxes.
int CrestpadMainForm::VerticalIndex(const QObject* watched) const {
  for (int item = 0; item < kMaxTextItems; ++item) {
    if (watched == chkVertical_[item])
      return item;
  }
  return -1;
}

bool CrestpadMainForm::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      // A key that types a character; arrows and the like are none.
      const QString typed = static_cast<QKeyEvent*>(event)->text();
      // Only a key whose first character is printable counts. Backspace, Delete and arrows have
      // empty or control text and do not reach KeyPressedInInput.
      const bool types = !typed.isEmpty() && typed.at(0).isPrint();
      if (const int item = InputIndex(watched); item >= 0 && types) {
        // The filter runs before the box gets the key, so the logic learns of the typing before
        // the edit happens.
        logic_.KeyPressedInInput(item);
        ShowLogic();
      }
      break;
    }
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // Only focus moves that tool::IsUserFocusMove accepts change the selection. Any other focus
      // reason leaves the logic alone.
      if (!tool::IsUserFocusMove(reason))
        break;
      if (const int item = InputIndex(watched); item >= 0) {
        // Any other user move into the box (Tab, a click) clears the backward flag; focusing a
        // vertical box leaves it as it was.
        enteredBackward_ = reason == Qt::BacktabFocusReason;
        logic_.InputFocused(item);
      } else if (const int box = VerticalIndex(watched); box >= 0)
        logic_.VerticalFocused(box);
      else
        break;
      ShowLogic();
      break;
    }
    default:
      break;
  }
  // Every event still goes on to the base filter, and whatever it returns decides whether the
  // event stops.
  return CrestpadForm::eventFilter(watched, event);
}

void CrestpadMainForm::InputEdited(int item) {
  QLineEdit& box = *inputText_[item];
  // Characters code page 932 cannot hold are refused where they are typed.
  if (tool::RemoveUntypable(box))
    navigator().ui().Beep();
  // After the stripping the text should convert. If it does not, the logic gets an empty string.
  logic_.TextChanged(item, tool::ToCp932(box.text()).value_or(std::string()));
  ShowLogic();
}

void CrestpadMainForm::ShowTextItem(int item) {
  const EditorTextItem& entry = logic_.textItem(item);
  QLineEdit& box = *inputText_[item];
  const QString text = tool::FromCp932(entry.text);
  // setText moves the cursor to the end, so it is skipped when the text already matches the
  // logic's text.
  if (box.text() != text)
    box.setText(text);
  SetGroundColour(box, QPalette::Base, ColourOf(logic_.inputColour(item)));
  chkVertical_[item]->setChecked(entry.vertical);
  SetGroundColour(*selectText_[item], QPalette::Window, ColourOf(logic_.selectorColour(item)));
}

void CrestpadMainForm::ChainTabStops() {
  const int selected = logic_.selectedItem();
  const int lastRow = logic_.textItemCount() - 1;
  const bool textSelected = logic_.itemTool().IsTextItem(selected);
  // While the graphic or nothing text-like is selected, the styles follow the last visible row.
  // With no text items at all, lastRow is -1, the loop adds no rows and the styles are left out.
  const int styledRow = textSelected ? selected : lastRow;
  const bool before = textSelected && enteredBackward_;
  const std::initializer_list<QWidget*> styles = {combo1_, combo2_, imageB_, imageI_, imageU_};
  std::vector<QWidget*> order = {label4_, command1_, file1_, command14_, editSelect_};
  // For example, with item 2 selected and entered by Shift+Tab, the order is the graphic controls,
  // rows 0 and 1, the styles, row 2, then any later rows. Entered otherwise, the styles come after
  // row 2.
  for (int item = 0; item <= lastRow; ++item) {
    if (item == styledRow && before)
      order.insert(order.end(), styles);
    order.insert(order.end(), {selectText_[item], inputText_[item], chkVertical_[item]});
    if (item == styledRow && !before)
      order.insert(order.end(), styles);
  }
  order.insert(order.end(), {cmdZoom2_, cmdZoom_, cmdCalcBRate_, text13_, cmdSaveBack_, cmdBack_});
  tool::ChainTabOrder(order);
  // Recorded so ShowLogic rechains only when the selection or the direction changes.
  tabOrderItem_ = selected;
  tabOrderBefore_ = before;
}

void CrestpadMainForm::ShowLogic() {
  // Must compute before exactly as ChainTabStops does, or the comparison below would disagree with
  // what was recorded.
  const bool before = logic_.itemTool().IsTextItem(logic_.selectedItem()) && enteredBackward_;
  if (logic_.selectedItem() != tabOrderItem_ || before != tabOrderBefore_)
    ChainTabStops();
  // Only the visible rows are refreshed; hidden ones keep what they had.
  for (int item = 0; item < logic_.textItemCount(); ++item)
    ShowTextItem(item);
  SetGroundColour(*label4_, QPalette::Window,
                  ColourOf(logic_.selectorColour(logic_.logo().graphicItem)));
  SetGroundColour(*file1_, QPalette::Base, ColourOf(logic_.materialListColour()));
  for (QComboBox* box : {combo1_, combo2_})
    SetGroundColour(*box->lineEdit(), QPalette::Base, ColourOf(logic_.styleBoxColour()));
  // The boxes show the logic's text even when it is no entry, such as a mixed or empty style.
  ShowChoice(*combo1_, tool::FromCp932(logic_.fontBoxText()));
  ShowChoice(*combo2_, tool::FromCp932(logic_.sizeBoxText()));
  // A click has toggled the button itself: the logic says whether the style is on.
  imageB_->setChecked(logic_.boldShown());
  imageI_->setChecked(logic_.italicShown());
  imageU_->setChecked(logic_.underlineShown());
  text13_->setText(tool::FromCp932(logic_.densityText()));
  // The canvas is redrawn last, after every control shows the logic's state.
  picture2_->Refresh();
}

void CrestpadMainForm::OpenZoom(ZoomKind kind) {
  // The view gets this window to hand back to. Assigning zoom_ destroys any view it held before.
  zoom_ = std::make_unique<ZoomForm>(navigator(), *this, kind);
  zoom_->show();
  // The editor hides only after the view has shown.
  hide();
}

void CrestpadMainForm::ZoomLeft(std::optional<ZoomKind> next) {
  if (zoom_) {
    zoom_->hide();
    // release gives up ownership and deleteLater defers the deletion to the event loop, so a view
    // that calls ZoomLeft from its own handler is not destroyed while still running.
    zoom_.release()->deleteLater();
  }
  if (next) {
    // Switching views skips showing the editor in between.
    OpenZoom(*next);
    return;
  }
  // The logic may have changed in the view, so the controls are refreshed before the window
  // reappears.
  ShowLogic();
  show();
}

}  // namespace crestpad
