#pragma once
// A sales tool's session over a temporary program folder with a small
// catalogue, and a sample reading that exercises every column of the report
// files: thousandths and two amount decimals, signs, quotes in names, fixed
// and missing function names, departments a PLU does not find, and clerks
// whose sales parts are short.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/testing/register_data.h"
#include "platform/testing/scoped_env.h"
#include "tallyview/core/tallyview_session.h"
#include "tool_common/fixed_text.h"
#include "tool_common/testing/program_folder.h"
#include "tool_common/testing/scripted_ui.h"

namespace tallyview::testing {

inline constexpr char kSalesCatalogue[] =
    "[Window Title]\nSalesTitle=タリービュー\nTitle=タリービュー\n"
    "[SaveSales]\nOWmsg=上書きしますか？\nOWtitle=上書き\nMV-NGmsg=保存できません\n"
    "MVtitle=保存\n"
    "[Communication Wait Dialog]\nmes1=起動できません：\nmes2=USBを開けません\n"
    "mes3=通信に失敗しました\n"
    "[SD Card Message]\nmes1=カードがありません\nmes2=カードエラー\nmes4=読み込みました\n"
    "title=ＳＤカード\n"
    "[fncname]\nkey1=現金売上\nkey67=値引き小計\nkey-32768=特別\n"
    "[ViewSales]\nTransGridColText1=項目\nTransGridColText2=名称\nTransGridColText3=回数\n"
    "TransGridColText4=金額\nDeptGridColText1=コード\nDeptGridColText2=部門,名称\n";

inline constexpr char kSalesScreens[] =
    "[ViewSales]\nTransGridColNum=4\nDeptGridColNum=3\nPluGridColNum=2\nClerkGridColNum=x\n";

// The sample reading: 14 December 2005 (Wednesday) 9:05, quantities in
// thousandths, amounts with two decimals.
std::vector<register_data::DataSet> SampleReading();

// The text as the report files hold it: code page 932, each "\n" a CR LF.
inline std::string Stored(std::string_view utf8) {
  return tool::testing::StoredText(utf8);
}

class SalesTest : public ::testing::Test {
 protected:
  SalesTest() {
    app_.WriteText("Mes_Text.ini", kSalesCatalogue);
    app_.WriteText("DispPgm.ini", kSalesScreens);
    app_.root().MakeFolder("app/DATA/Sales-Report");
  }

  // The data sets as a fetch leaves them in TEMP/.
  void Fetched(const std::vector<register_data::DataSet>& sets) const;
  // A file below the program folder, "<missing>" when there is none.
  std::string Read(std::string_view relative) const { return app_.Read(relative); }
  bool Exists(std::string_view relative) const { return app_.Exists(relative); }
  std::string Path(std::string_view relative) const { return (app_.path() / relative).string(); }
  // The names in a folder below the program folder, sorted.
  std::vector<std::string> Files(std::string_view folder) const;

  tool::MessageBox Box(std::string_view utf8Text, std::string_view utf8Title,
                       tool::MessageIcon icon = tool::MessageIcon::kError,
                       tool::MessageButtons buttons = tool::MessageButtons::kOk) const {
    return {tool::FixedText(utf8Text), tool::FixedText(utf8Title), buttons, icon};
  }

  testing_support::ScopedEnv key_{"QRM910_SCRAMBLE_KEY", "t3stKey"};
  tool::testing::ProgramFolder app_{tool::kTallyviewProfile};
  tool::testing::ScriptedUi ui_;
  TallyviewSession session_{app_.paths(), ui_};
};

}  // namespace tallyview::testing
