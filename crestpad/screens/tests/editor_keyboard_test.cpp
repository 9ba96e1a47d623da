// The logo editor by the keyboard alone: the selectors are Tab stops that
// space and Return press, and the style controls (font, size, B, I, U) come
// in the Tab order right after the row of the text item they act on, so
// that Tab from a text box leads to its styles without passing another box
// (and right before it where Shift+Tab entered its box).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "crestpad/core/layout_file.h"
#include "crestpad/screens/crestpad_main_form.h"
#include "crestpad/screens/open_form.h"
#include "crestpad/screens/testing/screen_test.h"
#include "platform/files.h"
#include "tool_common/qt/focus_shown.h"
#include "tool_common/qt/picture_button.h"
#include "tool_common/qt/return_key.h"
#include "tool_common/qt/testing/focus_drawn.h"
#include "tool_common/qt/testing/keys.h"

namespace crestpad {
namespace {

using tool::testing::TabTo;
using tool::testing::TypeKey;

// The text items' styles and texts as a saved layout file holds them.
class SavedItems : public LayoutFields {
 public:
  struct Item {
    TextItemStyle style;
    std::string text;
  };

  void GraphicTop(int) override {}
  void GraphicLeft(int) override {}
  void Bold(int item, bool on) override { items.at(item).style.bold = on; }
  void Italic(int item, bool on) override { items.at(item).style.italic = on; }
  void Underline(int item, bool on) override { items.at(item).style.underline = on; }
  void FontName(int item, const std::string& name) override {
    items.at(item).style.fontName = name;
  }
  void Size(int item, double points) override { items.at(item).style.size = points; }
  void Text(int item, const std::string& text) override { items.at(item).text = text; }
  void Top(int, int) override {}
  void Left(int, int) override {}
  void Vertical(int, bool) override {}

  std::array<Item, kMaxTextItems> items{};
};

class EditorKeyboardTest : public testing::WindowTest {
 protected:
  EditorKeyboardTest() {
    tool::PressFocusedButtonsOnReturn();
    tool::ShowTheFocusAlways();
  }

  // The one layout file saved, read.
  std::optional<SavedItems> SavedLayout(int textItems) const {
    const std::vector<std::string> files = staged.SavedLogoFiles();
    const auto layout = std::find_if(
        files.begin(), files.end(), [](const std::string& name) { return name.ends_with(".sav"); });
    if (layout == files.end())
      return std::nullopt;
    const auto content = platform::ReadWholeFile(staged.session->SavedLogoFolder() / *layout);
    SavedItems items;
    if (!content || !ReadLayoutFile(*content, textItems, items))
      return std::nullopt;
    return items;
  }

  // Shift+Tab until control has the focus, at most limit times.
  static bool BackTabTo(const QWidget& control, int limit = 40) {
    for (int tabs = 0; tabs < limit && QApplication::focusWidget() != &control; ++tabs)
      TypeKey(Qt::Key_Backtab);
    return QApplication::focusWidget() == &control;
  }

  // The control the next Tab (or Shift+Tab) moves the focus to.
  static QWidget* Next(Qt::Key key = Qt::Key_Tab) {
    TypeKey(key);
    return QApplication::focusWidget();
  }

