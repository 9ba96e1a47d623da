// The logo maker's file lists on the real widgets, driven by the mouse and
// the keyboard: the saved-logo list, the send window's list and the editor's
// Material list act on the entry they highlight however it was reached; the
// previews show a picture only when its file holds it whole; saved logos
// whose names are code page 932 on disk are listed, previewed, edited,
// sent and deleted like any other.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "crestpad/core/saved_logos.h"
#include "crestpad/screens/crestpad_main_form.h"
#include "crestpad/screens/load_select.h"
#include "crestpad/screens/open_form.h"
#include "crestpad/screens/send_form.h"
#include "crestpad/screens/testing/screen_test.h"
#include "platform/files.h"
#include "tool_common/fixed_text.h"
#include "tool_common/qt/return_key.h"
#include "tool_common/qt/testing/keys.h"
#include "tool_common/testing/fake_communicator.h"

namespace crestpad {
namespace {

namespace fs = std::filesystem;
using testing::ClickItem;
using tool::testing::FakeCommunicator;

// "ロゴ２" as code page 932 writes it (a copy from the register's card).
constexpr std::string_view kCp932Base = "\x83\x8D\x83\x53\x82\x51";

// The texts of the entries the list highlights.
std::vector<std::string> Highlighted(const QListWidget& list) {
  std::vector<std::string> texts;
  for (const QListWidgetItem* item : list.selectedItems())
    texts.push_back(item->text().toStdString());
  return texts;
}

QImage Shown(const QLabel& picture) {
  return picture.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage PictureIn(const fs::path& file) {
  const auto bytes = platform::ReadWholeFile(file);
  if (!bytes)
    return {};
  return QImage::fromData(QByteArrayView(bytes->data(), static_cast<qsizetype>(bytes->size())))
      .convertToFormat(QImage::Format_RGB32);
}

// A way to highlight an entry of a list of three: a click on one entry, then
// keys; the entry highlighted in the end.
struct Reach {
  const char* how;
  int clicked;
  std::function<void(QListWidget&)> keys;
  int highlighted;
};

std::function<void(QListWidget&)> Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  return [key, modifiers](QListWidget& list) { QTest::keyClick(&list, key, modifiers); };
}

// In a list of "logo0002.sav", "logo0003.sav" and "logo0004.sav".
std::vector<Reach> WaysToReach() {
  return {
      {"Down", 0, Key(Qt::Key_Down), 1},
      {"Up", 2, Key(Qt::Key_Up), 1},
      {"Home", 2, Key(Qt::Key_Home), 0},
      {"End", 0, Key(Qt::Key_End), 2},
      {"its name typed", 0, [](QListWidget& list) { QTest::keyClicks(&list, "logo0003"); }, 1},
      {"a click alone", 2, [](QListWidget&) {}, 2},
      {"Ctrl+Space, which would take the highlight off", 1, Key(Qt::Key_Space, Qt::ControlModifier),
       1},
  };
}

class HighlightedListsTest : public testing::WindowTest {
 protected:
  static constexpr const char* kLogos[] = {"logo0002", "logo0003", "logo0004"};

