// A day of sales fetched through the real communicator and the communication
// library from a fake register on the USB node, archived and opened in the
// viewer: the command file the tool writes, the communicator's nine receive
// jobs on one link, the data sets handed back and the rows shown must agree
// end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "data/testing/register_on_usb.h"
#include "data/testing/sales_day_sets.h"
#include "platform/files.h"
#include "platform/testing/scoped_env.h"
#include "tallyview/core/archive_step.h"
#include "tallyview/screens/report_menu_logic.h"
#include "tallyview/screens/testing/scripted_navigator.h"
#include "tallyview/screens/testing/staged_suite.h"
#include "tallyview/screens/viewer_logic.h"
#include "tool_common/fixed_text.h"

namespace tallyview {
namespace {

using testing_support::ScopedEnv;

class RegisterFetch : public ::testing::Test {
 protected:
  // The register's side: one receive job per data set on one link, the last
  // one closing it.
  static std::string ServeJobs(const std::vector<register_data::DataSet>& sets) {
    std::string script;
    for (std::size_t i = 0; i < sets.size(); ++i) {
      const register_data::DataSet& set = sets[i];
      const bool last = i + 1 == sets.size();
      script += "open\nexpect 00 '" + std::string(last ? "/20-00/" : "/21-00/") +
                set.layout->CodeText() + "/'\nsend-set " + set.header;
      for (const std::string& part : set.parts)
        script += " " + (part.empty() ? std::string("-") : part);
      script += "\n";
    }
    return script + "expect 81\n";
  }

  void Serve(const std::string& script) { register_.Serve(script); }

  std::string Reading(std::string_view name) const {
    return platform::ReadWholeFile(app_.path() / "DATA/Sales-Report/2024/03/15/21_30" / name)
        .value_or("<missing>");
  }

  ScopedEnv platform_{"QT_QPA_PLATFORM", "offscreen"};
  testing::StagedSuite app_;
  register_data::RegisterOnUsb register_{app_.path()};
};

TEST_F(RegisterFetch, FetchesADayOfSalesAndArchivesIt) {
  const register_model::SalesDay day = register_data::InitialSalesDay();
  const std::vector<register_data::DataSet> sets = register_data::SalesDataSets(day);
  Serve(ServeJobs(sets));

  ASSERT_TRUE(app_.acquisition->ReadSalesFromRegister());
  EXPECT_EQ(register_->Finish(), "");
  EXPECT_TRUE(app_.ui.messages().empty());
  for (const register_data::DataSet& set : sets) {
    const auto fetched = register_data::ReadHexSet(*set.layout, app_.path() / "TEMP");
    ASSERT_TRUE(fetched.has_value()) << set.layout->name;
    EXPECT_EQ(fetched->parts, set.parts) << set.layout->name;
  }

  ASSERT_EQ(ArchiveReading(*app_.session), ArchiveOutcome::kStored);
  EXPECT_EQ(app_.session->state.readingDateText, tool::FixedText("2024年3月15日(金)"));
  EXPECT_EQ(Reading("mtimtbl.dat"), sets.front().parts[0]);
  // The first department of the day, its name from the register's text.
  const register_model::RecordText& dept = day.dept.front();
  EXPECT_TRUE(Reading("DeptX1.csv")
                  .starts_with("1,\"" + dept.Text("name") + "\"," +
                               std::to_string(dept.Number("x1_quantity")) + "," +
                               std::to_string(dept.Number("x1_amount")) + ","))
      << Reading("DeptX1.csv");
  // One line per clerk, one per hour, one per transaction function.
  const auto lines = [this](std::string_view name) {
    const std::string text = Reading(name);
    return std::count(text.begin(), text.end(), '\n');
  };
  EXPECT_EQ(lines("ClerkX1.csv"), static_cast<long>(day.clerk.size()));
  EXPECT_EQ(lines("HourlyX1.csv"), 24);
  EXPECT_EQ(lines("TransX3.csv"), static_cast<long>(day.trans.size()));
  EXPECT_EQ(lines("PluX2.csv"), static_cast<long>(day.plu.size()));

  // The report menu opens the fetched department report in the viewer: one
  // row per department, the name as the register holds it.
  testing::ScriptedNavigator navigator(*app_.session, *app_.acquisition, app_.folders);
  ReportMenuLogic(navigator).View(ReportKind::kDept, 1);
  const ViewerLogic viewer(navigator);
  ASSERT_EQ(viewer.grid().rowCount(), static_cast<int>(day.dept.size()));
  EXPECT_EQ(viewer.grid().Cell(0, 0), "1");
  EXPECT_EQ(viewer.grid().Cell(0, 1), dept.Text("name"));
}

TEST_F(RegisterFetch, ARegisterThatStopsLeavesNoReading) {
  const std::vector<register_data::DataSet> sets =
      register_data::SalesDataSets(register_data::InitialSalesDay());
  const register_data::DataSet& clock = sets.front();
  Serve("open\nexpect 00 '/21-00/D0/'\nsend-set " + clock.header + " " + clock.parts[0] +
        "\nopen\nexpect 00 '/21-00/D1/'\nanswer 82\n");

  EXPECT_FALSE(app_.acquisition->ReadSalesFromRegister());
  register_->Finish();
  ASSERT_EQ(app_.ui.messages().size(), 1u);
  EXPECT_EQ(app_.ui.messages()[0].text, tool::FixedText("レジスタとの通信に失敗しました。"));
  // Nothing received is handed over after a failed run.
  EXPECT_FALSE(platform::IsFile(app_.path() / "TEMP/mtimtbl.dat"));
  EXPECT_EQ(ArchiveReading(*app_.session), ArchiveOutcome::kFailed);
}

}  // namespace
}  // namespace tallyview