  static bool ShownSelected(const QWidget& widget, QPalette::ColorRole role) {
    return widget.palette().color(role) == QColor::fromRgb(kSelectedColour);
  }
};

// A keyboard user's walk: text typed into テキスト１ of a receipt logo, Tab on to
// the size box (a size chosen with the arrow) and to B (pressed with space),
// the logo saved with Return: the saved layout has item 1 bold at that
// size, and the last item, which Tab went by before, as it was.
TEST_F(EditorKeyboardTest, TabFromATextBoxLeadsToItsStylesAndTheSaveKeepsThem) {
  CrestpadMainForm* editor = OpenEditorByKeys(1);
  ASSERT_NE(editor, nullptr);
  const int last = editor->logic().textItemCount() - 1;
  ASSERT_EQ(last, 5);
  ASSERT_TRUE(TabTo(*editor->input(0)));
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Shop"));
  ASSERT_EQ(editor->logic().textItem(0).text, "Shop");

  // The style controls follow the row, the item shown selected all the way.
  EXPECT_EQ(Next(), editor->verticalBox(0));
  EXPECT_EQ(Next(), editor->fontBox());
  ASSERT_TRUE(TabTo(*editor->sizeBox()));
  EXPECT_EQ(editor->logic().selectedItem(), 0);
  EXPECT_EQ(editor->sizeBox()->currentText(), QStringLiteral("24"));
  // The arrow goes to the size after the item's own.
  TypeKey(Qt::Key_Down);
  EXPECT_EQ(editor->sizeBox()->currentText(), QStringLiteral("26"));
  ASSERT_TRUE(TabTo(*editor->boldToggle()));
  EXPECT_EQ(editor->logic().selectedItem(), 0);
  TypeKey(Qt::Key_Space);
  EXPECT_TRUE(editor->boldToggle()->isChecked());
  EXPECT_TRUE(ShownSelected(*editor->textLabel(0), QPalette::Window));
  EXPECT_TRUE(ShownSelected(*editor->input(0), QPalette::Base));
  for (int item = 1; item <= last; ++item) {
    EXPECT_FALSE(ShownSelected(*editor->textLabel(item), QPalette::Window)) << item;
    EXPECT_FALSE(ShownSelected(*editor->input(item), QPalette::Base)) << item;
  }

  ASSERT_TRUE(BackTabTo(*editor->saveButton()));
  TypeKey(Qt::Key_Return);
  EXPECT_NE(dynamic_cast<OpenForm*>(navigator.current()), nullptr) << "saved and left";
  const std::optional<SavedItems> saved = SavedLayout(last + 1);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->items[0].text, "Shop");
  EXPECT_TRUE(saved->items[0].style.bold);
  EXPECT_EQ(saved->items[0].style.size, 26);
  for (int item = 1; item <= last; ++item) {
    SCOPED_TRACE(item);
    EXPECT_FALSE(saved->items[static_cast<std::size_t>(item)].style.bold);
    EXPECT_TRUE(saved->items[static_cast<std::size_t>(item)].text.empty());
  }
  EXPECT_EQ(saved->items[static_cast<std::size_t>(last)].style.size, 12);
}

// The selectors are Tab stops, the graphic's before ファイルから選択 and
// each text item's before its box, and the one with the focus shows it;
// space or Return selects its item as a click does (a text item's box then
// takes the focus). Tab from the top passes the style controls after each
// row, the hidden rows of a store-name logo not at all; while the graphic
// is selected the style controls stand after the last row.
TEST_F(EditorKeyboardTest, TheSelectorsAreTabStopsAndTheStylesFollowTheSelectedRow) {
  CrestpadMainForm* editor = OpenEditorByKeys(0);
  ASSERT_NE(editor, nullptr);
  const int graphic = editor->logic().logo().graphicItem;
  ASSERT_EQ(editor->logic().selectedItem(), graphic);
  ASSERT_EQ(QApplication::focusWidget(), editor->fileButton());
  const std::vector<QWidget*> styles = {editor->fontBox(), editor->sizeBox(), editor->boldToggle(),
                                        editor->italicToggle(), editor->underlineToggle()};
  std::vector<QWidget*> watched = {editor->graphicLabel(), editor->fileButton()};
  std::vector<QWidget*> expected = watched;
  for (int item = 0; item < kMaxTextItems; ++item) {
    const std::vector<QWidget*> row = {editor->textLabel(item), editor->input(item),
                                       editor->verticalBox(item)};
    watched.insert(watched.end(), row.begin(), row.end());
    if (item < editor->logic().textItemCount()) {
      expected.insert(expected.end(), row.begin(), row.end());
      expected.insert(expected.end(), styles.begin(), styles.end());
    }
  }
  watched.insert(watched.end(), styles.begin(), styles.end());
  watched.push_back(editor->zoom2Button());
  expected.push_back(editor->zoom2Button());
  EXPECT_EQ(tool::testing::TabStopsAmong(watched), expected);
  // Grown for their focus frames, they keep clear of the boxes and of each
  // other by two pixels or more.
  const auto clear = [](const QWidget* one, const QWidget* other) {
    return !one->geometry().marginsAdded(QMargins(2, 2, 2, 2)).intersects(other->geometry());
  };
  for (int item = 0; item < editor->logic().textItemCount(); ++item) {
    EXPECT_TRUE(clear(editor->textLabel(item), editor->input(item))) << item;
    if (item > 0) {
      EXPECT_TRUE(clear(editor->textLabel(item), editor->textLabel(item - 1))) << item;
    }
  }
  EXPECT_TRUE(clear(editor->graphicLabel(), editor->fileButton()));

  // テキスト２ by space from its selector; Tab and Shift+Tab about its box.
  SelectorLabel* second = editor->textLabel(1);
  ASSERT_TRUE(TabTo(*second));
  EXPECT_TRUE(tool::testing::FocusDrawn(*second));
  EXPECT_EQ(editor->logic().selectedItem(), 0) << "the box passed; the selector's focus alone "
                                                  "selects nothing";
  TypeKey(Qt::Key_Space);
  EXPECT_EQ(editor->logic().selectedItem(), 1);
  EXPECT_TRUE(editor->input(1)->hasFocus());
  EXPECT_EQ(editor->sizeBox()->currentText(), QStringLiteral("18"));
  EXPECT_EQ(Next(), editor->verticalBox(1));
  EXPECT_EQ(Next(), editor->fontBox());
  EXPECT_EQ(Next(Qt::Key_Backtab), editor->verticalBox(1));
  EXPECT_EQ(Next(Qt::Key_Backtab), editor->input(1));
  EXPECT_EQ(editor->logic().selectedItem(), 1);

  // The graphic by Return from its selector: the style controls go after the
  // last row (Shift+Tab from the zoom button reaches them) and change nothing.
  ASSERT_TRUE(BackTabTo(*editor->graphicLabel()));
  EXPECT_TRUE(tool::testing::FocusDrawn(*editor->graphicLabel()));
  TypeKey(Qt::Key_Return);
  EXPECT_EQ(editor->logic().selectedItem(), graphic);
  EXPECT_TRUE(editor->graphicLabel()->hasFocus());
  ASSERT_TRUE(BackTabTo(*editor->zoom2Button()));
  EXPECT_EQ(Next(Qt::Key_Backtab), editor->underlineToggle());
  EXPECT_EQ(Next(Qt::Key_Backtab), editor->italicToggle());
  EXPECT_EQ(Next(Qt::Key_Backtab), editor->boldToggle());
  TypeKey(Qt::Key_Space);
  for (int item = 0; item < editor->logic().textItemCount(); ++item)
    EXPECT_FALSE(editor->logic().textItem(item).style.bold) << item;
  EXPECT_EQ(editor->logic().selectedItem(), graphic);
}

// Shift+Tab reaches the style controls too. Back into a row, its box
// selects its item and the styles come right before its selector, so that a
// walk back from the zoom button meets the styles of each row it enters,
// as a walk forward meets them after each row's box.
TEST_F(EditorKeyboardTest, ShiftTabIntoARowLeadsToItsStyles) {
  CrestpadMainForm* editor = OpenEditorByKeys(0);
  ASSERT_NE(editor, nullptr);
  const int last = editor->logic().textItemCount() - 1;
  ASSERT_GT(last, 0);
  // テキスト１ selected by space on its selector, then back round to the
  // zoom button without passing another row.
  ASSERT_TRUE(TabTo(*editor->textLabel(0)));
  TypeKey(Qt::Key_Space);
  ASSERT_EQ(editor->logic().selectedItem(), 0);
  ASSERT_TRUE(BackTabTo(*editor->zoom2Button()));
  EXPECT_EQ(editor->logic().selectedItem(), 0);

  EXPECT_EQ(Next(Qt::Key_Backtab), editor->verticalBox(last));
  EXPECT_EQ(Next(Qt::Key_Backtab), editor->input(last));
  EXPECT_EQ(editor->logic().selectedItem(), last);
  EXPECT_EQ(Next(Qt::Key_Backtab), editor->textLabel(last));
  EXPECT_EQ(Next(Qt::Key_Backtab), editor->underlineToggle());
  EXPECT_EQ(Next(Qt::Key_Backtab), editor->italicToggle());
  EXPECT_EQ(Next(Qt::Key_Backtab), editor->boldToggle());
  TypeKey(Qt::Key_Space);
  EXPECT_TRUE(editor->logic().textItem(last).style.bold);
  EXPECT_FALSE(editor->logic().textItem(0).style.bold);
  EXPECT_EQ(Next(Qt::Key_Backtab), editor->sizeBox());
  EXPECT_EQ(Next(Qt::Key_Backtab), editor->fontBox());
  EXPECT_EQ(Next(Qt::Key_Backtab), editor->verticalBox(last - 1));
  EXPECT_EQ(Next(Qt::Key_Backtab), editor->input(last - 1));
  EXPECT_EQ(Next(Qt::Key_Backtab), editor->textLabel(last - 1));
  EXPECT_EQ(Next(Qt::Key_Backtab), editor->underlineToggle());
  // Tab forward again from there: the row's box, then its styles after it.
  EXPECT_EQ(Next(), editor->textLabel(last - 1));
  EXPECT_EQ(Next(), editor->input(last - 1));
  EXPECT_EQ(Next(), editor->verticalBox(last - 1));
  EXPECT_EQ(Next(), editor->fontBox());
}

}  // namespace
}  // namespace crestpad