  fs::path Folder() const { return staged.session->SavedLogoFolder(); }
  // Three saved logos, each with its own picture: rows 0 to 2 + i black.
  void SaveLogos() {
    for (int i = 0; i < 3; ++i) {
      pictures_[i] = rasterly_test::DotPicture(288, 130);
      pictures_[i].FillRows(0, 2 + i);
      const fs::path layout =
          staged.SaveLogo(LogoType::kStoreName, kLogos[i], rasterly_test::MonoBmp(pictures_[i]));
      platform::WriteWholeFile(GraphicCopyOf(layout), "graphic");
    }
  }
  static std::string Entry(int i) { return std::string(kLogos[i]) + ".sav"; }
  // A window shown and active, as the user has it.
  template <typename Window>
  static void Show(Window& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  // The window shown, and its saved-logo list's entry highlighted as reach
  // does it: that entry alone highlighted, its picture previewed.
  template <typename Window>
  void ShowAndReach(Window& window, const Reach& reach) {
    Show(window);
    ClickItem(*window.logoList(), reach.clicked);
    reach.keys(*window.logoList());
    EXPECT_EQ(Highlighted(*window.logoList()), std::vector{Entry(reach.highlighted)});
    EXPECT_EQ(Shown(*window.preview()), PictureIn(PictureOf(Folder() / Entry(reach.highlighted))));
  }

  rasterly_test::DotPicture pictures_[3] = {{288, 130}, {288, 130}, {288, 130}};
};

TEST_F(HighlightedListsTest, TheSavedLogoListEditsAndDeletesTheEntryItHighlights) {
  for (const Reach& reach : WaysToReach()) {
    SCOPED_TRACE(reach.how);
    for (const bool edit : {true, false}) {
      SaveLogos();
      LoadSelect list(*staged.session);
      ShowAndReach(list, reach);
      const fs::path chosen = Folder() / Entry(reach.highlighted);
      if (edit) {
        QTest::mouseClick(list.editButton(), Qt::LeftButton);
        EXPECT_EQ(list.result(), QDialog::Accepted);
        EXPECT_EQ(list.selectedLayoutPath(), chosen);
        continue;
      }
      QTest::mouseClick(list.deleteButton(), Qt::LeftButton);
      for (int i = 0; i < 3; ++i) {
        const fs::path layout = Folder() / Entry(i);
        EXPECT_EQ(platform::IsFile(layout), i != reach.highlighted) << Entry(i);
        EXPECT_EQ(platform::IsFile(PictureOf(layout)), i != reach.highlighted) << Entry(i);
        EXPECT_EQ(platform::IsFile(GraphicCopyOf(layout)), i != reach.highlighted) << Entry(i);
      }
      // The entry now at that place is highlighted and previewed.
      const std::vector<std::string> left = Highlighted(*list.logoList());
      ASSERT_EQ(left.size(), 1u);
      EXPECT_EQ(Shown(*list.preview()), PictureIn(PictureOf(Folder() / left[0])));
    }
  }
}

TEST_F(HighlightedListsTest, TheSendWindowSendsTheLogoItsListHighlights) {
  const FakeCommunicator communicator(staged.app);
  SaveLogos();
  std::size_t runs = 0;
  for (const Reach& reach : WaysToReach()) {
    SCOPED_TRACE(reach.how);
    SendForm send(navigator);
    ShowAndReach(send, reach);
    // Space on the focused button sends.
    send.toRegisterButton()->setFocus();
    QTest::keyClick(send.toRegisterButton(), Qt::Key_Space);
    const auto sent = communicator.Runs();
    ASSERT_EQ(sent.size(), ++runs);
    EXPECT_EQ(sent.back().sentFiles.at("mlgitbl.dat"),
              testing::RasterText(pictures_[reach.highlighted]));
  }
}

// Tab into the send window's list: the row it marks as current is the one
// highlighted, previewed and sent, as the record list acts on its current
// row; Shift+Tab back into it keeps the row the arrows moved to.
TEST_F(HighlightedListsTest, TheSendWindowsListReachedByTabHighlightsItsCurrentRow) {
  tool::PressFocusedButtonsOnReturn();
  const FakeCommunicator communicator(staged.app);
  SaveLogos();
  SendForm send(navigator);
  Show(send);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&send));
  send.loadPictureButton()->setFocus();
  tool::testing::TypeKey(Qt::Key_Tab);
  ASSERT_TRUE(send.logoList()->hasFocus());
  EXPECT_EQ(send.logoList()->currentRow(), 0);
  EXPECT_EQ(Highlighted(*send.logoList()), std::vector{Entry(0)});
  EXPECT_EQ(send.logic().sendPicture(), PictureOf(Folder() / Entry(0)));
  EXPECT_EQ(Shown(*send.preview()), PictureIn(PictureOf(Folder() / Entry(0))));

  tool::testing::TypeKey(Qt::Key_Down);
  ASSERT_TRUE(tool::testing::TabTo(*send.toRegisterButton()));
  tool::testing::TypeKey(Qt::Key_Backtab);
  EXPECT_EQ(Highlighted(*send.logoList()), std::vector{Entry(1)});
  tool::testing::TypeKey(Qt::Key_Tab);
  tool::testing::TypeKey(Qt::Key_Return);
  const auto sent = communicator.Runs();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].sentFiles.at("mlgitbl.dat"), testing::RasterText(pictures_[1]));
}

