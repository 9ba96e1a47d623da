// The character pad on a screen narrower than the pad: 800 x 600 pixels shown
// at 1.5 times the size (this program's environment).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "data/testing/register_data.h"
#include "tool_common/qt/testing/keys.h"
#include "tool_common/qt/window_placement.h"
#include "tool_common/testing/program_folder.h"
#include "tool_common/testing/scripted_ui.h"
#include "vorlin/records/vorlin_session.h"
#include "vorlin/screens/pad/code_in_form.h"
#include "vorlin/screens/pad/pad_layout.h"

namespace vorlin {
namespace {

// The pad opens over its editor cut to the screen, its title bar (and close
// box) on it, and Tab brings OK and キャンセル into view.
TEST(CodeInFormOnASmallScreen, OpensCutToTheScreenWithOkAndCancelInReach) {
  tool::FitDialogsToScreen();
  tool::testing::ProgramFolder app;
  tool::testing::ScriptedUi ui;
  VorlinSession session{app.paths(), ui};
  register_data::InstallDecodedIniFiles(app.path());
  session.padCodes = LoadCodeTables(session.catalogue().ini());
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(free.size(), QSize(533, 400));

  QMainWindow editor;
  editor.resize(500, 380);
  editor.show();
  CodeInForm pad(session.padCodes, session.catalogue(), ui, &editor);
  pad.SetTextMaxLength(24);
  pad.SetPadCodeText(PadCodeTextOf("ABC"));
  ASSERT_GT(pad.width(), free.width()) << "the pad is wider than the screen";
  pad.show();
  pad.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&pad));
  EXPECT_TRUE(free.contains(pad.geometry()));
  EXPECT_GE(pad.frameGeometry().top(), free.top());
  const auto shown = [&pad](const QWidget& control) {
    const QRect place(control.mapTo(&pad, QPoint(0, 0)), control.size());
    return pad.rect().contains(place);
  };
  for (QPushButton* button : {pad.command1(), pad.command2()}) {
    SCOPED_TRACE(button->text().toStdString());
    ASSERT_TRUE(tool::testing::TabTo(*button));
    EXPECT_TRUE(shown(*button));
  }
}

}  // namespace
}  // namespace vorlin
