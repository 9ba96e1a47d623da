/*
 * Tests the drive-choice dialog: its title, modality, fixed size, control texts and places, and
 * the drive list with the flagged entry first and current. They also check that selectedDrive
 * stays empty until OK accepts, then holds the entry the box shows, while Cancel or closing leaves
 * it empty.
 */
#include "tool_common/qt/sel_sd_drv_form.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace tool {
namespace {

// The second drive is flagged true and is expected first in the list.
DriveChoice TwoDrives() {
  return DriveChoice({{"/home", false}, {"/media/sd", true}});
}

TEST(SelSDDrvForm, ShowsTheDrivesWithTheRemovableOneCurrent) {
  SelSDDrvForm form(TwoDrives());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("ドライブ指定"));
  EXPECT_TRUE(form.isModal());
  EXPECT_EQ(form.size(), QSize(235, 116));
  EXPECT_EQ(form.label1()->text(), QStringLiteral("ＳＤカードのドライブを指定してください"));
  EXPECT_EQ(form.label1()->geometry(), QRect(16, 16, 201, 17));
  EXPECT_EQ(form.drive1()->geometry(), QRect(16, 40, 201, 20));
  EXPECT_EQ(form.cmdOk()->text(), QStringLiteral("OK"));
  EXPECT_EQ(form.cmdOk()->geometry(), QRect(32, 80, 89, 25));
  EXPECT_EQ(form.cmdCancel()->text(), QStringLiteral("ｷｬﾝｾﾙ"));
  EXPECT_EQ(form.cmdCancel()->geometry(), QRect(128, 80, 89, 25));
  ASSERT_EQ(form.drive1()->count(), 2);
  EXPECT_EQ(form.drive1()->itemText(0), QStringLiteral("/media/sd"));
  EXPECT_EQ(form.drive1()->currentIndex(), 0);
  // Nothing is chosen before OK, even with an entry current.
  EXPECT_EQ(form.selectedDrive(), "");
}

TEST(SelSDDrvForm, OkTakesTheDriveShownAndCancelOrCloseTakeNone) {
  {
    SelSDDrvForm form(TwoDrives());
    // A zero timer runs the clicks inside exec's own event loop, since exec blocks until the
    // dialog closes.
    QTimer::singleShot(0, [&] {
      // Index 1 is "/home", so OK is shown taking the entry current at the click, not the one
      // current at opening.
      form.drive1()->setCurrentIndex(1);
      QTest::mouseClick(form.cmdOk(), Qt::LeftButton);
    });
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_EQ(form.selectedDrive(), "/home");
  }
  {
    SelSDDrvForm form(TwoDrives());
    QTimer::singleShot(0, [&] { QTest::mouseClick(form.cmdCancel(), Qt::LeftButton); });
    EXPECT_EQ(form.exec(), QDialog::Rejected);
    EXPECT_EQ(form.selectedDrive(), "");
  }
  {
    SelSDDrvForm form(TwoDrives());
    QTimer::singleShot(0, [&] { form.close(); });
    // The exec result is left unchecked; only the empty choice matters here.
    form.exec();
    EXPECT_EQ(form.selectedDrive(), "");
  }
}

}  // namespace
}  // namespace tool