// The saved-logo list of one logo, by the keyboard alone: the entry the list
// marks is the one highlighted, previewed and edited, whether the focus was
// in the list when the window opened, Tab or Shift+Tab brought it there, or
// Down was pressed on the entry marked; "編集" never says that no file is
// chosen while an entry shows marked.
TEST_F(HighlightedListsTest, TheSavedLogoListActsOnTheEntryItMarksWhenKeysReachIt) {
  tool::PressFocusedButtonsOnReturn();
  staged.SaveLogo(LogoType::kStoreName, kLogos[0], rasterly_test::MonoBmp(pictures_[0]));
  const fs::path layout = Folder() / Entry(0);
  struct Case {
    const char* how;
    QPushButton* (LoadSelect::*focusAtOpening)() const;  // null: the list's own
    std::function<void(QListWidget&)> reach;
  };
  const Case cases[] = {
      {"the focus there at opening", nullptr, [](QListWidget&) {}},
      {"Tab from 戻る", &LoadSelect::backButton,
       [](QListWidget&) { tool::testing::TypeKey(Qt::Key_Tab); }},
      {"Shift+Tab from 編集", &LoadSelect::editButton,
       [](QListWidget&) { tool::testing::TypeKey(Qt::Key_Backtab); }},
      {"Down on the entry marked, the focus come by a click beside the entries",
       &LoadSelect::backButton,
       [](QListWidget& entries) {
         entries.setCurrentRow(0, QItemSelectionModel::NoUpdate);
         entries.setFocus(Qt::MouseFocusReason);
         ASSERT_TRUE(Highlighted(entries).empty());
         tool::testing::TypeKey(Qt::Key_Down);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    staged.ui.ClearCalls();
    LoadSelect list(*staged.session);
    if (c.focusAtOpening)
      (list.*c.focusAtOpening)()->setFocus();
    Show(list);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    c.reach(*list.logoList());
    ASSERT_TRUE(list.logoList()->hasFocus());
    EXPECT_EQ(list.logoList()->currentRow(), 0);
    EXPECT_EQ(Highlighted(*list.logoList()), std::vector{Entry(0)});
    EXPECT_EQ(Shown(*list.preview()), PictureIn(PictureOf(layout)));
    ASSERT_TRUE(tool::testing::TabTo(*list.editButton()));
    tool::testing::TypeKey(Qt::Key_Return);
    EXPECT_TRUE(staged.ui.messages().empty()) << "no refusal";
    EXPECT_EQ(list.result(), QDialog::Accepted);
    EXPECT_EQ(list.selectedLayoutPath(), layout);
  }
}

TEST_F(HighlightedListsTest, TheEditorTakesTheSamplePictureItsListHighlights) {
  navigator.Start();
  QTest::mouseClick(dynamic_cast<OpenForm*>(navigator.current())->choiceLabel(0), Qt::LeftButton);
  auto* editor = dynamic_cast<CrestpadMainForm*>(navigator.current());
  ASSERT_NE(editor, nullptr);
  QListWidget& list = *editor->materialList();
  const std::vector<std::string>& materials = editor->logic().materials();
  ASSERT_GE(materials.size(), 3u);
  const auto material = [&](int row) {
    return staged.session->logoStoreDir() / "Material" / materials[static_cast<std::size_t>(row)];
  };
  const int last = static_cast<int>(materials.size()) - 1;
  const std::string thirdName = fs::path(materials[2]).stem().string();
  const Reach reaches[] = {
      {"Down", 0, Key(Qt::Key_Down), 1},
      {"Up", 2, Key(Qt::Key_Up), 1},
      {"Home", 2, Key(Qt::Key_Home), 0},
      {"End", 0, Key(Qt::Key_End), last},
      {"its name typed", 0,
       [&](QListWidget& box) { QTest::keyClicks(&box, QString::fromStdString(thirdName)); }, 2},
  };
  for (const Reach& reach : reaches) {
    SCOPED_TRACE(reach.how);
    ClickItem(list, reach.clicked);
    reach.keys(list);
    EXPECT_EQ(list.currentRow(), reach.highlighted);
    EXPECT_EQ(editor->logic().graphicSourcePath(), material(reach.highlighted));
  }
  // After "取消" a click on the entry still highlighted takes its picture again.
  QTest::mouseClick(editor->removeGraphicButton(), Qt::LeftButton);
  EXPECT_TRUE(editor->logic().graphicSourcePath().empty());
  ClickItem(list, 2);
  EXPECT_EQ(editor->logic().graphicSourcePath(), material(2));
  editor->backButton()->click();
}

// A picture whose header promises rows its file does not hold shows no
// preview (Qt would paint the missing rows from memory never written); the
// send says the conversion cannot read it.
TEST_F(HighlightedListsTest, ALogoWhosePictureIsCutShortShowsNoPreview) {
  const FakeCommunicator communicator(staged.app);
  SaveLogos();
  const std::string whole = rasterly_test::MonoBmp(pictures_[1]);
  platform::WriteWholeFile(Folder() / "logo0003.bmp", whole.substr(0, 62 + 8));

  LoadSelect list(*staged.session);
  Show(list);
  ClickItem(*list.logoList(), 0);
  QTest::keyClick(list.logoList(), Qt::Key_Down);
  EXPECT_EQ(Highlighted(*list.logoList()), std::vector{Entry(1)});
  EXPECT_TRUE(list.preview()->pixmap().isNull());
  list.reject();

  SendForm send(navigator);
  Show(send);
  ClickItem(*send.logoList(), 0);
  QTest::keyClick(send.logoList(), Qt::Key_Down);
  EXPECT_TRUE(send.preview()->pixmap().isNull());
  EXPECT_EQ(send.logic().sendPicture(), Folder() / "logo0003.bmp");
  QTest::mouseClick(send.toRegisterButton(), Qt::LeftButton);
  ASSERT_EQ(staged.ui.messages().size(), 1u);
  EXPECT_EQ(staged.ui.messages()[0].text, tool::FixedText("画像データの読込みに失敗しました。"));
  EXPECT_TRUE(communicator.Runs().empty());
}

TEST_F(HighlightedListsTest, ASavedLogoNamedInCodePage932IsHandledLikeAnyOther) {
  const FakeCommunicator communicator(staged.app);
  rasterly_test::DotPicture picture(288, 130);
  picture.FillRows(10, 14);
  const fs::path layout =
      staged.SaveLogo(LogoType::kStoreName, kCp932Base, rasterly_test::MonoBmp(picture));
  std::string items = "5\r\n6\r\n";
  for (const char* text : {"ABC", "D", "E", "F"})
    items += std::string("False\r\nFalse\r\nFalse\r\nIPAGothic\r\n12\r\n") + text +
             "\r\n40\r\n0\r\n0\r\n";
  platform::WriteWholeFile(layout, items);
  const std::string graphic = rasterly_test::MonoBmp(rasterly_test::DotPicture(20, 10));
  platform::WriteWholeFile(GraphicCopyOf(layout), graphic);
  staged.SaveLogo(LogoType::kStoreName, "logo0002",
                  testing::StripedLogo(LogoType::kStoreName, 0, 2));
  const QString shown = QStringLiteral("ロゴ２.sav");
  // The row of the logo in a list of the two, after checking its name.
  const auto rowOf = [&](const QListWidget& entries) {
    EXPECT_EQ(entries.count(), 2);
    const int row = entries.item(0)->text() == shown ? 0 : 1;
    EXPECT_EQ(entries.item(row)->text(), shown);
    return row;
  };

  {
    SendForm send(navigator);
    Show(send);
    QListWidget& entries = *send.logoList();
    const int row = rowOf(entries);
    ClickItem(entries, 1 - row);
    QTest::keyClick(&entries, row == 0 ? Qt::Key_Up : Qt::Key_Down);
    EXPECT_EQ(Shown(*send.preview()), PictureIn(PictureOf(layout)));
    QTest::mouseClick(send.toRegisterButton(), Qt::LeftButton);
    const auto runs = communicator.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].sentFiles.at("mlgitbl.dat"), testing::RasterText(picture));
  }

  // The editor's "編集/削除": the modal list answered as a user would.
  navigator.Start();
  QTest::mouseClick(dynamic_cast<OpenForm*>(navigator.current())->choiceLabel(0), Qt::LeftButton);
  auto* editor = dynamic_cast<CrestpadMainForm*>(navigator.current());
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(
      testing::ClickAndAnswer<LoadSelect>(*editor->editSelectButton(), [&](LoadSelect& list) {
        ClickItem(*list.logoList(), rowOf(*list.logoList()));
        EXPECT_EQ(Shown(*list.preview()), PictureIn(PictureOf(layout)));
        QTest::mouseClick(list.editButton(), Qt::LeftButton);
      }));
  EXPECT_EQ(editor->logic().textItem(0).text, "ABC");
  EXPECT_EQ(editor->logic().graphicSourcePath(), GraphicCopyOf(Folder() / layout.filename()));
  ASSERT_NE(editor->logic().Drawing().graphic, nullptr);
  EXPECT_EQ(editor->logic().Drawing().graphic->bytes, graphic);
  editor->backButton()->click();

  LoadSelect list(*staged.session);
  Show(list);
  ClickItem(*list.logoList(), rowOf(*list.logoList()));
  QTest::mouseClick(list.deleteButton(), Qt::LeftButton);
  EXPECT_EQ(staged.SavedLogoFiles(), (std::vector<std::string>{"logo0002.bmp", "logo0002.sav"}));
}

}  // namespace
}  // namespace crestpad
